/*
 * Builds the home screen: title, menu buttons, ruby balance, ad strip and four panels for
 * difficulty, random levels, daily challenges and the notification. BuildHomeScene creates the
 * controllers first, then the buttons whose clicks call them, and last the panels, whose nodes it
 * stores in the controllers' fields. Click handlers hold plain pointers to those controllers and
 * read the panel fields only when tapped, which is why buttons can be made before the panels they
 * open. The random panel keeps its choice in the R_Length preference and not in the view.
 */
#include "scenes/HomeScene.h"

#include <array>
#include <string>

#include "common/PrefCatalog.h"
#include "economy/AdSpaceCaption.h"
#include "economy/CurrencyBallance.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GridTemplates.h"
#include "progress/DailyPanelLayout.h"
#include "progress/FirstSceneController.h"
#include "progress/GroupLock.h"
#include "progress/HomeController.h"
#include "progress/NotificationsScript.h"
#include "scenes/MenuLook.h"
#include "scenes/PersistentServices.h"
#include "scenes/dialogs/DialogKit.h"
#include "ui/ButtonGotoScene.h"
#include "ui/ButtonOpenDialog.h"
#include "ui/DialogController.h"
#include "ui/EscapReceiveMsg.h"
#include "ui/ShrinkToFit.h"
#include "ui/Sound.h"
#include "ui/ViewKit.h"

using namespace DialogKit;
using engine::Node;
using engine::Vec2;
namespace PC = PrefCatalog;

namespace {

// Does nothing when there is no Sound instance, so the handlers can call it without a check.
void PlayClick() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

// Appends a whole string each time because the star takes several bytes in UTF-8 and cannot be
// repeated as a single char. Stars(2) gives two stars; zero or a negative n gives an empty string.
std::string Stars(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u2605";
    return s;
}

// The rubies held, in the top corner across from the settings; a tap opens the shop.
void BuildBalance(Node& canvas) {
    Node& pill = Place(canvas.AddChild("Balance"), {250, 560}, {180, 68});
    Fill(pill, "@rounded:34", engine::Color(0, 0, 0, 0.25f), true);
    pill.AddComponent<engine::Button>();
    auto& shop = pill.AddComponent<ButtonOpenDialog>();
    shop.dialogType = DialogType::Shop;
    shop.dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
    ViewKit::Gem(Place(pill.AddChild("Ruby"), {-52, 0}, {40, 40}));
    engine::Label& value =
        Text(pill, "Value", "", {22, 0}, {110, 60}, 36, Palette::Cream, engine::FontFace::Latin);
    value.node().AddComponent<CurrencyBallance>();
    value.node().AddComponent<ShrinkToFit>();
}

// A group's button as it looks before the player reaches the group: greyed, a padlock where
// the stars were, and what opens it.
Node& LockedFace(Node& button, const char* name) {
    const engine::Color face = engine::Color::FromHex("#d8d1c2");
    Node& locked = Place(button.AddChild("Locked"), {0, 0}, {480, 112});
    Fill(locked, "@rounded:56", face, true);
    Text(locked, "Label", name, {-30, 18}, {360, 60}, 38, Ink, engine::FontFace::ArabicBold);
    Text(locked, "Opens", "أكمل المجموعة السابقة", {-30, -28}, {360, 40}, 24, Ink);
    // The padlock: a shackle (a ring, its lower half behind the body) over a body.
    Node& padlock = Place(locked.AddChild("Padlock"), {178, 0}, {80, 80});
    Fill(padlock, "@circle", Ink.WithAlpha(0.12f));
    Fill(Place(padlock.AddChild("Shackle"), {0, 10}, {34, 34}), "@circle", Ink);
    // The hole is a smaller disc in the colour of the locked face, which turns the 34-wide disc
    // into a ring (34 - 20) / 2 = 7 thick. It has to be added after the shackle and before the
    // body.
    Fill(Place(padlock.AddChild("Hole"), {0, 10}, {20, 20}), "@circle", face);
    Node& body = Place(padlock.AddChild("Body"), {0, -8}, {42, 32});
    Fill(body, "@rounded:7", Ink);
    Fill(Place(body.AddChild("Keyhole"), {0, 2}, {8, 12}), "@rounded:4", face);
    // Starts hidden; the node is returned so that the caller can give it to the group's GroupLock.
    locked.SetActive(false);
    return locked;
}

// Widgets go on the card that BuildPanel returns, but the card's parent is handed back, since that
// is the node to show and hide. The other panel builders follow the same rule.
Node& BuildModePanel(Node& canvas) {
    Node& card = MenuLook::BuildPanel(canvas, "Mode", "اختر الصعوبة", {600, 640});
    Text(card, "Hint", "تبدأ كل مجموعة من أول حزمة تصل إليها", {0, 200}, {540, 60}, 28, Muted);
    const std::array<const char*, 3> names = {"مبتدئ", "متوسط", "متقدم"};
    const std::array<engine::Color, 3> fills = {DeepGreen, Accent, DeepRuby};
    // Group g sits at y = 110 - 135 * g, so the three buttons land at 110, -25 and -160, with one,
    // two and three stars.
    for (int g = 0; g < 3; ++g) {
        engine::Button& b =
            MenuLook::BigButton(card, "Group" + std::to_string(g), names[g], Stars(g + 1),
                                {0, 110.0f - 135.0f * g}, fills[g], g == 1 ? Ink : Card, nullptr);
        // The group is chosen before the click goes on to the pack list.
        auto& go = b.node().AddComponent<ButtonGotoScene>();
        go.sceneIndex = 1;
        ButtonGotoScene* self = &go;
        // g is captured by value because the loop variable is gone by the time of a tap. self
        // points to a component on the button's own node.
        b.onClick.AddForever([self, g] { self->Mode(g); });
        // Group 0 gets no lock, so a new player has one group to start with.
        if (g > 0) {
            auto& lock = b.node().AddComponent<GroupLock>();
            lock.group = g;
            lock.button = &b;
            lock.lockedFace = &LockedFace(b.node(), names[g]);
        }
    }
    // The dictionary site, from the panel that carries the back-key component.
    Node* panel = card.parent();
    engine::Button& site = MakeButton(card, "WebsiteLink", "", {0, -262}, {360, 56},
                                      engine::Color::Clear(), Teal, nullptr);
    Text(site.node(), "Label", "القاموس على الإنترنت", {0, 0}, {360, 56}, 26, Teal);
    // The component is looked up on the tap and not here, because BuildHomeScene adds it to the
    // panel only after this function has returned.
    site.onClick.AddForever([panel] {
        if (auto* link = panel->GetComponent<EscapReceiveMsg>()) link->WebsiteLink();
    });
    return *panel;
}

// Builds the length picker. The stored R_Length is the single source of the choice: taps write it
// through the controller, and paint reads it back to colour the buttons.
Node& BuildRandomPanel(Node& canvas, FirstSceneController& home) {
    Node& card = MenuLook::BuildPanel(canvas, "RandomMenu", "مستويات عشوائية", {620, 600});
    Text(card, "Prompt", "اختر عدد الحروف", {0, 170}, {540, 60}, 34, Ink);
    // Shared by pointer because paint is copied into several handlers and is created before the
    // buttons exist. Each copy then sees the images that the loop fills in later; until then the
    // entries are null.
    auto chosen = std::make_shared<std::array<engine::Image*, 5>>();
    auto paint = [chosen] {
        // Nothing chosen yet: the play button takes 3 letters, so 3 is marked.
        int length = PC::GetInt(PC::R_Length);
        // Changes only what is marked and leaves the preference alone. A stored 0 or 8 marks 3.
        if (length < 3 || length > 7) length = 3;
        for (int i = 0; i < 5; ++i)
            if (auto* image = (*chosen)[static_cast<std::size_t>(i)]) {
                // Slot i stands for length i + 3, so a stored 5 marks slot 2.
                const bool on = length == i + 3;
                image->SetColor(on ? Accent : Teal);
                if (engine::Node* digit = image->node().Find("Digit"))
                    digit->GetComponent<engine::Label>()->SetColor(on ? Ink : Card);
            }
    };
    // x = 220 - 110 * (L - 3) puts 3 at 220, 5 at 0 and 7 at -220. A different range of lengths
    // also needs a change to the array size, the index offset and the range checks in paint and
    // the play button.
    for (int L = 3; L <= 7; ++L) {
        // As Arabic reads and as the daily panel counts: the shortest on the right.
        engine::Button& b = MakeButton(card, "Length" + std::to_string(L), "",
                                       {220.0f - 110.0f * static_cast<float>(L - 3), 40}, {96, 96},
                                       Teal, Card, nullptr);
        Text(b.node(), "Digit", std::to_string(L), {0, 2}, {96, 96}, 44, Card,
             engine::FontFace::Latin);
        (*chosen)[static_cast<std::size_t>(L - 3)] = b.node().GetComponent<engine::Image>();
        FirstSceneController* h = &home;
        // The length is stored before paint runs, since paint looks at the preference and not at
        // L.
        b.onClick.AddForever([h, L, paint] {
            h->RandomLevel_Length(L);
            paint();
            PlayClick();
        });
    }
    Text(card, "Letters", "حروف", {0, -40}, {300, 50}, 28, Muted);
    FirstSceneController* h = &home;
    MenuLook::BigButton(card, "Play", "العب", "\u25B6", {0, -190}, Accent, Ink, [h, paint] {
        // A length must be stored before the game screen draws a set.
        const int length = PC::GetInt(PC::R_Length);
        // A valid earlier choice is kept; only a length outside 3 to 7 is replaced by 3.
        if (length < 3 || length > 7) h->RandomLevel_Length(3);
        paint();
        PlayClick();
        h->OnButtonClick_Random(FirstSceneController::kGameSceneArg);
    });
    // The first colouring has to wait until the loop has filled the array; any earlier and paint
    // would skip every null entry.
    paint();
    return *card.parent();
}

// Besides building the view, this fills the controller's fields with the labels and nodes it works
// on. Removing or renaming a widget here therefore affects FirstSceneController too.
Node& BuildDailyPanel(Node& canvas, FirstSceneController& home) {
    Node& card = MenuLook::BuildPanel(canvas, "DailyMenu", "التحدي اليومي", {620, 720});
    home.ChallengNumber = &Text(card, "ChallengNumber", "", {0, 230}, {540, 70}, 44, Ink,
                                engine::FontFace::ArabicBold);
    Text(card, "Subtitle", "خمسة تحديات تتجدد كل يوم", {0, 170}, {540, 50}, 28, Muted);
    // Addresses of the controller's fields, so that the loop can assign them by index: i = 0 sets
    // home.P1 and i = 4 sets home.P5.
    std::array<Node**, 5> markers = {&home.P1, &home.P2, &home.P3, &home.P4, &home.P5};
    for (int i = 0; i < 5; ++i) {
        // Right to left: challenge 1 on the right.
        Node& slot = Place(card.AddChild("Slot" + std::to_string(i + 1)),
                           {220.0f - 110.0f * static_cast<float>(i), 70}, {88, 88});
        Fill(slot, "@circle", Muted.WithAlpha(0.35f));
        // The challenge's number on the slot, its word length beneath (read also once done).
        Text(slot, "Number", std::to_string(i + 1), {0, 2}, {88, 88}, 34, Ink,
             engine::FontFace::Latin);
        // Challenge 1 has 3 letters and challenge 5 has 7. The caption spans y from -88 to -48,
        // below the slot's edge at -44, so the done marker of the slot's size does not cover it.
        Text(slot, "Caption", std::to_string(i + 3) + " أحرف", {0, -68}, {104, 40}, 22, Muted);
        Node& done = Place(slot.AddChild("P" + std::to_string(i + 1)), {0, 0}, {88, 88});
        Fill(done, "@circle", DeepGreen);
        Text(done, "Check", "\u2713", {0, 2}, {88, 88}, 44, Card, engine::FontFace::Latin);
        *markers[static_cast<std::size_t>(i)] = &done;
    }
    Node& available = Place(card.AddChild("DL_Available"), {0, -85}, {540, 120});
    Text(available, "Text", "تحدٍّ جديد بانتظارك", {0, 20}, {540, 60}, 34, Teal);
    home.ChallengeValue = &Text(available, "ChallengeValue", "", {0, -30}, {300, 46}, 26, Muted);
    home.DL_Available = &available;
    // Takes the same place and size as DL_Available, so only one of the two should be active at a
    // time. The panel starts with the available one.
    Node& notAvailable = Place(card.AddChild("DL_NotAvailable"), {0, -85}, {540, 120});
    Text(notAvailable, "Text", "عد لاحقاً لتحديات جديدة", {0, 0}, {540, 60}, 34, Muted);
    notAvailable.SetActive(false);
    home.DL_NotAvailable = &notAvailable;
    FirstSceneController* h = &home;
    engine::Button& play =
        MenuLook::BigButton(card, "Daily_Play_btn", "", "\u25B6", {0, -250}, DeepRuby, Card, [h] {
            PlayClick();
            h->OnButtonClick_Daily(FirstSceneController::kGameSceneArg);
        });
    home.Daily_Play_btn = &play.node();
    // Depends on BigButton naming its text child "Label", even though the caption passed above is
    // empty. The controller gets this label to write the text itself.
    home.dailyText = play.node().Find("Label")->GetComponent<engine::Label>();
    Node& panel = *card.parent();
    auto& layout = panel.AddComponent<DailyPanelLayout>();
    layout.card = &card;
    layout.shadow = panel.Find("Shadow");
    layout.playButton = &play.node();
    return panel;
}

// The Ok button closes through the timer component and does not hide the panel directly, so the
// timer takes part in the closing.
Node& BuildCoinNotification(Node& canvas, NotificationsScript& timer) {
    Node& card = MenuLook::BuildPanel(canvas, "CoinNotification", "تحديات جديدة", {600, 460});
    Text(card, "Message", "التحدي اليومي جاهز من أجلك", {0, 60}, {540, 70}, 34, Ink);
    NotificationsScript* t = &timer;
    MakeButton(card, "Ok", "حسناً", {0, -120}, {260, 92}, Accent, Ink, [t] {
        PlayClick();
        t->CloseCoinNotification();
    });
    return *card.parent();
}

}  // namespace

// The order matters: services, then the timer, then the home controller, then the widgets that
// capture them, and finally the panels that need the finished controller. The captured pointers
// refer to components on nodes under this same canvas.
void BuildHomeScene(engine::Scene& scene) {
    Node& canvas = MenuLook::BuildCanvas(scene.CreateRoot("Canvas"));

    // The shared services come first: the controllers below use the dialogs.
    auto& menu = canvas.AddComponent<HomeController>();
    menu.sceneName = kHomeSceneName;
    menu.music = Music::Type::Menu;
    menu.donotDestroyOnLoad = PersistentServicesObject;

    // Before the home controller: a launch from a notification opens the daily panel.
    Node& timerNode = canvas.AddChild("NotificationsScript");
    auto& timer = timerNode.AddComponent<NotificationsScript>();

    Node& title = Place(canvas.AddChild("Title"), {0, 390}, {600, 220});
    Text(title, "Name", "حرف", {0, 20}, {600, 200}, 150, Accent, engine::FontFace::ArabicBold);
    Text(title, "Tagline", "لعبة الكلمات العربية", {0, -110}, {600, 60}, 34,
         Palette::Cream.WithAlpha(0.85f));

    Node& controllerNode = canvas.AddChild("FirstSceneController");
    auto& home = controllerNode.AddComponent<FirstSceneController>();
    HomeController* m = &menu;
    MenuLook::RoundButton(canvas, "SettingsButton", "\u2699", {-290, 560},
                          [m] { m->OnClick(HomeController::SETTINGS); });

    FirstSceneController* h = &home;
    Node& buttons = Place(canvas.AddChild("Buttons"), {0, -80}, {720, 520});
    MenuLook::BigButton(buttons, "PlayButton", "العب", "\u25B6", {0, 150}, Accent, Ink, [h] {
        PlayClick();
        h->PlayBtnFirstTime();
    });
    engine::Button& random = MenuLook::BigButton(buttons, "RandomButton", "مستويات عشوائية", "؟",
                                                 {0, 0}, Teal, Card, [h] {
                                                     PlayClick();
                                                     // RandomMenu is read at the tap. When this handler
                                                     // is made the panel does not exist yet; it is
                                                     // assigned near the end of the function.
                                                     if (h->RandomMenu)
                                                         h->RandomMenu->SetActive(true);
                                                 });
    // The Arabic question mark comes from the Arabic face.
    random.node()
        .Find("Glyph/Text")
        ->GetComponent<engine::Label>()
        ->SetFont(engine::FontFace::ArabicBold);
    MenuLook::BigButton(buttons, "DailyButton", "التحدي اليومي", "\u2605", {0, -150}, DeepRuby,
                        Card, [h] {
                            PlayClick();
                            if (h->DailyMenu) h->DailyMenu->SetActive(true);
                            // Called after the panel has been switched on, and even if DailyMenu
                            // is not set.
                            h->DL_Btn();
                        });
    // Whether today's challenges wait or are done, seen before the panel is opened.
    home.dailyState =
        &Text(buttons, "DailyState", "", {0, -238}, {600, 44}, 28, Palette::Cream.WithAlpha(0.9f));
    BuildBalance(canvas);

    Node& banner = Place(canvas.AddChild("AdBanner"), {0, -595}, {720, 90});
    Fill(banner, "", Palette::Ink);
    // At y = 44 the 2-high line reaches 45, which is the top edge of the 90-high banner.
    Fill(Place(banner.AddChild("Edge"), {0, 44}, {720, 2}), "", Palette::Accent.WithAlpha(0.5f));
    banner.AddComponent<AdSpaceCaption>().caption =
        &Text(banner, "Text", "مساحة الإعلان", {0, 0}, {720, 90}, 24,
              Palette::Cream.WithAlpha(0.75f))
             .node();

    // The panels are added after the menu, balance and banner, which makes them later children of
    // the canvas, meant to lie over the rest.
    home.Mode = &BuildModePanel(canvas);
    home.RandomMenu = &BuildRandomPanel(canvas, home);
    home.DailyMenu = &BuildDailyPanel(canvas, home);
    timer.coinNotification = &BuildCoinNotification(canvas, timer);
    timer.coinNotification->SetActive(false);
    // The component goes on the outer panel and not on the card. The mode panel's website link
    // searches this very node for it, and without it the tap would do nothing.
    for (Node* panel : {home.Mode, home.RandomMenu, home.DailyMenu, timer.coinNotification})
        panel->AddComponent<EscapReceiveMsg>();
}
