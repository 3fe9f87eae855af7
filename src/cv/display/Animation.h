#pragma once
// The tween sequencer: a chain of commands built by chained calls (instant changes, tweens,
// waits, frame steps, and groups of child animations played together, in order or in a loop),
// applied to one or more props and played in order by an engine coroutine. Engine actions do
// the tweening; the animation decides the order and what pausing, stopping and releasing do.
//
// Lifetimes: an animation is owned by shared_ptr; while a pass runs, the pass keeps it alive.
// Targets are held weakly: a target that dies is skipped. Everything timed hangs under the
// action tree's root current when it starts, so a root swap freezes a playing animation.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cv/event/EventDispatcher.h"
#include "engine/action/Ease.h"
#include "engine/action/Timer.h"

namespace engine {
class Action;
class Prop;
}  // namespace engine

namespace cv {

class Framework;
class Animation;

// The context of one play: its flags, the command running, and the completion callback.
struct PlayContext {
  bool stopped = false;
  bool paused = false;
  // The position (from 1) of the command running, 0 before the first.
  std::size_t currentCommand = 0;
  // Called with the animation and the context when the chain completes (not when stopped).
  std::function<void(Animation&, PlayContext&)> onComplete;
  // Anything the caller wants to carry along.
  std::any userData;
};

class Animation : public EventDispatcher, public std::enable_shared_from_this<Animation> {
public:
  using Targets = std::vector<std::shared_ptr<engine::Prop>>;
  using Children = std::vector<std::shared_ptr<Animation>>;
  using Ease = std::optional<engine::EaseType>;
  using Sec = std::optional<double>;

  // An animation of the targets with the default tween duration (1 s when none) and easing.
  static std::shared_ptr<Animation> create(Framework& framework, Targets targets = {}, Sec sec = {}, Ease ease = {});
  // An animation of one target.
  static std::shared_ptr<Animation> create(Framework& framework, std::shared_ptr<engine::Prop> target, Sec sec = {},
                                           Ease ease = {});
  Animation(Framework& framework, Targets targets, double sec, Ease ease);
  ~Animation() override;

  // Instant commands, applied to every target when the chain reaches them.
  Animation& setLeft(double v);
  Animation& setTop(double v);
  Animation& setRight(double v);
  Animation& setBottom(double v);
  Animation& setPos(double x, double y);
  Animation& setLoc(double x, double y, double z = 0);
  Animation& setRot(double x, double y, double z);
  Animation& setScl(double x, double y, double z = 1);
  Animation& setAttr(int attr, double value);
  Animation& setIndex(int index);
  Animation& setColor(double r, double g, double b, double a);
  Animation& setVisible(bool value);
  // Calls func with the animation once (not per target).
  Animation& callFunc(std::function<void(Animation&)> func);

  // Tweens; the command ends when every target's tween has finished.
  Animation& moveLoc(double x, double y, double z = 0, Sec sec = {}, Ease ease = {});
  Animation& seekLoc(double x, double y, double z = 0, Sec sec = {}, Ease ease = {});
  // Rotation in degrees; props turn about z only, x and y are kept for callers.
  Animation& moveRot(double x, double y, double z, Sec sec = {}, Ease ease = {});
  // To a rotation, corrected to the short way, with a full extra turn about z.
  Animation& seekRot(double x, double y, double z, Sec sec = {}, Ease ease = {});
  Animation& moveScl(double x, double y, double z = 0, Sec sec = {}, Ease ease = {});
  Animation& seekScl(double x, double y, double z = 1, Sec sec = {}, Ease ease = {});
  Animation& moveAttr(int attr, double value, Sec sec = {}, Ease ease = {});
  Animation& seekAttr(int attr, double value, Sec sec = {}, Ease ease = {});
  Animation& moveColor(double r, double g, double b, double a, Sec sec = {}, Ease ease = {});
  Animation& seekColor(double r, double g, double b, double a, Sec sec = {}, Ease ease = {});
  // Colour set to (0, 0, 0, 0), then tweened to (1, 1, 1, 1).
  Animation& fadeIn(Sec sec = {}, Ease ease = {});
  // Colour set to (1, 1, 1, 1), then tweened to (0, 0, 0, 0).
  Animation& fadeOut(Sec sec = {}, Ease ease = {});
  // Colour set to (r, g, b, a), then tweened to alpha 1.
  Animation& fadeInAlpha(double r = 1, double g = 1, double b = 1, double a = 0, Sec sec = {}, Ease ease = {});
  // Colour set to (r, g, b, a), then tweened to alpha 0.
  Animation& fadeOutAlpha(double r = 1, double g = 1, double b = 1, double a = 1, Sec sec = {}, Ease ease = {});

  // Frame steps of the deck index: indexes[i] from sec * i. A looping one runs on in the
  // background and the chain goes on; a play-once one makes the chain wait for its end.
  Animation& moveIndex(std::vector<int> indexes, Sec sec = {}, engine::TimerMode mode = engine::TimerMode::Loop);
  // Waits the given seconds.
  Animation& wait(double sec);
  // Plays the children together; ends when every child has completed or the parent stops.
  Animation& parallel(Children children);
  // Plays the children one after another.
  Animation& sequence(Children children);
  // Plays the child again and again: count + 1 times for a positive count, until stopped otherwise.
  Animation& loop(int count, std::shared_ptr<Animation> child);

  // Starts a pass (resumes when paused; nothing when already running). The context, when given,
  // is the one the pass uses.
  Animation& play(std::shared_ptr<PlayContext> context = nullptr);
  // Starts a pass with a completion callback.
  Animation& play(std::function<void(Animation&, PlayContext&)> onComplete);
  // Starts a pass for a parent's parallel, sequence or loop: its first commands run at once, in
  // the step the parent reached it, and onPassEnd runs once that pass has completed, so the
  // parent goes on in the same step instead of finding out a frame later.
  Animation& playAsChild(std::function<void(Animation&, PlayContext&)> onComplete, std::function<void()> onPassEnd);
  // Freezes every command while running.
  void pause();
  // Continues where pause left off.
  void resume();
  // Ends the pass at once without completion: neither onComplete nor "complete" comes.
  void stop();
  // Drops every command when not running.
  void clear();
  bool isRunning() const { return running_; }
  bool isPaused() const { return paused_; }
  // The speed factor of the engine actions.
  void setThrottle(double factor);
  double getThrottle() const { return throttle_; }
  // Marks the animation for release at the end of a complete pass; answers it.
  Animation& autoRelease();
  bool isAutoRelease() const { return autoRelease_; }
  // Releases the children, clears the engine actions and forgets commands, targets and contexts.
  void release();
  bool isReleased() const { return released_; }
  // Moves the whole running pass (its coroutine and every engine action of its commands, with
  // those of child animations) under the given action, so the chain goes on there.
  void swapRootAction(const std::shared_ptr<engine::Action>& root);

  // The targets still alive.
  std::vector<std::shared_ptr<engine::Prop>> liveTargets() const;
  // The number of queued commands.
  std::size_t commandCount() const { return commands_.size(); }
  // The children released with this animation.
  const Children& children() const { return children_; }

  // The angle equal to requested up to whole turns that lies within 180 degrees of current (a
  // difference of exactly 180 stays); about z one more whole turn in the requested direction.
  static double correctSeekAngle(double current, double requested, bool zAxis);

  // One command of the chain (internal).
  class Command;

private:
  struct Pass;
  Animation& startPass(std::shared_ptr<PlayContext> context, bool runNow, std::function<void()> onPassEnd);
  static bool runPass(Pass& pass);
  static std::function<void()> wakeOf(const std::shared_ptr<Pass>& pass);
  Animation& queue(std::shared_ptr<Command> command);
  Animation& instant(std::function<void(engine::Prop&)> apply);
  Animation& tween(bool seek, std::vector<std::pair<int, double>> values, Sec sec, Ease ease,
                   std::function<void(engine::Prop&)> before = {}, bool seekRot = false);
  void complete(const std::shared_ptr<PlayContext>& context);

  Framework* framework_;
  std::vector<std::weak_ptr<engine::Prop>> targets_;
  std::vector<std::shared_ptr<Command>> commands_;
  double second_;
  Ease easeType_;
  bool running_ = false;
  bool paused_ = false;
  double throttle_ = 1;
  bool autoRelease_ = false;
  bool released_ = false;
  std::vector<std::shared_ptr<PlayContext>> contexts_;
  Children children_;
  std::vector<std::weak_ptr<engine::Action>> passes_;
};

}  // namespace cv
