// The easing curves: progress in, eased progress out, both 0 at 0 and 1 at 1. Back and elastic
// curves leave [0, 1] on the way (they overshoot); bounce curves stay inside it but turn back.
#pragma once

namespace engine::ease {

/// t^rate.
double in(double t, double rate);
/// t^(1/rate).
double out(double t, double rate);
/// The in curve for the first half and its mirror image for the second.
double inOut(double t, double rate);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

double exponentialIn(double t);
double exponentialOut(double t);

/// `period` is the length of one swing (0.3 by default).
double elasticIn(double t, double period);
double elasticOut(double t, double period);
double elasticInOut(double t, double period);

/// Backs up a little before going (overshoot 1.70158).
double backIn(double t);
double backOut(double t);
double backInOut(double t);

/// Lands like a dropped ball: arcs of shrinking height.
double bounceOut(double t);
double bounceIn(double t);
double bounceInOut(double t);

}  // namespace engine::ease
