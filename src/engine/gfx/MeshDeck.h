#pragma once
// Vertices with a colour each, drawn as a triangle fan, strip or list, optionally textured.
#include <memory>
#include <vector>

#include "engine/gfx/Deck.h"
#include "engine/gfx/Texture.h"

namespace engine {

class MeshDeck : public Deck {
public:
  // How the vertex list forms triangles.
  enum class Primitive { Triangles, TriangleFan, TriangleStrip };

  // An empty mesh.
  static std::shared_ptr<MeshDeck> create(Primitive primitive = Primitive::TriangleFan);

  // Replaces the vertices (positions in local units, UV for a texture, straight colour each).
  void setVertices(std::vector<LocalVertex> vertices) { vertices_ = std::move(vertices); }
  const std::vector<LocalVertex>& vertices() const { return vertices_; }
  // Sets how vertices form triangles.
  void setPrimitive(Primitive primitive) { primitive_ = primitive; }
  Primitive primitive() const { return primitive_; }
  // Sets an optional texture.
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // The bounding rectangle of the vertices, none for an empty mesh.
  std::optional<Rect> bounds(int index) const override;
  void draw(DrawContext& context, int index) const override;
  // The triangle index list the primitive gives for the current vertex count.
  std::vector<int> triangleIndices() const;

private:
  Primitive primitive_;
  std::vector<LocalVertex> vertices_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
