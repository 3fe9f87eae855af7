/*
 * Lists the picture, atlas and font files by path, and the frame names within each atlas. Paths
 * are put together from a base, a size suffix and an extension, while the names come from macro
 * lists expanded here. The lists answered by reference are function-local statics, built on first
 * use and kept until the program ends, so callers may hold on to them.
 */
#include "game/atlas/ArtCatalogue.h"

#include <map>

#include "game/level/BgItemTypes.h"

namespace game {

namespace {

// Given to the list macros below, this keeps the name of each pair and drops the constant; the
// trailing comma makes the expansion an initialiser list.
#define BW_ART_NAME(constant, name) name,

std::vector<std::string> gameAtlasFrames() {
  std::vector<std::string> names = {BW_GAME_FRAMES(BW_ART_NAME)};
  // Background item frames are not in the macro list: their names are worked out from the item
  // types and follow the fixed names.
  for (int type : bgItemTypes()) names.push_back(bgItemFrameName(type));
  return names;
}

}  // namespace

const std::vector<std::string>& artSuffixes() {
  static const std::vector<std::string> suffixes = {"@1x", "@2x", "@4x"};
  return suffixes;
}

std::string atlasImagePath(const std::string& atlasId, const std::string& suffix) {
  static const std::map<std::string, std::string> bases = {{kGameAtlasId, "images/game-assets/game-assets"},
                                                           {kDialogAtlasId, "images/dialog/dialog-assets"},
                                                           {kMenuAtlasId, "images/menu/menu-assets"},
                                                           {kTutorialAtlasId, "images/tutorial/tutorial-assets"}};
  const auto it = bases.find(atlasId);
  return it == bases.end() ? std::string() : it->second + suffix + ".png";
}

std::string atlasDescriptionPath(const std::string& imagePath) {
  const auto dot = imagePath.rfind(".png");
  return (dot == std::string::npos ? imagePath : imagePath.substr(0, dot)) + ".json";
}

const std::vector<std::string>& atlasFrameNames(const std::string& atlasId) {
  static const std::map<std::string, std::vector<std::string>> frames = {
      {kGameAtlasId, gameAtlasFrames()},
      {kDialogAtlasId, {BW_DIALOG_FRAMES(BW_ART_NAME)}},
      {kMenuAtlasId, {BW_MENU_FRAMES(BW_ART_NAME)}},
      {kTutorialAtlasId, {BW_TUTORIAL_FRAMES(BW_ART_NAME)}}};
  // A static empty list, so that the reference answered for an unknown atlas stays valid after the
  // return.
  static const std::vector<std::string> none;
  const auto it = frames.find(atlasId);
  return it == frames.end() ? none : it->second;
}

std::string suffixedPicturePath(const std::string& base, const std::string& suffix) { return base + suffix + ".png"; }

const std::vector<std::string>& suffixedPictureBases() {
  static const std::vector<std::string> bases = {BW_SUFFIXED_PICTURES(BW_ART_NAME)};
  return bases;
}

const std::vector<std::string>& fixedPicturePaths() {
  static const std::vector<std::string> paths = {BW_FIXED_PICTURES(BW_ART_NAME)};
  return paths;
}

// The suffix brings its own leading dash: "-1024x768" gives
// "images/splash/game-splash-1024x768.jpg".
std::string splashPictureForSuffix(const std::string& bgSuffix) {
  return "images/splash/game-splash" + bgSuffix + ".jpg";
}

const std::vector<std::string>& splashPicturePaths() {
  // The lambda is called at once, so the list is filled only on the first call. Going through
  // splashPictureForSuffix keeps these paths the same as those answered for a single suffix.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const char* s :
         {"-480x320", "-960x640", "-1136x640", "-1024x768", "-2048x1536", "-1280x800", "-2560x1600", "-640x400"}) {
      out.push_back(splashPictureForSuffix(s));
    }
    return out;
  }();
  return paths;
}

const std::vector<std::string>& fontPaths() {
  static const std::vector<std::string> paths = {"fonts/VALENTIN.TTF",          "fonts/arial-rounded.ttf",
                                                 "fonts/VeraMono.ttf",          "fonts/DejaVuSans.ttf",
                                                 "fonts/DroidSansFallback.ttf", "fonts/VL-PGothic.ttf"};
  return paths;
}

#undef BW_ART_NAME

}  // namespace game
