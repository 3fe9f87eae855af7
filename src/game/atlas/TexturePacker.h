#pragma once
// The atlas registry: loads an atlas image and its description into an indexed quad deck under
// an atlas id, answers frames by name, and releases atlases. Descriptions are read once per run.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "engine/gfx/QuadListDeck.h"
#include "game/atlas/AtlasDescription.h"

namespace game {

// What a frame lookup answers: the atlas's deck, the frame's entry (from 1), its trimmed flag
// and its untrimmed size.
struct AtlasFrameRef {
  std::shared_ptr<engine::QuadListDeck> deck;
  int index = 0;
  bool trimmed = false;
  int width = 0;
  int height = 0;
};

class TexturePacker {
public:
  // Paths are read under resourceRoot.
  explicit TexturePacker(std::string resourceRoot);

  // Registers the atlas under the id. Does nothing when the id is registered already. A missing
  // or broken image or description registers nothing and fails, naming the file and what is
  // wrong.
  engine::Result<> loadTexturePackerFiles(const std::string& atlasId, const std::string& imagePath,
                                          const std::string& descriptionPath);
  // The frame of that name in the atlas, or none when the id is not registered or lacks it.
  std::optional<AtlasFrameRef> getTextureDeckFromTP(const std::string& frameName, const std::string& atlasId) const;
  // Releases the atlas: its texture is freed, so sprites still holding the deck draw nothing.
  // An id that is not registered is ignored. A kept image (keepAtlasSetImage) is not freed: the
  // old deck gets a released texture in its place, and the next load takes the image again.
  void removeTPTexture(const std::string& atlasId);
  // Keeps an atlas set's image decoded for the rest of the run, for an atlas released and loaded
  // again often (the dialogs', at every level's end): the image is read now and decoded on a
  // worker, and every load of the set from now on draws it without decoding it again. Fails
  // naming the image when it cannot be read; nothing when it is kept already.
  engine::Result<> keepAtlasSetImage(const std::string& atlasId, const std::string& suffix);
  // Starts decoding a registered atlas's image on a worker, for an atlas loaded a while before it
  // is first drawn; nothing for an id that is not registered.
  void decodeAhead(const std::string& atlasId);
  // The image of a registered atlas; none for an id that is not registered.
  std::shared_ptr<engine::Texture> image(const std::string& atlasId) const;
  // Whether the id is registered.
  bool isRegistered(const std::string& atlasId) const { return atlases_.count(atlasId) > 0; }
  // How many descriptions have been read this run (a reload reuses its cached one).
  std::size_t cachedDescriptionCount() const { return cache_.size(); }

  // Loads one of the four atlas sets ("game", "dialog", "menu", "tutorial") for an art suffix.
  engine::Result<> loadAtlasSet(const std::string& atlasId, const std::string& suffix);

private:
  struct Registered {
    std::shared_ptr<engine::QuadListDeck> deck;
    std::map<std::string, int> names;
    std::map<int, std::pair<int, int>> sizes;
    std::map<int, bool> trims;
  };
  std::string root_;
  std::map<std::string, AtlasDescription> cache_;
  std::map<std::string, Registered> atlases_;
  std::map<std::string, std::shared_ptr<engine::Texture>> kept_;  // by the image's full path
};

// The deck entry of a frame: its geometry (y up, centred on the untrimmed frame) with the
// texture corners in the deck's corner order.
engine::QuadListDeck::Entry atlasDeckEntry(const AtlasFrame& frame);

}  // namespace game
