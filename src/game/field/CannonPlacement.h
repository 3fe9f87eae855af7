#pragma once
// Where the cannon stands and how its parts sit round the barrel, in design units of the
// 1024x768 world before iPhoneAdjust and the per-class offset. The game, the level checker and
// the preview tools all read the cannon's place from here.
namespace game::cannon {

inline constexpr double kDeckX = -230;  // the deck's position
inline constexpr double kDeckY = 245;
inline constexpr double kScale = 1.5;  // the cannon's own scale on its offsets
// The barrel sits at the deck minus (30, 13) x 1.5 and never moves.
inline constexpr double kBarrelOffsetX = -30 * kScale;
inline constexpr double kBarrelOffsetY = -13 * kScale;
inline constexpr double kBarrelX = kDeckX + kBarrelOffsetX;
inline constexpr double kBarrelY = kDeckY + kBarrelOffsetY;
// The loaded gift sits this far from the barrel, this many degrees off the aim.
inline constexpr double kMuzzleDistance = 30 * kScale;
inline constexpr double kMuzzleTurn = 16;
// A touch strictly inside this half-side round the barrel takes hold of the cannon.
inline constexpr double kHoldHalfSide = 100;
// The launch power range.
inline constexpr double kMinPower = 200;
inline constexpr double kMaxPower = 12000;

}  // namespace game::cannon
