#pragma once
// The app bridge of tests: records every link it is asked to open, answers a scripted result,
// and lets the test fire lifecycle events and press the back key.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/delegate/AppBridge.h"

namespace game {

class RecordingAppBridge : public AppBridge {
public:
  void setListener(AppEvent event, EventHandler handler) override {
    handlers[event] = std::move(handler);
    ++bindings;
  }
  void setBackButtonListener(BackKeyHandler handler) override {
    backKey = std::move(handler);
    ++bindings;
  }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return openAnswer;
  }
  engine::Json getUserDefaultsProp(const std::string& key, const std::string& type) override {
    prefTypes.push_back(type);
    auto it = prefs.find(key);
    return it == prefs.end() ? engine::Json(nullptr) : it->second;
  }
  void setUserDefaultsProp(const std::string& key, const engine::Json& value) override { prefs[key] = value; }

  // Delivers a lifecycle event as the platform would; false when no handler is bound.
  bool fire(AppEvent event) {
    auto it = handlers.find(event);
    if (it == handlers.end() || !it->second) return false;
    it->second();
    return true;
  }
  // Presses the back key: the handler's answer, or none when nothing is bound.
  std::optional<bool> pressBack() { return backKey ? std::optional<bool>(backKey()) : std::nullopt; }

  std::map<AppEvent, EventHandler> handlers;
  BackKeyHandler backKey;
  int bindings = 0;
  std::vector<std::string> openedUrls;
  bool openAnswer = true;
  std::map<std::string, engine::Json> prefs;
  std::vector<std::string> prefTypes;
};

}  // namespace game
