// A texture atlas in its text format (FORMAT.md): pages (pictures) and named regions on them.
// Rotated regions are not supported (see FORMAT.md): they are skipped with a log line.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct AtlasPage {
    std::string file;          // the picture, relative to the atlas file's folder
    Size size;                 // as written (0 when absent)
    bool nearest = false;      // filter: Nearest
    RefPtr<Texture2D> texture; // set by loadTextures
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    Rect rect;            // the packed pixels, from the page's top left, y down
    Size original;        // the picture's size before whitespace stripping
    Vec2 offset;          // the packed pixels' lower-left corner within the original
};

class Atlas {
public:
    /// Parses atlas text; regions it cannot use are skipped with a log line. False (and `error`)
    /// when the text holds no page at all.
    bool parse(const std::string& text, std::string* error = nullptr);
    /// Reads and parses a file, then loads every page's picture through the texture cache from
    /// the atlas's own folder. False and one log line when the file is missing or unusable.
    bool loadFile(const std::string& fileOrPath);
    /// Loads the pages' pictures (names relative to `folder`, which ends in '/' or is empty).
    void loadTextures(const std::string& folder);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    const AtlasRegion* findRegion(const std::string& name) const;
    Texture2D* textureOf(const AtlasRegion& region) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::map<std::string, size_t> byName_;
};

}  // namespace engine
