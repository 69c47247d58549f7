#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();  // lives for the whole run
    return cache;
}

Texture2D* TextureCache::placeholder() {
    static Texture2D* texture = [] {
        Texture2D* t = Texture2D::createSolid(64, 64, Color4B(255, 0, 255, 255));
        t->retain();
        t->setPlaceholder(true);
        return t;
    }();
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& fileOrPath) {
    if (auto it = textures_.find(fileOrPath); it != textures_.end()) return it->second.get();
    FileUtils::instance().noteAssetRequest(fileOrPath);
    std::string path = FileUtils::instance().fullPathForFilename(fileOrPath);
    std::string why;
    auto bytes = FileUtils::instance().readFile(path);
    Image image;
    if (!bytes) {
        why = "missing or unreadable";
    } else if (!image.initWithPngData(bytes->data(), bytes->size(), &why) || image.empty()) {
        if (why.empty()) why = "empty picture";
    }
    if (!why.empty()) {
        logErrorOnce("TextureCache: cannot load picture \"" + fileOrPath + "\" (" + path + ": " + why +
                "); showing a magenta placeholder");
        return placeholder();
    }
    Texture2D* texture = Texture2D::createWithImage(image);
    textures_[fileOrPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) {
        logErrorOnce("TextureCache: empty image for \"" + key + "\"; showing a magenta placeholder");
        return placeholder();
    }
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
