#pragma once
// The app delegate's answers as far as the service wrappers need them, for runs where the
// delegate itself is not wired in yet: a fixed title and page, no store page, and links that do
// not open (no phone is there to open them). Opening is logged without the link, whose
// parameters may carry ids.
#include <string>

#include "engine/core/Log.h"
#include "game/services/ServiceAppDelegate.h"

namespace game {

class ServiceAppDelegateStandIn : public ServiceAppDelegate {
public:
  static constexpr const char* kName = "Brindlewick";
  static constexpr const char* kAppUrl = "https://www.varnoke.com/brindlewick/";

  explicit ServiceAppDelegateStandIn(const engine::Log& log) : log_(log) {}

  std::string name() const override { return kName; }
  std::string appUrl() const override { return kAppUrl; }
  std::string getAppStoreUrl() const override { return {}; }
  bool isFirstRun() const override { return true; }
  bool openUrl(const std::string& url) override;
  bool openRateAppPage() override;

private:
  const engine::Log& log_;
};

}  // namespace game
