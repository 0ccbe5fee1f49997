#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown by a command handler for bad input; the driver answers it as an error object.
class DriverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The driver's text in and out: a command line split into words, strict numbers, and an
// answer written as one line of JSON. No game state, so any bytes can be thrown at it.
class DriverLine {
  public:
    // Splits a line at blanks.
    static std::vector<std::string> Tokenize(std::string_view line);
    // A DriverError names the argument when the text is not exactly a (finite) number.
    static float ParseFloat(const std::string& text, std::string_view what);
    static long long ParseInt(const std::string& text, std::string_view what);
    // One answer as a line of valid JSON, whatever bytes its texts hold.
    static std::string Dump(const nlohmann::json& answer);
};

}  // namespace engine
