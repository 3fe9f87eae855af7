#include "engine/gfx/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::beginFrame(Color clear) {
  clear_ = clear;
  draws_.clear();
}

}  // namespace engine
