#pragma once
// The game engine's calls into the platform services: the leaderboard total and the ad policy's
// interstitials after a level is cleared or lost.
#include "game/engine/GameEngineHooks.h"

namespace app {

class Context;

class ServiceHooks : public game::GameEngineHooks {
public:
  explicit ServiceHooks(Context& ctx) : ctx_(ctx) {}
  void submitScore(int totalStars) override;
  void showLevelUpAds() override;
  void showGameOverAds() override;

private:
  Context& ctx_;
};

}  // namespace app
