/*
 * Maps normalized file paths to textures and keeps a running total of their pixel bytes. Both
 * addImage overloads and preloadImages end in insert, which stamps the entry, adds its bytes and
 * then trims to the budget. All removals go through erase, which keeps the total in step. The map
 * and the clock have no lock; preloadImages uses workers only to read and decode, and changes the
 * map on the calling thread.
 */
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
    // The normalizing is purely textual, so "/a/b/../c.png" and "/a/c.png" give the same key
    // without the file having to exist.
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
        // This reference is never given back, so the shared texture outlives the autorelease pool.
        t->retain();
        t->setPlaceholder(true);
        return t;
    }();
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& fileOrPath) {
    const std::string key = keyOf(fileOrPath);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUse = ++clock_;
        return it->second.texture.get();
    }
    // Reached on a miss only; a cached picture is not noted again.
    FileUtils::instance().noteAssetRequest(fileOrPath);
    const std::string& path = key;
    std::string why;
    auto bytes = FileUtils::instance().readFile(path, &why);
    Image image;
    if (!bytes) {
        // The text doubles as the failure flag tested below, so a failure that came without a
        // reason must be given one.
        if (why.empty()) why = "missing or unreadable";
    } else if (!image.initWithPngData(bytes->data(), bytes->size(), &why) || image.empty()) {
        if (why.empty()) why = "empty picture";
    }
    if (!why.empty()) {
        logErrorOnce("TextureCache: cannot load picture \"" + fileOrPath + "\" (" + path + ": " + why +
                "); showing a magenta placeholder");
        return placeholder();
    }
    return insert(key, Texture2D::createWithImage(image));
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
        // Two spellings of one file in the list share a key, so the second is skipped here rather
        // than decoded twice.
        if (entries_.count(key) || std::any_of(loads.begin(), loads.end(), [&](const Load& l) { return l.path == key; }))
            continue;
        loads.push_back({name, key});
    }
    if (loads.empty()) return;
    // run returns only when all loads are done. Each worker writes just its own element and the
    // vector no longer grows, so no lock is needed.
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
        insert(load.path, load.texture);
        // The entry now holds its own reference, so the worker's goes. From here the texture may
        // count as idle, and a list larger than the budget can push out its own earlier pictures.
        load.texture->release();
    }
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) {
        logErrorOnce("TextureCache: empty image for \"" + key + "\"; showing a magenta placeholder");
        return placeholder();
    }
    return insert(keyOf(key), texture);
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = entries_.find(keyOf(key));
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++clock_;
    return it->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (auto it = entries_.find(keyOf(key)); it != entries_.end()) erase(it, false);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before the erase, which invalidates the iterator to the removed entry but no
        // other.
        auto next = std::next(it);
        if (it->second.texture.get() == texture) erase(it, false);
        it = next;
    }
}

void TextureCache::removeAllTextures() {
    while (!entries_.empty()) erase(entries_.begin(), false);
}

void TextureCache::removeUnusedTextures() {
    const std::string& written = FileUtils::instance().getWritablePath();
    for (auto it = entries_.begin(); it != entries_.end();) {
        const auto next = std::next(it);
        // The cache itself accounts for one reference, so a count above 1 means someone else holds
        // the texture.
        const bool shown = it->second.texture->getReferenceCount() > 1;
        const bool ours = !written.empty() && it->first.compare(0, written.size(), written) == 0;
        if (!shown || ours) erase(it, false);
        it = next;
    }
}

Texture2D* TextureCache::insert(const std::string& key, Texture2D* texture) {
    // The replaced entry goes first, so that its bytes leave the total before the new ones are
    // added: a 1024 x 768 texture counts 3,145,728.
    if (auto it = entries_.find(key); it != entries_.end()) erase(it, false);
    Entry& entry = entries_[key];
    entry.texture = texture;
    entry.bytes = size_t(texture->getPixelsWide()) * size_t(texture->getPixelsHigh()) * 4;
    entry.lastUse = ++clock_;
    bytes_ += entry.bytes;
    keepToBudget();
    return texture;
}

void TextureCache::erase(std::map<std::string, Entry>::iterator it, bool atFrameEnd) {
    if (atFrameEnd) {
        // The cache's reference goes at the end of the frame, so a texture handed out earlier in
        // the frame and not retained yet stays good until then.
        Texture2D* texture = it->second.texture.get();
        // The extra reference must be taken before the entry is erased, or the texture could be
        // destroyed on the spot.
        texture->retain();
        texture->autorelease();
    }
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void TextureCache::keepToBudget() {
    if (bytes_ <= budget_) return;
    // Held elsewhere means in use now; of the rest, the least recently used go first.
    std::vector<std::map<std::string, Entry>::iterator> idle;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Held textures get the current time, so once let go they rank as recently used and not by
        // their last lookup.
        if (it->second.texture->getReferenceCount() > 1) it->second.lastUse = clock_;
        else idle.push_back(it);
    }
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // With a budget of 32 MiB, 36 MiB cached and three idle textures of 3 MiB, the two oldest go
    // (33, then 30) and the third stays. If too little is idle, the total remains over the budget.
    for (auto it : idle) {
        if (bytes_ <= budget_) break;
        erase(it, true);
    }
}

void TextureCache::setBudgetBytes(size_t bytes) {
    budget_ = bytes;
    keepToBudget();
}

}  // namespace engine
