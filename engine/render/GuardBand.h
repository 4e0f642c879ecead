// Keeps what the renderer hands to SDL within reach of SDL's software rasteriser, which draws
// nothing or crashes once corners lie some tens of thousands of pixels out. A shape wholly outside
// the target, or with a corner that is not a finite number, is dropped; one that reaches far out
// is cut to a band around the target, which leaves every pixel inside the target as it was.
#pragma once

#include <SDL.h>

namespace eng {

// How far around the target, in pixels, corners may lie as they are.
inline constexpr float kGuardBandPx = 1024.f;
// The most corners a triangle cut to the band can have.
inline constexpr int kMostClippedCorners = 9;

enum class Fit { Keep, Drop, Clip };

// What to do with the n corners of one shape (a triangle or a quad) on a w × h pixel target.
Fit fitToTarget(const SDL_Vertex* corners, int n, float widthPx, float heightPx);
// Cuts the triangle to the band: the corners of the convex polygon that is left (in order) and
// their count, 0 when nothing is left.
int clipToGuardBand(const SDL_Vertex* triangle, float widthPx, float heightPx, SDL_Vertex* out);

}  // namespace eng
