/*
 * Draws the simulated advert network's state by polling it each frame instead of listening for
 * events. Build makes the banner and an empty cover, both hidden, and hands their nodes to the
 * component. Update then switches them on and off to match the network, fills the cover before its
 * first showing and rewrites its labels when their values change. The close button tells the
 * network to skip, and the cover goes once the network reports no advert.
 */
#include "scenes/AdOverlayView.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/AdNetworks.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/dialogs/DialogKit.h"

using namespace DialogKit;

namespace {

// Above the dialogs: an advert covers everything.
constexpr int kAdvertSortingOrder = 200;

// Any kind other than the two tested here gets the rewarded video's caption.
const char* KindCaption(const std::string& kind) {
    if (kind == "interstitial") return "إعلان بيني";
    if (kind == "placement") return "إعلان فيديو";
    return "فيديو بمكافأة";
}

}  // namespace

engine::Node& AdOverlayView::Build(engine::Node& parent) {
    engine::Node& root = parent.AddChild("AdOverlay");
    root.AddComponent<engine::Canvas>().SetSortingOrder(kAdvertSortingOrder);
    auto& view = root.AddComponent<AdOverlayView>();

    engine::Node& banner = root.AddChild("Banner");
    auto& rt = engine::EnsureRectTransform(banner);
    // Anchored to both bottom corners with no extra width, the banner spans its parent and rises
    // 100 units from the bottom edge.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetSizeDelta({0, 100});
    rt.SetAnchoredPosition({0, 0});
    // Taps go through to the screen: the banner is only drawn.
    Fill(banner, "", Ink);
    engine::Node& edge = Place(banner.AddChild("Edge"), {0, 49}, {720, 2});
    Fill(edge, "", Accent.WithAlpha(0.5f));
    Text(banner, "Text", "شريط إعلاني تجريبي", {0, 0}, {640, 80}, 30, Accent);
    banner.SetActive(false);

    engine::Node& cover = root.AddChild("Cover");
    Stretch(cover);
    Fill(cover, "", Ink, true);
    cover.SetActive(false);

    view.banner = &banner;
    view.cover = &cover;
    return root;
}

// The cover's texts are laid out when an advert first plays: fitting the countdown tries many
// font sizes, which every launch would pay for an advert most sessions never see.
void AdOverlayView::BuildCover() {
    engine::Node& c = *cover;
    Text(c, "Title", "إعلان تجريبي", {0, 220}, {640, 100}, 56, Card);
    kindText = &Text(c, "Kind", "", {0, 110}, {640, 80}, 38, Accent);
    countdown = &Text(c, "Countdown", "", {0, -40}, {300, 160}, 100, Card, engine::FontFace::Latin);
    MakeButton(c, "Close", "إغلاق", {0, -300}, {260, 90}, Card, Ink,
               [] { engine::AdNetworks::Simulated().Skip(); });
}

void AdOverlayView::Update() {
    const auto& net = engine::AdNetworks::Simulated();
    if (banner && banner->activeSelf() != net.bannerVisible())
        banner->SetActive(net.bannerVisible());
    const std::string& kind = net.showingKind();
    if (!cover) return;
    // A null countdown means the texts do not exist yet, so they are built once and kept for later
    // adverts.
    if (!kind.empty() && !countdown) BuildCover();
    if (cover->activeSelf() != !kind.empty()) cover->SetActive(!kind.empty());
    if (kind.empty()) {
        // Forgetting the kind makes the next advert set its caption again, even if it is of the
        // same kind.
        shownKind_.clear();
        return;
    }
    if (kind != shownKind_ && kindText) kindText->SetText(Shaped(KindCaption(kind)));
    shownKind_ = kind;
    // Rounded up, so 4.2 seconds left shows 5, and 0 appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(net.showingRemaining()));
    if (seconds != shownSeconds_ && countdown) countdown->SetText(std::to_string(seconds));
    shownSeconds_ = seconds;
}
