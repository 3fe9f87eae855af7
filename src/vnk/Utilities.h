#pragma once
// The maker's small utilities that need no display object: adjusters from design values to the
// units of the current view class, geometry, number formatting.
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Types.h"
#include "engine/platform/Json.h"
#include "vnk/VNK.h"

namespace vnk {

// A point or vector in world units.
using Point = engine::Vec2;

// --- Adjusters -----------------------------------------------------------------------------

// A value written for the 1024x768 world: halved on 480x320, 960x640 and 1136x640.
double iPhoneAdjust(const VNK& vnk, double val);
// A value written for the 480x320 world: doubled on 1024x768, 1280x720, 1280x800 and the @4x classes.
double adjust(const VNK& vnk, double val);
// Frame widths cut from effect textures: 4x on @4x, 2x on @2x (1x when the global scale is 2).
double adjustGfxWidth(const VNK& vnk, double val);
// The same for heights.
double adjustGfxHeight(const VNK& vnk, double val);
// Both of the above.
Point adjustGfxSize(const VNK& vnk, double w, double h);
// Aliases of adjust.
double adjustSpeed(const VNK& vnk, double val);
double adjustWidth(const VNK& vnk, double val);
double adjustFontSize(const VNK& vnk, double val);
// Each value through adjust.
Point adjustSize(const VNK& vnk, double w, double h);
Point adjustPosition(const VNK& vnk, double x, double y);
// Attribute-link distances: 1/2 on 480x320 (and 1280x720/1280x800 at global scale 2), 2x on @4x.
double setAttrLinkAdjust(const VNK& vnk, double val);
// Leftover adjusters of an older art set: each answers its arguments unchanged.
double x2(double val);
double x4(double val);
Point x2Size(double w, double h);
Point x2Position(double x, double y);
Point x4Size(double w, double h);
Point x4Position(double x, double y);

// --- Touch conversion ----------------------------------------------------------------------

// A touch's x in window pixels to the world x of a layer with x scale `layerScaleX` and shift
// `adjustX` (world units): (x - screen width / 2) * scaleX / s * GLOBAL_SCALE_X - adjustX / s.
double convertTouchPosX(const VNK& vnk, double x, double layerScaleX = 1, double adjustX = 0);
// The same for y, with the screen height, scaleY, GLOBAL_SCALE_Y and the layer's adjustY.
double convertTouchPosY(const VNK& vnk, double y, double layerScaleY = 1, double adjustY = 0);

// --- Geometry ------------------------------------------------------------------------------

// Euclidean distance of two points.
double calcDistance(double x1, double y1, double x2, double y2);
// Its square.
double calcSquaredDistance(double x1, double y1, double x2, double y2);
// The angle in degrees of the vector from the first point to the second (atan2 of dy, dx).
double calAngleRotation(double pos1X, double pos1Y, double pos2X, double pos2Y);
// Sine and cosine of an angle in degrees, in that order.
std::pair<double, double> calcDirectShoot(double angle);
// val rounded half up: floor(val + 0.5) at whole numbers, or at `decimal` places.
double round(double val);
double round(double val, int decimal);
// Whether (x, y) lies in the box width x height (times GFX_SCALE) centred on (posX, posY), edges in.
bool isTouchAtObjectEx(double width, double height, double posX, double posY, double x, double y);
// Whether two rectangles given by a corner and their extents overlap; touching edges do not count.
bool collisionRectAngles(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2);
// The midpoint of two points.
Point getMidPoint(double point1x, double point1y, double point2x, double point2y);
// (-sin, cos) of an angle in degrees.
Point calcTargetPos(double angle);
// `pos` scaled to the length `speed`, its y made negative when upDirection, positive otherwise.
// A zero vector answers (0, 0).
Point calcLinearVelocities(Point pos, double speed, bool upDirection);
// The maker's launch-arc angle for a target at (x, y); y must not be 0.
double calAngleRotation2(double x, double y);
// Whether v is n raised to a whole power of at least 1; n must be above 1.
bool isPowered(double v, double n);
// A leftover that does nothing.
void setLinearVelocity();
// The local hour of the day (0 to 23) at the given time.
int currentHour(std::time_t now);

// Shuffles in place: for each position from the last down to the second, swaps it with a
// position drawn by uniformInt(1, position) (1-based, bounds included). Answers the list.
template <class T, class UniformInt>
std::vector<T>& shuffleArray(std::vector<T>& t, UniformInt&& uniformInt) {
  for (std::size_t i = t.size(); i >= 2; --i) {
    const auto j = static_cast<std::size_t>(uniformInt(1, static_cast<int>(i)));
    std::swap(t[i - 1], t[j - 1]);
  }
  return t;
}

// --- Formatting ----------------------------------------------------------------------------

// The text form of a number: whole numbers without decimals, anything else like "%.14g".
std::string numberToText(double n);
// Groups the first run of digits of a text by threes with ","; "-1234.5" gives "-1,234.5".
std::string commaVvalue(const std::string& text);
// The same on the text form of a number.
std::string commaVvalue(double n);
// Money-style text: grouped whole part, `decimal` places, `prefix` in front; a negative amount
// gets negPrefix in front, or is wrapped in parentheses when negPrefix is "()".
std::string formatNumber(double amount, int decimal = 2, const std::string& prefix = "",
                         const std::string& negPrefix = "-");

// A deep copy of a record: nested records and lists copied recursively, keys as they are.
engine::Json clone(const engine::Json& t);

// The text form of a value for logs: a record or list gives "{", then "[key]" (a key that is
// not a number in single quotes) and the value's dump with ",\n" per field, then "}"; any other
// value its text form (null as "nil").
std::string dump(const engine::Json& o);

// Hours, minutes and seconds of a time in seconds.
struct TimeComponents {
  double h = 0;
  double m = 0;
  double s = 0;
};
// Splits a time in seconds into hours, minutes and seconds.
TimeComponents timeComponents(double timeInSecond);
// "mm:ss", or "hh:mm:ss" when showHour; parts below 10 get a leading "0".
std::string formatTime(double timeInSecond, bool showHour);

}  // namespace vnk
