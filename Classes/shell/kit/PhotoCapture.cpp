#include "shell/kit/PhotoCapture.h"

#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "shell/platform/demoClass.h"

using namespace engine;

namespace PhotoCapture {

namespace {

std::string writable(const std::string& name) { return FileUtils::instance().getWritablePath() + name; }

std::string numbered(const char* pattern, int n) {
    char name[256];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

RefPtr<Image> take(std::initializer_list<Node*> nodes, int width, int height) {
    TextureCache* cache = TextureCache::getInstance();
    cache->removeTextureForKey(kPhotoFile);
    cache->removeTextureForKey(writable(kPhotoFile));
    RefPtr<RenderTexture> target = RenderTexture::create(width, height);
    if (!target) {
        engine::log("photo: no %d x %d picture could be made", width, height);
        return nullptr;
    }
    target->setPosition(width / 2.f, height / 2.f);
    target->begin();
    for (Node* node : nodes)
        if (node) node->visit();
    target->end();
    RefPtr<Image> picture = target->getImage();
    if (!picture || picture->empty()) {
        engine::log("photo: the picture could not be read back");
        return nullptr;
    }
    return picture;
}

bool save(Image* picture, const std::string& name) {
    const std::string path = writable(name);
    if (!picture || picture->empty()) {
        engine::log("photo: nothing to save as %s", path.c_str());
        return false;
    }
    if (!picture->saveToFile(path)) {
        engine::log("photo: could not save %s", path.c_str());
        return false;
    }
    return true;
}

bool saveAndShare(Image* picture) {
    if (!save(picture, kPhotoFile)) return false;
    demoClass::Open_Share_Sheet();
    return true;
}

std::string nextCopyName(const char* pattern) {
    FileUtils& files = FileUtils::instance();
    for (int n = 1; n <= kMaxCopyNumber; ++n) {
        std::string name = numbered(pattern, n);
        if (!files.isFileExist(writable(name))) return name;
    }
    engine::log("photo: every number of %s is taken; the last one is written again", pattern);
    return numbered(pattern, kMaxCopyNumber);
}

}  // namespace PhotoCapture
