/*
 * Turns an atlas image and its description into a quad deck whose frames are found by name, held
 * per atlas id until the atlas is removed. Loading draws on two longer-lived stores: parsed
 * descriptions and kept textures, both keyed by the file's full path under the root. Removing an
 * atlas leaves those stores alone, so the next load of the same files parses no description again
 * and, for a kept image, shares the same texture. Frame lookups, image() and decodeAhead() answer
 * for registered ids, so a load has to come first.
 */
#include "game/atlas/TexturePacker.h"

#include <filesystem>

#include "engine/gfx/Texture.h"
#include "game/atlas/ArtCatalogue.h"

namespace game {

engine::QuadListDeck::Entry atlasDeckEntry(const AtlasFrame& frame) {
  // The deck's corners run (xMin, yMin), (xMax, yMin), (xMax, yMax), (xMin, yMax); with y up
  // these are the shown bottom-left, bottom-right, top-right and top-left.
  const auto q = frame.shownQuad();
  // shownQuad() thus runs from the top-left: 0 top-left, 1 top-right, 2 bottom-right, 3
  // bottom-left. Reading it backwards gives the deck's order; another order would show the frame
  // turned or mirrored.
  return engine::QuadListDeck::Entry{frame.geometry(), {q[3], q[2], q[1], q[0]}};
}

TexturePacker::TexturePacker(std::string resourceRoot) : root_(std::move(resourceRoot)) {}

engine::Result<> TexturePacker::loadTexturePackerFiles(const std::string& atlasId, const std::string& imagePath,
                                                       const std::string& descriptionPath) {
  // The paths are not compared: a registered id keeps its first image, and loading another one
  // under it needs removeTPTexture first.
  if (isRegistered(atlasId)) return {};
  const std::string descFile = (std::filesystem::path(root_) / descriptionPath).string();
  auto cached = cache_.find(descFile);
  if (cached == cache_.end()) {
    auto desc = AtlasDescription::load(descFile);
    if (!desc) return engine::fail(desc.error());
    // Successful parses alone are stored, so a description that failed is read afresh on the next
    // try.
    cached = cache_.emplace(descFile, std::move(*desc)).first;
  }
  const std::string imageFile = (std::filesystem::path(root_) / imagePath).string();
  const auto kept = kept_.find(imageFile);
  auto texture = kept != kept_.end() ? engine::Result<std::shared_ptr<engine::Texture>>(kept->second)
                                     : engine::Texture::load(imageFile);
  if (!texture) return engine::fail(imagePath + ": " + texture.error());
  // The atlas is built aside and registered at the end, so the failures above leave the id
  // unregistered.
  Registered reg;
  reg.deck = engine::QuadListDeck::create(*texture);
  for (const auto& frame : cached->second.frames) {
    const int index = reg.deck->add(atlasDeckEntry(frame));
    // If two frames share a name the later one wins; the earlier quad stays in the deck but is no
    // longer found by name.
    reg.names[frame.name] = index;
    reg.sizes[index] = {frame.sourceWidth, frame.sourceHeight};
    reg.trims[index] = frame.trimmed;
  }
  atlases_.emplace(atlasId, std::move(reg));
  return {};
}

std::optional<AtlasFrameRef> TexturePacker::getTextureDeckFromTP(const std::string& frameName,
                                                                 const std::string& atlasId) const {
  const auto atlas = atlases_.find(atlasId);
  if (atlas == atlases_.end()) return std::nullopt;
  const auto name = atlas->second.names.find(frameName);
  if (name == atlas->second.names.end()) return std::nullopt;
  const int index = name->second;
  // at() finds its entry because loading fills sizes and trims for each index it puts in names.
  const auto size = atlas->second.sizes.at(index);
  return AtlasFrameRef{atlas->second.deck, index, atlas->second.trims.at(index), size.first, size.second};
}

void TexturePacker::removeTPTexture(const std::string& atlasId) {
  const auto atlas = atlases_.find(atlasId);
  if (atlas == atlases_.end()) return;
  // The released texture stays on the deck: a deck without texture would draw its quads as plain
  // colour, a released one draws nothing.
  const auto& texture = atlas->second.deck->texture();
  // The path alone does not decide. An atlas loaded under some other id before its image was kept
  // has its own texture for the same path, and that one must be released below; the kept one must
  // survive.
  if (texture && kept_.count(texture->path()) && kept_.at(texture->path()) == texture) {
    auto gone = engine::Texture::fromPremultiplied(0, 0, {}, texture->path());
    gone->release();
    atlas->second.deck->setTexture(std::move(gone));
  } else if (texture) {
    texture->release();
  }
  // Erased last, because the deck is reached through this entry. Frame references handed out
  // earlier share the deck and keep it alive.
  atlases_.erase(atlas);
}

void TexturePacker::decodeAhead(const std::string& atlasId) {
  const auto atlas = atlases_.find(atlasId);
  if (atlas != atlases_.end() && atlas->second.deck->texture()) atlas->second.deck->texture()->decodeAhead();
}

std::shared_ptr<engine::Texture> TexturePacker::image(const std::string& atlasId) const {
  const auto atlas = atlases_.find(atlasId);
  return atlas == atlases_.end() ? nullptr : atlas->second.deck->texture();
}

engine::Result<> TexturePacker::keepAtlasSetImage(const std::string& atlasId, const std::string& suffix) {
  const std::string image = atlasImagePath(atlasId, suffix);
  if (image.empty()) return engine::fail("no atlas set named " + atlasId);
  const std::string imageFile = (std::filesystem::path(root_) / image).string();
  if (kept_.count(imageFile)) return {};
  // A registered atlas of the image keeps the texture it has.
  std::shared_ptr<engine::Texture> texture;
  const auto atlas = atlases_.find(atlasId);
  // The path is checked because the id may be registered with the image of another suffix; in that
  // case the wanted image is loaded on its own.
  if (atlas != atlases_.end() && atlas->second.deck->texture() && atlas->second.deck->texture()->path() == imageFile) {
    texture = atlas->second.deck->texture();
  } else {
    auto loaded = engine::Texture::load(imageFile);
    if (!loaded) return engine::fail(image + ": " + loaded.error());
    texture = *loaded;
  }
  texture->decodeAhead();
  kept_.emplace(imageFile, std::move(texture));
  return {};
}

engine::Result<> TexturePacker::loadAtlasSet(const std::string& atlasId, const std::string& suffix) {
  const std::string image = atlasImagePath(atlasId, suffix);
  if (image.empty()) return engine::fail("no atlas set named " + atlasId);
  // The kept image is found again because this path and the one in keepAtlasSetImage both come
  // from atlasImagePath and are joined to the root in the same way.
  return loadTexturePackerFiles(atlasId, image, atlasDescriptionPath(image));
}

}  // namespace game
