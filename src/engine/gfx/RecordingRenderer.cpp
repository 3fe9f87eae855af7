/*
 * Turns each submitted draw into a DrawCommand that owns its data. Vertices become target pixels
 * at once, because the caller's transform need only live for the call.
 */
#include "engine/gfx/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::beginFrame(Color clear) {
  clear_ = clear;
  draws_.clear();
}

void RecordingRenderer::drawTriangles(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                                      std::span<const int> indices) {
  DrawCommand cmd;
  cmd.texture = draw.texture;
  cmd.blend = draw.blend;
  cmd.clip = draw.clip;
  cmd.prop = draw.prop;
  cmd.color = draw.color;
  const int n = static_cast<int>(vertices.size());
  // Seven indices make two triangles; the one left over is ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (validTriangle(indices, i, n))
      cmd.indices.insert(cmd.indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (cmd.indices.empty()) return;
  cmd.vertices.reserve(vertices.size());
  // Vertices no triangle uses are kept too, so that the indices still fit.
  for (const LocalVertex& lv : vertices) cmd.vertices.push_back(pixelVertex(lv, draw));
  draws_.push_back(std::move(cmd));
}

}  // namespace engine
