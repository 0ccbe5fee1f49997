/*
 * Converts show options to text and back through one name table, so a name from DialogShowName
 * parses to the same option again.
 */
#include "ui/DialogShow.h"

#include <array>
#include <charconv>

namespace {

// The position in the table is the enum value, so the order must match DialogShow.
constexpr std::array<std::string_view, 5> kNames = {
    "DONT_SHOW_IF_OTHERS_SHOWING", "REPLACE_CURRENT", "STACK", "SHOW_PREVIOUS", "OVER_CURRENT",
};

}  // namespace

std::string_view DialogShowName(DialogShow option) {
    // A negative value becomes a huge index here, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(option);
    return index < kNames.size() ? kNames[index] : "?";
}

std::optional<DialogShow> ParseDialogShow(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<DialogShow>(i);
    int value = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits must fill the whole text: "2" gives STACK, while "2x" and "5" give nullopt.
    if (ec == std::errc() && ptr == text.data() + text.size() && value >= 0 &&
        value < static_cast<int>(kNames.size()))
        return static_cast<DialogShow>(value);
    return std::nullopt;
}
