// Frame benchmarks on a representative draw list of the game's heaviest scenes (a full-screen
// background at 1.3 x 1.0, 150 sprites of which 20 rotated and scaled, 10 label-like quads and a
// full-screen render-texture cover) and on a simpler one of 200 upright sprites. Each list is
// timed three ways in one run: our rasterizer, the same quads composited directly with pixman
// (OVER, nothing else) and SDL2's software renderer; ours and pixman at 1, 2, 4 and 8 bands.
// Also the photo capture (a 1024 x 768 scene into a render texture, to an image, to a PNG file)
// and PNG encoding alone against libpng's settings.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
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

/// The list a benchmark's first argument names: 0 the representative one, 1 the upright one.
BenchScene& listFor(const benchmark::State& state) { return state.range(0) == 0 ? scene() : uprightScene(); }

std::vector<uint32_t>& canvas() {
    static std::vector<uint32_t> px(size_t(kW) * kH);
    return px;
}

void BM_Ours(benchmark::State& state) {
    BenchScene& sc = listFor(state);
    Rasterizer rasterizer(int(state.range(1)));
    auto& px = canvas();
    PixelTarget target = PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH));
    for (auto _ : state) {
        std::fill(px.begin(), px.end(), 0xff000000u);
        rasterizer.execute(sc.list, target);
        benchmark::ClobberMemory();
    }
}

/// Our rasterizer on one part of the list at 1 band.
void BM_OursPart(benchmark::State& state) {
    const auto& all = scene().list.commands();
    const size_t from[] = {0, 21, 1, 151, 161}, to[] = {1, 151, 21, 161, 162};
    const char* names[] = {"background 1.3 x 1.0", "130 upright sprites", "20 turned and scaled", "10 tinted labels",
                           "full-screen cover (SRC_ALPHA, 1-SRC_ALPHA)"};
    int part = int(state.range(0));
    DrawList list;
    for (size_t i = from[part]; i < to[part]; ++i) list.add(DrawCommand(all[i]));
    Rasterizer rasterizer(1);
    auto& px = canvas();
    PixelTarget target = PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH));
    for (auto _ : state) {
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
    state.SetLabel(names[part]);
}

/// The same quads straight through pixman: OVER for all (pixman has no operator for the cover's
/// pair), bilinear, one composite per quad per band, source images made once.
void BM_PixmanDirect(benchmark::State& state) {
    BenchScene& sc = listFor(state);
    int bands = int(state.range(1));
    auto& px = canvas();
    struct Src { pixman_image_t* image; int x0, y0, x1, y1; };
    std::vector<std::vector<Src>> perBand(static_cast<size_t>(bands));
    AffineTransform toPixel{1, 0, 0, -1, 0, float(kH)};
    for (int b = 0; b < bands; ++b)
        for (const auto& cmd : sc.list.commands()) {
            const auto& q = std::get<QuadCommand>(cmd);
            auto* tex = const_cast<Texture2D*>(q.texture);
            pixman_image_t* img = pixman_image_create_bits(PIXMAN_a8r8g8b8, tex->getPixelsWide(), tex->getPixelsHigh(),
                                                           tex->pixels(), tex->strideBytes());
            AffineTransform m = toPixel * q.toCanvas * AffineTransform{1, 0, 0, -1, 0, q.size.height};
            AffineTransform inv = m.inverse();
            pixman_transform_t t;
            pixman_transform_init_identity(&t);
            t.matrix[0][0] = pixman_double_to_fixed(inv.a);
            t.matrix[0][1] = pixman_double_to_fixed(inv.c);
            t.matrix[0][2] = pixman_double_to_fixed(inv.tx);
            t.matrix[1][0] = pixman_double_to_fixed(inv.b);
            t.matrix[1][1] = pixman_double_to_fixed(inv.d);
            t.matrix[1][2] = pixman_double_to_fixed(inv.ty);
            pixman_image_set_transform(img, &t);
            pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            Rect r = m.applyToRect(Rect(0, 0, q.size.width, q.size.height));
            perBand[size_t(b)].push_back({img, int(std::floor(r.getMinX())), int(std::floor(r.getMinY())),
                                          int(std::ceil(r.getMaxX())), int(std::ceil(r.getMaxY()))});
        }
    ThreadPool& pool = ThreadPool::shared();
    for (auto _ : state) {
        std::fill(px.begin(), px.end(), 0xff000000u);
        pool.run(bands, [&](int b) {
            int y0 = kH * b / bands, y1 = kH * (b + 1) / bands;
            pixman_image_t* dest =
                pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, y1 - y0, px.data() + size_t(y0) * kW, kW * 4);
            for (const Src& s : perBand[size_t(b)]) {
                int ya = std::max(s.y0, y0), yb = std::min(s.y1, y1), xa = std::max(s.x0, 0), xb = std::min(s.x1, kW);
                if (ya >= yb || xa >= xb) continue;
                pixman_image_composite32(PIXMAN_OP_OVER, s.image, nullptr, dest, xa, ya, 0, 0, xa, ya - y0, xb - xa,
                                         yb - ya);
            }
            pixman_image_unref(dest);
        });
        benchmark::ClobberMemory();
    }
    for (auto& band : perBand)
        for (auto& s : band) pixman_image_unref(s.image);
}

/// The same list through SDL2's software renderer (one thread: it has no bands).
void BM_SDLSoftware(benchmark::State& state) {
    BenchScene& sc = listFor(state);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (const auto& cmd : sc.list.commands()) {
        const auto& q = std::get<QuadCommand>(cmd);
        auto* tex = const_cast<Texture2D*>(q.texture);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(tex->pixels(), tex->getPixelsWide(), tex->getPixelsHigh(), 32,
                                                            tex->strideBytes(), SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        if (q.color.r != 255 || q.color.g != 255 || q.color.b != 255)
            SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        textures.push_back(t);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        size_t i = 0;
        for (const auto& cmd : sc.list.commands()) {
            const auto& q = std::get<QuadCommand>(cmd);
            float sx = std::sqrt(q.toCanvas.a * q.toCanvas.a + q.toCanvas.b * q.toCanvas.b);
            float sy = std::sqrt(q.toCanvas.c * q.toCanvas.c + q.toCanvas.d * q.toCanvas.d);
            float angle = -radiansToDegrees(std::atan2(q.toCanvas.b, q.toCanvas.a));
            Vec2 centre = q.toCanvas.apply(Vec2(q.size.width / 2, q.size.height / 2));
            SDL_FRect dst{centre.x - q.size.width * sx / 2, kH - centre.y - q.size.height * sy / 2, q.size.width * sx,
                          q.size.height * sy};
            SDL_RenderCopyExF(renderer, textures[i++], nullptr, &dst, angle, nullptr,
                              q.flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
        benchmark::ClobberMemory();
    }
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

/// The photo finale: a scene of nodes like the list's drawn into a 1024 x 768 render texture,
/// read back upright and saved as a PNG with alpha.
void BM_PhotoCapture(benchmark::State& state) {
    BenchScene& sc = scene();
    Node* root = Node::create();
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
    RenderTexture* rt = RenderTexture::create(kW, kH);
    rt->retain();
    std::string path = (std::filesystem::temp_directory_path() / "seamlark-bench-Image_Save.png").string();
    for (auto _ : state) {
        rt->beginWithClear(0, 0, 0, 0);
        root->visit();
        rt->end();
        if (!rt->saveToFile(path)) state.SkipWithError("save failed");
    }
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

}  // namespace

// Arguments: the list (0 representative, 1 upright sprites only), then the bands.
BENCHMARK(BM_Ours)->ArgsProduct({{0, 1}, {1, 2, 4, 8}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OursPart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixmanDirect)->ArgsProduct({{0, 1}, {1, 2, 4, 8}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SDLSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PhotoCapture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PngEncode)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
