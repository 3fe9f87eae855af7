/*
 * Checks the stick in two ways: by placing the knob directly through updateKnob, and by
 * dispatching touches and reading the changes it reports. StickWorld joins a world, a stick and a
 * list that records every STICK_CHANGED event. Positions are given as multiples of the centre
 * coordinate, so the expected values do not depend on the size of the base image. A touch belongs
 * to the finger index that began it, which the later tests rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "cv/display/Sprite.h"
#include "cv/gui/Joystick.h"
#include "cv/manager/ResourceManager.h"

namespace {

using cv::Joystick;

struct StickWorld {
  StickWorld() {
    // Added before the stick is created, so that its images can be found while it is being built.
    w.fw->resourceManager.addPath(BW_RESOURCE_DIR);
    stick = Joystick::create(*w.fw);
    // The listener captures this, so a StickWorld must stay where it was constructed; the tests
    // keep it as a local variable.
    stick->addEventListener(cv::Event::STICK_CHANGED,
                            [this](cv::Event& e) { heard.push_back(std::any_cast<Joystick::StickChange>(e.data)); });
  }
  cvtest::WidgetWorld w;
  std::shared_ptr<Joystick> stick;
  std::vector<Joystick::StickChange> heard;
};

// Points in units of the centre (c = half the base): (1, 1) is the centre itself.
struct KnobCase {
  const char* name;
  const char* mode;
  double x, y;    // the touch
  double kx, ky;  // where the knob goes
  const char* direction;
};
// The case prints as its name in test listings.
void PrintTo(const KnobCase& c, std::ostream* os) { *os << c.name; }

class JoystickKnob : public testing::TestWithParam<KnobCase> {};

TEST_P(JoystickKnob, GoesWhereItsModeSays) {
  StickWorld s;
  const KnobCase& k = GetParam();
  const double c = s.stick->getCenterLoc().x;
  // One unit serves both axes, which only holds while the base is square.
  ASSERT_EQ(c, s.stick->getCenterLoc().y);
  // Set before the knob moves, since the mode decides how the touch is turned into a position.
  s.stick->setStickMode(k.mode);
  s.stick->updateKnob(k.x * c, k.y * c);
  EXPECT_NEAR(s.stick->knob()->getLoc().x, k.kx * c, 1e-9);
  EXPECT_NEAR(s.stick->knob()->getLoc().y, k.ky * c, 1e-9);
  EXPECT_EQ(s.stick->getStickDirection(), k.direction);
}

// A far diagonal touch is pulled back to distance 1 from the centre, which is the square root of
// 0.5 on each axis, about 1.707 in these units.
const double kDiag = 1 + std::sqrt(0.5);

// Digital: offsets of 0.4 and -0.3 stay in the dead zone, while exactly 0.5 already snaps to the
// rim; equal offsets go to the vertical axis. Analog has no dead zone: an offset of 0.2 keeps its
// place and reads "right". The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickKnob,
                         testing::Values(KnobCase{"DigitalInsideDeadZone", "digital", 1.4, 0.7, 1, 1, "center"},
                                         KnobCase{"DigitalOnDeadZoneEdge", "digital", 1.5, 1, 2, 1, "right"},
                                         KnobCase{"DigitalLeft", "digital", 0.1, 0.8, 0, 1, "left"},
                                         KnobCase{"DigitalDiagonalGoesDown", "digital", 1.8, 1.8, 1, 2, "bottom"},
                                         KnobCase{"DigitalDiagonalGoesUp", "digital", 0.2, 0.2, 1, 0, "top"},
                                         KnobCase{"AnalogInside", "analog", 1.2, 0.9, 1.2, 0.9, "right"},
                                         KnobCase{"AnalogFarRightStopsOnTheRim", "analog", 9, 1, 2, 1, "right"},
                                         KnobCase{"AnalogFarDiagonalStopsOnTheRim", "analog", 30, 30, kDiag, kDiag,
                                                  "bottom"},
                                         KnobCase{"AnalogFarUp", "analog", 1, -40, 1, 0, "top"}),
                         [](const testing::TestParamInfo<KnobCase>& info) { return info.param.name; });

TEST(Joystick, RatesStayWithinOneAndReleaseRecentresWithOneEvent) {
  StickWorld s;
  const double c = s.stick->getCenterLoc().x;
  // Far outside the base: the knob stops on the rim, so the rates, which are offsets divided by
  // the centre distance, cannot exceed length 1. The small tolerance covers rounding.
  cv::Event down = cvtest::touch("touchDown", 50 * c, -50 * c, 1);
  s.stick->dispatchEvent(down);
  EXPECT_FALSE(down.stoped);
  ASSERT_EQ(s.heard.size(), 1u);
  EXPECT_TRUE(s.heard[0].down);
  EXPECT_LE(std::hypot(s.heard[0].newX, s.heard[0].newY), 1 + 1e-9);
  EXPECT_GT(s.heard[0].newX, 0);
  EXPECT_LT(s.heard[0].newY, 0);
  EXPECT_EQ(s.heard[0].oldX, 0);

  // Finger 1 holds the stick, so the move and release of finger 2 must change nothing.
  cv::Event otherUp = cvtest::touch("touchUp", c, c, 2);
  s.stick->dispatchEvent(otherUp);
  cv::Event otherMove = cvtest::touch("touchMove", 0, c, 2);
  s.stick->dispatchEvent(otherMove);
  EXPECT_EQ(s.heard.size(), 1u);

  // Released at the corner, yet the rate is 0: the stick returns to the centre and does not read
  // where the finger left.
  cv::Event up = cvtest::touch("touchUp", 0, 0, 1);
  s.stick->dispatchEvent(up);
  ASSERT_EQ(s.heard.size(), 2u);
  EXPECT_FALSE(s.heard[1].down);
  EXPECT_EQ(s.heard[1].direction, Joystick::STICK_CENTER);
  EXPECT_EQ(s.heard[1].newX, 0);
}

TEST(Joystick, CancelRecentresSilently) {
  StickWorld s;
  const double c = s.stick->getCenterLoc().x;
  cv::Event down = cvtest::touch("touchDown", 0.2 * c, c, 1);
  s.stick->dispatchEvent(down);
  ASSERT_EQ(s.heard.size(), 1u);
  // The index differs from the finger that holds the stick: a cancel ends the touch whatever its
  // index.
  cv::Event cancel = cvtest::touch("touchCancel", 0, 0, 4);
  s.stick->dispatchEvent(cancel);
  EXPECT_EQ(s.heard.size(), 1u);
  EXPECT_EQ(s.stick->getStickDirection(), Joystick::STICK_CENTER);
  // The stick takes a new touch after the cancel.
  cv::Event again = cvtest::touch("touchDown", 1.9 * c, c, 5);
  s.stick->dispatchEvent(again);
  EXPECT_EQ(s.heard.size(), 2u);
}

TEST(Joystick, TouchesAreReadInTheSticksOwnCoordinates) {
  StickWorld s;
  s.stick->setPos(100, 200);
  const double c = s.stick->getCenterLoc().x;
  cv::Event down = cvtest::touch("touchDown", 100 + 1.9 * c, 200 + c, 1);
  s.stick->dispatchEvent(down);
  ASSERT_EQ(s.heard.size(), 1u);
  // The stick's position is subtracted first: 1.9c lies 0.9c from the centre, giving 0.9. It is
  // not snapped to 1, so a new stick starts in analog mode.
  EXPECT_NEAR(s.heard[0].newX, 0.9, 1e-9);
  EXPECT_NEAR(s.heard[0].newY, 0, 1e-9);
}

}  // namespace
