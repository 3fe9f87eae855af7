#pragma once
// Flat shapes drawn from vertices with a colour each: rectangles, circles and polygons in one
// colour, a linear gradient between two colours, or (rectangles) a colour per corner. Colours
// are "#RRGGBB" texts; every vertex is opaque.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cv/display/DisplayObject.h"
#include "engine/gfx/MeshDeck.h"

namespace cv {

struct Shader;

class Mesh : public DisplayObject {
public:
  using RGB = std::array<double, 3>;
  using Primitive = engine::MeshDeck::Primitive;
  static constexpr const char* DEFAULT_COLOR = "#FF00FF";

  // A linear gradient from col1 to col2 along the angle in degrees (90: top to bottom, y down).
  struct Gradient {
    std::string col1, col2;
    double angle = 90;
  };
  // One colour text, a gradient, four corner colours (rectangles), or none (the default colour).
  using Color = std::variant<std::monostate, std::string, Gradient, std::array<std::string, 4>>;

  explicit Mesh(Framework& framework) : DisplayObject(framework) {}
  // A mesh of the vertices with a colour each (same count), or one that draws nothing; every
  // mesh is given the framework's vertex-colour shader (its sources missing, the mesh has none
  // and the error is logged).
  static std::shared_ptr<Mesh> create(Framework& framework, const std::vector<engine::Vec2>& vertices = {},
                                      const std::vector<RGB>& colors = {},
                                      Primitive primitive = Primitive::TriangleFan);

  static Gradient newGradient(std::string col1, std::string col2, double angle = 90) {
    return {std::move(col1), std::move(col2), angle};
  }
  // Vertices (0, 0), (w, 0), (w, h), (0, h) as a fan, the first corner at (left, top).
  static std::shared_ptr<Mesh> newRect(Framework& framework, double left, double top, double width, double height,
                                       const Color& col = {});
  // seg rim vertices (12 per 20 units of radius, at most 128, when not given) around the origin
  // at (left, top); radius 0 gives an empty mesh.
  static std::shared_ptr<Mesh> newCircle(Framework& framework, double left, double top, double r, const Color& col = {},
                                         std::optional<int> seg = {});
  // The contour cut into triangles; a contour that cannot be cut gives an empty mesh and an
  // error line.
  static std::shared_ptr<Mesh> newPolygon(Framework& framework, double left, double top,
                                          const std::vector<engine::Vec2>& vertices, const Color& col = {});

  // The circle's rim vertex count for a radius.
  static int circleSegments(double r);
  // One colour per vertex for the colour form (a corner list needs as many vertices).
  static std::vector<RGB> colorsFor(const std::vector<engine::Vec2>& vertices, const Color& col);
  // The gradient's colour at each vertex; a zero range gives every vertex the first colour.
  static std::vector<RGB> gradientColors(const std::vector<engine::Vec2>& vertices, const RGB& c1, const RGB& c2,
                                         double angleDegrees);

  // Replaces the vertices and colours.
  void setMesh(const std::vector<engine::Vec2>& vertices, const std::vector<RGB>& colors, Primitive primitive);
  // The deck drawn, or none.
  const std::shared_ptr<engine::MeshDeck>& meshDeck() const { return deck_; }
  // The program the mesh is drawn with (none: the renderer's own).
  void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  const std::shared_ptr<Shader>& getShader() const { return shader_; }

private:
  std::shared_ptr<engine::MeshDeck> deck_;
  std::shared_ptr<Shader> shader_;
};

}  // namespace cv
