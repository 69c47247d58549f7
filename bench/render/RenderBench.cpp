// Frame benchmarks, ours against two baselines drawing the same picture, side by side in one run:
//
// lists  representative  a full-screen background at 1.3 x 1.0, 150 sprites of which 20 turned
//                        and scaled, 10 tinted label-like quads and a full-screen render-texture
//                        cover shown flipped with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)
//        upright         the background unscaled and 200 upright sprites at whole-unit positions
//        title           the real title frame (the game booted headless, 7.25 s in: three
//                        skeletons, the swinging sign, buttons, the note burst: three particle
//                        batches, all fifteen notes flying)
//        title-quads     the same without the particle batches (pixman has nothing that draws
//                        textured triangles with a colour per vertex in that pair)
//        workshop        a workshop's render-texture stamping: tinted paint stamps, hint-brush
//                        erasing (ZERO, ONE_MINUS_SRC_ALPHA), a mask (ONE, ZERO) and its pattern
//                        (DST_ALPHA, ZERO), into a 1024 x 768 texture
// sides  ours            the rasterizer as the game runs it (the screen: SoftwareRenderer)
//        pixman          the same composites straight through pixman (Baselines.h)
//        sdl             SDL2's software renderer (one thread; no workshop list: it has no
//                        operators for those pairs)
// at 1 and 8 bands (ours and pixman; more counts for ours). Before timing, each baseline's
// picture is compared with ours; a picture that differs beyond rounding fails the benchmark.
// After the run a table gives min and median of the repetitions and the ratios (run with
// --benchmark_repetitions=N; --benchmark_enable_random_interleaving=true spreads the machine's
// load over all sides alike).
//
// Also: parts of lists at 1 band, one sprite upright, scaled, turned, tinted and with the cut
// brush's pair, the memory floor (a frame copied from memory no cache holds), the photo capture (the title scene into a render texture, read
// back and saved) with its steps, PNG encoding against libpng, and decoding the pictures of the
// start to the title, one by one and in parallel.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "Baselines.h"
#include "TitleFrame.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ThreadPool.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

/// A picture like the game's: a rounded blob with soft edges over transparency (or opaque).
Texture2D* blobTexture(int w, int h, uint32_t seed, bool opaque = false) {
    std::mt19937 rng(seed);
    uint32_t base = rng();
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
            double d = std::sqrt(dx * dx + dy * dy);
            uint32_t a = opaque ? 255 : uint32_t(std::clamp((1.0 - d) * 8.0, 0.0, 1.0) * 255);
            uint32_t r = (base >> 16 & 0xff) ^ (x * 3), g = (base >> 8 & 0xff) ^ (y * 5), b = base & 0xff;
            auto pm = [a](uint32_t c) { return (c & 0xff) * a / 255; };
            px[size_t(y) * w + x] = (a << 24) | (pm(r) << 16) | (pm(g) << 8) | pm(b);
        }
    Texture2D* t = Texture2D::createWithARGB(px.data(), w, h);
    t->retain();
    return t;
}

/// A quad of `size` centred at (x, y), turned clockwise by `degrees` and scaled about its centre.
AffineTransform placed(float x, float y, float degrees, float sx, float sy, Size size) {
    float r = -degreesToRadians(degrees), c = std::cos(r), s = std::sin(r);
    float ax = size.width * 0.5f * sx, ay = size.height * 0.5f * sy;
    return AffineTransform{c * sx, s * sx, -s * sy, c * sy, x - (c * ax - s * ay), y - (s * ax + c * ay)};
}

struct BenchScene {
    std::vector<Texture2D*> textures;
    Texture2D* background = nullptr;
    DrawList list;
};

BenchScene& scene() {
    static BenchScene* s = [] {
        auto* sc = new BenchScene;
        std::mt19937 rng(42);
        auto uni = [&](float lo, float hi) { return lo + (hi - lo) * float(rng() % 10000) / 10000.f; };
        sc->background = blobTexture(kW, kH, 1, true);
        QuadCommand bg;
        bg.texture = sc->background;
        bg.texRect = Rect(0, 0, kW, kH);
        bg.size = Size(kW, kH);
        bg.toCanvas = placed(kW / 2.f, kH / 2.f, 0, 1.3f, 1.0f, bg.size);
        sc->list.add(bg);
        for (int i = 0; i < 6; ++i) sc->textures.push_back(blobTexture(64 + 24 * i, 64 + 16 * i, 10 + i));
        for (int i = 0; i < 150; ++i) {
            QuadCommand q;
            q.texture = sc->textures[i % sc->textures.size()];
            q.texRect = Rect(Vec2(), q.texture->getContentSize());
            q.size = q.texture->getContentSize();
            bool turned = i < 20;
            // The game places its pictures at whole-unit positions; turned ones anywhere.
            float x = std::round(uni(40, kW - 40)), y = std::round(uni(40, kH - 40));
            q.toCanvas = placed(x, y, turned ? uni(5, 355) : 0, turned ? uni(0.6f, 1.4f) : 1.f,
                                turned ? uni(0.6f, 1.4f) : 1.f, q.size);
            sc->list.add(q);
        }
        Texture2D* label = blobTexture(220, 40, 99);
        for (int i = 0; i < 10; ++i) {
            QuadCommand q;
            q.texture = label;
            q.texRect = Rect(0, 0, 220, 40);
            q.size = Size(220, 40);
            q.toCanvas = placed(150.f + 70 * i, 700.f - 50 * i, 0, 1, 1, q.size);
            q.color = Color4B(250, 200, 40, 255);
            sc->list.add(q);
        }
        // The cutting cover: a full-screen render texture shown with (SRC_ALPHA, 1 - SRC_ALPHA).
        QuadCommand cover;
        cover.texture = blobTexture(kW, kH, 7);
        cover.texRect = Rect(0, 0, kW, kH);
        cover.size = Size(kW, kH);
        cover.flipY = true;
        cover.blend = BlendFunc::alphaNonPremultiplied();
        sc->list.add(cover);
        AutoreleasePool::instance().drain();
        return sc;
    }();
    return *s;
}

/// A simpler list: the background unscaled and 200 upright sprites at whole-unit positions.
BenchScene& uprightScene() {
    static BenchScene* s = [] {
        auto* sc = new BenchScene;
        BenchScene& base = scene();
        std::mt19937 rng(7);
        QuadCommand bg;
        bg.texture = base.background;
        bg.texRect = Rect(0, 0, kW, kH);
        bg.size = Size(kW, kH);
        sc->list.add(bg);
        for (int i = 0; i < 200; ++i) {
            QuadCommand q;
            q.texture = base.textures[size_t(i) % base.textures.size()];
            q.texRect = Rect(Vec2(), q.texture->getContentSize());
            q.size = q.texture->getContentSize();
            q.toCanvas = placed(float(40 + rng() % (kW - 80)), float(40 + rng() % (kH - 80)), 0, 1, 1, q.size);
            sc->list.add(q);
        }
        return sc;
    }();
    return *s;
}

/// A workshop's stamping into a render texture (rows bottom first, one unit a pixel), over an
/// opaque cloth picture.
BenchScene& workshopScene() {
    static BenchScene* s = [] {
        auto* sc = new BenchScene;
        std::mt19937 rng(11);
        sc->background = blobTexture(kW, kH, 21, true);
        Texture2D* brush = blobTexture(64, 64, 31);
        Texture2D* mask = blobTexture(320, 320, 41);
        Texture2D* pattern = blobTexture(320, 320, 51, true);
        // A finger's path of paint: stamps a few units apart, as the drag events lay them.
        for (int i = 0; i < 60; ++i) {
            QuadCommand q;
            q.texture = brush;
            q.texRect = Rect(0, 0, 64, 64);
            q.size = Size(64, 64);
            float t = i / 60.f;
            q.toCanvas = placed(std::round(150 + 700 * t), std::round(384 + 200 * std::sin(t * 6.f)), 0, 1, 1, q.size);
            q.color = Color4B(230, 60, 90, 255);
            sc->list.add(q);
        }
        // The hint brush rubbing part of it out.
        for (int i = 0; i < 30; ++i) {
            QuadCommand q;
            q.texture = brush;
            q.texRect = Rect(0, 0, 64, 64);
            q.size = Size(64, 64);
            q.toCanvas = placed(float(200 + 20 * i), float(300 + rng() % 40), 0, 1, 1, q.size);
            q.blend = {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
            sc->list.add(q);
        }
        // A mask, then the pattern through it.
        QuadCommand m;
        m.texture = mask;
        m.texRect = Rect(0, 0, 320, 320);
        m.size = Size(320, 320);
        m.toCanvas = placed(700, 300, 0, 1, 1, m.size);
        m.blend = BlendFunc::disable();
        sc->list.add(m);
        QuadCommand p = m;
        p.texture = pattern;
        p.blend = {BlendFactor::DstAlpha, BlendFactor::Zero};
        sc->list.add(p);
        AutoreleasePool::instance().drain();
        return sc;
    }();
    return *s;
}

/// The cut brush of a workshop: (ZERO, ONE_MINUS_DST_ALPHA) stamps under an alpha-only colour
/// mask (no baseline has either).
DrawList cutBrushList() {
    DrawList list;
    Texture2D* brush = scene().textures[0];
    list.add(ColorMaskCommand{ColorMask{false, false, false, true}});
    for (int i = 0; i < 40; ++i) {
        QuadCommand q;
        q.texture = brush;
        q.texRect = Rect(Vec2(), brush->getContentSize());
        q.size = brush->getContentSize();
        q.toCanvas = placed(float(150 + 15 * i), float(400 + (i % 7) * 9), 0, 1, 1, q.size);
        q.blend = {BlendFactor::Zero, BlendFactor::OneMinusDstAlpha};
        list.add(q);
    }
    list.add(ColorMaskCommand{});
    return list;
}

enum ListId { kRepresentative, kUpright, kTitle, kTitleQuads, kWorkshop, kListCount };
const char* kListNames[] = {"representative", "upright", "title", "title-quads", "workshop"};

/// The title frame without its three particle batches (textured triangles with a colour per
/// particle and (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)), which pixman has no way to draw.
const DrawList* titleQuads() {
    static DrawList* list = [] {
        auto* l = new DrawList;
        if (benchtitle::titleFrame().ok)
            for (const auto& c : benchtitle::titleFrame().list.commands())
                if (!std::holds_alternative<TrianglesCommand>(c)) l->add(DrawCommand(c));
        return l;
    }();
    return list->empty() ? nullptr : list;
}

const DrawList* listOf(int id) {
    switch (id) {
        case kRepresentative: return &scene().list;
        case kUpright: return &uprightScene().list;
        case kTitle: return benchtitle::titleFrame().ok ? &benchtitle::titleFrame().list : nullptr;
        case kTitleQuads: return titleQuads();
        case kWorkshop: return &workshopScene().list;
        default: return nullptr;
    }
}

/// The screen lists are drawn as frames (cleared, top-down); the workshop into a render
/// texture over its cloth.
bool isScreen(int id) { return id != kWorkshop; }

PixelTarget targetFor(int id, uint32_t* px) {
    return isScreen(id) ? PixelTarget::topDown(px, kW, kH, Size(kW, kH)) : PixelTarget::bottomUp(px, kW, kH);
}

/// Where a frame starts: black for the screen (each side clears), the cloth for the workshop.
void startPicture(int id, std::vector<uint32_t>& px) {
    px.resize(size_t(kW) * kH);
    if (isScreen(id)) std::fill(px.begin(), px.end(), 0xff000000u);
    else std::copy(workshopScene().background->pixels(), workshopScene().background->pixels() + px.size(), px.begin());
}

/// Our side: the screen through the software renderer, the workshop through the rasterizer.
struct OurSide {
    OurSide(int id, int bands) : id_(id), list_(*listOf(id)), screen_(kW, kH, bands), rasterizer_(bands) {
        if (!isScreen(id)) startPicture(id, canvas_);
    }
    void draw() {
        if (isScreen(id_)) screen_.drawFrame(list_, Size(kW, kH));
        else rasterizer_.execute(list_, targetFor(id_, canvas_.data()));
    }
    const uint32_t* pixels() const { return isScreen(id_) ? screen_.pixels() : canvas_.data(); }
    void restart() {
        if (!isScreen(id_)) startPicture(id_, canvas_);
    }

    int id_;
    const DrawList& list_;
    SoftwareRenderer screen_;
    Rasterizer rasterizer_;
    std::vector<uint32_t> canvas_;
};

/// The pixman side: clears its band (a screen) unless the list's first picture covers it
/// opaquely, the same rule as ours, then composites the band.
struct PixmanSide {
    PixmanSide(int id, int bands)
        : id_(id), bands_(bands), plan_(*listOf(id), targetFor(id, nullptr), bands) {
        startPicture(id, canvas_);
    }
    void draw() {
        uint32_t* px = canvas_.data();
        ThreadPool::shared().run(bands_, [&](int b) {
            if (isScreen(id_) && !plan_.firstCoversOpaquely()) {
                int y0 = kH * b / bands_, y1 = kH * (b + 1) / bands_;
                std::fill(px + size_t(y0) * kW, px + size_t(y1) * kW, 0xff000000u);
            }
            plan_.runBand(b, px);
        });
    }
    void restart() { startPicture(id_, canvas_); }
    int id_, bands_;
    benchbase::PixmanPlan plan_;
    std::vector<uint32_t> canvas_;
};

/// How close each baseline must come to our picture: pixman exactly, except where a GL pair
/// takes two of its operators (the cover: one rounding more) or its triangle rasterizer and
/// bilinear weights differ from ours; SDL only roughly (its own blend rounding and sampling).
struct Tolerance {
    double mean;
    int max;
};
Tolerance pixmanTolerance(int id) {
    switch (id) {
        case kRepresentative: return {0.05, 1};
        default: return {0.0, 0};
    }
}
constexpr Tolerance kSdlTolerance{3.0, 255};

bool checkAgainstOurs(benchmark::State& state, int id, const uint32_t* theirs, Tolerance tolerance, int skipped) {
    OurSide ours(id, 1);
    ours.draw();
    benchbase::Difference d = benchbase::compare(ours.pixels(), theirs, size_t(kW) * kH);
    state.counters["diff_mean"] = d.meanPerChannel;
    state.counters["diff_max"] = d.maxPerChannel;
    state.counters["diff_px%"] = d.differingPixels * 100.0;
    if (skipped > 0) {
        state.SkipWithError(("the baseline cannot draw " + std::to_string(skipped) + " commands").c_str());
        return false;
    }
    if (d.meanPerChannel > tolerance.mean || d.maxPerChannel > tolerance.max) {
        state.SkipWithError(("not the same picture as ours: " + d.describe()).c_str());
        return false;
    }
    return true;
}

void BM_Frame(benchmark::State& state, int id, int side, int bands) {
    if (!listOf(id)) {
        state.SkipWithError("no title frame (assets missing?)");
        return;
    }
    state.SetLabel(std::to_string(listOf(id)->size()) + " commands");
    if (side == 0) {
        OurSide ours(id, bands);
        for (auto _ : state) {
            ours.draw();
            benchmark::ClobberMemory();
        }
    } else if (side == 1) {
        PixmanSide pixman(id, bands);
        pixman.draw();
        if (!checkAgainstOurs(state, id, pixman.canvas_.data(), pixmanTolerance(id), pixman.plan_.skipped())) return;
        for (auto _ : state) {
            pixman.draw();
            benchmark::ClobberMemory();
        }
    } else {
        benchbase::SdlPlan sdl(*listOf(id), kW, kH, Size(kW, kH));
        sdl.draw();
        if (!checkAgainstOurs(state, id, sdl.pixels(), kSdlTolerance, sdl.skipped())) return;
        for (auto _ : state) {
            sdl.draw();
            benchmark::ClobberMemory();
        }
    }
}

/// The list drawn over a screen of one colour at 1 band, once an iteration.
void timeAtOneBand(benchmark::State& state, const DrawList& list, uint32_t background) {
    Rasterizer rasterizer(1);
    std::vector<uint32_t> px(size_t(kW) * kH, background);
    const PixelTarget target = PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH));
    for (auto _ : state) {
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
}

/// Our rasterizer on one part of a list at 1 band.
void BM_OursPart(benchmark::State& state) {
    int part = int(state.range(0));
    DrawList list;
    const char* name = "";
    if (part < 5) {
        const auto& all = scene().list.commands();
        const size_t from[] = {0, 21, 1, 151, 161}, to[] = {1, 151, 21, 161, 162};
        const char* names[] = {"background 1.3 x 1.0", "130 upright sprites", "20 turned and scaled",
                               "10 tinted labels", "full-screen cover (SRC_ALPHA, 1-SRC_ALPHA)"};
        for (size_t i = from[part]; i < to[part]; ++i) list.add(DrawCommand(all[i]));
        name = names[part];
    } else if (part == 5) {
        if (!listOf(kTitle)) {
            state.SkipWithError("no title frame");
            return;
        }
        size_t triangles = 0;
        for (const auto& c : listOf(kTitle)->commands())
            if (const auto* t = std::get_if<TrianglesCommand>(&c)) {
                list.add(DrawCommand(c));
                triangles += t->strip ? t->vertices.size() - 2 : t->vertices.size() / 3;
            }
        state.counters["triangles"] = double(triangles);
        name = "the title's three particle batches";
    } else {
        list = cutBrushList();
        name = "40 cut-brush stamps, alpha only";
    }
    timeAtOneBand(state, list, 0xff000000u);
    state.SetLabel(std::string(name) + ", " + std::to_string(list.size()) + " commands");
}

/// One sprite of 200 x 160 texels at 1 band, the ways the game draws pictures: 0 upright at unit
/// scale, 1 upright at 1.3, 2 turned by 30 degrees at 1.3, 3 upright at 1.3 tinted, 4 turned
/// and scaled and tinted, 5 turned and scaled with the cut brush's pair (ZERO,
/// ONE_MINUS_DST_ALPHA), 6 turned and scaled at half opacity, 7 upright at 1.3 at half opacity, 8
/// upright at 1.3 with the covers' pair (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
void BM_OneSprite(benchmark::State& state) {
    static Texture2D* picture = blobTexture(200, 160, 77);
    const int variant = int(state.range(0));
    QuadCommand q;
    q.texture = picture;
    q.texRect = Rect(0, 0, 200, 160);
    q.size = Size(200, 160);
    const bool turned = variant == 2 || (variant >= 4 && variant <= 6);
    const float scale = variant == 0 ? 1.f : 1.3f;
    q.toCanvas = placed(500.f, 380.f, turned ? 30.f : 0.f, scale, scale, q.size);
    if (variant == 3 || variant == 4) q.color = Color4B(230, 120, 60, 255);
    if (variant == 5) q.blend = {BlendFactor::Zero, BlendFactor::OneMinusDstAlpha};
    if (variant == 6 || variant == 7) q.color.a = 128;
    if (variant == 8) q.blend = BlendFunc::alphaNonPremultiplied();
    DrawList list;
    list.add(q);
    timeAtOneBand(state, list, 0xff203040u);
    const char* names[] = {"upright", "upright at 1.3", "turned at 1.3", "upright at 1.3, tinted",
                           "turned at 1.3, tinted", "turned at 1.3, cut brush pair", "turned at 1.3, half opacity",
                           "upright at 1.3, half opacity", "upright at 1.3, the covers' pair"};
    state.SetLabel(names[variant]);
}

/// The memory floor of a frame: a 1024 x 768 frame copied from memory that no cache holds (a
/// ring of frames larger than the last-level cache), as a frame's pixels must at least travel.
void BM_FrameMemcpyFromDram(benchmark::State& state) {
    constexpr size_t kFrame = size_t(kW) * kH;
    constexpr size_t kRing = 48;  // 144 MiB
    static std::vector<uint32_t> ring(kFrame * kRing, 0x01020304u);
    std::vector<uint32_t> out(kFrame);
    size_t next = 0;
    for (auto _ : state) {
        std::memcpy(out.data(), ring.data() + kFrame * next, kFrame * 4);
        next = (next + 1) % kRing;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrame * 4));
}

/// The photo finale on the title: the running scene drawn into a 1024 x 768 render texture, read
/// back upright and saved as a PNG with alpha, as the game's finale does it (variant 0, with
/// each step's time as a counter), through RenderTexture::saveToFile (1), and the older
/// synthetic scene of sprites (2).
void BM_PhotoCapture(benchmark::State& state) {
    int variant = int(state.range(0));
    Node* root = nullptr;
    if (variant < 2) {
        if (!benchtitle::titleFrame().ok) {
            state.SkipWithError("no title frame");
            return;
        }
        root = benchtitle::titleFrame().scene;
        root->retain();
    } else {
        BenchScene& sc = scene();
        root = Node::create();
        root->retain();
        Sprite* bg = Sprite::createWithTexture(sc.background);
        bg->setPosition(Vec2(kW / 2.f, kH / 2.f));
        bg->setScaleX(1.3f);
        root->addChild(bg);
        std::mt19937 rng(3);
        for (int i = 0; i < 150; ++i) {
            Sprite* s = Sprite::createWithTexture(sc.textures[i % sc.textures.size()]);
            s->setPosition(Vec2(float(rng() % kW), float(rng() % kH)));
            if (i < 20) {
                s->setRotation(float(rng() % 360));
                s->setScale(1.2f);
            }
            root->addChild(s);
        }
    }
    RenderTexture* rt = RenderTexture::create(kW, kH);
    rt->retain();
    std::string path = (std::filesystem::temp_directory_path() / "seamlark-bench-Image_Save.png").string();
    using Clock = std::chrono::steady_clock;
    double steps[4] = {0, 0, 0, 0};
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    for (auto _ : state) {
        auto t0 = Clock::now();
        rt->beginWithClear(0, 0, 0, 0);
        root->visit();
        rt->end();
        if (variant == 0) {
            auto t1 = Clock::now();
            Image* picture = rt->newImage();
            auto t2 = Clock::now();
            std::vector<uint8_t> png = picture->encodePng();
            auto t3 = Clock::now();
            if (png.empty() || !writeFileAtomically(path, png.data(), png.size())) state.SkipWithError("save failed");
            auto t4 = Clock::now();
            picture->release();
            steps[0] += ms(t0, t1);
            steps[1] += ms(t1, t2);
            steps[2] += ms(t2, t3);
            steps[3] += ms(t3, t4);
        } else if (!rt->saveToFile(path)) {
            state.SkipWithError("save failed");
        }
    }
    if (variant == 0) {
        const char* names[] = {"draw", "readback", "encode", "write"};
        for (int i = 0; i < 4; ++i) state.counters[names[i]] = steps[i] / double(state.iterations());
    }
    const char* labels[] = {"title, as the finale does it (new image, save)", "title, RenderTexture::saveToFile",
                            "synthetic sprites, RenderTexture::saveToFile"};
    state.SetLabel(labels[variant]);
    std::filesystem::remove(path);
    rt->release();
    root->release();
    AutoreleasePool::instance().drain();
}

/// PNG encoding alone: ours (SUB filter, run-length zlib, level 1, bands of rows deflated in
/// parallel) against the same settings through libpng, the NONE filter at level 1, and libpng's
/// defaults.
void BM_PngEncode(benchmark::State& state) {
    BenchScene& sc = scene();
    std::vector<uint32_t> px(size_t(kW) * kH, 0xff000000u);
    Rasterizer(8).execute(sc.list, PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH)));
    Image image;
    image.initWithPremultipliedARGB(px.data(), kW, kH);
    int variant = int(state.range(0));
    std::vector<uint8_t> rgba = image.toRGBA();
    size_t bytes = 0;
    for (auto _ : state) {
        if (variant == 0) {
            bytes = image.encodePng().size();
            continue;
        }
        if (variant == 1 || variant == 2) {
            Image::PngSettings settings;
            if (variant == 2) settings = Image::PngSettings{1, 0, PNG_FILTER_NONE, false};
            settings.parallel = false;
            bytes = image.encodePng(settings).size();
            continue;
        }
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = kW;
        png.height = kH;
        png.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr);
        std::vector<uint8_t> out(size);
        png_image_write_to_memory(&png, out.data(), &size, 0, rgba.data(), 0, nullptr);
        bytes = size;
        png_image_free(&png);
    }
    state.counters["bytes"] = double(bytes);
    const char* names[] = {"ours: SUB + Z_RLE, level 1, bands in parallel", "the same through libpng, one thread",
                           "NONE, level 1, libpng", "libpng defaults"};
    state.SetLabel(names[variant]);
}

/// The start's picture loading: every PNG the start to the title asks for, read, decoded,
/// premultiplied and made a texture as the texture cache does it, one by one (0), and through the
/// cache's preload in parallel on the pool (1).
void BM_TitlePictures(benchmark::State& state) {
    const auto& title = benchtitle::titleFrame();
    if (!title.ok || title.pictures.empty()) {
        state.SkipWithError("no title frame");
        return;
    }
    std::vector<std::string> names = title.pictures;
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    int variant = int(state.range(0));
    for (auto _ : state) {
        if (variant == 1) {
            // The cache's preload; the title's sprites keep their own textures meanwhile.
            TextureCache::getInstance()->removeAllTextures();
            TextureCache::getInstance()->preloadImages(names);
            if (TextureCache::getInstance()->size() != names.size()) state.SkipWithError("a picture did not load");
        } else {
            for (const std::string& name : names) {
                auto bytes = FileUtils::instance().readFile(FileUtils::instance().fullPathForFilename(name));
                Image image;
                if (bytes && image.initWithPngData(bytes->data(), bytes->size())) {
                    Texture2D* t = Texture2D::createWithImage(image);
                    benchmark::DoNotOptimize(t);
                }
            }
        }
        AutoreleasePool::instance().drain();
    }
    state.counters["pictures"] = double(names.size());
    state.SetLabel(variant == 0 ? "one by one" : "TextureCache::preloadImages, in parallel");
}

// --- the side-by-side table

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
                times_[name].push_back(run.GetAdjustedRealTime());
                cpuTimes_[name].push_back(run.GetAdjustedCPUTime());
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void printTable() {
        std::printf("\nFrames, ms of real time over %s repetitions: min / median (ratio of ours to the baseline)\n",
                    repetitionsText().c_str());
        std::printf("%-15s %5s  %-17s %-17s %-17s %-14s %-14s\n", "list", "bands", "ours", "pixman", "sdl2",
                    "ours/pixman", "ours/sdl2");
        for (int id = 0; id < kListCount; ++id)
            for (int bands : {1, 2, 4, 8, 16, 32}) {
                auto ours = stats(frameName(id, "ours", bands));
                if (!ours.ok) continue;
                auto pixman = stats(frameName(id, "pixman", bands));
                auto sdl = stats(frameName(id, "sdl2", 1));
                std::printf("%-15s %5d  %-17s %-17s %-17s %-14s %-14s\n", kListNames[id], bands, ours.text().c_str(),
                            pixman.text().c_str(), bands == 1 ? sdl.text().c_str() : "", ratio(ours, pixman).c_str(),
                            bands == 1 ? ratio(ours, sdl).c_str() : "");
            }
    }

    /// The same at one band in CPU time, which the machine's other work disturbs less.
    void printCpuTable() {
        std::printf("\nFrames at 1 band, ms of CPU time: min / median (ratio of ours to the baseline)\n");
        std::printf("%-15s %-17s %-17s %-17s %-14s %-14s\n", "list", "ours", "pixman", "sdl2", "ours/pixman",
                    "ours/sdl2");
        for (int id = 0; id < kListCount; ++id) {
            auto ours = stats(frameName(id, "ours", 1), cpuTimes_);
            if (!ours.ok) continue;
            auto pixman = stats(frameName(id, "pixman", 1), cpuTimes_);
            auto sdl = stats(frameName(id, "sdl2", 1), cpuTimes_);
            std::printf("%-15s %-17s %-17s %-17s %-14s %-14s\n", kListNames[id], ours.text().c_str(),
                        pixman.text().c_str(), sdl.text().c_str(), ratio(ours, pixman).c_str(), ratio(ours, sdl).c_str());
        }
    }

    static std::string frameName(int id, const char* side, int bands) {
        return std::string("frame/") + kListNames[id] + "/" + side + "/bands:" + std::to_string(bands);
    }

private:
    struct Stats {
        bool ok = false;
        double min = 0, median = 0;
        std::string text() const {
            if (!ok) return "-";
            char b[48];
            std::snprintf(b, sizeof b, "%.3f / %.3f", min, median);
            return b;
        }
    };
    using Times = std::map<std::string, std::vector<double>>;
    Stats stats(const std::string& name) const { return stats(name, times_); }
    static Stats stats(const std::string& name, const Times& times) {
        Stats s;
        auto it = times.find(name);
        if (it == times.end() || it->second.empty()) return s;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        s.ok = true;
        s.min = v.front();
        s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        return s;
    }
    static std::string ratio(const Stats& a, const Stats& b) {
        if (!a.ok || !b.ok) return "";
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.2f / %.2f", a.min / b.min, a.median / b.median);
        return buf;
    }
    std::string repetitionsText() const {
        size_t most = 0;
        for (const auto& [name, v] : times_) most = std::max(most, v.size());
        return std::to_string(most);
    }
    Times times_, cpuTimes_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (int id = 0; id < kListCount; ++id) {
        for (int bands : {1, 2, 4, 8, 16, 32})
            benchmark::RegisterBenchmark(TableReporter::frameName(id, "ours", bands).c_str(), BM_Frame, id, 0, bands)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MeasureProcessCPUTime();
        for (int bands : {1, 8})
            if (id != kTitle)
            benchmark::RegisterBenchmark(TableReporter::frameName(id, "pixman", bands).c_str(), BM_Frame, id, 1, bands)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MeasureProcessCPUTime();
        if (id != kWorkshop)
            benchmark::RegisterBenchmark(TableReporter::frameName(id, "sdl2", 1).c_str(), BM_Frame, id, 2, 1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MeasureProcessCPUTime();
    }
    benchmark::RegisterBenchmark("part", BM_OursPart)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("sprite", BM_OneSprite)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("memory_floor", BM_FrameMemcpyFromDram)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("capture", BM_PhotoCapture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("png_encode", BM_PngEncode)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("title_pictures", BM_TitlePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable();
    reporter.printCpuTable();
    benchmark::Shutdown();
    return 0;
}
