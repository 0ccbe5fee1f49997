/*
 * Schedules and cancels notifications through static Java methods and holds the data of the one
 * that launched the game. The constructor reads that data once into launchData_, and LaunchData
 * answers from this copy until ClearLaunchData drops it and tells the Java side to clear its own.
 * If a Java method is not found, the request is given up after the lookup has logged it.
 */
#include "AndroidNotifications.h"

#include "AndroidJni.h"

namespace harf::android {

AndroidNotifications::AndroidNotifications() {
    jmethodID launch = AndroidJni::Static("launchNotificationData", "()Ljava/lang/String;");
    if (!launch) return;
    auto data = static_cast<jstring>(
        AndroidJni::Env()->CallStaticObjectMethod(AndroidJni::Activity(), launch));
    // Failed comes first so that an exception is cleared in every case. A null result leaves
    // launchData_ without a value, while an empty string is stored as a value.
    if (!AndroidJni::Failed("launchNotificationData") && data) {
        launchData_ = AndroidJni::Utf8(data);
        AndroidJni::Env()->DeleteLocalRef(data);
    }
}

void AndroidNotifications::Schedule(const engine::LocalNotification& n) {
    JNIEnv* env = AndroidJni::Env();
    jmethodID schedule = AndroidJni::Static(
        "scheduleNotification",
        "(IJLjava/lang/String;Ljava/lang/String;Ljava/lang/String;ZZZLjava/lang/String;)V");
    if (!schedule) return;
    jstring title = AndroidJni::String(n.title);
    jstring message = AndroidJni::String(n.message);
    jstring ticker = AndroidJni::String(n.ticker);
    jstring data = AndroidJni::String(n.data);
    // The arguments pass through a variadic call, so the casts must give exactly the types in the
    // signature, such as jlong for J. Seconds become whole milliseconds: 2.5 gives 2500.
    env->CallStaticVoidMethod(AndroidJni::Activity(), schedule, static_cast<jint>(n.id),
                              static_cast<jlong>(n.delaySeconds * 1000.0), title, message, ticker,
                              static_cast<jboolean>(n.sound), static_cast<jboolean>(n.vibrate),
                              static_cast<jboolean>(n.exactTime), data);
    for (jstring s : {title, message, ticker, data}) env->DeleteLocalRef(s);
    AndroidJni::Failed("scheduleNotification");
}

void AndroidNotifications::CancelAll() {
    if (jmethodID cancel = AndroidJni::Static("cancelAllNotifications", "()V")) {
        AndroidJni::Env()->CallStaticVoidMethod(AndroidJni::Activity(), cancel);
        AndroidJni::Failed("cancelAllNotifications");
    }
}

void AndroidNotifications::ClearLaunchData() {
    // The copy goes first, so LaunchData is empty afterwards even when the Java method cannot be
    // found.
    launchData_.reset();
    if (jmethodID clear = AndroidJni::Static("clearLaunchNotificationData", "()V")) {
        AndroidJni::Env()->CallStaticVoidMethod(AndroidJni::Activity(), clear);
        AndroidJni::Failed("clearLaunchNotificationData");
    }
}

}  // namespace harf::android
