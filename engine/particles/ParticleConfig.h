// An emitter as a particle plist describes it (the keys particle editors write), read through
// the engine's property lists. Loading never fails hard: a malformed file gives `std::nullopt`
// and a reason.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class ParticleEmitterType : uint8_t { Gravity = 0, Radius = 1 };
/// Free: live particles stay where they were emitted in the world when the system moves;
/// Relative: they stay put when the system's parent moves; Grouped: they move with the system.
enum class ParticlePositionType : uint8_t { Free = 0, Relative = 1, Grouped = 2 };

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1.f;  // seconds; -1 emits for ever
    float lifespan = 0.f, lifespanVariance = 0.f;
    ParticleEmitterType emitterType = ParticleEmitterType::Gravity;
    float angle = 0.f, angleVariance = 0.f;  // degrees, counter-clockwise from +x

    // gravity emitters
    Vec2 gravity;
    float speed = 0.f, speedVariance = 0.f;
    float radialAccel = 0.f, radialAccelVariance = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVariance = 0.f;
    // radius emitters
    float maxRadius = 0.f, maxRadiusVariance = 0.f;
    float minRadius = 0.f, minRadiusVariance = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVariance = 0.f;

    float startSize = 0.f, startSizeVariance = 0.f;
    float finishSize = -1.f, finishSizeVariance = 0.f;  // -1: each particle keeps its start size
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    float rotationStart = 0.f, rotationStartVariance = 0.f;  // degrees, clockwise
    float rotationEnd = 0.f, rotationEndVariance = 0.f;

    Vec2 sourcePosition, sourcePositionVariance;
    ParticlePositionType positionType = ParticlePositionType::Free;
    BlendFunc blend = BlendFunc::additive();
    std::string textureFileName;
    std::string textureImageData;  // base64 of gzip'd PNG bytes, or empty

    /// Particles per second: every particle of the budget over one lifespan.
    float emissionRate() const { return lifespan > 0.f ? float(maxParticles) / lifespan : 0.f; }

    /// The largest particle budget a file may ask for (bigger values are clamped, with a log).
    static constexpr int kMaxParticlesLimit = 10000;

    /// Parses plist bytes (XML or binary). Missing keys keep the defaults above.
    static std::optional<ParticleConfig> parse(const uint8_t* data, size_t size, std::string* error = nullptr);
};

/// Decodes an embedded texture: base64 text of gzip (or zlib) compressed PNG bytes; plain PNG
/// bytes after base64 are accepted too. Empty on any error (with the reason in `error`).
std::vector<uint8_t> decodeEmbeddedTexture(const std::string& base64, std::string* error = nullptr);

}  // namespace engine
