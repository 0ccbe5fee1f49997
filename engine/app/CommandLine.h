#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// harf [--headless] [--data-dir DIR] [--assets DIR] [--seed N] [--script FILE|-] [--help]
//      [--version]
struct CommandLine {
    bool headless = false;
    std::string dataDir;
    std::string assetsDir;
    std::optional<std::uint64_t> seed;
    std::string script;  // "-": standard input
    bool help = false;
    bool version = false;

    // Empty error on success.
    static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
    static CommandLine Parse(int argc, char** argv, std::string& error);
    static std::string Usage(const std::string& program);
};

}  // namespace engine
