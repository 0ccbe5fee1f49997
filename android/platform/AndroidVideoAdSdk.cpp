/*
 * Starts video adverts through Java and delivers each outcome to the callback given to Show. Show
 * keeps the callback in pending_ under its placement, and OnResult takes it out and calls it.
 * OnResult is reached from the native function through AndroidEventQueue, or straight from Show
 * when the Java call fails.
 */
#include "AndroidVideoAdSdk.h"

#include "AndroidEventQueue.h"
#include "AndroidJni.h"

namespace harf::android {

AndroidVideoAdSdk* AndroidVideoAdSdk::instance = nullptr;

AndroidVideoAdSdk::AndroidVideoAdSdk() {
    instance = this;
}
AndroidVideoAdSdk::~AndroidVideoAdSdk() {
    if (instance == this) instance = nullptr;
}

void AndroidVideoAdSdk::Initialize(const std::string& gameId, bool testMode) {
    if (jmethodID init = AndroidJni::Static("videoInitialize", "(Ljava/lang/String;Z)V")) {
        jstring id = AndroidJni::String(gameId);
        AndroidJni::Env()->CallStaticVoidMethod(AndroidJni::Activity(), init, id,
                                                static_cast<jboolean>(testMode));
        AndroidJni::Env()->DeleteLocalRef(id);
        AndroidJni::Failed("videoInitialize");
    }
}

bool AndroidVideoAdSdk::IsReady(const std::string& placement) const {
    return AndroidJni::CallBool("videoIsReady", placement);
}

void AndroidVideoAdSdk::Show(const std::string& placement, ResultCallback callback) {
    // Here the callback runs before Show returns, and neither showing_ nor pending_ is touched.
    if (!IsReady(placement)) {
        if (callback) callback(ShowResult::Failed);
        return;
    }
    // Stored before the Java call, because the failure path below calls OnResult at once and must
    // find the entry.
    pending_[placement] = std::move(callback);
    showing_ = true;
    // A call that cannot be made fails at once; HarfAds answers the others.
    if (!AndroidJni::CallVoid("videoShow", placement)) OnResult(placement, 0);
}

void AndroidVideoAdSdk::OnResult(const std::string& placement, int result) {
    // Lowered before the callback runs, so isShowing is already false inside it.
    showing_ = false;
    auto it = pending_.find(placement);
    if (it == pending_.end()) return;
    // Moved out and erased before it is called, so the callback may show the same placement again
    // without losing the new entry. A result with no entry is ignored above.
    ResultCallback callback = std::move(it->second);
    pending_.erase(it);
    // An empty callback is allowed and skipped. Any number other than 1 or 2 counts as Failed.
    if (callback)
        callback(result == 2   ? ShowResult::Finished
                 : result == 1 ? ShowResult::Skipped
                               : ShowResult::Failed);
}

}  // namespace harf::android

extern "C" JNIEXPORT void JNICALL Java_org_harf_game_HarfAds_nativeOnVideoResult(JNIEnv* env,
                                                                                 jclass,
                                                                                 jstring placement,
                                                                                 jint result) {
    // Copied now, since the Java string is not valid once this call returns and the task runs
    // later.
    std::string p = harf::android::AndroidJni::Utf8(env, placement);
    harf::android::AndroidEventQueue::Post([p, result] {
        if (auto* videos = harf::android::AndroidVideoAdSdk::instance) videos->OnResult(p, result);
    });
}
