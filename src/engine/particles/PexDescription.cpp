/*
 * Reads an XML emitter description and derives from it a blend mode, an emission rhythm and area,
 * and a particle state. Parsing answers either a description that passed its checks or an error
 * that begins with the source's name. The state's init function makes all the random draws and
 * stores them in registers; its render function only reads and advances them, so a system must
 * reserve registerCount registers per particle. Angles and gravity are authored with y up and are
 * flipped to y down inside the state's functions.
 */
#include "engine/particles/PexDescription.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "engine/platform/Files.h"
#include "engine/platform/Xml.h"

namespace engine {

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kRad = std::numbers::pi / 180.0;

// Registers of a particle: where it was born, its accelerations or orbit, sizes, spins, colours.
enum Reg {
  OriginX,
  OriginY,
  Radial,
  Tangential,
  OrbitAngle,
  OrbitRadius,
  OrbitSpin,
  OrbitShrink,
  SizeStart,
  SizeEnd,
  RotStart,
  RotEnd,
  // The eight colour registers must stay together in this order, since the init function reaches
  // them by arithmetic from C0R.
  C0R,
  C0G,
  C0B,
  C0A,
  C1R,
  C1G,
  C1B,
  C1A,
  // Must stay last: its value is the number of registers above it, 20.
  RegCount
};

// Editors disagree on the case of some element names (particleLifespanVariance against
// particleLifeSpanVariance, FinishParticleSizeVariance against finishParticleSizeVariance), so
// elements are found whatever the case of their names.
pugi::xml_node child(const pugi::xml_node& root, const char* element) {
  const std::string_view want(element);
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
    const std::string_view name(n.name());
    if (name.size() == want.size() && std::equal(name.begin(), name.end(), want.begin(), [](char a, char b) {
          // The casts matter because tolower is undefined for a negative char, which a byte
          // outside ASCII can be.
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return n;
    }
  }
  // An empty node, whose attributes read as missing, so callers need no check of their own.
  return {};
}

double attr(const pugi::xml_node& root, const char* element, const char* name = "value", double fallback = 0.0) {
  pugi::xml_node n = child(root, element);
  // The fallback covers a missing element or attribute. Text that is no number reads as 0 in
  // pugixml, so a garbled maxParticles is refused later by the check for a count above 0.
  return n ? n.attribute(name).as_double(fallback) : fallback;
}

// A whole-number element; a value that is not finite or does not fit an int is refused by name,
// since casting it would be undefined.
Result<int> integer(const pugi::xml_node& root, const char* element, int fallback, std::string_view sourceName) {
  const double v = attr(root, element, "value", fallback);
  if (std::isfinite(v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
    return static_cast<int>(v);
  return fail(std::string(sourceName) + ": " + element + " is not a whole number in range");
}

PexDescription::Varied varied(const pugi::xml_node& root, const char* value, const char* variance) {
  return {attr(root, value), attr(root, variance)};
}

// A missing element or component reads as 0, alpha included.
Color color(const pugi::xml_node& root, const char* element) {
  pugi::xml_node n = child(root, element);
  return {n.attribute("red").as_float(0), n.attribute("green").as_float(0), n.attribute("blue").as_float(0),
          n.attribute("alpha").as_float(0)};
}

// Maps OpenGL's blend factor numbers. Source 770 (0x302) with destination 771 (0x303) becomes One
// with OneMinusSrcAlpha, the same pair that unknown numbers fall back to.
BlendFactor factor(int gl, bool source) {
  switch (gl) {
    case 0: return BlendFactor::Zero;
    case 1: return BlendFactor::One;
    case 0x300: return BlendFactor::SrcColor;
    case 0x301: return BlendFactor::OneMinusSrcColor;
    // Colours here arrive premultiplied, so a source weighted by its alpha is already weighted.
    case 0x302: return source ? BlendFactor::One : BlendFactor::SrcAlpha;
    case 0x303: return BlendFactor::OneMinusSrcAlpha;
    case 0x304: return BlendFactor::DstAlpha;
    case 0x305: return BlendFactor::OneMinusDstAlpha;
    case 0x306: return BlendFactor::DstColor;
    case 0x307: return BlendFactor::OneMinusDstColor;
    default: return source ? BlendFactor::One : BlendFactor::OneMinusSrcAlpha;
  }
}

// Spreads the draw evenly over value - variance to value + variance: value 10, variance 4 and a
// uniform draw of 0.25 give 10 + 4 * (0.5 - 1) = 8.
double draw(ParticleContext& c, const PexDescription::Varied& v) {
  return v.value + v.variance * (2.0 * c.random().uniform() - 1.0);
}

}  // namespace

Result<PexDescription> PexDescription::parse(std::string_view text, std::string_view sourceName) {
  const Result<XmlDocument> xml = Xml::parse(text, sourceName);
  if (!xml) return fail(xml.error());
  pugi::xml_node root = xml->root();
  if (std::string_view(root.name()) != "particleEmitterConfig") {
    return fail(std::string(sourceName) + ": not a particle emitter description");
  }
  // A number that does not fit is named before anything else is checked.
  const Result<int> maxParticles = integer(root, "maxParticles", 0, sourceName);
  const Result<int> blendSource = integer(root, "blendFuncSource", 1, sourceName);
  const Result<int> blendDestination = integer(root, "blendFuncDestination", 771, sourceName);
  for (const Result<int>* n : {&maxParticles, &blendSource, &blendDestination}) {
    if (!*n) return fail(n->error());
  }
  PexDescription d;
  d.textureName = child(root, "texture").attribute("name").as_string();
  d.maxParticles = *maxParticles;
  // Only exactly 1 selects the orbit; a missing element or any other number means gravity.
  d.mode = attr(root, "emitterType") == 1.0 ? Mode::Radius : Mode::Gravity;
  d.sourcePosition = {attr(root, "sourcePosition", "x"), attr(root, "sourcePosition", "y")};
  d.sourceVariance = {attr(root, "sourcePositionVariance", "x"), attr(root, "sourcePositionVariance", "y")};
  d.lifespan = varied(root, "particleLifeSpan", "particleLifespanVariance");
  d.angle = varied(root, "angle", "angleVariance");
  d.speed = varied(root, "speed", "speedVariance");
  d.gravity = {attr(root, "gravity", "x"), attr(root, "gravity", "y")};
  d.radialAccel = varied(root, "radialAcceleration", "radialAccelVariance");
  d.tangentialAccel = varied(root, "tangentialAcceleration", "tangentialAccelVariance");
  d.startSize = varied(root, "startParticleSize", "startParticleSizeVariance");
  d.finishSize = varied(root, "finishParticleSize", "finishParticleSizeVariance");
  d.rotationStart = varied(root, "rotationStart", "rotationStartVariance");
  d.rotationEnd = varied(root, "rotationEnd", "rotationEndVariance");
  d.startColor = {color(root, "startColor"), color(root, "startColorVariance")};
  d.finishColor = {color(root, "finishColor"), color(root, "finishColorVariance")};
  d.maxRadius = varied(root, "maxRadius", "maxRadiusVariance");
  d.minRadius = {attr(root, "minRadius"), 0.0};
  d.rotatePerSecond = varied(root, "rotatePerSecond", "rotatePerSecondVariance");
  d.blendSource = *blendSource;
  d.blendDestination = *blendDestination;
  // A missing duration becomes -1, which keeps it distinct from a written 0.
  d.duration = attr(root, "duration", "value", -1.0);
  if (d.textureName.empty()) return fail(std::string(sourceName) + ": the texture name is missing");
  if (d.maxParticles <= 0) return fail(std::string(sourceName) + ": maxParticles must be above 0");
  // Written as a negated comparison so that NaN is refused as well. The emission rate divides by
  // this value.
  if (!(d.lifespan.value > 0.0)) return fail(std::string(sourceName) + ": particleLifeSpan must be above 0");
  return d;
}

Result<PexDescription> PexDescription::load(const std::filesystem::path& path) {
  auto text = Files::readAll(path);
  if (!text) return fail(path.string() + ": cannot be read");
  return parse(*text, path.string());
}

int PexDescription::registerCount() { return RegCount; }

BlendMode PexDescription::blendMode() const { return {factor(blendSource, true), factor(blendDestination, false)}; }

// Paired with emissionPeriod, which branches on the same test; use both together. The rate fills
// maxParticles in one mean lifespan: 600 over 2 s is 300 a second, so 5 every 1/60 s. 30 over 2 s
// is 15 a second, under one per step, so 1 every 1/15 s. Needs a lifespan above 0, which parse
// ensures.
int PexDescription::emissionCount() const {
  const double rate = maxParticles / lifespan.value;
  return rate * kStep >= 1.0 ? static_cast<int>(std::lround(rate * kStep)) : 1;
}

double PexDescription::emissionPeriod() const {
  const double rate = maxParticles / lifespan.value;
  return rate * kStep >= 1.0 ? kStep : 1.0 / rate;
}

// Centred on zero and without sourcePosition: the variance is half the extent, so 20 by 5 spans
// -20 to 20 and -5 to 5.
Rect PexDescription::emissionRect() const {
  return {-sourceVariance.x, -sourceVariance.y, sourceVariance.x, sourceVariance.y};
}

std::shared_ptr<ParticleState> PexDescription::makeState() const {
  auto state = ParticleState::create();
  // The lower bound stops at 0 when the variance exceeds the lifespan: 1 with variance 1.5 gives
  // terms from 0 to 2.5.
  state->setTerm(std::max(0.0, lifespan.value - lifespan.variance), lifespan.value + lifespan.variance);
  // The functions capture a copy, so the state may outlive this description.
  const PexDescription d = *this;
  state->setInit([d](ParticleContext& c) {
    Particle& p = c.particle();
    // The birth point is kept because radial pull and orbit are both measured from it, not from
    // the emitter's later position.
    c.setReg(OriginX, p.pos.x);
    c.setReg(OriginY, p.pos.y);
    // Authored with y up: an angle of 90 degrees points up the screen.
    const double a = draw(c, d.angle) * kRad;
    // Either branch replaces the velocity the particle was pushed with.
    if (d.mode == Mode::Gravity) {
      const double s = draw(c, d.speed);
      p.vel = {std::cos(a) * s, -std::sin(a) * s};
      c.setReg(Radial, draw(c, d.radialAccel));
      c.setReg(Tangential, draw(c, d.tangentialAccel));
    } else {
      // Drawn once, because the starting radius and the shrink rate must agree for the orbit to
      // end at minRadius.
      const double from = draw(c, d.maxRadius);
      c.setReg(OrbitAngle, a);
      c.setReg(OrbitRadius, from);
      c.setReg(OrbitSpin, draw(c, d.rotatePerSecond) * kRad);
      // Radius change per second, from the term already drawn before this function runs: from 100
      // to 20 over 2 s is -40.
      c.setReg(OrbitShrink, (d.minRadius.value - from) / p.term);
      p.vel = {};
    }
    // Variance may take a size below 0, which would flip the sprite, so it stops at 0.
    c.setReg(SizeStart, std::max(0.0, draw(c, d.startSize)));
    c.setReg(SizeEnd, std::max(0.0, draw(c, d.finishSize)));
    // Stored as read, unlike the emission angle and orbit spin, which are turned into radians for
    // the sine and cosine here.
    c.setReg(RotStart, draw(c, d.rotationStart));
    c.setReg(RotEnd, draw(c, d.rotationEnd));
    const Color* ends[2][2] = {{&d.startColor.value, &d.startColor.variance},
                               {&d.finishColor.value, &d.finishColor.variance}};
    for (int e = 0; e < 2; ++e) {
      const Color& v = *ends[e][0];
      const Color& s = *ends[e][1];
      const float comps[4][2] = {{v.r, s.r}, {v.g, s.g}, {v.b, s.b}, {v.a, s.a}};
      // Clamped after the variance is applied: 0.9 with variance 0.3 may draw 1.2, which is held
      // at 1. For the finish colour's blue, e = 1 and k = 2 give C0R + 6, which is C1B.
      for (int k = 0; k < 4; ++k) c.setReg(C0R + 4 * e + k, std::clamp(draw(c, {comps[k][0], comps[k][1]}), 0.0, 1.0));
    }
  });
  state->setRender([d](ParticleContext& c) {
    Particle& p = c.particle();
    const Vec2 origin(c.reg(OriginX), c.reg(OriginY));
    if (d.mode == Mode::Gravity) {
      Vec2 radial = p.pos - origin;
      const double len = radial.length();
      // A particle still at its birth point has no outward direction; the zero vector avoids
      // dividing by 0 and leaves gravity alone to act.
      radial = len > 0.0 ? radial / len : Vec2();
      // A quarter turn anticlockwise as authored (y up) is (radial.y, -radial.x) here (y down).
      const Vec2 tangential(radial.y, -radial.x);
      const Vec2 accel = radial * c.reg(Radial) + tangential * c.reg(Tangential) + Vec2(d.gravity.x, -d.gravity.y);
      // The system has already moved the particle in this update, so the new velocity first shows
      // in the next one.
      p.vel += accel * c.dt();
    } else {
      c.setReg(OrbitAngle, c.reg(OrbitAngle) + c.reg(OrbitSpin) * c.dt());
      c.setReg(OrbitRadius, c.reg(OrbitRadius) + c.reg(OrbitShrink) * c.dt());
      const double a = c.reg(OrbitAngle);
      // Overwrites whatever position the system computed, so forces pushed onto the state do not
      // displace an orbiting particle. An angle of 90 degrees puts it straight above the origin.
      p.pos = origin + Vec2(std::cos(a), -std::sin(a)) * c.reg(OrbitRadius);
    }
    const double t = c.progress();
    // Linear over the particle's life: a size from 32 to 8 at progress 0.25 is 32 - 24 * 0.25 =
    // 26.
    auto mix = [&](int from, int to) { return c.reg(from) + (c.reg(to) - c.reg(from)) * t; };
    // Adds one sprite per particle and update, so reserving as many sprites as particles is
    // enough.
    ParticleSprite& s = c.addSprite();
    const double size = mix(SizeStart, SizeEnd);
    // The size is used as a plain scale, so it equals the drawn size only when the deck's quad is
    // one unit wide and high.
    s.scale = {size, size};
    s.rot = mix(RotStart, RotEnd);
    s.color = {static_cast<float>(mix(C0R, C1R)), static_cast<float>(mix(C0G, C1G)), static_cast<float>(mix(C0B, C1B)),
               static_cast<float>(mix(C0A, C1A))};
  });
  return state;
}

}  // namespace engine
