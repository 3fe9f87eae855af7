#pragma once
// Proves levels valid and fair: every key in range, every target visible on every view class,
// clear of the cannon, the floor and the other targets, never under a decoration, and reachable
// from the cannon with the game's power range, impulse rule, gift mass, gravity and wind. It also
// measures how hard each target is to hit, so the levels can be ordered into a curve.
//
// Flights come from a ShotRunner. The FlightModel below integrates the launch the way the
// physics world steps it (1/60 s, wind added to the velocity once per tick); a runner that
// plays the launch in the real game engine can take its place without changing the checker.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "game/field/CannonPlacement.h"
#include "game/level/BgItemTypes.h"
#include "game/level/DesignLevel.h"
#include "vnk/VNK.h"

namespace game {

// An axis-aligned rectangle (xMin < xMax, yMin < yMax; y grows downwards).
using Rect = engine::Rect;

// A launch as the player makes it: where the finger lets go, as an offset from the barrel in
// design units of the 1024x768 class (left of and below the barrel: x <= 0, y >= 0).
struct Shot {
  double fingerX = 0;
  double fingerY = 0;
};

// The cannon's reading of a shot: angle in degrees, clamped to [-180, -90] (straight up to
// straight right), and power, half the squared drag clamped to the power range.
struct Aim {
  double angle = -90;
  double power = 200;
};

// The play field's fixed geometry and physics, in design units of the 1024x768 world with the
// per-class offsets taken out. The other view classes scale every one of these alike, so a
// flight measured in design units is the same on every class.
struct PlayFieldGeometry {
  double barrelX = cannon::kBarrelX;  // the deck minus (30, 13) x 1.5
  double barrelY = cannon::kBarrelY;
  double muzzleDistance = cannon::kMuzzleDistance;  // the loaded gift sits this far from the barrel ...
  double muzzleTurn = cannon::kMuzzleTurn;          // ... this many degrees off the aim
  double holdHalfSide = cannon::kHoldHalfSide;      // a touch strictly inside this square holds the cannon
  double minPower = cannon::kMinPower;
  double maxPower = cannon::kMaxPower;
  double giftMass = 8;            // the impulse is half the power; velocity = impulse / mass
  double gravity = 512;           // 2 m/s^2 at 256 units per metre
  double tick = 1.0 / 60;         // physics step and wind tick
  double giftRadius = 9.6;        // 16 x 0.6
  double hungGiftHalfSize = 9.6;  // gift frame 32 x 0.6, halved
  double targetRadius = 12;       // half the target frame's width (24)
  double contactSkin = 2.56;      // the physics engine's skin round boxes and chains (0.01 m)
  double floorY = 280;
  double leftWallX = -500;
  double rightWallX = 1500;
  double ceilingY = -1500;
  double snowmanHalfWidth = 30;
  double snowmanHalfHeight = 100;
  double maxFlightSeconds = 8;
  double viewHalfWidth = 512;  // the 1024x768 view spans x -512 to 512
  // A level whose targets start hidden is aimed blind at first: it gets this many launches
  // beyond its targets and at most this many targets.
  int hiddenSpareLaunches = 3;
  int hiddenMaxTargets = 8;
  double hitMargin = 2;    // a hit needs the centres this much closer than touching
  double blockMargin = 2;  // a hung gift or snowman blocks this much before touching
};

// The drawn width of a tree picture of the given type (1 to 11): its @2x frame width x 0.6.
double treeDrawnWidth(int type);

// What one view class shows and how a drag maps to power there, in the same design units.
struct ViewArea {
  std::string name;
  Rect visible;             // the visible world
  double fingerFactor = 1;  // a drag of power P is sqrt(2 P fingerFactor) design units long
  std::vector<Rect> hud;    // the in-game bar's elements, which hide what lies under them
};

// The area the profile's view class shows, its drag scale and its in-game bar.
ViewArea viewAreaOf(const vnk::VNK& profile);

// The areas of every view class the game has art for, in the order of the view-class table.
std::vector<ViewArea> allViewAreas();

// One target of a level by position: tree index and gift index within the tree, from 0.
struct TargetRef {
  int tree = 0;
  int gift = 0;
  bool operator==(const TargetRef&) const = default;
};

// What a launch reaches when every target but the one reached already holds a gift: the
// targets whose sensor it enters, in order, before it touches a hung gift, a snowman or the
// ground box. Any one of them the launch would fill.
struct FlightResult {
  std::vector<TargetRef> reached;
};

// Flies launches on a level.
class ShotRunner {
public:
  virtual ~ShotRunner() = default;
  // Flies `shot` on `level`, with the level's wind when `withWind`, else in still air.
  virtual FlightResult fly(const DesignLevel& level, const Shot& shot, bool withWind) const = 0;
};

// The launch integrated in design units the way the physics world steps it.
class FlightModel : public ShotRunner {
public:
  explicit FlightModel(PlayFieldGeometry geometry = {});
  // Flies one launch; see ShotRunner.
  FlightResult fly(const DesignLevel& level, const Shot& shot, bool withWind) const override;
  // The angle and power the cannon reads from a shot.
  Aim aimOf(const Shot& shot) const;

private:
  PlayFieldGeometry g_;
};

// How one target can be hit.
struct TargetReport {
  TargetRef ref;
  int hitsWithWind = 0;  // sampled shots that fill it with the level's wind, on every view class
  int hitsStillAir = 0;  // the same in still air
  double hitArea = 0;    // finger area (design units squared) of the shots with wind
  double minAngle = 0;   // spread of the hitting shots with wind
  double maxAngle = 0;
  double minPower = 0;
  double maxPower = 0;
  Shot centreShot;  // a hitting shot near the middle of the hitting region
};

// The verdict on one level.
struct LevelReport {
  int level = 0;
  std::vector<std::string> problems;  // empty when the level is valid and fair
  std::vector<TargetReport> targets;
  double difficulty = 0;  // sum over targets of sqrt(400 / hit area), hidden x 1.25
};

// Options of a check.
struct CheckOptions {
  double sampleStep = 2;                            // finger grid step in design units
  double fingerMargin = 4;                          // the finger stays this far inside the visible world
  int minHits = 6;                                  // fewest sampled shots that must fill each target with wind
  std::set<int> bgItemTypes = game::bgItemTypes();  // decoration types whose frame exists
};

class LevelChecker {
public:
  // A checker over the given view classes and geometry.
  LevelChecker(std::vector<ViewArea> views, PlayFieldGeometry geometry = {}, CheckOptions options = {});

  // Checks one level (numbered from 1), flying its launches with `runner`.
  LevelReport check(const DesignLevel& level, int number, const ShotRunner& runner) const;

  // Checks one level with the built-in flight model.
  LevelReport check(const DesignLevel& level, int number) const;

  // Checks a whole level list; the game needs at least `requiredLevels` levels.
  std::vector<LevelReport> checkAll(const DesignLevelList& levels, int requiredLevels = 50) const;

private:
  void checkKeys(const DesignLevel& level, std::vector<std::string>& problems) const;
  void checkPlacement(const DesignLevel& level, std::vector<std::string>& problems) const;
  void measure(const DesignLevel& level, const ShotRunner& runner, LevelReport& report) const;

  std::vector<ViewArea> views_;
  PlayFieldGeometry g_;
  CheckOptions options_;
  FlightModel model_;
};

}  // namespace game
