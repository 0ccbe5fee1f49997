/*
 * Builds a showcase scene entirely in code: a background, text samples, widgets and a letter wheel
 * with a swipe line. BuildPresentationDemo creates the first canvas and hands its node to
 * BuildTextSamples and BuildWidgets, while BuildWheel takes the scene because it adds two roots of
 * its own. Labels and images are made by AddLabel and AddImage, which create a child node, lay it
 * out through Place and return the new component for further changes. The order of the calls
 * matters, since later siblings lie over earlier ones.
 */
#include "driver/PresentationDemo.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/FixThisText.h"
#include "ui/TextOverflowCheck.h"

using namespace engine;

namespace {

const Color kAccent = Color::FromHex("#f4b942");
const Color kCream = Color::FromHex("#f6efe0");
const Color kDeep = Color::FromHex("#0e3b3c");

// The position is relative to the node's anchor in its parent, so a child at {0, 0} sits on its
// parent's anchor point and moves with the parent.
RectTransform& Place(Node& node, Vec2 center, Vec2 size) {
    auto& rect = EnsureRectTransform(node);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect;
}

Label& AddLabel(Node& parent, const char* name, const std::string& text, FontFace face, int size,
                Vec2 center, Vec2 box, Color color = Color::White()) {
    Node& node = parent.AddChild(name);
    Place(node, center, box);
    auto& label = node.AddComponent<Label>();
    label.SetText(text);
    label.SetFont(face);
    label.SetFontSize(size);
    label.SetColor(color);
    return label;
}

// Images made here ignore the pointer, so plates, tracks and backgrounds cannot swallow a press.
// One that has to react must turn its raycast target on again, as the sound button does.
Image& AddImage(Node& parent, const char* name, const std::string& sprite, Color color, Vec2 center,
                Vec2 size) {
    Node& node = parent.AddChild(name);
    Place(node, center, size);
    auto& image = node.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The title, vowelled and plain lines, both digit forms and a wrapped paragraph.
void BuildTextSamples(Node& canvasNode) {
    // Typed in reading order; FixThisText shapes it when the scene starts.
    Node& title = AddLabel(canvasNode, "Title", "حرف: عرض النصوص العربية", FontFace::ArabicUi, 44,
                           {0, 570}, {680, 80})
                      .node();
    title.AddComponent<FixThisText>();

    // This line and the next shape the same vowelled text. Only the second argument differs: true
    // keeps the vowel marks and false drops them, so the two can be compared on screen.
    AddLabel(canvasNode, "Vowelled", ArabicShaper::shape("كَتَبَ الطَّالِبُ دَرْسًا", true, false),
             FontFace::ArabicBold, 56, {0, 475}, {680, 110});
    AddLabel(canvasNode, "Plain", ArabicShaper::shape("كَتَبَ الطَّالِبُ دَرْسًا", false, false),
             FontFace::ArabicBold, 56, {0, 385}, {680, 100});
    AddLabel(canvasNode, "Digits", ArabicShaper::shape("المستوى 12 من 150", true, false),
             FontFace::ArabicUi, 34, {0, 310}, {680, 56}, kCream);
    // Same text as the line above, with the third argument set to choose the other digit form.
    AddLabel(canvasNode, "HinduDigits", ArabicShaper::shape("المستوى 12 من 150", true, true),
             FontFace::ArabicUi, 34, {0, 255}, {680, 56}, kCream);

    // Wrapped left to right, a shaped paragraph starts with its last words; TextOverflowCheck
    // puts the lines back in reading order once the label is laid out.
    Label& paragraph = AddLabel(
        canvasNode, "Paragraph",
        ArabicShaper::shape("اسحب إصبعك على الحروف لتكوين كلمة، فإن كانت من الأجوبة ظهرت في "
                            "الشبكة، وإن كانت كلمة أخرى صحيحة أضيفت إلى الكلمات الإضافية",
                            true, false),
        FontFace::ArabicUi, 32, {0, 90}, {620, 260}, kCream);
    // Arabic lines start at the right edge, and top alignment keeps the first line in place
    // however many lines the wrapping yields.
    paragraph.SetAlignment(HAlign::Right, VAlign::Top);
    paragraph.node().AddComponent<TextOverflowCheck>();
}

// The preview plate, a progress bar, a faded group and a button with a click sound.
void BuildWidgets(Node& canvasNode) {
    // The word being formed, on the preview plate.
    Node& plate = AddImage(canvasNode, "Plate", Renderer::Rounded(36), Color(0, 0, 0, 0.3f),
                           {0, -110}, {300, 110})
                      .node();
    auto& word = AddLabel(plate, "Word", ArabicShaper::shape("كتب", true, false),
                          FontFace::ArabicBold, 72, {0, 0}, {300, 110}, kAccent);
    (void)word;

    // Progress bar: a filled image over its track.
    AddImage(canvasNode, "Track", Renderer::Rounded(12), Color(1, 1, 1, 0.13f), {0, -205},
             {460, 24});
    // Same centre and size as the track and added after it, so it covers the track exactly. With a
    // fill amount of 0.62, about 285 of the 460 units are painted and the track shows through in
    // the rest.
    auto& fill = AddImage(canvasNode, "Fill", Renderer::Rounded(12), Color::FromHex("#3fa34d"),
                          {0, -205}, {460, 24});
    fill.SetType(Image::Type::Filled);
    fill.SetFillAmount(0.62f);

    // A faded group: its alpha reaches every child.
    Node& faded = canvasNode.AddChild("Faded");
    // The label below is placed relative to this group, so {0, 0} centres it here and not on the
    // canvas.
    Place(faded, {0, -605}, {720, 90});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.45f);
    AddLabel(faded, "Hint",
             ArabicShaper::shape("السلام عليكم: نص باهت في مجموعة شفافة", true, false),
             FontFace::ArabicUi, 32, {0, 0}, {680, 80});

    // Button with a click sound.
    Node& buttonNode =
        AddImage(canvasNode, "SoundButton", Renderer::Rounded(30), kAccent, {0, -525}, {300, 90})
            .node();
    // Undoes the default set in AddImage; without it the button's image would take no clicks.
    buttonNode.GetComponent<Image>()->SetRaycastTarget(true);
    AddLabel(buttonNode, "Caption", ArabicShaper::shape("اضغط هنا", true, false),
             FontFace::ArabicUi, 38, {0, 0}, {300, 90}, kDeep);
    auto& source = buttonNode.AddComponent<AudioSource>();
    source.SetClip(Audio::Main().LoadClip("sounds/click.ogg"));
    auto& button = buttonNode.AddComponent<Button>();
    // The handler keeps a reference to source, which lives on the button's own node. Removing the
    // audio source while the button can still be clicked would leave that reference dangling. The
    // clip is tested at each click, so without one the log line is still written.
    button.onClick.AddForever([&source] {
        if (source.clip()) source.PlayOneShot(*source.clip());
        Log::Info("Demo sound button");
    });
}

// Letter circles above the swipe line, which lies above the first canvas.
void BuildWheel(Scene& scene) {
    // The wheel has its own canvas so that the line's sorting order of 1 can fall between this one
    // at 2 and the first canvas, which keeps its default order.
    Node& wheelNode = scene.CreateRoot("WheelCanvas");
    wheelNode.AddComponent<Canvas>().SetSortingOrder(2);
    const char* letters[] = {"ك", "ت", "ب", "س", "ر"};
    const Vec2 wheelCenter{0, -350};
    std::vector<Vec3> swipe;
    for (int i = 0; i < 5; ++i) {
        // Slots start straight up at 90 degrees and follow every 72 degrees. Slot 0 gets the
        // offset (0, 95) and lands at (0, -255); slot 1, at 162 degrees, lands near (-90, -321).
        const float a = 3.14159265f / 2 + i * 2 * 3.14159265f / 5;
        const Vec2 p = wheelCenter + Vec2{std::cos(a), std::sin(a)} * 95;
        Node& slot =
            AddImage(wheelNode, "Slot", Renderer::kCircle, i < 3 ? kAccent : kCream, p, {70, 70})
                .node();
        AddLabel(slot, "Letter", ArabicShaper::shape(letters[i], true, false), FontFace::ArabicBold,
                 44, {0, 0}, {70, 70}, kDeep);
        // Only the first three slots, the accent coloured ones, are joined by the line. Slot
        // positions count from the canvas centre while CanvasToWorld is given them from its
        // corner, hence the added half size: slot 0 at (0, -255) becomes (360, 385).
        if (i < 3) swipe.push_back(Canvas::CanvasToWorld(p + Vec2{360, 640}));
    }
    Node& lineNode = scene.CreateRoot("SwipeLine");
    auto& line = lineNode.AddComponent<LineRenderer>();
    line.SetPositions(swipe);
    line.SetWidth(0.12f);
    line.SetColor(kAccent);
    line.SetSortingOrder(1);
}

}  // namespace

void BuildPresentationDemo(Scene& scene) {
    Node& canvasNode = scene.CreateRoot("Canvas");
    canvasNode.AddComponent<Canvas>();
    // Added first so that everything else on this canvas lies over it. The zero size is
    // deliberate: once the anchors are spread to opposite corners, size counts as an addition to
    // the parent's, so the image fills the canvas.
    auto& background =
        AddImage(canvasNode, "Background", Renderer::Gradient("#1f6b63"), kDeep, {0, 0}, {0, 0});
    background.node().GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    BuildTextSamples(canvasNode);
    BuildWidgets(canvasNode);
    BuildWheel(scene);
}
