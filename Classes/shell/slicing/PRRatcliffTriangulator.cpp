/*
 * Adapts Triangulate's ear clipping to point texts: the outline is parsed, cut by Process, and its
 * triangle corners are written back as texts.
 */
#include "shell/slicing/PRRatcliffTriangulator.h"

#include "shell/kit/KitHelpers.h"
#include "shell/slicing/Triangulate.h"

PointTexts PRRatcliffTriangulator::triangulateVertices(const PointTexts& vertices) {
    Vector2dVector outline;
    outline.reserve(vertices.size());
    for (const std::string& text : vertices) {
        if (text.empty()) break;
        const engine::Vec2 p = pointFromText(text);
        outline.emplace_back(p.x, p.y);
    }
    Vector2dVector triangles;
    // The empty answer gives the filled polygon zero vertices.
    if (!Triangulate::Process(outline, triangles)) return {};
    PointTexts result;
    result.reserve(triangles.size());
    for (const Vector2d& p : triangles) result.push_back(pointText(engine::Vec2(p.x, p.y)));
    return result;
}
