/*
 * Reads recorded points, sets out a segment's markers and wears a cover's transparency away with a
 * brush. Nothing is kept between calls: the table, the marker pool, the cover and the brush belong
 * to the caller. The hint walk uses pointAt, within and strokeBrush, while the finger's cut tests
 * points with boxMeets and comesNearer and then stamps. Points are compared in window units, so
 * design positions go through the factors first.
 */
#include "shell/kit/CutPathKit.h"

#include <cmath>

#include "engine/actions/PointArray.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/BrushStamp.h"
#include "shell/kit/SceneKit.h"

namespace CutPathKit {

namespace {
// Colour writes stay off, so a stamp cannot darken or tint the picture held in the cover.
constexpr engine::ColorMask kAlphaOnly{false, false, false, true};
}  // namespace

// The empty test comes before count() - 1, which has no valid index to give for zero points.
// Callers lean on the clamp: the index after the last met point may be one past the end.
engine::Vec2 pointAt(const engine::PointArray* points, int index) {
    if (!points || points->count() == 0) return {};
    const auto last = points->count() - 1;
    const auto i = index < 0 ? 0 : (index > last ? last : index);
    return points->getControlPointAtIndex(i);
}

// Segments count from 1 and the array from 0. Pool indices are used unchecked, so they must fit
// the caller's pool, and a segment needs at least one marker.
void placeSegmentMarkers(const PathTable* table, int segment, engine::Sprite* const* pool) {
    if (!table || segment < 1 || segment > 4) return;
    const SegmentTable& seg = table->segments[segment - 1];
    const SceneKit::DesignFactors factors = SceneKit::designFactors();
    for (int k = 0; k < seg.markerCount; ++k) pool[seg.markers[k].pool]->setPosition(factors.point(seg.markers[k].position));
    pool[seg.markers[0].pool]->setVisible(true);
}

void redrawCover(engine::RenderTexture* cover, std::initializer_list<engine::Node*> layers) {
    cover->beginWithClear(0.f, 0.f, 0.f, 1.f);
    for (engine::Node* layer : layers)
        if (layer) layer->visit();
    cover->end();
}

bool within(engine::Vec2 a, engine::Vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Needs a cover already begun, so that one begin and end can hold many stamps.
void stampBegun(engine::Node* brush) {
    engine::setColorMask(kAlphaOnly.r, kAlphaOnly.g, kAlphaOnly.b, kAlphaOnly.a);
    brush->visit();
    engine::setColorMask(true, true, true, true);
}

void stampOnce(engine::RenderTexture* cover, engine::Node* brush) {
    cover->begin();
    stampBegun(brush);
    cover->end();
}

void turnBrush(engine::Node* brush) {
    brush->setRotation(static_cast<float>(engine::lrand48() % 360));
}

void strokeBrush(engine::Sprite* brush, engine::RenderTexture* cover, engine::Vec2 from,
                 engine::Vec2 to, float spacing) {
    // The brush stays where it is for a stroke of one unit or less.
    if ((to - from).length() > 1.f) BrushStamp::drawTexture(cover, brush, from, to, {spacing, true, kAlphaOnly});
}

bool boxMeets(const engine::PointArray* points, int index, const engine::Rect& brushBox,
              const MatchParams& params) {
    const engine::Vec2 p = pointAt(points, index);
    const float h = params.pointBox / 2.f;
    return engine::Rect(p.x - h, p.y - h, params.pointBox, params.pointBox).intersectsRect(brushBox);
}

// An equal distance passes too. With the point at (10, 0), a move from (0, 0) to (4, 0) compares 6
// with 10 and passes.
bool comesNearer(const engine::PointArray* points, int index, engine::Vec2 touchNow,
                 engine::Vec2 touchBefore) {
    const engine::Vec2 next = pointAt(points, index);
    const engine::Vec2 a = next - touchNow, b = next - touchBefore;
    return std::hypot(a.x, a.y) <= std::hypot(b.x, b.y);
}

}  // namespace CutPathKit
