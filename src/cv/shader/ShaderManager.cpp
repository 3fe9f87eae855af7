/*
 * Hands out shaders by name, looking in the cache first and running the registered builder only on
 * a miss. A builder registered under a name that is already cached therefore has no effect on
 * getShader.
 */
#include "cv/shader/ShaderManager.h"

#include "cv/core/Assert.h"
#include "cv/manager/ResourceManager.h"

namespace cv {

ShaderManager::ShaderManager(const ResourceManager& resources, bool programmable)
    : resources_(&resources), programmable_(programmable) {
  // The builder captures this manager's address, so the manager must stay where it was
  // constructed.
  registerShader(BASIC_COLOR_SHADER, [this] { return simpleColor(); });
}

engine::Result<std::shared_ptr<Shader>> ShaderManager::getShader(const std::string& name) {
  if (auto it = shaders_.find(name); it != shaders_.end()) return it->second;
  auto builder = builders_.find(name);
  require(builder != builders_.end(), "no shader of that name");
  engine::Result<std::shared_ptr<Shader>> shader = builder->second();
  // Only a real shader is stored, so after a failure or an empty answer the next request runs the
  // builder again.
  if (shader && *shader) shaders_[name] = *shader;
  return shader;
}

engine::Result<std::shared_ptr<Shader>> ShaderManager::simpleColor() const {
  // An empty pointer is a success, which lets callers tell an unsupported device from a failed
  // read.
  if (!programmable_) return std::shared_ptr<Shader>();
  engine::Result<std::string> vertex = resources_->readFile(VERTEX_SOURCE);
  if (!vertex) return engine::fail(vertex.error());
  engine::Result<std::string> fragment = resources_->readFile(FRAGMENT_SOURCE);
  if (!fragment) return engine::fail(fragment.error());
  auto shader = std::make_shared<Shader>();
  shader->name = BASIC_COLOR_SHADER;
  shader->vertexSource = std::move(*vertex);
  shader->fragmentSource = std::move(*fragment);
  shader->uniforms = {{1, "transform"}, {2, "ucolor"}};
  shader->attributes = {{1, "position"}, {2, "color"}};
  return shader;
}

}  // namespace cv
