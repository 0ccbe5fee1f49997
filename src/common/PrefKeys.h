/*
 * Names three preference keys as compile-time string views that need no allocation.
 */
#pragma once

#include <string_view>

struct PrefKeys {
    static constexpr std::string_view CURRENCY = "coins";
    static constexpr std::string_view SAVE_VERSION_CODE = "save_version_code";
    static constexpr std::string_view CURRENT_LEVEL = "current_level";
};
