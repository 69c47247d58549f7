// A particle emitter node configured from a particle plist. Particles live in the node's own
// space and are drawn as one batch of textured triangles. All variances draw from the engine's
// random source, so one seed replays the same particles. Updates go through the node's
// scheduler entry, so a covered (paused) scene freezes its particles.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

struct Particle {
    Vec2 pos;       // from the emitter's origin, in the node's space
    Vec2 startPos;  // the emitter where it was emitted (world or parent space, per position type)
    Color4F color, deltaColor;
    float size = 0.f, deltaSize = 0.f;
    float rotation = 0.f, deltaRotation = 0.f;  // degrees, clockwise
    float timeToLive = 0.f;
    // gravity emitters
    Vec2 direction;
    float radialAccel = 0.f, tangentialAccel = 0.f;
    // radius emitters
    float angle = 0.f, degreesPerSecond = 0.f, radius = 0.f, deltaRadius = 0.f;
};

class ParticleSystem : public Node {
public:
    /// Loads a particle plist (a name in the asset folder or an absolute path). A missing or
    /// malformed file logs one line and answers an empty, inactive system (never null).
    static ParticleSystem* create(const std::string& plistFile);
    /// A system from a configuration; `texture` null draws plain coloured squares.
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);
    ~ParticleSystem() override;

    /// Stops emitting; live particles play out.
    void stopSystem();
    /// Starts emitting afresh (from the start of its duration); live particles end at once.
    void resetSystem();
    /// Whether it is emitting.
    bool isActive() const { return active_; }
    /// Whether it has stopped emitting and has no live particle.
    bool isFinished() const { return !active_ && particles_.empty(); }
    /// Removes the system from its parent once it has finished (off by default: a finished
    /// system stays where it is).
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    const ParticleConfig& getConfig() const { return config_; }
    const std::vector<Particle>& getParticles() const { return particles_; }
    size_t getParticleCount() const { return particles_.size(); }
    int getTotalParticles() const { return config_.maxParticles; }
    float getDuration() const { return config_.duration; }
    void setDuration(float seconds) { config_.duration = seconds; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    const Vec2& getPosVar() const { return config_.sourcePositionVariance; }
    void setPosVar(const Vec2& v) { config_.sourcePositionVariance = v; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }
    void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }

    /// Emits and moves the particles (the scheduler calls it every frame).
    void update(float dt) override;
    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;
    std::string describe() const override;

protected:
    ParticleSystem() = default;
    friend struct Construct;
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

private:
    static Texture2D* loadTexture(const ParticleConfig& config, const std::string& plistPath);
    void emitParticle();
    void initParticle(Particle& p);
    /// Where the emitter is now, in the space particles' start positions are kept in.
    Vec2 emitterReference() const;
    /// A live particle's draw position in the node's space.
    Vec2 drawPosition(const Particle& p) const;

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    float emissionRate_ = 0.f;
    float emitCounter_ = 0.f;
    float elapsed_ = 0.f;
    bool active_ = false;
    bool autoRemoveOnFinish_ = false;
    std::string fileName_;
};

}  // namespace engine
