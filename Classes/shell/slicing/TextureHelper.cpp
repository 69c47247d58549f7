#include "shell/slicing/TextureHelper.h"

#include <cmath>
#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

/// "{{x, y}, {w, h}}"; an empty rectangle when the text is not of that shape.
Rect rectFromText(const std::string& text) {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return Rect();
    return Rect(x, y, w, h);
}

/// Format 0: the trimmed frame's place and offset with the untrimmed size ("width" and "height",
/// the trimmed size, do not count).
Rect rectOfFormat0(const std::string& name, const PlistValue& frame, float sheetHeight) {
    const float x = frame.getFloat("x"), y = frame.getFloat("y");
    const float offsetX = frame.getFloat("offsetX"), offsetY = frame.getFloat("offsetY");
    const float originalWidth = frame.getFloat("originalWidth"), originalHeight = frame.getFloat("originalHeight");
    if (originalWidth == 0.f || originalHeight == 0.f)
        log("TextureHelper: frame %s has no originalWidth/originalHeight; its anchor point will be off",
            name.c_str());
    return Rect(x + offsetX, sheetHeight - y + offsetY, std::fabs(originalWidth), std::fabs(originalHeight));
}

}  // namespace

TextureHelper* TextureHelper::shareTextureHelper() {
    static TextureHelper* shared = new TextureHelper();  // lives to the end of the run
    return shared;
}

Texture2D* TextureHelper::addImageFromPlist(const std::string& sheetFile) {
    const PlistValue sheet = loadPropertyList(FileUtils::instance().fullPathForFilename(sheetFile));
    const PlistValue& metadata = sheet["metadata"];
    const std::string textureName = metadata.getString("realTextureFileName");
    if (textureName.empty()) {
        log("TextureHelper: sprite sheet %s names no texture; no frames read", sheetFile.c_str());
        return nullptr;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    const float sheetHeight = float(texture->getPixelsHigh());

    const int format = metadata.getInt("format");
    if (format < 0 || format > 3) {
        log("Assert failed: format %d is not supported for TextureHelper (sheet %s)", format, sheetFile.c_str());
        return texture;
    }

    for (const auto& [name, frame] : sheet["frames"].asDictionary()) {
        Rect rect;
        switch (format) {
            case 0:
                rect = rectOfFormat0(name, frame, sheetHeight);
                break;
            case 1:
            case 2:
                // "rotated", "offset" and "sourceSize" do not change where the frame sits.
                rect = rectFromText(frame.getString("frame"));
                rect.origin.y = sheetHeight - rect.origin.y;
                break;
            default:
                // "spriteSize", "spriteOffset", "spriteSourceSize", "textureRotated": not needed.
                rect = rectFromText(frame.getString("textureRect"));
                break;
        }
        frameRects_.emplace(name, rect);
    }
    return texture;
}

Rect TextureHelper::getRectByName(const std::string& frameName) {
    return frameRects_[frameName];
}
