/*
 * Reads a list in one pass, never rewinding its stream; Fail, called from within the callback,
 * names the line at hand.
 */
#include "ListFile.h"

#include <stdexcept>

#include "Text.h"

ListFile::ListFile(const std::string& path) : path_(path), in_(path, std::ios::binary) {
    if (!in_) throw std::runtime_error("cannot read " + path);
}

void ListFile::ForEachEntry(const std::function<void(const std::string& line)>& each) {
    std::string line;
    // Skipped lines count too, so Fail gives the file's own line number.
    for (number_ = 1; std::getline(in_, line); ++number_) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (text::Trim(line).empty() || line[0] == '#') continue;
        each(line);
    }
}

void ListFile::Fail(const std::string& why) const {
    throw std::runtime_error(path_ + ":" + std::to_string(number_) + ": " + why);
}
