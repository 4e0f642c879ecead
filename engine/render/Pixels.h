// Shared pixel plumbing between SDL surfaces and the engine's straight RGBA8 pictures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// Converts any surface to straight RGBA8 rows, top row first. Does not free `s`.
bool surfaceToRgba(SDL_Surface* s, int& w, int& h, std::vector<uint8_t>& rgba);

}  // namespace eng
