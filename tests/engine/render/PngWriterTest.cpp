/*
 * Writes a small image through PngWriter, reads it back with SDL_image, then breaks off the
 * writing in three ways. Each attempt follows Open, Write and Finish on the same path, so the
 * failing ones start with a file already there or just removed, and must end with none.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace engine {
namespace {

// Rows handed in a few at a time make one image, in the pixels' own colours; an image left
// short of rows, or asked for more, leaves no file behind.
TEST(PngWriter, WritesRowsInPartsAndLeavesNoPartialFile) {
    const auto folder = std::filesystem::temp_directory_path() / "harf-png-writer";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "rows.png").string();
    std::vector<Uint32> pixels(4 * 6);
    // Red follows the row and green the column, so swapped rows, columns or channels show up. At x
    // 3, y 2 the pixel is 0xff50b411: red 80, green 180, blue 17.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            pixels[y * 4 + x] = 0xff000000u | (Uint32(40 * y) << 16) | (Uint32(60 * x) << 8) | 0x11;
    std::string error;
    {
        PngWriter png;
        ASSERT_TRUE(png.Open(path, 4, 6, error)) << error;
        // 16 is the length of a row in bytes, 4 pixels of 4 bytes. The next call starts 16
        // elements on, which is 4 rows of 4 pixels.
        ASSERT_TRUE(png.Write(pixels.data(), 16, 4, error)) << error;
        ASSERT_TRUE(png.Write(pixels.data() + 16, 16, 2, error)) << error;
        ASSERT_TRUE(png.Finish(error)) << error;
    }
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr);
    // IMG_Load picks the surface format itself, so the image is converted before its pixels are
    // compared as ARGB values.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(argb, nullptr);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x],
                      pixels[y * 4 + x])
                << x << "," << y;
    SDL_FreeSurface(argb);

    {
        PngWriter png;
        ASSERT_TRUE(png.Open(path, 4, 6, error));
        ASSERT_TRUE(png.Write(pixels.data(), 16, 4, error));
        EXPECT_FALSE(png.Finish(error)) << "two rows missing";
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    {
        PngWriter png;
        ASSERT_TRUE(png.Open(path, 4, 6, error));
        // The buffer holds only six rows, so the count of seven has to be refused before the rows
        // are read.
        EXPECT_FALSE(png.Write(pixels.data(), 16, 7, error));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    {
        PngWriter png;
        ASSERT_TRUE(png.Open(path, 4, 6, error));
        ASSERT_TRUE(png.Write(pixels.data(), 16, 3, error));
    }
    // Finish was never called; the writer's destructor at the end of the block has to remove the
    // file, so the check comes after it.
    EXPECT_FALSE(std::filesystem::exists(path)) << "abandoned half way";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
