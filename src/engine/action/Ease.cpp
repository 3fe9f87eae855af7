/*
 * Turns linear progress into eased progress with stateless power curves; each ease-out is its
 * ease-in mirrored through u = 1 - t.
 */
#include "engine/action/Ease.h"

#include <cmath>

namespace engine {

double ease(EaseType type, double t) {
  // The negated test sends NaN to 0 as well.
  if (!(t > 0.0)) return 0.0;
  if (t >= 1.0) return 1.0;
  const double u = 1.0 - t;
  switch (type) {
    case EaseType::Linear: return t;
    case EaseType::EaseIn: return t * t;
    case EaseType::EaseOut: return 1.0 - u * u;
    case EaseType::Smooth: return t * t * (3.0 - 2.0 * t);
    case EaseType::SharpEaseIn: return t * t * t * t;
    case EaseType::SharpEaseOut: return 1.0 - u * u * u * u;
    // The halves meet at t = 0.5, where both give 0.5 (8 * 0.0625).
    case EaseType::SharpSmooth: return t < 0.5 ? 8.0 * t * t * t * t : 1.0 - 8.0 * u * u * u * u;
    case EaseType::SoftEaseIn: return std::pow(t, 1.5);
    case EaseType::SoftEaseOut: return 1.0 - std::pow(u, 1.5);
    case EaseType::SoftSmooth: return t < 0.5 ? 0.5 * std::pow(2.0 * t, 1.5) : 1.0 - 0.5 * std::pow(2.0 * u, 1.5);
    case EaseType::Flat: return 0.0;
  }
  return t;
}

}  // namespace engine
