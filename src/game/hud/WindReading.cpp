/*
 * Turns a wind vector into an angle and a rounded length, and shortens numbers to display text.
 */
#include "game/hud/WindReading.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace game {

namespace {
double roundTwo(double v) { return std::round(v * 100.0) / 100.0; }
}  // namespace

WindReading windReading(double x, double y) {
  WindReading r;
  r.degrees = std::atan2(y, x) * 180.0 / std::numbers::pi;
  r.strength = roundTwo(std::hypot(x, y));
  return r;
}

std::string hudNumberText(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", roundTwo(value));
  std::string s(buf);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00", which the trimming leaves as "-0".
  if (s == "-0") s = "0";
  return s;
}

}  // namespace game
