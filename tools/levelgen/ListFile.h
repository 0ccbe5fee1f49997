#pragma once

#include <fstream>
#include <functional>
#include <string>

// A list the editors keep: an entry a line, its fields split by tabs, '#' starting a comment.
class ListFile {
  public:
    // Throws std::runtime_error when the file cannot be read.
    explicit ListFile(const std::string& path);

    // Calls each(line) for every line that is neither blank nor a comment, its CR dropped.
    void ForEachEntry(const std::function<void(const std::string& line)>& each);
    // An error naming the file and the line being read.
    [[noreturn]] void Fail(const std::string& why) const;

  private:
    std::string path_;
    std::ifstream in_;
    int number_ = 0;
};
