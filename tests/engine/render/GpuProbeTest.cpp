/*
 * Runs a table of OpenGL renderer names through the check for CPU rasterisers.
 */
#include "engine/render/GpuProbe.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GpuProbe, TellsCpuRasterisersFromGpuDrivers) {
    // LLVM appears in the llvmpipe row and in the Radeon row, so that word alone must not decide.
    const struct {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GpuProbe::IsCpuRasteriser(c.glRenderer), c.cpu) << c.glRenderer;
}

}  // namespace
}  // namespace engine
