/*
 * Writes a PNG a few rows at a time, so the caller needs no whole image in memory. Open creates
 * the file and header, Write appends rows from the top down, and Finish, which accepts only
 * exactly the announced number of rows, closes the file. Until then a failed Write or the
 * destructor goes through Discard, which deletes the partial file.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/PrivateFile.h"

namespace engine {

namespace {

void OnError(png_structp png, png_const_charp message) {
    auto* buffer = static_cast<char*>(png_get_error_ptr(png));
    // The buffer is message_, handed over in Open, and has to hold 256 bytes. libpng does not
    // allow an error handler to return, hence the jump.
    std::snprintf(buffer, 256, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

}  // namespace

PngWriter::~PngWriter() {
    Discard();
}

void PngWriter::Discard() {
    if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
    png_ = nullptr;
    info_ = nullptr;
    // Only an unfinished file is still open here, so a finished one is never deleted.
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
}

bool PngWriter::Fail(std::string& error, const char* why) {
    error = "cannot write " + path_ + ((why && *why) ? std::string(": ") + why : std::string());
    Discard();
    return false;
}

// libpng reports its errors by longjmp: the functions that call it hold no object with a
// destructor of their own.
bool PngWriter::Open(const std::string& path, int width, int height, std::string& error) {
    Discard();
    path_ = path;
    message_[0] = '\0';
    height_ = height;
    written_ = 0;
    if (width <= 0 || height <= 0) return Fail(error, "empty frame");
    {
        // The block destroys both objects before the setjmp below.
        std::string ignored;
        const auto parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) PrivateFile::MakeFolder(parent.string(), ignored, true);
    }
    // Never through a link planted at the name: the file it points to would be emptied.
    const int fd = PrivateFile::OpenForWriting(path, O_CREAT | O_TRUNC);
    file_ = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file_) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, message_, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!png_ || !info_) return Fail(error, "out of memory");
    // Each method sets its own jump point: one left by a method that has returned must not be
    // jumped to.
    if (setjmp(png_jmpbuf(png_))) return Fail(error, message_);
    png_init_io(png_, file_);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_, info_);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // In memory a little-endian ARGB8888 pixel is B, G, R, A, while PNG stores R, G, B, A.
    png_set_bgr(png_);
#else
    png_set_swap_alpha(png_);
#endif
    return true;
}

bool PngWriter::Write(const void* pixels, int pitch, int rows, std::string& error) {
    if (!png_) return Fail(error, "not open");
    // With 1272 of 1280 rows written, 16 more would make 1288: refused, and the file is deleted.
    if (rows < 0 || written_ + rows > height_) return Fail(error, "more rows than the image has");
    if (setjmp(png_jmpbuf(png_))) return Fail(error, message_);
    const auto* bytes = static_cast<const png_byte*>(pixels);
    for (int y = 0; y < rows; ++y)
        png_write_row(png_, bytes + static_cast<std::ptrdiff_t>(y) * pitch);
    written_ += rows;
    return true;
}

bool PngWriter::Finish(std::string& error) {
    if (!png_) return Fail(error, "not open");
    if (written_ != height_) return Fail(error, "rows missing");
    if (setjmp(png_jmpbuf(png_))) return Fail(error, message_);
    png_write_end(png_, info_);
    png_destroy_write_struct(&png_, &info_);
    png_ = nullptr;
    info_ = nullptr;
    // Closing flushes what is still buffered, so a full disk may show only here; with file_
    // cleared, Discard would no longer delete the file, so it is removed below.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) {
        error = "cannot write " + path_ + ": " + std::strerror(errno);
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        return false;
    }
    return true;
}

}  // namespace engine
