// A text label, drawn with a TrueType font file or a system font name. The content size is the
// laid-out text's size (or the box, when dimensions are set), known headless too.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace eng {

class Texture;
struct TextPicture;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Label : public Node {
public:
    // fontFile names a .ttf among the resources ("ARLRDBD.ttf").
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float sizePt);
    // fontName is a system font name ("arial"); the engine maps it to a bundled font.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float sizePt);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return font_; }
    float getFontSize() const { return sizePt_; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor_; }
    // A shadow of the colour at offset (points, y up), blur radius in points (0 = sharp).
    void enableShadow(Color4B color, Vec2 offset, float blurPt = 0.f);
    void enableBold();
    void setAlignment(TextHAlign h, TextVAlign v = TextVAlign::Top);
    // A box of the given size that the text is wrapped and aligned in (0, 0 = no box); a height
    // of 0 wraps the text at the width and takes the height its lines need.
    void setDimensions(float width, float height);

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    const char* typeName() const override { return "Label"; }

protected:
    Label();

private:
    static Label* make(const std::string& text, const std::string& font, bool systemFont, float sizePt);
    void relayout();
    // The font size in whole points for pictures of `scale` pixels per point.
    int fontPt(float scale) const;
    // True when the text is wrapped and aligned in a box.
    bool boxed() const;
    // The box's height in points, once laid out: as set, or what the wrapped lines took.
    float boxHeight() const;
    // The text rasterised at `scale` pixels per point.
    TextPicture rasterize(float scale) const;
    // The text (and shadow) pictures from `text`, drawn at `scale` pixels per point.
    void makePictures(const TextPicture& text, float scale);
    // Rebuilds the pictures when the target shows a point as a different number of pixels.
    void matchScale(float targetScale);

    std::string text_;                        // UTF-8
    std::string font_;                        // file or system name as given
    bool systemFont_ = false;                 // font_ is a system name
    float sizePt_ = 12.f;                     // points
    Color4B textColor_{255, 255, 255, 255};   // fill
    bool shadow_ = false;                     // shadow on
    Color4B shadowColor_{0, 0, 0, 255};       // shadow fill
    Vec2 shadowOffset_;                       // points
    float shadowBlurPt_ = 0.f;                // points
    bool bold_ = false;                       // synthetic bold
    TextHAlign hAlign_ = TextHAlign::Left;    // inside the box
    TextVAlign vAlign_ = TextVAlign::Top;     // inside the box
    Size box_;                                // 0 × 0 = fit the text; w × 0 = wrap at w
    std::unique_ptr<Texture> rendered_;       // text picture, rebuilt by every change of the text or layout
    std::unique_ptr<Texture> shadowPicture_;  // blurred shadow picture, when the blur is above 0
    float pictureScale_ = 1.f;                // pixels per point of both pictures
};

}  // namespace eng
