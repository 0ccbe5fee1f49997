/*
 * Builds the yes/no, quit, notice, rating and about cards as node trees. Each builder lets Make
 * create the root with its dialog component and the framed card, then hangs texts and buttons on
 * the panel and returns the root. The button callbacks hold a raw pointer to the dialog component
 * on that same root, so they are valid only as long as the root lives. Where a card has a message
 * line, its node is stored in the dialog's message field.
 */
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "harf/ContentDigest.h"
#include "scenes/dialogs/DialogKit.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "ui/Dialog.h"
#include "ui/OkDialog.h"
#include "ui/QuitGameDialog.h"
#include "ui/YesNoDialog.h"

using engine::Node;
using engine::Vec2;
using namespace DialogKit;

namespace {

constexpr Vec2 kCard{600, 440};

// The message line of a question or notice card.
Node* Message(Node& panel, const std::string& text, float y = 40) {
    // Returns the label's node and not the label, because that is what a dialog's message field
    // takes.
    return &Text(panel, "Message", text, {0, y}, {540, 160}, 34, Ink).node();
}

// mainIsNo: the question's safe answer is "no" (leaving the game), so that is the button
// that stands out.
template <class D>
Node& YesNoCard(Node& parent, const std::string& name, const std::string& title,
                const std::string& message, bool mainIsNo = false) {
    // Make puts a D on the root, so the lookup on the next line finds it. D has to offer message,
    // OnYesClick and OnNoClick.
    Frame f = Make<D>(parent, name, kCard, title);
    auto* d = f.root->GetComponent<D>();
    d->message = Message(*f.panel, message);
    // Yes stays on the right and No on the left in both cases; mainIsNo swaps only the colours. At
    // 220 wide and centred at 130 and -130, the buttons leave a gap of 40.
    MakeButton(*f.panel, "Yes", "نعم", {130, -130}, {220, 92}, mainIsNo ? Teal : Accent,
               mainIsNo ? Card : Ink, [d] { d->OnYesClick(); });
    MakeButton(*f.panel, "No", "لا", {-130, -130}, {220, 92}, mainIsNo ? Accent : Teal,
               mainIsNo ? Ink : Card, [d] { d->OnNoClick(); });
    return *f.root;
}

}  // namespace

Node& BuildYesNoDialog(Node& parent) {
    // With an empty title, RibbonHider keeps the ribbon hidden until the title label is given a
    // text.
    return YesNoCard<YesNoDialog>(parent, "YesNo", "", "");
}

Node& BuildQuitGameDialog(Node& parent) {
    return YesNoCard<QuitGameDialog>(parent, "QuitGame", "الخروج", "هل تريد الخروج من اللعبة؟",
                                     true);
}

Node& BuildOkDialog(Node& parent) {
    Frame f = Make<OkDialog>(parent, "Ok", kCard, "");
    auto* d = f.root->GetComponent<OkDialog>();
    d->message = Message(*f.panel, "");
    MakeButton(*f.panel, "Ok", "حسناً", {0, -130}, {260, 92}, Accent, Ink, [d] { d->OnOkClick(); });
    return *f.root;
}

Node& BuildRateUsScreen(Node& parent) {
    Frame f = Make<Dialog>(parent, "RateUsScreen", {600, 520}, "قيّم اللعبة");
    auto* d = f.root->GetComponent<Dialog>();
    // Raised from the default 40 to make room for the stars: the message covers y 180 to 20, and
    // the band below starts at 18.
    d->message = Message(*f.panel, "هل أعجبتك حرف؟\nقيّمها بخمس نجوم", 100);
    // Gold stars on an ink band: they stand out from the cream card.
    Fill(Place(f.panel->AddChild("Stars"), {0, -30}, {470, 96}), "@rounded:48", Ink);
    // Each star rates as the rate button does: a tap on the stars is what the card asks for.
    for (int i = 0; i < 5; ++i) {
        // The centres are -180, -90, 0, 90 and 180. At 84 wide the stars stand 6 apart, and the
        // outer edges at 222 stay inside the band's 235.
        engine::Button& star =
            MakeButton(*f.panel, "Star" + std::to_string(i), "", {-180.0f + 90.0f * i, -30},
                       {84, 84}, engine::Color::Clear(), Accent, [d] {
                           d->PlayButton();
                           d->RateUs();
                           d->Close();
                       });
        // The empty caption above made MakeButton skip its own label, which would use the ArabicUi
        // face; the glyph gets a Latin one.
        Text(star.node(), "Glyph", "★", {0, 0}, {80, 80}, 64, Accent, engine::FontFace::Latin);
    }
    MakeButton(*f.panel, "Rate", "قيّم الآن", {130, -170}, {240, 92}, Accent, Ink, [d] {
        d->PlayButton();
        d->RateUs();
        d->Close();
    });
    MakeButton(*f.panel, "Later", "لاحقاً", {-130, -170}, {220, 92}, Teal, Card, [d] {
        d->PlayButton();
        d->Close();
    });
    return *f.root;
}

Node& BuildAboutDialog(Node& parent) {
    Frame f = Make<Dialog>(parent, "About", {600, 860}, "حول اللعبة");
    auto* d = f.root->GetComponent<Dialog>();
    Text(*f.panel, "Name", "حرف", {0, 300}, {400, 90}, 64, Teal, engine::FontFace::ArabicBold);
    d->message = Message(*f.panel, "لعبة كلمات عربية\nاسحب الحروف وكوّن الكلمات", 195);
    // Which build and which word content this is, as `harf --version` names them.
    Text(*f.panel, "Version", std::string("الإصدار ") + HARF_VERSION, {0, 95}, {540, 44}, 28, Ink);
    Text(*f.panel, "Content", std::string("المحتوى ") + HARF_CONTENT_DIGEST, {0, 55}, {540, 44}, 24,
         Muted, engine::FontFace::Latin);
    // Where the words, their vowels and meanings come from (assets/LICENSES.md has the terms).
    Text(*f.panel, "SourcesTitle", "مصادر الكلمات والمعاني", {0, -5}, {540, 48}, 30, Ink,
         engine::FontFace::ArabicBold);
    const char* sources[] = {"Arabic thesaurus (mythes-ar)", "hunspell-ar, aspell-ar-large",
                             "FreeDict Arabic-English, Tesseract Arabic word list",
                             "FrequencyWords / OpenSubtitles (CC BY-SA 4.0)"};
    // The bound repeats the length of sources, so the two must change together. The lines sit at y
    // -55, -93, -131 and -169; the last ends at -187, above the buttons' top edge at -274.
    for (int i = 0; i < 4; ++i)
        Text(*f.panel, "Source" + std::to_string(i + 1), sources[i],
             {0, -55.0f - 38.0f * static_cast<float>(i)}, {560, 36}, 22, Ink,
             engine::FontFace::Latin);
    // Neither this callback nor the one for Games calls Close itself, unlike those of the rating
    // card.
    MakeButton(*f.panel, "Mail", "راسلنا", {130, -320}, {230, 92}, Accent, Ink, [d] {
        d->PlayButton();
        d->AboutUs();
    });
    MakeButton(*f.panel, "Games", "ألعابنا", {-130, -320}, {230, 92}, Teal, Card, [d] {
        d->PlayButton();
        d->PlayStore();
    });
    return *f.root;
}
