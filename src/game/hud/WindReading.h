#pragma once
// What the bar shows of a wind vector: the arrow's angle and the strength's text.
#include <string>

namespace game {

struct WindReading {
  // Degrees of the vector (x, y) with y down: 0 along +x, -90 pointing up the screen.
  double degrees = 0;
  // The vector's length rounded to two decimals.
  double strength = 0;
};

WindReading windReading(double x, double y);

// A number as the bar writes it: rounded to two decimals, whole values without decimals, no
// trailing zeros ("3", "2.5", "1.41").
std::string hudNumberText(double value);

}  // namespace game
