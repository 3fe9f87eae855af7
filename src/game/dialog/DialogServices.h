#pragma once
// What the dialog scene reaches outside itself: the framework, the device profile and the
// dialog art, the saved records it reads and writes, the sound facade's master volumes, the app
// delegate's links and the game flow it calls back into. Empty functions are skipped, so a test wires only what it
// looks at.
#include <functional>
#include <string>

namespace cv {
class Framework;
}
namespace vnk {
class Audit;
class GameConfig;
class GameData;
class GameState;
class VNK;
class VNKTimer;
}  // namespace vnk

namespace game {

class AppDelegate;
class AtlasSets;

struct DialogServices {
  cv::Framework& framework;
  const vnk::VNK& profile;
  AtlasSets& atlases;
  vnk::VNKTimer& timer;
  vnk::GameData& gameData;
  vnk::GameConfig& gameConfig;
  vnk::GameState& state;
  // The saved progress the level grid shows.
  std::function<vnk::Audit()> audit;
  // The sound facade's master volumes (handed values in [0, 1]).
  std::function<void(double)> setMasterMusicVolume;
  std::function<void(double)> setMasterSoundVolume;
  // The about dialog's links and texts; none: its links open nothing.
  AppDelegate* appDelegate = nullptr;
  // Plays the button sound (the about dialog's links; buttons play it themselves).
  std::function<void()> playButtonSound;
  // The game flow: resume after the pause dialog, start a level, post a result, rebuild the
  // title menu.
  std::function<void()> resumeGame;
  std::function<void(int level)> newGame;
  std::function<void()> postFacebook;
  std::function<void()> postTwitter;
  std::function<void()> createHUD;
  // Records an analytics event (none in the deluxe edition, or when analytics is absent).
  std::function<void(const std::string&)> logAnalyticsEvent;
  // Told when the dialog scene is destroyed (the registry of open scenes forgets it).
  std::function<void()> onDialogSceneDestroyed;
};

}  // namespace game
