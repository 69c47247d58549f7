/*
 * Keeps a sprite's texture in step with a text, a font and a size. Each setter ignores an equal
 * value, otherwise stores the new one and renders at once, so changing all three in turn renders
 * three times. The font object is fetched again only when its name changes.
 */
#include "engine/scene/Label.h"

#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createWith<Label>([&](Label& label) { return label.initWithString(text, fontName, fontSize); });
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    Sprite::init();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    // Must come before renderText(), which reads font_. A null font does not fail the
    // initialisation.
    font_ = Font::create(fontName);
    renderText();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    renderText();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    renderText();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    font_ = Font::create(fontName);
    renderText();
}

// Coverage becomes premultiplied white, so the quad's tint gives the label its colour exactly.
void Label::renderText() {
    // Counts each call, even one that ends without a picture.
    ++renders_;
    TextBitmap bitmap;
    if (font_) bitmap = font_->render(text_, fontSize_, int(Image::kMaxPictureSide));
    if (bitmap.cut)
        log("Label: a text of %zu bytes is cut to its first %zu so that its picture stays within %u a side",
            text_.size(), bitmap.shownBytes, Image::kMaxPictureSide);
    // Stays null when the bitmap has no pixels, so the previous text's texture is replaced rather
    // than left showing.
    Texture2D* texture = nullptr;
    if (bitmap.width > 0 && bitmap.height > 0) {
        std::vector<uint32_t> argb(bitmap.coverage.size());
        for (size_t i = 0; i < argb.size(); ++i) {
            uint32_t a = bitmap.coverage[i];
            // Coverage 128 becomes 0x80808080: in premultiplied form white has every colour
            // channel equal to its alpha.
            argb[i] = (a << 24) | (a << 16) | (a << 8) | a;
        }
        texture = Texture2D::createWithARGB(argb.data(), bitmap.width, bitmap.height);
    }
    // The texture's rectangle follows the text, unlike a sprite's plain texture switch.
    Sprite::setTexture(texture);
    setTextureRect(Rect(0.f, 0.f, float(bitmap.width), float(bitmap.height)));
}

}  // namespace engine
