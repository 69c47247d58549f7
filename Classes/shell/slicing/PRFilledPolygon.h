// A node that fills a polygon with a repeating texture: the outline is cut into triangles by a
// triangulator and drawn as textured triangles, the texture tiling in design units.
//
// Points travel between the kit's classes as point texts "{x, y}" (see KitHelpers.h).
#pragma once
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "shell/slicing/PRTriangulator.h"

class PRFilledPolygon : public engine::Node {
public:
    /// Built and initialised (autoreleased); null when the initialiser fails.
    static PRFilledPolygon* filledPolygon(const PointTexts& points, engine::Texture2D* texture);
    static PRFilledPolygon* filledPolygon(const PointTexts& points, engine::Texture2D* texture,
                                          PRTriangulator* triangulator);

    /// Without a triangulator an ear-clipping one (PRRatcliffTriangulator) is used.
    bool initWithMember(const PointTexts& points, engine::Texture2D* texture,
                        PRTriangulator* triangulator = nullptr);

    /// Triangulates the outline again (the texture coordinates follow at the next setTexture).
    void setPoints(const PointTexts& points);
    /// Retains the texture, turns on nearest sampling (the fill tiles, unsmoothed) and maps it.
    void setTexture(engine::Texture2D* texture);
    engine::Texture2D* getTexture() const { return texture_.get(); }
    void setTriangulator(PRTriangulator* triangulator);
    PRTriangulator* getTriangulator() const { return triangulator_.get(); }

    /// The blend pair that suits the texture's alpha.
    void updateBlendFunc();
    /// One texture repeat every pixel-width design units, in x and in y, v counted from the top.
    void calculateTextureCoordinates();

    int getVertexCount() const { return vertexCount_; }
    const std::vector<engine::Vec2>& getTrianglePoints() const { return trianglePoints_; }
    const std::vector<engine::Vec2>& getTextureCoordinates() const { return textureCoordinates_; }
    const engine::BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const engine::BlendFunc& blend) { blendFunc_ = blend; }

    void draw(engine::RenderContext& ctx, const engine::AffineTransform& toCanvas) override;
    std::string describe() const override { return "PRFilledPolygon"; }

protected:
    PRFilledPolygon() = default;
    friend struct engine::Construct;

private:
    int vertexCount_ = 0;
    std::vector<engine::Vec2> trianglePoints_;
    std::vector<engine::Vec2> textureCoordinates_;
    engine::RefPtr<engine::Texture2D> texture_;
    engine::BlendFunc blendFunc_ = engine::BlendFunc::premultiplied();
    engine::RefPtr<PRTriangulator> triangulator_;
};
