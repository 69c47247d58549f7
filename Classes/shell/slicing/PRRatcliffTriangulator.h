// The triangulator the filled polygon uses by default: ear clipping (Triangulate).
#pragma once
#include "shell/slicing/PRTriangulator.h"

class PRRatcliffTriangulator : public PRTriangulator {
public:
    PRRatcliffTriangulator() = default;
    /// Reads the outline up to its first empty entry; an outline that cannot be cut into triangles
    /// answers nothing (the polygon then draws nothing).
    PointTexts triangulateVertices(const PointTexts& vertices) override;
};
