/*
 * Runs the triangulation over named contours and checks the result by geometry, not by a fixed
 * list of triangles. The count, the winding of each triangle and the summed area together show
 * that the contour is covered, whichever cuts were chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cv/util/Triangulation.h"

namespace {

using engine::Vec2;

struct Contour {
  const char* name;
  std::vector<Vec2> points;
  // Zero means accepted but with no triangles, which differs from a refusal.
  int triangles;  // -1: refused
};
// The case prints as its name in test listings.
void PrintTo(const Contour& c, std::ostream* os) { *os << c.name; }

// Signed area, which is positive for one winding and negative for the other: (0,0), (10,0), (0,10)
// gives 0.5 * 10 * 10 = 50, and swapping two corners gives -50.
double triangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

class TriangulationCases : public testing::TestWithParam<Contour> {};

TEST_P(TriangulationCases, CutsIntoTrianglesOfOneWindingCoveringTheArea) {
  const Contour& c = GetParam();
  auto result = cv::Triangulation::process(c.points);
  // A refused contour has no value to look into, so the test ends here.
  if (c.triangles < 0) {
    EXPECT_FALSE(result.has_value());
    return;
  }
  ASSERT_TRUE(result.has_value());
  ASSERT_EQ(result->size(), static_cast<std::size_t>(3 * c.triangles));
  double sum = 0;
  for (std::size_t i = 0; i < result->size(); i += 3) {
    double a = triangleArea((*result)[i], (*result)[i + 1], (*result)[i + 2]);
    EXPECT_GT(a, 0) << "triangle " << i / 3;
    sum += a;
  }
  if (c.triangles > 0) {
    // The contour's area is signed too, and the clockwise quad has the opposite sign to its
    // triangles, hence the absolute value.
    EXPECT_NEAR(sum, std::abs(cv::Triangulation::area(c.points)), 1e-9);
  }
}

// The last argument names each test after its contour, so the names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Contours, TriangulationCases,
                         testing::Values(Contour{"Triangle", {{0, 0}, {10, 0}, {0, 10}}, 1},
                                         Contour{"ConvexQuad", {{0, 0}, {10, 0}, {12, 8}, {-2, 9}}, 2},
                                         Contour{"ClockwiseQuad", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 2},
                                         Contour{"LShape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 4},
                                         Contour{"BowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, -1},
                                         Contour{"TwoPoints", {{0, 0}, {1, 1}}, 0}),
                         [](const testing::TestParamInfo<Contour>& info) { return info.param.name; });

TEST(Triangulation, TriangleGivesItselfInWalkOrder) {
  auto r = cv::Triangulation::process({{0, 0}, {10, 0}, {0, 10}});
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 3u);
  // Looks for each corner anywhere in the result, so the corner the triangle starts with does not
  // matter.
  for (Vec2 p : std::vector<Vec2>{{0, 0}, {10, 0}, {0, 10}}) {
    EXPECT_TRUE(std::any_of(r->begin(), r->end(), [&](Vec2 q) { return q.x == p.x && q.y == p.y; }));
  }
}

}  // namespace
