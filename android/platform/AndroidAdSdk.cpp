/*
 * Forwards banner, interstitial and rewarded-video requests to static Java methods and turns the
 * Java side's reports into engine events. Requests go out through CallInt, which finds the method,
 * calls it and clears what it threw. Reports come in on a Java thread through the native function
 * at the end, which posts a task to AndroidEventQueue; when the task runs, it finds the object
 * through instance and calls OnEvent. OnEvent and the rewarded-video methods share
 * rewardedLoaded_, so that question is answered without a Java call.
 */
#include "AndroidAdSdk.h"

#include "AndroidEventQueue.h"
#include "AndroidJni.h"

namespace harf::android {
namespace {

// HarfAds.<name>(int) -> int / void / boolean, the shapes most calls have.
int CallInt(const char* name, const char* signature, jint handle, const std::string* text) {
    // A non-null text selects the String form of the call and handle is then ignored, so signature
    // must match: "(Ljava/lang/String;)I" with a text, "(I)I" without.
    JNIEnv* env = AndroidJni::Env();
    jmethodID m = AndroidJni::Static(name, signature);
    if (!m) return -1;
    jint out = 0;
    if (text) {
        jstring s = AndroidJni::String(*text);
        out = env->CallStaticIntMethod(AndroidJni::Activity(), m, s);
        // Local references last until native code returns to Java, so a long-running loop would
        // pile them up. JNI allows this call even while an exception is pending.
        env->DeleteLocalRef(s);
    } else {
        out = env->CallStaticIntMethod(AndroidJni::Activity(), m, handle);
    }
    // After a throw the returned number means nothing, so -1 replaces it, the same value as for a
    // method that was not found. IsInterstitialLoaded compares with 1 and so reads either failure
    // as not loaded.
    return AndroidJni::Failed(name) ? -1 : out;
}

}  // namespace

AndroidAdSdk* AndroidAdSdk::instance = nullptr;

AndroidAdSdk::AndroidAdSdk() {
    instance = this;
}
AndroidAdSdk::~AndroidAdSdk() {
    // If another object has registered itself since, its registration must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

void AndroidAdSdk::Initialize(const std::string& appId) {
    CallInt("adsInitialize", "(Ljava/lang/String;)I", 0, &appId);
}
engine::AdSdk::Handle AndroidAdSdk::CreateBanner(const std::string& unitId) {
    return CallInt("adsCreateBanner", "(Ljava/lang/String;)I", 0, &unitId);
}
void AndroidAdSdk::LoadBanner(Handle banner) {
    CallInt("adsLoadBanner", "(I)I", banner, nullptr);
}
void AndroidAdSdk::ShowBanner(Handle banner) {
    CallInt("adsShowBanner", "(I)I", banner, nullptr);
}
void AndroidAdSdk::DestroyBanner(Handle banner) {
    CallInt("adsDestroyBanner", "(I)I", banner, nullptr);
}
engine::AdSdk::Handle AndroidAdSdk::CreateInterstitial(const std::string& unitId) {
    return CallInt("adsCreateInterstitial", "(Ljava/lang/String;)I", 0, &unitId);
}
void AndroidAdSdk::LoadInterstitial(Handle interstitial) {
    CallInt("adsLoadInterstitial", "(I)I", interstitial, nullptr);
}
bool AndroidAdSdk::IsInterstitialLoaded(Handle interstitial) const {
    return CallInt("adsIsInterstitialLoaded", "(I)I", interstitial, nullptr) == 1;
}
void AndroidAdSdk::ShowInterstitial(Handle interstitial) {
    CallInt("adsShowInterstitial", "(I)I", interstitial, nullptr);
}
void AndroidAdSdk::LoadRewardedVideo(const std::string& unitId) {
    // Dropped before the request goes out, so an earlier advert's state is not reported for the
    // new one; only a "rewardedLoaded" event sets it again.
    rewardedLoaded_ = false;
    CallInt("adsLoadRewarded", "(Ljava/lang/String;)I", 0, &unitId);
}
bool AndroidAdSdk::IsRewardedVideoLoaded() const {
    return rewardedLoaded_;
}
void AndroidAdSdk::ShowRewardedVideo() {
    // Cleared whether or not the Java call succeeds, so another show needs a fresh
    // "rewardedLoaded" first.
    rewardedLoaded_ = false;
    CallInt("adsShowRewarded", "(I)I", 0, nullptr);
}

void AndroidAdSdk::OnEvent(const std::string& event, const std::string& text, double amount) {
    if (event == "rewardedLoaded") {
        // Set before the event is raised, so a handler that asks IsRewardedVideoLoaded already
        // gets true. Event names that match no branch are ignored.
        rewardedLoaded_ = true;
        onRewardedLoaded.Raise();
    } else if (event == "rewardedFailedToLoad") {
        onRewardedFailedToLoad.Raise(text);
    } else if (event == "rewardedOpening") {
        onRewardedOpening.Raise();
    } else if (event == "rewardedStarted") {
        onRewardedStarted.Raise();
    } else if (event == "rewarded") {
        // Here text is the reward's type: amount 10 with text "coins" raises Reward{10, "coins"}.
        onRewarded.Raise(Reward{amount, text});
    } else if (event == "rewardedClosed") {
        onRewardedClosed.Raise();
    } else if (event == "rewardedLeftApplication") {
        onRewardedLeftApplication.Raise();
    }
}

}  // namespace harf::android

// HarfAds.nativeOnAdEvent, on a Java thread.
extern "C" JNIEXPORT void JNICALL Java_org_harf_game_HarfAds_nativeOnAdEvent(JNIEnv* env, jclass,
                                                                             jstring event,
                                                                             jstring text,
                                                                             jdouble amount) {
    using harf::android::AndroidJni;
    // The jstrings are valid only during this call and on this thread, so their text is copied
    // before the task is posted.
    std::string e = AndroidJni::Utf8(env, event), t = AndroidJni::Utf8(env, text);
    harf::android::AndroidEventQueue::Post([e, t, amount] {
        // Looked up when the task runs, not when it is posted: if the object is gone by then, the
        // event is dropped.
        if (auto* ads = harf::android::AndroidAdSdk::instance) ads->OnEvent(e, t, amount);
    });
}
