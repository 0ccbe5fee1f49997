/*
 * On a press, opens the clue view of the dictionary component that Awake finds by searching the
 * row's other children, stopping at the first match and keeping a preset EDBS.
 */
#include "game/HintBtn.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/ExistingDBScript.h"

void HintBtn::Awake() {
    if (!EDBS && node().parent()) {
        for (const auto& sibling : node().parent()->children()) {
            if (sibling.get() == &node()) continue;
            if ((EDBS = sibling->GetComponentInChildren<ExistingDBScript>(true))) break;
        }
    }
    if (auto* button = node().GetComponent<engine::Button>())
        click_ = button->onClick.Add([this] { OnPress(); });
}

void HintBtn::OnPress() {
    if (EDBS) EDBS->ShowDictionary_hint();
}
