// The texts of the host's cards and notices: wrapped onto lines inside their room at a readable
// size, and made smaller only when even the largest room cannot hold them.
#pragma once

#include <string>

namespace host {

// The font the host draws its cards and notices in (a system font name).
inline constexpr const char* kCardFont = "arial";

// A text laid out in its room, in window pixels.
struct FittedText {
    float sizePx = 0.f;    // the font size it is drawn at
    float heightPx = 0.f;  // what its lines take, at most the room's height
};

// Wraps the text at widthPx at sizePx; when its lines are taller than maxHeightPx, smaller
// sizes are tried down to minSizePx, and at that size the lines that do not fit are cut.
FittedText fitText(const std::string& text, float sizePx, float minSizePx, float widthPx, float maxHeightPx);

// The height of the text's lines wrapped at widthPx at sizePx (the label's own wrapping).
float wrappedHeight(const std::string& text, float sizePx, float widthPx);

}  // namespace host
