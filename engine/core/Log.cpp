#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// The log is the one process-wide sink: guarded because SDL may call back from its own threads.
struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    size_t taken = 0;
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
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.emplace_back(line);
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
    std::vector<std::string> out(s.lines.begin() + static_cast<long>(s.taken), s.lines.end());
    s.taken = s.lines.size();
    return out;
}

std::vector<std::string> Log::All() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.lines;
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
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || s.file != nullptr;
}

}  // namespace engine
