#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Label;
class Node;
class Scene;
}  // namespace engine
class DictionaryCardFit;
class PanelScrollbar;

// On every row's dictionary button: opens the game screen's dictionary panel with the row's
// word and its meaning, or (from the row's clue button) with the word masked and its clue.
// The panel is found by name; its content object, body label and title label by their
// positions in the panel's hierarchy, depth first.
class LineWord;

class ExistingDBScript : public engine::Component {
  public:
    static constexpr const char* kPanelName = "DictionaryPanel";
    static constexpr int kContentIndex = 1;
    static constexpr int kBodyIndex = 8;
    static constexpr int kTitleIndex = 10;

    std::vector<std::u32string> strArray;
    int loopcount = 0;
    engine::Label* DebugText = nullptr;
    int i = 0;
    std::string TmpStr;  // the plain word whose meaning this button shows
    // The whole title the button will show (its label may still be typing it); the label's
    // text when empty.
    std::string titleText;
    // The word vowelled, in reading order: what the panel's speaker says (TmpStr when empty).
    std::u32string spokenWord;
    std::optional<std::string> TestString2;
    std::vector<engine::Node*> childernObj;
    engine::Node* DictionaryPanel_obj = nullptr;
    PanelScrollbar* SC_value = nullptr;

    void Awake() override;
    std::string TypeName() const override { return "ExistingDBScript"; }

    void ShowDictionary();
    void ShowDictionary_hint();
    // The clue card's title: what it is and the length of the row's word.
    static std::string ClueTitle(int letters);
    static constexpr const char* kClueMarkerName = "ClueMarker";
    void PlaySound();

    // The body text rebuilt from its laid-out lines (each given by its first character):
    // lines in reverse order, each line's "-" items in reverse order on lines of their own
    // (blank items dropped), every "|" a blank.
    static std::u32string ReorderLines(const std::u32string& text,
                                       const std::vector<int>& lineFirstChars);

    // The panel's title and body while it is open (state dumps); nothing when closed.
    static void DescribePanel(const engine::Scene& scene, nlohmann::json& out);
    // The panel and its descendants, depth first, inactive ones included.
    static std::vector<engine::Node*> Hierarchy(engine::Node& panel);
    static engine::Node* FindPanel(const engine::Scene& scene);

  private:
    // Marks the row the open clue is for.
    void MarkRow(LineWord& row);
    template <class Record, class Field>
    void Lay(const std::vector<Record>& records, Field field);
    bool Ready();
    void OpenPanel();
    // The panel's speaker says this button's word; hidden for a clue.
    void SetSpeaker(bool shown);
    engine::Label* LabelAt(int index) const;

    DictionaryCardFit* card_ = nullptr;
    engine::Subscription click_;
};
