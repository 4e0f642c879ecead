// A picture of the registry drawn into memory, with straight (not premultiplied) colour access,
// for tests that check how pictures fit each other.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "resources/Registry.h"

class RenderedPicture {
public:
    explicit RenderedPicture(const res::Picture& p)
        : w(p.width), h(p.height),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height), cairo_surface_destroy) {
        cairo_t* cr = cairo_create(surface_.get());
        p.draw(cr, p.width, p.height);
        cairo_destroy(cr);
        cairo_surface_flush(surface_.get());
    }
    // Opacity 0 to 255; 0 outside the picture.
    int alpha(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : int(pixel(x, y) >> 24); }
    // Channel c (0 red, 1 green, 2 blue), un-premultiplied; 0 where the pixel is clear.
    int channel(int x, int y, int c) const {
        const uint32_t px = pixel(x, y);
        const int a = int(px >> 24);
        const int v = int((px >> (16 - 8 * c)) & 0xff);
        return a == 0 ? 0 : std::min(255, v * 255 / a);
    }

    const int w, h;  // size in pixels

private:
    uint32_t pixel(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   y * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const uint32_t*>(row)[x];
    }
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};
