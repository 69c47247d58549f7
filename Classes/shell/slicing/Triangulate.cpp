#include "shell/slicing/Triangulate.h"

namespace {
// A corner thinner than this counts as straight and is not cut off.
constexpr float kEpsilon = 1e-10f;
}  // namespace

float Triangulate::Area(const Vector2dVector& contour) {
    const int n = int(contour.size());
    float twiceArea = 0.f;
    for (int p = n - 1, q = 0; q < n; p = q++)
        twiceArea += contour[p].x * contour[q].y - contour[q].x * contour[p].y;
    return twiceArea * 0.5f;
}

bool Triangulate::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px,
                                 float Py) {
    // P is inside when it lies left of (or on) each edge walked counter-clockwise.
    const float aCrossBp = (Cx - Bx) * (Py - By) - (Cy - By) * (Px - Bx);
    const float cCrossAp = (Bx - Ax) * (Py - Ay) - (By - Ay) * (Px - Ax);
    const float bCrossCp = (Ax - Cx) * (Py - Cy) - (Ay - Cy) * (Px - Cx);
    return aCrossBp >= 0.f && bCrossCp >= 0.f && cCrossAp >= 0.f;
}

bool Triangulate::Snip(const Vector2dVector& contour, int u, int v, int w, int n, const std::vector<int>& V) {
    const Vector2d& A = contour[V[u]];
    const Vector2d& B = contour[V[v]];
    const Vector2d& C = contour[V[w]];
    if (kEpsilon > (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x)) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        const Vector2d& P = contour[V[p]];
        if (InsideTriangle(A.x, A.y, B.x, B.y, C.x, C.y, P.x, P.y)) return false;
    }
    return true;
}

bool Triangulate::Process(const Vector2dVector& contour, Vector2dVector& result) {
    const int n = int(contour.size());
    if (n < 3) return false;

    // Walk the outline counter-clockwise whatever its winding, so every ear is a left turn.
    std::vector<int> V(static_cast<size_t>(n));
    const bool counterClockwise = Area(contour) > 0.f;
    for (int i = 0; i < n; ++i) V[size_t(i)] = counterClockwise ? i : n - 1 - i;

    int nv = n;
    // Each full lap without an ear uses up the counter: the outline is not simple.
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (0 >= (count--)) return false;
        int u = v;
        if (nv <= u) u = 0;
        v = u + 1;
        if (nv <= v) v = 0;
        int w = v + 1;
        if (nv <= w) w = 0;

        if (Snip(contour, u, v, w, nv, V)) {
            result.push_back(contour[size_t(V[size_t(u)])]);
            result.push_back(contour[size_t(V[size_t(v)])]);
            result.push_back(contour[size_t(V[size_t(w)])]);
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    return true;
}
