/*
 * Builds coloured shapes as vertex lists in local coordinates and hands them to an engine deck.
 * The shape makers compute vertices first, then have colorsFor turn the colour form into one RGB
 * per vertex, and pass both to create, which attaches the shader and fills the deck through
 * setMesh. The finished mesh is then moved to its left and top, so the position takes no part in
 * the vertices or the gradient.
 */
#include "cv/display/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "cv/lang/string/StringExt.h"
#include "cv/util/Triangulation.h"

namespace cv {

using engine::Vec2;

namespace {

Mesh::RGB rgbOf(const std::string& text) {
  auto rgb = StringExt::hexToRGB(text);
  require(rgb.has_value(), "mesh colour is not a \"#RRGGBB\" text");
  return *rgb;
}

std::shared_ptr<Mesh> placed(std::shared_ptr<Mesh> mesh, double left, double top) {
  mesh->setPos(left, top);
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::create(Framework& framework, const std::vector<Vec2>& vertices,
                                   const std::vector<RGB>& colors, Primitive primitive) {
  auto mesh = std::make_shared<Mesh>(framework);
  mesh->init();
  // Without its shader a mesh still draws its vertex colours, as on a fixed pipeline.
  engine::Result<std::shared_ptr<Shader>> shader = framework.shaderManager.getShader(ShaderManager::BASIC_COLOR_SHADER);
  if (shader)
    mesh->setShader(*shader);
  else
    framework.logger.error("Mesh", shader.error());
  // With either list empty no deck is made and meshDeck() stays null; the count check in setMesh
  // is not reached.
  if (!vertices.empty() && !colors.empty()) mesh->setMesh(vertices, colors, primitive);
  return mesh;
}

void Mesh::setMesh(const std::vector<Vec2>& vertices, const std::vector<RGB>& colors, Primitive primitive) {
  require(vertices.size() == colors.size(), "a mesh needs one colour per vertex");
  std::vector<engine::LocalVertex> out;
  out.reserve(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const RGB& c = colors[i];
    out.push_back({vertices[i],
                   {},
                   engine::Color(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), 1.0f)});
  }
  // The deck is reused by later calls, so its primitive is set again below in case the new shape
  // is drawn differently.
  if (!deck_) deck_ = engine::MeshDeck::create(primitive);
  deck_->setPrimitive(primitive);
  deck_->setVertices(std::move(out));
  setDeck(deck_);
}

// Radius 50 gives ceil(2.5) = 3 steps, so 36 vertices; radius 220 would give 132 and is held at
// 128.
int Mesh::circleSegments(double r) { return std::min(128, 12 * static_cast<int>(std::ceil(r / 20.0))); }

std::vector<Mesh::RGB> Mesh::gradientColors(const std::vector<Vec2>& vertices, const RGB& c1, const RGB& c2,
                                            double angleDegrees) {
  double a = angleDegrees * std::numbers::pi / 180.0;
  double cosA = std::cos(a), sinA = std::sin(a);
  std::vector<double> p;
  // Both ends start at 0, so the range always includes the local origin: vertices projecting to 50
  // and 100 get t = 0.5 and 1.
  double lo = 0, hi = 0;
  for (const Vec2& v : vertices) {
    // Near vertical the cosine is a tiny rounding remainder; dropping it gives vertices of equal y
    // exactly the same colour. At 90 degrees a rectangle 100 high projects to 0 at the top and 100
    // at the bottom.
    double proj = std::abs(cosA) <= 0.001 ? v.y * sinA : v.x * cosA + v.y * sinA;
    p.push_back(proj);
    lo = std::min(lo, proj);
    hi = std::max(hi, proj);
  }
  std::vector<RGB> out;
  for (double proj : p) {
    // When all projections are 0 the division would be 0 / 0, so t falls back to 0.
    double t = hi > lo ? (proj - lo) / (hi - lo) : 0.0;
    out.push_back({c1[0] + t * (c2[0] - c1[0]), c1[1] + t * (c2[1] - c1[1]), c1[2] + t * (c2[2] - c1[2])});
  }
  return out;
}

std::vector<Mesh::RGB> Mesh::colorsFor(const std::vector<Vec2>& vertices, const Color& col) {
  if (const auto* g = std::get_if<Gradient>(&col))
    return gradientColors(vertices, rgbOf(g->col1), rgbOf(g->col2), g->angle);
  if (const auto* corners = std::get_if<std::array<std::string, 4>>(&col)) {
    // Colours are matched by index, so for newRect the order is top-left, top-right, bottom-right,
    // bottom-left.
    require(vertices.size() == 4, "corner colours need four vertices");
    std::vector<RGB> out;
    for (const auto& c : *corners) out.push_back(rgbOf(c));
    return out;
  }
  const auto* text = std::get_if<std::string>(&col);
  // The text is parsed even when there are no vertices, so a malformed colour fails for an empty
  // shape too.
  return std::vector<RGB>(vertices.size(), rgbOf(text ? *text : DEFAULT_COLOR));
}

std::shared_ptr<Mesh> Mesh::newRect(Framework& framework, double left, double top, double width, double height,
                                    const Color& col) {
  std::vector<Vec2> v{{0, 0}, {width, 0}, {width, height}, {0, height}};
  return placed(create(framework, v, colorsFor(v, col), Primitive::TriangleFan), left, top);
}

std::shared_ptr<Mesh> Mesh::newCircle(Framework& framework, double left, double top, double r, const Color& col,
                                      std::optional<int> seg) {
  int n = seg ? *seg : circleSegments(r);
  std::vector<Vec2> v;
  if (r > 0) {
    // The loop stops before a full turn, so the first point is not repeated. There is no centre
    // vertex: the outline is convex, so a fan from the first rim point covers it.
    for (int i = 0; i < n; ++i) {
      double a = i * 2.0 * std::numbers::pi / n;
      v.push_back({r * std::cos(a), r * std::sin(a)});
    }
  }
  return placed(create(framework, v, colorsFor(v, col), Primitive::TriangleFan), left, top);
}

std::shared_ptr<Mesh> Mesh::newPolygon(Framework& framework, double left, double top, const std::vector<Vec2>& vertices,
                                       const Color& col) {
  auto triangles = Triangulation::process(vertices, &framework.logger);
  std::vector<Vec2> v = triangles ? *triangles : std::vector<Vec2>{};
  // Colours are computed for the triangles' vertices, not the contour's, as corners shared by
  // triangles are repeated and need a colour at each occurrence.
  return placed(create(framework, v, colorsFor(v, col), Primitive::Triangles), left, top);
}

}  // namespace cv
