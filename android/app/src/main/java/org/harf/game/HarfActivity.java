package org.harf.game;

import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;

import androidx.core.content.FileProvider;

import java.io.File;

import org.libsdl.app.SDLActivity;

/**
 * SDL's activity with the game's libraries and the static bridge the C++ platform layer calls
 * (android/platform/Android*.cpp). Every bridge method runs on the game thread and hands work
 * that needs the UI thread to it.
 */
public class HarfActivity extends SDLActivity {
    static HarfActivity current;
    private static String launchNotificationData;

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        current = this;
        launchNotificationData = NotificationReceiver.dataOf(getIntent());
        super.onCreate(savedInstanceState);
        HarfSpeech.start(this);
    }

    @Override
    protected void onNewIntent(Intent intent) {
        super.onNewIntent(intent);
        String data = NotificationReceiver.dataOf(intent);
        if (data != null) launchNotificationData = data;
    }

    @Override
    protected void onDestroy() {
        HarfSpeech.stop();
        super.onDestroy();
    }

    // ---- sharing ----

    /** ACTION_SEND with text, or with a file of the files folder through the FileProvider. */
    public static boolean share(String type, String text, String subject, String stream) {
        HarfActivity activity = current;
        if (activity == null) return false;
        Intent send = new Intent(Intent.ACTION_SEND);
        send.setType(type.isEmpty() ? "text/plain" : type);
        if (!text.isEmpty()) send.putExtra(Intent.EXTRA_TEXT, text);
        if (!subject.isEmpty()) send.putExtra(Intent.EXTRA_SUBJECT, subject);
        if (!stream.isEmpty()) {
            Uri uri = FileProvider.getUriForFile(activity, activity.getPackageName() + ".files",
                    new File(stream.replaceFirst("^file://", "")));
            send.putExtra(Intent.EXTRA_STREAM, uri);
            send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        }
        activity.runOnUiThread(() -> activity.startActivity(Intent.createChooser(send, null)));
        return true;
    }

    // ---- local notifications ----

    public static void scheduleNotification(int id, long delayMs, String title, String message,
            String ticker, boolean sound, boolean vibrate, boolean exact, String data) {
        if (current != null)
            NotificationReceiver.schedule(current, id, delayMs, title, message, ticker, sound,
                    vibrate, exact, data);
    }

    public static void cancelAllNotifications() {
        if (current != null) NotificationReceiver.cancelAll(current);
    }

    public static String launchNotificationData() {
        return launchNotificationData;
    }

    public static void clearLaunchNotificationData() {
        launchNotificationData = null;
    }

    // ---- adverts (HarfAds wraps the three networks' SDKs) ----

    public static int adsInitialize(String appId) { return HarfAds.initialize(current, appId); }
    public static int adsCreateBanner(String unitId) { return HarfAds.createBanner(current, unitId); }
    public static int adsLoadBanner(int banner) { return HarfAds.loadBanner(banner); }
    public static int adsShowBanner(int banner) { return HarfAds.showBanner(banner); }
    public static int adsDestroyBanner(int banner) { return HarfAds.destroyBanner(banner); }
    public static int adsCreateInterstitial(String unitId) { return HarfAds.createInterstitial(current, unitId); }
    public static int adsLoadInterstitial(int interstitial) { return HarfAds.loadInterstitial(interstitial); }
    public static int adsIsInterstitialLoaded(int interstitial) { return HarfAds.isInterstitialLoaded(interstitial) ? 1 : 0; }
    public static int adsShowInterstitial(int interstitial) { return HarfAds.showInterstitial(interstitial); }
    public static int adsLoadRewarded(String unitId) { return HarfAds.loadRewarded(current, unitId); }
    public static int adsShowRewarded(int unused) { return HarfAds.showRewarded(); }
    public static void videoInitialize(String gameId, boolean testMode) { HarfAds.videoInitialize(current, gameId, testMode); }
    public static boolean videoIsReady(String placement) { return HarfAds.videoIsReady(placement); }
    public static void videoShow(String placement) { HarfAds.videoShow(current, placement); }
    public static void placementsInit(String lines) { HarfAds.placementsInit(current, lines); }
    public static void placementsLoad(String placement) { HarfAds.placementsLoad(placement); }
    public static void placementsPlay(String lines) { HarfAds.placementsPlay(lines); }
    public static boolean placementsAvailable(String placement) { return HarfAds.placementsAvailable(placement); }

    // ---- speech ----

    public static boolean speechAvailable(String unused1, String unused2) { return HarfSpeech.available(); }
    public static boolean speechHasVoice(String language, String unused) { return HarfSpeech.hasVoice(language); }
    public static boolean speechSynthesize(String text, String language, String wavPath) {
        return HarfSpeech.synthesize(text, language, wavPath);
    }
}
