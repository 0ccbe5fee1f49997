/*
 * Checks that CanvasPainter hands a Painter the same rectangles that the nodes' own RectTransforms
 * report. A chain of five nested nodes, each with an image and a label, is painted into a
 * Recorder, which keeps the rectangles in the order of the calls instead of drawing. A parent is
 * painted before its child, so entry i of either list belongs to level i of the chain and the two
 * are compared index by index.
 */
#include "engine/ui/CanvasPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Painter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Records where the walk places each image and label.
class Recorder final : public Painter {
  public:
    std::vector<Rect> images, texts;
    void DrawImage(const ImageDraw& image) override { images.push_back(image.canvas); }
    void DrawText(const TextDraw& text) override { texts.push_back(text.canvas); }
    bool PushClip(const Rect&) override { return true; }
    void PopClip() override {}
    void DrawLine(const std::vector<Vec3>&, float, Color) override {}
};

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// The walk builds each node's matrix to the canvas from its parent's: every image and label
// lands where the node's own rectangle says, through moved, scaled and turned parents.
TEST(CanvasPainter, PlacesGraphicsWhereTheirNodesRectanglesSayThroughEveryParent) {
    Node root("canvas");
    EnsureRectTransform(root).SetSizeDelta({720, 1280});
    std::vector<Node*> chain;
    Node* parent = &root;
    for (int depth = 0; depth < 5; ++depth) {
        Node& node = parent->AddChild("level" + std::to_string(depth));
        auto& rect = EnsureRectTransform(node);
        // Size, offset and scale differ from level to level and the odd levels are turned, so a
        // matrix built from the wrong parent shows. Level 3, for example, is 180 by 125, moved by
        // 37.5 and -21, scaled by 1.3 and 0.85 and turned by 7.5 degrees.
        rect.SetSizeDelta({300.0f - 40 * depth, 200.0f - 25 * depth});
        rect.SetAnchoredPosition({12.5f * depth, -7.0f * depth});
        node.SetLocalScale({1 + 0.1f * depth, 1 - 0.05f * depth, 1});
        node.SetLocalRotationZ(depth % 2 ? 7.5f : 0);
        node.AddComponent<Image>().SetColor(Color(1, 0, 0));
        node.AddComponent<Label>().SetText("x");
        chain.push_back(&node);
        parent = &node;
    }
    Recorder recorder;
    CanvasPainter painter;
    painter.Paint(root, recorder);
    ASSERT_EQ(recorder.images.size(), chain.size());
    ASSERT_EQ(recorder.texts.size(), chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto* rect = chain[i]->GetComponent<RectTransform>();
        ExpectRect(recorder.images[i], rect->canvasRect(), "image at depth " + std::to_string(i));
        // Text is held to the upright rectangle, as a label does not turn with its node.
        ExpectRect(recorder.texts[i], rect->uprightCanvasRect(),
                   "label at depth " + std::to_string(i));
    }
}

}  // namespace
}  // namespace engine
