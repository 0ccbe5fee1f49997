/*
 * Takes a bonus word from the answer check through to storage, reward and screen. ProcessWorld
 * answers a repeat with a fading message; a new word starts its flight and is recorded at once by
 * AddNewExtraWord, so the flight delays only the bonus button's light and badge. LoadList has to
 * fill extraWords before words arrive, because SaveList hands over the whole list under the key
 * StoreRule picks. The frame-by-frame routine and the opening of the list share buttonsMade_,
 * which marks how far the words have got their chips.
 */
#include "bonus/ExtraWord.h"

#include "bonus/ChipGrid.h"
#include "bonus/ExtraProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/CPlayerPrefs.h"
#include "common/MonoUtils.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Utf8.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/MainController.h"
#include "game/Round.h"
#include "input/WordPreview.h"
#include "ui/CUtils.h"
#include "ui/SpeakButton.h"

using engine::Tween;
using engine::Vec3;

ExtraWord* ExtraWord::instance = nullptr;

namespace {

// The stored order is kept: where two spellings fold to one word, Restore keeps the earlier.
std::vector<std::u32string> Decode(const std::vector<std::string>& words) {
    std::vector<std::u32string> out;
    for (const auto& w : words) out.push_back(engine::Utf8::Decode(w));
    return out;
}

}  // namespace

void ExtraWord::Awake() {
    instance = this;
}

void ExtraWord::OnDestroy() {
    // Another instance may have taken the pointer in its own Awake; clearing it then would cut
    // that one off.
    if (instance == this) instance = nullptr;
}

void ExtraWord::Start() {
    // A random level's or a challenge's list is keyed by the word set the controller picks in
    // its own Start.
    MainController* controller = MainController::instance;
    // A campaign list needs only the current world, sub-world and level, and randomWordSet names
    // the set by itself, so neither waits for the controller.
    if (!randomWordSet && controller && !controller->started() && StoreRule() != Store::Campaign) {
        Invoke(0, [this] { LoadList(); });
        return;
    }
    LoadList();
}

ExtraWord::Store ExtraWord::StoreRule() const {
    // A challenge keeps its words under its word set, apart from random play on that set: kept
    // nowhere, a challenge left and entered again paid the same bonus words a second time.
    if (PrefCatalog::GetInt(PrefCatalog::RandomLevels) == 1) return Store::RandomSet;
    // Reached only when random play is off: with both flags at 1 the random set's list is used.
    if (PrefCatalog::GetInt(PrefCatalog::Daily) == 1) return Store::DailySet;
    return Store::Campaign;
}

int ExtraWord::RandomSet() const {
    if (randomWordSet) return randomWordSet();
    return MainController::instance ? MainController::instance->GenerateRandomValue : 0;
}

void ExtraWord::LoadList() {
    // Runs once: a second Restore would replace the list while buttonsMade_ still counted the
    // chips of the first.
    if (loaded_) return;
    loaded_ = true;
    // Fixed here for the component's life, so that SaveList writes a campaign list back to the
    // level it was loaded from, whatever the current level has become since.
    world = Prefs::currentWorld();
    subWorld = Prefs::currentSubWorld();
    level = Prefs::currentLevel();
    switch (StoreRule()) {
        case Store::RandomSet:
            extraWords.Restore(Decode(Prefs::GetExtraWords_RL(RandomSet())));
            break;
        case Store::DailySet:
            extraWords.Restore(Decode(Prefs::GetExtraWords_daily(RandomSet())));
            break;
        case Store::Campaign:
            extraWords.Restore(Decode(Prefs::GetExtraWords(world, subWorld, level)));
            break;
    }
    if (existMessage) {
        existMessage->SetActive(false);
        if (!existMessageCG) existMessageCG = existMessage->GetComponent<engine::CanvasGroup>();
    }
    UpdateUI();
    if (!extraWords.empty()) StartRoutine(BuildButtonsRoutine());
}

engine::Routine ExtraWord::BuildButtonsRoutine() {
    // Sixty restored words take three passes of 25, 25 and 10. The size and buttonsMade_ are read
    // afresh each time, so the loop simply ends if the list is opened midway and BuildButtons()
    // makes the rest.
    while (buttonsMade_ < extraWords.size()) {
        co_await engine::NextFrame();
        BuildButtons(kButtonsPerFrame);
    }
}

void ExtraWord::BuildButtons() {
    BuildButtons(extraWords.size());
}

void ExtraWord::BuildButtons(std::size_t count) {
    const std::size_t from = Parent_image ? Parent_image->childCount() : 0;
    // With 60 words, 50 of them made and a count of 25, the end is 60, not 75.
    const std::size_t end = std::min(extraWords.size(), buttonsMade_ + count);
    bool made = false;
    // MakeWordButton stands before the "or", since the other way round the first success would
    // skip the remaining calls. The count moves on even when no button could be made, which lets
    // the routine end without a template.
    for (; buttonsMade_ < end; ++buttonsMade_)
        made = MakeWordButton(extraWords.words()[buttonsMade_]) || made;
    // One layout pass for the lot: a long list costs no more per word than a short one.
    if (made) LayOutList(from);
}

void ExtraWord::SaveList() const {
    std::vector<std::string> words;
    words.reserve(extraWords.size());
    for (const auto& w : extraWords.words()) words.push_back(engine::Utf8::Encode(w));
    // Must pick the same store and set as LoadList, or the list would be written where the next
    // load does not look.
    switch (StoreRule()) {
        case Store::RandomSet:
            Prefs::SetExtraWords_RL(RandomSet(), words);
            break;
        case Store::DailySet:
            Prefs::SetExtraWords_daily(RandomSet(), words);
            break;
        case Store::Campaign:
            Prefs::SetExtraWords(world, subWorld, level, words);
            break;
    }
}

void ExtraWord::ProcessWorld(const std::u32string& word) {
    if (word.empty()) return;
    if (extraWords.Contains(word)) {
        // One message at a time: repeats are ignored until OnMessageHideComplete lowers the flag.
        if (!isMessageShowing) {
            isMessageShowing = true;
            ShowMessage(word);
        }
        return;
    }

    const Vec3 begin = beginPoint ? beginPoint->position()
                                  : (preview ? preview->anchorPosition() : node().position());
    const Vec3 end = endPoint ? endPoint->position() : node().position();
    const Vec3 middle = CUtils::GetMiddlePoint(begin, end, 0.4f);
    MonoUtils* utils = MonoUtils::instance;
    engine::Weak<ExtraWord> self(*this);
    if (utils && utils->letter && utils->textFlyTransform) {
        engine::Node& fly = engine::Instantiate(utils->letter, *utils->textFlyTransform);
        fly.SetName("ExtraWordFly");
        flyText = fly.GetComponentInChildren<engine::Label>(true);
        // Shaped like every label: unshaped, the letters would stand apart and read backwards.
        if (flyText)
            flyText->SetText(engine::ArabicShaper::shape(engine::Utf8::Encode(word), true, false));
        fly.SetPosition(begin);
        fly.SetLocalScale(preview ? preview->textScale() : Vec3{1, 1, 1});
        // The flying copy is the word leaving the plate, which must not show it a second time.
        if (preview && !beginPoint) preview->LettersTakeOff();
        // Each flight carries its own label, because flyText is overwritten when a second word
        // takes off before the first has landed.
        engine::Weak<engine::Label> text(flyText);
        Tween::MovePath(fly, {begin, middle, end}, 0.3f).OnComplete([self, text] {
            if (ExtraWord* s = self.get()) s->FinishFlight(text.get());
        });
    } else {
        // Nothing to fly: the arrival still lights the button.
        Invoke(0.3f, [this] { FinishFlight(nullptr); });
    }
    // Recorded without waiting for the flight: leaving the screen in mid-air loses nothing, and
    // the same word swiped again already counts as a repeat.
    AddNewExtraWord(word);
}

void ExtraWord::AddNewExtraWord(const std::u32string& word) {
    // The one gate before the payout: any spelling of a listed word, and an empty word, stops here
    // and raises no counter.
    if (!extraWords.Add(word)) return;
    // The word, its counters and its ruby reach the disk together, in this frame.
    CPlayerPrefs::Batch flush;
    CPlayerPrefs::Save();
    // Has to follow extraWords.Add, as the new word is recognised by standing at the back of the
    // list.
    AddNewButton_Dictionary(word);
    SaveList();
    Prefs::extraProgress(Prefs::extraProgress() + 1);
    Prefs::totalExtraAdded(Prefs::totalExtraAdded() + 1);
    // The size is in code points, not UTF-8 bytes.
    const int letters =
        PrefCatalog::GetInt(PrefCatalog::LevelAchievements) + static_cast<int>(word.size());
    PrefCatalog::SetInt(PrefCatalog::LevelAchievements, letters);
    if (letterCounter) letterCounter->SetText(std::to_string(letters));
    // A word of four pays one ruby, a word of three none.
    if (word.size() > 3) CurrencyController::CreditBalance(1);
}

void ExtraWord::AddNewButton_Dictionary(const std::u32string& Word) {
    // The list's words come first: buttons stand in collection order.
    const bool listed = buttonsMade_ < extraWords.size() && extraWords.words().back() == Word;
    // Restored words still waiting are made first: with 40 restored, 25 made and one added, this
    // builds 16, the new word last.
    if (listed) {
        BuildButtons();
        return;
    }
    // This chip is not counted in buttonsMade_. It hangs last under the list, so it alone needs
    // placing.
    if (MakeWordButton(Word)) LayOutList(Parent_image->childCount() - 1);
}

bool ExtraWord::MakeWordButton(const std::u32string& Word) {
    if (!New_Button || !Parent_image) {
        engine::Log::Warning("ExtraWord: no word button template or list");
        return false;
    }
    const std::string caption =
        engine::ArabicShaper::shape(engine::Utf8::Encode(Word), true, false);
    engine::Node& button = engine::Instantiate(New_Button, *Parent_image);
    button.SetLocalRotationZ(0);
    button.SetLocalScale({1, 1, 1});
    if (auto* label = button.GetComponentInChildren<engine::Label>(true)) label->SetText(caption);
    // A word without a known reading has no speaker: read bare it would be consonants only.
    if (auto* speaker = button.GetComponentInChildren<SpeakButton>(true)) {
        speaker->word = round ? round->Reading(Word) : std::u32string();
        speaker->node().SetActive(!speaker->word.empty());
    }

    // The page is looked up by the plain word: a reversed, shaped copy holds presentation
    // forms that no dictionary site knows.
    if (auto* b = button.GetComponent<engine::Button>()) {
        engine::Weak<ExtraWord> self(*this);
        // Word is captured by copy, since the handler outlives the reference passed in.
        b->onClick.AddForever([self, Word] {
            if (ExtraWord* s = self.get()) s->ShowDictionary(Word);
        });
    }
    return true;
}

void ExtraWord::LayOutList(std::size_t from) {
    // Chips in rows of ChipGrid::kColumns, the list's top edge kept in place.
    auto& list = engine::EnsureRectTransform(*Parent_image);
    const float height = ChipGrid::Height(Parent_image->childCount());
    list.SetSize({list.size().x, height});
    // Five chips make three rows, a height of 3 × 76 − 12 = 216 and a y of −108. The centre sinks
    // by half of what the height gains, which holds the top edge still.
    list.SetAnchoredPosition({list.anchoredPosition().x, -height / 2});
    // In collection order, right to left and down from the list's top edge. The chips hang
    // from that edge, so the ones already placed stay where they are as the list grows.
    for (std::size_t i = from; i < Parent_image->childCount(); ++i) {
        // Index 3 is row 1, column 1: x is 106 − 212 = −106 and y is −76.
        const engine::Vec2 at = ChipGrid::Position(i);
        engine::EnsureRectTransform(Parent_image->child(i)).SetAnchoredPosition({at.x, at.y});
    }
}

void ExtraWord::UpdateUI() {
    const int progress = Prefs::extraProgress();
    const int target = Prefs::extraTarget();
    // FinishFlight reads this node's active state back to learn whether a reward is ready.
    if (lightOpenEffect) lightOpenEffect->SetActive(progress >= target);
    if (progressBadge) progressBadge->SetText(ExtraProgress::Caption(progress, target));
}

void ExtraWord::ShowMessage(const std::u32string& message) {
    (void)message;
    if (!existMessage) {
        // Without a message node the flag still stays up as long as a shown message would last:
        // 0.3 s in, 0.5 s held, 0.3 s out.
        Invoke(1.1f, [this] { OnMessageHideComplete(); });
        return;
    }
    existMessage->SetActive(true);
    // Zeroed before the first tween step, or the message could flash at whatever alpha it had
    // before.
    OnMessageUpdate(0);
    FadeMessage(0, 1, &ExtraWord::OnMessageShowComplete);
}

// Dereferences existMessage, so callers test it first.
void ExtraWord::FadeMessage(float from, float to, void (ExtraWord::*done)()) {
    engine::Weak<ExtraWord> self(*this);
    Tween::Value(
        *existMessage, from, to,
        [self](float v) {
            if (ExtraWord* s = self.get()) s->OnMessageUpdate(v);
        },
        0.3f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, done] {
            if (ExtraWord* s = self.get()) (s->*done)();
        });
}

void ExtraWord::OnMessageUpdate(float value) {
    if (existMessageCG) existMessageCG->SetAlpha(value);
}

void ExtraWord::OnMessageShowComplete() {
    Invoke(0.5f, [this] {
        // Tested again because the pointer may have been cleared during the hold; the flag must
        // come down even then, or no later repeat would show.
        if (!existMessage) {
            OnMessageHideComplete();
            return;
        }
        FadeMessage(1, 0, &ExtraWord::OnMessageHideComplete);
    });
}

void ExtraWord::OnMessageHideComplete() {
    // The message node itself stays active; only the flag changes.
    isMessageShowing = false;
}

void ExtraWord::OnTextMoveToComplete() {
    FinishFlight(flyText);
}

void ExtraWord::FinishFlight(engine::Label* text) {
    // Comes first, because it switches lightOpenEffect, whose state decides below whether the
    // short light still plays.
    UpdateUI();
    const bool rewardReady = lightOpenEffect && lightOpenEffect->activeSelf();
    if (!rewardReady && lightEffect) {
        lightEffect->SetActive(true);
        engine::Weak<ExtraWord> self(*this);
        Tween::RotateBy(*lightEffect, -60, 0.4f).OnComplete([self] {
            if (ExtraWord* s = self.get()) s->OnLightRotateComplete();
        });
    }
    // Null when nothing flew or the flying copy is already gone; the button has been updated by
    // now either way.
    if (!text) return;
    // By now flyText may belong to a later word's flight, which must keep it.
    if (flyText == text) flyText = nullptr;
    engine::Node& fly = text->node();
    engine::Weak<engine::Label> label(text);
    // Each step scales this starting alpha; scaling the label's current one would compound and
    // fade too fast.
    const engine::Color from = text->color();
    Tween::Value(
        fly, 1, 0,
        [label, from](float v) {
            if (engine::Label* l = label.get()) l->SetColor(from.WithAlpha(from.a * v));
        },
        0.3f)
        .SetEase(engine::Ease::Linear)
        .SetIgnoreTimeScale()
        .OnComplete([&fly] { fly.Destroy(); });
}

void ExtraWord::OnLightRotateComplete() {
    if (lightEffect) lightEffect->SetActive(false);
}

void ExtraWord::OnClaimed() {
    // The reward dialog calls this after storing the reduced progress and any raised target, both
    // of which are read from Prefs here.
    UpdateUI();
}

std::string ExtraWord::DictionaryUrl(std::string_view page, const std::u32string& word) {
    return LinkSettings::DictionaryWordUrl(engine::Utf8::Encode(word), page);
}

namespace {

bool Secure(std::string_view base) {
    // The scheme is eight characters long, so the size test asks for at least one more after it.
    // The comparison is case-sensitive.
    return base.starts_with("https://") && base.size() > 8;
}

}  // namespace

void ExtraWord::ShowDictionary(const std::u32string& word) {
    if (!Secure(dictionaryPage)) {
        engine::Log::Error("dictionary site is not a secure address: " + dictionaryPage);
        return;
    }
    const std::string url = DictionaryUrl(dictionaryPage, word);
    engine::Log::Info("word: " + engine::Utf8::Encode(word));
    engine::Log::Info("url: " + url);
    engine::UrlOpener::Instance().Open(url);
}

std::u32string ExtraWord::Reverse(const std::u32string& text) {
    // Works by code point, so a combining mark ends up ahead of its letter.
    return std::u32string(text.rbegin(), text.rend());
}

void ExtraWord::OpenThisURl(const std::u32string& word) {
    if (!Secure(dictionaryPage)) {
        engine::Log::Error("dictionary site is not a secure address: " + dictionaryPage);
        return;
    }
    std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Post(dictionaryPage, {{"name", engine::Utf8::Encode(word)}});
    // The routine's parameter takes over this reference and keeps the request alive across frames
    // after this method returns.
    StartRoutine(WaitForRequest(std::move(request)));
}

// Polls once a frame; the outcome goes to the log alone.
engine::Routine ExtraWord::WaitForRequest(std::shared_ptr<engine::WebRequest> request) {
    while (!request->done()) co_await engine::NextFrame();
    if (!request->error().empty())
        engine::Log::Info("WWW Error: " + request->error());
    else
        engine::Log::Info("WWW Ok! - result: " + request->text());
}
