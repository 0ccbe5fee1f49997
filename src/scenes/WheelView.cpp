/*
 * Builds the letter input of the game screen in four steps that share one WheelView: the wheel,
 * the swipe line with keyboard play, the word preview and the shuffle button. Each step stores
 * pointers to what it made, and later steps read them, so the wheel must come first: the keyboard
 * and the shuffle button both take view.pan. Links that point from an earlier step to a later one
 * are made at the end, when both sides exist. Sound and dialogs are looked up through their
 * instances at the moment of use, so neither has to exist while the wheel is being built.
 */
#include "scenes/WheelView.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GridTemplates.h"
#include "input/KeyboardPlay.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"
#include "input/SlotNumbers.h"
#include "input/TextPreview.h"
#include "input/WheelHighlights.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"
#include "ui/ViewKit.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using ViewKit::Caption;
using ViewKit::Fill;

namespace {

const Color kAccent = Color::FromHex("#f4b942");
const Color kLightText = Color::FromHex("#f6efe0");
const Color kDarkText = Color::FromHex("#0e3b3c");

// A child laid out from the parent's bottom-left corner.
Node& Place(Node& parent, const char* name, Vec2 at, Vec2 size) {
    // Both anchors sit on the parent's bottom-left corner, so the anchored position is a plain
    // offset from there, matching the units and origin of WheelLayout.
    Node& n = parent.AddChild(name);
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return n;
}

// A child centred on the parent's pivot.
Node& Centered(Node& parent, const char* name, Vec2 offset, Vec2 size) {
    Node& n = parent.AddChild(name);
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetSizeDelta(size);
    n.SetLocalPosition({offset.x, offset.y, 0});
    return n;
}

// Converts a screen position to the world space the line is drawn in. Without an application, or
// while the backend reports a zero width or height, the canvas's reference size stands in, so the
// conversion is not handed an empty screen.
engine::Vec3 ScreenToWorld(Vec2 screen) {
    Vec2 size{engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
    if (engine::Application::instance) {
        auto& backend = engine::Application::instance->backend();
        if (backend.screenWidth() > 0 && backend.screenHeight() > 0)
            size = {static_cast<float>(backend.screenWidth()),
                    static_cast<float>(backend.screenHeight())};
    }
    return engine::Canvas::CanvasToWorld(engine::Canvas::ScreenToCanvas(screen, size));
}

void BuildWheel(Node& parent, const WheelLayout& layout, WheelView& view) {
    const float d = layout.discRadius * 2;
    Node& wheel = Place(parent, "Wheel", layout.center, {d, d});
    // A soft disc: a faint halo behind a lighter face.
    Fill(Centered(wheel, "Halo", {0, 0}, {d + 8, d + 8}), engine::Renderer::kCircle,
         Color(1, 1, 1, 0.06f));
    // Light enough to stand out, dark enough for the cream letters (4.5:1 and more).
    Fill(Centered(wheel, "Disc", {0, 0}, {d, d}), engine::Renderer::kCircle, Color(1, 1, 1, 0.08f));
    // The marks of the swipe in progress (discs and their letters) lie above the swipe line,
    // which lies above the screen's canvas: they get a root canvas of their own, drawn in the
    // same place. The idle letters stay on the screen's canvas, so the panels laid over the
    // wheel there (dictionary, win displays) cover them.
    Node& centre = Centered(wheel, "CenterPoint", {0, 0}, {d, d});
    // The marks fall back to the wheel itself when the letters order is negative or the parent is
    // in no scene; letterCanvas then stays null, so users of the view must check it.
    Node* markLayer = &wheel;
    engine::Scene* scene = layout.lettersSortingOrder >= 0 ? parent.scene() : nullptr;
    if (scene) {
        // This layer is a root of the scene and not a child of parent, so switching parent off
        // does not reach it. Whoever hides or removes the wheel has to handle view.letterCanvas as
        // well.
        Node& layer = scene->CreateRoot("WheelLetters");
        layer.AddComponent<engine::Canvas>().SetSortingOrder(layout.lettersSortingOrder);
        // Same centre and size as the wheel, so a mark at a given offset from the middle lands on
        // the letter at that offset. This holds only while parent spans the whole canvas, as both
        // are placed from a bottom-left corner.
        markLayer = &Place(layer, "Wheel", layout.center, {d, d});
        view.letterCanvas = &layer;
    }
    Node& highlights = Centered(*markLayer, "Highlights", {0, 0}, {d, d});
    view.root = &wheel;

    auto& pan = wheel.AddComponent<Pan>();
    pan.centerPoint = &centre;
    // Makes one empty letter in the middle of the node it is given. The parameter hides the outer
    // parent, and nothing is captured, so the function stays valid after BuildWheel returns.
    pan.letterTemplate = [](Node& parent) -> Node& {
        Node& n = Centered(parent, "Letter", {0, 0}, {110, 110});
        Caption(n, "", engine::FontFace::ArabicBold, 72, kLightText);
        return n;
    };
    pan.playButtonSound = [] {
        if (Sound::instance) Sound::instance->PlayButton();
    };
    view.pan = &pan;

    auto& marks = highlights.AddComponent<WheelHighlights>();
    marks.pan = &pan;
    marks.accent = kAccent;
    marks.selectedText = kDarkText;

    auto& numbers = Centered(*markLayer, "SlotNumbers", {0, 0}, {d, d}).AddComponent<SlotNumbers>();
    numbers.pan = &pan;
    numbers.color = kAccent;
    view.slotNumbers = &numbers;
    view.highlights = &marks;
}

void BuildLine(Node& parent, const WheelLayout& layout, WheelView& view) {
    Node& n = parent.AddChild("LineDrawer");
    auto& line = n.AddComponent<engine::LineRenderer>();
    // The width is given as 18 canvas units and scaled, because the renderer works in world units.
    line.SetWidth(18 * engine::Canvas::kWorldPerCanvasUnit);
    line.SetColor(kAccent);
    line.SetSortingOrder(layout.lineSortingOrder);
    auto& drawer = n.AddComponent<LineDrawer>();
    drawer.lineRenderer = &line;
    drawer.screenToWorld = ScreenToWorld;
    drawer.IsDialogShowing = [] {
        return DialogController::instance && DialogController::instance->IsDialogShowing();
    };
    // With a mouse, a click on a letter adds it to the word, as typing it does; a tap on a
    // touch screen is a release, checked as one.
    drawer.clickAddsLetter = !engine::kTouchPlatform;
    auto& keys = n.AddComponent<KeyboardPlay>();
    keys.lineDrawer = &drawer;
    keys.pan = view.pan;
    // Takes the drawer's own test, so swiping and typing agree on whether a dialog is open.
    keys.IsDialogShowing = drawer.IsDialogShowing;
    view.lineObject = &n;
    view.lineDrawer = &drawer;
    view.keyboard = &keys;
    view.lineRenderer = &line;
}

void BuildPreview(Node& parent, const WheelLayout& layout, WheelView& view) {
    const float h = layout.previewHeight;
    Node& n = Place(parent, "TextPreview", layout.previewCenter, {600, h});
    n.AddComponent<engine::AudioSource>();
    Node& content = Centered(n, "Content", {0, 0}, {600, h});
    content.AddComponent<engine::CanvasGroup>();
    // The corner radius is half the height, which gives the plate round ends: at the default
    // height of 76 it starts 152 wide with a radius of 38.
    Node& plate = Centered(content, "Plate", {0, 0}, {h * 2, h});
    Fill(plate, engine::Renderer::Rounded(h / 2), Color(0, 0, 0, 0.3f));
    // Holds the plain word (reversed) and sizes the plate; the shaped twin is what shows.
    Node& plain = Centered(content, "Text", {0, 4}, {600, h});
    auto& plainLabel = Caption(plain, "", engine::FontFace::ArabicBold, 48, Color(1, 1, 1, 0));
    Node& shown = Centered(content, "ConectText", {0, 4}, {600, h});
    auto& shownLabel = Caption(shown, "", engine::FontFace::ArabicBold, 48, Color::White());

    auto& preview = n.AddComponent<TextPreview>();
    preview.answerColor = Palette::AnswerPlate;
    preview.wrongColor = Palette::WrongPlate;
    preview.existColor = Palette::ExistPlate;
    preview.validColor = Palette::ValidPlate;
    preview.content = &content;
    preview.backgroundRT = plate.GetComponent<engine::RectTransform>();
    preview.textRT = plain.GetComponent<engine::RectTransform>();
    preview.text = &plainLabel;
    preview.ConectText = &shownLabel;
    preview.connect_sound = engine::Audio::Main().LoadClip("sounds/connect.ogg");
    preview.WrongSound = engine::Audio::Main().LoadClip("sounds/wrong.ogg");
    // A missing Sound counts as enabled here, so the preview can still be heard without one, while
    // the button sound above needs the instance to play at all.
    preview.soundEnabled = [] { return !Sound::instance || Sound::instance->IsEnabled(); };
    // Only the content is hidden. The preview component and its audio source sit on the outer
    // node, which stays active.
    content.SetActive(false);
    view.previewObject = &n;
    view.preview = &preview;
}

void BuildShuffle(Node& parent, const WheelLayout& layout, WheelView& view) {
    const float s = layout.buttonSize;
    Node& n = Place(parent, "ShuffleButton", layout.shuffleCenter, {s, s});
    auto& face = Fill(n, engine::Renderer::kCircle, Color(1, 1, 1, 0.13f));
    face.SetRaycastTarget(true);
    Caption(Centered(n, "Icon", {0, 2}, {s, s}), "\u27F2", engine::FontFace::Latin, 44, kLightText);
    // Set below the face: with the default size of 90 the offset is -45 - 22 = -67, so a caption
    // 40 high reaches up to -47, just under the button's edge at -45.
    Caption(Centered(n, "Caption", {0, -s / 2 - 22}, {160, 40}),
            engine::ArabicShaper::shape("خلط", false, false), engine::FontFace::ArabicUi, 24,
            kLightText.WithAlpha(0.85f));
    auto& button = n.AddComponent<engine::Button>();
    // The lambda captures the Pan pointer itself. Capturing view would leave it with a reference
    // to a local of BuildWheelView that is gone by the first tap.
    Pan* pan = view.pan;
    button.onClick.AddForever([pan] {
        if (pan) pan->Shuffle();
    });
    view.shuffleObject = &n;
    view.shuffleButton = &button;
}

}  // namespace

WheelView BuildWheelView(Node& parent, const WheelLayout& layout) {
    WheelView view;
    BuildWheel(parent, layout, view);
    BuildLine(parent, layout, view);
    BuildPreview(parent, layout, view);
    BuildShuffle(parent, layout, view);
    // The preview, the keyboard and the drawer did not exist yet when the components on the left
    // were set up, so these four links have to wait until all the steps have run.
    view.pan->textPreview = view.preview;
    view.lineDrawer->textPreview = view.preview;
    view.slotNumbers->keyboard = view.keyboard;
    view.highlights->drawer = view.lineDrawer;
    // The view holds plain pointers and owns nothing; they are good only as long as the nodes they
    // point into.
    return view;
}
