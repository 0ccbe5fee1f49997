#include "game/ExistingDBScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ClueMarker.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/DataError.h"
#include "data/DataService.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/DictionaryCardFit.h"
#include "game/LineWord.h"
#include "game/MainController.h"
#include "game/PanelScrollbar.h"
#include "ui/SpeakButton.h"

namespace {

void CollectDepthFirst(engine::Node& node, std::vector<engine::Node*>& out) {
    // Parent before children, in child order: this gives the positions that the index constants
    // name.
    out.push_back(&node);
    for (const auto& child : node.children()) CollectDepthFirst(*child, out);
}

engine::Node* FindByName(engine::Node& node, std::string_view name) {
    if (node.name() == name) return &node;
    for (const auto& child : node.children())
        if (engine::Node* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

std::vector<engine::Node*> ExistingDBScript::Hierarchy(engine::Node& panel) {
    std::vector<engine::Node*> nodes;
    CollectDepthFirst(panel, nodes);
    return nodes;
}

engine::Node* ExistingDBScript::FindPanel(const engine::Scene& scene) {
    for (const auto& root : scene.roots())
        if (engine::Node* found = FindByName(*root, kPanelName)) return found;
    return nullptr;
}

void ExistingDBScript::Awake() {
    if (engine::Scene* scene = node().scene()) DictionaryPanel_obj = FindPanel(*scene);
    if (DictionaryPanel_obj) {
        childernObj = Hierarchy(*DictionaryPanel_obj);
        SC_value = DictionaryPanel_obj->GetComponentInChildren<PanelScrollbar>(true);
        card_ = DictionaryPanel_obj->GetComponentInChildren<DictionaryCardFit>(true);
    }
    if (auto* button = node().GetComponent<engine::Button>())
        click_ = button->onClick.Add([this] { ShowDictionary(); });
}

engine::Label* ExistingDBScript::LabelAt(int index) const {
    if (index >= static_cast<int>(childernObj.size())) return nullptr;
    return childernObj[index]->GetComponent<engine::Label>();
}

bool ExistingDBScript::Ready() {
    // Finding the title at position 10 also proves that position 1 exists, which OpenPanel uses
    // without a check.
    if (LabelAt(kBodyIndex) && LabelAt(kTitleIndex)) return true;
    engine::Log::Warning("Dictionary panel missing from the scene");
    return false;
}

void ExistingDBScript::OpenPanel() {
    childernObj[kContentIndex]->SetActive(true);
    if (SC_value) SC_value->SetValue(1);
}

void ExistingDBScript::ShowDictionary() {
    if (!Ready()) return;
    OpenPanel();
    // Pressed while the word is still being typed on the button: the whole word, not the
    // marks typed so far.
    engine::Label* own = node().GetComponentInChildren<engine::Label>(true);
    const std::string shown = !titleText.empty() ? titleText : own ? own->text() : std::string();
    engine::Log::Info("tmpstr: " + shown);
    LabelAt(kTitleIndex)->SetText(shown);
    SetSpeaker(true);
    MainController* controller = MainController::instance;
    if (!controller || !controller->ds) return;
    std::vector<DIC> meanings;
    try {
        meanings = controller->GetvalueByName(TmpStr).ToVector();
    } catch (const DataError& e) {
        engine::Log::Error(std::string("Meaning look-up failed: ") + e.what());
    }
    // Also runs after a failed look-up, then with an empty list; the panel is already open by now.
    Lay(meanings, &DIC::field3);
}

void ExistingDBScript::ShowDictionary_hint() {
    if (!Ready()) return;
    OpenPanel();
    const LineWord* row = node().GetComponentInParent<LineWord>();
    const std::u32string answer = row ? row->answer : std::u32string();
    engine::Label* title = LabelAt(kTitleIndex);
    title->SetText("");
    // Which row the clue is for, without giving its word away.
    title->SetText(ClueTitle(static_cast<int>(answer.size())));
    if (row) MarkRow(const_cast<LineWord&>(*row));
    SetSpeaker(false);
    MainController* controller = MainController::instance;
    if (!controller || !controller->ds) return;
    std::vector<hints> clues;
    try {
        clues = controller->Get_Hint_value(engine::Utf8::Encode(answer)).ToVector();
    } catch (const DataError& e) {
        engine::Log::Error(std::string("Clue look-up failed: ") + e.what());
    }
    Lay(clues, &hints::field2);
}

std::string ExistingDBScript::ClueTitle(int letters) {
    // Short enough for the card's title band beside its close button.
    const char* unit = letters >= 3 && letters <= 10 ? " حروف" : " حرفًا";
    return engine::ArabicShaper::shape("تلميح: " + std::to_string(letters) + unit, true, false);
}

void ExistingDBScript::MarkRow(LineWord& row) {
    // An accent bar under the row, there while the clue card is open.
    engine::Node* marker = row.node().Find(kClueMarkerName);
    if (!marker) {
        engine::Node& made = row.node().AddChild(kClueMarkerName);
        auto& rt = engine::EnsureRectTransform(made);
        rt.SetAnchors({0, 0}, {1, 0});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 6});
        rt.SetAnchoredPosition({0, -5});
        auto& bar = made.AddComponent<engine::Image>();
        bar.SetSprite("@rounded:3");
        bar.SetColor(engine::Color::FromHex("#f4b942"));
        bar.SetRaycastTarget(false);
        auto& watch = made.AddComponent<ClueMarker>();
        watch.panel = childernObj.size() > kContentIndex ? childernObj[kContentIndex] : nullptr;
        marker = &made;
    }
    marker->SetActive(true);
}

void ExistingDBScript::SetSpeaker(bool shown) {
    SpeakButton* speaker = DictionaryPanel_obj
                               ? DictionaryPanel_obj->GetComponentInChildren<SpeakButton>(true)
                               : nullptr;
    if (!speaker) return;
    // The word the row's button shows, vowelled, in reading order; a clue must not give it away.
    const std::u32string plain = engine::Utf8::Decode(TmpStr);
    if (!shown)
        speaker->word.clear();
    else
        speaker->word = spokenWord.empty() ? plain : spokenWord;
    speaker->node().SetActive(!speaker->word.empty());
}

void ExistingDBScript::PlaySound() {
    // The click sound comes with the button itself; nothing of its own to play here.
}

template <class Record, class Field>
void ExistingDBScript::Lay(const std::vector<Record>& records, Field field) {
    if (!records.empty()) TestString2 = records.back().*field;
    std::string text;
    if (TestString2) text = engine::ArabicShaper::shape(*TestString2, true, false);
    engine::Label* body = LabelAt(kBodyIndex);
    body->SetText("");
    body->SetText(text);
    // The font is chosen for this text alone (not left at the size an earlier, longer text
    // needed), and before the lines are read: the reordered lines must be the ones shown.
    if (card_) card_->Expand();
    if (SC_value) SC_value->FitContent();
    body->ForceMeshUpdate();
    loopcount = body->lineCount();
    if (loopcount > 1) {
        std::vector<int> starts;
        for (const auto& line : body->lines()) starts.push_back(line.firstChar);
        const std::u32string shaped = engine::Utf8::Decode(text);
        body->SetText(engine::Utf8::Encode(ReorderLines(shaped, starts)));
        body->ForceMeshUpdate();
    } else if (text.find('|') != std::string::npos) {
        // A bar is a blank to the reader on one line as well.
        std::replace(text.begin(), text.end(), '|', ' ');
        body->SetText(text);
    }
    // The card takes the height of the text as shown; items on lines of their own may run
    // past its tallest viewport, which clips and scrolls them.
    if (card_) card_->Fit();
    if (SC_value) SC_value->SetValue(1);
}

// Cuts the text at the line starts, then joins lines and items from last to first. With "a-b c|d"
// and starts 0 and 4 the lines are "a-b " and "c|d"; the first gives "b " then "a", and the result
// reads "c d", "b ", "a", each followed by a line break. No starts give an empty text.
std::u32string ExistingDBScript::ReorderLines(const std::u32string& text,
                                              const std::vector<int>& lineFirstChars) {
    std::vector<std::u32string> entries;
    const int n = static_cast<int>(lineFirstChars.size());
    const int size = static_cast<int>(text.size());
    for (int k = 0; k < n; ++k) {
        const int from = std::clamp(lineFirstChars[k], 0, size);
        // The lower bound is from, so a start that runs backwards gives an empty piece instead of
        // a negative length.
        const int to = k + 1 < n ? std::clamp(lineFirstChars[k + 1], from, size) : size;
        const std::u32string piece = text.substr(from, to - from);
        // Begins with one empty part so that back() is valid for the first character.
        std::vector<std::u32string> parts{{}};
        for (char32_t c : piece) {
            if (c == U'-') {
                parts.emplace_back();
            } else {
                parts.back() += c;
            }
        }
        // A "-" at either end of a line leaves a blank part; it would only show as a gap.
        std::u32string entry;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if (it->find_first_not_of(U' ') != std::u32string::npos) entry += *it + U"\n";
        entries.push_back(std::move(entry));
    }
    std::u32string out;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) out += *it;
    std::replace(out.begin(), out.end(), U'|', U' ');
    return out;
}

void ExistingDBScript::DescribePanel(const engine::Scene& scene, nlohmann::json& out) {
    engine::Node* panel = FindPanel(scene);
    if (!panel) return;
    const std::vector<engine::Node*> nodes = Hierarchy(*panel);
    // Checks the size before indexing, and treats inactive content as closed, so a closed panel
    // adds no title or body keys.
    if (nodes.size() <= kTitleIndex || !nodes[kContentIndex]->activeInHierarchy()) return;
    auto text = [&](int index) {
        auto* label = nodes[index]->GetComponent<engine::Label>();
        return label ? label->text() : std::string();
    };
    out["title"] = text(kTitleIndex);
    out["body"] = text(kBodyIndex);
}
