/*
 * Builds the pack list screen: a title bar with a back button, one scrolling list for each of the
 * three groups, and a notice for a group that is still locked. The saved active world picks the
 * title, the list that starts visible and the text of the notice. All the lists are built, hidden
 * ones included, and their items and scroll helpers go into the WorldController in group order.
 * PackListView is added last because it takes the finished item array together with the level
 * database.
 */
#include "scenes/WorldListScene.h"

#include <array>
#include <string>

#include "common/PrefCatalog.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GridTemplates.h"
#include "progress/CenterToObject.h"
#include "progress/ListScroll.h"
#include "progress/WorldController.h"
#include "progress/WorldItem.h"
#include "scenes/ListLook.h"
#include "scenes/MenuLook.h"
#include "scenes/PackListView.h"
#include "scenes/dialogs/DialogKit.h"
#include "ui/ButtonGotoScene.h"

using namespace DialogKit;
using engine::Node;
using engine::Vec2;

namespace {

// Packs of each group, numbered across the groups as the level content has them.
struct GroupPacks {
    const char* name;
    // Both ends are included: 0 to 16 is 17 packs, 17 to 142 is 126 and 143 to 202 is 60. Each
    // group starts right after the one before it, leaving no gap.
    int first, last;
};
constexpr std::array<GroupPacks, 3> kGroups = {
    GroupPacks{"مبتدئ", 0, 16}, GroupPacks{"متوسط", 17, 142}, GroupPacks{"متقدم", 143, 202}};

constexpr Vec2 kViewport{640, 1000};
constexpr Vec2 kItem{560, 116};
// Distance from the top of one row to the top of the next: 136 less the item's height of 116
// leaves a gap of 20.
constexpr float kPitch = 136;
constexpr float kTopPad = 24;

// subWorld counts from zero across all groups, while row starts again at zero in each. The first
// pack of the second group is subWorld 17 at row 0, and its node is named "Pack18".
WorldItem& BuildItem(Node& content, int world, int subWorld, int row) {
    Node& n = content.AddChild("Pack" + std::to_string(subWorld + 1));
    auto& rt = engine::EnsureRectTransform(n);
    // Anchor and pivot are both at the top centre, so rows run downwards as negative offsets: row
    // 2 sits at -(24 + 136 * 2) = -296.
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSize(kItem);
    rt.SetAnchoredPosition({0, -(kTopPad + kPitch * static_cast<float>(row))});
    Fill(n, "@rounded:58", Card, true);
    auto& button = n.AddComponent<engine::Button>();
    // The pack's number is in its name; the badge shows its state.
    ListLook::BuildBadge(n, {kItem.x / 2 - 64, 0}, 80);
    auto& item = n.AddComponent<WorldItem>();
    item.button = &button;
    item.playUnactive = "@rounded:58";
    item.playUnactiveColor = ListLook::ColorsOf(ListLook::Mark::Locked).plate;
    item.subWorldName = &Text(n, "SubWorldName", "الحزمة " + std::to_string(subWorld + 1), {20, 0},
                              {260, 80}, 38, Ink, engine::FontFace::ArabicBold);
    item.subWorldName->SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    // Levels won of the pack, in figures and as a bar that fills from the right.
    item.processText =
        &Text(n, "ProcessText", "", {-185, 12}, {130, 50}, 30, Ink, engine::FontFace::Latin);
    Node& bar = Place(n.AddChild("Progress"), {-185, -24}, {120, 8});
    Fill(bar, "@rounded:4", Ink.WithAlpha(0.25f));
    Node& fill = bar.AddChild("Fill");
    ViewKit::FromRight(fill, {0, 8});
    Fill(fill, "@rounded:4", Ink);
    fill.SetActive(false);
    item.world = world;
    item.subWorld = subWorld;
    return item;
}

}  // namespace

void BuildWorldListScene(engine::Scene& scene, LevelDatabase& database) {
    Node& canvas = MenuLook::BuildCanvas(scene.CreateRoot("Canvas"));
    auto& controller = canvas.AddComponent<WorldController>();
    controller.sceneName = kWorldListSceneName;
    controller.music = Music::Type::Menu;

    // The stored value may lie outside 0 to 2. The title then falls back to a general word, and
    // the first list is shown.
    const int active = PrefCatalog::GetInt(PrefCatalog::activeWorld);
    Node& top = Place(canvas.AddChild("TopBar"), {0, 575}, {720, 130});
    Text(top, "Title",
         active >= 0 && active < 3 ? kGroups[static_cast<std::size_t>(active)].name : "الحزم",
         {0, 0}, {440, 90}, 52, Palette::Cream, engine::FontFace::ArabicBold);
    engine::Button& back = MenuLook::RoundButton(top, "BackButton", "\u2192", {290, 0}, nullptr);
    auto& goBack = back.node().AddComponent<ButtonGotoScene>();
    goBack.sceneIndex = 0;
    goBack.useKeyCode = true;

    for (int g = 0; g < 3; ++g) {
        const GroupPacks& packs = kGroups[static_cast<std::size_t>(g)];
        Node& list = Place(canvas.AddChild("List" + std::to_string(g)), {0, -40}, kViewport);
        Node& content = list.AddChild("Content");
        auto& crt = engine::EnsureRectTransform(content);
        const int count = packs.last - packs.first + 1;
        // Padding at both ends, one pitch for each row but the last, and the last row's full
        // height. For 17 packs that is 48 + 136 * 16 + 116 = 2340.
        crt.SetSize({kViewport.x, kTopPad * 2 + kPitch * static_cast<float>(count - 1) + kItem.y});
        auto& scroll = list.AddComponent<ListScroll>();
        scroll.content = &content;
        // Packs are added in order across the groups, beginning at 0, so an item's index in
        // arrayWorldItem equals its subWorld. Reordering the groups or leaving a gap between them
        // would break that match.
        for (int s = packs.first; s <= packs.last; ++s)
            controller.arrayWorldItem.push_back(&BuildItem(content, g, s, s - packs.first));
        auto& center = list.AddComponent<CenterToObject>();
        center.scroll = &scroll;
        controller.CTObject.push_back(&center);
        // Exactly one list starts active: the saved group's, or the first when the saved value is
        // out of range.
        list.SetActive(g == active || (g == 0 && (active < 0 || active > 2)));
    }

    // A group not reached yet: how to reach it, in place of a list of locked packs.
    if (active >= 1 && active < 3) {
        // active is 1 or 2 here, so the group before it exists. The first group gets no notice, as
        // there is nothing to finish before it.
        const char* before = kGroups[static_cast<std::size_t>(active - 1)].name;
        Node& notice = Place(canvas.AddChild("UnreachedNotice"), {0, 60}, {600, 420});
        Fill(notice, "@rounded:40", Card, true);
        Text(notice, "Title", std::string("مجموعة ") + kGroups[active].name + " مقفلة", {0, 60},
             {560, 90}, 46, Ink, engine::FontFace::ArabicBold);
        Text(notice, "Message", std::string("أكمل كل حزم مجموعة ") + before + " لتفتحها", {0, -50},
             {560, 80}, 34, Ink);
        notice.SetActive(false);
        controller.unreachedNotice = &notice;
    }
    auto& packs = canvas.AddComponent<PackListView>();
    // Must follow the loop above; any earlier and the array would not yet hold every pack.
    packs.items = controller.arrayWorldItem;
    packs.database = &database;
}
