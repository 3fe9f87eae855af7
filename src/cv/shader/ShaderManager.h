#pragma once
// Builds each shader once, by name, from a fixed registry of builders (a name from data can only
// select a registered builder, never reach other code), and caches it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "cv/shader/Shader.h"
#include "engine/core/Result.h"

namespace cv {

class ResourceManager;

class ShaderManager {
public:
  static constexpr const char* BASIC_COLOR_SHADER = "simpleColor";
  static constexpr const char* VERTEX_SOURCE = "cv/shader/shader_simple.vsh";
  static constexpr const char* FRAGMENT_SOURCE = "cv/shader/shader_simple.fsh";

  // Answers the shader, or none where the device has no programmable pipeline, or why it cannot
  // be built.
  using Builder = std::function<engine::Result<std::shared_ptr<Shader>>()>;

  // Sources are read through the resource manager (which must outlive the manager); a device
  // without a programmable pipeline gets no shaders.
  explicit ShaderManager(const ResourceManager& resources, bool programmable = true);

  // The cached shader of the name, built on first request; none is cached when the builder
  // answers none or fails. A name with no builder is an assertion failure.
  engine::Result<std::shared_ptr<Shader>> getShader(const std::string& name);
  // Registers a builder under a name (replacing one of that name).
  void registerShader(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
  // The vertex-colour shader from the two source files (a missing file fails with "File not
  // found error!: " and its name).
  engine::Result<std::shared_ptr<Shader>> simpleColor() const;

private:
  const ResourceManager* resources_;
  bool programmable_;
  std::map<std::string, Builder> builders_;
  std::map<std::string, std::shared_ptr<Shader>> shaders_;
};

}  // namespace cv
