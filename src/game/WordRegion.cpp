/*
 * Builds the answer grid for a level, restores what was saved of it, and turns swiped words and
 * hints into found rows, rewards and stored progress. Awake must run before Load, which takes the
 * grid's size from rt. Load fills lines and round_ in the same order, so one row index serves
 * both. A swipe goes from CheckAnswer through RevealAnswer to RowFound, while a hint joins at
 * NoteHinted; both end in CheckGameComplete, which saves and, on a win, clears the record before
 * reporting it.
 */
#include "game/WordRegion.h"

#include <algorithm>
#include <cctype>

#include "common/CPlayerPrefs.h"
#include "common/CryptoPlayerPrefsX.h"
#include "common/GroupProgress.h"
#include "common/MonoUtils.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/BonusCollector.h"
#include "game/Cell.h"
#include "game/Compliment.h"
#include "game/FoundEffects.h"
#include "game/FullWheel.h"
#include "game/GridLayout.h"
#include "game/LineWord.h"
#include "game/SavedProgress.h"
#include "input/Pan.h"
#include "input/WordPreview.h"
#include "ui/Sound.h"

WordRegion* WordRegion::instance = nullptr;
std::u32string WordRegion::Answer;

namespace {

std::string Utf8(const std::u32string& s) {
    return engine::Utf8::Encode(s);
}

// Changes only ASCII letters; Arabic ones pass through untouched, since toupper is not defined for
// values that large.
std::u32string UpperCase(std::u32string s) {
    for (char32_t& c : s)
        if (c < 0x80) c = static_cast<char32_t>(std::toupper(static_cast<int>(c)));
    return s;
}

// The key depends on the active difficulty group, so activeWorld must be right before any campaign
// record is read, saved or deleted.
std::string ProgressKey() {
    return PrefCatalog::Key(PrefCatalog::level_progress,
                            PrefCatalog::GetInt(PrefCatalog::activeWorld));
}

// The stored level of the active difficulty group, when it is the level being played.
bool AtFrontier() {
    // A group without a stored level gives an empty result, which counts as not being at the
    // frontier.
    const auto frontier =
        GroupProgress::FurthestLevel(PrefCatalog::GetInt(PrefCatalog::activeWorld));
    return frontier && *frontier == Prefs::currentLevel();
}

}  // namespace

void WordRegion::Awake() {
    instance = this;
    rt = &engine::EnsureRectTransform(node());
}

WordRegion::~WordRegion() {
    // Cleared only while it still points here: a grid torn down after its successor woke must not
    // wipe the successor's pointer.
    if (instance == this) instance = nullptr;
}

void WordRegion::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WordRegion::Load(const GameLevel& level) {
    gameLevel = level;
    const std::vector<std::u32string>& answers = gameLevel.answers;
    validWords = gameLevel.validWords;
    wordsWith_harakat = gameLevel.Word_harakat;

    Words_Harakat_DIC.clear();
    // The two lists are paired by index. With 5 words and 3 vowelled forms, words 0 to 2 are
    // mapped, index 3 is logged and the loop stops.
    for (std::size_t i = 0; i < validWords.size(); ++i) {
        if (i >= wordsWith_harakat.size()) {
            engine::Log::Error("no vowelled form for " + Utf8(validWords[i]));
            break;
        }
        // emplace keeps the first entry, so a repeated word is logged and its later vowelled form
        // ignored.
        if (!Words_Harakat_DIC.emplace(validWords[i], wordsWith_harakat[i]).second)
            engine::Log::Error("word listed twice in the level: " + Utf8(validWords[i]));
    }

    // Collects distinct lengths in order of first appearance: answers of 3, 4 and 3 letters add 3
    // and 4.
    for (const auto& a : answers) {
        const int len = static_cast<int>(a.size());
        if (std::find(word_length.begin(), word_length.end(), len) == word_length.end())
            word_length.push_back(len);
    }

    std::vector<int> lengths;
    for (const auto& a : answers) lengths.push_back(static_cast<int>(a.size()));
    const engine::Vec2 size = rt ? rt->size() : engine::Vec2{};
    const GridLayout layout = GridLayout::Compute(lengths, size.x, size.y, clueLane);
    numWords = layout.numWords;
    numCol = layout.numCol;
    numRow = layout.numRow;
    cellSize = layout.cellSize;
    startFirstColX = layout.startFirstColX;
    hasLongLine = layout.hasLongLine;
    clueLane = layout.lane;

    const bool daily = PrefCatalog::GetInt(PrefCatalog::Daily) == 1;
    const bool random = PrefCatalog::GetInt(PrefCatalog::RandomLevels) == 1;
    // FetchProgress may switch the active group, and CheckedProgress may then delete the record
    // under that group's key, so the fetch has to come first.
    const std::vector<std::string> progress = CheckedProgress(FetchProgress(), lengths, daily);

    MonoUtils* utils = MonoUtils::instance;
    if (!utils) engine::Log::Error("WordRegion: no template holder in the scene");
    for (std::size_t i = 0; utils && i < answers.size(); ++i) {
        engine::Node& rowNode = engine::Instantiate(utils->lineWord, node());
        LineWord* row = rowNode.GetComponent<LineWord>();
        // A template without a LineWord adds nothing to lines, which can then be shorter than the
        // answers.
        if (!row) continue;
        row->answer = UpperCase(answers[i]);
        if (!Words_Harakat_DIC.contains(row->answer))
            engine::Log::Error("no vowelled form for " + Utf8(row->answer));
        row->vowelled = Harakat(row->answer);
        row->cellSize = cellSize;
        row->SetLineWidth();
        row->Build(*utils, &cellPicks());
        rowNode.SetLocalScale({1, 1, 1});
        rowNode.SetLocalPosition({0, 0, 0});
        lines.push_back(row);

        // The row already stands in lines here; only the restoring is skipped, for random levels
        // and for rows the record does not reach.
        if (random || i >= progress.size()) continue;
        // A short record is filled up to the row's cells: "11" on a row of 4 cells becomes "1100".
        std::string saved = progress[i];
        while (saved.size() < row->cells.size()) saved += '0';
        if (daily) {
            engine::Log::Info("cells Count: " + std::to_string(row->cells.size()) +
                              " , levelprogress: " + saved);
            row->SetProgress_daily(saved);
        } else {
            row->SetProgress(saved);
        }
        // Recounted from the cells themselves, as restoring has just changed which of them are
        // shown.
        row->track_cells_count = static_cast<int>(std::count_if(
            row->cells.begin(), row->cells.end(), [](Cell* c) { return c->isShown; }));
        // Characters beyond the row's cells do not count: the row is found when its cells are.
        if (row->isShown) row->ShowFoundAtOnce();
    }

    // Taken from lines rather than from the level's answers, so that an index reported by round_
    // picks the right row even if a row was skipped above.
    std::vector<std::u32string> rowAnswers;
    for (const LineWord* row : lines) rowAnswers.push_back(row->answer);
    round_.Load(std::move(rowAnswers));
    round_.SetReadings(Words_Harakat_DIC);
    // Restored rows are marked on round_ directly and not through RowFound, which would pay their
    // rubies again.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->isShown) round_.MarkFound(static_cast<int>(i));

    // Has to wait until every row is built, because the positions are worked out from the rows'
    // cell counts.
    SetLinesPosition();

    const int n = wheel ? wheel->numLetters : static_cast<int>(gameLevel.word.size());
    // More letters make a hint cheaper: 3 letters cost 21, 5 cost 15 and 7 cost 9. Outside 3 to 7
    // the price stays as it was.
    if (n >= 3 && n <= 7) hintCost = 30 - 3 * n;
    RefreshLabels();
}

// Picks the record that belongs to this level. A campaign level that is not the frontier gets an
// empty one, so a replay starts with nothing restored.
std::vector<std::string> WordRegion::FetchProgress() {
    std::vector<std::string> progress;
    const bool random = PrefCatalog::GetInt(PrefCatalog::RandomLevels) == 1;
    const bool daily = PrefCatalog::GetInt(PrefCatalog::Daily) == 1;
    if (PrefCatalog::GetInt(PrefCatalog::CameFromPrevious) == 1 && !random && !daily) {
        // The group is switched back before the read because ProgressKey is built from it. The
        // flag is reset afterwards, so this return happens once.
        PrefCatalog::SetInt(PrefCatalog::activeWorld,
                            PrefCatalog::GetInt(PrefCatalog::LastTimeActiveWorld));
        progress = GetLevelProgress();
        PrefCatalog::SetInt(PrefCatalog::CameFromPrevious, 0);
    } else if (daily) {
        progress = GetLevelProgress_daily();
        for (const auto& s : progress) engine::Log::Info(s);
    } else if (AtFrontier()) {
        progress = GetLevelProgress();
    }
    // Random wins over the other flags: whatever a branch above fetched is discarded.
    if (random) progress.clear();
    return progress;
}

std::vector<std::string> WordRegion::CheckedProgress(const std::vector<std::string>& record,
                                                     const std::vector<int>& cells, bool daily) {
    // An empty problem means the record fits. For the daily challenge the shape is not enough:
    // another day's words may have the same lengths, say 3, 4 and 4, so the words stored with the
    // record must match too.
    SavedProgress::Fit fit = SavedProgress::Check(record, cells);
    if (fit.problem.empty() && daily && !fit.rows.empty() && DailyWords() != KeptDailyWords())
        fit = {{}, "drawn for other words"};
    if (fit.problem.empty()) return fit.rows;
    engine::Log::Warning(std::string("Saved progress of the ") +
                         (daily ? "daily challenge" : "level") + " dropped: " + fit.problem);
    // Deleted from the store as well, or the same misfit would be read and dropped again on the
    // next load.
    if (daily)
        ClearLevelProgress_daily();
    else
        ClearLevelProgress();
    return {};
}

// Uses the answers as the level spells them, not the upper-cased row answers; saving and comparing
// both go through here, so the two sides agree.
std::vector<std::string> WordRegion::DailyWords() const {
    std::vector<std::string> words;
    for (const auto& answer : gameLevel.answers) words.push_back(Utf8(answer));
    return words;
}

std::vector<std::string> WordRegion::KeptDailyWords() {
    return CryptoPlayerPrefsX::GetStringArray(
        std::string(PrefCatalog::level_progress_daily_words.name));
}

// Rebuilds the layout from the fields Load kept, so rows can be placed again without computing a
// new grid. Lengths here are the rows' real cell counts.
void WordRegion::SetLinesPosition() {
    std::vector<int> lengths;
    for (const LineWord* row : lines) lengths.push_back(static_cast<int>(row->cells.size()));
    GridLayout layout;
    layout.numWords = numWords;
    layout.numCol = numCol;
    layout.numRow = numRow;
    layout.cellSize = cellSize;
    layout.startFirstColX = startFirstColX;
    layout.hasLongLine = hasLongLine;
    layout.lane = clueLane;
    const engine::Vec2 size = rt ? rt->size() : engine::Vec2{};
    const auto positions = layout.RowPositions(lengths, size.x, size.y);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->node().SetLocalPosition(positions[i]);
}

void WordRegion::CheckAnswer(const std::u32string& checkWord) {
    // A found or repeated word returns early, leaving the preview in the state its branch gave it;
    // a bonus word or a miss goes on to the fade at the end.
    const Round::Outcome outcome = round_.Check(checkWord);
    switch (outcome.kind) {
        case Round::Kind::AlreadyFound:
            if (preview) preview->SetExistColor();
            return;
        case Round::Kind::Answer:
            RevealAnswer(outcome.row);
            return;
        case Round::Kind::Bonus:
            if (bonus) bonus->ProcessWorld(outcome.word);
            break;
        case Round::Kind::Miss: {
            const int shown = preview ? preview->textLength() : static_cast<int>(checkWord.size());
            // A single letter is not coloured as wrong; it only fades.
            if (shown >= 2 && preview) preview->SetWrongColor();
            break;
        }
    }
    if (preview) preview->FadeOut();
}

void WordRegion::RevealAnswer(int index) {
    LineWord& row = *lines[static_cast<std::size_t>(index)];
    // The row, its 2 rubies and what a win settles reach the disk in one flush.
    CPlayerPrefs::Batch flush;
    final_result_without_harakat = row.answer;
    // Adds the whole length, so a 5-letter answer counts 5 even if hints had already shown some of
    // its letters.
    AddLevelAchievements(static_cast<int>(row.answer.size()));
    final_result = row.buttonText();
    if (preview) preview->SetAnswerColor();
    // Reads the preview's position and scale as the start of the letters' flight, hence before the
    // preview is told they have left.
    row.ShowAnswer(PreviewPosition(), PreviewTextScale());
    // The letters now flying to the row are the word: the plate must not show it under them.
    if (preview) preview->LettersTakeOff();
    // Comes before CheckGameComplete, which asks round_ whether every row is found and would
    // otherwise miss this one.
    RowFound(index, FoundEffects::LandingTime(static_cast<int>(row.cells.size())));
    CheckGameComplete();
    const bool fullWheel = IsFullWheel(index);
    // lines.back() is the bottom entry of the list, not the last row left to find; other rows earn
    // a compliment only by using the full wheel.
    if ((&row == lines.back() || fullWheel) && compliment)
        compliment->ShowFor(static_cast<int>(row.answer.size()), fullWheel);
    if (Sound::instance) Sound::instance->Play(Sound::Others::Match, 1);
}

void WordRegion::RowFound(int index, float landsIn) {
    round_.MarkFound(index);
    // A reward of 0 credits nothing.
    if (const int rubies = round_.FoundReward(index)) CurrencyController::CreditBalance(rubies);
    if (effects)
        effects->RowFound(*lines[static_cast<std::size_t>(index)], IsFullWheel(index), landsIn);
}

bool WordRegion::IsFullWheel(int index) const {
    // The range test comes first, so an index of -1, as RowOf gives for an unknown row, never
    // reaches round_.
    return index >= 0 && index < round_.size() &&
           FullWheel::Uses(round_.answer(index), gameLevel.word);
}

int WordRegion::RowOf(const LineWord& row) const {
    // Compares addresses, not words, so two rows with equal answers stay distinct.
    const auto it = std::find(lines.begin(), lines.end(), &row);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

void WordRegion::NoteHinted(const LineWord& row) {
    // Hints that leave the row unfinished stop here, and the IsFound test keeps a row from being
    // paid twice.
    const int index = RowOf(row);
    // A hinted letter is shown where it stands: the row lands as its letter pops.
    if (row.isShown && index >= 0 && !round_.IsFound(index)) RowFound(index, 0.15f);
}

// Daily takes precedence over random, and random alone saves nothing. A campaign level saves only
// at the frontier: the group has a single record, which a replay of an earlier level would
// overwrite.
WordRegion::SaveRule WordRegion::ProgressRule() const {
    if (PrefCatalog::GetInt(PrefCatalog::RandomLevels) == 1 ||
        PrefCatalog::GetInt(PrefCatalog::Daily) == 1)
        return PrefCatalog::GetInt(PrefCatalog::Daily) == 1 ? SaveRule::Daily : SaveRule::None;
    return AtFrontier() ? SaveRule::Campaign : SaveRule::None;
}

bool WordRegion::IsGameComplete() const {
    return round_.IsComplete();
}

void WordRegion::CheckGameComplete() {
    // A revealed row is on disk in the frame that revealed it; on the last one, together with
    // the cleared record and everything the win settles.
    CPlayerPrefs::Batch flush;
    CPlayerPrefs::Save();
    // Decided once, up front: OnComplete can move the player to another level, after which
    // AtFrontier would answer for that one.
    const SaveRule rule = ProgressRule();
    if (rule == SaveRule::Daily) SaveLevelProgress_daily();
    if (rule == SaveRule::Campaign) SaveLevelProgress();
    if (!IsGameComplete()) return;

    // Cleared before OnComplete, since ProgressKey would name a different record once a win
    // changed the active group.
    if (rule == SaveRule::Daily) ClearLevelProgress_daily();
    if (rule == SaveRule::Campaign) ClearLevelProgress();
    if (links.OnComplete) links.OnComplete();
    if (lines.size() >= 6 && compliment) compliment->ShowFor(0, false);
}

// Works on the static Answer, so the caller sets that first, as both hint paths do.
void WordRegion::updateValues() {
    final_result_without_harakat = Answer;
    final_result = ShapedHarakat(Answer);
}

// Reverses code points, not letters with their marks: a vowel sign that followed its letter ends
// up in front of it.
std::u32string WordRegion::Reverse(const std::u32string& text) {
    return std::u32string(text.rbegin(), text.rend());
}

// The shaper works on UTF-8, hence the conversion both ways.
std::u32string WordRegion::ChangeTOArabic(const std::u32string& text) {
    return engine::Utf8::Decode(engine::ArabicShaper::shape(Utf8(text), true, false));
}

// For display: the result is shaped, and a word without a vowelled form is logged and shaped bare.
// Harakat returns the unshaped text and falls back silently.
std::u32string WordRegion::ShapedHarakat(const std::u32string& answer) const {
    auto it = Words_Harakat_DIC.find(answer);
    if (it == Words_Harakat_DIC.end()) {
        engine::Log::Error("no vowelled form for " + Utf8(answer));
        return ChangeTOArabic(answer);
    }
    return ChangeTOArabic(it->second);
}

std::u32string WordRegion::Harakat(const std::u32string& word) const {
    auto it = Words_Harakat_DIC.find(word);
    return it == Words_Harakat_DIC.end() ? word : it->second;
}

std::vector<std::string> WordRegion::ProgressRecord() const {
    std::vector<std::string> record;
    for (const LineWord* row : lines) record.push_back(row->CellsString());
    return record;
}

void WordRegion::SaveLevelProgress() {
    CryptoPlayerPrefsX::SetStringArray(ProgressKey(), ProgressRecord());
    // Remembers the group this record belongs to, which FetchProgress restores when
    // CameFromPrevious is set.
    PrefCatalog::SetInt(PrefCatalog::LastTimeActiveWorld,
                        PrefCatalog::GetInt(PrefCatalog::activeWorld));
}

void WordRegion::SaveLevelProgress_daily() {
    CryptoPlayerPrefsX::SetStringArray(std::string(PrefCatalog::level_progress_daily.name),
                                       ProgressRecord());
    // The words change only with the challenge, so they are written on its first save and skipped
    // on later ones.
    if (const std::vector<std::string> words = DailyWords(); words != KeptDailyWords())
        CryptoPlayerPrefsX::SetStringArray(
            std::string(PrefCatalog::level_progress_daily_words.name), words);
}

std::vector<std::string> WordRegion::GetLevelProgress() const {
    return CryptoPlayerPrefsX::GetStringArray(ProgressKey());
}

std::vector<std::string> WordRegion::GetLevelProgress_daily() const {
    return CryptoPlayerPrefsX::GetStringArray(std::string(PrefCatalog::level_progress_daily.name));
}

void WordRegion::ClearLevelProgress() {
    CPlayerPrefs::DeleteKey(ProgressKey());
}

// Record and words go together, as CheckedProgress judges one by the other.
void WordRegion::ClearLevelProgress_daily() {
    CPlayerPrefs::DeleteKey(std::string(PrefCatalog::level_progress_daily.name));
    CPlayerPrefs::DeleteKey(std::string(PrefCatalog::level_progress_daily_words.name));
}

void WordRegion::HintClick_Madrik(LineWord& row, Cell& cell) {
    PickedLetterHint(row, cell);
}

// Without a preview the letters start from the grid's own position.
engine::Vec3 WordRegion::PreviewPosition() const {
    return preview ? preview->anchorPosition() : node().position();
}

engine::Vec3 WordRegion::PreviewTextScale() const {
    return preview ? preview->textScale() : engine::Vec3{1, 1, 1};
}

void WordRegion::DeactivateQmarks() {
    Cell::DisableEveryQmark(node());
}

void WordRegion::AddLevelAchievements(int delta) {
    // delta may be any step; the stored total is raised first, because RefreshLabels reads it back
    // from the store.
    PrefCatalog::SetInt(PrefCatalog::LevelAchievements,
                        PrefCatalog::GetInt(PrefCatalog::LevelAchievements) + delta);
    RefreshLabels();
}

void WordRegion::RefreshLabels() {
    if (LevelAchievementText)
        LevelAchievementText->SetText(
            std::to_string(PrefCatalog::GetInt(PrefCatalog::LevelAchievements)));
    if (HintText) HintText->SetText(std::to_string(hintCost));
}
