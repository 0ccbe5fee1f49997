/*
 * Looks up dialog types by name or number in a table indexed by the enum value; names are tried
 * first and must match in case.
 */
#include "ui/DialogType.h"

#include <array>
#include <charconv>

namespace {

// The size comes from kDialogTypeCount, so an extra name fails to compile, but a missing one only
// leaves an empty entry at the end.
constexpr std::array<std::string_view, kDialogTypeCount> kNames = {
    "PromoteQuit",
    "PromotePopup",
    "QuitGame",
    "Pause",
    "Settings",
    "YesNo",
    "Ok",
    "Shop",
    "InviteFriends",
    "HowtoPlay",
    "ExtraWord",
    "Win",
    "RewardedVideo",
    "MenuDialog",
    "removeAdsDialog",
    "LoadingScreen",
    "RateUsScreen",
    "RewardVideoDialog",
    "About",
    "PlayBtnDialog",
};

}  // namespace

std::string_view DialogTypeName(DialogType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}

std::optional<DialogType> ParseDialogType(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<DialogType>(i);
    int value = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "7" gives Shop; "20" and "-1" parse as numbers but fall outside the range.
    if (ec == std::errc() && ptr == text.data() + text.size() && value >= 0 &&
        value < static_cast<int>(kDialogTypeCount))
        return static_cast<DialogType>(value);
    return std::nullopt;
}
