/*
 * Checks that mesh factories give the expected vertices, colours and shader, and that the shader
 * manager builds its colour shader from source files. The mesh tests start a test framework,
 * register the resource folder so the shader sources can be found, build shapes and read the
 * vertices back through the mesh deck. A shape that cannot be built still gives a mesh object, but
 * its deck is null. Failures are observed through console lines, a replaced log target or the
 * error of a result.
 */
#include <gtest/gtest.h>

#include "../FrameworkFixture.h"
#include "cv/display/Mesh.h"
#include "cv/manager/ResourceManager.h"
#include "cv/shader/ShaderManager.h"

namespace {

using cv::Mesh;

// Copies the vertex colours in deck order. A mesh without a deck gives an empty list, so a caller
// must be sure of the size before it indexes the result.
std::vector<engine::Color> colorsOf(const Mesh& m) {
  std::vector<engine::Color> out;
  if (m.meshDeck()) {
    for (const auto& v : m.meshDeck()->vertices()) out.push_back(v.color);
  }
  return out;
}

// Alpha has to be 1 as well, so a colour that matches in red, green and blue but is translucent
// fails.
void expectColor(engine::Color c, float r, float g, float b) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST(Mesh, CircleSegmentsFollowTheRadius) {
  struct Case {
    double r;
    int seg;
  };
  // The radii sit on both sides of a step: 20 still gives 12 segments while 21 gives 24. Radius 1
  // shows the lowest count in use here, 12, and 300 gives 128.
  for (Case c : {Case{20, 12}, Case{21, 24}, Case{40, 24}, Case{300, 128}, Case{1, 12}}) {
    EXPECT_EQ(Mesh::circleSegments(c.r), c.seg) << c.r;
  }
  cvtest::TestFramework t;
  t.fw->resourceManager.addPath(BW_RESOURCE_DIR);  // the shader's sources ship with the resources
  auto circle = Mesh::newCircle(*t.fw, 5, 6, 21);
  // One vertex per segment: radius 21 falls in the 24 step, so there is no extra centre or closing
  // vertex. A quarter turn is therefore index 24 / 4 = 6.
  EXPECT_EQ(circle->meshDeck()->vertices().size(), 24u);
  EXPECT_EQ(circle->getPos().x, 5);
  EXPECT_EQ(circle->getPos().y, 6);
  EXPECT_NEAR(circle->meshDeck()->vertices()[6].pos.y, 21, 1e-9);  // a quarter turn round, y down

  // An explicit segment count replaces the one derived from the radius, which would be more than
  // 16 here. The empty colour argument selects the default, magenta.
  auto given = Mesh::newCircle(*t.fw, 0, 0, 50, {}, 16);
  ASSERT_EQ(given->meshDeck()->vertices().size(), 16u);
  expectColor(colorsOf(*given)[0], 1, 0, 1);

  // A zero radius is no error: the mesh object exists and its deck is null.
  EXPECT_EQ(Mesh::newCircle(*t.fw, 0, 0, 0)->meshDeck(), nullptr);
}

TEST(Mesh, RectangleColourForms) {
  cvtest::TestFramework t;
  t.fw->resourceManager.addPath(BW_RESOURCE_DIR);  // the shader's sources ship with the resources
  auto plain = Mesh::newRect(*t.fw, 10, 20, 100, 50);
  auto c = colorsOf(*plain);
  ASSERT_EQ(c.size(), 4u);
  for (auto col : c) expectColor(col, 1, 0, 1);
  // Vertices are relative to the mesh: the corner opposite the origin is (100, 50), the plain
  // size, and not (110, 70) with the position added.
  EXPECT_EQ(plain->meshDeck()->vertices()[2].pos.x, 100);
  EXPECT_EQ(plain->meshDeck()->vertices()[2].pos.y, 50);
  EXPECT_EQ(plain->meshDeck()->primitive(), Mesh::Primitive::TriangleFan);

  auto corners =
      Mesh::newRect(*t.fw, 0, 0, 10, 10, std::array<std::string, 4>{"#FF0000", "#00FF00", "#0000FF", "#FFFFFF"});
  c = colorsOf(*corners);
  expectColor(c[0], 1, 0, 0);
  expectColor(c[1], 0, 1, 0);
  expectColor(c[2], 0, 0, 1);
  expectColor(c[3], 1, 1, 1);

  // Without an angle the gradient runs down the rectangle, so the two upper corners take the first
  // colour and the two lower ones the second.
  auto down = Mesh::newRect(*t.fw, 0, 0, 100, 50, Mesh::newGradient("#000000", "#FFFFFF"));
  c = colorsOf(*down);  // (0,0) (100,0) (100,50) (0,50)
  expectColor(c[0], 0, 0, 0);
  expectColor(c[1], 0, 0, 0);
  expectColor(c[2], 1, 1, 1);
  expectColor(c[3], 1, 1, 1);

  // Angle 0 turns the gradient along x, so the colour now changes between corners 0 and 1, which
  // were equal in the downward case.
  auto across = Mesh::newRect(*t.fw, 0, 0, 100, 50, Mesh::newGradient("#000000", "#FFFFFF", 0));
  c = colorsOf(*across);
  expectColor(c[0], 0, 0, 0);
  expectColor(c[1], 1, 1, 1);

  // Every projection 0: the first colour everywhere rather than a division by nothing.
  auto flat = Mesh::newRect(*t.fw, 0, 0, 100, 0, Mesh::newGradient("#FF0000", "#0000FF"));
  for (auto col : colorsOf(*flat)) expectColor(col, 1, 0, 0);
}

TEST(Mesh, PolygonIsDrawnAsTrianglesAndABadContourIsEmpty) {
  cvtest::TestFramework t;
  t.fw->resourceManager.addPath(BW_RESOURCE_DIR);  // the shader's sources ship with the resources
  auto l =
      Mesh::newPolygon(*t.fw, 0, 0, {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, std::string("#00FF00"));
  EXPECT_EQ(l->meshDeck()->primitive(), Mesh::Primitive::Triangles);
  // Six corners are cut into 6 - 2 = 4 triangles, and each triangle stores its own three vertices,
  // which makes 12.
  EXPECT_EQ(l->meshDeck()->vertices().size(), 12u);
  expectColor(colorsOf(*l)[5], 0, 1, 0);

  // The edges of this contour cross, so it cannot be triangulated. The caller gets a mesh with a
  // null deck, and the reason goes to the console.
  auto bowTie = Mesh::newPolygon(*t.fw, 0, 0, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  EXPECT_EQ(bowTie->meshDeck(), nullptr);
  bool logged = false;
  for (const auto& line : t.consoleLines) logged |= line.find("Can't triangulate") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(Mesh, EveryMeshHasTheFrameworksColourShaderAndPolygonsTraceTheirArea) {
  cvtest::TestFramework t;
  t.fw->resourceManager.addPath(BW_RESOURCE_DIR);
  std::vector<std::string> lines;
  // Joins the parts of one log call with tabs, so that a whole call can be compared as a single
  // string.
  t.fw->logger.logTarget = [&lines](const std::vector<std::string>& parts) {
    std::string line;
    for (const auto& p : parts) line += (line.empty() ? "" : "\t") + p;
    lines.push_back(line);
  };
  auto square = Mesh::newPolygon(*t.fw, 0, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const auto shader = t.fw->shaderManager.getShader(cv::ShaderManager::BASIC_COLOR_SHADER).valueOr(nullptr);
  ASSERT_TRUE(shader);
  EXPECT_EQ(square->getShader(), shader);
  EXPECT_EQ(Mesh::newRect(*t.fw, 0, 0, 5, 5)->getShader(), shader);
  // The trace names the four edges by 1-based corner numbers, starting with the closing edge 4 to
  // 1, then gives the area 10 * 10 = 100. The list is compared after the rectangle was made, so it
  // also shows that rectangles trace nothing.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"[debug]\tn, p,q\t4\t4\t1", "[debug]\tn, p,q\t4\t1\t2",
                                      "[debug]\tn, p,q\t4\t2\t3", "[debug]\tn, p,q\t4\t3\t4", "[debug]\tA=\t100"}));
  cvtest::TestFramework bare;  // no shader sources to be found: the mesh has none, and says why
  // The copied target writes to the same list, so the polygon trace has to be cleared first.
  lines.clear();
  bare.fw->logger.logTarget = t.fw->logger.logTarget;
  EXPECT_EQ(Mesh::newRect(*bare.fw, 0, 0, 5, 5)->getShader(), nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"[error]\tMesh\tFile not found error!: cv/shader/shader_simple.vsh"}));
}

TEST(ShaderManager, BuildsTheColourShaderOnceFromItsSources) {
  cv::ResourceManager resources;
  resources.addPath(std::string(BW_SOURCE_DIR) + "/src");
  cv::ShaderManager shaders(resources);
  auto shader = shaders.getShader(cv::ShaderManager::BASIC_COLOR_SHADER).valueOr(nullptr);
  ASSERT_TRUE(shader);
  // Asking again, by the plain name, must return the same object and not a second build.
  EXPECT_EQ(shaders.getShader("simpleColor").valueOr(nullptr), shader);
  EXPECT_NE(shader->vertexSource.find("transform"), std::string::npos);
  EXPECT_NE(shader->fragmentSource.find("ucolor"), std::string::npos);
  EXPECT_EQ(shader->attributes, (std::vector<std::pair<int, std::string>>{{1, "position"}, {2, "color"}}));
  EXPECT_THROW((void)shaders.getShader("printf"), cv::AssertionError);

  // With the flag false the result is a success that holds a null shader. Callers must tell this
  // from an error, which is why the result and its value are checked separately.
  cv::ShaderManager fixedPipeline(resources, false);
  const auto none = fixedPipeline.getShader("simpleColor");
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, nullptr);

  cv::ResourceManager empty(testing::TempDir());
  cv::ShaderManager missing(empty);
  EXPECT_EQ(missing.getShader("simpleColor").error(), "File not found error!: cv/shader/shader_simple.vsh");
}

}  // namespace
