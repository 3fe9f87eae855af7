#include "game/atlas/ArtCatalogue.h"

#include <map>

namespace game {

namespace {

std::vector<std::string> gameFrames() {
  std::vector<std::string> names = {"5-BLUE.png", "5-GREEN.png", "5-LIGHT-BLUE.png", "5-ORANGE.png",
                                    "5-RED.png", "5-VIOTLET.png", "5-YELLOW.png", "arrow.png"};
  for (const char* c : {"blue", "green", "light-blue", "orange", "red", "violet", "yellow"}) {
    names.push_back(std::string("target-") + c + ".png");
  }
  names.push_back("target-blur.png");
  for (int i = 1; i <= 5; ++i) names.push_back("xmas-tree-" + std::to_string(i) + ".png");
  for (int i = 1; i <= 6; ++i) names.push_back("xmas-back-tree-" + std::to_string(i) + ".png");
  for (int i = 1; i <= 4; ++i) names.push_back("star-" + std::to_string(i) + ".png");
  // Decorations of the level file: "bg-item-" + type + ".png", types 1 to 8.
  for (int i = 1; i <= 8; ++i) names.push_back("bg-item-" + std::to_string(i) + ".png");
  for (const char* n :
       {"cannon-deck.png", "cannon.png", "cannon-push.png", "red-dot.png", "background-back.png",
        "background-front.png", "cloud-1.png", "cloud-2.png", "cloud-3-loop.png", "snow-man.png",
        "parachut-gilf.png", "name-game.png", "play-button.png", "options-button.png", "credits-button.png",
        "more-games-button.png", "leader-board-button.png", "twitter-button.png", "facebook-button.png",
        "no-ads-button.png", "trebbler.png", "score-board.png", "level-bar.png", "pause-game-button.png",
        "level-up.png", "game-over.png"}) {
    names.push_back(n);
  }
  return names;
}

}  // namespace

const std::vector<std::string>& artSuffixes() {
  static const std::vector<std::string> suffixes = {"@1x", "@2x", "@4x"};
  return suffixes;
}

std::string atlasImagePath(const std::string& atlasId, const std::string& suffix) {
  static const std::map<std::string, std::string> bases = {
      {kGameAtlasId, "images/game-assets/game-assets"},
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
      {kGameAtlasId, gameFrames()},
      {kDialogAtlasId,
       {"Music-Slider.png", "back-button.png", "close-button.png", "dialog-board.png", "facebook-button.png",
        "level-select-bar-pressed.png", "level-select-bar.png", "menu-button.png", "music-bar-cover.png",
        "music-bar.png", "music-bar-fill.png", "next-button.png", "next-level-button.png", "reset-tutorial-button.png",
        "retry-button.png", "santa-game-over.png", "star-disabled.png", "star-enabled.png",
        "star-select-level-bar.png", "star-select-level-disable.png", "star-select-level.png",
        "twitter-button.png", "YES.png", "YES-PRESSED.png", "NO.png", "NO-PREESED.png"}},
      {kMenuAtlasId,
       {"NAME-GAME.png", "anim-idle.png", "SHADOW-BUTTON.png", "TWITTER-BUTTON.png", "NO-ADS-BUTTON.png",
        "FACEBOOK-BUTTON.png", "OPTIONS-BUTTONS.png", "CREDITS-BUTTON.png", "MORE-GAMES-BUTTON.png",
        "LEADER-BOARD-BUTTON.png", "GOOGLE_SIGN_IN.png", "GOOGLE_SIGN_OUT.png"}},
      {kTutorialAtlasId, {"arrow.png", "click-to-continue.png", "finger.png"}}};
  static const std::vector<std::string> none;
  const auto it = frames.find(atlasId);
  return it == frames.end() ? none : it->second;
}

const std::vector<std::string>& suffixedPictureBases() {
  static const std::vector<std::string> bases = {
      "images/effects/cannon-fire-smoke",
      "images/effects/gift-impact",
      "images/effects/particles/explosion/xmas-flare",
      "images/effects/particles/snowfalke/snowflake-droplet",
      "images/tutorial/tutorial-circle",
      "images/menu/bg/background"};
  return bases;
}

const std::vector<std::string>& fixedPicturePaths() {
  static const std::vector<std::string> paths = {
      "images/effects/particles/big-flash/flare11.png",
      "images/tutorial/background-dark.png",
      "images/tutorial/background-light-offset.png",
      "images/credits/engine-logo.png",
      "socialsharing-facebook-image.jpg",
      "skins/button-normal.png",
      "skins/button-selected.png",
      "skins/button-over.png",
      "skins/button-disabled.png",
      "skins/joystick_base.png",
      "skins/joystick_knob.png",
      "skins/panel.png",
      "skins/scroll-bar.png"};
  return paths;
}

const std::vector<std::string>& splashPicturePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const char* s : {"-480x320", "-960x640", "-1136x640", "-1024x768", "-2048x1536", "-1280x800",
                          "-2560x1600", "-640x400"}) {
      out.push_back(std::string("images/splash/game-splash") + s + ".jpg");
    }
    return out;
  }();
  return paths;
}

const std::vector<std::string>& fontPaths() {
  static const std::vector<std::string> paths = {"fonts/VALENTIN.TTF",    "fonts/arial-rounded.ttf",
                                                 "fonts/VeraMono.ttf",    "fonts/DejaVuSans.ttf",
                                                 "fonts/DroidSansFallback.ttf", "fonts/VL-PGothic.ttf"};
  return paths;
}

}  // namespace game
