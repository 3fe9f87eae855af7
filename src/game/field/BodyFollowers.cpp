/*
 * Runs a small action in the tree whose every update copies body positions to the paired sprites,
 * dropping dead pairs first.
 */
#include "game/field/BodyFollowers.h"

#include <algorithm>

namespace game {

namespace {

class FollowAction : public engine::Action {
public:
  explicit FollowAction(BodyFollowers& followers) : followers_(followers) {}

protected:
  void onUpdate(double /*dt*/) override { followers_.update(); }

private:
  // A plain reference, so the followers must outlive the running action or stop it first.
  BodyFollowers& followers_;
};

}  // namespace

void BodyFollowers::start(engine::ActionTree& tree) {
  // A second start while running would move every sprite twice per frame.
  if (engine::isActionRunning(action_)) return;
  action_ = tree.start(std::static_pointer_cast<engine::Action>(std::make_shared<FollowAction>(*this)));
}

void BodyFollowers::stop() { engine::stopAction(action_); }

void BodyFollowers::follow(const std::shared_ptr<engine::Prop>& sprite, engine::Body body) {
  if (!sprite) return;
  const engine::Vec2 p = body.position();
  sprite->setLoc(p.x, p.y);
  pairs_.push_back({sprite, body});
}

void BodyFollowers::update() {
  // Pruning comes first so that no position is read from an invalid body.
  std::erase_if(pairs_, [](const Pair& p) { return p.sprite.expired() || !p.body.isValid(); });
  for (const Pair& p : pairs_) {
    if (auto s = p.sprite.lock()) {
      const engine::Vec2 pos = p.body.position();
      s->setLoc(pos.x, pos.y);
    }
  }
}

}  // namespace game
