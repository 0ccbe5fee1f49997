#pragma once

#include <chrono>
#include <optional>
#include <string>

// A moment as the store keeps it (the daily challenge's period start): local time, fixed and
// culture-free ("2026-12-23 04:05:06"). What is read back is the player's to edit, so anything
// but exactly that form, or a date that does not exist, reads as nothing.
class StoredTime {
  public:
    using Clock = std::chrono::system_clock;

    static std::string Format(Clock::time_point t);
    static std::optional<Clock::time_point> Parse(const std::string& text);
};
