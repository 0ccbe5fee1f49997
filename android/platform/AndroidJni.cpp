/*
 * Wraps the JNI steps behind a call to a static method of the activity: Static finds the method on
 * the cached class, String and Utf8 convert text, and Failed logs and clears an exception. Failed
 * has to follow each Java call, because JNI permits only a few functions while an exception is
 * pending.
 */
#include "AndroidJni.h"

#include <SDL_system.h>

#include "engine/core/Log.h"

namespace harf::android {

JNIEnv* AndroidJni::Env() {
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

jclass AndroidJni::Activity() {
    static jclass cls = [] {
        JNIEnv* env = Env();
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        jclass local = env->GetObjectClass(activity);
        // A local reference would die when native code returns to Java, so the class kept in the
        // static needs a global one. It is never released and serves for the life of the process.
        auto global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        // SDL returns the activity as a new local reference that the caller has to delete.
        env->DeleteLocalRef(activity);
        return global;
    }();
    return cls;
}

jmethodID AndroidJni::Static(const char* name, const char* signature) {
    jmethodID id = Env()->GetStaticMethodID(Activity(), name, signature);
    // A failed lookup leaves a Java exception pending. Clearing it here lets callers simply return
    // on a null id.
    if (!id) Failed(name);
    return id;
}

jstring AndroidJni::String(const std::string& text) {
    return Env()->NewStringUTF(text.c_str());
}

std::string AndroidJni::Utf8(jstring text) {
    return Utf8(Env(), text);
}

std::string AndroidJni::Utf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

bool AndroidJni::CallBool(const char* name, const std::string& text) {
    jmethodID m = Static(name, "(Ljava/lang/String;)Z");
    if (!m) return false;
    jstring s = String(text);
    const bool result = Env()->CallStaticBooleanMethod(Activity(), m, s);
    Env()->DeleteLocalRef(s);
    // Failed stands on the left so that it runs even when result is false; otherwise an exception
    // could stay pending into the next JNI call.
    return !Failed(name) && result;
}

bool AndroidJni::CallVoid(const char* name, const std::string& text) {
    jmethodID m = Static(name, "(Ljava/lang/String;)V");
    if (!m) return false;
    jstring s = String(text);
    Env()->CallStaticVoidMethod(Activity(), m, s);
    Env()->DeleteLocalRef(s);
    return !Failed(name);
}

bool AndroidJni::Failed(const char* what) {
    JNIEnv* env = Env();
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::Log::Error(std::string("Java call failed: ") + what);
    return true;
}

}  // namespace harf::android
