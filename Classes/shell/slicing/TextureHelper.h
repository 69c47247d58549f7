// Frame rectangles of sprite sheets (property-list sheets in the formats 0 to 3), kept by frame
// name for the whole run. A rectangle's y is counted up from the sheet's bottom, as the planks
// built on the sheet expect (format 3 sheets are stored as written).
#pragma once
#include <map>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"

class TextureHelper {
public:
    /// The shared helper, made on first use.
    static TextureHelper* shareTextureHelper();

    /// Reads the sheet, loads its texture ("realTextureFileName" under "metadata") through the
    /// texture cache and stores each frame's rectangle; a frame name already stored keeps its first
    /// rectangle. A sheet that cannot be read or names no texture logs one line and answers null.
    engine::Texture2D* addImageFromPlist(const std::string& sheetFile);
    /// The stored rectangle; a name never stored answers (and from now on keeps) an empty one.
    engine::Rect getRectByName(const std::string& frameName);

    /// Forgets every rectangle (tests).
    void clear() { frameRects_.clear(); }

private:
    TextureHelper() = default;
    std::map<std::string, engine::Rect> frameRects_;
};
