/*
 * Lays a level's letters on a circle and keeps the permutation that says which letter stands
 * where. Load computes the slots, hands their world positions to the swipe handler, makes the
 * labels, then takes the stored order or seeds and stores a first one. Shuffle replaces the order
 * and slides the labels. The slots stay put through a shuffle: only indexes and the words derived
 * from it change, so GetPanWord has to run after a change of order for the preview to spell what
 * the wheel shows.
 */
#include "input/Pan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/MonoUtils.h"
#include "common/Prefs.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/LineDrawer.h"
#include "input/TextPreview.h"

Pan* Pan::instance = nullptr;

namespace {
constexpr float kPi = 3.1415927f;
constexpr int kLetterFontSize = 72;
constexpr float kShuffleMoveTime = 0.15f;

// Only a to z change; Arabic letters pass through as they are.
char32_t Upper(char32_t c) {
    return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
}

std::u32string Upper(std::u32string s) {
    for (auto& c : s) c = Upper(c);
    return s;
}

// Strips both ends only, including no-break spaces, direction marks and byte order marks, which
// are invisible but would count as letters. A string of nothing but blanks comes back empty.
std::u32string Trimmed(const std::u32string& s) {
    auto blank = [](char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' ||
               c == 0x00A0 || c == 0x200F || c == 0x200E || c == 0xFEFF;
    };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}
}  // namespace

void Pan::Awake() {
    instance = this;
}

void Pan::Start() {
    ReadAddress();
}

void Pan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Pan::ReadAddress() {
    world = Prefs::currentWorld();
    subWorld = Prefs::currentSubWorld();
    level = Prefs::currentLevel();
}

engine::Random& Pan::Rng() const {
    return random ? *random : engine::Random::Default();
}

float Pan::RandomTilt() const {
    return static_cast<float>(Rng().Range(-10, 10));
}

// Four letters step by 90 degrees from 90: (0, 135), (-135, 0), (0, -135), (135, 0). A count of
// zero or less gives an empty list before the division is reached.
std::vector<engine::Vec3> Pan::SlotLocalPositions(int count) {
    std::vector<engine::Vec3> out;
    if (count <= 0) return out;
    out.reserve(count);
    const float step = 360.0f / static_cast<float>(count);
    float angle = 90.0f;
    for (int k = 0; k < count; ++k) {
        const float rad = angle * kPi / 180.0f;
        out.emplace_back(std::cos(rad) * RADIUS, std::sin(rad) * RADIUS, 0.0f);
        angle += step;
    }
    return out;
}

// Each pass swaps a random entry of the first n into place n - 1 and leaves it there, so k has to
// stay below n. Lists of zero or one entry are untouched and draw nothing from rng.
void Pan::ShuffleList(std::vector<int>& list, engine::Random& rng) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        const int k = rng.Range(0, n);
        std::swap(list[k], list[n - 1]);
    }
}

// Uses its own generator, so the result depends on count and seed alone, not on earlier draws from
// Rng(). A negative count is taken as 0.
std::vector<int> Pan::SeededOrder(int count, std::uint64_t seed) {
    std::vector<int> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 0);
    engine::Random rng(seed);
    ShuffleList(order, rng);
    return order;
}

// Inverse of indexes: with indexes {2, 0, 1}, letter 0 stands in slot 1 and letter 2 in slot 0.
// Gives -1 for a letter the order does not hold.
int Pan::SlotOfLetter(int letterIndex) const {
    auto it = std::find(indexes.begin(), indexes.end(), letterIndex);
    return it == indexes.end() ? -1 : static_cast<int>(it - indexes.begin());
}

// Needs centerPoint to be set, which Load tests before calling.
engine::Label& Pan::MakeLetter() {
    const engine::Template* templ = nullptr;
    if (letterTemplate)
        templ = &letterTemplate;
    else if (MonoUtils::instance && MonoUtils::instance->letter)
        templ = &MonoUtils::instance->letter;
    if (templ) {
        engine::Node& made = engine::Instantiate(*templ, *centerPoint);
        if (auto* label = made.GetComponentInChildren<engine::Label>(true)) return *label;
        engine::Log::Warning("Pan: the letter template has no label");
        return made.AddComponent<engine::Label>();
    }
    engine::Node& made = centerPoint->AddChild("Letter");
    engine::EnsureRectTransform(made).SetSizeDelta({110, 110});
    auto& label = made.AddComponent<engine::Label>();
    label.SetFont(engine::FontFace::ArabicBold);
    return label;
}

void Pan::Load(const GameLevel& level_) {
    // The address is the key of the stored order, so it is read afresh before the order is fetched
    // or saved.
    ReadAddress();
    gameLevel = level_;
    const std::u32string letters = Trimmed(gameLevel.word);
    numLetters = static_cast<int>(letters.size());

    letterLocalPositions = SlotLocalPositions(numLetters);
    letterPositions.clear();
    for (const auto& local : letterLocalPositions)
        letterPositions.push_back(centerPoint ? centerPoint->TransformPoint(local) : local);
    // Without this the handler would measure the finger against the previous level's slots. It
    // takes effect only once the handler's Awake has set instance.
    if (LineDrawer::instance) LineDrawer::instance->letterPositions = letterPositions;

    for (auto* label : letterTexts)
        if (label) label->node().Destroy();
    letterTexts.clear();
    if (centerPoint) {
        for (int i = 0; i < numLetters; ++i) {
            engine::Label& label = MakeLetter();
            engine::Node& n = label.node();
            n.SetLocalScale({1, 1, 1});
            n.SetLocalRotationZ(RandomTilt());
            // A lone letter shapes to its isolated form.
            const std::u32string one(1, Upper(gameLevel.word[i]));
            label.SetText(engine::ArabicShaper::shape(engine::Utf8::Encode(one), true, false));
            label.SetFontSize(kLetterFontSize);
            // Each letter's ink centred on its slot: on one baseline, a tall alef would ride
            // high and a low beh sit low.
            label.SetAlignment(engine::HAlign::Center, engine::VAlign::Ink);
            letterTexts.push_back(&label);
        }
    }

    indexes = Prefs::GetLetterOrder(world, subWorld, level, numLetters);
    // An empty result means there is no order to reuse: one is seeded and stored at once, so a
    // later load can find it.
    if (indexes.empty()) {
        indexes = SeededOrder(numLetters, static_cast<std::uint64_t>(level));
        SaveIndexes();
    }
    GetPanWord();

    for (int i = 0; i < static_cast<int>(letterTexts.size()); ++i) {
        // Labels are listed by letter and positions by slot, so the order has to be inverted to
        // place each label.
        const int s = SlotOfLetter(i);
        if (s >= 0) letterTexts[i]->node().SetLocalPosition(letterLocalPositions[s]);
    }
}

void Pan::SaveIndexes() const {
    // The store refuses an empty list; a wheel without letters has nothing to keep.
    if (indexes.empty()) return;
    Prefs::SetPanWordIndexes(world, subWorld, level, indexes);
}

// The word "cat" with indexes {2, 0, 1} gives panWord "tca" and the preview's word "TCA". Indexes
// outside the word are skipped.
void Pan::GetPanWord() {
    panWord.clear();
    for (int letterIndex : indexes)
        if (letterIndex >= 0 && letterIndex < static_cast<int>(gameLevel.word.size()))
            panWord.push_back(gameLevel.word[letterIndex]);
    if (textPreview) textPreview->word = Upper(panWord);
}

void Pan::GetShuffeWord() {
    // With fewer than two letters no other order exists.
    if (indexes.size() >= 2) {
        const std::vector<int> before = indexes;
        // A shuffle can land on the order it started from, which would look as if nothing had
        // happened, so it is repeated until the order differs.
        do {
            ShuffleList(indexes, Rng());
        } while (indexes == before);
    }
    GetPanWord();
}

void Pan::Shuffle() {
    GetShuffeWord();
    SaveIndexes();
    for (int i = 0; i < static_cast<int>(letterTexts.size()); ++i) {
        const int s = SlotOfLetter(i);
        if (s < 0) continue;
        engine::Node& n = letterTexts[i]->node();
        // The preview's word already follows the new order while the labels still move, so a slot
        // picked during the slide gives the letter arriving there.
        engine::Tween::MoveToLocal(n, letterLocalPositions[s], kShuffleMoveTime)
            .SetEase(engine::Ease::OutSine);
        n.SetLocalRotationZ(RandomTilt());
    }
    if (playButtonSound) playButtonSound();
}
