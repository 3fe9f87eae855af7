#pragma once
// The HUD on the game scene's control layer: the title menu (the game's name, Play and the side
// buttons) shown over the level-1 play field, and the in-game bar (level, score, launches left,
// wind arrow with its strength, pause). The engine keeps the bar up to date; the buttons call
// the actions the game wires in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace cv {
class Animation;
class Button2;
class DisplayObject;
class Framework;
class Layer;
class Sprite;
class TextLabel;
}  // namespace cv

namespace vnk {
class VNK;
}

namespace game {

class AtlasSets;

// What the HUD's buttons do. An action left empty makes its button do nothing but click.
struct HudActions {
  std::function<void()> play;
  std::function<void()> options;
  std::function<void()> credits;
  std::function<void()> moreGames;
  std::function<void()> leaderboard;
  std::function<void()> twitter;
  std::function<void()> facebook;
  std::function<void()> noAds;
  std::function<void()> pause;
  // Starts a game at a level (the level selector's Play).
  std::function<void(int level)> newGame;
};

class Hud {
public:
  static constexpr const char* HUD_FONT = "fonts/VALENTIN.TTF";

  // The title menu's elements; noAdsButton only in the free edition.
  struct TitleMenu {
    std::shared_ptr<cv::Sprite> gameTitle;
    std::shared_ptr<cv::Button2> playButton, optionButton, creditButton, moregameButton;
    std::shared_ptr<cv::Button2> leaderboardButton, twitterButton, facebookButton, noAdsButton;
    // The buttons, Play first, then the side buttons in table order.
    std::vector<std::shared_ptr<cv::Button2>> buttons() const;
  };
  // The in-game bar's elements and the notification label.
  struct Bar {
    std::shared_ptr<cv::Sprite> levelIcon, scoreIcon, shootTimeIcon, windDirection;
    std::shared_ptr<cv::TextLabel> levelText, scoreText, shootTimeText, windText, notificationText;
    // A dark copy of the wind strength just under it and a dark rim of copies round it, so the
    // white figure reads over a white cloud.
    std::shared_ptr<cv::TextLabel> windShadow;
    std::vector<std::shared_ptr<cv::TextLabel>> windOutline;
    std::shared_ptr<cv::Button2> pauseButton;
  };
  // The level selector's elements.
  struct LevelSelector {
    std::shared_ptr<cv::TextLabel> hint, number;
    std::shared_ptr<cv::Button2> leftArrow, rightArrow, playButton;
  };
  // The highest level the selector offers.
  static constexpr int kSelectorLastLevel = 29;

  // A HUD drawing frames of the game atlas, sized for the profile; the deluxe edition has no
  // No-ads button.
  Hud(cv::Framework& framework, const AtlasSets& atlas, const vnk::VNK& profile, bool deluxe);
  ~Hud();
  Hud(const Hud&) = delete;
  Hud& operator=(const Hud&) = delete;

  void setActions(HudActions actions) { actions_ = std::move(actions); }

  // Stores the control layer the HUD draws on.
  void init(std::shared_ptr<cv::Layer> layer);
  // Builds a fresh title menu and bar in place of the previous ones, which are disposed (so
  // their buttons never take a touch again); the bar is hidden and the title menu shows.
  void createHUD();
  // Shows or hides the bar's elements. Hidden elements are not picked by touches.
  void show();
  void hide();
  // Puts the title menu on the layer or takes it off.
  void showMenu();
  void hideMenu();
  bool isShowingMenu() const { return isShowingMenu_; }
  bool isBarShowing() const { return barShowing_; }

  // Turns the arrow to the angle (degrees, 0 along +x, y down) and writes the strength.
  void updateWindDirectionArrow(double degrees, double strength);
  void updateShootTime(int launchesLeft);
  void updateScoreText(int score);
  void updateLevelText(int level);

  // Where the wind and launches labels sit (the tutorial points at them).
  engine::Vec2 getWindTextPos() const;
  engine::Vec2 getNumberShootsPos() const;

  // Operations nothing in the game calls: the notification label shows "Level Up!" or
  // "Gameover" in opaque black and fades out over 1 s; the pause as the pause button gives it.
  void displayLevelUpText();
  void displayGameoverText();
  void onPauseBtnClick();

  // A level selector nothing in the game shows: a hint, the selected level (from 1) between two
  // arrows that step it within 1 to kSelectorLastLevel, and Play, which removes the selector and
  // starts that level.
  void showLevelSelector();
  void hideLevelSelector();
  void onLeftArrowClick();
  void onRightArrowClick();
  void onPlaySelectLevelClick();
  int selectedLevel() const { return selectedLevel_; }
  const LevelSelector& levelSelector() const { return selector_; }

  const TitleMenu& titleMenu() const { return menu_; }
  const Bar& bar() const { return bar_; }
  const std::shared_ptr<cv::Layer>& layer() const { return layer_; }

private:
  std::shared_ptr<cv::Sprite> sprite(const std::string& frame, double x, double y) const;
  std::shared_ptr<cv::Button2> button(const std::string& frame, double x, double y,
                                      std::function<void()> HudActions::*action) const;
  std::shared_ptr<cv::Button2> button(const std::string& frame, double x, double y,
                                      std::function<void()> onClick) const;
  void displayNotification(const std::string& text);
  std::shared_ptr<cv::TextLabel> label(double size, engine::Color color, double w, double h, double x, double y,
                                       const std::string& text) const;
  void buildTitleMenu();
  void buildBar();
  void disposeAll();
  std::vector<std::shared_ptr<cv::DisplayObject>> menuElements() const;
  std::vector<std::shared_ptr<cv::DisplayObject>> barElements() const;

  cv::Framework& framework_;
  const AtlasSets& atlas_;
  const vnk::VNK& profile_;
  bool deluxe_;
  HudActions actions_;
  std::shared_ptr<cv::Layer> layer_;
  TitleMenu menu_;
  Bar bar_;
  LevelSelector selector_;
  int selectedLevel_ = 1;
  std::shared_ptr<cv::Animation> notificationFade_;
  bool isShowingMenu_ = false;
  bool barShowing_ = false;
};

}  // namespace game
