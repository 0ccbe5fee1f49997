/*
 * Sends an intent's type, text, subject and stream to the Java share method; Start is true only
 * when that method returned true and threw nothing.
 */
#include "AndroidShareIntent.h"

#include "AndroidJni.h"

namespace harf::android {

bool AndroidShareIntent::Start(const engine::Intent& intent) {
    // A missing extra becomes an empty string, so the Java method gets a string for each of its
    // four parameters.
    auto extra = [&](const char* key) {
        auto it = intent.extras.find(key);
        return it == intent.extras.end() ? std::string() : it->second;
    };
    JNIEnv* env = AndroidJni::Env();
    jmethodID share = AndroidJni::Static(
        "share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z");
    if (!share) return false;
    jstring type = AndroidJni::String(intent.type);
    jstring text = AndroidJni::String(extra(engine::Intent::EXTRA_TEXT));
    jstring subject = AndroidJni::String(extra(engine::Intent::EXTRA_SUBJECT));
    jstring stream = AndroidJni::String(extra(engine::Intent::EXTRA_STREAM));
    const bool ok =
        env->CallStaticBooleanMethod(AndroidJni::Activity(), share, type, text, subject, stream);
    for (jstring s : {type, text, subject, stream}) env->DeleteLocalRef(s);
    // Checked before ok, so an exception is cleared even when the result is false.
    return !AndroidJni::Failed("share") && ok;
}

}  // namespace harf::android
