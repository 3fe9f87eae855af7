#pragma once
// An emitter description in the published PEX format (the XML that the Particle Designer tool
// writes), read as data, and the particle state that plays it. The files are authored with y
// growing upwards; angles, gravity and the turn of tangential acceleration are turned over for
// this engine's y-down world. Element names are read whatever their case.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/core/Types.h"
#include "engine/gfx/BlendMode.h"
#include "engine/particles/ParticleState.h"

namespace engine {

struct PexDescription {
  // A value with the spread of its random variation (value ± variance).
  struct Varied {
    double value = 0.0;
    double variance = 0.0;
  };
  struct VariedColor {
    Color value;
    Color variance{0.0f, 0.0f, 0.0f, 0.0f};
  };
  enum class Mode { Gravity, Radius };

  std::string textureName;
  int maxParticles = 0;
  Mode mode = Mode::Gravity;
  Vec2 sourcePosition;  // where the emitter stood in the editor; the emitter is placed by its owner
  Vec2 sourceVariance;
  Varied lifespan;
  Varied angle;  // degrees, as authored (y up)
  Varied speed;
  Vec2 gravity;  // as authored (y up)
  Varied radialAccel;
  Varied tangentialAccel;
  Varied startSize;
  Varied finishSize;
  Varied rotationStart;
  Varied rotationEnd;
  VariedColor startColor;
  VariedColor finishColor;
  Varied maxRadius;
  Varied minRadius;
  Varied rotatePerSecond;
  int blendSource = 1;  // GL blend factor numbers
  int blendDestination = 771;
  double duration = -1.0;  // seconds of emission; -1 emits until stopped

  // Reads a description from XML text; sourceName names it in errors.
  static Result<PexDescription> parse(std::string_view text, std::string_view sourceName);
  // Reads a description from a file; a missing or broken file gives an error naming it.
  static Result<PexDescription> load(const std::filesystem::path& path);

  // The number of registers each particle of the state needs.
  static int registerCount();
  // The blend mode for this engine's premultiplied colours.
  BlendMode blendMode() const;
  // Particles released per emission and the seconds between emissions, from the rate
  // maxParticles / lifespan.
  int emissionCount() const;
  double emissionPeriod() const;
  // The area the emitter releases from, about the emitter's own location: the source position
  // variance either side of it.
  Rect emissionRect() const;
  // A state whose term is the lifespan and whose functions play the description.
  std::shared_ptr<ParticleState> makeState() const;
};

}  // namespace engine
