#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AudioPlayer;

// The one player of background tracks; a change of track fades the old one out first.
class Music : public engine::Component {
  public:
    enum class Type : std::int32_t { None = 0, Menu = 1, Main_0 = 2, Main_1 = 3, Main_2 = 4 };

    static inline Music* instance = nullptr;

    AudioPlayer* audioSource = nullptr;
    std::vector<std::string> musicClips;  // by Music::Type
    Type currentType = Type::None;

    static constexpr const char* kEnabledKey = "music_enabled";
    static constexpr float kFadeStep = 0.2f;
    static constexpr float kFadeInterval = 0.1f;

    bool IsEnabled() const;
    bool IsMuted() const { return !IsEnabled(); }
    void SetEnabled(bool enabled, bool updateMusic);
    void UpdateSetting();

    void Play(Type type);
    void Play() { Play(currentType); }
    // By member name ("Menu", "Main_0"); unknown names are logged and change nothing.
    void Play(std::string_view typeName);
    static std::optional<Type> ParseType(std::string_view name);
    void Stop();
    // True while a change of track is under way.
    bool changing() const { return pending_.has_value(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "Music"; }

  private:
    engine::Routine PlayNewMusic();

    // The track the running change routine ends on; a second request retargets it.
    std::optional<Type> pending_;
};
