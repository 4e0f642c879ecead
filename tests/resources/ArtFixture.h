// The art tests' pictures: the pictures of the families a test registers, drawn into memory when
// first asked for, read pixel by pixel with straight (not premultiplied) colour, for tests that
// check how pictures fit each other.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "resources/Registry.h"

namespace arttest {

// A picture of the registry drawn into memory.
class RenderedPicture {
public:
    explicit RenderedPicture(const res::Picture& p)
        : w(p.width),
          h(p.height),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height), cairo_surface_destroy) {
        cairo_t* cr = cairo_create(surface_.get());
        p.draw(cr, p.width, p.height);
        cairo_destroy(cr);
        cairo_surface_flush(surface_.get());
    }
    // The pixel as cairo keeps it: premultiplied ARGB, opacity in the top byte; 0 outside.
    uint32_t argb(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        const unsigned char* row =
            cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const uint32_t*>(row)[x];
    }
    // Opacity 0 to 255; 0 outside the picture.
    int alpha(int x, int y) const { return int(argb(x, y) >> 24); }
    // Channel c (0 red, 1 green, 2 blue), un-premultiplied; 0 where the pixel is clear.
    int channel(int x, int y, int c) const {
        const uint32_t px = argb(x, y);
        const int a = int(px >> 24);
        const int v = int((px >> (16 - 8 * c)) & 0xff);
        return a == 0 ? 0 : std::min(255, v * 255 / a);
    }

    const int w, h;  // size in pixels

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

// A test over the pictures that the Register functions (res::registerRoom, ...) make.
template <void (*... Register)(res::Registry&)>
class ArtTest : public testing::Test {
protected:
    ArtTest() { (Register(registry_), ...); }

    // The picture called name, drawn once per test; a failure, and a clear 1 × 1 picture, when no
    // family of the test registers it.
    const RenderedPicture& pic(const std::string& name) {
        auto it = drawn_.find(name);
        if (it == drawn_.end()) it = drawn_.emplace(name, draw(name)).first;
        return *it->second;
    }

private:
    std::unique_ptr<RenderedPicture> draw(const std::string& name) const {
        for (const res::Picture& p : registry_.pictures) {
            if (p.name == name) return std::make_unique<RenderedPicture>(p);
        }
        ADD_FAILURE() << name << " is not registered";
        return std::make_unique<RenderedPicture>(res::Picture{name, 1, 1, [](cairo_t*, int, int) {}});
    }

    res::Registry registry_;                                         // the test's families
    std::map<std::string, std::unique_ptr<RenderedPicture>> drawn_;  // pictures by name, drawn so far
};

}  // namespace arttest
