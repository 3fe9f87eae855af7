#pragma once
// The title menu as a scene of its own: a background layer with the menu picture, and a touch
// layer with the game's title, the play head under an invisible play button with its shadow,
// and the side buttons (micro-blog, no-ads in the free edition, fan page, options, credits, more
// games, leaderboard), each calling the game's own service. Play lets the play head finish its
// touch animation, then closes this scene and opens the game scene. Destroying the scene
// releases everything it made, the menu atlas included.
#include <memory>
#include <string>
#include <vector>

#include "cv/display/SceneHandler.h"
#include "game/menu/MenuLayout.h"

namespace cv {
class Button2;
class DisplayObject;
class Framework;
class Layer;
class Sprite;
}  // namespace cv
namespace vnk {
class VNK;
}

namespace game {

class AdsManager;
class AppDelegate;
class AtlasSets;
class DialogOpener;
class Facebook;
class HeadPlay;
class Sgs;
struct GameScenes;

class MenuScene : public cv::SceneHandler {
public:
  // Draw priorities on the touch layer (the background layer draws the picture alone).
  static constexpr int kBackgroundPriority = 1;
  static constexpr int kElementPriority = 5;
  static constexpr int kPlayHeadPriority = 9;
  static constexpr int kPlayButtonPriority = 10;
  // A held button shows its own frame at this share of its size.
  static constexpr double kPressedScale = 0.8;
  // Written when a touch reaches the scene itself.
  static constexpr const char* kTouchLogLine = "<>==###### TOUCH ";

  struct Services {
    cv::Framework& framework;
    const vnk::VNK& profile;
    AtlasSets& atlas;
    // The deluxe edition has no no-ads button.
    bool deluxe;
    // The scene Play opens in this one's place, and the registry of open scenes it is recorded
    // in as the game scene (the dialogs as the dialog).
    std::string gameSceneName;
    GameScenes& gameScenes;
    DialogOpener& dialogs;
    AppDelegate& appDelegate;
    Facebook& facebook;
    AdsManager& adsManager;
    Sgs& sgs;
  };

  // The menu's elements; noAdsButton only in the free edition.
  struct Elements {
    std::shared_ptr<cv::Sprite> background, title, shadow;
    std::shared_ptr<cv::Button2> playButton, twitterButton, noAdsButton, facebookButton, optionsButton, creditsButton,
        moreGamesButton, leaderboardButton;
    // Every element but the play head, in the order they were made.
    std::vector<std::shared_ptr<cv::DisplayObject>> all() const;
  };

  explicit MenuScene(Services services);
  ~MenuScene() override;

  // Loads the menu atlas and makes the two layers.
  void onCreate() override;
  // Builds the menu and starts the play head's breathing.
  void onStart() override;
  // Stops the play head, takes every element away, releases the menu atlas and asks the scene
  // manager to close the current scene.
  void onDestroy() override;
  // Logs kTouchLogLine.
  void onTouchDown(cv::Event& event) override;

  const Elements& elements() const { return e_; }
  const std::shared_ptr<HeadPlay>& playHead() const { return head_; }
  const std::shared_ptr<cv::Layer>& backgroundLayer() const { return bgLayer_; }
  const std::shared_ptr<cv::Layer>& touchLayer() const { return layer_; }
  const MenuLayout& layout() const { return layout_; }
  // Whether Play was clicked and the play head's touch animation is under way.
  bool isLeaving() const { return leaving_; }

private:
  void buildMenu();
  std::shared_ptr<cv::Sprite> frame(const std::string& name, double x, double y);
  std::shared_ptr<cv::Button2> button(const std::string& frameName, double x, double y, void (MenuScene::*action)());

  void onPlayClick();
  void onTwitterClick();
  void onNoAdsClick();
  void onFacebookClick();
  void onOptionsClick();
  void onCreditsClick();
  void onMoreGamesClick();
  void onLeaderboardClick();

  Services s_;
  MenuLayout layout_;
  std::shared_ptr<cv::Layer> bgLayer_;
  std::shared_ptr<cv::Layer> layer_;
  Elements e_;
  std::shared_ptr<HeadPlay> head_;
  bool leaving_ = false;
};

}  // namespace game
