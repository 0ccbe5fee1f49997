#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Reads what an SDL renderer drew and writes it as a PNG.
class Screenshot {
  public:
    static bool Save(SDL_Renderer* renderer, const std::string& path, std::string& error);
};

}  // namespace engine
