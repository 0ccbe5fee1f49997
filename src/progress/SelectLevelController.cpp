#include "progress/SelectLevelController.h"

#include "common/MonoUtils.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "data/DataError.h"
#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "progress/CenterToObjectLevel.h"
#include "progress/LevelButton.h"

void SelectLevelController::Start() {
    BaseController::Start();
    if (CTObjectL) CTObjectL->ind = 0;
    Invoke(0.01f, [this] { call(); });

    if (Prefs::unlockedLevel() == 0) Prefs::unlockedLevel(1);
    // The buttons paint against the group of the pack listed: reached from a win display or
    // the pause dialog, "activeWorld" may still name a group only looked at, which made every
    // level of an earlier group's pack solved and playable.
    const int world = Prefs::currentWorld();
    if (world >= 0 && world <= 2) PrefCatalog::SetInt(PrefCatalog::activeWorld, world);
    try {
        Build();
    } catch (const DataError& e) {
        if (onDataError)
            onDataError(e.what());
        else
            engine::Log::Error(std::string("Level list: ") + e.what());
    }
}

void SelectLevelController::Build() {
    const int world = Prefs::currentWorld() + 1;
    const int subWorld = Prefs::currentSubWorld() + 1;
    if ((!getNumLevels || !levelNumber) && !database) throw DataError("no level database");
    const int n = getNumLevels ? getNumLevels(world, subWorld)
                               : Brindlex::Utils::GetNumLevels(*database, world, subWorld);
    levelNumbers = levelNumber ? levelNumber(world, subWorld)
                               : Brindlex::Utils::Level_Number(*database, world, subWorld);

    const engine::Template* templ = levelButton ? &levelButton : nullptr;
    if (!templ && MonoUtils::instance && MonoUtils::instance->levelButton)
        templ = &MonoUtils::instance->levelButton;
    const int made = std::min(n, static_cast<int>(levelNumbers.size()));
    if (made != n)
        engine::Log::Warning("Level list: " + std::to_string(n) + " levels counted, " +
                             std::to_string(levelNumbers.size()) + " numbers found");
    // Sized before the buttons go in, so they hang from its final top edge.
    if (scrollContent) {
        auto& rt = engine::EnsureRectTransform(*scrollContent);
        rt.SetSize({rt.size().x, static_cast<float>(n - 1) * contentGridGroup.spacingY + 274});
    }
    if (templ && mainContent) {
        for (int i = 0; i < made; ++i) {
            engine::Node& b = engine::Instantiate(*templ, *mainContent);
            b.SetLocalScale({1, 1, 1});
            auto& rt = engine::EnsureRectTransform(b);
            // Pivot kept at the centre, where the template placed the button's own parts.
            rt.SetAnchors({0.5f, 1}, {0.5f, 1});
            rt.SetSize({contentGridGroup.cellWidth, contentGridGroup.cellHeight});
            rt.SetAnchoredPosition(
                {0, -(contentGridGroup.top + static_cast<float>(i) * contentGridGroup.spacingY +
                      contentGridGroup.cellHeight / 2)});
            if (auto* button = b.GetComponent<LevelButton>())
                button->level = levelNumbers[static_cast<std::size_t>(i)];
        }
    }

    numRow = n;
}

void SelectLevelController::call() {
    if (CTObjectL) CTObjectL->scrolltoindex();
}
