#pragma once
// The native app bridge the delegate talks to: the iOS application object (lifecycle events,
// link opening, user defaults) and the Android helper (back key, link opening, shared
// preferences) behind one typed interface. ChannelAppBridge carries it over the service bridges'
// channel (the desktop's native side, or a recording one in tests); a phone port puts its native
// glue behind that channel. RecordingAppBridge is the delegate's own test fake.
#include <functional>
#include <string>

#include "engine/platform/Json.h"

namespace game {

// The iOS application's lifecycle events.
enum class AppEvent {
  didBecomeActive,
  willResignActive,
  willEnterForeground,
  didEnterBackground,
  willTerminate,
  openedFromUrl
};

class AppBridge {
public:
  using EventHandler = std::function<void()>;
  // Answers true when the game consumed the back key, false to leave it to the platform.
  using BackKeyHandler = std::function<bool()>;

  virtual ~AppBridge() = default;

  // Binds the handler of one lifecycle event (replacing an earlier one).
  virtual void setListener(AppEvent event, EventHandler handler) = 0;
  // Binds the handler of the Android back key.
  virtual void setBackButtonListener(BackKeyHandler handler) = 0;
  // Opens an outside link; true when it was opened.
  virtual bool openUrl(const std::string& url) = 0;
  // A stored preference read as the type named ("string", "bool", "int", ...; the iOS user
  // defaults read by type, the Android shared preferences ignore it); null when none is stored.
  virtual engine::Json getUserDefaultsProp(const std::string& key, const std::string& type) = 0;
  virtual void setUserDefaultsProp(const std::string& key, const engine::Json& value) = 0;
};

}  // namespace game
