#pragma once
// The game's three particle effects on the engine's particle system: the sparkle burst where a
// target is filled, the snowfall that drifts with the wind, and the big flash that opens a replay
// or the next level. Each effect's deck and particle functions are built on first use and shared
// by every later effect of its kind; bursts and flashes remove themselves after a fixed time.
#include <memory>
#include <optional>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleState.h"
#include "engine/particles/ParticleSystem.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Framework;
class Layer;
}  // namespace cv

namespace engine {
class QuadDeck;
class Random;
}  // namespace engine

namespace vnk {
class VNK;
}

namespace game {

// A snowfall: its state, system and timed emitter (made stopped).
struct Snowfall {
  std::shared_ptr<engine::ParticleState> particleState;
  std::shared_ptr<engine::ParticleSystem> particleSystem;
  std::shared_ptr<engine::ParticleEmitter> particleEmitter;

  // The flakes keep their own fall speed and drift sideways under the wind, 100 to one.
  void updateWind(double windX, double windY);
};

class ParticleGenerate {
public:
  static constexpr double kBurstLife = 0.7;
  static constexpr double kFlashLife = 2.1;
  static constexpr double kFlashFadeOutDelay = 0.5;
  static constexpr int kFlashPriority = 1000;

  struct Services {
    cv::Framework& framework;
    const vnk::VNK& profile;
    engine::ActionTree& actions;
    vnk::VNKTimer& timer;
    // Seeds each new system's own generator, so a run's effects follow its seed.
    engine::Random& random;
  };

  explicit ParticleGenerate(Services services);
  ~ParticleGenerate();
  ParticleGenerate(const ParticleGenerate&) = delete;
  ParticleGenerate& operator=(const ParticleGenerate&) = delete;

  // 15 sparks at the point, gone after 0.7 s.
  std::shared_ptr<engine::ParticleSystem> createXmasExplosion(const std::shared_ptr<cv::Layer>& layer, double posX,
                                                              double posY);
  // Flakes from the rectangle centred on the point, falling and drifting with the wind.
  std::shared_ptr<Snowfall> createSnowflakeDropletArea(const std::shared_ptr<cv::Layer>& layer, double posX,
                                                       double posY, double width, double height);
  // A flare growing at once and a second one shrinking 0.5 s later; both gone after 2.6 s.
  void createBigFlash(const std::shared_ptr<cv::Layer>& layer, double posX, double posY);
  std::shared_ptr<engine::ParticleSystem> createFadeInBigFlash(const std::shared_ptr<cv::Layer>& layer, double posX,
                                                               double posY);
  std::shared_ptr<engine::ParticleSystem> createFadeOutBigFlash(const std::shared_ptr<cv::Layer>& layer, double posX,
                                                                double posY);

  // After `time` seconds the system stops, drops its sprites and deck and leaves its layer.
  void removeParticleSystem(const std::shared_ptr<cv::Layer>& layer,
                            const std::shared_ptr<engine::ParticleSystem>& particleSystem, double time);
  // The emitter stops at once; the system goes as above.
  void removeParticleObject(const std::shared_ptr<cv::Layer>& layer, const Snowfall& particleObject, double time);

private:
  struct Kind;
  enum class KindId { Sparkle, Snow, FlashIn, FlashOut };

  const Kind& kind(KindId id);
  std::shared_ptr<engine::ParticleSystem> makeSystem(const std::shared_ptr<cv::Layer>& layer, const Kind& k,
                                                     std::optional<int> priority);
  void keep(vnk::TimerHandle t);

  Services s_;
  std::unique_ptr<Kind> kinds_[4];
  std::vector<vnk::TimerHandle> timers_;
};

}  // namespace game
