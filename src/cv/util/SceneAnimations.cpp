/*
 * Turns a transition name into a function that prepares two scenes and returns the animation
 * between them. The tweened transitions share one pattern: a parent animation without targets
 * holds child animations of the single scenes, joined in parallel or in sequence. Starting values
 * are set on the scenes directly while the animation is built, whereas hiding the outgoing scene
 * is queued behind its tween. A transition therefore changes the incoming scene even before the
 * result is played. The four slides differ only in the side they hand to one shared method.
 */
#include "cv/util/SceneAnimations.h"

#include "cv/display/Animation.h"
#include "cv/display/PropUtil.h"
#include "cv/display/Scene.h"

namespace cv {

SceneAnimations::Transition SceneAnimations::get(const std::string& name) {
  using Member = std::shared_ptr<Animation> (SceneAnimations::*)(const std::shared_ptr<Scene>&,
                                                                 const std::shared_ptr<Scene>&, double);
  // Static because member pointers belong to no particular object; the object is bound in the
  // lambda below.
  static const std::pair<const char*, Member> table[] = {
      {"changeNow", &SceneAnimations::changeNow},
      {"popIn", &SceneAnimations::popIn},
      {"popOut", &SceneAnimations::popOut},
      {"fade", &SceneAnimations::fade},
      {"crossFade", &SceneAnimations::crossFade},
      {"slideToTop", &SceneAnimations::slideToTop},
      {"slideToBottom", &SceneAnimations::slideToBottom},
      {"slideToLeft", &SceneAnimations::slideToLeft},
      {"slideToRight", &SceneAnimations::slideToRight},
  };
  for (const auto& entry : table) {
    if (name != entry.first) continue;
    const Member member = entry.second;
    // Holds this as a plain pointer, so the transition must not be called after this object is
    // destroyed.
    return [this, member](const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next, double seconds) {
      return (this->*member)(current, next, seconds);
    };
  }
  // An unknown name gives an empty function, which the caller must test for, since calling it
  // throws std::bad_function_call.
  return {};
}

// Clears what an earlier transition left on the scene, such as the half scale and transparent
// black that popOut ends with.
void SceneAnimations::show(Scene& scene) {
  scene.setColor(1, 1, 1, 1);
  scene.setVisible(true);
  PropUtil::setLeft(scene, 0);
  PropUtil::setTop(scene, 0);
  scene.setScl(1, 1, 1);
  scene.setRot(0);
}

void SceneAnimations::removeDimmedLayer(const std::shared_ptr<Scene>& scene) {
  if (!scene) return;
  if (auto dim = scene->getChildByName(POPUP_LAYER)) dim->setColor(0, 0, 0, 0);
}

std::shared_ptr<Animation> SceneAnimations::changeNow(const std::shared_ptr<Scene>& current,
                                                      const std::shared_ptr<Scene>& next, double) {
  // Hiding comes before showing, so a scene passed as both current and next ends up visible.
  if (current) current->setVisible(false);
  if (next) show(*next);
  // Nothing is queued on it, but callers still get an animation to play, as from the other
  // transitions.
  return Animation::create(*framework_);
}

std::shared_ptr<Animation> SceneAnimations::popIn(const std::shared_ptr<Scene>&, const std::shared_ptr<Scene>& next,
                                                  double seconds) {
  const double d = seconds;
  auto anim = Animation::create(*framework_, Animation::Targets{}, d);
  if (!next) return anim;
  show(*next);
  // Must follow show, which has just set full colour and full scale and would overwrite these
  // starting values.
  next->setColor(0, 0, 0, 0);
  next->setScl(0.5, 0.5, 1);
  // Colour and scale are separate animations joined by parallel, so both tweens run over the same
  // d seconds.
  auto colour = Animation::create(*framework_, next, d);
  colour->seekColor(1, 1, 1, 1, d);
  auto scale = Animation::create(*framework_, next, d);
  scale->seekScl(1, 1, 1, d);
  anim->parallel({colour, scale});
  return anim;
}

std::shared_ptr<Animation> SceneAnimations::popOut(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>&,
                                                   double seconds) {
  const double d = seconds;
  auto anim = Animation::create(*framework_, Animation::Targets{}, d);
  if (!current) return anim;
  auto colour = Animation::create(*framework_, current, d);
  // The hide is queued after the colour tween, so the scene stays visible until it is fully
  // transparent.
  colour->seekColor(0, 0, 0, 0, d).setVisible(false);
  auto scale = Animation::create(*framework_, current, d);
  scale->seekScl(0.5, 0.5, 1, d);
  anim->parallel({colour, scale});
  return anim;
}

namespace {

// The show step as commands of an animation of the scene.
Animation& queueShow(Animation& anim) {
  return anim.setColor(1, 1, 1, 1).setVisible(true).setLeft(0).setTop(0).setScl(1, 1, 1).setRot(0, 0, 0);
}

}  // namespace

std::shared_ptr<Animation> SceneAnimations::fade(const std::shared_ptr<Scene>& current,
                                                 const std::shared_ptr<Scene>& next, double seconds) {
  const double d = seconds;
  auto anim = Animation::create(*framework_, Animation::Targets{}, d);
  Animation::Children stages;
  // Done at once because next's own stage waits for current's to end; a next that is already
  // visible would otherwise show during the fade out.
  if (next) next->setColor(0, 0, 0, 0);
  if (current) {
    auto out = Animation::create(*framework_, current, d);
    out->setVisible(true).fadeOut(d).setVisible(false);
    stages.push_back(out);
  }
  if (next) {
    auto in = Animation::create(*framework_, next, d);
    // The show step is queued here, not called, so next is placed and made visible only when its
    // stage begins.
    queueShow(*in).fadeIn(d);
    stages.push_back(in);
  }
  // With seconds = 0.4 two stages take 0.8 s; if one scene is none, the single stage left takes
  // 0.4 s.
  anim->sequence(stages);
  return anim;
}

std::shared_ptr<Animation> SceneAnimations::crossFade(const std::shared_ptr<Scene>& current,
                                                      const std::shared_ptr<Scene>& next, double seconds) {
  const double d = seconds;
  auto anim = Animation::create(*framework_, Animation::Targets{}, d);
  Animation::Children both;
  if (current) {
    auto out = Animation::create(*framework_, current, d);
    out->setVisible(true).fadeOut(d).setVisible(false);
    both.push_back(out);
  }
  if (next) {
    // Both fades start together here, so next is reset at once instead of in a queued step; its
    // colour is cleared afterwards because show makes it opaque.
    show(*next);
    next->setColor(0, 0, 0, 0);
    auto in = Animation::create(*framework_, next, d);
    in->fadeIn(d);
    both.push_back(in);
  }
  anim->parallel(both);
  return anim;
}

// Gives both scenes the same offset and starts next at the opposite of it, so next arrives at 0 as
// current leaves. For a current of 960 by 640, Side::Top gives dx = 0 and dy = -640: current moves
// up by 640 while next's top goes from 640 to 0.
std::shared_ptr<Animation> SceneAnimations::slide(const std::shared_ptr<Scene>& current,
                                                  const std::shared_ptr<Scene>& next, double seconds, Side side) {
  // A slide moves by the current scene's size; with none to read it from the change is instant.
  if (!current) return changeNow(current, next, seconds);
  const double d = seconds;
  const double w = current->getWidth(), h = current->getHeight();
  const bool vertical = side == Side::Top || side == Side::Bottom;
  const double dx = side == Side::Left ? -w : side == Side::Right ? w : 0;
  const double dy = side == Side::Top ? -h : side == Side::Bottom ? h : 0;

  auto anim = Animation::create(*framework_, Animation::Targets{}, d);
  auto out = Animation::create(*framework_, current, d);
  if (side == Side::Top) out->setVisible(true);
  // A sideways slide first puts current at the origin; a vertical one moves it from where it
  // stands.
  if (!vertical) out->setLeft(0).setTop(0);
  out->moveLoc(dx, dy, 0, d).setVisible(false);
  Animation::Children both{out};

  if (next) {
    show(*next);
    if (vertical) {
      // Relies on show having put both edges at 0 and replaces only the top, leaving the left edge
      // aligned.
      PropUtil::setTop(*next, -dy);
    } else {
      PropUtil::setLeft(*next, -dx);
      PropUtil::setTop(*next, 0);
    }
    auto in = Animation::create(*framework_, next, d);
    in->moveLoc(dx, dy, 0, d);
    // Sets the edge to exactly 0 after the move, so rounding in the tween cannot leave next
    // slightly off.
    if (vertical)
      in->setTop(0);
    else
      in->setLeft(0);
    both.push_back(in);
  }
  anim->parallel(both);
  return anim;
}

std::shared_ptr<Animation> SceneAnimations::slideToTop(const std::shared_ptr<Scene>& current,
                                                       const std::shared_ptr<Scene>& next, double seconds) {
  return slide(current, next, seconds, Side::Top);
}
std::shared_ptr<Animation> SceneAnimations::slideToBottom(const std::shared_ptr<Scene>& current,
                                                          const std::shared_ptr<Scene>& next, double seconds) {
  return slide(current, next, seconds, Side::Bottom);
}
std::shared_ptr<Animation> SceneAnimations::slideToLeft(const std::shared_ptr<Scene>& current,
                                                        const std::shared_ptr<Scene>& next, double seconds) {
  return slide(current, next, seconds, Side::Left);
}
std::shared_ptr<Animation> SceneAnimations::slideToRight(const std::shared_ptr<Scene>& current,
                                                         const std::shared_ptr<Scene>& next, double seconds) {
  // With a current 960 wide, dx is 960: next's left edge starts at -960 and ends at 0.
  return slide(current, next, seconds, Side::Right);
}

}  // namespace cv
