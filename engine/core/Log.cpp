#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

// The log is the one process-wide sink: guarded because SDL may call back from its own threads.
// Only the newest lines stay in memory, so a long session does not grow with its log; the file
// and stderr get every line.
constexpr size_t kMaxLines = 2000;
// Counts the characters of the lines only, not the container's overhead.
constexpr size_t kMaxBytes = 256 * 1024;

struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    size_t bytes = 0;
    size_t dropped = 0;  // lines forgotten, counted from the start
    size_t taken = 0;    // lines handed out by TakeNew, counted from the start

    void Keep(std::string_view line) {
        lines.emplace_back(line);
        bytes += line.size();
        // The newest line is kept whatever its size: a 300 KiB line pushes out all the others and
        // stays alone.
        while (lines.size() > kMaxLines || (bytes > kMaxBytes && lines.size() > 1)) {
            bytes -= lines.front().size();
            lines.pop_front();
            ++dropped;
        }
    }
    bool echo = true;
    std::FILE* file = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(Level::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(Level::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(Level::Error, line);
}

void Log::Write(Level level, std::string_view line) {
    // A line carries what it reports, not a stored value of any length (an edited preference
    // of 100,000 characters): it is cut at a character's boundary and says how much was left.
    std::string clipped;
    if (line.size() > kMaxLineBytes) {
        std::size_t cut = kMaxLineBytes;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        clipped = std::string(line.substr(0, cut)) + "… (" + std::to_string(line.size() - cut) +
                  " more bytes)";
        line = clipped;
    }
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.Keep(line);
    const std::string text = std::string(Prefix(level)) + std::string(line);
    if (s.echo) std::fprintf(stderr, "%s\n", text.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s\n", text.c_str());
        std::fflush(s.file);
    }
}

std::vector<std::string> Log::TakeNew() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    const size_t total = s.dropped + s.lines.size();
    if (s.taken < s.dropped)
        out.push_back("(" + std::to_string(s.dropped - s.taken) + " older log lines dropped)");
    // Turns the absolute position into an index. With taken 10, dropped 25 and 2000 lines kept, 15
    // are reported lost and reading starts at 0; taken becomes 2025. After 5 more lines dropped is
    // 30, so reading starts at 1995 and returns those 5.
    const size_t from = std::max(s.taken, s.dropped) - s.dropped;
    out.insert(out.end(), s.lines.begin() + static_cast<long>(from), s.lines.end());
    s.taken = total;
    return out;
}

std::vector<std::string> Log::All() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

bool Log::Contains(std::string_view fragment) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    // All the counters restart together; a stale taken would point past the end of the emptied
    // list.
    s.bytes = 0;
    s.dropped = 0;
    s.taken = 0;
}

void Log::SetEcho(bool toStderr) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = toStderr;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Opens for appending, so earlier content stays. The previous file is closed by now, so a
    // failed open leaves file logging off and returns false.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || s.file != nullptr;
}

}  // namespace engine
