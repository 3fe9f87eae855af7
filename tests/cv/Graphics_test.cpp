/*
 * Tests recorded drawing commands in two ways: by replaying them onto a pen that notes each call
 * as text, and by rendering through a layer into a recording renderer. Commands are stored when
 * issued and evaluated when replayed, so a size changed in between affects the result. The static
 * path and fan builders for rounded rectangles are checked on their own, point by point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "cv/display/Graphics.h"
#include "cv/factory/TableAdapters.h"
#include "cv/display/Layer.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/RecordingRenderer.h"

using cv::Graphics;
using cv::Value;
using engine::Vec2;

namespace {

// Records every pen call as a line of text.
struct RecordingPen : cv::GraphicsPen {
  std::vector<std::string> calls;
  std::vector<std::vector<Vec2>> fans;
  void setColor(engine::Color c) override {
    // std::to_string writes floating-point values with six decimals, which is why the expected
    // texts read "1.000000". Only red and alpha are noted.
    calls.push_back("color " + std::to_string(c.r) + " " + std::to_string(c.a));
  }
  void setWidth(double w) override { calls.push_back("width " + std::to_string(w)); }
  void setPointSize(double) override { calls.push_back("pointSize"); }
  void lines(const std::vector<Vec2>& p) override { calls.push_back("lines " + std::to_string(p.size())); }
  void points(const std::vector<Vec2>&) override { calls.push_back("points"); }
  void ray(Vec2, Vec2 d) override { calls.push_back("ray " + std::to_string(d.x)); }
  void rect(const engine::Rect& r) override { calls.push_back("rect " + std::to_string(r.xMax)); }
  void fillRect(const engine::Rect& r) override {
    calls.push_back("fillRect " + std::to_string(r.xMax) + " " + std::to_string(r.yMax));
  }
  void circle(Vec2 c, double r, int steps) override {
    calls.push_back("circle " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(r) + " " +
                    std::to_string(steps));
  }
  void fillCircle(Vec2 c, double r, int steps) override {
    calls.push_back("fillCircle " + std::to_string(c.x) + " " + std::to_string(r) + " " + std::to_string(steps));
  }
  void ellipse(Vec2 c, double, double, int) override { calls.push_back("ellipse " + std::to_string(c.x)); }
  void fillEllipse(Vec2 c, double, double, int) override { calls.push_back("fillEllipse " + std::to_string(c.x)); }
  void fillFan(const std::vector<Vec2>& p) override {
    calls.push_back("fan");
    fans.push_back(p);
  }
};

class GraphicsTest : public ::testing::Test {
protected:
  std::vector<std::string> replay(const Graphics& g) {
    // Each replay gets a new pen, so the calls of two replays never add up.
    RecordingPen pen;
    g.replay(pen);
    return pen.calls;
  }
  cvtest::TestFramework t;
  // Bound to the framework owned by the member above, which must therefore stay declared first.
  cv::Framework& fw = *t.fw;
};

TEST_F(GraphicsTest, FallbacksReadTheSizeWhenDrawn) {
  auto g = cv::tables::graphics(fw, {{"width", 100}, {"height", 60}});
  EXPECT_EQ(g->getSize(), (Vec2{100, 60}));
  // The pivot is half the size, and with the location at 0 the left edge is 0 - 50 = -50.
  EXPECT_EQ(g->getPiv(), (Vec2{50, 30}));
  EXPECT_DOUBLE_EQ(g->getLeft(), -50);
  // Shapes without arguments leave their measures open until replay; the third call fixes its
  // centre, radius and steps right away.
  g->drawCircle().fillCircle().drawCircle(0, 0, 10, 12).drawRect();
  // The empty height leaves the 60 in place, so the drawing is 200 by 60 from here on.
  g->setSize(200, std::nullopt);  // read at draw time
  auto calls = replay(*g);
  // Three calls set up the pen and the four commands follow, so the first command is at index 3.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0], "color 1.000000 1.000000");  // fresh pen state
  // The 30 is half of 60, the shorter side, and serves as both centre coordinates and as radius.
  // An outline defaults to 360 steps, a filled circle to 32.
  EXPECT_EQ(calls[3], "circle 30.000000 30.000000 30.000000 360");
  EXPECT_EQ(calls[4], "fillCircle 30.000000 30.000000 32");
  EXPECT_EQ(calls[5], "circle 10.000000 10.000000 10.000000 12");
  EXPECT_EQ(calls[6], "rect 200.000000");
}

TEST_F(GraphicsTest, CommandsRunInOrderAndClearDropsThem) {
  auto g = cv::tables::graphics(fw, {{"size", Value::list({100, 50})}});
  EXPECT_TRUE(replay(*g).empty());  // no commands: nothing at all
  g->fillRect().setPenColor(0, 0, 0);
  auto calls = replay(*g);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[3], "fillRect 100.000000 50.000000");
  EXPECT_EQ(calls[4], "color 0.000000 1.000000");
  // Drops both earlier commands. The three pen set-up calls come back with the ray, whose default
  // length is the width of 100.
  g->clear().drawRay();
  calls = replay(*g);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[3], "ray 100.000000");
}

TEST_F(GraphicsTest, RoundedShapes) {
  // No radii: the plain closed outline and one fan.
  auto plain = Graphics::roundRectPath(0, 0, 100, 50, 0, 0, 8);
  EXPECT_EQ(plain, (std::vector<Vec2>{{0.01, 0.01}, {0.01, 50}, {100, 50}, {100, 0.01}, {0, 0}}));
  EXPECT_EQ(Graphics::roundRectFans(0, 0, 100, 50, 0, 0, 8).size(), 1u);

  auto path = Graphics::roundRectPath(0, 0, 100, 50, 10, 10, 8);
  EXPECT_EQ(path.size(), 8u + 4 * 9);  // eight straight points and four arcs of nine
  EXPECT_NEAR(path[2].x, 0.01, 1e-9);  // first arc starts at 180 degrees
  EXPECT_NEAR(path[2].y, 40, 1e-9);
  // Eight steps make nine points, so this arc covers indices 2 to 10. With y pointing down around
  // the centre (10, 40), 270 degrees gives y = 40 - 10 * sin(270) = 50. The extra 0.01 in x is the
  // same inset the plain outline has.
  EXPECT_NEAR(path[10].x, 10.01, 1e-9);  // and ends at 270, on the bottom edge
  EXPECT_NEAR(path[10].y, 50, 1e-9);

  auto fans = Graphics::roundRectFans(0, 0, 100, 50, 10, 10, 8);
  ASSERT_EQ(fans.size(), 7u);
  // The middle column takes the full height between x 10 and 90. The left strip then needs only x
  // 0 to 10 and y 10 to 40, and the corners are left to the arcs.
  EXPECT_EQ(fans[0], (std::vector<Vec2>{{10, 0}, {90, 0}, {90, 50}, {10, 50}}));
  EXPECT_EQ(fans[1], (std::vector<Vec2>{{0, 10}, {10, 10}, {10, 40}, {0, 40}}));
  // Top-left corner: centre, then from the top (90 degrees) to the left (180 degrees).
  ASSERT_EQ(fans[3].size(), 10u);
  // Ten points are the centre plus the nine of an eight-step arc.
  EXPECT_EQ(fans[3][0], (Vec2{10, 10}));
  EXPECT_NEAR(fans[3][1].x, 10, 1e-9);
  EXPECT_NEAR(fans[3][1].y, 0, 1e-9);
  EXPECT_NEAR(fans[3][9].x, 0, 1e-9);
  EXPECT_NEAR(fans[3][9].y, 10, 1e-9);
  // Every fan point lies inside the rectangle.
  for (const auto& f : fans)
    for (Vec2 p : f) {
      // The tolerance absorbs rounding from the sine and cosine of the arc points.
      EXPECT_GE(p.x, -1e-9);
      EXPECT_LE(p.x, 100 + 1e-9);
      EXPECT_GE(p.y, -1e-9);
      EXPECT_LE(p.y, 50 + 1e-9);
    }
}

TEST_F(GraphicsTest, PropColourTintsTheWholeDrawing) {
  auto layer = cv::Layer::create(fw);
  auto g = cv::tables::graphics(fw, {{"size", Value::list({100, 50})}, {"layer", layer}});
  g->setPenColor(0, 0, 0, 1).fillRect();
  // The object's colour multiplies the pen's instead of replacing it: red is 0 * 1 = 0 and alpha 1
  // * 0.5 = 0.5. A replacement would show red as 1.
  g->setColor(1, 1, 1, 0.5f);
  engine::RecordingRenderer renderer;
  renderer.beginFrame(engine::Color{});
  layer->engineLayer()->render(renderer);
  ASSERT_FALSE(renderer.draws().empty());
  const auto& v = renderer.draws().front().vertices.front();
  EXPECT_FLOAT_EQ(v.color.r, 0);
  EXPECT_FLOAT_EQ(v.color.a, 0.5f);
  // The drawing is centred on the location: its left edge sits at -50 in the world, which is
  // window x 462 on a 1024-wide ordinary layer.
  float minX = 1e9f;
  for (const auto& d : renderer.draws())
    for (const auto& vx : d.vertices) minX = std::min(minX, vx.x);
  // The window's centre is at 512, and half of the width of 100 lies to its left: 512 - 50 = 462.
  EXPECT_NEAR(minX, 462, 1e-3);
}

}  // namespace
