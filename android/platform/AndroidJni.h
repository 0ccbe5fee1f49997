#pragma once

#include <jni.h>

#include <string>

namespace harf::android {

// Calls into the activity's Java side (org.harf.game.HarfActivity) from the game's thread,
// which SDL has attached to the VM. Every bridge method is static and takes plain types.
class AndroidJni {
  public:
    static JNIEnv* Env();
    // HarfActivity's class, looked up once through the activity (the game thread's class
    // loader cannot find application classes by name).
    static jclass Activity();
    static jmethodID Static(const char* name, const char* signature);
    // Local reference to a Java string made from UTF-8 text.
    static jstring String(const std::string& text);
    static std::string Utf8(jstring text);
    // The same on a Java thread's own environment (native callbacks).
    static std::string Utf8(JNIEnv* env, jstring text);
    // HarfActivity.<name>(String) returning boolean / void, the commonest bridge shapes. A failed
    // call is logged; CallBool then reads false, CallVoid tells whether the call was made.
    static bool CallBool(const char* name, const std::string& text);
    static bool CallVoid(const char* name, const std::string& text);
    // Clears a pending Java exception, logging it; true when there was one.
    static bool Failed(const char* what);
};

}  // namespace harf::android
