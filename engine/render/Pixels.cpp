#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/Raster.h"

namespace eng {

bool surfaceToRgba(SDL_Surface* s, int& w, int& h, std::vector<uint8_t>& rgba) {
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return false;
    w = c->w;
    h = c->h;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    rgba.resize(rowBytes * h);
    SDL_LockSurface(c);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch;
        std::copy(row, row + rowBytes, rgba.begin() + static_cast<ptrdiff_t>(y * rowBytes));
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

bool decodePictureFile(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, std::string& why) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        why = IMG_GetError();
        return false;
    }
    const bool ok = surfaceToRgba(loaded, w, h, rgba);
    if (!ok) why = SDL_GetError();
    SDL_FreeSurface(loaded);
    return ok;
}

}  // namespace eng
