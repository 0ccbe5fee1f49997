/*
 * Helpers for the text going in and out of the script driver: splitting a command line into words,
 * reading numbers strictly, and writing an answer as JSON. Bad numbers throw a DriverError naming
 * the value concerned.
 */
#include "engine/app/DriverLine.h"

#include <charconv>
#include <cmath>

namespace engine {

// There is no quoting, so a word cannot contain blanks. A blank line gives an empty list, and the
// carriage return of a Windows line ending is dropped.
std::vector<std::string> DriverLine::Tokenize(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

float DriverLine::ParseFloat(const std::string& text, std::string_view what) {
    float v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars accepts "inf" and "nan", hence the extra check for a finite value.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v))
        throw DriverError(std::string(what) + " is not a number: " + text);
    return v;
}

long long DriverLine::ParseInt(const std::string& text, std::string_view what) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw DriverError(std::string(what) + " is not an integer: " + text);
    return v;
}

std::string DriverLine::Dump(const nlohmann::json& answer) {
    // Answers echo what the script said, and a script may say anything: bytes that are not
    // UTF-8 become U+FFFD instead of making the writer throw.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
