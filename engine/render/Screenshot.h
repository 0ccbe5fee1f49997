#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Writes drawn frames as PNG files.
class Screenshot {
  public:
    // What an SDL renderer drew (read back into a surface first).
    static bool Save(SDL_Renderer* renderer, const std::string& path, std::string& error);
    // A 32-bit ARGB surface, encoded row by row from its own pixels: no copy of the frame.
    static bool Save(const SDL_Surface& surface, const std::string& path, std::string& error);
};

}  // namespace engine
