/*
 * Judges whether drawing would run on a GPU, either from the kernel's device nodes or by asking
 * OpenGL for its renderer string and searching that for known CPU drivers; nothing is kept between
 * calls.
 */
#include "engine/render/GpuProbe.h"

#include <SDL.h>

#include <filesystem>

namespace engine {

bool GpuProbe::HasDrmDevice() {
    std::error_code ec;
    // Given the error code, a missing directory yields an empty range instead of an exception, and
    // the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

std::string GpuProbe::GlRendererName() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        // The string belongs to GL, so it is copied before the context is deleted.
        if (const unsigned char* s = get ? get(kGlRenderer) : nullptr)
            name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

bool GpuProbe::IsCpuRasteriser(const std::string& glRenderer) {
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (glRenderer.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace engine
