// The game's random source. The game draws with `arc4random` (masked or taken modulo) and, for
// the brush stamps, `lrand48`; both come from here so that one seed replays a whole session.
#pragma once
#include <cstdint>

namespace engine {

/// Reseeds both generators (the hosts seed from the clock, the harness from --seed).
void seedRandom(uint64_t seed);
/// 32 uniformly random bits.
uint32_t arc4random();
/// A uniform value in [0, bound) without modulo bias; 0 when bound is 0.
uint32_t arc4random_uniform(uint32_t bound);
/// The POSIX 48-bit congruential generator: a value in [0, 2^31).
long lrand48();
/// A uniform float in [0, 1).
float randomFloat01();
/// A uniform float in [-1, 1), as the particle variances use it.
float randomMinus1To1();

}  // namespace engine
