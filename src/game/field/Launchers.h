#pragma once
// The cannon at the lower left of the play field: deck, barrel turning towards the aim, the
// loaded gift at the muzzle, the spring pusher, the smoke of a launch, the red trajectory dots
// of the current aim and the faded dots of the previous launch. It makes each launched gift's
// body, pushes it with the wind every 1/60 s while it flies and removes it once its launch has
// ended. It owns every timer it starts and cancels them (removing pending gifts) when destroyed.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "cv/display/Animation.h"
#include "cv/display/SpriteSheet.h"
#include "engine/core/Types.h"
#include "game/field/CannonHost.h"
#include "game/field/FieldServices.h"
#include "game/field/PhysicsRecord.h"
#include "game/field/SpriteAccessors.h"

namespace game {

// A launched gift.
struct GiftRecord : PhysicsRecord {
  GiftRecord() : PhysicsRecord(RecordTag::Gift) {}
  double radius = 0;
  int giftId = 0;
  std::shared_ptr<cv::Sprite> sprite;
  std::shared_ptr<cv::Animation> moveRotAnim;
  bool isCollided = false;       // set at the beginning of any contact, cleared at its end
  bool isPrepareDelete = false;  // due for removal
  bool isLaunchEnded = false;    // its launch has ended; later contacts change nothing
  bool isRemoved = false;        // sprite and body are gone
  vnk::TimerHandle removalTimer;
  // The parachutes it touches now. A parachute's body goes within the step that brought the
  // touch, and the end of that contact is never reported, so a touch lasts while its fixture
  // exists.
  std::vector<engine::Fixture> parachuteContacts;
  // Whether any contact holds the gift now: one begun and not ended, or a parachute still there.
  bool isTouching();
};

class Launchers : public SpriteAccessors<Launchers> {
public:
  static constexpr double kGiftMass = 8;
  // The step of the trajectory preview formula.
  static constexpr double kTrajectoryStep = 0.01644444;

  Launchers(const FieldServices& services, CannonHost& host, std::shared_ptr<cv::Layer> layer,
            std::shared_ptr<engine::PhysicsWorld> physicsWorld, double posX, double posY, int pri);
  ~Launchers();
  Launchers(const Launchers&) = delete;
  Launchers& operator=(const Launchers&) = delete;

  // Aims at a touch point: turns the barrel, places the loaded gift, smoke and pusher, keeps the
  // impulse and draws the dots.
  void progressDrawPath(double x, double y);
  // Launches the loaded gift once the pusher has sprung (0.05 s).
  void fireGift();
  void hidePath();
  void showPreviousGuidePoints();
  void hidePreviousGuidePoints();
  void drawPath(double linearX, double linearY);
  engine::Vec2 getTrajectoryPoint(double posX, double posY, double linearX, double linearY, double n) const;
  // Loads the next colour (the engine draws it and marks its targets).
  void reloadGift();
  // Forgets the previous launch, so the next reload shows no faded path.
  void reset() { previousLinear_.reset(); }
  // Whether a point takes hold of the cannon: strictly inside the square round the barrel.
  bool isTouchOnLauchers(double x, double y) const;
  engine::Vec2 getCannonBarPos() const { return barPos_; }
  // Calls the callback at once; removes the gift after `delay` seconds (at once without one).
  // Harmless for a gift already removed or due.
  void deleteGift(const std::shared_ptr<GiftRecord>& gift, const std::function<void()>& callback = {},
                  std::optional<double> delay = {});
  // Stops the wind and removes the last launched gift at once; a launch waiting for its pusher
  // is called off.
  void destroyLoadedGift();
  // The wind tick: adds the wind to the flying gift's velocity now and every 1/60 s.
  void loop();
  void stopLoop();
  void destroy();

  // The contact handler of every launched gift.
  void onGiftCollide(engine::ContactPhase phase, const std::shared_ptr<GiftRecord>& gift, engine::Fixture other);

  int giftId = 0;
  engine::Vec2 giftLinear;
  const std::shared_ptr<GiftRecord>& gift() const { return gift_; }
  const std::optional<engine::Vec2>& previousLinear() const { return previousLinear_; }
  const std::shared_ptr<cv::Sprite>& bar() const { return bar_; }
  // The deck, which the sprite accessors reach.
  const std::shared_ptr<cv::Sprite>& accessedSprite() const { return sprite_; }
  const std::shared_ptr<cv::Sprite>& spriteGift() const { return spriteGift_; }
  const std::shared_ptr<cv::Sprite>& pusher() const { return pusher_; }
  // The dots of the current aim and of the previous launch.
  const std::vector<std::shared_ptr<cv::Sprite>>& guidePoints() const { return guidePoints_; }
  const std::vector<std::shared_ptr<cv::Sprite>>& previousGuidePoints() const { return previousGuidePoints_; }
  // The launched gifts whose launch has not ended yet.
  std::size_t giftsInFlight() const {
    return static_cast<std::size_t>(
        std::count_if(flying_.begin(), flying_.end(), [](const auto& g) { return !g->isLaunchEnded; }));
  }
  // Whether a wind tick is due.
  bool isLooping() const { return loopTimer_ && loopTimer_->isPending(); }

private:
  std::shared_ptr<GiftRecord> getPhysicsGift(int id);
  void updatePusher(double angle, double power);
  void animatePusher(std::function<void()> callback);
  void launch();
  void removeGift(GiftRecord& gift);
  void placeDots(std::vector<std::shared_ptr<cv::Sprite>>& dots, engine::Vec2 impulse, float alpha);

  const FieldServices& services_;
  CannonHost& host_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<engine::PhysicsWorld> physicsWorld_;
  int priority_;
  engine::Vec2 barPos_;
  engine::Vec2 topBarPos_;
  engine::Vec2 firing_;
  std::shared_ptr<cv::Sprite> sprite_;
  std::shared_ptr<cv::Sprite> bar_;
  std::shared_ptr<cv::Sprite> spriteGift_;
  std::shared_ptr<cv::SpriteSheet> cannonExplosionAnim_;
  std::shared_ptr<cv::Sprite> pusher_;
  std::shared_ptr<cv::Animation> pusherAnim_;
  std::vector<std::shared_ptr<cv::Sprite>> guidePoints_;
  std::vector<std::shared_ptr<cv::Sprite>> previousGuidePoints_;
  std::optional<engine::Vec2> previousLinear_;
  std::shared_ptr<GiftRecord> gift_;
  // Every launched gift not yet removed.
  std::vector<std::shared_ptr<GiftRecord>> flying_;
  vnk::TimerHandle loopTimer_;
  bool destroyed_ = false;
};

}  // namespace game
