// TrueType fonts through FreeType: a face found by name in the asset folder, and text rendered
// into a coverage bitmap that a label turns into a texture.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A line or block of text rendered at one pixel size: one byte of coverage per pixel, rows top
/// to bottom. Blanks (and runs of them) take their advance, so the width follows the text.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;  // width * height
    /// Whether the text was cut to stay within the bound given to render; then `shownBytes`
    /// of its bytes (whole characters) are drawn.
    bool cut = false;
    size_t shownBytes = 0;
};

class Font : public Ref {
public:
    /// "GROBOLD" finds GROBOLD.ttf (or .otf) in the asset root. A missing or unreadable font logs
    /// one line and falls back to another font of the asset root, then to a system font; the
    /// answer is null only when no font at all can be read.
    static Font* create(const std::string& name);
    /// Loads a font file directly (null, with a log line, when it cannot be read).
    static Font* createWithFile(const std::string& path);
    ~Font() override;

    /// The most characters one bitmap lays out, whatever their size.
    static constexpr size_t kMaxCharacters = 16384;
    /// Renders `text` (UTF-8; '\n' starts a new line) at `pixelSize` pixels per em. The bitmap is
    /// at least one pixel high so that an empty text still has its line height. It stays within
    /// `maxSide` pixels a side and kMaxCharacters: the text is cut before the first character
    /// that would pass either (the bitmap says so), so no text can ask for a huge picture.
    TextBitmap render(const std::string& text, float pixelSize, int maxSide = 4096) const;
    /// The height of one line at the size (ascender to descender plus the line gap).
    int lineHeight(float pixelSize) const;

    const std::string& getPath() const { return path_; }

private:
    Font() = default;
    /// The face of `path`, read on the first request and shared by every later one (null, with
    /// the reason in `why`, when it cannot be read).
    static Font* openShared(const std::string& path, std::string* why);
    /// Reads the face; on failure says why in `why` (when given).
    bool load(const std::string& path, std::string* why);
    bool setPixelSize(float pixelSize) const;

    struct Impl;
    Impl* impl_ = nullptr;
    std::string path_;
};

}  // namespace engine
