/*
 * Passes the engine's score and ad calls to the Context's services, doing nothing for a service
 * that is not there.
 */
#include "app/ServiceHooks.h"

#include "app/Context.h"

namespace app {

void ServiceHooks::submitScore(int totalStars) {
  if (ctx_.sgs) ctx_.sgs->submitScore(std::nullopt, totalStars);
}

void ServiceHooks::showLevelUpAds() {
  if (ctx_.adsManager) ctx_.adsManager->showLevelUpAds();
}

void ServiceHooks::showGameOverAds() {
  if (ctx_.adsManager) ctx_.adsManager->showGameOverAds();
}

}  // namespace app
