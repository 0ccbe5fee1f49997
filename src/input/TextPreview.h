#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "input/WordPreview.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class Label;
class Node;
class RectTransform;
}  // namespace engine

// The word being swiped, shown above the wheel on a plate whose width follows the word; the
// answer check colours the plate and fades it out.
//
// `text` holds the spelled word reversed (GetText turns it back: that is what the answer check
// receives); `ConectText` holds it shaped for display.
class TextPreview : public engine::Component {
  public:
    static TextPreview* instance;

    engine::Node* content = nullptr;  // shown and hidden as a whole; carries the fade's group
    engine::RectTransform* backgroundRT = nullptr;
    engine::RectTransform* textRT = nullptr;
    std::u32string word;  // the wheel's letters in slot order, upper-cased
    engine::Label* text = nullptr;
    engine::Label* ConectText = nullptr;
    std::shared_ptr<engine::AudioClip> connect_sound;
    std::shared_ptr<engine::AudioClip> WrongSound;
    engine::Color answerColor = engine::Color::FromHex("#3fa34d");
    engine::Color validColor = engine::Color::FromHex("#3d7fd6");
    engine::Color wrongColor = engine::Color::FromHex("#d64545");
    engine::Color existColor = engine::Color::FromHex("#e0a400");
    engine::Color defaultColor = engine::Color(0, 0, 0, 0.3f);

    // Whether effects may sound (the game's sound setting); unset: they may.
    std::function<bool()> soundEnabled;

    void SetIndexes(const std::vector<int>& slots);
    static std::u32string Reverse(std::u32string_view s);
    void ChangeTOArabic();
    void SetActive(bool active);
    void ClearText();
    void SetText(std::string_view value);
    std::u32string GetText() const;
    void SetAnswerColor();
    void SetValidColor();
    void SetDefaultColor();
    void SetExistColor();
    void SetWrongColor();
    void FadeOut();
    void FadeIn();
    void LettersTakeOff();
    void OnUpdate(float value);

    // ---- read by the driver and the answer grid ----
    // "default", "answer", "valid", "wrong" or "exist": the colour last given to the plate.
    const std::string& colorName() const { return colorName_; }
    bool visible() const;
    float alpha() const;
    // Whether the plate shows its word (not once the word's letters took off).
    bool wordShown() const;
    // Characters in `text`.
    int textLength() const;
    // Where the shaped word stands (the preview's own position without it).
    engine::Vec3 anchorPosition() const;
    engine::Vec3 textScale() const;
    // This preview as the answer check sees it.
    WordPreview& wordPreview() { return shown_; }

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "TextPreview"; }

  private:
    void SetPlateColor(const engine::Color& color, const char* name);
    bool SoundOn() const { return !soundEnabled || soundEnabled(); }
    engine::AudioSource& Source();

    std::string colorName_ = "default";
    // Kept apart from the component itself, whose type lookups stay those of a plain component.
    struct Shown : WordPreview {
        TextPreview* p;
        explicit Shown(TextPreview* preview) : p(preview) {}
        void SetAnswerColor() override { p->SetAnswerColor(); }
        void SetExistColor() override { p->SetExistColor(); }
        void SetWrongColor() override { p->SetWrongColor(); }
        void FadeOut() override { p->FadeOut(); }
        void LettersTakeOff() override { p->LettersTakeOff(); }
        int textLength() const override { return p->textLength(); }
        engine::Vec3 anchorPosition() const override { return p->anchorPosition(); }
        engine::Vec3 textScale() const override { return p->textScale(); }
    } shown_{this};
};
