/*
 * Replaces the label's text with its shaped form and keeps a copy; without a label it does
 * nothing.
 */
#include "ui/FixThisText.h"

#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Label.h"

void FixThisText::Start() {
    auto* label = node().GetComponent<engine::Label>();
    if (!label) return;
    TestString = engine::ArabicShaper::shape(label->text(), true, false);
    label->SetText(TestString);
}
