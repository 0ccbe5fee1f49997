#pragma once
// Android has no desktop notification service. The desktop notifier still compiles against
// these do-nothing declarations, and is never used: the Android build installs
// AndroidNotifications before the first scene.
typedef struct _NotifyNotification NotifyNotification;
typedef struct _GError {
    int code;
} GError;
inline bool notify_is_initted() {
    return false;
}
inline bool notify_init(const char*) {
    return false;
}
inline NotifyNotification* notify_notification_new(const char*, const char*, const char*) {
    return nullptr;
}
inline bool notify_notification_show(NotifyNotification*, GError**) {
    return false;
}
inline void g_error_free(GError*) {}
inline void g_object_unref(void*) {}
#define G_OBJECT(o) (static_cast<void*>(o))
