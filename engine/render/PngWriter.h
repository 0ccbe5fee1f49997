#pragma once

#include <png.h>

#include <cstdio>
#include <string>

namespace engine {

// A PNG file written a few rows at a time from 32-bit ARGB pixels (B, G, R, A in memory on
// little-endian machines), so that a frame never needs to be whole in memory, nor copied into
// another byte order. A file not finished is removed.
class PngWriter {
  public:
    PngWriter() = default;
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool Open(const std::string& path, int width, int height, std::string& error);
    bool Write(const void* pixels, int pitch, int rows, std::string& error);
    // After the last row.
    bool Finish(std::string& error);

  private:
    bool Fail(std::string& error, const char* why);
    void Discard();

    std::string path_;
    std::FILE* file_ = nullptr;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int height_ = 0, written_ = 0;
    char message_[256] = "";
};

}  // namespace engine
