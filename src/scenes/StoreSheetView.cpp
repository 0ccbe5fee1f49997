/*
 * Polls the simulated store once per frame and mirrors its pending purchase on screen. Build sets
 * the prices and leaves a hidden backdrop; Update shows or hides it and fills in the texts when
 * the pending product changes. The buttons only answer the store and never touch the sheet, which
 * closes when Update next finds nothing pending. The component sits on the root and not on the
 * sheet, so hiding the sheet does not switch off the object that does the polling.
 */
#include "scenes/StoreSheetView.h"

#include "economy/RubyPacks.h"
#include "engine/core/Node.h"
#include "engine/platform/Purchases.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "scenes/PersistentServices.h"
#include "scenes/dialogs/DialogKit.h"

using namespace DialogKit;

namespace {

// Over the dialogs and under an advert: the store answers the shop, which is a dialog.
constexpr int kStoreSortingOrder = 150;

// An id outside kRubyPacks comes back unchanged, so the card still names the product.
std::string ProductCaption(const std::string& productId) {
    for (const RubyPack& pack : kRubyPacks)
        if (productId == pack.productId) return std::to_string(pack.rubies) + " ياقوتة";
    return productId;
}

}  // namespace

engine::Node& StoreSheetView::Build(engine::Node& parent) {
    engine::SimulatedStore& store = engine::Purchases::Simulated();
    for (const RubyPack& pack : kRubyPacks) store.SetProduct(pack.productId, pack.simulatedPrice);

    engine::Node& root = parent.AddChild("StoreSheet");
    root.AddComponent<engine::Canvas>().SetSortingOrder(kStoreSortingOrder);
    auto& view = root.AddComponent<StoreSheetView>();
    engine::Node& sheet = root.AddChild("Sheet");
    Stretch(sheet);
    Fill(sheet, "", engine::Color(0, 0, 0, 0.6f), true);
    sheet.SetActive(false);
    view.sheet = &sheet;
    return root;
}

// The card is laid out when a purchase first waits: most launches never show it.
void StoreSheetView::BuildCard() {
    engine::Node& card = Place(sheet->AddChild("Card"), {0, -240}, {680, 520});
    Fill(card, "@rounded:30", engine::Color::White());
    Text(card, "Title", "متجر تجريبي: تأكيد الشراء", {0, 190}, {620, 70}, 34, Ink);
    product = &Text(card, "Product", "", {0, 100}, {620, 70}, 40, Teal);
    price = &Text(card, "Price", "", {0, 20}, {620, 80}, 52, Ink, engine::FontFace::Latin);
    Text(card, "Note", "لن يُدفع شيء فعلاً", {0, -55}, {620, 50}, 26, Muted);
    MakeButton(card, "Buy", "اشترِ", {140, -170}, {240, 90}, Accent, Ink,
               [] { engine::Purchases::Simulated().Confirm(); });
    MakeButton(card, "Cancel", "إلغاء", {-140, -170}, {240, 90}, Ink, Card,
               [] { engine::Purchases::Simulated().Cancel(); });
}

void StoreSheetView::Update() {
    const engine::SimulatedStore& store = engine::Purchases::Simulated();
    const std::string& pending = store.pendingProduct();
    // The product label doubles as the "card is built" flag: BuildCard sets it, so the card is
    // laid out once.
    if (sheet && !pending.empty() && !product) BuildCard();
    if (sheet && sheet->activeSelf() != !pending.empty()) sheet->SetActive(!pending.empty());
    // Texts are set only when the pending id changes. An empty id is remembered too, so buying the
    // same pack again after an Update with nothing pending fills the card afresh.
    if (pending == shown_) return;
    shown_ = pending;
    if (pending.empty()) return;
    if (product) product->SetText(Shaped(ProductCaption(pending)));
    if (price) price->SetText(store.pendingPrice());
}
