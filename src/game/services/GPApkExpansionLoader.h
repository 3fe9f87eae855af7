#pragma once
// `GPApkExpansionLoader`: on a Google Play build, checks that the store's expansion file (the
// separate download of large assets) is present while the splash screen shows status texts,
// then opens the first scene. The check needs the phone's store: on the desktop the bridge never
// reports, so nothing here runs in a game; the game opens its scene by its own timer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/bridge/ApkExpansionBridge.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Layer;
}

namespace game {

// What the check needs of the splash screen.
class ExpansionSplash {
public:
  virtual ~ExpansionSplash() = default;
  // Makes the splash background ready to show the check's status.
  virtual void prepareBgForApkExpansionCheck() = 0;
  virtual std::shared_ptr<cv::Layer> getLayer() = 0;
};

class GPApkExpansionLoader {
public:
  using StatusLabel = std::function<void(const std::string& text)>;

  // splash answers the splash screen registered as `splash` (none when there is none);
  // showFirstScene opens the game's first scene.
  GPApkExpansionLoader(ApkExpansionBridge& bridge, vnk::VNKTimer& timers, std::function<ExpansionSplash*()> splash,
                       std::function<void()> showFirstScene)
      : bridge_(bridge), timers_(timers), splash_(std::move(splash)), showFirstScene_(std::move(showFirstScene)) {}
  ~GPApkExpansionLoader();
  GPApkExpansionLoader(const GPApkExpansionLoader&) = delete;
  GPApkExpansionLoader& operator=(const GPApkExpansionLoader&) = delete;

  // Starts the bridge, then binds its done event.
  void init();
  // Prepares the splash screen, keeps its layer, and asks for the check 1 s later.
  void start();
  // The folder holding the expansion's files.
  std::string getResourcesPath() { return bridge_.getResourcesPath(); }
  // The label status texts go to; the loader never makes one itself.
  void setStatusLabel(StatusLabel label) { statusLabel_ = std::move(label); }
  std::shared_ptr<cv::Layer> layer() const { return layer_.lock(); }

  // Status reports: each shows its text 0.2 s later.
  void onNotifyDownloadProgress(double percent);
  void onNotifyValidateProgress(double percent);
  void onNotifyExtracting();
  // Shows "Ready." 0.2 s later and opens the first scene 2 s after the report.
  void onNotifyDoneChecking();

private:
  void later(double seconds, std::function<void()> callback);
  void showStatus(const std::string& text);

  ApkExpansionBridge& bridge_;
  vnk::VNKTimer& timers_;
  std::function<ExpansionSplash*()> splash_;
  std::function<void()> showFirstScene_;
  StatusLabel statusLabel_;
  std::weak_ptr<cv::Layer> layer_;
  // Pending callbacks reach this object, so they are cancelled when it goes.
  std::vector<vnk::TimerHandle> pending_;
};

}  // namespace game
