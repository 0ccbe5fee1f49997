/*
 * Connects the game screen's hint controls to the word grid. The hint button calls straight into
 * the grid, the factory for the rows' clue buttons is wrapped so that its nodes carry a HintBtn,
 * and a banner with a cancel button is built for pick mode. The banner keeps no mode of its own:
 * it asks the grid and the preview through callbacks, so the grid must outlive these controls.
 */
#include "scenes/HintControls.h"

#include <nlohmann/json.hpp>

#include "common/MonoUtils.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Cell.h"
#include "game/GridTemplates.h"
#include "game/HintBtn.h"
#include "game/LineWord.h"
#include "game/PickModeBanner.h"
#include "game/WordRegion.h"
#include "input/TextPreview.h"
#include "ui/EscapReceiveMsg.h"
#include "ui/Sound.h"
#include "ui/ViewKit.h"

namespace {

using ViewKit::Fill;
using ViewKit::Place;
using ViewKit::Shaped;

// True as soon as one cell has been marked by the hint and is not yet shown. A cell that gets
// revealed stops counting without any flag being reset, and a grid without rows gives false.
bool AnyCellWaits(const WordRegion& grid) {
    for (const LineWord* row : grid.lines)
        for (const Cell* c : row->cells)
            if (c->hintClicked && !c->isShown) return true;
    return false;
}

void BuildPickBanner(engine::Node& canvas, WordRegion& grid, TextPreview* preview) {
    engine::Node& holder = canvas.AddChild("PickLetterBanner");
    ViewKit::Stretch(holder);
    engine::Node& banner = holder.AddChild("Banner");
    Place(banner, {360, 566}, {620, 80});
    Fill(banner, "@rounded:40", Palette::Ink.WithAlpha(0.92f), true);
    engine::Node& text = banner.AddChild("Instruction");
    Place(text, {410, 40}, {380, 70});
    ViewKit::Caption(text, Shaped(PickModeBanner::kInstruction), engine::FontFace::ArabicUi, 30,
                     Palette::Cream)
        .SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    engine::Node& cancel = banner.AddChild("Cancel");
    Place(cancel, {95, 40}, {150, 60});
    Fill(cancel, "@rounded:30", Palette::Cream, true);
    ViewKit::Text(cancel, "Label", Shaped(PickModeBanner::kCancel), 28,
                  engine::FontFace::ArabicBold, Palette::Ink);
    auto& button = cancel.AddComponent<engine::Button>();
    banner.AddComponent<EscapReceiveMsg>();
    banner.SetActive(false);

    auto& view = holder.AddComponent<PickModeBanner>();
    view.banner = &banner;
    view.modeOn = [&grid] { return AnyCellWaits(grid); };
    // The weak handle allows for a preview that is null or destroyed earlier than the banner; both
    // count as not showing.
    view.previewOn = [live = engine::Weak<TextPreview>(preview)] {
        const TextPreview* p = live.get();
        // A faded preview stays active at zero alpha; only a visible one hides the banner.
        return p && p->visible() && p->alpha() > 0;
    };
    view.cancel = [&grid] { grid.DeactivateQmarks(); };
    // The click reads cancel through the component when it happens, so a callback assigned later
    // is the one that runs.
    PickModeBanner* self = &view;
    button.onClick.AddForever([self] {
        if (self->cancel) self->cancel();
        if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
    });
}

}  // namespace

void HintControls::Wire(engine::Node& canvas, WordRegion& grid, MonoUtils& utils,
                        TextPreview* preview) {
    if (engine::Node* hint = canvas.Find("HintButton"))
        if (auto* button = hint->GetComponent<engine::Button>())
            button->onClick.AddForever([&grid] { grid.HintClick(); });
    // Every row's clue button opens the masked clue of its row.
    if (utils.HintBtn) {
        // The current factory is copied into inner before the member is overwritten; calling
        // utils.HintBtn inside the lambda would recurse without end. The component check keeps a
        // node from getting a second HintBtn.
        utils.HintBtn = [inner = utils.HintBtn](engine::Node& parent) -> engine::Node& {
            engine::Node& n = inner(parent);
            if (!n.GetComponent<HintBtn>()) n.AddComponent<HintBtn>();
            return n;
        };
    }

    BuildPickBanner(canvas, grid, preview);
}
