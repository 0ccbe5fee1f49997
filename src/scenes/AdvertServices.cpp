/*
 * Assembles the advert and sharing objects under the persistent node and connects them to the
 * dialog controller, if there is one. The controller receives the rewarded-video template and a
 * pointer to the advert service, which is how dialogs reach the adverts. The network components
 * sit on child nodes of one adverts node, beside the clock and the overlay.
 */
#include "scenes/AdvertServices.h"

#include "economy/Admob_Controler.h"
#include "economy/AdsManager.h"
#include "economy/NetworkAdvertService.h"
#include "economy/RewardVideo.h"
#include "economy/RewardedVideoDialog.h"
#include "economy/VideoAdsController.h"
#include "economy/VungleController.h"
#include "engine/core/Node.h"
#include "engine/platform/AdNetworkClock.h"
#include "scenes/AdOverlayView.h"
#include "scenes/dialogs/RewardedDialogs.h"
#include "ui/ButtonRate.h"
#include "ui/DialogController.h"
#include "ui/MoreApps.h"
#include "ui/ShareImageCanvas.h"
#include "ui/ShareLink.h"

using engine::Node;

void BuildAdvertServices(Node& persistent) {
    // Stays null when the node or its component is absent; the two hookups are then skipped, but
    // all the services are still built.
    DialogController* controller = nullptr;
    if (Node* dialogs = persistent.Find("DialogController"))
        controller = dialogs->GetComponent<DialogController>();
    // Stores the builder function itself, in the slot indexed by the dialog type; no dialog is
    // built here.
    if (controller)
        controller->baseDialogs[static_cast<std::size_t>(DialogType::RewardedVideo)] =
            BuildRewardedVideoDialog;

    Node& adverts = persistent.AddChild("Adverts");
    adverts.AddComponent<engine::AdNetworkClock>();
    auto& service = adverts.AddComponent<NetworkAdvertService>();
    // The controller keeps a plain pointer, so the adverts node must live as long as the
    // controller uses it.
    if (controller) controller->adverts = &service;
    adverts.AddChild("AdsManager").AddComponent<AdsManager>();
    adverts.AddChild("Admob_Controler").AddComponent<Admob_Controler>();
    adverts.AddChild("VideoAdsController").AddComponent<VideoAdsController>();
    auto& vungle = adverts.AddChild("VungleController").AddComponent<VungleController>();
    vungle.VungleAppID = AdSettings::kPlacementAppId;
    vungle.PlacementID_1_DEFAULT = AdSettings::kPlacementDefault;
    vungle.PlacementID_2_INTERSTITIAL = AdSettings::kPlacementInterstitial;
    vungle.PlacementID_3_REWARD = AdSettings::kPlacementReward;
    // The first network's controller pays its rewarded video already.
    adverts.AddChild("RewardVideo").AddComponent<RewardVideo>().listenToSharedVideo = false;
    AdOverlayView::Build(adverts);

    Node& sharing = persistent.AddChild("Sharing");
    sharing.AddComponent<ShareImageCanvas>().mensaje = "جرّب لعبة حرف: ألغاز كلمات عربية";
    sharing.AddComponent<ShareLink>();
    sharing.AddComponent<MoreApps>();
    sharing.AddComponent<ButtonRate>();
}
