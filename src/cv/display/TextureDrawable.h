#pragma once
// Objects that show a texture set by path (through the texture manager) or as a texture object.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "cv/lang/Value.h"
#include "engine/core/Result.h"

namespace engine {
class Texture;
}

namespace cv {

class DisplayObject;

// Where a definition's texture comes from: none, a path, or a texture object.
using TextureSource = std::variant<std::monostate, std::string, std::shared_ptr<engine::Texture>>;

class TextureDrawable {
public:
  virtual ~TextureDrawable() = default;

  // Shows the texture of the source; none leaves the object without one.
  void setTextureSource(const TextureSource& source);

  // Shows the texture of the path (requested from the texture manager). The first texture
  // sizes a resizable object to the texture; a later one of another size keeps that size. A
  // texture that cannot be loaded fails, and what was shown stays.
  engine::Result<> setTexture(const std::string& path);
  // The same where the path comes from a table or a style: a failure goes to the framework's
  // log instead of back to the caller.
  void setTextureOrLog(const std::string& path);
  // Shows the texture object; none is the assertion "texture nil value!".
  void setTexture(const std::shared_ptr<engine::Texture>& texture);
  // The texture shown, or none.
  const std::shared_ptr<engine::Texture>& getTexture() const { return texture_; }
  // The path last handed to setTexture, when it was a path.
  std::optional<std::string> getTexturePath() const;

protected:
  // Gives the texture to the deck.
  virtual void applyTexture(const std::shared_ptr<engine::Texture>& texture) = 0;
  // The object itself.
  virtual DisplayObject& textureOwner() = 0;
  // Handles the setter "setTexture" with a path or a texture object; false for other names.
  bool callTextureSetter(const std::string& name, std::span<const Value> args);

private:
  void show(const std::shared_ptr<engine::Texture>& texture);

  std::shared_ptr<engine::Texture> texture_;
  std::variant<std::monostate, std::string, std::weak_ptr<engine::Texture>> texturePath_;
};

}  // namespace cv
