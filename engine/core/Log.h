#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine log: the newest lines are kept in memory (tests and the script driver read them
// back), and every line is echoed to stderr and, when one is set, a log file.
class Log {
  public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(Level level, std::string_view line);
    // Longer lines are clipped to this many bytes.
    static constexpr std::size_t kMaxLineBytes = 2000;

    // Lines written since the last call (the driver's "log" command); when some were forgotten
    // in between, a first line says how many.
    static std::vector<std::string> TakeNew();
    // Every line still kept, oldest first.
    static std::vector<std::string> All();
    static bool Contains(std::string_view fragment);
    static void Clear();

    static void SetEcho(bool toStderr);
    // Empty path closes the file.
    static bool SetFile(const std::string& path);
};

}  // namespace engine
