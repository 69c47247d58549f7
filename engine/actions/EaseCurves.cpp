/*
 * Stateless functions turn a progress value into an eased one. Exponential and elastic curves
 * return exact values at an end where their formula would miss it slightly. The in-out forms all
 * pass through 0.5 halfway, so their two halves meet without a jump, and the bounce family is
 * built entirely from bounceOut.
 */
#include "engine/actions/EaseCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ease {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// backInOut halves the height of its curve, so it needs a larger overshoot to back up as far: both
// it and backIn dip to about -0.1.
constexpr double kBackOvershootInOut = kBackOvershoot * 1.525;
}  // namespace

// The power curves are not defined below 0 (a fractional power of a negative number), where an
// overshooting outer ease can take them; they hold at 0 there.
double in(double t, double rate) { return std::pow(std::max(t, 0.0), rate); }

double out(double t, double rate) { return std::pow(std::max(t, 0.0), 1.0 / rate); }

double inOut(double t, double rate) {
    t = std::max(t, 0.0) * 2.0;
    if (t < 1.0) return 0.5 * std::pow(t, rate);
    // With rate 2, progress 0.75 doubles to 1.5 and gives 1 - 0.5 * 0.5^2 = 0.875, the mirror of
    // 0.125 at 0.25.
    return 1.0 - 0.5 * std::pow(2.0 - t, rate);
}

double sineIn(double t) { return 1.0 - std::cos(t * kPi / 2.0); }
double sineOut(double t) { return std::sin(t * kPi / 2.0); }
double sineInOut(double t) { return -0.5 * (std::cos(kPi * t) - 1.0); }

// The formula alone would give 2^-10, about 0.001, at t = 0, so that end is pinned to 0.
double exponentialIn(double t) { return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0)); }
double exponentialOut(double t) { return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }

double elasticIn(double t, double period) {
    if (t == 0.0 || t == 1.0) return t;
    double shift = period / 4.0;
    t -= 1.0;
    return -std::pow(2.0, 10.0 * t) * std::sin((t - shift) * 2.0 * kPi / period);
}

double elasticOut(double t, double period) {
    if (t == 0.0 || t == 1.0) return t;
    // A quarter-period shift puts the sine at -1 when t is 0, so the curve starts at -1 + 1 = 0.
    double shift = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - shift) * 2.0 * kPi / period) + 1.0;
}

double elasticInOut(double t, double period) {
    if (t == 0.0 || t == 1.0) return t;
    double shift = period / 4.0;
    t = t * 2.0 - 1.0;
    double wave = std::sin((t - shift) * 2.0 * kPi / period);
    if (t < 0.0) return -0.5 * std::pow(2.0, 10.0 * t) * wave;
    return 0.5 * std::pow(2.0, -10.0 * t) * wave + 1.0;
}

double backIn(double t) {
    const double s = kBackOvershoot;
    return t * t * ((s + 1.0) * t - s);
}

double backOut(double t) {
    const double s = kBackOvershoot;
    t -= 1.0;
    return t * t * ((s + 1.0) * t + s) + 1.0;
}

double backInOut(double t) {
    const double s = kBackOvershootInOut;
    t *= 2.0;
    if (t < 1.0) return 0.5 * t * t * ((s + 1.0) * t - s);
    t -= 2.0;
    return 0.5 * t * t * ((s + 1.0) * t + s) + 1.0;
}

double bounceOut(double t) {
    // k equals w squared, so the first arc reaches exactly 1 at t = 1 / w. Each later arc is the
    // same parabola centred further on and raised (0.75, 0.9375, 0.984375) so that it also meets 1
    // at both its edges.
    constexpr double k = 7.5625, w = 2.75;
    if (t < 1.0 / w) return k * t * t;
    if (t < 2.0 / w) {
        t -= 1.5 / w;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / w) {
        t -= 2.25 / w;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / w;
    return k * t * t + 0.984375;
}

double bounceIn(double t) { return 1.0 - bounceOut(1.0 - t); }

double bounceInOut(double t) {
    if (t < 0.5) return 0.5 * bounceIn(t * 2.0);
    return 0.5 * bounceOut(t * 2.0 - 1.0) + 0.5;
}

}  // namespace engine::ease
