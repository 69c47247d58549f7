// The jacket's chosen colours as tints: the fabric (R, G, B) and the collar (p, q, m), each
// channel a byte by dropping the fraction (values outside 0 to 255, or not numbers, are held
// to that range).
#pragma once
#include "engine/base/Math.h"

namespace JacketColours {

engine::Color3B fabric();
engine::Color3B collar();

}  // namespace JacketColours
