/*
 * Emits, moves and draws short-lived particles from one configuration. create parses a plist,
 * finds its picture and passes both to createWithConfig, which sets the node up and schedules its
 * updates. Each update first emits at the current rate, then ages, moves or drops the live
 * particles; draw turns those left into one triangle batch. active_, elapsed_ and emitCounter_
 * carry the emission from one frame to the next, and particles_ never grows past maxParticles.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// base + variance * a uniform draw in [-1, 1)
float vary(float base, float variance) { return base + variance * randomMinus1To1(); }

float unit(float v) { return std::clamp(v, 0.f, 1.f); }

Color4F varyColor(const Color4F& base, const Color4F& variance) {
    // One draw per channel, in r, g, b, a order, so a seed always gives the same colours.
    float r = unit(vary(base.r, variance.r));
    float g = unit(vary(base.g, variance.g));
    float b = unit(vary(base.b, variance.b));
    float a = unit(vary(base.a, variance.a));
    return {r, g, b, a};
}

// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 1.0 gives 255.5, cut
// to 255.
uint8_t toByte(float v) { return uint8_t(unit(v) * 255.f + 0.5f); }

// Keeps the slash so a name can be appended directly: "fx/fire.plist" gives "fx/", and a path
// without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto& files = FileUtils::instance();
    files.noteAssetRequest(plistFile);
    std::string path = files.fullPathForFilename(plistFile);
    auto bytes = files.readFile(path);
    std::optional<ParticleConfig> config;
    if (!bytes) {
        logError("particles: cannot read '%s'; the system stays empty", plistFile.c_str());
    } else {
        std::string error;
        config = ParticleConfig::parse(bytes->data(), bytes->size(), &error);
        if (!config) logError("particles: '%s' is not a particle file (%s); the system stays empty", plistFile.c_str(), error.c_str());
    }
    // A failed load still builds a system, from a default configuration and without a picture.
    ParticleSystem* system = createWithConfig(config.value_or(ParticleConfig{}),
                                              config ? loadTexture(*config, path) : nullptr);
    if (system) {
        system->fileName_ = plistFile;
        // initWithConfig leaves the system active, so after a failed load it is switched off here;
        // having no particles, it then counts as finished at once.
        if (!config) system->stopSystem();
    }
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    return createWith<ParticleSystem>([&](ParticleSystem& system) { return system.initWithConfig(config, texture); });
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    if (!Node::init()) return false;
    config_ = config;
    // Must come before the reserve below and the cast in update: a negative count would turn into
    // a huge size_t.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMaxParticlesLimit);
    texture_ = texture;
    emissionRate_ = config_.emissionRate();
    // Emission stops at maxParticles, so this one allocation is enough and adding particles does
    // not move the others.
    particles_.reserve(size_t(config_.maxParticles));
    // The emitter sits where the file puts it until the game places it.
    setPosition(config_.sourcePosition);
    active_ = true;
    scheduleUpdate();
    return true;
}

// The named picture when it exists (beside the plist or in the asset folder), else the picture
// embedded in the file, else the placeholder. The name comes from the file, so it may only name
// a regular file inside those two folders (no absolute path, no ".."); any other is refused with
// one log line.
Texture2D* ParticleSystem::loadTexture(const ParticleConfig& config, const std::string& plistPath) {
    auto& files = FileUtils::instance();
    auto* cache = TextureCache::getInstance();
    const std::string& name = config.textureFileName;
    bool refused = false;
    if (!name.empty()) {
        std::string why;
        const std::string beside = folderOf(plistPath) + name;
        if (auto path = files.resolveNameInDataFile(name, folderOf(plistPath), true, &why))
            return cache->addImage(*path == beside ? beside : name);  // the asset folder's by name
        // A name that is merely missing may still be looked up at the end; any other reason bars
        // that lookup, though an embedded picture is tried in both cases.
        refused = why != "no such file";
        if (refused)
            logOnce("particles: the picture \"" + name + "\" named in '" + plistPath + "' is refused (" + why + ")");
    }
    if (!config.textureImageData.empty()) {
        // Without a name the plist's path makes the key, such as "fx/a.plist#texture", so another
        // system from the same file finds the cached texture and skips the decoding.
        std::string key = name.empty() ? plistPath + "#texture" : name;
        if (Texture2D* cached = cache->textureForKey(key)) return cached;
        std::string error;
        std::vector<uint8_t> png = decodeEmbeddedTexture(config.textureImageData, &error);
        RefPtr<Image> image(new Image());
        image->release();  // the RefPtr holds the only reference
        if (!png.empty() && image->initWithPngData(png.data(), png.size(), &error)) return cache->addImage(*image, key);
        return failWith(TextureCache::placeholder(), "particles: the picture embedded in '%s' cannot be read: %s",
                        plistPath.c_str(), error.c_str());
    }
    if (name.empty()) return nullptr;
    if (refused) return TextureCache::placeholder();
    return cache->addImage(name);  // the missing picture's placeholder and log line
}

// Changes the emission state only. update goes on ageing the live particles, so isFinished turns
// true when the last of them is gone.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0.f;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    // The particles are not erased here: a zero lifetime makes the ageing loop of the next update
    // drop them, even for a dt of 0. They keep their slots through the emission step, which runs
    // before that loop.
    for (Particle& p : particles_) p.timeToLive = 0.f;
}

// Free keeps a world position, so a particle stays behind when the node or its parents move.
// Relative keeps the position in the parent, so it stays behind the node but follows the parents.
// Grouped needs no reference, as its particles move with the node.
Vec2 ParticleSystem::emitterReference() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free: return convertToWorldSpace(Vec2());
        case ParticlePositionType::Relative: return position_;
        case ParticlePositionType::Grouped: break;
    }
    return {};
}

// Undoes the node's movement since the particle was emitted. For Relative, a start at x 100, the
// node now at 130 and pos.x 10 give 10 - (130 - 100) = -20, and 130 - 20 is still 110 in an
// unturned, unscaled node. Free maps the stored world point back through the node's present
// transform on each draw.
Vec2 ParticleSystem::drawPosition(const Particle& p) const {
    switch (config_.positionType) {
        case ParticlePositionType::Free: return convertToNodeSpace(p.startPos) + p.pos;
        case ParticlePositionType::Relative: return p.pos - (position_ - p.startPos);
        case ParticlePositionType::Grouped: break;
    }
    return p.pos;
}

void ParticleSystem::emitParticle() {
    particles_.emplace_back();
    initParticle(particles_.back());
}

// The order of the random draws is fixed: a seed gives the same particles on every machine.
void ParticleSystem::initParticle(Particle& p) {
    const ParticleConfig& c = config_;
    p.timeToLive = std::max(0.f, vary(c.lifespan, c.lifespanVariance));
    // Divisor for the rates below; the floor avoids a division by zero. timeToLive itself may stay
    // 0, and then the same update that emitted the particle drops it.
    float life = std::max(p.timeToLive, 1e-6f);

    p.pos.x = vary(0.f, c.sourcePositionVariance.x);
    p.pos.y = vary(0.f, c.sourcePositionVariance.y);

    p.color = varyColor(c.startColor, c.startColorVariance);
    Color4F end = varyColor(c.finishColor, c.finishColorVariance);
    // Change per second: red going from 1 to 0 over a life of 2 gives -0.5, so the finish colour
    // is reached as the life runs out.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.f, vary(c.startSize, c.startSizeVariance));
    // A finish size of exactly -1 means the size stays as it started. This branch makes no draw
    // for the end size, so the later draws come one place earlier in the random sequence.
    if (c.finishSize == -1.f) {
        p.deltaSize = 0.f;
    } else {
        float endSize = std::max(0.f, vary(c.finishSize, c.finishSizeVariance));
        p.deltaSize = (endSize - p.size) / life;
    }

    float startAngle = vary(c.rotationStart, c.rotationStartVariance);
    float endAngle = vary(c.rotationEnd, c.rotationEndVariance);
    p.rotation = startAngle;
    p.deltaRotation = (endAngle - startAngle) / life;

    p.startPos = emitterReference();

    // One draw serves both emitter types: the heading of a gravity particle, or the starting angle
    // of a radius particle.
    float direction = degreesToRadians(vary(c.angle, c.angleVariance));
    if (c.emitterType == ParticleEmitterType::Gravity) {
        float speed = vary(c.speed, c.speedVariance);
        p.direction = Vec2(std::cos(direction), std::sin(direction)) * speed;
        p.radialAccel = vary(c.radialAccel, c.radialAccelVariance);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVariance);
    } else {
        // maxRadius is where the particle starts and minRadius where it ends: 100 to 0 over 2
        // seconds gives a deltaRadius of -50. update works out pos from the angle and radius,
        // replacing the offset drawn above.
        float startRadius = vary(c.maxRadius, c.maxRadiusVariance);
        float endRadius = vary(c.minRadius, c.minRadiusVariance);
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = direction;
        // Holds radians per second despite its name, because update adds it to an angle that goes
        // straight to cos and sin.
        p.degreesPerSecond = degreesToRadians(vary(c.rotatePerSecond, c.rotatePerSecondVariance));
    }
}

void ParticleSystem::update(float dt) {
    // The negated test also turns a NaN into 0, which dt <= 0 would let through.
    if (!(dt > 0.f)) dt = 0.f;
    if (active_ && emissionRate_ > 0.f) {
        float interval = 1.f / emissionRate_;
        size_t total = size_t(config_.maxParticles);
        // Time is added only while there is room, so a full system does not save up a burst. The
        // remainder carries over: at 10 per second, a dt of 0.25 from zero emits two particles and
        // leaves 0.05.
        if (particles_.size() < total) emitCounter_ += dt;
        while (particles_.size() < total && emitCounter_ > interval) {
            emitParticle();
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // A duration of exactly -1 emits without end. Otherwise the stop comes after this frame's
        // particles have been emitted.
        if (config_.duration != -1.f && config_.duration < elapsed_) stopSystem();
    }

    // Particles emitted just above take the whole dt as well. The index advances only past a
    // survivor, since after a removal another particle sits in the same slot and needs its turn.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // Order does not matter for drawing additive bursts; swap-remove keeps it cheap.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (config_.emitterType == ParticleEmitterType::Gravity) {
            // A particle exactly on the emitter has no outward direction, so it gets a zero vector
            // and only gravity acts on it. The tangential is the radial turned a quarter
            // counterclockwise: (1, 0) gives (0, 1).
            Vec2 radial = p.pos == Vec2() ? Vec2() : p.pos.normalized();
            Vec2 tangential(-radial.y, radial.x);
            Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
            p.direction += acceleration * dt;
            p.pos += p.direction * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put angle 0 to the left of the emitter: a radius of 50 gives x =
            // -50.
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        // Colours may drift outside 0 to 1 here; draw clamps them when it makes bytes.
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                   p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Tested after the ageing loop, so the system leaves in the same update that drops its last
    // particle.
    if (autoRemoveOnFinish_ && isFinished() && parent_) {
        // Kept alive to the end of the frame: the scheduler is still inside this update.
        retain();
        autorelease();
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    if (!ctx.list || particles_.empty()) return;
    // Premultiplied pictures drawn with (ONE, ONE_MINUS_SRC_ALPHA) want the vertex colour
    // premultiplied too; any other pair takes the colour as it is, as GL would.
    bool premultiply = config_.blend == BlendFunc::premultiplied();
    TrianglesCommand batch;
    batch.texture = texture_.get();
    batch.toCanvas = toCanvas;
    batch.blend = config_.blend;
    batch.vertices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        // The size is held at 0 once it has shrunk away, so a particle can be alive with nothing
        // to draw.
        if (p.size <= 0.f) continue;
        Vec2 centre = drawPosition(p);
        float half = p.size * 0.5f;
        float r = degreesToRadians(p.rotation), cs = std::cos(r), sn = std::sin(r);
        // Clockwise rotation of the corner offsets, as node rotation turns.
        auto corner = [&](float dx, float dy) { return centre + Vec2(dx * cs + dy * sn, -dx * sn + dy * cs); };
        // Alpha is clamped before it scales the colour: red 0.8 at alpha 0.5 becomes 0.4 and is
        // stored as 102.
        float a = unit(p.color.a);
        float k = premultiply ? a : 1.f;
        Color4B color(toByte(p.color.r * k), toByte(p.color.g * k), toByte(p.color.b * k), toByte(a));
        // Texture v runs down the picture while y runs up, so the bottom corners take v = 1. The
        // two triangles share the diagonal from bl to tr.
        Vertex bl{corner(-half, -half), {0.f, 1.f}, color};
        Vertex br{corner(half, -half), {1.f, 1.f}, color};
        Vertex tr{corner(half, half), {1.f, 0.f}, color};
        Vertex tl{corner(-half, half), {0.f, 0.f}, color};
        batch.vertices.insert(batch.vertices.end(), {bl, br, tr, bl, tr, tl});
    }
    if (!batch.vertices.empty()) ctx.list->add(std::move(batch));
}

std::string ParticleSystem::describe() const { return "ParticleSystem(" + fileName_ + ")"; }

}  // namespace engine
