#pragma once
// `playhaven`: cross-promotion content (other apps' adverts and announcements) at named
// placements, on iOS only and in both editions. Nothing in the game asks for content.
#include <string>

#include "game/services/ServiceSettings.h"
#include "game/services/bridge/PlayhavenBridge.h"
#include "vnk/VNK.h"

namespace game {

class Playhaven {
public:
  static constexpr const char* PLACEMENT_MENU = "mainmenu";
  static constexpr const char* PLACEMENT_MORE_GAMES = "moregames";
  static constexpr const char* PLACEMENT_MENU_ADS = "mainmenuads";
  static constexpr const char* PLACEMENT_MORE_GAMES_ADS = "moregamesads";
  static constexpr const char* PLACEMENT_URGENT_MENU = "mainmenuurgent";
  static constexpr const char* PLACEMENT_ADS = "ads";

  Playhaven(const vnk::VNK& vnk, PlayhavenSettings settings, PlayhavenBridge& bridge)
      : vnk_(vnk), settings_(std::move(settings)), bridge_(bridge) {}

  // Starts the service with the token and its secret.
  void init() {
    if (vnk_.isiOS()) bridge_.init(settings_.APP_ID, settings_.SECRET_TOKEN);
  }
  // Asks for the content of a placement, passed on unchanged.
  void getContent(const std::string& placement) {
    if (vnk_.isiOS()) bridge_.getContent(placement);
  }

private:
  const vnk::VNK& vnk_;
  const PlayhavenSettings settings_;
  PlayhavenBridge& bridge_;
};

}  // namespace game
