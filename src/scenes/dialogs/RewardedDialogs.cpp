/*
 * Builds the rewarded-video dialog: a thank-you message, the amount, a claim button and an offer
 * of one more video. RewardedVideoDialog receives the labels it writes to, while RewardedButton
 * receives the watch button and the countdown that takes its place. The wiring is done here, after
 * all the nodes exist.
 */
#include "scenes/dialogs/RewardedDialogs.h"

#include "economy/CloseifWatched.h"
#include "economy/RewardedButton.h"
#include "economy/RewardedVideoDialog.h"
#include "economy/TimerText.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "scenes/dialogs/DialogKit.h"

using engine::Node;
using namespace DialogKit;

namespace {

// Seconds before the next video may be asked for.
constexpr int kNextVideoSeconds = 30;

}  // namespace

Node& BuildRewardedVideoDialog(Node& parent) {
    Frame f = Make<RewardedVideoDialog>(parent, "RewardedVideo", {620, 640}, "مكافأة الفيديو");
    auto* dialog = f.root->GetComponent<RewardedVideoDialog>();
    f.root->AddComponent<CloseifWatched>();
    Node& panel = *f.panel;

    // {0} marks the place of the amount in the message.
    dialog->messageFormat = "شكراً على المشاهدة! لك {0} ياقوتة";
    dialog->messageText = &Text(panel, "Message", "", {0, 175}, {560, 80}, 30, Ink);
    // The same label seen as a node: messageText and message must keep pointing at one object, as
    // the sample text below is set through the node.
    dialog->message = &dialog->messageText->node();

    Node& pill = Place(panel.AddChild("Reward"), {0, 60}, {300, 110});
    Fill(pill, "@rounded:55", Ink);
    Node& gem = Place(pill.AddChild("Ruby"), {95, 0}, {64, 64});
    ViewKit::Gem(gem);
    dialog->amountText =
        &Text(pill, "Amount", "", {-30, 3}, {180, 90}, 56, Card, engine::FontFace::Latin);

    MakeButton(panel, "Claim", "استلم", {0, -70}, {300, 90}, DeepGreen, engine::Color::White(),
               [dialog] { dialog->Claim(); });

    // One more video, then a pause before the next.
    Node& more = Place(panel.AddChild("MoreVideo"), {0, -195}, {520, 100});
    auto& rewarded = more.AddComponent<RewardedButton>();
    // Made without a handler, because its click needs both the dialog and the RewardedButton; it
    // is attached further down.
    auto& watch = MakeButton(more, "Watch", "شاهد فيديو آخر", {0, 0}, {420, 84}, Accent, Ink, {});
    rewarded.content = &watch.node();
    // Has the same centre and size as the watch button, so the two overlap exactly. It starts
    // inactive, leaving the button in view.
    Node& holder = Place(more.AddChild("Countdown"), {0, 0}, {420, 84});
    Fill(holder, "@rounded:42", Teal, true);
    Text(holder, "Caption", "الفيديو التالي بعد", {60, 0}, {260, 70}, 28, Card);
    auto& timer = Text(holder, "Time", "", {-130, 2}, {120, 70}, 34, Card, engine::FontFace::Latin)
                      .node()
                      .AddComponent<TimerText>();
    holder.SetActive(false);
    rewarded.adAvailableTextHolder = &holder;
    rewarded.timerText = &timer;
    RewardedButton* button = &rewarded;
    // The click passes through RewardedButton first, then asks the dialog for the video, and last
    // starts the 30-second countdown. Both captured pointers are components inside this dialog.
    watch.onClick.AddForever([dialog, button] {
        button->OnClick();
        dialog->showRewardVideo();
        button->ShowTimerText(kNextVideoSeconds);
    });
    // Shown until SetAmount names the amount; the format keeps its place for it.
    dialog->amountText->SetText("100");
    Dialog::SetText(dialog->message, "شكراً على المشاهدة! لك 100 ياقوتة");
    return *f.root;
}
