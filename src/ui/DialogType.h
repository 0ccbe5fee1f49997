#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Every kind of pop-up; the value indexes the dialog controller's templates.
enum class DialogType : std::int32_t {
    PromoteQuit = 0,
    PromotePopup = 1,
    QuitGame = 2,
    Pause = 3,
    Settings = 4,
    YesNo = 5,
    Ok = 6,
    Shop = 7,
    InviteFriends = 8,
    HowtoPlay = 9,
    ExtraWord = 10,
    Win = 11,
    RewardedVideo = 12,
    MenuDialog = 13,
    removeAdsDialog = 14,
    LoadingScreen = 15,
    RateUsScreen = 16,
    RewardVideoDialog = 17,
    About = 18,
    PlayBtnDialog = 19,
};

inline constexpr std::size_t kDialogTypeCount = 20;

// The member's name ("Shop"), or "?" outside the range.
std::string_view DialogTypeName(DialogType type);
// By member name or by number; nullopt when neither.
std::optional<DialogType> ParseDialogType(std::string_view text);
