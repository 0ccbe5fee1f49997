/*
 * Passes placement-advert requests to Java and raises engine events from what the Java side
 * reports. Lists are packed into one text by Lines, so that each request fits CallVoid or
 * CallBool, which take a single string. Reports arrive in the native function at the end and reach
 * OnEvent through AndroidEventQueue, on the object that instance names when the task runs.
 */
#include "AndroidPlacementAdSdk.h"

#include "AndroidEventQueue.h"
#include "AndroidJni.h"

namespace harf::android {
namespace {

// Lists cross JNI as one text, an entry a line: "name" or "key=value".
std::string Lines(const std::vector<std::string>& items) {
    // The last entry gets its line break too, and an empty list gives an empty text. An entry must
    // not contain a line break itself, as nothing is escaped.
    std::string out;
    for (const auto& item : items) out += item + "\n";
    return out;
}

}  // namespace

AndroidPlacementAdSdk* AndroidPlacementAdSdk::instance = nullptr;

AndroidPlacementAdSdk::AndroidPlacementAdSdk() {
    instance = this;
}
AndroidPlacementAdSdk::~AndroidPlacementAdSdk() {
    // A newer object's registration is left alone.
    if (instance == this) instance = nullptr;
}

void AndroidPlacementAdSdk::Init(const std::string& appId,
                                 const std::vector<std::string>& placements) {
    // Position tells the entries apart: the first line is the app id, each later one a placement.
    // Placements "a" and "b" make three lines.
    std::vector<std::string> lines{appId};
    lines.insert(lines.end(), placements.begin(), placements.end());
    AndroidJni::CallVoid("placementsInit", Lines(lines));
}

void AndroidPlacementAdSdk::LoadAd(const std::string& placement) {
    AndroidJni::CallVoid("placementsLoad", placement);
}

void AndroidPlacementAdSdk::PlayAd(const std::string& placement, const Options& options) {
    // The placement comes first, followed by one "key=value" line for each option; without options
    // the text is the placement's line alone.
    std::vector<std::string> lines{placement};
    for (const auto& [key, value] : options) lines.push_back(key + "=" + value);
    AndroidJni::CallVoid("placementsPlay", Lines(lines));
}

bool AndroidPlacementAdSdk::IsAdvertAvailable(const std::string& placement) const {
    return AndroidJni::CallBool("placementsAvailable", placement);
}

void AndroidPlacementAdSdk::OnEvent(const std::string& event, const std::string& placement,
                                    bool first, bool second) {
    // The flags matter for two events only: "finish" passes on both, "playable" just the first.
    // Unknown names raise nothing.
    if (event == "initialize")
        onInitialize.Raise();
    else if (event == "start")
        onAdStart.Raise(placement);
    else if (event == "finish")
        onAdFinish.Raise(placement, first, second);
    else if (event == "playable")
        onAdPlayableChanged.Raise(placement, first);
}

}  // namespace harf::android

extern "C" JNIEXPORT void JNICALL Java_org_harf_game_HarfAds_nativeOnPlacementEvent(
    JNIEnv* env, jclass, jstring event, jstring placement, jboolean first, jboolean second) {
    using harf::android::AndroidJni;
    std::string e = AndroidJni::Utf8(env, event), p = AndroidJni::Utf8(env, placement);
    const bool a = first, b = second;
    // Everything is captured by value, because the task runs after this call has returned and its
    // Java references have ended.
    harf::android::AndroidEventQueue::Post([e, p, a, b] {
        if (auto* ads = harf::android::AndroidPlacementAdSdk::instance) ads->OnEvent(e, p, a, b);
    });
}
