#include "cv/shader/ShaderManager.h"

#include "cv/core/Assert.h"
#include "cv/manager/ResourceManager.h"

namespace cv {

ShaderManager::ShaderManager(const ResourceManager& resources, bool programmable)
    : resources_(&resources), programmable_(programmable) {
  registerShader(BASIC_COLOR_SHADER, [this] { return simpleColor(); });
}

std::shared_ptr<Shader> ShaderManager::getShader(const std::string& name) {
  if (auto it = shaders_.find(name); it != shaders_.end()) return it->second;
  auto builder = builders_.find(name);
  require(builder != builders_.end(), "no shader of that name");
  auto shader = builder->second();
  if (shader) shaders_[name] = shader;
  return shader;
}

std::shared_ptr<Shader> ShaderManager::simpleColor() const {
  if (!programmable_) return nullptr;
  auto shader = std::make_shared<Shader>();
  shader->name = BASIC_COLOR_SHADER;
  shader->vertexSource = resources_->readFile(VERTEX_SOURCE);
  shader->fragmentSource = resources_->readFile(FRAGMENT_SOURCE);
  shader->uniforms = {{1, "transform"}, {2, "ucolor"}};
  shader->attributes = {{1, "position"}, {2, "color"}};
  return shader;
}

}  // namespace cv
