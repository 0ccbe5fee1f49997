/*
 * Builds the shop and the remove-ads card, which share a balance line and a remove-ads panel. The
 * shop adds a row for each entry of kRubyPacks, a rewarded-video row and a status line. Purchase
 * and video clicks go to the ShopDialog on the root, while the panel's confirm button goes to its
 * own ShowRemoveAds. The pointers held by callbacks and components refer to parts of the same tree
 * and are valid only while it lives.
 */
#include "economy/CurrencyBallance.h"
#include "economy/RubyPacks.h"
#include "economy/ShopDialog.h"
#include "economy/ShowRemoveAds.h"
#include "engine/core/Node.h"
#include "engine/platform/Purchases.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "scenes/dialogs/DialogKit.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "ui/ButtonOpenDialog.h"
#include "ui/Dialog.h"

using engine::Node;
using engine::Vec2;
using namespace DialogKit;

namespace {

// The remove-ads panel: its statement, the confirm button and, outside the shop, the way to it
// (inside, the packs are right above: a shop opened over itself would seem to do nothing).
void RemoveAdsPanel(Node& parent, Vec2 center, float width, bool wayToShop) {
    Node& box = Place(parent.AddChild("RemoveAds"), center, {width, 190});
    Fill(box, "@rounded:26", {0.055f, 0.231f, 0.235f, 0.08f});
    // Built empty; ShowRemoveAds receives the label through RemoveadsStatment.
    auto& statement = Text(box, "Statement", "", {0, 45}, {width - 40, 70}, 22, Ink);
    auto& panel = box.AddComponent<ShowRemoveAds>();
    panel.RemoveadsStatment = &statement;
    ShowRemoveAds* p = &panel;
    auto& confirm = MakeButton(box, "RemoveAdsBtn", "أزل الإعلانات مقابل 2000", {0, -40}, {380, 80},
                               Ruby, engine::Color::White(), [p] { p->YesBtn(); });
    panel.RemoveAdsBtn = &confirm.node();
    if (!wayToShop) return;
    // Shares its centre with the confirm button, so the two would cover each other if shown
    // together; ShowRemoveAds is given both nodes. The empty callback registers nothing, since
    // ButtonOpenDialog carries the target dialog.
    auto& store = MakeButton(box, "StoreBtn", "اشحن رصيدك", {0, -40}, {300, 80}, Accent, Ink, {});
    auto& open = store.node().AddComponent<ButtonOpenDialog>();
    open.dialogType = DialogType::Shop;
    open.dialogShow = DialogShow::REPLACE_CURRENT;
    panel.StoreBtn = &store.node();
}

// The balance line: a ruby and the number of rubies held.
void BalanceLine(Node& panel, float y) {
    Node& pill = Place(panel.AddChild("Balance"), {0, y}, {240, 70});
    Fill(pill, "@rounded:35", Ink);
    Node& gem = Place(pill.AddChild("Ruby"), {80, 0}, {44, 44});
    ViewKit::Gem(gem);
    auto& amount = Text(pill, "Amount", "", {-25, 2}, {150, 60}, 34, Card, engine::FontFace::Latin);
    // The component goes on the label's own node, and the label has no text until something sets
    // it.
    amount.node().AddComponent<CurrencyBallance>();
}

}  // namespace

Node& BuildShopDialog(Node& parent) {
    Frame f = Make<ShopDialog>(parent, "Shop", {640, 1000}, "المتجر");
    auto* shop = f.root->GetComponent<ShopDialog>();
    Node& panel = *f.panel;
    BalanceLine(panel, 390);

    // Indexed in step with kRubyPacks, so it needs at least as many entries as there are packs, in
    // the same order.
    const char* names[] = {"حفنة ياقوت", "كيس ياقوت", "صندوق ياقوت", "كنز الياقوت"};
    for (std::size_t i = 0; i < kRubyPacks.size(); ++i) {
        const RubyPack& pack = kRubyPacks[i];
        // Rows step down by 108 and are 100 high, leaving 8 between them: 270, 162, 54 and -54 for
        // the four names. The fourth ends at -104, just above the video row's top at -116.
        const float y = 270.0f - 108.0f * static_cast<float>(i);
        Node& row = Place(panel.AddChild("Pack" + std::to_string(pack.rubies)), {0, y}, {560, 100});
        Fill(row, "@rounded:24", engine::Color::White());
        Node& gem = Place(row.AddChild("Ruby"), {235, 0}, {54, 54});
        ViewKit::Gem(gem);
        // The count hugs its gem and the name hugs the count, so a long name keeps clear.
        Text(row, "Count", std::to_string(pack.rubies), {138, 2}, {110, 70}, 36, Ink,
             engine::FontFace::Latin)
            .SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
        Text(row, "Name", names[i], {-8, 0}, {170, 70}, 28, Teal)
            .SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
        // BuyPack identifies the pack by its ruby count, so the callback captures that number
        // alone and not a copy of the whole pack.
        const int rubies = pack.rubies;
        // The empty caption keeps MakeButton from adding its own label in the Arabic face. The
        // price label takes its place, with the price read once, while the card is being built.
        auto& buy = MakeButton(row, "Buy", "", {-188, 0}, {168, 72}, Accent, Ink, [shop, rubies] {
            shop->PlayButton();
            shop->BuyPack(rubies);
        });
        // The store's price, as the player will pay it.
        Text(buy.node(), "Label", engine::Purchases::Store().Price(pack.productId), {0, 0},
             {160, 72}, 28, Ink, engine::FontFace::Latin);
    }

    // Uses the same x positions and sizes as the pack rows, so gems, counts and buttons line up in
    // columns.
    Node& video = Place(panel.AddChild("Video"), {0, -166}, {560, 100});
    Fill(video, "@rounded:24", Teal);
    Node& videoGem = Place(video.AddChild("Ruby"), {235, 0}, {54, 54});
    ViewKit::Gem(videoGem);
    Text(video, "Count", "+100", {138, 2}, {110, 70}, 36, Card, engine::FontFace::Latin)
        .SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    Text(video, "Text", "شاهد فيديو", {-8, 0}, {170, 70}, 28, Card)
        .SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    MakeButton(video, "Watch", "▶", {-188, 0}, {168, 72}, Accent, Ink, [shop] {
        shop->PlayButton();
        shop->ShowRewardVideo();
    });
    // The line fills the narrow gap between the video row, ending at -216, and the remove-ads
    // panel, starting at -260. The label itself is kept, so the dialog can change its text.
    shop->status = &Text(panel, "Status", "", {0, -239}, {560, 36}, 24, Ink);
    RemoveAdsPanel(panel, {0, -355}, 560, false);
    return *f.root;
}

Node& BuildRemoveAdsDialog(Node& parent) {
    // The card has no message or buttons of its own beyond the frame's cross; the components in
    // the two shared pieces do the work.
    Frame f = Make<Dialog>(parent, "removeAdsDialog", {620, 420}, "إزالة الإعلانات");
    BalanceLine(*f.panel, 110);
    RemoveAdsPanel(*f.panel, {0, -70}, 560, true);
    return *f.root;
}
