/*
 * Fills an outline with a tiling texture. setPoints has the triangulator cut the outline and
 * stores the corners, three per triangle; setTexture picks the blend and derives a texture
 * coordinate for each corner; draw pairs the two arrays into one triangle command. Because
 * coordinates are computed from the stored corners, the points have to be set before the texture.
 */
#include "shell/slicing/PRFilledPolygon.h"

#include "engine/base/Log.h"
#include "shell/kit/KitHelpers.h"
#include "shell/slicing/PRRatcliffTriangulator.h"
#include "shell/kit/SceneKit.h"

using namespace engine;

PRFilledPolygon* PRFilledPolygon::filledPolygon(const PointTexts& points, Texture2D* texture) {
    return filledPolygon(points, texture, nullptr);
}

PRFilledPolygon* PRFilledPolygon::filledPolygon(const PointTexts& points, Texture2D* texture,
                                                PRTriangulator* triangulator) {
    return engine::createWith<PRFilledPolygon>([&](PRFilledPolygon& polygon) {
        // init runs first, and a failure there skips initWithMember.
        return polygon.init() && polygon.initWithMember(points, texture, triangulator);
    });
}

bool PRFilledPolygon::initWithMember(const PointTexts& points, Texture2D* texture,
                                     PRTriangulator* triangulator) {
    vertexCount_ = 0;
    trianglePoints_.clear();
    textureCoordinates_.clear();
    // Dropping the old texture makes setTexture below see a change even when the same one is
    // passed; otherwise it would return early and leave the coordinates at zero.
    texture_.reset();
    if (triangulator) {
        setTriangulator(triangulator);
    } else {
        auto* ratcliff = new PRRatcliffTriangulator();
        setTriangulator(ratcliff);
        // setTriangulator has retained the object, so this gives up the reference from new and
        // leaves the polygon as its owner.
        ratcliff->release();
    }
    // Needs the triangulator set above, and must precede setTexture, which maps the corners made
    // here.
    setPoints(points);
    setTexture(texture);
    return true;
}

void PRFilledPolygon::setPoints(const PointTexts& points) {
    const PointTexts triangles = triangulator_ ? triangulator_->triangulateVertices(points) : PointTexts{};
    vertexCount_ = int(triangles.size());
    trianglePoints_.clear();
    trianglePoints_.reserve(triangles.size());
    for (const std::string& text : triangles) trianglePoints_.push_back(pointFromText(text));
    // Keeps both arrays the same length, which draw relies on when it indexes them together.
    textureCoordinates_.assign(triangles.size(), Vec2());
}

void PRFilledPolygon::setTexture(Texture2D* texture) {
    if (texture == texture_.get()) return;
    texture_ = texture;
    if (!texture) return;
    // The fill repeats the picture across the polygon without smoothing its texels.
    texture->setAliasTexParameters();
    updateBlendFunc();
    calculateTextureCoordinates();
}

void PRFilledPolygon::setTriangulator(PRTriangulator* triangulator) { triangulator_ = triangulator; }

void PRFilledPolygon::updateBlendFunc() {
    blendFunc_ = texture_ && !texture_->hasPremultipliedAlpha() ? BlendFunc::alphaNonPremultiplied()
                                                                 : BlendFunc::premultiplied();
}

void PRFilledPolygon::calculateTextureCoordinates() {
    if (!texture_ || texture_->getPixelsWide() <= 0) return;
    // One design unit is one texel; both axes are measured against the width, so the tiles stay
    // square on a picture that is not.
    const float perUnit = 1.f / float(texture_->getPixelsWide());
    textureCoordinates_.resize(trianglePoints_.size());
    for (size_t i = 0; i < trianglePoints_.size(); ++i) {
        const Vec2 uv = trianglePoints_[i] * perUnit;
        // Flips v. With a texture 64 pixels wide, the point (32, 16) scales to (0.5, 0.25) and is
        // stored as (0.5, 0.75).
        textureCoordinates_[i] = Vec2(uv.x, 1.f - uv.y);
    }
}

void PRFilledPolygon::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    if (!ctx.list || vertexCount_ <= 0 || !texture_) return;
    TrianglesCommand command;
    command.texture = texture_.get();
    // Not a strip: each three vertices form a separate triangle.
    command.strip = false;
    command.toCanvas = toCanvas;
    command.blend = blendFunc_;
    command.vertices.reserve(size_t(vertexCount_));
    for (size_t i = 0; i < size_t(vertexCount_); ++i)
        command.vertices.push_back(Vertex{trianglePoints_[i], textureCoordinates_[i]});
    ctx.list->add(std::move(command));
}
