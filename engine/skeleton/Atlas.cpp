/*
 * Turns atlas text into pages and named regions, then gives each page its texture. The parser goes
 * line by line: an unindented line without a colon is a heading, and lines with a colon are
 * properties of the open region, or of the latest page while no region is open. A region is stored
 * only when the next heading or the end of the text closes it. loadFile chains reading, parsing
 * and loading textures, and textureOf has nothing to return until the last step has run.
 */
#include "engine/skeleton/Atlas.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// "a, b" -> two numbers; false unless both are finite and of a sane size.
bool parsePair(const std::string& value, float& a, float& b) {
    size_t comma = value.find(',');
    if (comma == std::string::npos) return false;
    std::string first = trim(value.substr(0, comma)), second = trim(value.substr(comma + 1));
    // Empty halves are refused here because strtof would read nothing, stop at the terminator and
    // pass as 0.
    if (first.empty() || second.empty()) return false;
    char* end = nullptr;
    a = std::strtof(first.c_str(), &end);
    // The number must fill its whole half, so "12x, 4" fails. On failure the outputs may already
    // be changed.
    if (*end != '\0') return false;
    b = std::strtof(second.c_str(), &end);
    if (*end != '\0') return false;
    constexpr float kLimit = 1e6f;
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a) <= kLimit && std::fabs(b) <= kLimit;
}

// Holds a region while its lines are still coming in, since properties can appear in any order and
// one of them can rule the region out.
struct PendingRegion {
    AtlasRegion region;
    bool hasOriginal = false;
    bool rotated = false;
    bool valid = true;
};

}  // namespace

bool Atlas::parse(const std::string& text, std::string* error) {
    // Old contents go first, so a failed parse leaves the atlas without pages or regions. Pointers
    // from findRegion end here too.
    pages_.clear();
    regions_.clear();
    byName_.clear();

    std::optional<PendingRegion> pending;
    auto finishRegion = [&] {
        if (!pending) return;
        PendingRegion& p = *pending;
        // Decided at the close because the size line may follow any other property.
        if (!p.hasOriginal) p.region.original = p.region.rect.size;
        if (p.rotated) {
            logError("atlas: region '%s' is rotated; rotated regions are not supported, skipped", p.region.name.c_str());
        } else if (!p.valid || p.region.rect.size.width < 0 || p.region.rect.size.height < 0 ||
                   p.region.rect.origin.x < 0 || p.region.rect.origin.y < 0) {
            logError("atlas: region '%s' has unusable geometry, skipped", p.region.name.c_str());
        } else if (!byName_.count(p.region.name)) {
            // The index is taken before the push, so it is that of the new region. The first
            // region of a name wins and later ones are dropped silently, even from another page.
            byName_[p.region.name] = regions_.size();
            regions_.push_back(p.region);
        }
        pending.reset();
    };

    std::istringstream in(text);
    std::string raw;
    // Starts true so that the text needs no leading blank line before its first page.
    bool previousBlank = true;
    while (std::getline(in, raw)) {
        std::string line = trim(raw);
        if (line.empty()) {
            previousBlank = true;
            continue;
        }
        // Looks at the untrimmed line; it cannot be empty here, as its trimmed form is not.
        bool indented = raw[0] == ' ' || raw[0] == '\t';
        size_t colon = line.find(':');
        bool property = colon != std::string::npos;
        if (!property && !indented) {
            // Also clears the pending region, so properties after a new page heading reach the
            // page and not the last region.
            finishRegion();
            // For the lines "a.png", "size: 64, 64", "head", "xy: 2, 4", the first opens a page
            // and the third, with no blank before it, opens a region on it.
            if (previousBlank || pages_.empty()) {
                pages_.push_back(AtlasPage{line, {}, false, nullptr});
            } else {
                pending = PendingRegion{};
                pending->region.name = line;
                pending->region.page = int(pages_.size()) - 1;
            }
        } else if (property && !pages_.empty()) {
            std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
            float a = 0.f, b = 0.f;
            if (pending) {
                PendingRegion& p = *pending;
                if (key == "rotate") {
                    // Anything but "false" or "0" counts as rotated, including an angle such as
                    // "90".
                    p.rotated = value != "false" && value != "0";
                } else if (key == "xy" || key == "size" || key == "orig" || key == "offset") {
                    if (!parsePair(value, a, b)) {
                        // One unreadable pair condemns the whole region; finishRegion reports it
                        // once.
                        p.valid = false;
                    } else if (key == "xy") {
                        p.region.rect.origin = {a, b};
                    } else if (key == "size") {
                        p.region.rect.size = {a, b};
                    } else if (key == "orig") {
                        p.region.original = {a, b};
                        p.hasOriginal = true;
                    } else {
                        p.region.offset = {a, b};
                    }
                }
                // index, split, pad: not needed for region attachments.
            } else {
                AtlasPage& page = pages_.back();
                if (key == "size" && parsePair(value, a, b)) page.size = {a, b};
                if (key == "filter") page.nearest = value.starts_with("Nearest");
            }
        }
        previousBlank = false;
    }
    // The last region has no heading after it to close it.
    finishRegion();
    if (pages_.empty()) {
        if (error) *error = "no page";
        return false;
    }
    return true;
}

bool Atlas::loadFile(const std::string& fileOrPath) {
    auto& files = FileUtils::instance();
    files.noteAssetRequest(fileOrPath);
    std::string path = files.fullPathForFilename(fileOrPath);
    auto text = files.readText(path);
    if (!text) {
        logError("atlas: cannot read '%s'", fileOrPath.c_str());
        return false;
    }
    std::string error;
    if (!parse(*text, &error)) {
        logError("atlas: '%s' is not a usable atlas: %s", fileOrPath.c_str(), error.c_str());
        return false;
    }
    size_t slash = path.rfind('/');
    // The slash is kept because loadTextures joins the names directly: "ui/hero.atlas" gives
    // "ui/", and a path without a slash gives an empty folder.
    loadTextures(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    return true;
}

// A page names its picture inside the atlas's own folder: a name that reaches elsewhere (an
// absolute path, "..", a folder, a device) is refused with one log line and the placeholder.
void Atlas::loadTextures(const std::string& folder) {
    for (AtlasPage& page : pages_) {
        std::string why;
        // A missing file is let through to addImage, and only other reasons count as a refusal.
        // The test compares the reason's exact wording, so the text in FileUtils and here must
        // change together.
        if (!FileUtils::instance().resolveNameInDataFile(page.file, folder, false, &why) && why != "no such file") {
            logOnce("atlas: the page picture \"" + page.file + "\" in " + folder + " is refused (" + why +
                    "); showing a magenta placeholder");
            page.texture = TextureCache::placeholder();
            continue;
        }
        Texture2D* texture = TextureCache::getInstance()->addImage(folder + page.file);
        if (texture && page.nearest) texture->setAliasTexParameters();
        page.texture = texture;
    }
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    // Points into regions_, so the result is good until the next parse.
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &regions_[it->second];
}

Texture2D* Atlas::textureOf(const AtlasRegion& region) const {
    // The check also covers a default region, whose page is 0, on an atlas without pages.
    if (region.page < 0 || size_t(region.page) >= pages_.size()) return nullptr;
    return pages_[size_t(region.page)].texture.get();
}

}  // namespace engine
