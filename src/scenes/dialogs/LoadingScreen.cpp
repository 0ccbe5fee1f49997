/*
 * Builds the full-screen loading dialog directly on a Dialog component, without the card, ribbon
 * and close button that Make supplies. Two images work together on the track: an invisible filled
 * one that LoadingBar is given, and a visible bar that LoadingBarView resizes from it.
 */
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/dialogs/DialogKit.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/dialogs/LoadingBarView.h"
#include "ui/Dialog.h"
#include "ui/DialogAnimation.h"
#include "ui/LoadingBar.h"

using engine::Node;
using namespace DialogKit;

// Covers the whole screen while the next scene loads.
Node& BuildLoadingScreen(Node& parent) {
    Node& root = parent.AddChild("LoadingScreen");
    auto& dialog = root.AddComponent<Dialog>();
    dialog.enableAd = false;
    // 110, so the screen also covers dialogs at the usual order of 100.
    root.AddComponent<engine::Canvas>().SetSortingOrder(kDialogSortingOrder + 10);
    Node& panel = root.AddChild("Panel");
    Stretch(panel);
    Fill(panel, "@gradient:#1f6b63", engine::Color::FromHex("#0e3b3c"), true);

    Text(panel, "Logo", "حرف", {0, 120}, {400, 200}, 140, Accent, engine::FontFace::ArabicBold);
    dialog.title = &Text(panel, "Title", "جارٍ التحميل", {0, -40}, {500, 80}, 36, Card).node();

    Node& track = Place(panel.AddChild("Track"), {0, -130}, {440, 28});
    Fill(track, "@rounded:14", {1, 1, 1, 0.15f});
    // The filled image keeps the bar's count; what shows is the bar growing from the right.
    Node& fill = Place(track.AddChild("Fill"), {0, 0}, {440, 28});
    // Clear colour keeps this image unseen while its fillAmount can still be read by the view.
    auto& counted = Fill(fill, "", engine::Color::Clear());
    counted.SetType(engine::Image::Type::Filled);
    counted.SetFillAmount(0);
    fill.AddComponent<LoadingBar>().image = &counted;
    Node& shown = track.AddChild("Bar");
    auto& rt = ViewKit::FromRight(shown, {28, 28});
    Fill(shown, "@rounded:14", Accent);
    // Sits on the track, not on the bar, because the view deactivates the bar at zero and must
    // keep updating to bring it back.
    auto& view = track.AddComponent<LoadingBarView>();
    view.fill = &counted;
    view.bar = &rt;
    // Must match the track's width of 440, or a full bar would stop short or overrun.
    view.trackWidth = 440;

    DialogAnimation::Attach(dialog, panel, 0.15f, 0.15f);
    return root;
}
