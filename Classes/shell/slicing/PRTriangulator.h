// What turns an outline into triangles for the filled polygon, and the point texts the slicing
// classes pass between them ("{x, y}", see KitHelpers.h).
#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"

using PointTexts = std::vector<std::string>;

/// Turns an outline into triangles. The base knows no method and answers nothing.
class PRTriangulator : public engine::Ref {
public:
    PRTriangulator() = default;
    /// Three point texts per triangle.
    virtual PointTexts triangulateVertices(const PointTexts& vertices);
};
