#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a show request does to the dialog already on screen.
enum class DialogShow : std::int32_t {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // the new dialog is dropped
    REPLACE_CURRENT = 1,              // the current dialog closes
    STACK = 2,                        // the current dialog hides and waits on the stack
    SHOW_PREVIOUS = 3,                // internal: bring back a dialog already on the stack
    OVER_CURRENT = 4,                 // the current dialog stays visible underneath
};

std::string_view DialogShowName(DialogShow option);
std::optional<DialogShow> ParseDialogShow(std::string_view text);
