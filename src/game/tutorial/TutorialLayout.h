#pragma once
// Where the first-play tutorial puts its text, arrow and tap-to-continue icon: the values of each
// view class, and the placement of a text and arrow beside a light circle.
#include <string>

#include "engine/core/Types.h"
#include "engine/gfx/TextBox.h"

namespace vnk {
class VNK;
}

namespace game {

// The values of one view class, in world units.
struct TutClassValues {
  double TUT_TEXT_FONT_SIZE = 20;
  double TUT_TEXT_SIZE_X = 600;
  double TUT_TEXT_SIZE_Y = 200;
  engine::Vec2 CONTINUE_HAND_POS_1{400, 250};
  bool operator==(const TutClassValues&) const = default;
};

// The row of the profile's view class; a class without a row of its own takes the 1024x768 one.
TutClassValues tutClassValues(const vnk::VNK& profile);

// Which side of the light circle the text and arrow go.
enum class TutPlacementKind { UpRight, UpLeft, Down, DownLeft, Up, DownRight, Left, Right };

// A text centre, an arrow centre and direction, and the text's alignment.
struct TutPlacement {
  engine::Vec2 text;
  engine::Vec2 arrow;
  double arrRot = 0;
  engine::TextBox::Align textAlign1 = engine::TextBox::Align::Left;
  engine::TextBox::VAlign textAlign2 = engine::TextBox::VAlign::Top;
};

// The placement beside an object at (x, y) lit by a circle of the light scale, for a text box of
// w by h. Left and Right set the text beside the circle by the box width alone.
TutPlacement determineTextArrowPos(TutPlacementKind kind, const vnk::VNK& profile, engine::Vec2 object,
                                   double lightScale, double w, double h);

// The light circle's drawn side before its scale: 256 design units through the view-class adjuster.
double tutLightSize(const vnk::VNK& profile);

}  // namespace game
