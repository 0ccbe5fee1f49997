package org.harf.game;

import android.app.Activity;

/**
 * The three advert networks behind AndroidAdSdk, AndroidVideoAdSdk and AndroidPlacementAdSdk.
 * Each method is where the network SDK's call goes; until an SDK is added to app/build.gradle
 * nothing fills, which the game handles as it does an empty network (no banner, videos fail
 * to load). SDK listeners report back through the native callbacks, on any thread.
 */
final class HarfAds {
    static native void nativeOnAdEvent(String event, String text, double amount);
    static native void nativeOnVideoResult(String placement, int result);
    static native void nativeOnPlacementEvent(String event, String placement, boolean first, boolean second);

    private static int nextHandle = 1;

    // Banner, interstitials, one rewarded video.
    static int initialize(Activity activity, String appId) { return 0; }
    static synchronized int createBanner(Activity activity, String unitId) { return nextHandle++; }
    static int loadBanner(int banner) { return 0; }
    static int showBanner(int banner) { return 0; }
    static int destroyBanner(int banner) { return 0; }
    static synchronized int createInterstitial(Activity activity, String unitId) { return nextHandle++; }
    static int loadInterstitial(int interstitial) { return 0; }
    static boolean isInterstitialLoaded(int interstitial) { return false; }
    static int showInterstitial(int interstitial) { return 0; }
    static int loadRewarded(Activity activity, String unitId) {
        nativeOnAdEvent("rewardedFailedToLoad", "no advert network in this build", 0);
        return 0;
    }
    static int showRewarded() { return 0; }

    // Video service: placements with a result.
    static void videoInitialize(Activity activity, String gameId, boolean testMode) {}
    static boolean videoIsReady(String placement) { return false; }
    static void videoShow(Activity activity, String placement) { nativeOnVideoResult(placement, 0); }

    // Placement network: "lines" hold the app id or placement first, then names or key=value.
    static void placementsInit(Activity activity, String lines) { nativeOnPlacementEvent("initialize", "", false, false); }
    static void placementsLoad(String placement) {}
    static void placementsPlay(String lines) {}
    static boolean placementsAvailable(String placement) { return false; }
}
