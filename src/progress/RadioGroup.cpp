/*
 * Restores a stored choice and shows it through the highlights. Selecting an option changes only
 * the selection and its display; nothing is stored until SaveChanged runs.
 */
#include "progress/RadioGroup.h"

#include "common/PrefCatalog.h"

void RadioGroup::Start() {
    OnItemClick(PrefCatalog::GetInt(PrefCatalog::radioGroupChoice, preferenceKey));
}

void RadioGroup::OnItemClick(int index) {
    selectedIndex = index;
    ShowSelected();
}

void RadioGroup::SaveChanged() {
    PrefCatalog::SetInt(PrefCatalog::radioGroupChoice, preferenceKey, selectedIndex);
}

void RadioGroup::ShowSelected() {
    for (size_t i = 0; i < highlights.size(); ++i)
        if (highlights[i]) highlights[i](static_cast<int>(i) == selectedIndex);
}
