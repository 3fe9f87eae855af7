/*
 * Checks that a particle emitter description in XML parses into a PexDescription, and that the
 * state made from it drives a ParticleSystem as authored. The kFountain text feeds the first three
 * tests: its values are read back, then a state built from them is set in a system, which gets one
 * particle by hand and is updated at 60 steps a second. The later tests write small texts or files
 * of their own to check element spelling and error messages. Descriptions are authored with y up
 * while the world has y down, so vertical signs flip between the text and the particle.
 */
#include "engine/particles/PexDescription.h"

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "support/TestEnv.h"

namespace {

using engine::BlendFactor;
using engine::PexDescription;

// A small emitter written for this test: straight up at 100 units per second, gravity pulling
// down the screen, growing from 10 to 30 while fading out.
const char* kFountain = R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <texture name="spark.png"/>
  <sourcePosition x="300" y="200"/>
  <sourcePositionVariance x="40" y="5"/>
  <speed value="100"/>
  <speedVariance value="0"/>
  <particleLifeSpan value="2"/>
  <particleLifespanVariance value="0"/>
  <angle value="90"/>
  <angleVariance value="0"/>
  <gravity x="0" y="-50"/>
  <radialAcceleration value="0"/>
  <tangentialAcceleration value="0"/>
  <startColor red="1" green="0.5" blue="0" alpha="1"/>
  <startColorVariance red="0" green="0" blue="0" alpha="0"/>
  <finishColor red="1" green="0.5" blue="0" alpha="0"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <maxParticles value="120"/>
  <startParticleSize value="10"/>
  <startParticleSizeVariance value="0"/>
  <finishParticleSize value="30"/>
  <FinishParticleSizeVariance value="0"/>
  <duration value="2"/>
  <emitterType value="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

TEST(PexDescriptionTest, ReadsTheValuesASystemNeeds) {
  auto parsed = PexDescription::parse(kFountain, "fountain.pex");
  // A failed parse has no value to refer to, so the test has to stop here rather than carry on to
  // the dereference.
  ASSERT_TRUE(parsed) << parsed.error();
  PexDescription& d = *parsed;
  EXPECT_EQ(d.textureName, "spark.png");
  EXPECT_EQ(d.maxParticles, 120);
  EXPECT_DOUBLE_EQ(d.duration, 2.0);
  // About the emitter's own place: where it stood in the editor is no offset.
  EXPECT_EQ(d.emissionRect(), engine::Rect(-40, -5, 40, 5));
  // 120 particles living 2 s: one every 1/60 s.
  EXPECT_EQ(d.emissionCount(), 1);
  EXPECT_NEAR(d.emissionPeriod(), 1.0 / 60.0, 1e-12);
  // Source alpha with one: additive for premultiplied colours.
  EXPECT_EQ(d.blendMode(), engine::BlendMode::custom(BlendFactor::One, BlendFactor::One));
  // The rate is now 1200 / 1 s, 1200 particles a second. One at a time would need a period of
  // 1/1200 s, so the count rises instead: 20 in each release, 60 releases a second. The emission
  // values follow the fields as they stand at the call, not as they were parsed.
  d.maxParticles = 1200;
  d.lifespan.value = 1.0;
  EXPECT_EQ(d.emissionCount(), 20);
  EXPECT_NEAR(d.emissionPeriod(), 1.0 / 60.0, 1e-12);
}

TEST(PexDescriptionTest, ItsStatePlaysTheEmitterInAYDownWorld) {
  const PexDescription d = PexDescription::parse(kFountain, "fountain.pex").value();
  auto sys = engine::ParticleSystem::create();
  sys->reserveParticles(d.maxParticles, PexDescription::registerCount());
  sys->reserveSprites(d.maxParticles);
  sys->reserveStates(1);
  // The only state there is, so the particle pushed without naming a state takes its term and
  // velocity from this one.
  sys->setState(1, d.makeState());
  ASSERT_TRUE(sys->pushParticle({0, 0}));
  // This reference is read again after the updates. It still names the same live particle then,
  // because only 1 s of its 2 s term passes.
  const auto& p = sys->particles()[0];
  EXPECT_NEAR(p.term, 2.0, 1e-12);
  EXPECT_NEAR(p.vel.y, -100.0, 1e-9);  // up the screen
  for (int i = 0; i < 60; ++i) sys->update(1.0 / 60.0);
  EXPECT_NEAR(p.vel.y, -100.0 + 50.0, 1e-6);  // gravity pulls down the screen
  ASSERT_EQ(sys->sprites().size(), 1u);
  const auto& s = sys->sprites()[0];
  // After 1 s of 2 s the size is 10 + (30 - 10) / 2 = 20. Alpha is halfway from 1 to 0, while
  // green starts and finishes at 0.5 and so stays there.
  EXPECT_NEAR(s.scale.x, 20.0, 1e-6);  // halfway from 10 to 30
  EXPECT_NEAR(s.color.a, 0.5, 1e-6);
  EXPECT_NEAR(s.color.g, 0.5, 1e-6);
}

// Authored with y up, a particle flying right with a negative tangential acceleration turns
// clockwise: down the screen here.
TEST(PexDescriptionTest, TangentialAccelerationTurnsAsAuthored) {
  PexDescription d = PexDescription::parse(kFountain, "fountain.pex").value();
  // Angle 0 flies right, and with gravity cleared only the tangential acceleration can bend the
  // path. Ten updates at 100 units per second squared add at most about 17 units per second, so
  // the particle, starting at 100, still moves right.
  d.angle = {0.0, 0.0};
  d.gravity = {};
  d.tangentialAccel = {-100.0, 0.0};
  auto sys = engine::ParticleSystem::create();
  sys->reserveParticles(4, PexDescription::registerCount());
  sys->reserveSprites(4);
  sys->reserveStates(1);
  sys->setState(1, d.makeState());
  ASSERT_TRUE(sys->pushParticle({0, 0}));
  const auto& p = sys->particles()[0];
  for (int i = 0; i < 10; ++i) sys->update(1.0 / 60.0);
  EXPECT_GT(p.vel.x, 0.0);
  EXPECT_GT(p.vel.y, 0.0);
  EXPECT_GT(p.pos.y, 0.0);
}

// Editors write some element names in either case; every spelling is read.
TEST(PexDescriptionTest, ElementNamesAreReadWhateverTheirCase) {
  // Two member pointers choose the number to check: one picks the field of the description, the
  // other the value or the variance inside that field.
  struct Case {
    const char* element;
    double PexDescription::Varied::*part;
    PexDescription::Varied PexDescription::*value;
  };
  const Case cases[] = {
      {"particleLifespanVariance", &PexDescription::Varied::variance, &PexDescription::lifespan},
      {"particleLifeSpanVariance", &PexDescription::Varied::variance, &PexDescription::lifespan},
      {"FinishParticleSizeVariance", &PexDescription::Varied::variance, &PexDescription::finishSize},
      {"finishParticleSizeVariance", &PexDescription::Varied::variance, &PexDescription::finishSize},
      {"StartParticleSize", &PexDescription::Varied::value, &PexDescription::startSize},
  };
  for (const Case& c : cases) {
    const auto d = PexDescription::parse(std::string("<particleEmitterConfig><Texture name=\"t.png\"/>"
                                                     "<MaxParticles value=\"5\"/><particleLifeSpan value=\"1\"/><") +
                                             c.element + " value=\"0.25\"/></particleEmitterConfig>",
                                         "case.pex");
    ASSERT_TRUE(d) << c.element << ": " << d.error();
    EXPECT_EQ(d->textureName, "t.png") << c.element;
    EXPECT_EQ(d->maxParticles, 5) << c.element;
    // The member pointers apply from left to right: first the field, then the number in it.
    EXPECT_DOUBLE_EQ((*d).*(c.value).*(c.part), 0.25) << c.element;
  }
}

TEST(PexDescriptionTest, BadDescriptionsNameTheFileAndTheFault) {
  testenv::TempDir dir;
  testenv::writeFile(dir / "broken.pex", "<particleEmitterConfig><texture name=");
  testenv::writeFile(dir / "other.pex", "<svg/>");
  testenv::writeFile(dir / "empty.pex", "<particleEmitterConfig><maxParticles value=\"5\"/></particleEmitterConfig>");
  struct Case {
    std::string file;
    std::string says;
  };
  // Each case fails at a later stage than the one before: a file never written, XML cut off inside
  // a tag, sound XML with another root element, and the right root without a texture.
  const Case cases[] = {
      {"missing.pex", "cannot be read"},
      {"broken.pex", "broken.pex"},
      {"other.pex", "not a particle emitter description"},
      {"empty.pex", "texture name is missing"},
  };
  for (const Case& c : cases) {
    // Copied into a string, since the result that holds the error is a temporary gone at the end
    // of this statement.
    const std::string error = PexDescription::load(dir / c.file).error();
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// Converting a double to an integer type that cannot hold it is undefined in C++, so infinities,
// NaN and 1e300 must be refused before any cast. The message has to name both the file and the
// element.
TEST(PexDescriptionTest, AWholeNumberThatDoesNotFitIsNamed) {
  struct Case {
    const char* name;
    std::string body;
    std::string element;
  };
  const Case cases[] = {
      {"InfiniteBlendSource", "<blendFuncSource value=\"inf\"/>", "blendFuncSource"},
      {"HugeBlendDestination", "<blendFuncDestination value=\"1e300\"/>", "blendFuncDestination"},
      {"NanBlendDestination", "<blendFuncDestination value=\"nan\"/>", "blendFuncDestination"},
      {"InfiniteMaxParticles", "<maxParticles value=\"-inf\"/>", "maxParticles"},
  };
  for (const Case& c : cases) {
    const std::string error = PexDescription::parse(
                                  "<particleEmitterConfig><texture name=\"t.png\"/>"
                                  "<particleLifeSpan value=\"1\"/>" +
                                      c.body + "</particleEmitterConfig>",
                                  "odd.pex")
                                  .error();
    EXPECT_NE(error.find("odd.pex"), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.element), std::string::npos) << c.name << ": " << error;
  }
  // The same refusal, reached through load with a file from the test data.
  const std::string error =
      PexDescription::load(std::filesystem::path(BW_TEST_DATA_DIR) / "particles/pex-float-cast-blend.pex").error();
  EXPECT_NE(error.find("blendFuncSource"), std::string::npos) << error;
}

}  // namespace
