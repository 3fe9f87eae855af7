#pragma once
// Every picture, atlas frame and font name the game asks for, in one place, so that a test can
// check the built resources against the names the code uses. Frame and picture names are
// constants of the namespaces below (gameFrames::kCannon, dialogFrames::kRetryButton,
// pictures::kEngineLogo); each is made from one list entry, and the same entry puts it in the
// list the art test checks, so no constant escapes the test. Names stay as the art spells them.
#include <string>
#include <vector>

// X(constant, name): the frames of the game atlas.
#define BW_GAME_FRAMES(X)                          \
  X(kGiftBlue, "5-BLUE.png")                       \
  X(kGiftGreen, "5-GREEN.png")                     \
  X(kGiftLightBlue, "5-LIGHT-BLUE.png")            \
  X(kGiftOrange, "5-ORANGE.png")                   \
  X(kGiftRed, "5-RED.png")                         \
  X(kGiftViolet, "5-VIOTLET.png")                  \
  X(kGiftYellow, "5-YELLOW.png")                   \
  X(kArrow, "arrow.png")                           \
  X(kTargetBlue, "target-blue.png")                \
  X(kTargetGreen, "target-green.png")              \
  X(kTargetLightBlue, "target-light-blue.png")     \
  X(kTargetOrange, "target-orange.png")            \
  X(kTargetRed, "target-red.png")                  \
  X(kTargetViolet, "target-violet.png")            \
  X(kTargetYellow, "target-yellow.png")            \
  X(kTargetBlur, "target-blur.png")                \
  X(kXmasTree1, "xmas-tree-1.png")                 \
  X(kXmasTree2, "xmas-tree-2.png")                 \
  X(kXmasTree3, "xmas-tree-3.png")                 \
  X(kXmasTree4, "xmas-tree-4.png")                 \
  X(kXmasTree5, "xmas-tree-5.png")                 \
  X(kXmasBackTree1, "xmas-back-tree-1.png")        \
  X(kXmasBackTree2, "xmas-back-tree-2.png")        \
  X(kXmasBackTree3, "xmas-back-tree-3.png")        \
  X(kXmasBackTree4, "xmas-back-tree-4.png")        \
  X(kXmasBackTree5, "xmas-back-tree-5.png")        \
  X(kXmasBackTree6, "xmas-back-tree-6.png")        \
  X(kStar1, "star-1.png")                          \
  X(kStar2, "star-2.png")                          \
  X(kStar3, "star-3.png")                          \
  X(kStar4, "star-4.png")                          \
  X(kCannonDeck, "cannon-deck.png")                \
  X(kCannon, "cannon.png")                         \
  X(kCannonPush, "cannon-push.png")                \
  X(kRedDot, "red-dot.png")                        \
  X(kBackgroundBack, "background-back.png")        \
  X(kBackgroundFront, "background-front.png")      \
  X(kCloud1, "cloud-1.png")                        \
  X(kCloud2, "cloud-2.png")                        \
  X(kCloud3Loop, "cloud-3-loop.png")               \
  X(kSnowMan, "snow-man.png")                      \
  X(kParachuteGift, "parachut-gilf.png")           \
  X(kNameGame, "name-game.png")                    \
  X(kPlayButton, "play-button.png")                \
  X(kOptionsButton, "options-button.png")          \
  X(kCreditsButton, "credits-button.png")          \
  X(kMoreGamesButton, "more-games-button.png")     \
  X(kLeaderBoardButton, "leader-board-button.png") \
  X(kTwitterButton, "twitter-button.png")          \
  X(kFacebookButton, "facebook-button.png")        \
  X(kNoAdsButton, "no-ads-button.png")             \
  X(kTrebbler, "trebbler.png")                     \
  X(kScoreBoard, "score-board.png")                \
  X(kLevelBar, "level-bar.png")                    \
  X(kPauseGameButton, "pause-game-button.png")     \
  X(kLevelUp, "level-up.png")                      \
  X(kGameOver, "game-over.png")

// The frames of the dialog atlas.
#define BW_DIALOG_FRAMES(X)                                   \
  X(kMusicSlider, "Music-Slider.png")                         \
  X(kBackButton, "back-button.png")                           \
  X(kCloseButton, "close-button.png")                         \
  X(kDialogBoard, "dialog-board.png")                         \
  X(kFacebookButton, "facebook-button.png")                   \
  X(kLevelSelectBarPressed, "level-select-bar-pressed.png")   \
  X(kLevelSelectBar, "level-select-bar.png")                  \
  X(kMenuButton, "menu-button.png")                           \
  X(kMusicBarCover, "music-bar-cover.png")                    \
  X(kMusicBar, "music-bar.png")                               \
  X(kMusicBarFill, "music-bar-fill.png")                      \
  X(kNextButton, "next-button.png")                           \
  X(kNextLevelButton, "next-level-button.png")                \
  X(kResetTutorialButton, "reset-tutorial-button.png")        \
  X(kRetryButton, "retry-button.png")                         \
  X(kSantaGameOver, "santa-game-over.png")                    \
  X(kStarDisabled, "star-disabled.png")                       \
  X(kStarEnabled, "star-enabled.png")                         \
  X(kStarSelectLevelBar, "star-select-level-bar.png")         \
  X(kStarSelectLevelDisable, "star-select-level-disable.png") \
  X(kStarSelectLevel, "star-select-level.png")                \
  X(kTwitterButton, "twitter-button.png")                     \
  X(kYes, "YES.png")                                          \
  X(kYesPressed, "YES-PRESSED.png")                           \
  X(kNo, "NO.png")                                            \
  X(kNoPressed, "NO-PREESED.png")

// The frames of the menu atlas.
#define BW_MENU_FRAMES(X)                          \
  X(kNameGame, "NAME-GAME.png")                    \
  X(kAnimIdle, "anim-idle.png")                    \
  X(kShadowButton, "SHADOW-BUTTON.png")            \
  X(kTwitterButton, "TWITTER-BUTTON.png")          \
  X(kNoAdsButton, "NO-ADS-BUTTON.png")             \
  X(kFacebookButton, "FACEBOOK-BUTTON.png")        \
  X(kOptionsButton, "OPTIONS-BUTTONS.png")         \
  X(kCreditsButton, "CREDITS-BUTTON.png")          \
  X(kMoreGamesButton, "MORE-GAMES-BUTTON.png")     \
  X(kLeaderBoardButton, "LEADER-BOARD-BUTTON.png") \
  X(kGoogleSignIn, "GOOGLE_SIGN_IN.png")           \
  X(kGoogleSignOut, "GOOGLE_SIGN_OUT.png")

// The frames of the tutorial atlas.
#define BW_TUTORIAL_FRAMES(X)                  \
  X(kArrow, "arrow.png")                       \
  X(kClickToContinue, "click-to-continue.png") \
  X(kFinger, "finger.png")

// Pictures named with an art suffix: the path up to the suffix; the suffix and ".png" follow.
#define BW_SUFFIXED_PICTURES(X)                                                \
  X(kCannonFireSmoke, "images/effects/cannon-fire-smoke")                      \
  X(kGiftImpact, "images/effects/gift-impact")                                 \
  X(kXmasFlare, "images/effects/particles/explosion/xmas-flare")               \
  X(kSnowflakeDroplet, "images/effects/particles/snowfalke/snowflake-droplet") \
  X(kTutorialCircle, "images/tutorial/tutorial-circle")                        \
  X(kMenuBackground, "images/menu/bg/background")

// Pictures with a fixed file name, relative to the resource root.
#define BW_FIXED_PICTURES(X)                                                       \
  X(kBigFlash, "images/effects/particles/big-flash/flare11.png")                   \
  X(kTutorialBackgroundDark, "images/tutorial/background-dark.png")                \
  X(kTutorialBackgroundLightOffset, "images/tutorial/background-light-offset.png") \
  X(kEngineLogo, "images/credits/engine-logo.png")                                 \
  X(kFacebookShareImage, "socialsharing-facebook-image.jpg")

namespace game {

#define BW_ART_CONSTANT(constant, name) inline constexpr const char* constant = name;
namespace gameFrames {
BW_GAME_FRAMES(BW_ART_CONSTANT)
}  // namespace gameFrames
namespace dialogFrames {
BW_DIALOG_FRAMES(BW_ART_CONSTANT)
}  // namespace dialogFrames
namespace menuFrames {
BW_MENU_FRAMES(BW_ART_CONSTANT)
}  // namespace menuFrames
namespace tutorialFrames {
BW_TUTORIAL_FRAMES(BW_ART_CONSTANT)
}  // namespace tutorialFrames
namespace pictures {
BW_SUFFIXED_PICTURES(BW_ART_CONSTANT)
BW_FIXED_PICTURES(BW_ART_CONSTANT)
}  // namespace pictures
#undef BW_ART_CONSTANT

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

// The frames the game names in one atlas ("game", "dialog", "menu", "tutorial"): every constant
// of its list, and for the game atlas the frame of every background decoration type as well.
const std::vector<std::string>& atlasFrameNames(const std::string& atlasId);

// A picture named with an art suffix, at one suffix: base + suffix + ".png".
std::string suffixedPicturePath(const std::string& base, const std::string& suffix);
// The bases of the pictures named with an art suffix.
const std::vector<std::string>& suffixedPictureBases();
// Pictures with a fixed file name, relative to the resource root.
const std::vector<std::string>& fixedPicturePaths();
// The splash picture for a background suffix ("-1024x768"): "images/splash/game-splash" + the
// suffix + ".jpg".
std::string splashPictureForSuffix(const std::string& bgSuffix);
// Splash pictures, one per background suffix a view class may choose.
const std::vector<std::string>& splashPicturePaths();
// Font files, relative to the resource root.
const std::vector<std::string>& fontPaths();

}  // namespace game
