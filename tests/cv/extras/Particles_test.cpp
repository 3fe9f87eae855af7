/*
 * Loads particle effects from files in a temporary resource folder and follows them as the
 * framework is stepped. A loaded effect joins a system, an emitter, a particle state and, if the
 * file gives a duration, a timer that ends emission. Nothing is emitted before the start call, and
 * stopping ends emission while released particles live on. The last test draws one effect and
 * reads pixels to see where it lands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../FrameworkFixture.h"
#include "support/PixelShot.h"
#include "../TestImages.h"
#include "cv/core/Assert.h"
#include "cv/display/Particles.h"
#include "engine/action/Timer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleState.h"
#include "engine/particles/ParticleSystem.h"
#include "support/TestEnv.h"

namespace {

// A resource folder holding the two emitter files and their texture.
struct ParticleWorld {
  // The files are put in place first and the framework is created last, on a folder that is
  // already complete. A failed copy throws, so a test does not go on with half a folder.
  ParticleWorld() {
    std::filesystem::create_directories(dir / "fx");
    for (const char* f : {"burst.pex", "fountain.pex"}) {
      std::filesystem::copy_file(std::string(BW_TEST_DATA_DIR) + "/cv/particles/" + f, dir / (std::string("fx/") + f));
    }
    cvtest::writePng(dir / "fx/spark.png", 8, 8);
    t = std::make_unique<cvtest::TestFramework>(1024, 768, dir.path());
  }
  // A failed load is reported here without ending the test, and null is returned, so a caller that
  // goes on to use the effect should assert the pointer.
  std::shared_ptr<cv::Particles> load(const std::string& name) {
    auto r = cv::Particles::fromPex(*t->fw, name);
    EXPECT_TRUE(r) << r.error();
    return r.valueOr(nullptr);
  }
  // Declared before the framework, so it is destroyed after it and the folder object outlives the
  // framework that reads from it.
  testenv::TempDir dir;
  std::unique_ptr<cvtest::TestFramework> t;
};

TEST(Particles, FileValuesConfigureTheSystemWhichStaysIdleUntilStarted) {
  ParticleWorld w;
  auto p = w.load("fx/burst.pex");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->system()->capacity(), 50);
  EXPECT_TRUE(p->getTexture());
  EXPECT_DOUBLE_EQ(p->state()->termMin(), 1.0);
  EXPECT_DOUBLE_EQ(p->timer()->span(), 2.0);
  // The system hangs below the effect object, so placing the object places the particles.
  EXPECT_EQ(p->system()->getParent(), p);
  EXPECT_EQ(p->emitter()->loc().x, 0);
  // Stepping alone must not start emission.
  w.t->step(30);
  EXPECT_EQ(p->system()->particleCount(), 0);
}

TEST(Particles, ADurationEndsEachRunAndTheSystemCanBeStartedAgain) {
  ParticleWorld w;
  auto p = w.load("fx/burst.pex");
  p->startParticle();
  // Sixty steps are about one second, half of the 2 s duration. The next 62 bring the total to 122
  // steps, just past the end.
  w.t->step(60);
  EXPECT_GT(p->system()->particleCount(), 0);
  EXPECT_TRUE(p->emitter()->isRunning());
  w.t->step(62);  // past 2 s: the timer stopped the emission
  EXPECT_FALSE(p->emitter()->isRunning());
  EXPECT_GT(p->system()->particleCount(), 0);  // released particles live out their second
  // Seventy more steps outlast the particle life of 1 s, so the last released particle is gone.
  w.t->step(70);
  EXPECT_EQ(p->system()->particleCount(), 0);

  // The second start repeats the same step counts, which shows that the timer begins again from
  // zero and is not left at its end.
  p->startParticle();
  w.t->step(60);
  EXPECT_TRUE(p->emitter()->isRunning());
  EXPECT_GT(p->system()->particleCount(), 0);
  w.t->step(62);
  EXPECT_FALSE(p->emitter()->isRunning());
}

TEST(Particles, WithoutADurationEmissionRunsUntilStopped) {
  ParticleWorld w;
  auto p = w.load("fx/fountain.pex");
  // No duration in the file means no timer object at all, so code that uses the timer has to check
  // for null.
  EXPECT_EQ(p->timer(), nullptr);
  p->startParticle();
  w.t->step(300);
  EXPECT_TRUE(p->emitter()->isRunning());
  p->stopParticle();
  EXPECT_FALSE(p->emitter()->isRunning());
}

TEST(Particles, MissingBrokenAndPlainSystems) {
  ParticleWorld w;
  EXPECT_EQ(cv::Particles::fromPex(*w.t->fw, "fx/none.pex").error(), "File not found error!: fx/none.pex");
  // The markup is cut off inside a tag. The parse failure must come back as an error that names
  // the file, not as an effect with default values.
  std::ofstream(w.dir / "fx/broken.pex") << "<particleEmitterConfig><maxParticles";
  auto r = cv::Particles::fromPex(*w.t->fw, "fx/broken.pex");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error().find("broken.pex"), std::string::npos) << r.error();
  auto plain = cv::Particles::create(*w.t->fw);
  // An effect made without a file has nothing to emit with, so starting it is treated as a
  // programming error and asserts.
  EXPECT_THROW(plain->startParticle(), cv::AssertionError);
  std::ofstream(w.dir / "fx/lost.pex") << "<particleEmitterConfig><texture name=\"gone.png\"/>"
                                          "<maxParticles value=\"4\"/><particleLifeSpan value=\"1\"/>"
                                          "</particleEmitterConfig>";
  r = cv::Particles::fromPex(*w.t->fw, "fx/lost.pex");
  ASSERT_FALSE(r);
  // A missing texture fails the load, and the message names both the effect file and the image, so
  // the reader knows which reference to follow.
  EXPECT_NE(r.error().find("fx/lost.pex"), std::string::npos) << r.error();
  EXPECT_NE(r.error().find("gone.png"), std::string::npos) << r.error();
}

// An effect authored with its emitter at (160, 240) in the editor is drawn where its object
// stands: the editor's place is no offset of the effect.
TEST(Particles, AnEffectIsDrawnWhereItsObjectStands) {
  constexpr int kW = 320, kH = 240;
  testenv::PixelShot shot(kW, kH);
  ParticleWorld w;
  // Speed and position variance are 0, so the particles stay exactly at the emitter and a single
  // pixel can be tested.
  std::ofstream(w.dir / "fx/still.pex") << R"(<particleEmitterConfig>
    <texture name="spark.png"/>
    <sourcePosition x="160" y="240"/><sourcePositionVariance x="0" y="0"/>
    <speed value="0"/><particleLifeSpan value="10"/><maxParticles value="10"/>
    <startParticleSize value="6"/><finishParticleSize value="6"/>
    <startColor red="1" green="1" blue="1" alpha="1"/><finishColor red="1" green="1" blue="1" alpha="1"/>
    <blendFuncSource value="1"/><blendFuncDestination value="771"/>
  </particleEmitterConfig>)";
  auto p = w.load("fx/still.pex");
  ASSERT_TRUE(p);
  p->setLoc(100, -50);
  p->startParticle();
  w.t->step(3);
  ASSERT_GT(p->system()->particleCount(), 0);
  auto layer = engine::Layer::create(kW, kH);
  layer->insertProp(p->system());
  shot.draw({layer.get()});
  // The layer's origin is the middle of the view: 160 + 100 = 260 and 120 - 50 = 70. If the editor
  // position were added, x would be 420, outside the 320 wide picture.
  const int x = kW / 2 + 100, y = kH / 2 - 50;
  EXPECT_GT(shot.at(x, y, 0), 200);  // the red spark, at the object
  EXPECT_LT(shot.at(x, y, 1), 50);
  // The spark is 6 wide, so it reaches about 3 pixels from its centre and a pixel 6 away must be
  // empty.
  EXPECT_EQ(shot.at(x + 6, y, 0), 0);
  EXPECT_EQ(shot.at(kW / 2, kH / 2, 0), 0);
}

}  // namespace
