package org.harf.game;

import android.content.Context;
import android.speech.tts.TextToSpeech;
import android.speech.tts.UtteranceProgressListener;

import java.io.File;
import java.util.Locale;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * The device's text-to-speech engine for AndroidSpeech: synthesize writes a WAV file and
 * blocks the calling (speech worker) thread until the engine is done with it.
 */
final class HarfSpeech {
    private static TextToSpeech tts;
    private static volatile boolean ready;
    private static CountDownLatch done;
    private static volatile boolean succeeded;

    static void start(Context context) {
        tts = new TextToSpeech(context, status -> ready = status == TextToSpeech.SUCCESS);
        tts.setOnUtteranceProgressListener(new UtteranceProgressListener() {
            @Override public void onStart(String id) {}
            @Override public void onDone(String id) { finish(true); }
            @Override public void onError(String id) { finish(false); }
        });
    }

    static void stop() {
        if (tts != null) tts.shutdown();
        tts = null;
        ready = false;
    }

    static boolean available() {
        return ready;
    }

    static boolean hasVoice(String language) {
        return ready && tts.isLanguageAvailable(Locale.forLanguageTag(language))
                >= TextToSpeech.LANG_AVAILABLE;
    }

    static synchronized boolean synthesize(String text, String language, String wavPath) {
        if (!hasVoice(language)) return false;
        tts.setLanguage(Locale.forLanguageTag(language));
        done = new CountDownLatch(1);
        succeeded = false;
        if (tts.synthesizeToFile(text, null, new File(wavPath), "harf") != TextToSpeech.SUCCESS)
            return false;
        try {
            return done.await(10, TimeUnit.SECONDS) && succeeded;
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return false;
        }
    }

    private static void finish(boolean ok) {
        succeeded = ok;
        if (done != null) done.countDown();
    }
}
