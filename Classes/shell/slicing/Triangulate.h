// Ear-clipping triangulation of a simple polygon (no holes, no self-crossings), in either winding.
#pragma once
#include <cstddef>
#include <vector>

/// A point of the triangulation.
struct Vector2d {
    float x = 0.f, y = 0.f;
    Vector2d() = default;
    Vector2d(float x_, float y_) : x(x_), y(y_) {}
};
using Vector2dVector = std::vector<Vector2d>;

class Triangulate {
public:
    /// Appends the polygon's triangles to `result`, three points each, every one counter-clockwise.
    /// False for fewer than three points or an outline no ear can be cut from (then `result` may
    /// hold the triangles found so far).
    static bool Process(const Vector2dVector& contour, Vector2dVector& result);
    /// The signed area: positive for a counter-clockwise outline.
    static float Area(const Vector2dVector& contour);
    /// Whether P lies inside the counter-clockwise triangle ABC or on one of its edges.
    static bool InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px,
                               float Py);

private:
    /// Whether (u, v, w) of the remaining order `V` (n points) is an ear: a counter-clockwise
    /// corner with no other remaining point inside it.
    static bool Snip(const Vector2dVector& contour, int u, int v, int w, int n, const std::vector<int>& V);
};
