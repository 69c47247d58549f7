#include "engine/render/TextureCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ThreadPool.h"

namespace engine {
namespace {
// One entry per file: a name in the asset folder and the absolute path of the same file (or
// two spellings of one path) share a key, so emptying one empties the other.
std::string keyOf(const std::string& nameOrPath) {
    return std::filesystem::path(FileUtils::instance().fullPathForFilename(nameOrPath)).lexically_normal().string();
}
}  // namespace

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
    const std::string key = keyOf(fileOrPath);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    FileUtils::instance().noteAssetRequest(fileOrPath);
    const std::string& path = key;
    std::string why;
    auto bytes = FileUtils::instance().readFile(path, &why);
    Image image;
    if (!bytes) {
        if (why.empty()) why = "missing or unreadable";
    } else if (!image.initWithPngData(bytes->data(), bytes->size(), &why) || image.empty()) {
        if (why.empty()) why = "empty picture";
    }
    if (!why.empty()) {
        logErrorOnce("TextureCache: cannot load picture \"" + fileOrPath + "\" (" + path + ": " + why +
                "); showing a magenta placeholder");
        return placeholder();
    }
    Texture2D* texture = Texture2D::createWithImage(image);
    textures_[key] = texture;
    return texture;
}

void TextureCache::preloadImages(const std::vector<std::string>& filesOrPaths) {
    struct Load {
        std::string name, path;
        Texture2D* texture = nullptr;  // made on a worker, one reference
    };
    std::vector<Load> loads;
    for (const std::string& name : filesOrPaths) {
        if (name.empty()) continue;
        const std::string key = keyOf(name);
        if (textures_.count(key) || std::any_of(loads.begin(), loads.end(), [&](const Load& l) { return l.path == key; }))
            continue;
        loads.push_back({name, key});
    }
    if (loads.empty()) return;
    ThreadPool::shared().run(int(loads.size()), [&](int i) {
        Load& load = loads[size_t(i)];
        auto bytes = FileUtils::instance().readFile(load.path);
        Image image;
        if (!bytes || !image.initWithPngData(bytes->data(), bytes->size()) || image.empty()) return;
        auto* texture = new Texture2D();
        if (texture->initWithImage(image)) load.texture = texture;
        else delete texture;
    });
    for (Load& load : loads) {
        if (!load.texture) continue;
        FileUtils::instance().noteAssetRequest(load.name);
        textures_[load.path] = load.texture;
        load.texture->release();
    }
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) {
        logErrorOnce("TextureCache: empty image for \"" + key + "\"; showing a magenta placeholder");
        return placeholder();
    }
    textures_[keyOf(key)] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(keyOf(key));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(keyOf(key)); }

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
