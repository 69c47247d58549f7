#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <variant>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/PictureSource.h"
#include "engine/render/Texture2D.h"

namespace engine {

IRect pushedClip(const PushClipCommand& c, const PixelTarget& target, const IRect& outer) {
    return centresInside(AffineTransform(target.canvasToPixel).applyToRect(c.canvasRect)).intersect(outer);
}

namespace {

using Run = Occlusion::Run;
using Runs = Occlusion::Runs;

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool readsDestination(BlendFactor f) {
    return f == BlendFactor::DstAlpha || f == BlendFactor::OneMinusDstAlpha || f == BlendFactor::DstColor ||
           f == BlendFactor::OneMinusDstColor;
}

/// How a quad hides what lies below it: not at all, over its whole region, or where its source
/// is opaque (alpha 255 there: then ONE or SRC_ALPHA with ONE_MINUS_SRC_ALPHA write the source
/// itself, as do pixman's OVER and our loops).
enum class Hiding { None, Everywhere, WhereOpaque };

Hiding hidingOf(const QuadCommand& q, const QuadPlacement& p) {
    if (!p.axisAligned || readsDestination(q.blend.src)) return Hiding::None;
    // The painter leaves out quads shrunk past its fixed point (they draw nothing).
    const AffineD& m = p.pixelToTex;
    if (std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)}) > 3e4) return Hiding::None;
    if (q.blend.dst == BlendFactor::Zero) return Hiding::Everywhere;
    if (q.blend.dst != BlendFactor::OneMinusSrcAlpha || q.color.a != 255) return Hiding::None;
    if (q.blend.src != BlendFactor::One && q.blend.src != BlendFactor::SrcAlpha) return Hiding::None;
    // A tint keeps an opaque texel opaque (its alpha is the opacity, 255).
    if (!q.texture || q.texture->isOpaque()) return Hiding::Everywhere;
    return Hiding::WhereOpaque;
}

/// Sets bit i of `bits` where texel from + i of `row` is opaque, for `count` texels; ANDed into
/// what `bits` holds when `accumulate`. Answers whether any bit is left.
bool opaqueTexels(const uint32_t* row, int from, int count, uint64_t* bits, bool accumulate) {
    const int words = (count + 63) / 64;
    uint64_t any = 0;
    for (int w = 0; w < words; ++w) {
        if (accumulate && bits[w] == 0) continue;
        const int n = std::min(64, count - w * 64);
        const uint32_t* p = row + from + w * 64;
        uint64_t word = 0;
        int i = 0;
#if defined(__SSE2__)
        const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), alpha);
            word |= uint64_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, alpha)))) << i;
        }
#endif
        for (; i < n; ++i) word |= uint64_t((p[i] >> 24) == 255u) << i;
        bits[w] = accumulate ? bits[w] & word : word;
        any |= bits[w];
    }
    return any != 0;
}

/// each(first, end) for every run of set bits among the first `count` bits.
template <class Each>
void runsOfSetBits(const std::vector<uint64_t>& bits, int count, Each&& each) {
    const int words = int(bits.size());
    auto next = [&](int from, bool set) {  // the first bit at or after `from` that is (or is not) set
        int w = from >> 6;
        if (w >= words) return count;
        uint64_t word = (set ? bits[w] : ~bits[w]) & (~0ull << (from & 63));
        while (!word && ++w < words) word = set ? bits[w] : ~bits[w];
        return word ? std::min(count, w * 64 + __builtin_ctzll(word)) : count;
    };
    for (int i = next(0, true); i < count;) {
        const int end = next(i, false);
        each(i, end);
        i = next(end, true);
    }
}

/// The first x of [lo, hi) where `holds` is true (hi if none), for a test that only turns true
/// along x.
template <class Holds>
int firstWhere(int lo, int hi, Holds&& holds) {
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (holds(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

/// Sorts a few runs by `before` (an insertion sort: the lists hold at most a few runs).
template <class Before>
void sortRuns(Run* runs, int n, Before&& before) {
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && before(runs[j], runs[j - 1]); --j) std::swap(runs[j], runs[j - 1]);
}

/// `runs` with `more` added: overlapping or touching runs joined, then the widest kept.
Runs unite(const Runs& runs, const Run* more, int count) {
    Run all[2 * Occlusion::kRunsPerBlock + 1];
    int n = 0;
    for (int i = 0; i < runs.count; ++i) all[n++] = runs.run[i];
    for (int i = 0; i < count && n < int(std::size(all)); ++i) all[n++] = more[i];
    auto leftFirst = [](const Run& a, const Run& b) { return a.x0 < b.x0; };
    sortRuns(all, n, leftFirst);
    int joined = 0;
    for (int i = 0; i < n; ++i) {
        if (joined && all[i].x0 <= all[joined - 1].x1) all[joined - 1].x1 = std::max(all[joined - 1].x1, all[i].x1);
        else all[joined++] = all[i];
    }
    if (joined > Occlusion::kRunsPerBlock) {
        sortRuns(all, joined, [](const Run& a, const Run& b) { return a.x1 - a.x0 > b.x1 - b.x0; });
        joined = Occlusion::kRunsPerBlock;
        sortRuns(all, joined, leftFirst);
    }
    Runs out;
    out.count = joined;
    std::copy(all, all + joined, out.run);
    return out;
}

/// What one quad hides of a block's rows [r0, r1) (its region spans them all).
class HiddenByQuad {
public:
    HiddenByQuad(const QuadCommand& q, const QuadPlacement& p, Hiding how, const IRect& targetBox)
        : region_(p.region), targetBox_(targetBox), everywhere_(how == Hiding::Everywhere) {
        if (everywhere_) return;
        reading_ = readQuad(q, p, p.region);
        if (!reading_.ownLoops) {
            usable_ = false;
            return;
        }
        if (!reading_.texelExact) {
            // The texels a pixel reads: bilinear, the two columns and rows around its centre
            // (nearest reads one of them), as PictureSource and pixman place them.
            const AffineD& m = reading_.sourceMap;
            map_.m[0][0] = toPixmanFixed(m.a), map_.m[0][1] = toPixmanFixed(m.c), map_.m[0][2] = toPixmanFixed(m.tx);
            map_.m[1][0] = toPixmanFixed(m.b), map_.m[1][1] = toPixmanFixed(m.d), map_.m[1][2] = toPixmanFixed(m.ty);
            int64_t fy;
            map_.position(region_.x0 - reading_.srcX0, 0, fx0_, fy);
            ux_ = map_.m[0][0];
        }
        // The texel columns the region reads.
        const auto [c0, c1] = columnsRead(region_.x0);
        const auto [d0, d1] = columnsRead(region_.x1 - 1);
        firstColumn_ = std::min(c0, d0);
        columns_ = std::max(c1, d1) - firstColumn_ + 1;
        bits_.resize(size_t(columns_ + 63) / 64);
        // Texel runs too short to give a run of pixels worth keeping.
        shortestTexelRun_ =
            reading_.texelExact ? Occlusion::kNarrowestRun
                                : std::max(1, int(std::floor(Occlusion::kNarrowestRun * std::abs(double(ux_)) / 65536.0)) - 2);
    }

    /// The runs it hides in every row of [r0, r1), cut to whole column steps, the narrow left out.
    Runs hidden(int r0, int r1) {
        Runs out;
        if (!usable_) return out;
        if (everywhere_) {
            keep(out, region_.x0, region_.x1);
            return out;
        }
        const PictureSource& src = reading_.src;
        const auto [t0, t1] = rowsRead(r0);
        const auto [u0, u1] = rowsRead(r1 - 1);
        const int first = std::min(t0, u0), last = std::max(t1, u1);
        for (int ty = first; ty <= last; ++ty)
            if (!opaqueTexels(src.bits + size_t(ty) * src.stride, firstColumn_, columns_, bits_.data(), ty != first))
                return out;
        runsOfSetBits(bits_, columns_, [&](int a, int b) {
            if (b - a < shortestTexelRun_) return;
            const int ta = firstColumn_ + a, tb = firstColumn_ + b - 1;  // opaque texels ta..tb
            int x0 = region_.x0, x1 = region_.x1;
            if (reading_.texelExact) {
                const int base = region_.x0 - reading_.stepX * reading_.texX0;
                x0 = std::max(x0, reading_.stepX > 0 ? base + ta : base - tb);
                x1 = std::min(x1, (reading_.stepX > 0 ? base + tb : base - ta) + 1);
            } else {
                auto lowest = [&](int x) { return columnsRead(x).first >= ta; };
                auto past = [&](int x) { return columnsRead(x).second > tb; };
                if (ux_ >= 0) {
                    x0 = firstWhere(x0, x1, lowest);
                    x1 = firstWhere(x0, x1, past);
                } else {
                    x0 = firstWhere(x0, x1, [&](int x) { return !past(x); });
                    x1 = firstWhere(x0, x1, [&](int x) { return !lowest(x); });
                }
            }
            keep(out, x0, x1);
        });
        return out;
    }

    /// Whether `runs` already hold every run it could hide.
    bool addsNothingTo(const Runs& runs) const {
        const Run widest = cutIn(region_.x0, region_.x1);
        for (int i = 0; i < runs.count; ++i)
            if (runs.run[i].x0 <= widest.x0 && widest.x1 <= runs.run[i].x1) return true;
        return widest.x1 - widest.x0 < Occlusion::kNarrowestRun;
    }

private:
    /// The first and last texel column pixel column x reads.
    std::pair<int, int> columnsRead(int x) const {
        if (reading_.texelExact) {
            const int t = reading_.texX0 + reading_.stepX * (x - region_.x0);
            return {t, t};
        }
        const int64_t fx = fx0_ + int64_t(x - region_.x0) * ux_;
        const int x1 = int((fx - 0x8000) >> 16);
        const int w = reading_.src.w;
        return {std::clamp(x1, 0, w - 1), std::clamp(x1 + 1, 0, w - 1)};
    }
    /// The first and last texel row pixel row y reads.
    std::pair<int, int> rowsRead(int y) const {
        if (reading_.texelExact) {
            const int t = reading_.texY0 + reading_.stepY * (y - region_.y0);
            return {t, t};
        }
        int64_t fx, fy;
        map_.position(region_.x0 - reading_.srcX0, y - reading_.srcY0, fx, fy);
        const int y1 = int((fy - 0x8000) >> 16);
        const int h = reading_.src.h;
        const int a = std::clamp(y1, 0, h - 1), b = std::clamp(y1 + 1, 0, h - 1);
        return {std::min(a, b), std::max(a, b)};
    }
    /// Adds the run [x0, x1) cut in to whole column steps (not at the target's edges), if it is
    /// still wide enough.
    void keep(Runs& out, int x0, int x1) const {
        const Run run = cutIn(x0, x1);
        if (run.x1 - run.x0 >= Occlusion::kNarrowestRun) out = unite(out, &run, 1);
    }
    Run cutIn(int x0, int x1) const {
        constexpr int step = Occlusion::kColumnStep;
        if (x0 > targetBox_.x0) x0 = (x0 + step - 1) / step * step;
        if (x1 < targetBox_.x1) x1 = x1 / step * step;
        return {x0, x1};
    }

    IRect region_, targetBox_;
    bool everywhere_ = false, usable_ = true;
    QuadReading reading_;
    pixelops::FixedMap map_;
    int64_t fx0_ = 0, ux_ = 0;
    int firstColumn_ = 0, columns_ = 0, shortestTexelRun_ = 1;
    std::vector<uint64_t> bits_;
};

}  // namespace

Occlusion::Occlusion(const DrawList& list, const PixelTarget& target, const IRect& band, const ColorMask& initialMask)
    : band_(band) {
    if (band.empty()) return;
    const IRect targetBox{0, 0, target.width, target.height};
    const AffineD toPixel(target.canvasToPixel);
    firstBlock_ = floorDiv(band.y0, kBlockRows);
    blocks_ = floorDiv(band.y1 - 1, kBlockRows) - firstBlock_ + 1;

    // The quads that may hide something: large, upright, writing every channel, with an earlier
    // quad under them.
    struct Candidate {
        size_t index;
        QuadPlacement placement;
        Hiding how;
        int64_t pixels;
    };
    std::vector<Candidate> candidates;
    std::vector<IRect> clips;
    ColorMask mask = initialMask;
    IRect earlier{0, 0, 0, 0};  // the box of the earlier quads' regions
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (const auto* c = std::get_if<PushClipCommand>(&command)) {
            clips.push_back(pushedClip(*c, target, clips.empty() ? targetBox : clips.back()));
        } else if (std::holds_alternative<PopClipCommand>(command)) {
            if (!clips.empty()) clips.pop_back();
        } else if (const auto* m = std::get_if<ColorMaskCommand>(&command)) {
            mask = m->mask;
        } else if (const auto* q = std::get_if<QuadCommand>(&command)) {
            const IRect clip = (clips.empty() ? targetBox : clips.back()).intersect(band);
            QuadPlacement p;
            if (!placeQuad(*q, toPixel, clip, p)) continue;
            const IRect& r = p.region;
            // (Counted over its rows outside the band too: a band may hold only a slice of it.)
            const int64_t pixels = int64_t(r.width()) * std::clamp(int(p.bounds.size.height), 0, target.height);
            if (mask.all() && pixels >= kLeastHidingPixels && !earlier.empty() && !earlier.intersect(r).empty()) {
                const Hiding how = hidingOf(*q, p);
                if (how != Hiding::None) candidates.push_back({i, p, how, pixels});
            }
            earlier = earlier.empty() ? r
                                      : IRect{std::min(earlier.x0, r.x0), std::min(earlier.y0, r.y0),
                                              std::max(earlier.x1, r.x1), std::max(earlier.y1, r.y1)};
        }
    }
    if (candidates.empty()) return;
    if (candidates.size() > kMostHiders) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.pixels > b.pixels; });
        candidates.resize(kMostHiders);
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.index < b.index; });
    }

    // From the last hider back: what it hides, joined with what every later one hides.
    hiders_.resize(candidates.size());
    for (size_t k = candidates.size(); k-- > 0;) {
        const Candidate& c = candidates[k];
        Hider& h = hiders_[k];
        h.index = c.index;
        h.hidden = k + 1 < candidates.size() ? hiders_[k + 1].hidden : std::vector<Runs>(size_t(blocks_));
        HiddenByQuad quad(std::get<QuadCommand>(commands[c.index]), c.placement, c.how, targetBox);
        const IRect& r = c.placement.region;
        for (int b = 0; b < blocks_; ++b) {
            const int r0 = std::max(band.y0, (firstBlock_ + b) * kBlockRows);
            const int r1 = std::min(band.y1, (firstBlock_ + b + 1) * kBlockRows);
            if (r0 < r.y0 || r1 > r.y1) continue;  // it must span every row of the block
            if (quad.addsNothingTo(h.hidden[size_t(b)])) continue;
            const Runs own = quad.hidden(r0, r1);
            if (own.count) h.hidden[size_t(b)] = unite(h.hidden[size_t(b)], own.run, own.count);
        }
    }
}

void Occlusion::visibleParts(size_t index, const IRect& region, std::vector<IRect>& out) const {
    out.clear();
    if (region.empty()) return;
    const auto later = std::upper_bound(hiders_.begin(), hiders_.end(), index,
                                        [](size_t i, const Hider& h) { return i < h.index; });
    if (later == hiders_.end()) {
        out.push_back(region);
        return;
    }
    const std::vector<Runs>& hidden = later->hidden;
    // Block by block, the runs of the region's rows left to draw; blocks alike in a row share
    // their rectangles.
    Run shown[kRunsPerBlock + 1], pending[kRunsPerBlock + 1];
    int pendingCount = 0, pendingY0 = 0, pendingY1 = 0;
    auto flush = [&] {
        for (int i = 0; i < pendingCount; ++i) out.push_back(IRect{pending[i].x0, pendingY0, pending[i].x1, pendingY1});
        pendingCount = 0;
    };
    bool pendingOpen = false;
    for (int b = floorDiv(region.y0, kBlockRows); b * kBlockRows < region.y1; ++b) {
        const int y0 = std::max(region.y0, b * kBlockRows), y1 = std::min(region.y1, (b + 1) * kBlockRows);
        const int local = b - firstBlock_;
        int n = 0, x = region.x0;
        if (local >= 0 && local < blocks_) {
            const Runs& runs = hidden[size_t(local)];
            for (int i = 0; i < runs.count; ++i) {
                const Run& h = runs.run[i];
                if (h.x1 <= x || h.x0 >= region.x1) continue;
                if (h.x0 > x) shown[n++] = {x, h.x0};
                x = std::max(x, h.x1);
            }
        }
        if (x < region.x1) shown[n++] = {x, region.x1};
        const bool same = pendingOpen && n == pendingCount && pendingY1 == y0 &&
                          std::equal(shown, shown + n, pending,
                                     [](const Run& a, const Run& b) { return a.x0 == b.x0 && a.x1 == b.x1; });
        if (same) {
            pendingY1 = y1;
            continue;
        }
        flush();
        std::copy(shown, shown + n, pending);
        pendingCount = n;
        pendingY0 = y0;
        pendingY1 = y1;
        pendingOpen = true;
    }
    flush();
}

}  // namespace engine
