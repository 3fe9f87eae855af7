/*
 * Stateless helpers for scaling design values, converting touches, geometry, and formatting
 * numbers and times. The scaling functions ask the profile passed in for its view class, while the
 * two rectangle tests read the static graphics scales of VNK instead. Angles go in and out in
 * degrees and are converted to radians inside. The text helpers build on each other: numberToText
 * feeds the comma grouping, which formatNumber uses for its whole part.
 */
#include "vnk/Utilities.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/Assert.h"

namespace vnk {

namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

}  // namespace

double iPhoneAdjust(const VNK& vnk, double val) {
  if (vnk.isGfx_3_2_320() || vnk.isGfx_3_2_640() || vnk.isGfx_16_9_640()) return val / 2;
  return val;
}

double adjust(const VNK& vnk, double val) {
  if (vnk.isGfx_4_3_768() || vnk.isGfx_16_9_720() || vnk.isGfx_16_10_800() || vnk.is4xGfx()) return 2 * val;
  return val;
}

// A 2x class whose global scale is already 2 gets the value back unchanged, because doubling it
// here as well would apply the factor twice.
double adjustGfxWidth(const VNK& vnk, double val) {
  if (vnk.is4xGfx()) return 4 * val;
  if (vnk.is2xGfx()) return vnk.GLOBAL_SCALE_X() == 2 ? val : 2 * val;
  return val;
}

double adjustGfxHeight(const VNK& vnk, double val) {
  if (vnk.is4xGfx()) return 4 * val;
  if (vnk.is2xGfx()) return vnk.GLOBAL_SCALE_Y() == 2 ? val : 2 * val;
  return val;
}

Point adjustGfxSize(const VNK& vnk, double w, double h) { return {adjustGfxWidth(vnk, w), adjustGfxHeight(vnk, h)}; }

double adjustSpeed(const VNK& vnk, double val) { return adjust(vnk, val); }
double adjustWidth(const VNK& vnk, double val) { return adjust(vnk, val); }
double adjustFontSize(const VNK& vnk, double val) { return adjust(vnk, val); }
Point adjustSize(const VNK& vnk, double w, double h) { return {adjust(vnk, w), adjust(vnk, h)}; }
Point adjustPosition(const VNK& vnk, double x, double y) { return {adjust(vnk, x), adjust(vnk, y)}; }

double setAttrLinkAdjust(const VNK& vnk, double val) {
  if (vnk.isGfx_3_2_320()) return val / 2;
  if (vnk.isGfx_3_2_640() || vnk.isGfx_16_9_640() || vnk.isGfx_4_3_768()) return val;
  if (vnk.isGfx_16_9_720() || vnk.isGfx_16_10_800()) return vnk.GLOBAL_SCALE_X() == 2 ? val / 2 : val;
  if (vnk.is4xGfx()) return 2 * val;
  return val;
}

double x2(double val) { return val; }
double x4(double val) { return val; }
Point x2Size(double w, double h) { return {w, h}; }
Point x2Position(double x, double y) { return {x, y}; }
Point x4Size(double w, double h) { return {w, h}; }
Point x4Position(double x, double y) { return {x, y}; }

// Moves the origin to the screen centre before scaling, then subtracts the layer's offset in layer
// units. With a 1024 wide screen, both profile scales 1, layer scale 2 and adjustX 20, a touch at
// 768 gives 256 / 2 - 10 = 118.
double convertTouchPosX(const VNK& vnk, double x, double layerScaleX, double adjustX) {
  const double a = adjustX / layerScaleX;
  return (x - vnk.getScreenWidth() / 2) * vnk.getScaleX() / layerScaleX * vnk.GLOBAL_SCALE_X() - a;
}

double convertTouchPosY(const VNK& vnk, double y, double layerScaleY, double adjustY) {
  const double a = adjustY / layerScaleY;
  return (y - vnk.getScreenHeight() / 2) * vnk.getScaleY() / layerScaleY * vnk.GLOBAL_SCALE_Y() - a;
}

double calcDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double calcSquaredDistance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return dx * dx + dy * dy;
}

double calAngleRotation(double pos1X, double pos1Y, double pos2X, double pos2Y) {
  return std::atan2(pos2Y - pos1Y, pos2X - pos1X) * kDegPerRad;
}

// Angle 0 gives (0, 1) and 90 gives (1, 0), so the angle is measured from the y axis;
// calcTargetPos mirrors the x part.
std::pair<double, double> calcDirectShoot(double angle) {
  const double a = angle / kDegPerRad;
  return {std::sin(a), std::cos(a)};
}

// Halves go up, towards positive infinity: 2.5 gives 3 but -2.5 gives -2, unlike std::round.
double round(double val) { return std::floor(val + 0.5); }

double round(double val, int decimal) {
  const double m = std::pow(10.0, decimal);
  return std::floor(val * m + 0.5) / m;
}

// The position is the object's centre, and a touch exactly on an edge counts as inside.
bool isTouchAtObjectEx(double width, double height, double posX, double posY, double x, double y) {
  const double hw = width * VNK::GFX_SCALE_X / 2;
  const double hh = height * VNK::GFX_SCALE_Y / 2;
  return x >= posX - hw && x <= posX + hw && y >= posY - hh && y <= posY + hh;
}

// Here x and y are the rectangle's low corner, not its centre. The comparisons are strict, so
// rectangles that only share an edge do not collide.
bool collisionRectAngles(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2) {
  w1 *= VNK::GFX_SCALE_X;
  w2 *= VNK::GFX_SCALE_X;
  h1 *= VNK::GFX_SCALE_Y;
  h2 *= VNK::GFX_SCALE_Y;
  return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

Point getMidPoint(double point1x, double point1y, double point2x, double point2y) {
  return {(point1x + point2x) / 2, (point1y + point2y) / 2};
}

Point calcTargetPos(double angle) {
  const double a = angle / kDegPerRad;
  return {-std::sin(a), std::cos(a)};
}

Point calcLinearVelocities(Point pos, double speed, bool upDirection) {
  const double len = std::hypot(pos.x, pos.y);
  // A zero vector has no direction, and dividing by its length would give NaN.
  if (len == 0) return {0, 0};
  Point v{pos.x / len * speed, pos.y / len * speed};
  // The sign of y comes from upDirection alone, while x keeps its own: (3, 4) at speed 10 gives
  // (6, 8), or (6, -8) when going up.
  if (v.y != 0) v.y = upDirection ? -std::fabs(v.y) : std::fabs(v.y);
  return v;
}

double calAngleRotation2(double x, double y) {
  engine::require(y != 0, "calAngleRotation2: y must not be 0");
  // Scales the point onto a circle of radius 2, with c as its y and cx as its x. The root below is
  // its distance to (0, -2), and over the diameter 4 that gives the inscribed angle b, half the
  // central one. The result is the turn from the positive y axis, negative for positive x: (1, 1)
  // gives b = 67.5 and so -45.
  double c = std::sqrt(4 * y * y / (x * x + y * y));
  if (y < 0) c = -c;
  const double cx = x * c / y;
  const double b = std::asin(std::sqrt(16 - cx * cx - (c - 2) * (c - 2)) / 4);
  const double deg = 180 - 2 * b * kDegPerRad;
  return x > 0 ? -deg : deg;
}

bool isPowered(double v, double n) {
  // With n at 1 or below the product would not climb towards v, and the loop might never end.
  engine::require(n > 1, "isPowered: n must be above 1");
  // Starting at n means that 1 is not counted as a power: 8 with n = 2 passes through 2, 4 and 8
  // and holds.
  double p = n;
  while (p < v) p *= n;
  return p == v;
}

void setLinearVelocity() {}

int currentHour(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour;
}

std::string numberToText(double n) {
  char buf[64];
  // The bound is 2 to the 53rd, below which a double holds every whole number exactly.
  if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9007199254740992.0) {
    // Also catches negative zero, which would otherwise print as "-0".
    if (n == 0) return "0";
    std::snprintf(buf, sizeof buf, "%.0f", n);
  } else {
    std::snprintf(buf, sizeof buf, "%.14g", n);
  }
  return buf;
}

std::string commaVvalue(const std::string& text) {
  std::size_t first = 0;
  while (first < text.size() && !std::isdigit(static_cast<unsigned char>(text[first]))) ++first;
  if (first == text.size()) return text;
  // The first digit is set aside so that no comma can land in front of the number. For "12345" the
  // run is "2345", its lead is "2", and the result is "12,345"; "123" has no complete group and
  // stays as it is.
  std::size_t end = first + 1;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  std::string run = text.substr(first + 1, end - first - 1);
  std::string grouped;
  // A "," goes before every complete group of three digits counted from the end of the run.
  const std::size_t lead = run.size() % 3;
  grouped = run.substr(0, lead);
  for (std::size_t i = lead; i < run.size(); i += 3) grouped += "," + run.substr(i, 3);
  return text.substr(0, first + 1) + grouped + text.substr(end);
}

std::string commaVvalue(double n) { return commaVvalue(numberToText(n)); }

std::string formatNumber(double amount, int decimal, const std::string& prefix, const std::string& negPrefix) {
  const double a = std::fabs(amount);
  // Rounding comes before truncating so that a carry reaches the whole part: 1.999 at two decimals
  // gives 2.
  const double whole = std::trunc(round(a, decimal));
  std::string text = commaVvalue(whole);
  if (decimal > 0) {
    // After such a carry the difference is negative, and the clamp keeps the decimals at zero,
    // giving "2.00".
    const double rest = std::fmax(0.0, round(a - whole, decimal));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimal, rest);
    std::string digits = buf;
    const std::size_t dot = digits.find('.');
    digits = dot == std::string::npos ? "" : digits.substr(dot + 1);
    digits.resize(static_cast<std::size_t>(decimal), '0');
    text += "." + digits;
  }
  text = prefix + text;
  // The sign goes outside the prefix, so -5 with "$" and "-" reads "-$5", while "()" wraps the
  // whole text instead.
  if (amount < 0) text = negPrefix == "()" ? "(" + text + ")" : negPrefix + text;
  return text;
}

engine::Json clone(const engine::Json& t) {
  // A JSON value owns its nested values, so a copy is already deep.
  return engine::Json(t);
}

std::string dump(const engine::Json& o) {
  if (o.is_object()) {
    std::string text = "{";
    for (auto it = o.begin(); it != o.end(); ++it) text += "['" + it.key() + "']" + dump(it.value()) + ",\n";
    return text + "}";
  }
  if (o.is_array()) {
    std::string text = "{";
    // Array indices are written from 1, so [true, null] gives entries [1]true and [2]nil, each
    // followed by a comma and a line break.
    for (std::size_t i = 0; i < o.size(); ++i) text += "[" + std::to_string(i + 1) + "]" + dump(o[i]) + ",\n";
    return text + "}";
  }
  if (o.is_null()) return "nil";
  if (o.is_boolean()) return o.get<bool>() ? "true" : "false";
  if (o.is_number()) return numberToText(o.get<double>());
  if (o.is_string()) return o.get<std::string>();
  return engine::dumpJson(o);
}

TimeComponents timeComponents(double timeInSecond) {
  TimeComponents c;
  c.h = std::floor(timeInSecond / 3600);
  c.m = std::floor((timeInSecond - 3600 * c.h) / 60);
  // Any fraction stays in the seconds: 3725.5 splits into 1, 2 and 5.5.
  c.s = timeInSecond - 60 * c.m - 3600 * c.h;
  return c;
}

std::string formatTime(double timeInSecond, bool showHour) {
  const TimeComponents c = timeComponents(timeInSecond);
  // Pads only values below 10, so larger hours keep all their digits.
  auto two = [](double v) { return (v < 10 ? "0" : "") + numberToText(v); };
  std::string text = two(c.m) + ":" + two(c.s);
  return showHour ? two(c.h) + ":" + text : text;
}

}  // namespace vnk
