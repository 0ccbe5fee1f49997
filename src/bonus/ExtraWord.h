#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bonus/BonusList.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/BonusCollector.h"
#include "ui/LinkSettings.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
class WebRequest;
}  // namespace engine

class Round;
class WordPreview;

// The game screen's collector of bonus words: real words that are not answers. Keeps and stores the
// level's list, flies each new word to the bonus button, pays a ruby for longer words, advances the
// reward progress and lists the words as buttons that open their page on the dictionary web site.
class ExtraWord : public engine::Component {
  public:
    static ExtraWord* instance;

    BonusList extraWords;
    engine::Node* existMessage = nullptr;
    // Flight from the preview (its position when unset) to the bonus button.
    engine::Node* beginPoint = nullptr;
    engine::Node* endPoint = nullptr;
    engine::Node* lightEffect = nullptr;
    engine::Node* lightOpenEffect = nullptr;
    int world = 0;
    int subWorld = 0;
    int level = 0;
    engine::CanvasGroup* existMessageCG = nullptr;
    bool isMessageShowing = false;
    engine::Label* flyText = nullptr;
    engine::Node* Parent_image = nullptr;
    engine::Template New_Button;

    // ---- settings and seams ----
    // A word's dictionary page is this address with the word appended; only a secure (https)
    // address is opened.
    std::string dictionaryPage{LinkSettings::kDictionaryWordPage};
    // Shows "progress/target" beside the bonus button (optional).
    engine::Label* progressBadge = nullptr;
    // The random word set being played; unset: the game screen controller's choice.
    std::function<int()> randomWordSet;
    // Where a word takes off (unless beginPoint is set); the letter counter a new word raises;
    // the round whose readings the list's speakers say.
    WordPreview* preview = nullptr;
    engine::Label* letterCounter = nullptr;
    const Round* round = nullptr;
    // Restored words get their buttons this many a frame after the start, so that a long list
    // does not hold the screen up; all at once when the list is shown.
    static constexpr std::size_t kButtonsPerFrame = 25;

    void ProcessWorld(const std::u32string& word);
    // This collector as the answer check hands it bonus words.
    BonusCollector& bonusCollector() { return collects_; }
    void AddNewExtraWord(const std::u32string& word);
    void AddNewButton_Dictionary(const std::u32string& Word);
    void UpdateUI();
    void ShowMessage(const std::u32string& message);
    void OnMessageUpdate(float value);
    void OnMessageShowComplete();
    void OnMessageHideComplete();
    void OnTextMoveToComplete();
    void OnLightRotateComplete();
    void OnClaimed();
    void ShowDictionary(const std::u32string& word);
    static std::u32string Reverse(const std::u32string& text);
    void OpenThisURl(const std::u32string& word);
    engine::Routine WaitForRequest(std::shared_ptr<engine::WebRequest> request);

    // The page address of a word: page + the word's UTF-8 bytes percent-encoded (an Arabic
    // word is no valid URL path as raw text).
    static std::string DictionaryUrl(std::string_view page, const std::u32string& word);
    // Loads the level's stored list (scene start); its buttons follow over the next frames.
    void LoadList();
    // Every listed word has its button (the list is being shown).
    void BuildButtons();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "ExtraWord"; }

  private:
    enum class Store { Campaign, RandomSet, DailySet };
    Store StoreRule() const;
    int RandomSet() const;
    void SaveList() const;
    // A word's button under the list, not yet placed; false without template or list.
    bool MakeWordButton(const std::u32string& Word);
    // Buttons for up to count more listed words, in list order.
    void BuildButtons(std::size_t count);
    engine::Routine BuildButtonsRoutine();
    // Sizes the list to its buttons and stacks them from its top edge, from button `from` on.
    void LayOutList(std::size_t from);
    void FinishFlight(engine::Label* text);
    // The repeat message's alpha from one value to the other over 0.3 s, then done.
    void FadeMessage(float from, float to, void (ExtraWord::*done)());
    bool loaded_ = false;
    std::size_t buttonsMade_ = 0;  // words of the list that have their button
    // Kept apart from the component itself, whose type lookups stay those of a plain component.
    struct Collects : BonusCollector {
        ExtraWord* c;
        explicit Collects(ExtraWord* collector) : c(collector) {}
        void ProcessWorld(const std::u32string& word) override { c->ProcessWorld(word); }
    } collects_{this};
};
