/*
 * Queues commands on an animation and plays them in order over its target props. The builder
 * methods append command objects; playing copies that list into a pass, which starts a command,
 * polls it and moves on once it answers that it has ended. Timed commands hang an engine action in
 * the action tree, and the end of that action wakes the pass. Commands with child animations start
 * them as passes of their own, whose end wakes the parent in the same way. Pausing, stopping and
 * throttling reach both the play contexts, which the pass reads, and the commands, which hold the
 * running actions.
 */
#include "cv/display/Animation.h"

#include <algorithm>
#include <cmath>

#include "cv/core/Framework.h"
#include "cv/display/PropUtil.h"
#include "engine/action/ActionGroup.h"
#include "engine/action/ActionTree.h"
#include "engine/action/StepCurve.h"
#include "engine/action/Tween.h"
#include "engine/gfx/Prop.h"

namespace cv {

using engine::Action;

namespace {
// Moves an action that hangs somewhere (running or frozen) under the new root.
void moveUnder(const std::shared_ptr<Action>& action, const std::shared_ptr<Action>& root) {
  // An action that is not attached stays out of the tree, so swapping roots does not hang in work
  // that has not been played or is already over.
  if (action && action->isAttached()) action->attach(root);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Commands

class Animation::Command {
public:
  // Called when a command's timed work ends, so the pass can go on in that same step.
  using Wake = std::function<void()>;
  virtual ~Command() = default;
  // Starts the command for a pass; wake is called when its timed work ends.
  virtual void play(Animation& anim, PlayContext& ctx, const Wake& wake) = 0;
  // Polled right after play, whenever wake is called, and once per frame while the command
  // runs; true once it has ended.
  virtual bool poll(Animation&, PlayContext&) { return true; }
  virtual void stop() {
    // Commands that return no action, such as the instant ones, fall through these defaults
    // untouched.
    if (auto a = action()) a->stop();
  }
  virtual void pause() {
    if (auto a = action()) a->setPaused(true);
  }
  virtual void resume(double throttle) {
    if (auto a = action()) {
      // The throttle is set before the pause is lifted, so the action goes on at the rate passed
      // in from its first step.
      a->setThrottle(throttle);
      a->setPaused(false);
    }
  }
  virtual void setThrottle(double throttle) {
    if (auto a = action()) a->setThrottle(throttle);
  }
  virtual void swapRoot(const std::shared_ptr<Action>& root) { moveUnder(action(), root); }
  // Drops the engine action (stopping it first).
  virtual void release() {
    if (auto a = action()) a->stop();
  }
  // The engine action doing the command's timed work, if any.
  virtual std::shared_ptr<Action> action() const { return nullptr; }
};

namespace {

using Command = Animation::Command;

// Keeps the default poll, which answers true, so the pass applies it and goes on to the next
// command in the same step.
class InstantCommand : public Command {
public:
  explicit InstantCommand(std::function<void(engine::Prop&)> apply) : apply_(std::move(apply)) {}
  void play(Animation& anim, PlayContext&, const Wake&) override {
    for (auto& t : anim.liveTargets()) apply_(*t);
  }
private:
  std::function<void(engine::Prop&)> apply_;
};

class CallFuncCommand : public Command {
public:
  explicit CallFuncCommand(std::function<void(Animation&)> f) : f_(std::move(f)) {}
  void play(Animation& anim, PlayContext&, const Wake&) override {
    if (f_) f_(anim);
  }

private:
  std::function<void(Animation&)> f_;
};

// The common part of the commands that run one action of their own under the tree's root:
// stopping the chain stops that action, and release lets it go.
template <class A>
class OwnActionCommand : public Command {
public:
  std::shared_ptr<Action> action() const override { return own_; }
  void release() override {
    // Once the action is gone, the subclasses' play returns early and their poll reports the
    // command as ended, so a released command cannot hold up a pass.
    if (own_) own_->stop();
    own_.reset();
  }

protected:
  OwnActionCommand(engine::ActionTree& tree, std::shared_ptr<A> own) : tree_(&tree), own_(std::move(own)) {}

  engine::ActionTree* tree_;
  std::shared_ptr<A> own_;
};

// Runs one tween per live target inside a single group, so the command ends when the group is
// done.
class TweenCommand : public OwnActionCommand<engine::ActionGroup> {
public:
  TweenCommand(engine::ActionTree& tree, bool seek, std::vector<std::pair<int, double>> values, double sec,
               engine::EaseType ease, std::function<void(engine::Prop&)> before, bool seekRot)
      : OwnActionCommand(tree, engine::ActionGroup::create()),
        seek_(seek),
        values_(std::move(values)),
        sec_(sec),
        ease_(ease),
        before_(std::move(before)),
        seekRot_(seekRot) {}

  void play(Animation& anim, PlayContext&, const Wake& wake) override {
    // Cleared on each play because a loop can replay the command. With no live target it stays
    // false and poll answers true at once, so the chain does not wait out the duration.
    started_ = false;
    auto targets = anim.liveTargets();
    if (targets.empty() || !own_) return;
    own_->setOnStop(wake);
    for (auto& t : targets) {
      // The start values must be on the prop before its tween runs; the fades rely on this to
      // begin from their own colour instead of the current one.
      if (before_) before_(*t);
      std::vector<engine::AttrValue> vals;
      for (auto [attr, v] : values_) {
        double value = v;
        // The angle is worked out here and not at queue time, since it depends on how far each
        // target is turned when the command starts.
        if (seekRot_ && attr == engine::AttrRotation) value = Animation::correctSeekAngle(t->getRot(), v, true);
        vals.push_back({attr, value});
      }
      std::weak_ptr<engine::AttributeTarget> weak = std::static_pointer_cast<engine::AttributeTarget>(t);
      auto tw = seek_ ? engine::Tween::seek(weak, vals, sec_, ease_) : engine::Tween::move(weak, vals, sec_, ease_);
      own_->add(tw);
    }
    own_->attach(tree_->root());
    started_ = true;
  }
  bool poll(Animation&, PlayContext&) override { return !started_ || !own_ || own_->isDone(); }
private:
  bool seek_;
  std::vector<std::pair<int, double>> values_;
  double sec_;
  engine::EaseType ease_;
  std::function<void(engine::Prop&)> before_;
  bool seekRot_;
  bool started_ = false;
};

class WaitCommand : public OwnActionCommand<engine::Timer> {
public:
  WaitCommand(engine::ActionTree& tree, double sec) : OwnActionCommand(tree, engine::Timer::create(sec)) {}
  void play(Animation&, PlayContext&, const Wake& wake) override {
    if (!own_) return;
    own_->setOnStop(wake);
    own_->attach(tree_->root());
  }
  bool poll(Animation&, PlayContext&) override { return !own_ || own_->isDone(); }
};

// Steps the deck index of the targets through a list, where the duration is the time per index and
// not for the whole list.
class MoveIndexCommand : public OwnActionCommand<engine::ActionGroup> {
public:
  MoveIndexCommand(engine::ActionTree& tree, std::vector<int> indexes, double sec, engine::TimerMode mode)
      : OwnActionCommand(tree, engine::ActionGroup::create()), indexes_(std::move(indexes)), sec_(sec), mode_(mode) {}
  void play(Animation& anim, PlayContext&, const Wake& wake) override {
    if (!own_) return;
    // The old callback goes first: a looping group from an earlier play may still be attached, and
    // stopping it must not wake the pass.
    own_->setOnStop(nullptr);
    if (own_->isAttached()) own_->stop();
    // A looping one runs on in the background: its end says nothing to the chain.
    if (mode_ != engine::TimerMode::Loop) own_->setOnStop(wake);
    std::vector<engine::CurveKey> keys;
    for (std::size_t i = 0; i < indexes_.size(); ++i)
      keys.push_back({sec_ * static_cast<double>(i), double(indexes_[i])});
    for (auto& t : anim.liveTargets()) {
      auto curve = engine::StepCurve::create(std::static_pointer_cast<engine::AttributeTarget>(t),
                                             engine::AttrDeckIndex, keys, engine::CurveMode::Step, mode_);
      // The last key only marks when the last index appears, so the span adds its display time.
      // Three indexes at 0.1 seconds have keys at 0, 0.1 and 0.2 and a span of 0.3.
      curve->setSpan(sec_ * static_cast<double>(indexes_.size()));
      own_->add(curve);
    }
    own_->attach(tree_->root());
  }
  // A loop counts as ended right after it starts, which lets the following commands run while the
  // index keeps changing.
  bool poll(Animation&, PlayContext&) override { return mode_ == engine::TimerMode::Loop || !own_ || own_->isDone(); }
private:
  std::vector<int> indexes_;
  double sec_;
  engine::TimerMode mode_;
};

// The common part of the commands that play child animations.
class ChildrenCommand : public Command {
public:
  ChildrenCommand(Animation::Children children, bool rememberedAutoRelease)
      : children_(std::move(children)), autoRelease_(rememberedAutoRelease) {}
  void stop() override {
    for (auto& c : children_) c->stop();
  }
  void pause() override {
    // A child that is not running is passed over; it may have finished already or may not have had
    // its turn yet.
    for (auto& c : children_)
      if (c->isRunning()) c->pause();
  }
  void resume(double throttle) override {
    for (auto& c : children_) {
      matchThrottle(*c, throttle);
      if (c->isRunning()) c->resume();
    }
  }
  // Left empty because the subclasses compare each child's throttle with the parent's in play and
  // poll, and pass on a difference there.
  void setThrottle(double) override {}
  void swapRoot(const std::shared_ptr<Action>& root) override {
    for (auto& c : children_) c->swapRootAction(root);
  }
  void release() override {}

protected:
  static void matchThrottle(Animation& child, double throttle) {
    if (child.getThrottle() != throttle) child.setThrottle(throttle);
  }
  Animation::Children children_;
  bool autoRelease_;
};

// Starts its children together and ends when the number of completions reaches the number of
// children. An empty list meets that at once.
class ParallelCommand : public ChildrenCommand {
public:
  using ChildrenCommand::ChildrenCommand;
  void play(Animation& anim, PlayContext&, const Wake& wake) override {
    // Each play gets a new counter. The callbacks hold it weakly, so a completion belonging to an
    // earlier play cannot count towards this one.
    count_ = std::make_shared<std::size_t>(0);
    for (auto& c : children_) {
      if (autoRelease_) c->autoRelease();
      matchThrottle(*c, anim.getThrottle());
      if (c->isRunning()) continue;  // a running child cannot report its completion
      std::weak_ptr<std::size_t> counter = count_;
      // The first callback counts the completion and the second wakes the parent after the child's
      // coroutine has stopped, so the count is already raised when the parent polls.
      c->playAsChild(
          [counter](Animation&, PlayContext&) {
            if (auto n = counter.lock()) ++*n;
          },
          wake);
    }
  }
  bool poll(Animation& anim, PlayContext& ctx) override {
    for (auto& c : children_) matchThrottle(*c, anim.getThrottle());
    return (count_ && *count_ >= children_.size()) || ctx.stopped;
  }

private:
  std::shared_ptr<std::size_t> count_;
};

// Plays its children one after another, keeping the position in index_ between polls.
class SequenceCommand : public ChildrenCommand {
public:
  using ChildrenCommand::ChildrenCommand;
  void play(Animation& anim, PlayContext&, const Wake& wake) override {
    index_ = 0;
    wake_ = wake;
    if (!children_.empty()) start(anim);
  }
  bool poll(Animation& anim, PlayContext& ctx) override {
    // Loops so that children which finish inside their own start cost no extra frame. With two
    // instant children before a timed one, a single poll moves the index from 0 to 2 and then
    // answers false.
    while (index_ < children_.size()) {
      Animation& child = *children_[index_];
      matchThrottle(child, anim.getThrottle());
      if (child.isRunning()) return false;
      // Checked before moving on, so that a stop during a child does not start the next one.
      if (ctx.stopped) return true;
      if (++index_ >= children_.size()) return true;
      start(anim);
    }
    return true;
  }

private:
  void start(Animation& anim) {
    Animation& child = *children_[index_];
    if (autoRelease_) child.autoRelease();
    matchThrottle(child, anim.getThrottle());
    child.playAsChild({}, wake_);
  }
  std::size_t index_ = 0;
  Wake wake_;
};

// Replays one child; a count of zero or less sets no limit, and the loop then lasts until it is
// stopped or the child is released.
class LoopCommand : public ChildrenCommand {
public:
  LoopCommand(std::shared_ptr<Animation> child, int count)
      : ChildrenCommand({std::move(child)}, false), limit_(count) {}
  void play(Animation& anim, PlayContext&, const Wake& wake) override {
    count_ = 0;
    wake_ = wake;
    matchThrottle(*children_[0], anim.getThrottle());
    children_[0]->playAsChild({}, wake_);
  }
  bool poll(Animation& anim, PlayContext& ctx) override {
    Animation& child = *children_[0];
    matchThrottle(child, anim.getThrottle());
    if (child.isRunning()) return false;
    if (ctx.stopped) return true;
    ++count_;
    if (limit_ > 0 && count_ > limit_) return true;
    // A released child ignores play, so without this an unlimited loop would poll forever over a
    // child that does nothing.
    if (child.isReleased()) return true;
    child.playAsChild({}, wake_);
    // Answers false even if the child has just finished within playAsChild. The next poll picks
    // that up, which keeps an unlimited loop over an instant child from spinning inside one step.
    return false;
  }

private:
  int limit_;
  int count_ = 0;
  Wake wake_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and queueing

std::shared_ptr<Animation> Animation::create(Framework& framework, Targets targets, Sec sec, Ease ease) {
  // The duration falls back to one second here, while the ease stays optional and is settled when
  // a tween is queued.
  return std::make_shared<Animation>(framework, std::move(targets), sec.value_or(1.0), ease);
}

std::shared_ptr<Animation> Animation::create(Framework& framework, std::shared_ptr<engine::Prop> target, Sec sec,
                                             Ease ease) {
  Targets targets;
  if (target) targets.push_back(std::move(target));
  return create(framework, std::move(targets), sec, ease);
}

Animation::Animation(Framework& framework, Targets targets, double sec, Ease ease)
    : EventDispatcher(&framework.eventCache), framework_(&framework), second_(sec), easeType_(ease) {
  // Null targets are dropped. The rest are kept as weak references, so an animation does not keep
  // its props alive.
  for (auto& t : targets)
    if (t) targets_.push_back(t);
}

Animation::~Animation() {
  for (auto& c : commands_) {
    // A running pass holds the animation shared, so none is left here, but a looping index change
    // can outlast its pass and has to be stopped.
    if (auto a = c->action()) a->stop();
  }
}

// Locks the targets afresh on each call: a prop destroyed since the last command is skipped, and
// those returned stay alive while the caller works on them.
std::vector<std::shared_ptr<engine::Prop>> Animation::liveTargets() const {
  std::vector<std::shared_ptr<engine::Prop>> out;
  for (const auto& w : targets_)
    if (auto t = w.lock()) out.push_back(t);
  return out;
}

Animation& Animation::queue(std::shared_ptr<Command> command) {
  // A pass works on its own copy of the list, so a command queued during play first runs at the
  // next play.
  commands_.push_back(std::move(command));
  return *this;
}

Animation& Animation::instant(std::function<void(engine::Prop&)> apply) {
  auto cmd = std::make_shared<InstantCommand>(std::move(apply));
  return queue(cmd);
}

Animation& Animation::tween(bool seek, std::vector<std::pair<int, double>> values, Sec sec, Ease ease,
                            std::function<void(engine::Prop&)> before, bool seekRot) {
  // Duration and ease are fixed when the command is queued: the call's own value first, then the
  // animation's, and for the ease the engine default last.
  auto cmd = std::make_shared<TweenCommand>(framework_->actions(), seek, std::move(values), sec.value_or(second_),
                                            ease.value_or(easeType_.value_or(engine::kDefaultEase)), std::move(before),
                                            seekRot);
  return queue(cmd);
}

Animation& Animation::setLeft(double v) {
  return instant([v](engine::Prop& p) { PropUtil::setLeft(p, v); });
}
Animation& Animation::setTop(double v) {
  return instant([v](engine::Prop& p) { PropUtil::setTop(p, v); });
}
Animation& Animation::setRight(double v) {
  return instant([v](engine::Prop& p) { PropUtil::setRight(p, v); });
}
Animation& Animation::setBottom(double v) {
  return instant([v](engine::Prop& p) { PropUtil::setBottom(p, v); });
}
Animation& Animation::setPos(double x, double y) {
  // Only x and y change; the prop's present depth is read at play time and written back.
  return instant([x, y](engine::Prop& p) { p.setLoc(x, y, p.getLocZ()); });
}
Animation& Animation::setLoc(double x, double y, double z) {
  return instant([x, y, z](engine::Prop& p) { p.setLoc(x, y, z); });
}
// The prop takes a single angle, so the first two arguments are ignored, as they are in moveRot
// and seekRot.
Animation& Animation::setRot(double, double, double z) {
  return instant([z](engine::Prop& p) { p.setRot(z); });
}
Animation& Animation::setScl(double x, double y, double z) {
  return instant([x, y, z](engine::Prop& p) { p.setScl(x, y, z); });
}
Animation& Animation::setAttr(int attr, double value) {
  return instant([attr, value](engine::Prop& p) { p.setAttr(attr, value); });
}
Animation& Animation::setIndex(int index) {
  return instant([index](engine::Prop& p) { p.setIndex(index); });
}
Animation& Animation::setColor(double r, double g, double b, double a) {
  return instant([=](engine::Prop& p) {
    p.setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
  });
}
Animation& Animation::setVisible(bool value) {
  return instant([value](engine::Prop& p) { p.setVisible(value); });
}
Animation& Animation::callFunc(std::function<void(Animation&)> func) {
  return queue(std::make_shared<CallFuncCommand>(std::move(func)));
}

Animation& Animation::moveLoc(double x, double y, double z, Sec sec, Ease ease) {
  return tween(false, {{engine::AttrX, x}, {engine::AttrY, y}, {engine::AttrZ, z}}, sec, ease);
}
Animation& Animation::seekLoc(double x, double y, double z, Sec sec, Ease ease) {
  return tween(true, {{engine::AttrX, x}, {engine::AttrY, y}, {engine::AttrZ, z}}, sec, ease);
}
Animation& Animation::moveRot(double, double, double z, Sec sec, Ease ease) {
  return tween(false, {{engine::AttrRotation, z}}, sec, ease);
}
Animation& Animation::seekRot(double, double, double z, Sec sec, Ease ease) {
  return tween(true, {{engine::AttrRotation, z}}, sec, ease, {}, true);
}
Animation& Animation::moveScl(double x, double y, double z, Sec sec, Ease ease) {
  return tween(false, {{engine::AttrScaleX, x}, {engine::AttrScaleY, y}, {engine::AttrScaleZ, z}}, sec, ease);
}
Animation& Animation::seekScl(double x, double y, double z, Sec sec, Ease ease) {
  return tween(true, {{engine::AttrScaleX, x}, {engine::AttrScaleY, y}, {engine::AttrScaleZ, z}}, sec, ease);
}
Animation& Animation::moveAttr(int attr, double value, Sec sec, Ease ease) {
  return tween(false, {{attr, value}}, sec, ease);
}
Animation& Animation::seekAttr(int attr, double value, Sec sec, Ease ease) {
  return tween(true, {{attr, value}}, sec, ease);
}

namespace {
std::vector<std::pair<int, double>> colorValues(double r, double g, double b, double a) {
  return {{engine::AttrColorR, r}, {engine::AttrColorG, g}, {engine::AttrColorB, b}, {engine::AttrColorA, a}};
}
std::function<void(engine::Prop&)> setColorTo(double r, double g, double b, double a) {
  return [=](engine::Prop& p) {
    p.setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
  };
}
}  // namespace

Animation& Animation::moveColor(double r, double g, double b, double a, Sec sec, Ease ease) {
  return tween(false, colorValues(r, g, b, a), sec, ease);
}
Animation& Animation::seekColor(double r, double g, double b, double a, Sec sec, Ease ease) {
  return tween(true, colorValues(r, g, b, a), sec, ease);
}
Animation& Animation::fadeIn(Sec sec, Ease ease) {
  // The whole colour is sought, not just the alpha, so a tint the target had before is replaced by
  // 1, 1, 1, 1 at the end.
  return tween(true, colorValues(1, 1, 1, 1), sec, ease, setColorTo(0, 0, 0, 0));
}
Animation& Animation::fadeOut(Sec sec, Ease ease) {
  return tween(true, colorValues(0, 0, 0, 0), sec, ease, setColorTo(1, 1, 1, 1));
}
Animation& Animation::fadeInAlpha(double r, double g, double b, double a, Sec sec, Ease ease) {
  // The given alpha is the starting point only: 0.25 rises to 1 while red, green and blue hold the
  // given values.
  return tween(true, colorValues(r, g, b, 1), sec, ease, setColorTo(r, g, b, a));
}
Animation& Animation::fadeOutAlpha(double r, double g, double b, double a, Sec sec, Ease ease) {
  return tween(true, colorValues(r, g, b, 0), sec, ease, setColorTo(r, g, b, a));
}

Animation& Animation::moveIndex(std::vector<int> indexes, Sec sec, engine::TimerMode mode) {
  // The default duration also applies per index, so four indexes on an animation of one second
  // take four seconds.
  auto cmd = std::make_shared<MoveIndexCommand>(framework_->actions(), std::move(indexes), sec.value_or(second_), mode);
  return queue(cmd);
}

Animation& Animation::wait(double sec) { return queue(std::make_shared<WaitCommand>(framework_->actions(), sec)); }

Animation& Animation::parallel(Children children) {
  // The child commands dereference their children without a check, so nulls must go before the
  // list is stored.
  std::erase(children, nullptr);
  children_ = children;
  // The auto-release flag is read now, so autoRelease has to be called before parallel or sequence
  // for the children to receive it.
  return queue(std::make_shared<ParallelCommand>(std::move(children), autoRelease_));
}

Animation& Animation::sequence(Children children) {
  std::erase(children, nullptr);
  children_ = children;
  return queue(std::make_shared<SequenceCommand>(std::move(children), autoRelease_));
}

Animation& Animation::loop(int count, std::shared_ptr<Animation> child) {
  if (!child) return *this;
  children_.push_back(child);
  // The loop does not pass auto-release on to its child, since a child released after its first
  // pass could not be replayed.
  return queue(std::make_shared<LoopCommand>(std::move(child), count));
}

// ---------------------------------------------------------------------------------------------
// Playing

Animation& Animation::play(std::function<void(Animation&, PlayContext&)> onComplete) {
  auto ctx = std::make_shared<PlayContext>();
  ctx->onComplete = std::move(onComplete);
  return play(ctx);
}

// One pass over the command list, run by an engine coroutine once per frame and, in between,
// whenever a command's timed work ends (wake), so the next command starts in the step the one
// before it ended instead of a frame later.
struct Animation::Pass {
  // Held shared, so an animation goes on playing even if its creator has let go of it.
  std::shared_ptr<Animation> anim;
  std::shared_ptr<PlayContext> ctx;
  // A copy, so that clearing or extending the animation's list in the middle of a pass cannot
  // shift the index.
  std::vector<std::shared_ptr<Command>> commands;
  std::size_t index = 0;
  bool started = false;
  bool inStep = false;     // the pass is walking its commands right now
  bool ended = false;      // the walk has answered that the pass is over
  bool completed = false;  // the pass reached the end of its chain
  std::weak_ptr<Action> coroutine;
  std::weak_ptr<Pass> self;
  // Run once the coroutine of a completed pass has stopped (a parent goes on from there).
  std::function<void()> onEnd;
};

Animation& Animation::play(std::shared_ptr<PlayContext> context) { return startPass(std::move(context), false, {}); }

Animation& Animation::playAsChild(std::function<void(Animation&, PlayContext&)> onComplete,
                                  std::function<void()> onPassEnd) {
  // The callbacks of this call are dropped in that case.
  if (running_) return play();  // a running child goes on (resumed when paused) and reports nothing
  auto ctx = std::make_shared<PlayContext>();
  ctx->onComplete = std::move(onComplete);
  return startPass(ctx, true, std::move(onPassEnd));
}

// Walks as many commands as can finish in this step and answers true when the pass is over, either
// completed or stopped. The coroutine and the wake callbacks both enter here.
bool Animation::runPass(Pass& s) {
  s.inStep = true;
  auto walk = [&s]() {
    if (s.ctx->stopped) return true;
    while (s.index < s.commands.size()) {
      Command& cmd = *s.commands[s.index];
      if (!s.started) {
        // Counted from 1; 0 means that no command has been reached yet.
        s.ctx->currentCommand = s.index + 1;
        cmd.setThrottle(s.anim->throttle_);
        // A pause holds back a command that has not started; started stays false, so the same
        // command is tried again in the next step.
        if (s.ctx->paused) return false;
        s.started = true;
        cmd.play(*s.anim, *s.ctx, wakeOf(s.self.lock()));
      }
      if (!cmd.poll(*s.anim, *s.ctx)) return false;
      // The command may have stopped the animation itself, for example through callFunc, and then
      // the rest of the chain must not run.
      if (s.ctx->stopped) return true;
      s.started = false;
      ++s.index;
    }
    s.completed = true;
    s.anim->complete(s.ctx);
    return true;
  };
  const bool ended = walk();
  s.inStep = false;
  if (ended) s.ended = true;
  return ended;
}

std::function<void()> Animation::wakeOf(const std::shared_ptr<Pass>& pass) {
  std::weak_ptr<Pass> weak = pass;
  return [weak]() {
    auto p = weak.lock();
    // An action can end while the pass is still inside play. Walking the list again from there
    // would nest two walks, and the poll that follows play notices the end anyway.
    if (!p || p->inStep || p->ended || p->ctx->stopped) return;
    Animation& anim = *p->anim;
    if (!anim.running_ || anim.released_) return;
    auto co = p->coroutine.lock();
    // A pass that stands still (its root swapped out) or has stopped is not woken.
    if (!co || co->isDone() || !co->isAttached()) return;
    // Stopping the coroutine here ends the pass in this step and fires its stop callback, through
    // which a waiting parent goes on.
    if (runPass(*p)) co->stop();
  };
}

Animation& Animation::startPass(std::shared_ptr<PlayContext> context, bool runNow, std::function<void()> onPassEnd) {
  // Playing a running animation starts no second pass: it resumes a paused one, and the new
  // context is not used.
  if (running_) {
    if (paused_) resume();
    return *this;
  }
  if (released_) return *this;  // a released animation has nothing left to play
  running_ = true;
  auto ctx = context ? std::move(context) : std::make_shared<PlayContext>();
  // The context may come from the caller and have served an earlier play, so its state is reset.
  ctx->stopped = false;
  ctx->paused = false;
  ctx->currentCommand = 0;
  contexts_.push_back(ctx);

  auto pass = std::make_shared<Pass>();
  pass->anim = shared_from_this();
  pass->ctx = ctx;
  pass->commands = commands_;
  pass->onEnd = std::move(onPassEnd);
  pass->self = pass;
  std::erase_if(passes_, [](const auto& w) { return w.expired(); });
  // A wake may already have finished the pass, so ended is tested first to keep the chain from
  // completing twice.
  auto co = framework_->executors.callLoop([pass]() { return pass->ended || runPass(*pass); }).lock();
  pass->coroutine = co;
  passes_.push_back(co);
  if (co) {
    std::weak_ptr<Pass> weak = pass;
    co->setOnStop([weak]() {
      auto p = weak.lock();
      // A pass that was stopped did not complete and reports nothing to its parent.
      if (!p || !p->completed || !p->onEnd) return;
      // Moved out and cleared before the call, so it runs at most once even if it leads back here.
      auto onEnd = std::move(p->onEnd);
      p->onEnd = nullptr;
      onEnd();
    });
  }
  // A child reached by its parent's pass starts in that same step; the coroutine goes on from
  // the next one.
  if (runNow && co && runPass(*pass)) co->stop();
  return *this;
}

void Animation::complete(const std::shared_ptr<PlayContext>& context) {
  // The running state is cleared before the callback and the event, so either of them may call
  // play again.
  running_ = false;
  paused_ = false;
  std::erase(contexts_, context);
  auto keepAlive = shared_from_this();
  if (context->onComplete) context->onComplete(*this, *context);
  Event event(Event::COMPLETE);
  event.playContext = context;
  dispatchEvent(event);
  // Comes after the callback and the event, so both still find the commands and targets in place.
  if (autoRelease_) release();
}

void Animation::pause() {
  if (!running_ || paused_) return;
  paused_ = true;
  // The context flag keeps the pass from starting its next command, while the loop below freezes
  // the actions already running.
  for (auto& c : contexts_) c->paused = true;
  for (auto& cmd : commands_) cmd->pause();
}

void Animation::resume() {
  if (!running_ || !paused_) return;
  paused_ = false;
  for (auto& c : contexts_) c->paused = false;
  for (auto& cmd : commands_) cmd->resume(throttle_);
}

void Animation::stop() {
  if (!running_) return;
  running_ = false;
  paused_ = false;
  // The contexts must be marked before the commands are stopped: ending an action calls its wake,
  // which would otherwise carry the chain on to the next command. No completion is reported.
  for (auto& c : contexts_) c->stopped = true;
  for (auto& cmd : commands_) cmd->stop();
  contexts_.clear();
  // The passes end at once, so they no longer keep the animation alive.
  auto passes = passes_;
  passes_.clear();
  for (auto& p : passes) engine::stopAction(p);
}

void Animation::clear() {
  // Has no effect while the animation is running.
  if (!running_) commands_.clear();
}

void Animation::setThrottle(double factor) {
  // When idle, only the factor is kept; the pass hands it to each command just before starting it.
  if (running_)
    for (auto& cmd : commands_) cmd->setThrottle(factor);
  throttle_ = factor;
}

Animation& Animation::autoRelease() {
  autoRelease_ = true;
  return *this;
}

void Animation::release() {
  if (released_) return;
  // Set before the children are visited, so a second call returns at once. From here on play does
  // nothing.
  released_ = true;
  auto children = children_;
  for (auto& c : children) c->release();
  for (auto& cmd : commands_) cmd->release();
  commands_.clear();
  targets_.clear();
  contexts_.clear();
}

void Animation::swapRootAction(const std::shared_ptr<Action>& root) {
  if (!root) return;
  // The coroutines and the commands' actions have to move together; with only one of them under
  // the new root, the pass and its timed work would no longer advance side by side.
  for (auto& w : passes_) moveUnder(w.lock(), root);
  for (auto& cmd : commands_) cmd->swapRoot(root);
}

double Animation::correctSeekAngle(double current, double requested, bool zAxis) {
  // The loops bring the request within 180 degrees of the current angle: from 350, a request for
  // 10 becomes 370. With zAxis a full turn is then added in the direction of the request's sign,
  // giving 730.
  double a = requested;
  while (a - current > 180) a -= 360;
  while (current - a > 180) a += 360;
  if (zAxis) a += requested >= 0 ? 360 : -360;
  return a;
}

}  // namespace cv
