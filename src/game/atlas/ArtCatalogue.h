#pragma once
// Every picture, atlas frame and font name the game asks for, in one place, so that a test can
// check the built resources against the names the code uses.
#include <string>
#include <vector>

namespace game {

// Atlas ids of the four atlas sets.
inline constexpr const char* kGameAtlasId = "game";
inline constexpr const char* kDialogAtlasId = "dialog";
inline constexpr const char* kMenuAtlasId = "menu";
inline constexpr const char* kTutorialAtlasId = "tutorial";

// The art suffixes a view class may choose.
const std::vector<std::string>& artSuffixes();

// The atlas image of a set for a suffix, relative to the resource root
// ("images/game-assets/game-assets@2x.png"); empty for an unknown id.
std::string atlasImagePath(const std::string& atlasId, const std::string& suffix);
// The description beside an atlas image: the same name ending in ".json".
std::string atlasDescriptionPath(const std::string& imagePath);

// The frames the game names in one atlas ("game", "dialog", "menu", "tutorial").
const std::vector<std::string>& atlasFrameNames(const std::string& atlasId);

// Pictures named with an art suffix: the path up to the suffix; the suffix and ".png" follow.
const std::vector<std::string>& suffixedPictureBases();
// Pictures with a fixed file name, relative to the resource root.
const std::vector<std::string>& fixedPicturePaths();
// Splash pictures, one per background suffix a view class may choose.
const std::vector<std::string>& splashPicturePaths();
// Font files, relative to the resource root.
const std::vector<std::string>& fontPaths();

}  // namespace game
