// A text label in a TrueType font: the text is rendered by FreeType into a white texture that
// the sprite quad tints with the label's colour. The texture is made again only when the text,
// the font or the size changes; the content size is the rendered text's size. Its picture is
// bounded as decoded pictures are (Image::kMaxPictureSide a side): a longer or taller text is
// cut where it would pass that, with one log line.
#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Font.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    /// `fontName` is a font of the asset folder by name ("GROBOLD" is GROBOLD.ttf) or a file.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }

    /// How many times the text was rendered (a change of text or size renders it again).
    uint64_t getRenderCount() const { return renders_; }

protected:
    Label() = default;
    friend struct Construct;

private:
    void renderText();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12.f;
    RefPtr<Font> font_;
    uint64_t renders_ = 0;
};

}  // namespace engine
