/*
 * Works out where a tutorial step's text and arrow go around a light circle, and which font and
 * box values a view class uses. The lit side comes from tutLightSize times the light scale, and
 * the placement builds each offset from half that side, half the text box and fixed gaps. The gaps
 * pass through the same adjuster as the light size, so both halve together on the small view
 * classes. Nothing is stored between calls.
 */
#include "game/tutorial/TutorialLayout.h"

#include "vnk/Utilities.h"
#include "vnk/VNK.h"

namespace game {

// A class that matches no row gets the member defaults of TutClassValues: font 20, box 600 by 200,
// icon at (400, 250).
TutClassValues tutClassValues(const vnk::VNK& p) {
  if (p.isGfx_3_2_320() || p.isGfx_3_2_640()) return {10, 350, 200, {200, 125}};
  if (p.isGfx_16_9_640()) return {10, 350, 200, {250, 125}};
  if (p.isGfx_16_9_720() || p.isGfx_16_9_1440()) return {20, 600, 200, {550, 280}};
  if (p.isGfx_16_10_800() || p.isGfx_16_10_1600()) return {20, 600, 200, {550, 300}};
  return {};
}

double tutLightSize(const vnk::VNK& profile) { return vnk::iPhoneAdjust(profile, 256); }

// Both positions are centres, hence the added half box. With unhalved gaps, scale 0.5, the object
// at (0, 0) and a 600 by 200 box, S is 128, so UpRight puts the text at (384, -184) and the arrow
// at (54, -54). Y grows downwards.
TutPlacement determineTextArrowPos(TutPlacementKind kind, const vnk::VNK& profile, engine::Vec2 o, double lightScale,
                                   double w, double h) {
  const auto a = [&profile](double n) { return vnk::iPhoneAdjust(profile, n); };
  const double S = tutLightSize(profile) * lightScale;
  const double x = o.x, y = o.y;
  switch (kind) {
    case TutPlacementKind::UpRight:
      return {{x + S / 2 + w / 2 + a(20), y - S / 2 - h / 2 - a(20)},
              {x + S / 2 - a(10), y - S / 2 + a(10)},
              135,
              engine::TextBox::Align::Left,
              engine::TextBox::VAlign::Bottom};
    case TutPlacementKind::UpLeft:
      return {{x - S / 2 - w / 2 - a(20), y - S / 2 - h / 2 - a(20)},
              {x - S / 2 + a(10), y - S / 2 + a(10)},
              45,
              engine::TextBox::Align::Right,
              engine::TextBox::VAlign::Bottom};
    // Straight placements leave 70 units between circle edge and box, and the arrow's centre sits
    // 25 units into that gap.
    case TutPlacementKind::Down:
      return {{x, y + S / 2 + h / 2 + a(70)},
              {x, y + S / 2 + a(25)},
              -90,
              engine::TextBox::Align::Center,
              engine::TextBox::VAlign::Top};
    case TutPlacementKind::DownLeft:
      return {{x - S / 2 - w / 2 - a(20), y + S / 2 + h / 2 + a(20)},
              {x - S / 2 + a(10), y + S / 2 - a(10)},
              -45,
              engine::TextBox::Align::Right,
              engine::TextBox::VAlign::Top};
    case TutPlacementKind::Up:
      return {{x, y - S / 2 - h / 2 - a(70)},
              {x, y - S / 2 - a(25)},
              90,
              engine::TextBox::Align::Center,
              engine::TextBox::VAlign::Bottom};
    case TutPlacementKind::DownRight:
      return {{x + S / 2 + w / 2 + a(20), y + S / 2 + h / 2 + a(20)},
              {x + S / 2 - a(10), y + S / 2 - a(10)},
              -135,
              engine::TextBox::Align::Left,
              engine::TextBox::VAlign::Top};
    // The box height plays no part here, since the text is centred on the object's own y.
    case TutPlacementKind::Left:
      return {{x - S / 2 - w / 2 - a(70), y},
              {x - S / 2 - a(25), y},
              0,
              engine::TextBox::Align::Right,
              engine::TextBox::VAlign::Center};
    case TutPlacementKind::Right:
      return {{x + S / 2 + w / 2 + a(70), y},
              {x + S / 2 + a(25), y},
              -180,
              engine::TextBox::Align::Left,
              engine::TextBox::VAlign::Center};
  }
  return {};
}

}  // namespace game
