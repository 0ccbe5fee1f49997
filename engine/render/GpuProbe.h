#pragma once

#include <string>

namespace engine {

// What the machine draws with, asked cheaply before a window's renderer is chosen.
class GpuProbe {
  public:
    // Whether a desktop Linux machine has a GPU device at all (a kernel DRM node).
    static bool HasDrmDevice();
    // The GL implementation's name (GL_RENDERER), from a bare context on a hidden window: much
    // lighter than a renderer (no shaders compiled); "" when there is no OpenGL. Needs SDL
    // video initialised.
    static std::string GlRendererName();
    // Whether a GL_RENDERER string names a driver that rasterises on the CPU.
    static bool IsCpuRasteriser(const std::string& glRenderer);
};

}  // namespace engine
