// Fuzzes the driver's line parser and answer writer with whatever bytes a script may hold: every
// line is split, its words read as numbers, and echoed back in an answer that must be one line
// of valid JSON holding as many words.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/DriverLine.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void Line(std::string_view line) {
    using engine::DriverLine;
    const auto words = DriverLine::Tokenize(line);
    nlohmann::json answer = {{"cmd", words.empty() ? std::string() : words.front()}};
    nlohmann::json echoed = nlohmann::json::array();
    for (const auto& w : words) {
        Check(!w.empty() && w.find_first_of(" \t\r") == std::string::npos);
        echoed.push_back(w);
        try {
            (void)DriverLine::ParseInt(w, "N");
        } catch (const engine::DriverError& e) {
            answer["error"] = e.what();
        }
        try {
            (void)DriverLine::ParseFloat(w, "X");
        } catch (const engine::DriverError& e) {
            answer["error"] = e.what();
        }
    }
    answer["words"] = echoed;
    const std::string text = DriverLine::Dump(answer);
    Check(text.find('\n') == std::string::npos);
    const auto back = nlohmann::json::parse(text);  // throws, and so fails, on invalid JSON
    Check(back["words"].size() == words.size());
    (void)back.dump();  // only valid UTF-8 came back
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
        const size_t end = std::min(input.find('\n', start), input.size());
        Line(input.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
