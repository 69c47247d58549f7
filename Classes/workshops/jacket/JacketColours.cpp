/*
 * Turns the shared colour globals into byte tints; the negated comparison in byte also sends NaN
 * to 0.
 */
#include "workshops/jacket/JacketColours.h"

#include "shell/platform/Globals.h"

namespace JacketColours {
namespace {

uint8_t byte(float v) { return static_cast<uint8_t>(!(v > 0.f) ? 0.f : (v > 255.f ? 255.f : v)); }

}  // namespace

engine::Color3B fabric() { return {byte(R), byte(G), byte(B)}; }
engine::Color3B collar() { return {byte(p), byte(q), byte(m)}; }

}  // namespace JacketColours
