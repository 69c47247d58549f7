/*
 * Opens font files with FreeType and turns UTF-8 text into a coverage bitmap. A look-up by name
 * tries the asset files of that name, then the other asset fonts, then the system ones, and each
 * attempt goes through openShared, whose table keeps one Font per path. Rendering sets the size,
 * decodes and splits the text, lays out the glyphs while copying their coverage, and then composes
 * the bitmap. Since a shared face has a single current size, each measurement or rendering must
 * call setPixelSize before it reads the face's metrics.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"

namespace engine {

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<uint8_t> bytes;  // FreeType reads the face from this memory for its lifetime
    // The size last set on the face; -1 stands for none yet, so that the first real request
    // reaches FreeType.
    mutable float pixelSize = -1.f;
};

namespace {

// One character of decoded text and where its bytes end in the text.
struct Character {
    char32_t code;
    size_t end;
};

// Decodes UTF-8, at most `limit` characters; a malformed byte becomes U+FFFD so bad text still
// renders something.
std::vector<Character> decodeUtf8(const std::string& text, size_t limit) {
    std::vector<Character> out;
    out.reserve(std::min(text.size(), limit));
    for (size_t i = 0; i < text.size() && out.size() < limit;) {
        auto c = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes the lead byte announces; -1 for a byte that cannot
        // start a character, such as a stray continuation byte.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back({0xFFFD, ++i});
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask
        // 0x0F, so cp goes from 0x2 to 0x82 to 0x20AC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) { ok = false; break; }
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is given up, and decoding resumes at the very next one. C3 41
            // therefore gives U+FFFD and then 'A', instead of losing the letter as well.
            out.push_back({0xFFFD, ++i});
            continue;
        }
        i += 1 + extra;
        out.push_back({cp, i});
    }
    return out;
}

// The newlines themselves are dropped. An empty text still gives one empty line, and a text ending
// in '\n' gives an empty last line, which takes up height in the bitmap.
std::vector<std::vector<Character>> splitLines(const std::vector<Character>& text) {
    std::vector<std::vector<Character>> lines(1);
    for (const Character& c : text) {
        if (c.code == U'\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    return lines;
}

// Also decides in create whether a name already has its extension: "Main.Bold" does not count as
// having one, so it is looked up as "Main.Bold.ttf".
bool isFontFile(const std::filesystem::path& p) {
    const std::string ext = toLower(p.extension().string());
    return ext == ".ttf" || ext == ".otf";
}

// The font files of the asset root, in name order (so the fallback is the same on every run).
std::vector<std::string> assetFonts() {
    std::error_code ec;
    std::vector<std::string> found;
    // With the error code given, a root that cannot be opened yields no entries instead of an
    // exception, and the caller moves on to the system fonts.
    for (auto& entry : std::filesystem::directory_iterator(FileUtils::instance().getAssetRoot(), ec)) {
        if (entry.is_regular_file(ec) && isFontFile(entry.path())) found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The font file a look-up by name is for: the first of its files that exists, else the name as
// given.
void noteFontRequest(const std::string& name, bool hasExtension) {
    FileUtils& files = FileUtils::instance();
    std::string asked = name;
    if (!hasExtension) {
        for (const char* ext : {".ttf", ".otf"}) {
            if (files.isFileExist(name + ext)) {
                asked = name + ext;
                break;
            }
        }
    }
    files.noteAssetRequest(asked);
}

constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

// Labels ask for the same few faces again and again: each file is read and opened by FreeType
// once, and every later request for it shares that face (a label sets its size before drawing).
Font* Font::openShared(const std::string& path, std::string* why) {
    // Returned pointers are borrowed from this table, which keeps its reference for the whole run.
    // Failures are not stored, so a later request for the same path tries the file again.
    static auto* opened = new std::unordered_map<std::string, RefPtr<Font>>();  // lives for the run
    if (auto it = opened->find(path); it != opened->end()) return it->second.get();
    auto* font = new Font();
    if (!font->load(path, why)) {
        delete font;
        return nullptr;
    }
    (*opened)[path] = font;
    font->release();  // the table holds the one reference
    return font;
}

Font* Font::createWithFile(const std::string& path) {
    std::string why;
    Font* font = openShared(path, &why);
    if (!font) logError("font: %s", why.c_str());
    return font;
}

Font* Font::create(const std::string& name) {
    FileUtils& files = FileUtils::instance();
    bool hasExtension = isFontFile(name);
    std::vector<std::string> candidates;
    if (hasExtension) candidates.push_back(files.fullPathForFilename(name));
    else {
        candidates.push_back(files.fullPathForFilename(name + ".ttf"));
        candidates.push_back(files.fullPathForFilename(name + ".otf"));
    }
    noteFontRequest(name, hasExtension);
    // Stays "not found" unless a candidate exists but fails to load, in which case openShared
    // replaces it with the reason.
    std::string problem = "not found";
    for (auto& path : candidates) {
        if (!files.isFileExist(path)) continue;
        if (Font* font = openShared(path, &problem)) return font;
    }
    std::vector<std::string> fallbacks = assetFonts();
    for (const char* system : kSystemFonts) fallbacks.emplace_back(system);
    for (auto& path : fallbacks) {
        if (!files.isFileExist(path)) continue;
        // No reason is collected here, so `problem` still describes the font that was asked for
        // when the message is written.
        if (Font* font = openShared(path, nullptr)) {
            logOnce("font '" + name + "' " + problem + "; using " + path);
            return font;
        }
    }
    logErrorOnce("font '" + name + "' " + problem + " and no fallback font could be read");
    return nullptr;
}

Font::~Font() {
    if (impl_) {
        // The order matters: the face belongs to the library and reads from impl_->bytes, so it is
        // closed first and the bytes go last. Either handle can be null after a failed load.
        if (impl_->face) FT_Done_Face(impl_->face);
        if (impl_->library) FT_Done_FreeType(impl_->library);
        delete impl_;
    }
}

bool Font::load(const std::string& path, std::string* why) {
    auto bytes = FileUtils::instance().readFile(path);
    if (!bytes || bytes->empty()) {
        if (why) *why = "cannot be read (" + path + ")";
        return false;
    }
    impl_ = new Impl();
    // The bytes move to their final place before the face is opened, because FreeType keeps a
    // pointer to them and makes no copy. They must not be changed or resized afterwards.
    impl_->bytes = std::move(*bytes);
    if (FT_Init_FreeType(&impl_->library) != 0 ||
        FT_New_Memory_Face(impl_->library, impl_->bytes.data(), static_cast<FT_Long>(impl_->bytes.size()), 0,
                           &impl_->face) != 0) {
        if (why) *why = "is not a font FreeType can read (" + path + ")";
        return false;  // the destructor frees what was made
    }
    path_ = path;
    return true;
}

bool Font::setPixelSize(float pixelSize) const {
    if (!impl_ || !impl_->face) return false;
    if (impl_->pixelSize == pixelSize) return true;
    // FreeType takes the size in 26.6 fixed point, so 20.5 becomes 1312. At 72 dpi one point is
    // one pixel, which makes the point size a pixel size.
    auto size26_6 = static_cast<FT_F26Dot6>(std::lround(std::max(pixelSize, 1.f) * 64.f));
    if (FT_Set_Char_Size(impl_->face, 0, size26_6, 72, 72) != 0) return false;
    impl_->pixelSize = pixelSize;
    return true;
}

int Font::lineHeight(float pixelSize) const {
    if (!setPixelSize(pixelSize)) return 0;
    // The metric is in 26.6 units and is rounded up, so 1500 (23.4 pixels) gives 24.
    return static_cast<int>(std::ceil(impl_->face->size->metrics.height / 64.0));
}

TextBitmap Font::render(const std::string& text, float pixelSize, int maxSide) const {
    TextBitmap out;
    out.shownBytes = text.size();
    if (!setPixelSize(pixelSize)) return out;
    FT_Face face = impl_->face;
    const int ascender = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    const int lineH = std::max(1, lineHeight(pixelSize));
    const bool kerning = FT_HAS_KERNING(face);
    // The one character beyond the limit shows that the text is too long without decoding the rest
    // of it.
    std::vector<Character> characters = decodeUtf8(text, kMaxCharacters + 1);
    if (characters.size() > kMaxCharacters) {
        out.cut = true;
        out.shownBytes = characters[kMaxCharacters - 1].end;
        characters.resize(kMaxCharacters);
    }
    auto lines = splitLines(characters);
    // A text taller than the bound keeps the lines that fit (at least one).
    const size_t fittingLines = std::max<size_t>(1, size_t(std::max(1, maxSide) / lineH));
    if (lines.size() > fittingLines) {
        out.cut = true;
        lines.resize(fittingLines);
        // Empty lines hold no character to take an end from, so the search goes back to the last
        // line that has one; when all kept lines are empty, 0 stands.
        out.shownBytes = 0;
        for (size_t li = lines.size(); li-- > 0;)
            if (!lines[li].empty()) {
                out.shownBytes = lines[li].back().end;
                break;
            }
    }

    // One pass lays the glyphs out (and cuts a line that would pass the bound), keeping each
    // glyph's coverage; then they are drawn into the bitmap, so FreeType renders each glyph once.
    struct Placed {
        int left, top;
        unsigned width, rows;
        size_t offset;  // into `kept`
    };
    std::vector<Placed> placed;
    std::vector<uint8_t> kept;
    for (size_t li = 0; li < lines.size(); ++li) {
        const int baseline = static_cast<int>(li) * lineH + ascender;
        FT_Pos pen = 0;  // 26.6
        FT_UInt previous = 0;
        bool cutHere = false;
        for (size_t ci = 0; ci < lines[li].size(); ++ci) {
            const char32_t cp = lines[li][ci].code;
            FT_UInt glyph = FT_Get_Char_Index(face, cp);
            FT_Pos kern = 0;
            // Glyph 0 means that the font lacks the character, or that the line has just begun;
            // neither has a pair to kern.
            if (kerning && previous && glyph) {
                FT_Vector delta;
                if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &delta) == 0) kern = delta.x;
            }
            if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) {
                pen += kern;
                previous = glyph;
                continue;
            }
            FT_GlyphSlot slot = face->glyph;
            // The pen is cut down to whole pixels: at 650 (10.16 pixels) with a bitmap_left of 1
            // the glyph starts at column 11.
            const int left = static_cast<int>((pen + kern) >> 6) + slot->bitmap_left;
            const int top = baseline - slot->bitmap_top;
            const FT_Bitmap& bm = slot->bitmap;
            // The further of the ink's edge and the advance rounded up, as a slanted glyph can
            // reach past its advance and a blank has no ink at all.
            const int right = std::max(left + static_cast<int>(bm.width),
                                       static_cast<int>((pen + kern + slot->advance.x + 63) >> 6));
            // The first character of a line is kept even when it is wider than the bound, and the
            // final clamp on the width then trims it.
            if (right > maxSide && ci > 0) {
                // This character and everything after it are left out.
                out.cut = true;
                out.shownBytes = lines[li][ci - 1].end;
                cutHere = true;
                break;
            }
            out.width = std::max(out.width, left + static_cast<int>(bm.width));
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.width > 0 && bm.rows > 0) {
                placed.push_back({left, top, bm.width, bm.rows, kept.size()});
                for (unsigned row = 0; row < bm.rows; ++row) {
                    // FreeType's rows may be padded, so the source steps by pitch, while `kept`
                    // packs them at exactly bm.width bytes. The copy is needed because the next
                    // FT_Load_Glyph reuses the slot.
                    const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
                    kept.insert(kept.end(), src, src + bm.width);
                }
            }
            previous = glyph;
            pen += kern + slot->advance.x;
        }
        out.width = std::max(out.width, static_cast<int>((pen + 63) >> 6));
        if (cutHere) {
            // Later lines go too, even short ones, so that what is drawn remains an unbroken
            // beginning of the text, as shownBytes promises.
            lines.resize(li + 1);
            break;
        }
    }
    out.width = std::min(out.width, std::max(1, maxSide));
    out.height = lineH * static_cast<int>(lines.size());
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (const Placed& g : placed) {
        for (unsigned row = 0; row < g.rows; ++row) {
            const int y = g.top + static_cast<int>(row);
            if (y < 0 || y >= out.height) continue;
            const uint8_t* src = kept.data() + g.offset + size_t(row) * g.width;
            for (unsigned col = 0; col < g.width; ++col) {
                const int x = g.left + static_cast<int>(col);
                // A glyph may start left of column 0 through a negative bearing, or pass the
                // clamped width; those pixels are dropped.
                if (x < 0 || x >= out.width) continue;
                uint8_t& dst = out.coverage[static_cast<size_t>(y) * out.width + x];
                // Neighbouring glyphs can overlap. Keeping the stronger coverage (200 over 100
                // stays 200) cannot overflow a byte and does not depend on the drawing order.
                dst = std::max(dst, src[col]);
            }
        }
    }
    return out;
}

}  // namespace engine
