/*
 * Opens the catching or the chain scene and plays it through the host's touch calls; swipes and
 * drags run a frame between events so the scene can react to each. Ropes, icons and bodies are
 * read from the scene's fields when needed, and the caught pendants reach the chain scene through
 * the shared collected_diamonds. Chain points go through toWindow first, so those helpers need the
 * chain scene to be running.
 */
#include "NecklaceFixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/SceneSwitch.h"
#include "workshops/belt_necklace/NecklaceState.h"

using namespace engine;

namespace necklace {

namespace {

// A pendant cut at y 474 falls 600 units in 1.0 s: its box meets the catch zone (y 194) from
// about 0.35 s to 0.58 s after the cut; the middle of that, in frames.
constexpr double kFallToBowl = 0.45;
// The catch zone's half width (0.4 of the 230-unit bowl) plus the tilted pendant's half width.
constexpr float kCatchReach = 46.f + 50.f;

}  // namespace

Catching* NecklaceTest::openCatching() {
    open(&Catching::scene);
    return catching();
}

Chain* NecklaceTest::openChain(const std::array<int, 9>& caught) {
    // Slots count from 1 and the array from 0; they are filled before open() so the scene starts
    // with them in place.
    for (int slot = 1; slot <= 9; ++slot) collected_diamonds[size_t(slot)] = caught[size_t(slot - 1)];
    open(&Chain::scene);
    return chain();
}

void NecklaceTest::swipeRope(int i, float y) {
    const float x = catching()->upperRope[size_t(i)]->getPositionX();
    game->host().down(x - 60.f, y);
    frames(1);
    game->host().move(x, y);
    frames(1);
    game->host().up(x, y);
    frames(1);
}

bool NecklaceTest::catchOne(double limit) {
    Catching* scene = catching();
    const int before = scene->catchCount;
    float lastX = scene->catchZone->getPositionX();
    for (int f = 0; f < int(limit * 60); ++f) {
        frames(1);
        // Where the bowl will be when a pendant cut now gets there, at its present speed.
        const float x = scene->catchZone->getPositionX();
        // One frame's travel times 60 is the speed per second: a bowl at 400 moving 2 units a
        // frame is expected at 400 + 2 * 60 * 0.45 = 454.
        const float then = x + (x - lastX) * 60.f * float(kFallToBowl);
        // Updated before the touch check, so the next difference spans one frame even when this
        // one is skipped.
        lastX = x;
        if (!scene->isTouchEnabled()) continue;
        for (int i = 0; i < 6; ++i) {
            // Half of the 96-unit reach, 48, leaves a margin for an inexact prediction.
            if (std::fabs(Catching::column(i) - then) > kCatchReach / 2.f || scene->upperRope[size_t(i)]->getScaleY() < 1.f)
                continue;
            swipeRope(i, 560.f);
            // 60 frames are 1 s, longer than the 0.58 s after which a pendant has passed the catch
            // zone. A miss ends the call with false; no second rope is tried.
            for (int w = 0; w < 60 && scene->catchCount == before; ++w) frames(1);
            return scene->catchCount == before + 1;
        }
    }
    return false;
}

Vec2 NecklaceTest::toWindow(Vec2 inLayer) const { return chain()->convertToWorldSpace(inLayer); }

// Sends the event only: the caller runs the frames between events.
void NecklaceTest::down(Vec2 p, int finger) {
    const Vec2 w = toWindow(p);
    game->host().fingerDown(finger, w.x, w.y);
}

void NecklaceTest::move(Vec2 p, int finger) {
    const Vec2 w = toWindow(p);
    game->host().fingerMove(finger, w.x, w.y);
}

void NecklaceTest::up(Vec2 p, int finger) {
    const Vec2 w = toWindow(p);
    game->host().fingerUp(finger, w.x, w.y);
}

// Here `finger` is the end point, not a finger number; the touch uses the default finger 1. The
// defaults take 20 + 12 + 2 = 34 frames.
void NecklaceTest::dragFrom(Vec2 from, Vec2 finger, int steps, int hold) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        move(from + (finger - from) * (float(i) / float(steps)));
    }
    for (int i = 0; i < hold; ++i) {
        frames(1);
        move(finger);
    }
    frames(1);
    up(finger);
    frames(1);
}

void NecklaceTest::dragPendant(int slot, Vec2 finger, int steps, int hold) {
    dragFrom(chain()->trayIcons[size_t(slot - 1)]->getPosition(), finger, steps, hold);
}

bool NecklaceTest::hasBody(int slot) const { return chain()->pendantBody(slot) != nullptr; }

bool NecklaceTest::iconInTray(int slot) const {
    const Sprite* icon = chain()->trayIcons[size_t(slot - 1)];
    return icon->isVisible() && icon->getOpacity() == 255;
}

RefPtr<Image> NecklaceTest::draw(const std::string& name) {
    RefPtr<Image> image = PhotoCapture::take({Director::getInstance()->getRunningScene()});
    const char* dir = std::getenv("SEAMLARK_LOOK_DIR");
    if (dir && !name.empty() && image) image->saveToFile(std::string(dir) + "/" + name + ".png");
    return image;
}

uint32_t pixelAt(const Image& image, Vec2 p) {
    // Canvas y goes up and image rows go down: at height 768, y 0 is row 767 and y 767 is row 0.
    const int x = int(std::lround(p.x)), y = image.getHeight() - 1 - int(std::lround(p.y));
    return image.pixelAt(x, y);
}

Vec2 stonePoint(const Image& picture) {
    const int w = picture.getWidth(), h = picture.getHeight();
    Vec2 best{float(w) / 2.f, float(h) / 2.f};
    float nearest = 1e9f;
    // The 3-pixel border keeps the 7 x 7 patch inside the picture. If no pixel qualifies, the
    // middle is returned.
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x) {
            const uint32_t c = picture.pixelAt(x, y);
            if ((c >> 24) != 0xff) continue;
            bool flat = true;
            for (int dy = -3; dy <= 3 && flat; ++dy)
                for (int dx = -3; dx <= 3 && flat; ++dx) flat = picture.pixelAt(x + dx, y + dy) == c;
            const float d = std::hypot(float(x) - float(w) / 2.f, float(y) - float(h) / 2.f);
            if (flat && d < nearest) nearest = d, best = {float(x), float(y)};
        }
    return best;
}

bool near(uint32_t a, uint32_t b, int tolerance) {
    // Compares the four bytes one by one, alpha included; a difference equal to the tolerance
    // still passes.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
    return true;
}

}  // namespace necklace
