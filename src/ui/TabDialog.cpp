/*
 * Switches pages by going through all tab buttons, showing the chosen one's content and hiding the
 * others'; subclasses can override the three hooks called per tab.
 */
#include "ui/TabDialog.h"

#include "engine/core/Node.h"

void TabDialog::TabChanged(int index) {
    PlayButton();
    currentTab = index;
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        TabVisible(i);
        if (i == index)
            TabSelected(i);
        else
            TabUnselected(i);
    }
}

void TabDialog::SetCurrentTab(int index) {
    // Picking the current tab again does nothing, not even the click sound.
    if (index != currentTab) TabChanged(index);
}

void TabDialog::TabSelected(int index) {
    // A tab without a page, beyond the list or null, is skipped.
    if (index >= 0 && index < static_cast<int>(tabContents.size()) && tabContents[index])
        tabContents[index]->SetActive(true);
}

void TabDialog::TabUnselected(int index) {
    if (index >= 0 && index < static_cast<int>(tabContents.size()) && tabContents[index])
        tabContents[index]->SetActive(false);
}
