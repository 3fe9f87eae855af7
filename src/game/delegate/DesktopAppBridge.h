#pragma once
// The app bridge of this machine. Nothing native exists here, so each call is logged and does
// nothing visible: links answer false and open nothing unless the settings allow handing web
// addresses to the system's browser. Preferences live in memory for the run. Hiding the window
// reads as the app resigning and entering the background, showing it again as the reverse.
#include <map>
#include <string>

#include "game/delegate/AppBridge.h"

namespace engine {
class Log;
}

namespace game {

class DesktopAppBridge : public AppBridge {
public:
  struct Settings {
    // Open http and https links with the system's URL handler (off: links open nothing).
    bool openLinksWithSystem = false;
  };

  DesktopAppBridge(const engine::Log& log, Settings settings) : log_(log), settings_(settings) {}

  void setListener(AppEvent event, EventHandler handler) override;
  void setBackButtonListener(BackKeyHandler handler) override;
  bool openUrl(const std::string& url) override;
  std::optional<std::string> getUserDefaultsProp(const std::string& key) override;
  void setUserDefaultsProp(const std::string& key, const std::string& value) override;

  // The back key was pressed: the bound handler's answer (true: the game consumed it), or none
  // when nothing is bound. A key left to the platform does nothing here.
  std::optional<bool> pressBack();

  // The window was hidden (false) or shown again (true): the lifecycle events of a simulated iOS.
  void onWindowShown(bool shown);

private:
  void fire(AppEvent event);

  const engine::Log& log_;
  Settings settings_;
  std::map<AppEvent, EventHandler> handlers_;
  BackKeyHandler backKey_;
  std::map<std::string, std::string> prefs_;
};

}  // namespace game
