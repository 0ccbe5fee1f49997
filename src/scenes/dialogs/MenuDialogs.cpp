/*
 * Builds the pause, settings and how-to-play cards. Each builder takes its frame from Make, fills
 * the panel and returns the root; the callbacks capture the dialog component living on that root.
 * Pause and settings share SwitchRow for their toggles, and settings opens its further pages
 * through DialogController, stacked over itself. The how-to-play card is a still picture of a
 * swipe, followed by numbered steps and a closing button.
 */
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/dialogs/DialogKit.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/dialogs/ToggleLook.h"
#include "ui/ButtonMusicToggle.h"
#include "ui/ButtonSoundToggle.h"
#include "ui/ButtonSpeechToggle.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/PauseDialog.h"
#include "ui/ShareLink.h"

using engine::Node;
using engine::Vec2;
using namespace DialogKit;

namespace {

// One settings line: the name on the right, a switch on the left.
template <class Toggle>
void SwitchRow(Node& panel, const std::string& name, const std::string& text, float y) {
    Node& row = Place(panel.AddChild(name), {0, y}, {500, 100});
    Fill(row, "@rounded:26", {0.055f, 0.231f, 0.235f, 0.08f});
    // Every name starts at the same right margin, whatever its length.
    Text(row, "Name", text, {70, 0}, {320, 90}, 38, Ink)
        .SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    // The switch covers x -210 to -90 and the name -90 to 230, so they meet without overlapping.
    Node& sw = Place(row.AddChild("Switch"), {-150, 0}, {120, 60});
    auto& track = Fill(sw, "@rounded:30", Green, true);
    sw.AddComponent<engine::Button>();
    auto& toggle = sw.AddComponent<Toggle>();
    // Both states name the sprite the track already has, so the shape does not tell on from off.
    // The toggle, the track and the knob are all handed to ToggleLook below.
    toggle.on = "@rounded:30";
    toggle.off = "@rounded:30";
    // Built at the left end: a 50-unit knob centred at -30 leaves a margin of 5 to the left, top
    // and bottom of the 120 by 60 track.
    Node& knob = Place(sw.AddChild("Knob"), {-30, 0}, {50, 50});
    Fill(knob, "@circle", engine::Color::White());
    auto& look = sw.AddComponent<ToggleLook>();
    look.toggle = &toggle;
    look.track = &track;
    look.knob = &knob;
}

// The sharing service that outlives the scenes.
ShareLink* SharedLink() {
    // The result is null when there is no scene manager or no persistent root holds a ShareLink,
    // so callers must check it. The first match in root order wins.
    engine::SceneManager* scenes = engine::SceneManager::instance;
    if (!scenes) return nullptr;
    for (const auto& root : scenes->persistentScene().roots())
        if (ShareLink* link = root->GetComponentInChildren<ShareLink>(true)) return link;
    return nullptr;
}

}  // namespace

Node& BuildPauseDialog(Node& parent) {
    Frame f = Make<PauseDialog>(parent, "Pause", {560, 860}, "استراحة");
    auto* d = f.root->GetComponent<PauseDialog>();
    // Sound and music are switched where the game is paused, without a trip to the settings.
    SwitchRow<ButtonSoundToggle>(*f.panel, "Sound", "المؤثرات الصوتية", 275);
    SwitchRow<ButtonMusicToggle>(*f.panel, "Music", "الموسيقى", 163);
    // The four buttons step down by 110 and are 96 high, which leaves 14 between them. The lowest
    // ends at y -343, inside the card's edge at -430.
    MakeButton(*f.panel, "Continue", "متابعة اللعب", {0, 35}, {400, 96}, Accent, Ink,
               [d] { d->OnContinueClick(); });
    MakeButton(*f.panel, "HowToPlay", "طريقة اللعب", {0, -75}, {400, 96}, Teal, Card,
               [d] { d->OnHowToPlayClick(); });
    MakeButton(*f.panel, "Quit", "قائمة المستويات", {0, -185}, {400, 96}, Teal, Card,
               [d] { d->OnQuitClick(); });
    // This callback calls PlayButton itself, while the three above only forward to their
    // PauseDialog handler.
    MakeButton(*f.panel, "Home", "الصفحة الرئيسية", {0, -295}, {400, 96}, Teal, Card, [d] {
        d->PlayButton();
        d->HomeBtn();
    });
    return *f.root;
}

Node& BuildSettingsDialog(Node& parent) {
    Frame f = Make<Dialog>(parent, "Settings", {580, 920}, "الإعدادات");
    SwitchRow<ButtonSoundToggle>(*f.panel, "Sound", "المؤثرات الصوتية", 300);
    SwitchRow<ButtonMusicToggle>(*f.panel, "Music", "الموسيقى", 185);
    SwitchRow<ButtonSpeechToggle>(*f.panel, "Speech", "نطق الكلمات", 70);
    auto* d = f.root->GetComponent<Dialog>();
    // The game's other pages open over the settings and come back to them.
    const auto over = [d](DialogType type) {
        // This makes the click handler and shows nothing yet. Both d and type are captured by
        // value, because the parameter and the enclosing lambda are gone by the time of a click.
        // Without a DialogController, a click only calls PlayButton.
        return [d, type] {
            d->PlayButton();
            if (DialogController::instance)
                DialogController::instance->ShowDialog(type, DialogShow::STACK);
        };
    };
    MakeButton(*f.panel, "RemoveAds", "إزالة الإعلانات", {125, -50}, {240, 86}, Teal, Card,
               over(DialogType::removeAdsDialog));
    MakeButton(*f.panel, "Rate", "قيّم اللعبة", {-125, -50}, {240, 86}, Teal, Card,
               over(DialogType::RateUsScreen));
    MakeButton(*f.panel, "Share", "شارك اللعبة", {125, -150}, {240, 86}, Teal, Card, [d] {
        d->PlayButton();
        // Looked up at each click, so the card can be built before a ShareLink exists; if none is
        // found, nothing is shared.
        if (ShareLink* share = SharedLink()) share->ButtonShare();
    });
    MakeButton(*f.panel, "About", "حول اللعبة", {-125, -150}, {240, 86}, Teal, Card,
               over(DialogType::About));
    // Opens the quit question over the settings instead of leaving the game at once.
    MakeButton(*f.panel, "Quit", "الخروج من اللعبة", {0, -255}, {490, 86}, Muted, Card,
               over(DialogType::QuitGame));
    MakeButton(*f.panel, "Done", "تم", {0, -365}, {240, 86}, Accent, Ink, [d] {
        d->PlayButton();
        d->Close();
    });
    return *f.root;
}

Node& BuildHowtoPlayDialog(Node& parent) {
    Frame f = Make<Dialog>(parent, "HowtoPlay", {640, 960}, "طريقة اللعب");
    Node& panel = *f.panel;

    // A small wheel with a swipe over ك ت ب.
    Node& wheel = Place(panel.AddChild("Wheel"), {0, 230}, {280, 280});
    Fill(wheel, "@circle", {0.122f, 0.42f, 0.388f, 0.9f});
    // Positions are offsets from the wheel's centre, 84 to 89 units out, so the 78-wide slots stay
    // within its radius of 140. The picked letters are those of the spelled word.
    const struct {
        const char* letter;
        Vec2 at;
        bool picked;
    } letters[] = {{"ك", {0, 85}, true},
                   {"ت", {80, 25}, true},
                   {"ب", {-50, -70}, true},
                   {"ا", {-80, 25}, false},
                   {"ن", {55, -70}, false}};
    for (const auto& l : letters) {
        Node& slot = Place(wheel.AddChild(l.letter), l.at, {78, 78});
        // Letters outside the word get no disc and are drawn in the light colour straight on the
        // wheel.
        if (l.picked) Fill(slot, "@circle", Accent);
        Text(slot, "Letter", l.letter, {0, 4}, {78, 78}, 46, l.picked ? Ink : Card,
             engine::FontFace::ArabicBold);
    }
    // The word that the swipe spells, landing in its row.
    Node& row = Place(panel.AddChild("Row"), {0, 40}, {270, 80});
    // Cells are laid out from left to right at x -90, 0 and 90, so the word is listed backwards:
    // its first letter, ك, lands rightmost and the row reads كتب.
    const char* cells[] = {"ب", "ت", "ك"};
    for (int i = 0; i < 3; ++i) {
        Node& cell =
            Place(row.AddChild("Cell" + std::to_string(i)), {-90.0f + 90.0f * i, 0}, {80, 80});
        Fill(cell, "@rounded:14", Teal);
        Text(cell, "Letter", cells[i], {0, 4}, {80, 80}, 46, Card, engine::FontFace::ArabicBold);
    }

    const char* steps[] = {
        "اسحب إصبعك على الحروف لتكوّن كلمة", "كل كلمة صحيحة تأخذ مكانها في الشبكة",
        "الكلمات الإضافية والمراحل تمنحك الياقوت", "استعمل الياقوت لشراء التلميحات"};
    for (int i = 0; i < 4; ++i) {
        // The steps sit at y -65, -137, -209 and -281. Texts are 64 high, so 8 remains between
        // lines, and the last ends at -313, above the button's top at -351.
        const float y = -65.0f - 72.0f * i;
        Node& badge = Place(panel.AddChild("Step" + std::to_string(i)), {250, y}, {52, 52});
        // The third step, the one about earning rubies, gets a ruby badge and therefore a light
        // digit.
        Fill(badge, "@circle", i == 2 ? DeepRuby : Accent);
        Text(badge, "N", std::to_string(i + 1), {0, 2}, {52, 52}, 28, i == 2 ? Card : Ink,
             engine::FontFace::Latin);
        // The text area ends at x 205 and the badge starts at 224, so right-aligned lines begin
        // just beside their number.
        Text(panel, "Text" + std::to_string(i), steps[i], {-20, y}, {450, 64}, 28, Ink)
            .SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    }
    auto* d = f.root->GetComponent<Dialog>();
    MakeButton(panel, "Got", "فهمت", {0, -394}, {260, 86}, Accent, Ink, [d] {
        d->PlayButton();
        d->Close();
    });
    return *f.root;
}
