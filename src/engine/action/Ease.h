#pragma once
// Ease curves: maps of progress 0..1 onto 0..1 used by tweens.

namespace engine {

// The ease curves a tween can use.
enum class EaseType {
  Linear,        // constant speed
  EaseIn,        // starts slowly, ends fast (quadratic)
  EaseOut,       // starts fast, ends slowly (quadratic)
  Smooth,        // slow at both ends (smoothstep); the default
  SharpEaseIn,   // a stronger ease-in (quartic)
  SharpEaseOut,  // a stronger ease-out (quartic)
  SharpSmooth,   // a stronger slow-at-both-ends
  SoftEaseIn,    // a gentler ease-in (power 1.5)
  SoftEaseOut,   // a gentler ease-out (power 1.5)
  SoftSmooth,    // a gentler slow-at-both-ends
  Flat,          // holds the start until the very end, then jumps
};

// The default ease of tweens.
constexpr EaseType kDefaultEase = EaseType::Smooth;

// The eased progress for progress t (clamped to 0..1); every curve maps 0 to 0 and 1 to 1.
double ease(EaseType type, double t);

}  // namespace engine
