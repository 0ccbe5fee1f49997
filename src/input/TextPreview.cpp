/*
 * Holds the word being spelled, shows it on a plate and gives it back as text. SetIndexes turns
 * wheel slots into letters through word and fills two labels: text gets them reversed, while
 * ConectText gets them in order and then shaped into joined Arabic forms. GetText reads text and
 * undoes the reversal, so ConectText can be blanked without losing the word. The fades change the
 * alpha of content, separately from SetActive, which switches the object itself.
 */
#include "input/TextPreview.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using engine::Utf8;

TextPreview* TextPreview::instance = nullptr;

namespace {
constexpr float kPlatePadding = 50;
constexpr float kFadeTime = 0.4f;
}  // namespace

void TextPreview::Awake() {
    instance = this;
}

void TextPreview::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::AudioSource& TextPreview::Source() {
    if (auto* s = node().GetComponent<engine::AudioSource>()) return *s;
    return node().AddComponent<engine::AudioSource>();
}

// Rebuilds both labels from the whole selection on every call, so taking a letter back needs no
// path of its own. Slots outside word are logged and left out.
void TextPreview::SetIndexes(const std::vector<int>& slots) {
    std::u32string spelled;
    spelled.reserve(slots.size());
    for (int slot : slots) {
        if (slot < 0 || slot >= static_cast<int>(word.size())) {
            engine::Log::Warning("TextPreview: slot " + std::to_string(slot) +
                                 " is not on the wheel");
            continue;
        }
        spelled.push_back(word[slot]);
        if (connect_sound && SoundOn()) Source().PlayOneShot(*connect_sound);
    }
    if (text) text->SetText(Utf8::Encode(Reverse(spelled)));
    if (ConectText) ConectText->SetText(Utf8::Encode(spelled));
    // Measured after text has its new value; only the width follows the word, the height stays.
    if (backgroundRT && text) {
        const engine::Vec2 size = backgroundRT->size();
        backgroundRT->SetSize({text->preferredWidth() + kPlatePadding, size.y});
    }
    ChangeTOArabic();
}

std::u32string TextPreview::Reverse(std::u32string_view s) {
    return std::u32string(s.rbegin(), s.rend());
}

// Shapes whatever ConectText holds at that moment, so it has to follow a SetText with the plain
// letters.
void TextPreview::ChangeTOArabic() {
    if (!ConectText) return;
    ConectText->SetText(engine::ArabicShaper::shape(ConectText->text(), true, false));
}

// Shows the plate only when text has letters, so the text must be set before this call; with an
// empty word even true hides it.
void TextPreview::SetActive(bool active) {
    if (!content) return;
    content->SetActive(active && text && !text->text().empty());
}

void TextPreview::ClearText() {
    SetText("");
}

// Touches neither ConectText nor the plate's width.
void TextPreview::SetText(std::string_view value) {
    if (text) text->SetText(std::string(value));
}

std::u32string TextPreview::GetText() const {
    if (!text) return {};
    return Reverse(Utf8::Decode(text->text()));
}

// The name is recorded even when there is no plate to colour.
void TextPreview::SetPlateColor(const engine::Color& color, const char* name) {
    colorName_ = name;
    if (!backgroundRT) return;
    if (auto* image = backgroundRT->node().GetComponent<engine::Image>()) image->SetColor(color);
}

void TextPreview::SetAnswerColor() {
    SetPlateColor(answerColor, "answer");
}
void TextPreview::SetValidColor() {
    SetPlateColor(validColor, "valid");
}
void TextPreview::SetDefaultColor() {
    SetPlateColor(defaultColor, "default");
}
void TextPreview::SetExistColor() {
    SetPlateColor(existColor, "exist");
}

void TextPreview::SetWrongColor() {
    SetPlateColor(wrongColor, "wrong");
    if (WrongSound && SoundOn()) Source().PlayOneShot(*WrongSound);
}

void TextPreview::FadeOut() {
    engine::Tween::Value(
        node(), 1, 0, [this](float v) { OnUpdate(v); }, kFadeTime)
        .SetEase(engine::Ease::Linear);
}

void TextPreview::FadeIn() {
    // A FadeOut still running would go on lowering the alpha that is set to 1 below.
    engine::Tween::StopAll(node());
    SetDefaultColor();
    OnUpdate(1);
}

void TextPreview::LettersTakeOff() {
    // Only the drawn twin goes: the plain word stays what the answer check and the driver read.
    if (ConectText) ConectText->SetText({});
}

void TextPreview::OnUpdate(float value) {
    if (!content) return;
    auto* group = content->GetComponent<engine::CanvasGroup>();
    // The group is added on the first change of alpha, so content needs none beforehand.
    if (!group) group = &content->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(value);
}

bool TextPreview::visible() const {
    return content && content->activeInHierarchy();
}

// Content without a group has not been faded yet and counts as opaque; without content the result
// is 0.
float TextPreview::alpha() const {
    if (!content) return 0;
    auto* group = content->GetComponent<engine::CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

bool TextPreview::wordShown() const {
    return ConectText && !ConectText->text().empty();
}

int TextPreview::textLength() const {
    return text ? static_cast<int>(Utf8::Length(text->text())) : 0;
}

// Falls back to this component's own node when there is no ConectText to take the place from.
engine::Vec3 TextPreview::anchorPosition() const {
    return ConectText ? ConectText->node().position() : node().position();
}

engine::Vec3 TextPreview::textScale() const {
    return ConectText ? ConectText->node().localScale() : engine::Vec3{1, 1, 1};
}
