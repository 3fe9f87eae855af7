/*
 * Checks how a triangle batch splits its quads into runs of nearest and filtered sampling. Each
 * case lists quads by screen position and texel rectangle; they are appended to one batch in
 * order, and the resulting runs are written as a short string to compare with the expected one.
 * Nearest is expected for large, unmirrored quads that show one texel a pixel at whole pixel
 * positions.
 */
#include "engine/gfx/TriangleBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/Texture.h"

using namespace engine;

namespace {

constexpr int kTex = 256;  // texels a side of the texture drawn from

// One quad: corners at x, y and its size on the screen, texels tx, ty and their size.
struct Quad {
  double x, y, w, h;
  double tx, ty, tw, th;
  bool flipped = false;
};

// The runs of a batch of the quads, written as N (nearest) or F (filtered) with their quad counts.
std::string runsOf(const std::vector<Quad>& quads) {
  auto texture = Texture::fromRgba(kTex, kTex, std::vector<std::uint8_t>(kTex * kTex * 4, 255));
  TriangleDraw draw{texture, BlendMode::premultiplied(), {}, nullptr, Color(1, 1, 1, 1), nullptr};
  TriangleBatch batch;
  batch.start(draw);
  for (const Quad& q : quads) {
    const double u0 = q.tx / kTex, v0 = q.ty / kTex, u1 = (q.tx + q.tw) / kTex, v1 = (q.ty + q.th) / kTex;
    std::array<Vec2, 4> uv{Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
    if (q.flipped) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    batch.appendQuad(draw, {Vec2{q.x, q.y}, Vec2{q.x + q.w, q.y}, Vec2{q.x + q.w, q.y + q.h}, Vec2{q.x, q.y + q.h}}, uv,
                     Color(1, 1, 1, 1));
  }
  std::vector<TriangleBatch::SamplingRun> runs;
  // A nearest run needs enough area to be worth a mode change: 200 * 120 = 24000 is above the
  // 10000 given here, 20 * 12 = 240 is not.
  batch.samplingRuns(kTex, kTex, 100.0 * 100.0, runs);
  std::string out;
  // The count is in indices, six for the two triangles of a quad.
  for (const auto& r : runs) out += (r.nearest ? "N" : "F") + std::to_string(r.count / 6);
  return out;
}

struct Case {
  const char* name;
  std::vector<Quad> quads;
  const char* runs;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class SamplingRuns : public ::testing::TestWithParam<Case> {};

TEST_P(SamplingRuns, NearestOnlyWhereEachTexelLandsOnAPixel) { EXPECT_EQ(runsOf(GetParam().quads), GetParam().runs); }

// Screen columns 3 to 203 show texel columns 10 to 210, one for each pixel, and rows match in the
// same way.
const Quad kSky{3, 5, 200, 120, 10, 20, 200, 120};

// In the joining case the outer quads match one to one, but 400 pixels each is too little, so they
// merge with the scaled middle one into F3.
INSTANTIATE_TEST_SUITE_P(
    Quads, SamplingRuns,
    ::testing::Values(Case{"OneToOneAtWholePixels", {kSky}, "N1"},
                      Case{"MovedByHalfAPixel", {{3.5, 5, 200, 120, 10, 20, 200, 120}}, "F1"},
                      Case{"Scaled", {{3, 5, 300, 180, 10, 20, 200, 120}}, "F1"},
                      Case{"ShrunkByATexel", {{3, 5, 199, 120, 10, 20, 200, 120}}, "F1"},
                      Case{"Mirrored", {{3, 5, 200, 120, 10, 20, 200, 120, true}}, "F1"},
                      Case{"TooSmallToChangeModeFor", {{3, 5, 20, 12, 10, 20, 20, 12}}, "F1"},
                      Case{"SmallOnesJoinTheirFilteredNeighbours",
                           {{0, 0, 20, 20, 0, 0, 20, 20}, {0, 0, 40, 40, 0, 0, 20, 20}, {0, 0, 20, 20, 0, 0, 20, 20}},
                           "F3"},
                      Case{"InDrawingOrder", {kSky, kSky, {0, 0, 40, 40, 0, 0, 20, 20}, kSky}, "N2F1N1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
