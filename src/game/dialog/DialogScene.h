#pragma once
// The dialog scene "scripts/dialog": every pop-up of the game. Opened over the game scene with
// a request, it dims everything beneath, builds the one dialog the request names, keeps a small
// stack so a dialog can show a message over itself, calls back into the game through the
// request's functions, saves the settings when the options or pause dialog goes away, and
// releases the dialog art when it closes.
//
// Action buttons copy what they need and close the scene at once, without a transition, from
// inside their own click; only then do they call back. Closing stops every pop-out and reveal
// still running and destroys those dialogs, so no animation or timer outlives its parts.
#include <memory>
#include <optional>
#include <vector>

#include "cv/display/SceneHandler.h"
#include "engine/core/Types.h"
#include "game/dialog/DialogRequest.h"
#include "game/dialog/DialogServices.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Animation;
class Button2;
class Group;
class Layer;
class Sprite;
class TextLabel;
class View;
}  // namespace cv

namespace game {

class DialogKit;
class LevelSelectHelper;
struct VolumeSliders;

class DialogScene : public cv::SceneHandler, public std::enable_shared_from_this<DialogScene> {
public:
  // The common frame: board, optional title and close button, and the width of body texts.
  struct BasicDialog {
    std::shared_ptr<cv::Sprite> board;
    std::shared_ptr<cv::TextLabel> title;
    std::shared_ptr<cv::Button2> btnClose;
    double textWidth = 0;
  };
  // One dialog on the stack. Its parts lie on the dialog layer and in its group, which belongs
  // to no layer, so the stack moves, hides and destroys them as one.
  struct Dialog {
    std::shared_ptr<cv::Group> group;
    BasicDialog basicDialog;
    // The kind (none for the stacked reset-tutorial message) and the record it was built from.
    std::optional<DialogId> id;
    std::shared_ptr<DialogRequest> request;
    // What some kinds own besides their parts.
    std::unique_ptr<VolumeSliders> sliders;
    std::shared_ptr<LevelSelectHelper> levelGrid;
    std::shared_ptr<cv::View> view;
    // Level cleared: the lit stars and each button with its place.
    std::vector<std::shared_ptr<cv::Sprite>> litStars;
    std::vector<std::pair<std::shared_ptr<cv::Button2>, engine::Vec2>> parkedButtons;
    // A games-service sign-in button, when the dialog has one (no kind makes one).
    std::shared_ptr<cv::Button2> signInButton;
    // Timers and animations that act on its parts; stopped when it is destroyed.
    std::vector<vnk::TimerHandle> timers;
    std::vector<std::shared_ptr<cv::Animation>> animations;
    bool destroyed = false;
    ~Dialog();
  };
  using DialogPtr = std::shared_ptr<Dialog>;

  // The seconds of the pop-out and of the level-cleared reveal.
  static constexpr double kPopOutSeconds = 0.3;
  static constexpr double kFirstStarAt = 1.5;
  static constexpr double kStarInterval = 0.25;
  static constexpr double kStarGrowSeconds = 0.15;
  static constexpr double kButtonFadeSeconds = 0.25;

  DialogScene(DialogServices& services, DialogRequest request);
  ~DialogScene() override;

  // The scene handler's calls.
  void onCreate() override;
  void onDestroy() override;

  // The stack: push (popping the new dialog in over the one on top first, when asked), pop a
  // dialog out (0.3 s; the one beneath comes back at once), destroy one, and the close-button
  // test of the top dialog.
  void addDialog(const DialogPtr& dialog, bool popIn, bool hideCurrentDialog);
  void popInDialog(const DialogPtr& dialog, bool hideCurrentDialog);
  void popOutDialog(const DialogPtr& dialog);
  void showDialog(const DialogPtr& dialog);
  void hideDialog(const DialogPtr& dialog);
  void destroyDialog(const DialogPtr& dialog);
  // Takes the top dialog off the stack and pops it out (or destroys it at once); closes the
  // scene when none is left.
  void destroyTopDialog(bool popOut);
  bool hasCloseButton() const;

  // The buttons' actions, each with the record of the dialog whose button it is.
  void onCloseClick(const std::shared_ptr<DialogRequest>& params);
  void onRetryClick(const std::shared_ptr<DialogRequest>& params);
  void onMenuClick(const std::shared_ptr<DialogRequest>& params);
  void onNextLevelClick(const std::shared_ptr<DialogRequest>& params);
  void onYesClick(const std::shared_ptr<DialogRequest>& params, const DialogRequest::Callback& func);
  void onNoClick(const std::shared_ptr<DialogRequest>& params, const DialogRequest::Callback& func);
  void onResetTutClick();
  void onCreditsUrlClick(const std::string& url);
  // Closes the scene, then calls func when there is one.
  void onDialogContClick(const DialogRequest::Callback& func);
  // Help for the current game mode: the game has neither, so it does nothing.
  void onHelpClick() {}
  // A sign-in button shows "GOOGLE_SIGN_OUT.png" while the player is signed in to the games
  // service and "GOOGLE_SIGN_IN.png" otherwise (frames of the menu atlas, held tinted yellow);
  // a change of that state updates the options dialog's button, when it has one.
  void updateGoolePlayServiceButtonState(const std::shared_ptr<cv::Button2>& button);
  void onGooglePlayServicesStateChanged();
  // Whether the player is signed in to the games service; the game has no such service, so
  // none (never) unless one is given.
  std::function<bool()> isSignedInToGamesService;

  // What the scene holds, for its owner and tests.
  const std::vector<DialogPtr>& dialogs() const { return dialogs_; }
  const std::vector<DialogPtr>& poppingOut() const { return poppingOut_; }
  const std::shared_ptr<DialogRequest>& request() const { return request_; }
  const std::shared_ptr<cv::Layer>& backLayer() const { return backLayer_; }
  const std::shared_ptr<cv::Layer>& layer() const { return layer_; }
  bool didDimBg() const { return didDimBg_; }
  int dimCount() const { return dimCount_; }

private:
  // The frame and the kinds.
  std::shared_ptr<cv::Group> createDialogGroup() const;
  BasicDialog createBasicDialog(const std::shared_ptr<DialogRequest>& params, const std::shared_ptr<cv::Group>& group,
                                bool isSmallBoard);
  DialogPtr build(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createCreditsDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createOptionsDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createPauseGameDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createSelectLevelDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createLevelUpDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createGameOverDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createMessageDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr createYesNoDialog(const std::shared_ptr<DialogRequest>& params);
  DialogPtr newDialog(const std::shared_ptr<DialogRequest>& params, bool isSmallBoard);
  // A button of the dialog's group whose click runs action with this scene kept alive.
  std::shared_ptr<cv::Button2> addButton(const DialogPtr& dialog, const std::string& frame, const std::string& atlas,
                                         engine::Vec2 designPos,
                                         void (DialogScene::*action)(const std::shared_ptr<DialogRequest>&));
  void addSliders(const DialogPtr& dialog);
  void startReveal(const DialogPtr& dialog);
  // Closes this scene at once (no transition).
  void closeScene();
  // Stops what acts on a dialog's parts.
  static void stopWork(Dialog& dialog);

  DialogServices& s_;
  std::shared_ptr<DialogRequest> request_;
  std::shared_ptr<cv::Layer> backLayer_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<cv::Layer> listLayer_;
  std::unique_ptr<DialogKit> kit_;
  std::vector<DialogPtr> dialogs_;
  std::vector<DialogPtr> poppingOut_;
  bool didDimBg_ = false;
  int dimCount_ = 0;
  bool atlasLoaded_ = false;
  bool destroyed_ = false;
};

}  // namespace game
