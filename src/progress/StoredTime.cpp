/*
 * Converts between clock times and a fixed 19-character local-time text. Parse accepts the form
 * Format writes, and fractions of a second are lost on the way.
 */
#include "progress/StoredTime.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <string_view>

namespace {
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";
}

std::string StoredTime::Format(Clock::time_point t) {
    const std::time_t seconds = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream out;
    out << std::put_time(&local, kTimeFormat);
    return out.str();
}

std::optional<StoredTime::Clock::time_point> StoredTime::Parse(const std::string& text) {
    // Exactly the stored form, digit by digit: stream parsing accepts a date without its time.
    constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kPattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' demands a digit and other characters must match exactly, so the stoi calls below
        // see digits only and cannot throw.
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    const auto num = [&text](std::size_t at, std::size_t len) {
        return std::stoi(text.substr(at, len));
    };
    std::tm local{};
    // tm counts years from 1900 and months from 0: 2026-12 becomes 126 and 11.
    local.tm_year = num(0, 4) - 1900;
    local.tm_mon = num(5, 2) - 1;
    local.tm_mday = num(8, 2);
    local.tm_hour = num(11, 2);
    local.tm_min = num(14, 2);
    local.tm_sec = num(17, 2);
    // The clock counts nanoseconds in 64 bits: a year far from ours would overflow it.
    if (local.tm_year < 1970 - 1900 || local.tm_year > 2200 - 1900) return std::nullopt;
    if (local.tm_mon > 11 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    // Lets mktime work out daylight saving for that date; the zero left by the initializer would
    // declare standard time and shift summer times.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return Clock::from_time_t(seconds);
}
