/*
 * Stores the rated flag on click, after the base handling.
 */
#include "ui/ButtonRate.h"

#include "ui/CUtils.h"

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::RateGame();
}
