/*
 * Draws numbers from two separate generators held as file-wide state; one call seeds both, so the
 * same seed and calls give the same numbers.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

// PCG32 (O'Neill): small, fast and well distributed.
struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;
    void seed(uint64_t s) {
        state = 0;
        inc = (s << 1u) | 1u;
        next();
        state += s ^ 0x9e3779b97f4a7c15ULL;
        next();
    }
    uint32_t next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        // With rot 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

struct Lcg48 {
    uint64_t x = 0x1234ABCD330EULL;
    void seed(uint64_t s) { x = ((s & 0xFFFFFFFFULL) << 16) | 0x330E; }
    long next() {
        x = (x * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
        return static_cast<long>(x >> 17);
    }
};

Pcg32 g_pcg;
Lcg48 g_lcg;

}  // namespace

void seedRandom(uint64_t seed) {
    g_pcg.seed(seed);
    g_lcg.seed(seed);
}

uint32_t arc4random() { return g_pcg.next(); }

uint32_t arc4random_uniform(uint32_t bound) {
    if (bound < 2) return 0;
    // This is 2^32 mod bound: for 10 it is 6, so draws 0 to 5 are redrawn and the rest split
    // evenly.
    uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        uint32_t r = g_pcg.next();
        if (r >= threshold) return r % bound;
    }
}

long lrand48() { return g_lcg.next(); }

// A float holds 24 bits exactly; keeping more could round the top value up to 1.
float randomFloat01() { return static_cast<float>(g_pcg.next() >> 8) * (1.0f / 16777216.0f); }

float randomMinus1To1() { return randomFloat01() * 2.f - 1.f; }

}  // namespace engine
