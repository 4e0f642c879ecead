// Turning registered resources into file bytes: pictures to PNG (or JPEG for ".jpg"), sounds to
// MP3 (or 16-bit WAV for ".wav"). Every encoder is deterministic: the same entry gives the same
// bytes on every run.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "resources/Registry.h"

namespace res {

constexpr int kSampleRate = 44100;  // Hz, mono, for every sound

// Draws a picture on a fresh transparent surface (the caller destroys it).
cairo_surface_t* renderSurface(const Picture& p);
// The picture's file bytes; empty with error set on failure.
std::vector<uint8_t> encodePicture(const Picture& p, std::string& error);
// PNG bytes of any image surface.
std::vector<uint8_t> pngBytes(cairo_surface_t* surface, std::string& error);
// The sound's file bytes; lengthSec gets the synthesized length. Empty with error on failure.
std::vector<uint8_t> encodeSound(const Sound& s, double& lengthSec, std::string& error);

}  // namespace res
