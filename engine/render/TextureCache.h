// The shared texture cache: one texture per file, loaded on first use. A file is keyed by its
// absolute path, so its name in the asset folder and its absolute path find the same entry.
//
// The cache keeps to a byte budget (the pixels of its textures, kDefaultBudgetBytes unless set):
// once past it, the least recently used textures that nothing but the cache holds (no sprite,
// frame or atlas retains them) are dropped until it is back under, so a long session does not
// keep every picture it ever decoded. Textures held elsewhere are never dropped; they count
// towards the budget and are "in use" as long as they are held. A texture the budget drops only
// loses the cache's reference at the end of the frame (through the autorelease pool), so a
// texture handed out earlier in the frame stays good until then; the next addImage of its name
// reads the file afresh. Removing or emptying on request drops the cache's reference at once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    /// 32 MiB of pixels: the shop floor, the title and a side game between them hold about 30 MiB;
    /// a workshop over the shop floor holds more, and then only the pictures it holds stay.
    static constexpr size_t kDefaultBudgetBytes = size_t{32} << 20;

    static TextureCache* getInstance();

    /// The texture of a picture: an absolute path, or a name in the asset folder (both spellings
    /// of one file share its entry). Never null: a missing or corrupt file logs one line and answers a 64 x 64 magenta
    /// placeholder, which is not cached (the file is tried again next time).
    Texture2D* addImage(const std::string& fileOrPath);
    /// Loads the pictures not cached yet all at once: read and decoded in parallel on the shared
    /// pool, then cached as addImage would cache them, so that a scene's start does not decode
    /// its pictures one after another. A missing or corrupt picture is left out (its addImage
    /// logs it and answers the placeholder, as without the preload).
    void preloadImages(const std::vector<std::string>& filesOrPaths);
    /// Caches a texture made from an image in memory (a captured frame) under `key` (a name or
    /// path, resolved as above), replacing any texture of that key.
    Texture2D* addImage(const Image& image, const std::string& key);
    /// The cached texture of `key` (a name or a path of the file), or null. Counts as a use.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    /// Drops every entry; sprites still holding a texture keep it, and the next addImage of a
    /// name reads the file afresh.
    void removeAllTextures();
    /// Empties the cache for memory's sake: drops every texture nothing else holds, and every
    /// picture of the writable folder (which the game writes itself: a new photo under an old
    /// name is read afresh). A picture still shown stays cached, so that asking for it again
    /// gives the texture on screen rather than a second copy of it.
    void removeUnusedTextures();
    size_t size() const { return entries_.size(); }

    /// The budget in bytes of pixels; setting it drops what is over at once.
    void setBudgetBytes(size_t bytes);
    size_t budgetBytes() const { return budget_; }
    /// The bytes of pixels of every cached texture, held elsewhere or not.
    size_t bytes() const { return bytes_; }

    /// The shared magenta placeholder.
    static Texture2D* placeholder();

private:
    struct Entry {
        RefPtr<Texture2D> texture;
        size_t bytes = 0;
        mutable uint64_t lastUse = 0;
    };
    TextureCache() = default;
    Texture2D* insert(const std::string& key, Texture2D* texture);
    /// `atFrameEnd`: the cache's reference goes with the frame's autorelease pool (a texture the
    /// budget drops may have been handed out earlier in the frame); else at once.
    void erase(std::map<std::string, Entry>::iterator it, bool atFrameEnd);
    /// Drops the least recently used textures nobody else holds while over the budget.
    void keepToBudget();

    std::map<std::string, Entry> entries_;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
    mutable uint64_t clock_ = 0;  // one tick per use
};

}  // namespace engine
