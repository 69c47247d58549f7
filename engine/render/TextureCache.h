// The shared texture cache: one texture per file, loaded on first use. A file is keyed by its
// absolute path, so its name in the asset folder and its absolute path find the same entry.
#pragma once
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
    /// The cached texture of `key` (a name or a path of the file), or null.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    /// Drops every entry; sprites still holding a texture keep it, and the next addImage of a
    /// name reads the file afresh.
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

    /// The shared magenta placeholder.
    static Texture2D* placeholder();

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
