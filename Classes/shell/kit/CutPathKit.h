// Cutting cloth along a recorded path, written once for every workshop that does it (the
// trousers, the jacket): the tables a recorded path comes with, the point accessor, the brush
// stamp into a cover, the hint brush's stroke and the in-order matching of the finger.
//
// A recorded path is a point array cut in segments; `countPoint[k]` is the index where segment
// k + 1 begins (segment k runs from countPoint[k - 1], 0 for k = 1, up to countPoint[k]
// excluded), the last entry in use is the number of points. A cover is a render texture filled
// with copies of the pictures under it; stamping a brush through the alpha-only mask changes
// only the cover's transparency, so the cut line shows where the brush went.
#pragma once
#include <initializer_list>

#include "engine/base/Math.h"

namespace engine {
class Node;
class PointArray;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace CutPathKit {

/// A marker of a segment: pool index, where it stands, and the point and tolerance (both
/// coordinates) the hint brush must pass to reveal it.
struct Marker {
    int pool;
    engine::Vec2 position;
    engine::Vec2 trigger;
    float tolerance;
};

/// What the hint brush does when it reaches the end of a segment: stays where it is or rests at
/// `rest`; its next index is then changed by `indexValue` (or set to it).
struct HintStop {
    bool stays;
    engine::Vec2 rest;
    bool setIndex;
    int indexValue;
};

/// Where the hint walk restarts a segment after an abandoned stroke.
struct Restart {
    int index;
    engine::Vec2 place;
};

struct SegmentTable {
    const Marker* markers;   // the first is shown when the segment opens
    int markerCount;
    HintStop stop;
};

struct PathTable {
    const engine::Vec2* points;
    int count;
    int countPoint[6];       // entries 1 to 5 as the cutting stage reads them; [0] is 0
    engine::Vec2 hintStart;
    SegmentTable segments[4];
    Restart restarts[4];     // per segment; segment 1 restarts at index 0 and the first point
};

/// Puts the markers of segment `segment` (1 to 4) of `table` from the `pool` at their places on
/// the window and shows the first; another segment or a missing table changes nothing.
void placeSegmentMarkers(const PathTable* table, int segment, engine::Sprite* const* pool);

/// Refills `cover`: cleared to opaque black, then a copy of each of `layers` in order (a null
/// layer is left out).
void redrawCover(engine::RenderTexture* cover, std::initializer_list<engine::Node*> layers);

/// Point `index` of the array, clamped: an index past the end reads the last point, one before
/// the start the first (an empty array reads (0, 0)).
engine::Vec2 pointAt(const engine::PointArray* points, int index);

/// Both coordinates of `a` lie within `tolerance` of those of `b`.
bool within(engine::Vec2 a, engine::Vec2 b, float tolerance);

/// One stamp of `brush`, as it stands, into the cover that is begun now, through the alpha-only
/// colour mask (the mask is put back to all channels afterwards).
void stampBegun(engine::Node* brush);
/// Begins `cover`, stamps `brush` once and ends it.
void stampOnce(engine::RenderTexture* cover, engine::Node* brush);
/// Turns the brush to a random whole angle (lrand48() % 360), as every stamp does.
void turnBrush(engine::Node* brush);

/// The hint brush's stroke from `from` to `to`: when they lie more than one unit apart, a turned
/// stamp every `spacing` units from `from` (excluded `to`), then the brush stands on `to`.
void strokeBrush(engine::Sprite* brush, engine::RenderTexture* cover, engine::Vec2 from,
                 engine::Vec2 to, float spacing = 1.f);

/// The in-order matching of the cut brush against the recorded points.
struct MatchParams {
    float pointBox = 40.f;   // the square centred on each recorded point the brush must meet
};

/// One matching pass for the brush where it stands (`brushBox`): the points from `start` while
/// the index is at most `check` and below `count` are tested in order against the brush; a
/// point met that is point `check` moves `check` on by one, and every point met is handed to
/// `onMeet(index)` (which may move `start` and `check` to the next segment: the pass goes on
/// with the new values).
template <class OnMeet>
void matchPass(const engine::PointArray* points, int count, int& start, int& check,
               const engine::Rect& brushBox, OnMeet&& onMeet, const MatchParams& params = {});

bool boxMeets(const engine::PointArray* points, int index, const engine::Rect& brushBox,
              const MatchParams& params);
/// The finger comes nearer point `index`: `touchNow` is no farther from it than `touchBefore`.
bool comesNearer(const engine::PointArray* points, int index, engine::Vec2 touchNow,
                 engine::Vec2 touchBefore);

template <class OnMeet>
void matchPass(const engine::PointArray* points, int count, int& start, int& check,
               const engine::Rect& brushBox, OnMeet&& onMeet, const MatchParams& params) {
    for (int i = start; i <= check && i < count; ++i) {
        if (!boxMeets(points, i, brushBox, params)) continue;
        if (i == check) check = i + 1;
        onMeet(i);
    }
}

}  // namespace CutPathKit
