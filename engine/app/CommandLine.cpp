/*
 * Reads the program's arguments left to right into a CommandLine and builds the help text. The
 * argc/argv overload drops the program name and leaves the parsing to the vector overload. Parsing
 * stops at the first bad argument and returns the options read so far, so a caller must check that
 * error is empty before using the result.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {

CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own ++i steps past both: for {"--seed", "7"} i
        // goes from 0 to 1, then to 2. On failure i and out stay unchanged.
        auto value = [&](std::string& out) {
            // An empty one (an unset variable in a harness) would quietly mean the default: for
            // --data-dir, the player's own progress.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return cl;
        } else if (a == "--assets") {
            if (!value(cl.assetsDir)) return cl;
        } else if (a == "--script") {
            if (!value(cl.script)) return cl;
        } else if (a == "--seed") {
            std::string text;
            if (!value(text)) return cl;
            std::uint64_t seed = 0;
            // Parsing stops at the first non-digit, so ptr must also reach the end: "12x" yields
            // 12 but is refused. A minus sign or a number above 64 bits sets ec.
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
                error = "--seed needs a non-negative integer, not " + text;
                return cl;
            }
            // Set only when given, so an explicit seed of 0 still seeds the random source.
            cl.seed = seed;
        } else {
            error = "unknown option " + a;
            return cl;
        }
    }
    return cl;
}

CommandLine CommandLine::Parse(int argc, char** argv, std::string& error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless          run without a window (fixed 1/60 s frames)\n"
           "  --data-dir DIR      folder for the player's files (preferences, level database)\n"
           "  --assets DIR        folder of the packaged assets (default: ../share/harf)\n"
           "  --seed N            seed of the random source\n"
           "  --script FILE|-     run script-driver commands from FILE or standard input\n"
           "  --help              this text\n"
           "  --version           the version and the content digest\n";
}

}  // namespace engine
