/*
 * Checks designed levels by rule and by simulated play. viewAreaOf turns each screen class into
 * design units, so one set of level coordinates can be tested against all screens.
 * LevelChecker::check then runs checkKeys for values, checkPlacement for geometry and measure for
 * play; all three append to one problem list and carry on after a finding. measure fires a grid of
 * finger positions through a ShotRunner, by default the FlightModel here, and derives hit areas
 * and difficulty from the shots that land. Coordinates have y growing downwards.
 */
#include "levelcheck/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "game/level/GameLayerPlacement.h"
#include "game/level/PlayFieldOffsets.h"
#include "vnk/Utilities.h"
#include "vnk/ViewClass.h"

namespace game {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double sq(double v) { return v * v; }

// The edges themselves count as outside, unlike in circleInside, where a circle may touch the
// edge.
bool inside(const Rect& r, double x, double y) { return x > r.xMin && x < r.xMax && y > r.yMin && y < r.yMax; }

// Whether a circle lies wholly inside a rectangle.
bool circleInside(const Rect& r, double x, double y, double radius) {
  return x - radius >= r.xMin && x + radius <= r.xMax && y - radius >= r.yMin && y + radius <= r.yMax;
}

// Whether a circle and a rectangle share any point.
bool circleTouchesRect(const Rect& r, double x, double y, double radius) {
  // Clamping the centre to the rectangle gives the rectangle's nearest point, or the centre itself
  // when it lies inside. A circle whose nearest point is exactly one radius away counts as clear.
  const double cx = std::clamp(x, r.xMin, r.xMax);
  const double cy = std::clamp(y, r.yMin, r.yMax);
  return sq(x - cx) + sq(y - cy) < sq(radius);
}

Rect around(double x, double y, double halfW, double halfH) { return {x - halfW, y - halfH, x + halfW, y + halfH}; }

std::string where(int level) { return "level " + std::to_string(level) + ": "; }

// Names count from 1 while TargetRef counts from 0, so {0, 2} reads "tree 1 target 3".
std::string targetName(const TargetRef& t) {
  return "tree " + std::to_string(t.tree + 1) + " target " + std::to_string(t.gift + 1);
}

// Every target of a level, tree by tree.
struct FlatTarget {
  TargetRef ref;
  double x = 0;
  double y = 0;
};

// The order is by tree, then by gift within the tree. fly and measure index their per-target
// arrays by position in this list, so those arrays must be sized and filled in the same order.
std::vector<FlatTarget> flatten(const DesignLevel& level) {
  std::vector<FlatTarget> out;
  for (std::size_t t = 0; t < level.trees.size(); ++t) {
    for (std::size_t k = 0; k < level.trees[t].gifts.size(); ++k) {
      const DesignTarget& g = level.trees[t].gifts[k];
      out.push_back({{static_cast<int>(t), static_cast<int>(k)}, g.x, g.y});
    }
  }
  return out;
}

}  // namespace

// Types 1 to 5 take the first five widths and 6 to 11 the back trees, so type 6 gives 240 * 0.6 =
// 144. An unknown type gives 0, which lets checkPlacement go on with a tree of no width after
// checkKeys has reported the type.
double treeDrawnWidth(int type) {
  // @2x frame widths of "xmas-tree-1" to "-5" and "xmas-back-tree-1" to "-6".
  static constexpr double kFrameWidth[] = {320, 380, 260, 340, 280, 240, 300, 220, 280, 340, 200};
  if (type < 1 || type > 11) return 0;
  return kFrameWidth[type - 1] * 0.6;
}

// ---- view classes ---------------------------------------------------------------------------

ViewArea viewAreaOf(const vnk::VNK& profile) {
  ViewArea area;
  area.name = std::to_string(profile.getViewWidth()) + "x" + std::to_string(profile.getViewHeight());
  // Adjusting 1.0 yields the factor from design units to this profile's units; dividing by it
  // undoes the adjustment.
  const double h = vnk::iPhoneAdjust(profile, 1.0);
  const double offsetY = playFieldOffsets(profile).GAME_OFFSET_Y;
  const GameLayerPlacement place = gameLayerPlacement(profile);
  const double worldW = profile.getValueForViewportScaleX();
  const double worldH = profile.getValueForViewportScaleY();
  // A control-layer point c shows the game-layer point (c - adjust) / scale, and a game-layer
  // point is iPhoneAdjust(design) plus the play-field offset.
  auto toDesignX = [&](double cx) { return ((cx - place.adjustX) / place.scale) / h; };
  // The steps are undone in reverse order: layer shift, layer scale, play-field offset, then the
  // design factor. With adjustY 0, scale 0.5, offsetY 20 and h 2, a control-layer y of 100 becomes
  // (100 / 0.5 - 20) / 2 = 90. Unlike x, y carries the play-field offset.
  auto toDesignY = [&](double cy) { return ((cy - place.adjustY) / place.scale - offsetY) / h; };
  auto toDesign = [&](const Rect& c) {
    return Rect{toDesignX(c.xMin), toDesignY(c.yMin), toDesignX(c.xMax), toDesignY(c.yMax)};
  };
  area.visible = toDesign({-worldW / 2, -worldH / 2, worldW / 2, worldH / 2});
  // measure multiplies finger offsets by the square root of this factor: h = 4 gives 0.25, so a
  // sampled offset of 100 spans 50 design units on that screen.
  area.fingerFactor = 1.0 / h;

  // The in-game bar, in control-layer units: icons and labels with a margin round each.
  auto a = [&](double v) { return vnk::iPhoneAdjust(profile, v); };
  const double left = -worldW / 2;
  const double right = worldW / 2;
  const double top = -worldH / 2;
  const bool small = profile.isGfx_3_2_320() || profile.isGfxiPhoneRetina();
  const bool wide =
      profile.isGfx_16_9_720() || profile.isGfx_16_9_1440() || profile.isGfx_16_10_800() || profile.isGfx_16_10_1600();
  const double ox = small ? 60 : 0;
  // small is tested first and wins if both flags hold. ox and oy are added to the wind display's
  // position as control-layer units, without going through a().
  const double oy = small ? -30 : (wide ? -100 : 0);
  area.hud = {
      toDesign(around(left + a(60), top + a(60), a(62), a(44))),     // level bar and number
      toDesign(around(left + a(300), top + a(60), a(156), a(40))),   // score board and score
      toDesign(around(right - a(180), top + a(50), a(130), a(38))),  // launches icon and count
      toDesign(around(right - a(50), top + a(50), a(50), a(50))),    // pause button, touch area widened
      toDesign(around(ox, top + a(175) + oy, a(72), a(60))),         // wind arrow and strength
  };
  return area;
}

// Computes one profile per known view class, so a level must fit every one of them to pass.
std::vector<ViewArea> allViewAreas() {
  std::vector<ViewArea> out;
  for (const vnk::ViewClass& c : vnk::viewClasses()) {
    vnk::DeviceEnvironment env;
    env.osBrand = "Linux";
    env.horizontalResolution = c.width;
    env.verticalResolution = c.height;
    out.push_back(viewAreaOf(vnk::VNK::compute(env, std::nullopt, false)));
  }
  return out;
}

// ---- flight ---------------------------------------------------------------------------------

FlightModel::FlightModel(PlayFieldGeometry geometry) : g_(geometry) {}

// Finger offsets are relative to the barrel. A finger at (-100, 100), left and below, gives
// atan2(-100, 100) = -45 degrees, so the angle is -135 and the shot flies up and to the right; its
// power is (10000 + 10000) / 2 = 10000 before the clamp. The angle limits mean straight up at -180
// and level to the right at -90.
Aim FlightModel::aimOf(const Shot& shot) const {
  // The direction from the finger to the barrel, turned a quarter back; y grows downwards.
  const double theta = std::atan2(-shot.fingerY, -shot.fingerX) / kDegree;
  Aim aim;
  aim.angle = std::clamp(theta - 90.0, -180.0, -90.0);
  aim.power = std::clamp((sq(shot.fingerX) + sq(shot.fingerY)) / 2.0, g_.minPower, g_.maxPower);
  return aim;
}

// Steps one launch through the level and collects the targets it reaches, each at most once and in
// the order reached. In every step the gift moves first, then walls, floor and snowmen are tested,
// then hung gifts, then target hits. An obstruction therefore ends the flight before a hit in the
// same step could count.
FlightResult FlightModel::fly(const DesignLevel& level, const Shot& shot, bool withWind) const {
  FlightResult result;
  const Aim aim = aimOf(shot);
  const double a = aim.angle * kDegree;
  // The muzzle swings round the barrel point with the same sine and cosine convention as the
  // velocity below, offset by a fixed turn.
  const double muzzleTurn = (aim.angle - g_.muzzleTurn) * kDegree;
  double x = g_.barrelX - g_.muzzleDistance * std::sin(muzzleTurn);
  double y = g_.barrelY + g_.muzzleDistance * std::cos(muzzleTurn);
  // The impulse is half the power along the aim; the gift's velocity is the impulse over its mass.
  const double speed = aim.power / 2.0 / g_.giftMass;
  double vx = -speed * std::sin(a);
  double vy = speed * std::cos(a);
  const double wx = withWind ? level.windX : 0.0;
  const double wy = withWind ? level.windY : 0.0;

  const std::vector<FlatTarget> targets = flatten(level);
  // A hit needs the two circles to overlap by more than hitMargin. It is kept squared so that the
  // loop can compare distances without a square root.
  const double hitR2 = sq(g_.targetRadius + g_.giftRadius - g_.hitMargin);
  const double boxReach = g_.hungGiftHalfSize + g_.giftRadius + g_.contactSkin + g_.blockMargin;
  const double floorY = g_.floorY - g_.giftRadius - g_.contactSkin;
  std::vector<bool> reached(targets.size(), false);
  // Steps outside the box round every target and its reach skip the target tests.
  const double reach = std::max(boxReach, std::sqrt(hitR2));
  // Starts inside out, so the first target sets all four sides. With no targets it stays that way
  // and inside() is false for every point.
  Rect near{1e18, 1e18, -1e18, -1e18};
  for (const FlatTarget& t : targets) {
    near = {std::min(near.xMin, t.x - reach), std::min(near.yMin, t.y - reach), std::max(near.xMax, t.x + reach),
            std::max(near.yMax, t.y + reach)};
  }
  int onlyTarget = -1;  // once a hung gift is touched, the one target still open to this launch

  // The first wind tick runs at the launch itself, then one per physics step.
  vx += wx;
  vy += wy;
  const int steps = static_cast<int>(g_.maxFlightSeconds / g_.tick);
  for (int i = 0; i < steps; ++i) {
    // Gravity changes the speed before the speed moves the gift, while the wind is added at the
    // end of the step for the next one. Changing this order shifts every trajectory, and with it
    // the measured hit counts.
    vy += g_.gravity * g_.tick;
    x += vx * g_.tick;
    y += vy * g_.tick;
    if (y >= floorY || x <= g_.leftWallX + g_.giftRadius || x >= g_.rightWallX - g_.giftRadius ||
        y <= g_.ceilingY + g_.giftRadius) {
      break;
    }
    bool blocked = false;
    for (const DesignObstacle& o : level.obstacles) {
      const Rect box = around(o.x, o.y, g_.snowmanHalfWidth + g_.contactSkin, g_.snowmanHalfHeight + g_.contactSkin);
      if (circleTouchesRect(box, x, y, g_.giftRadius + g_.blockMargin)) blocked = true;
    }
    if (blocked) break;
    // This shortcut leaves the loop body early, so it has to add the wind itself; without that,
    // the gift would feel wind only near targets.
    if (!inside(near, x, y)) {
      vx += wx;
      vy += wy;
      continue;
    }
    // Entering the hung gift of a target U stops the launch for every target but U (U itself
    // holds no gift while it is the one to fill); a second hung gift stops it for all.
    bool stop = false;
    // The first box entered fixes onlyTarget. If the gift is in the boxes of targets 0 and 1 in
    // one step, 0 becomes onlyTarget and 1 sets stop, so the launch ends without testing hits for
    // that step. Staying in the box of onlyTarget changes nothing.
    for (std::size_t k = 0; k < targets.size(); ++k) {
      if (std::abs(x - targets[k].x) >= boxReach || std::abs(y - targets[k].y) >= boxReach) continue;
      if (onlyTarget < 0) {
        onlyTarget = static_cast<int>(k);
      } else if (onlyTarget != static_cast<int>(k)) {
        stop = true;
      }
    }
    if (stop) break;
    for (std::size_t k = 0; k < targets.size(); ++k) {
      if (reached[k]) continue;
      // Before any box is entered every target is open; afterwards only onlyTarget can still be
      // reached.
      if (onlyTarget >= 0 && onlyTarget != static_cast<int>(k)) continue;
      if (sq(x - targets[k].x) + sq(y - targets[k].y) >= hitR2) continue;
      reached[k] = true;
      result.reached.push_back(targets[k].ref);
    }
    // Once the one open target is reached, nothing more can be gained. A target reached before any
    // box was entered does not end the flight.
    if (onlyTarget >= 0 && reached[static_cast<std::size_t>(onlyTarget)]) break;
    vx += wx;
    vy += wy;
  }
  return result;
}

// ---- checker --------------------------------------------------------------------------------

LevelChecker::LevelChecker(std::vector<ViewArea> views, PlayFieldGeometry geometry, CheckOptions options)
    : views_(std::move(views)), g_(geometry), options_(std::move(options)), model_(geometry) {}

LevelReport LevelChecker::check(const DesignLevel& level, int number) const { return check(level, number, model_); }

// The runner decides which shots land, so another simulation can stand in for the built-in model;
// the rules on keys and placement do not depend on it.
LevelReport LevelChecker::check(const DesignLevel& level, int number, const ShotRunner& runner) const {
  LevelReport report;
  report.level = number;
  checkKeys(level, report.problems);
  checkPlacement(level, report.problems);
  measure(level, runner, report);
  // The level prefix is added once at the end, after measure has appended its own problems, so the
  // three steps must write their messages without it.
  for (std::string& p : report.problems) p = where(number) + p;
  return report;
}

// Levels are numbered from 1. A list that is too short adds one extra report under the first
// absent number: 48 levels where 50 are required give 49 reports, the last for level 49.
std::vector<LevelReport> LevelChecker::checkAll(const DesignLevelList& levels, int requiredLevels) const {
  std::vector<LevelReport> out;
  for (std::size_t i = 0; i < levels.size(); ++i) out.push_back(check(levels[i], static_cast<int>(i) + 1));
  if (static_cast<int>(levels.size()) < requiredLevels) {
    LevelReport missing;
    missing.level = static_cast<int>(levels.size()) + 1;
    missing.problems.push_back("the file has " + std::to_string(levels.size()) + " levels; the game needs " +
                               std::to_string(requiredLevels));
    out.push_back(missing);
  }
  return out;
}

void LevelChecker::checkKeys(const DesignLevel& level, std::vector<std::string>& problems) const {
  const std::vector<FlatTarget> targets = flatten(level);
  if (targets.empty()) problems.push_back("no target");
  // A launch for each target at the least: the last levels leave none to spare.
  if (level.shootTimes < static_cast<int>(targets.size())) {
    problems.push_back("shootTimes " + std::to_string(level.shootTimes) + " is below the " +
                       std::to_string(targets.size()) + " targets");
  }
  // A hidden level must meet these limits on top of the general one above. With
  // hiddenSpareLaunches at 2, for example, 5 targets would need a shootTimes of at least 7.
  if (level.hiddenhint > 0) {
    if (static_cast<int>(targets.size()) > g_.hiddenMaxTargets) {
      problems.push_back("hidden level has " + std::to_string(targets.size()) + " targets (at most " +
                         std::to_string(g_.hiddenMaxTargets) + ")");
    }
    if (level.shootTimes < static_cast<int>(targets.size()) + g_.hiddenSpareLaunches) {
      problems.push_back("hidden level has shootTimes " + std::to_string(level.shootTimes) + ", below its " +
                         std::to_string(targets.size()) + " targets + " + std::to_string(g_.hiddenSpareLaunches));
    }
  }
  if (!std::isfinite(level.windX) || !std::isfinite(level.windY)) problems.push_back("wind is not a number");
  for (std::size_t t = 0; t < level.trees.size(); ++t) {
    const DesignTree& tree = level.trees[t];
    if (tree.type < 1 || tree.type > 11) {
      problems.push_back("tree " + std::to_string(t + 1) + " has type " + std::to_string(tree.type) + " (1 to 11)");
    }
    for (std::size_t k = 0; k < tree.gifts.size(); ++k) {
      const int colour = tree.gifts[k].giftvalue;
      if (colour < 1 || colour > 7) {
        problems.push_back(targetName({static_cast<int>(t), static_cast<int>(k)}) + " has colour " +
                           std::to_string(colour) + " (1 to 7)");
      }
    }
  }
  for (std::size_t i = 0; i < level.obstacles.size(); ++i) {
    const DesignObstacle& o = level.obstacles[i];
    if (o.type != 1 || o.id != 100) {
      problems.push_back("obstacle " + std::to_string(i + 1) + " is type " + std::to_string(o.type) + " id " +
                         std::to_string(o.id) + "; only the snowman (type 1, id 100) exists");
    }
  }
  for (std::size_t i = 0; i < level.bgItems.size(); ++i) {
    const int type = level.bgItems[i].type;
    if (!options_.bgItemTypes.contains(type)) {
      problems.push_back("background item " + std::to_string(i + 1) + " has no frame \"bg-item-" +
                         std::to_string(type) + ".png\"");
    }
  }
}

// Tests every target against the screens, the cannon, the floor, the other targets and the
// snowmen, then the drawing order, the trees and the snowmen themselves. Screen problems are
// reported once per view class, so one badly placed target can yield several messages.
void LevelChecker::checkPlacement(const DesignLevel& level, std::vector<std::string>& problems) const {
  const std::vector<FlatTarget> targets = flatten(level);
  const double r = g_.targetRadius;
  const Rect hold = around(g_.barrelX, g_.barrelY, g_.holdHalfSide, g_.holdHalfSide);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const FlatTarget& t = targets[i];
    const std::string name = targetName(t.ref);
    for (const ViewArea& v : views_) {
      if (!circleInside(v.visible, t.x, t.y, r)) {
        problems.push_back(name + " is outside the visible world on " + v.name);
        // Goes on to the next view: a target already off this screen is not also tested against
        // its bar.
        continue;
      }
      for (const Rect& hud : v.hud) {
        if (circleTouchesRect(hud, t.x, t.y, r)) {
          problems.push_back(name + " lies under the in-game bar on " + v.name);
          break;
        }
      }
    }
    if (circleTouchesRect(hold, t.x, t.y, r)) problems.push_back(name + " lies in the cannon's hold square");
    // The larger of the target's radius and the hung gift's half size decides, as both must clear
    // the floor.
    if (t.y + std::max(r, g_.hungGiftHalfSize) >= g_.floorY) problems.push_back(name + " touches the floor");
    // Starting at i + 1 reports each pair once and never compares a target with itself. Circles
    // that just touch pass: with r = 30, centres 60 apart are accepted and 59 apart are not.
    for (std::size_t j = i + 1; j < targets.size(); ++j) {
      if (sq(t.x - targets[j].x) + sq(t.y - targets[j].y) < sq(2 * r)) {
        problems.push_back(name + " overlaps " + targetName(targets[j].ref));
      }
    }
    for (std::size_t k = 0; k < level.obstacles.size(); ++k) {
      const DesignObstacle& o = level.obstacles[k];
      // Widening the circle by the gift's radius demands room for a gift between target and
      // snowman, not merely that the two don't overlap.
      if (circleTouchesRect(around(o.x, o.y, g_.snowmanHalfWidth, g_.snowmanHalfHeight), t.x, t.y, r + g_.giftRadius)) {
        problems.push_back(name + " touches snowman " + std::to_string(k + 1));
      }
    }
  }
  // Decorations draw at the front background's priority plus their own, trees at their base
  // plus theirs; a tree's hung gifts and target signs sit 2 above it and its targets 3. A
  // decoration must stay under all of them, so it never hides what the player aims at.
  constexpr int kBgFrontPriority = 10;
  constexpr int kTreeBasePriority = 10;
  constexpr int kTargetLayerOffset = 2;
  for (std::size_t i = 0; i < level.bgItems.size(); ++i) {
    for (std::size_t t = 0; t < level.trees.size(); ++t) {
      const DesignTree& tree = level.trees[t];
      if (tree.gifts.empty()) continue;
      // A tie counts as drawing over. For a tree of priority 1 the limit is 10 + 1 + 2 = 13, so an
      // item of priority 2 (12) passes and one of priority 3 (13) is reported. Trees without gifts
      // are skipped because there is nothing to hide.
      if (kBgFrontPriority + level.bgItems[i].priority >= kTreeBasePriority + tree.priority + kTargetLayerOffset) {
        problems.push_back("background item " + std::to_string(i + 1) + " draws over the targets of tree " +
                           std::to_string(t + 1));
      }
    }
  }
  for (std::size_t t = 0; t < level.trees.size(); ++t) {
    const DesignTree& tree = level.trees[t];
    const double half = treeDrawnWidth(tree.type) / 2;
    if (tree.x + half > g_.viewHalfWidth) {
      problems.push_back("tree " + std::to_string(t + 1) + " runs off the right edge of the view");
    }
    if (tree.gifts.empty()) continue;
    // Snowmen draw over the trees: one whose middle stands before a tree's picture hides its
    // lower targets (an edge of a picture is mostly clear sky and may be overlapped).
    for (std::size_t k = 0; k < level.obstacles.size(); ++k) {
      if (std::abs(level.obstacles[k].x - tree.x) < half) {
        problems.push_back("snowman " + std::to_string(k + 1) + " stands in front of tree " + std::to_string(t + 1));
      }
    }
  }
  for (std::size_t k = 0; k < level.obstacles.size(); ++k) {
    const DesignObstacle& o = level.obstacles[k];
    const std::string name = "snowman " + std::to_string(k + 1);
    if (std::abs(o.y + g_.snowmanHalfHeight - g_.floorY) > 0.01) {
      problems.push_back(name + " does not stand on the floor (y must be " +
                         std::to_string(static_cast<int>(g_.floorY - g_.snowmanHalfHeight)) + ")");
    }
    const Rect box = around(o.x, o.y, g_.snowmanHalfWidth, g_.snowmanHalfHeight);
    // The usual overlap test for two rectangles: they must overlap on both axes, and sharing only
    // an edge is allowed.
    if (box.xMin < hold.xMax && box.xMax > hold.xMin && box.yMin < hold.yMax && box.yMax > hold.yMin) {
      problems.push_back(name + " stands in the cannon's hold square");
    }
    for (const ViewArea& v : views_) {
      if (box.xMin < v.visible.xMin || box.xMax > v.visible.xMax) {
        problems.push_back(name + " is outside the visible world on " + v.name);
      }
    }
  }
}

// Fires each sampled finger position twice, with wind and in still air, and fills one TargetReport
// per target from the shots that reach it. report.targets keeps the order of flatten, which ties
// it to hits and targets by index. A level without targets returns early, leaving the difficulty
// untouched.
void LevelChecker::measure(const DesignLevel& level, const ShotRunner& runner, LevelReport& report) const {
  const std::vector<FlatTarget> targets = flatten(level);
  report.targets.clear();
  for (const FlatTarget& t : targets) {
    TargetReport tr;
    tr.ref = t.ref;
    // These starting values lie beyond any real aim so that the first hit replaces them; a target
    // that is never hit gets zeros further down.
    tr.minAngle = 1e9;
    tr.maxAngle = -1e9;
    tr.minPower = 1e9;
    tr.maxPower = -1e9;
    report.targets.push_back(tr);
  }
  if (targets.empty()) return;

  // Gives -1 for a reference that is not in this level, which the callers skip, since a runner
  // passed in by the caller supplies these references.
  auto indexOf = [&](const TargetRef& ref) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (targets[i].ref == ref) return static_cast<int>(i);
    }
    return -1;
  };
  // The finger's offset from the barrel is sampled over the quarter disc of every power; a
  // sample counts when the finger stays on screen on every view class.
  const double step = options_.sampleStep;
  // Inverts the power formula of aimOf, power = distance squared / 2: a maxPower of 5000 is
  // reached at a distance of 100, and pulling further adds nothing.
  const double reach = std::sqrt(2 * g_.maxPower);
  std::vector<std::vector<Shot>> hits(targets.size());
  // Covers the quarter left of and below the barrel, the side from which shots go up and to the
  // right. sampleStep must be above zero or the loops never end, and halving it makes about four
  // times as many samples.
  for (double fy = 0; fy <= reach; fy += step) {
    for (double fx = 0; fx >= -reach; fx -= step) {
      // Each row runs outwards from fx = 0, so once a sample leaves the disc the rest of the row
      // lies outside too.
      if (sq(fx) + sq(fy) > sq(reach)) break;
      bool onScreen = true;
      for (const ViewArea& v : views_) {
        const double k = std::sqrt(v.fingerFactor);
        const Rect safe{v.visible.xMin + options_.fingerMargin, v.visible.yMin + options_.fingerMargin,
                        v.visible.xMax - options_.fingerMargin, v.visible.yMax - options_.fingerMargin};
        // One screen on which the finger would leave the safe area is enough to drop the sample
        // for all.
        if (!inside(safe, g_.barrelX + fx * k, g_.barrelY + fy * k)) onScreen = false;
      }
      if (!onScreen) continue;
      const Shot shot{fx, fy};
      for (const TargetRef& ref : runner.fly(level, shot, true).reached) {
        const int i = indexOf(ref);
        if (i < 0) continue;
        TargetReport& tr = report.targets[static_cast<std::size_t>(i)];
        // The aim comes from model_ even when another runner flew the shot, so the reported angles
        // and powers follow aimOf.
        const Aim aim = model_.aimOf(shot);
        ++tr.hitsWithWind;
        tr.minAngle = std::min(tr.minAngle, aim.angle);
        tr.maxAngle = std::max(tr.maxAngle, aim.angle);
        tr.minPower = std::min(tr.minPower, aim.power);
        tr.maxPower = std::max(tr.maxPower, aim.power);
        hits[static_cast<std::size_t>(i)].push_back(shot);
      }
      for (const TargetRef& ref : runner.fly(level, shot, false).reached) {
        const int i = indexOf(ref);
        if (i >= 0) ++report.targets[static_cast<std::size_t>(i)].hitsStillAir;
      }
    }
  }

  double difficulty = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    TargetReport& tr = report.targets[i];
    const std::string name = targetName(tr.ref);
    // Being reachable without wind and having enough hits with it are separate demands; a target
    // can fail either or both.
    if (tr.hitsStillAir == 0) report.problems.push_back(name + " cannot be reached in still air");
    if (tr.hitsWithWind < options_.minHits) {
      report.problems.push_back(name + " is hit by " + std::to_string(tr.hitsWithWind) +
                                " sampled shots with the wind (fewest allowed " + std::to_string(options_.minHits) +
                                ")");
    }
    // Each sample stands for a square of step by step: 25 hits at a step of 4 make an area of 400.
    // This keeps areas comparable between runs with different steps.
    tr.hitArea = tr.hitsWithWind * step * step;
    // Must come before the centroid and the difficulty term, which would both divide by zero
    // without hits. A target the wind puts out of reach costs a flat 100.
    if (hits[i].empty()) {
      tr.minAngle = tr.maxAngle = tr.minPower = tr.maxPower = 0;
      difficulty += 100;
      continue;
    }
    // The hitting sample nearest the centroid of the hitting region.
    double cx = 0;
    double cy = 0;
    for (const Shot& s : hits[i]) {
      cx += s.fingerX;
      cy += s.fingerY;
    }
    cx /= static_cast<double>(hits[i].size());
    cy /= static_cast<double>(hits[i].size());
    // A real sample is chosen because the centroid itself may miss when the hitting region is bent
    // or split in parts. On a tie the earliest sample wins.
    tr.centreShot = *std::min_element(hits[i].begin(), hits[i].end(), [&](const Shot& p, const Shot& q) {
      return sq(p.fingerX - cx) + sq(p.fingerY - cy) < sq(q.fingerX - cx) + sq(q.fingerY - cy);
    });
    // Smaller areas weigh more: 400 adds 1, 1600 adds 0.5 and 100 adds 2. The terms are summed, so
    // more targets also make a level harder.
    difficulty += std::sqrt(400.0 / tr.hitArea);
  }
  // A hidden level counts a quarter harder, so a sum of 4 becomes 5.
  report.difficulty = difficulty * (level.hiddenhint > 0 ? 1.25 : 1.0);
}

}  // namespace game
