/*
 * Turns a path, a texture object or a definition's source into the one texture shown. Each route
 * ends in show, which skips a texture already shown, hands a new one to applyTexture and sizes a
 * resizable owner the first time. A path is loaded before any state changes, so a failed load
 * keeps the old texture and the old path.
 */
#include "cv/display/TextureDrawable.h"

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "cv/display/DisplayObject.h"
#include "cv/display/Resizable.h"
#include "engine/gfx/Texture.h"

namespace cv {

engine::Result<> TextureDrawable::setTexture(const std::string& path) {
  require(!path.empty(), "texture nil value!");
  engine::Result<std::shared_ptr<engine::Texture>> texture = textureOwner().framework().textureManager.request(path);
  if (!texture) return engine::fail(texture.error());
  texturePath_ = path;
  show(*texture);
  return {};
}

void TextureDrawable::setTextureOrLog(const std::string& path) {
  if (engine::Result<> shown = setTexture(path); !shown)
    textureOwner().framework().logger.error("TextureDrawable", shown.error());
}

void TextureDrawable::setTexture(const std::shared_ptr<engine::Texture>& texture) {
  require(texture != nullptr, "texture nil value!");
  texturePath_ = std::weak_ptr<engine::Texture>(texture);
  show(texture);
}

void TextureDrawable::setTextureSource(const TextureSource& source) {
  // A path from a definition is shown as one from a table: a failure goes to the log.
  if (const auto* path = std::get_if<std::string>(&source)) setTextureOrLog(*path);
  if (const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&source)) setTexture(*texture);
}

void TextureDrawable::show(const std::shared_ptr<engine::Texture>& texture) {
  if (texture == texture_) return;
  // Read before texture_ is overwritten: only the change from none to a texture sizes the owner,
  // and an owner that is not Resizable is left alone.
  const bool first = texture_ == nullptr;
  texture_ = texture;
  applyTexture(texture);
  if (first)
    if (auto* r = dynamic_cast<Resizable*>(&textureOwner())) r->setSize(texture->width(), texture->height());
}

std::optional<std::string> TextureDrawable::getTexturePath() const {
  if (auto* s = std::get_if<std::string>(&texturePath_)) return *s;
  return std::nullopt;
}

bool TextureDrawable::callTextureSetter(const std::string& name, std::span<const Value> args) {
  if (name != "setTexture") return false;
  const Value& v = argAt(args, 0);
  if (v.isString())
    setTextureOrLog(v.asString());
  else
    setTexture(v.asObject<engine::Texture>());
  // True means the name was recognised; a path that failed to load is logged and still counts as
  // handled.
  return true;
}

}  // namespace cv
