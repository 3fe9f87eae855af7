#pragma once
// A particle effect described by a PEX emitter file: a particle system (drawn as a child of this
// object, so it follows it) with the file's texture, budget, blend mode and particle life, a
// timed emitter feeding it and, for a file with a duration, a timer that ends each run. The
// emitter stands at the system's origin and is no child of it: move it through emitter().
#include <memory>
#include <string>

#include "cv/display/DisplayObject.h"
#include "cv/display/TextureDrawable.h"
#include "engine/core/Result.h"
#include "engine/particles/PexDescription.h"

namespace engine {
class ParticleEmitter;
class ParticleState;
class ParticleSystem;
class QuadDeck;
class Timer;
}  // namespace engine

namespace cv {

// What a particle system is made with.
struct ParticlesDef {
  // The particles' texture (none: none yet).
  TextureSource texture;
};

class Particles : public DisplayObject, public TextureDrawable {
public:
  explicit Particles(Framework& framework);
  ~Particles() override;
  // A system with the unit quad deck and no emitter, showing the definition's texture.
  static std::shared_ptr<Particles> create(Framework& framework, const ParticlesDef& def = {});
  // The effect of the emitter file found through the resource manager (a missing file fails
  // with "File not found error!: " and the name, a broken one with an error naming it). The
  // emission is not started; the texture is looked for beside the file first; one found nowhere
  // is an error naming the file and the image, one that cannot be read an error naming the image.
  // The emitter stands at the system's origin, wherever the file's emitter stood in the editor.
  static engine::Result<std::shared_ptr<Particles>> fromPex(Framework& framework, const std::string& particleName);
  void init(const ParticlesDef& def);

  // Starts emitting (and the run's timer when the file has a duration); a system not made by
  // fromPex is an assertion failure.
  void startParticle();
  // Stops emitting (and the timer); particles already out live out their life.
  void stopParticle();

  void setLayer(const std::shared_ptr<Layer>& layer) override;

  const std::shared_ptr<engine::ParticleSystem>& system() const { return system_; }
  const std::shared_ptr<engine::ParticleEmitter>& emitter() const { return emitter_; }
  const std::shared_ptr<engine::ParticleState>& state() const { return state_; }
  const std::shared_ptr<engine::Timer>& timer() const { return timer_; }
  const engine::PexDescription& plugin() const { return plugin_; }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void applyTexture(const std::shared_ptr<engine::Texture>& texture) override;
  DisplayObject& textureOwner() override { return *this; }

private:
  std::shared_ptr<engine::ParticleSystem> system_;
  std::shared_ptr<engine::QuadDeck> deck_;
  engine::PexDescription plugin_;
  std::shared_ptr<engine::ParticleState> state_;
  std::shared_ptr<engine::ParticleEmitter> emitter_;
  std::shared_ptr<engine::Timer> timer_;
};

}  // namespace cv
