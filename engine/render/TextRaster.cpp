// Text into pixels with SDL_ttf: finding the font file, the open fonts, the wrapped layout.
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Texture.h"
#include "engine/Util.h"
#include "engine/render/Pixels.h"
#include "engine/render/Raster.h"

namespace eng {

namespace {

// The font every label falls back to when its own font cannot be found. The page carries no
// system fonts: the game's own sans-serif, packed with its resources, stands in there.
#ifdef __EMSCRIPTEN__
constexpr const char* kFallbackFont = "/resources/arial.ttf";
#else
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
#endif

// Warns of a font problem once per name, not once per label.
void warnOnce(const std::string& key, const std::string& line) {
    static std::set<std::string> said;
    if (said.insert(key).second) logAt(LogLevel::Warning, line);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The font file for a label: a resource file, or "<name>.ttf" among the resources for a system
// font ("arial" → "arial.ttf"); the bundled fallback when neither is there.
std::string resolveFontPath(const std::string& font, bool systemFont) {
    const TextureCache& cache = TextureCache::get();
    std::string path = systemFont ? cache.fullPathFor(font + ".ttf") : cache.fullPathFor(font);
    if (path.empty() && systemFont) path = cache.fullPathFor(lower(font) + ".ttf");
    if (!path.empty()) return path;
    cache.noteLookedUp(kFallbackFont);
    warnOnce(font, format("label: font \"%s\" not found; using %s", font.c_str(), kFallbackFont));
    return kFallbackFont;
}

TTF_Font* openFont(const std::string& path, int sizePt) {
    static bool ready = TTF_WasInit() || TTF_Init() == 0;
    if (!ready) return nullptr;
    // Open fonts by file and size, closed when the process ends.
    struct Fonts {
        std::map<std::pair<std::string, int>, TTF_Font*> open;
        ~Fonts() {
            for (auto& [key, f] : open) {
                if (f) TTF_CloseFont(f);
            }
        }
    };
    static Fonts fonts;
    auto key = std::make_pair(path, sizePt);
    if (auto it = fonts.open.find(key); it != fonts.open.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), sizePt);
    if (!f) warnOnce(path, format("label: cannot open font %s: %s", path.c_str(), TTF_GetError()));
    fonts.open[key] = f;
    return f;
}

int wrappedAlign(TextHAlign h) {
    switch (h) {
        case TextHAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

TextPicture rasterizeText(const std::string& font, bool systemFont, int sizePt, bool bold, TextHAlign align,
                          const std::string& text, int wrapPx) {
    TextPicture out;
    TTF_Font* f = openFont(resolveFontPath(font, systemFont), sizePt);
    if (!f || text.empty()) return out;
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(f, wrappedAlign(align));
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, wrapPx)));
    if (!s) return out;
    if (!surfaceToRgba(s, out.w, out.h, out.rgba)) out = {};
    SDL_FreeSurface(s);
    return out;
}

}  // namespace eng
