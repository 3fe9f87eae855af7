/*
 * Runs the expansion check as a chain of delayed steps. start() asks the bridge for the check
 * after a second, and the done event bound in init() leads to the last status text and the first
 * scene. Each delay goes through later(), which keeps the timer handle so that the destructor can
 * cancel it.
 */
#include "game/services/GPApkExpansionLoader.h"

#include <sstream>

namespace game {

namespace {

std::string percentText(const char* stage, double percent) {
  std::ostringstream out;
  // The stream adds no trailing zeros: 42.5 gives "Downloading... 42.5%" and 100 gives
  // "Downloading... 100%".
  out << stage << percent << "%";
  return out.str();
}

}  // namespace

GPApkExpansionLoader::~GPApkExpansionLoader() {
  for (const vnk::TimerHandle& t : pending_) vnk::VNKTimer::cancelTimer(t);
}

void GPApkExpansionLoader::later(double seconds, std::function<void()> callback) {
  // Handles that are empty or no longer pending go first, so repeated progress reports do not pile
  // up finished timers.
  std::erase_if(pending_, [](const vnk::TimerHandle& t) { return !t || !t->isPending(); });
  pending_.push_back(timers_.startTimer(seconds, std::move(callback)));
}

void GPApkExpansionLoader::showStatus(const std::string& text) {
  if (statusLabel_) statusLabel_(text);
}

void GPApkExpansionLoader::init() {
  bridge_.init();
  bridge_.setListener(ApkExpansionBridge::DONE_CHECKING, [this](const BridgeArgs&) { onNotifyDoneChecking(); });
}

void GPApkExpansionLoader::start() {
  // Without a splash screen the check is still asked for; only layer_ stays unset.
  if (ExpansionSplash* splash = splash_ ? splash_() : nullptr) {
    splash->prepareBgForApkExpansionCheck();
    layer_ = splash->getLayer();
  }
  later(1.0, [this] { bridge_.checkExpansionFile(); });
}

void GPApkExpansionLoader::onNotifyDownloadProgress(double percent) {
  later(0.2, [this, percent] { showStatus(percentText("Downloading... ", percent)); });
}

void GPApkExpansionLoader::onNotifyValidateProgress(double percent) {
  later(0.2, [this, percent] { showStatus(percentText("Verifying... ", percent)); });
}

void GPApkExpansionLoader::onNotifyExtracting() {
  later(0.2, [this] { showStatus("Extracting..."); });
}

void GPApkExpansionLoader::onNotifyDoneChecking() {
  later(0.2, [this] { showStatus("Ready."); });
  // Both delays count from the report, so the scene is due 1.8 s after "Ready."
  later(2.0, [this] {
    if (showFirstScene_) showFirstScene_();
  });
}

}  // namespace game
