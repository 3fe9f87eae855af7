#pragma once
// The named scene transitions the scene manager plays when a scene is opened, replaced or
// closed with an "animation" parameter. Each builds an animation, not yet played, that changes
// the two scenes' visibility, colour, scale and location over the given seconds (the request's,
// else the default of 0.4 s); the manager plays it and finishes the change when it completes.
// Either scene may be none. A transition puts the scene it brings in at its starting look at once,
// so no frame shows it at full size or full colour before its tween begins.
#include <functional>
#include <memory>
#include <string>

namespace cv {

class Animation;
class Framework;
class Scene;

class SceneAnimations {
public:
  using Transition = std::function<std::shared_ptr<Animation>(const std::shared_ptr<Scene>& current,
                                                              const std::shared_ptr<Scene>& next, double seconds)>;

  // The name of the child that removeDimmedLayer looks for.
  static constexpr const char* POPUP_LAYER = "SceneAnimationPopUpLayer";
  // The default duration at start.
  static constexpr double DEFAULT_SECOND = 0.4;

  explicit SceneAnimations(Framework& framework) : framework_(&framework) {}

  // Sets the duration of every later transition whose request gives none.
  void setDefaultSecond(double sec) { defaultSecond_ = sec; }
  double getDefaultSecond() const { return defaultSecond_; }

  // The transition of that name, or none when no transition has it.
  Transition get(const std::string& name);

  // Current hidden and next shown at once; nothing is tweened.
  std::shared_ptr<Animation> changeNow(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                       double seconds);
  // Next grows from half size and brightens from transparent black over the seconds; current untouched.
  std::shared_ptr<Animation> popIn(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                   double seconds);
  // Current shrinks to half size and darkens to transparent black over the seconds, then is hidden.
  std::shared_ptr<Animation> popOut(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                    double seconds);
  // Current fades out over the seconds, then next fades in over the seconds (twice the seconds in all).
  std::shared_ptr<Animation> fade(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                  double seconds);
  // Current fades out while next fades in, over the seconds.
  std::shared_ptr<Animation> crossFade(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                       double seconds);
  // Both scenes move by one screen height or width over the seconds; without a current scene, changeNow.
  std::shared_ptr<Animation> slideToTop(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                        double seconds);
  std::shared_ptr<Animation> slideToBottom(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                           double seconds);
  std::shared_ptr<Animation> slideToLeft(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                         double seconds);
  std::shared_ptr<Animation> slideToRight(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                          double seconds);

  // Makes the scene's child named POPUP_LAYER (at any depth) transparent; nothing without one.
  static void removeDimmedLayer(const std::shared_ptr<Scene>& scene);

  // The show step, at once: colour (1, 1, 1, 1), visible, left and top edges at 0, scale 1,
  // rotation 0.
  static void show(Scene& scene);

private:
  enum class Side { Top, Bottom, Left, Right };
  // Both scenes move by one screen towards the side; the next one comes in from the other side.
  std::shared_ptr<Animation> slide(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                                   double seconds, Side side);

  Framework* framework_;
  double defaultSecond_ = DEFAULT_SECOND;
};

}  // namespace cv
