// What a level draws only once it is under way (the first shot's smoke, a gift's impact, the
// sparkle burst, the flash, the bonus label, the level-end dialog's texts, the first run's
// tutorial) is readied while the title shows: the frame that first draws each decodes no image,
// makes no glyph and sends no glyph page, effect image or tutorial atlas to the GPU. The
// assembled game, headless, its first level started from the level grid as a player starts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/Context.h"
#include "cv/display/SpriteSheet.h"
#include "engine/core/WorkNotes.h"
#include "engine/gfx/Texture.h"
#include "game/atlas/AtlasSets.h"
#include "game/engine/LevelArt.h"
#include "game/extras/ExtrasRoles.h"
#include "game/scene/GameSceneRoles.h"

namespace {

// The noted work that readying ahead is meant to keep out of a frame of play.
std::vector<std::string> artWork(const std::vector<engine::WorkNotes::Note>& notes) {
  std::vector<std::string> out;
  for (const auto& n : notes) {
    const bool decode = n.what.rfind("decode ", 0) == 0;
    const bool glyphs = n.what.rfind("make the glyphs", 0) == 0 || n.what.find("#glyphs") != std::string::npos;
    const bool effect = n.what.rfind("upload ", 0) == 0 && (n.what.find("/effects/") != std::string::npos ||
                                                            n.what.find("tutorial-assets") != std::string::npos);
    if (decode || glyphs || effect) out.push_back(n.what);
  }
  return out;
}

struct FirstDraw {
  const char* name;
  int frames;  // frames that draw it
  std::function<void(apptest::GameRun&)> start;
  bool firstRun = false;  // the first run's tutorial shows with the level
};
void PrintTo(const FirstDraw& c, std::ostream* os) { *os << c.name; }

class LevelArtTest : public ::testing::TestWithParam<FirstDraw> {};

TEST_P(LevelArtTest, TheFrameThatFirstDrawsItDecodesAndSendsNothing) {
  apptest::GameRun run;
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  // Elsewhere the tutorial, which holds the cannon, is not under test.
  if (!GetParam().firstRun) ctx.state.setIsShowedTutorial(true);
  ctx.hud->hideMenu();
  ctx.GameHandler->newGame(1);
  run.frames(30);
  ASSERT_EQ(ctx.gameEngine->getState(), game::GAME_STATE_GIFT_READY);
  engine::WorkNotes& notes = ctx.engine.workNotes;
  notes.enable(true);
  notes.take();
  GetParam().start(run);
  std::vector<std::string> work;
  for (int i = 0; i < GetParam().frames; ++i) {
    run.frames(1);
    for (const std::string& w : artWork(notes.take())) work.push_back("frame " + std::to_string(i) + ": " + w);
  }
  EXPECT_EQ(work, std::vector<std::string>{});
  if (GetParam().firstRun) {
    EXPECT_EQ(ctx.extras->tutHandler().getCurrentStep(), 1);
  }
}

// What is readied is held only while the engine is built: the images nothing else holds and the
// first run's tutorial atlas go with it.
TEST(LevelArt, WhatIsReadiedGoesWithTheEngine) {
  apptest::GameRun run;
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  game::AtlasSets& atlas = *ctx.atlasSets;
  EXPECT_TRUE(atlas.texturePacker().isRegistered(atlas.getTutAssetsId()));
  std::vector<std::weak_ptr<engine::Texture>> particles;
  const auto paths = game::LevelArt::imagePaths(ctx.vnk.VNK.ASSET_SUFFIX());
  for (const std::string& path : {paths[2], paths[3]}) {  // the sparkle's and the flash's
    auto image = ctx.framework->textureManager.request(path);
    ASSERT_TRUE(image) << image.error();
    particles.push_back(*image);
  }
  ctx.gameEngine->destroy();
  EXPECT_FALSE(atlas.texturePacker().isRegistered(atlas.getTutAssetsId()));
  for (const auto& image : particles) EXPECT_TRUE(image.expired());
}

INSTANTIATE_TEST_SUITE_P(
    Play, LevelArtTest,
    ::testing::Values(FirstDraw{"FirstShot", 40,
                                [](apptest::GameRun& run) {
                                  // The aim script runs its own frames; the smoke shows as the gift leaves.
                                  const app::TouchScript aim = run.aimScript();
                                  run.frames(app::ScriptedRun::frameCount(std::nullopt, &aim), &aim);
                                }},
                      FirstDraw{"GiftImpact", 10,
                                [](apptest::GameRun& run) {
                                  auto impact = run.ctx().atlasSets->createGiftImpactAnim();
                                  impact->setLayer(run.ctx().gameEngine->getLayer());
                                  impact->playAnimWithCallback("impact",
                                                               [](cv::SpriteSheet& sheet) { sheet.dispose(); });
                                }},
                      FirstDraw{"SparkleBurst", 10,
                                [](apptest::GameRun& run) { run.ctx().extras->createXmasExplosion(0, 0); }},
                      FirstDraw{"Flash", 10, [](apptest::GameRun& run) { run.ctx().extras->createBigFlash(0, 0); }},
                      FirstDraw{"BonusLabel", 10,
                                [](apptest::GameRun& run) { run.ctx().gameEngine->addBonusShootTime(2, 100, 100); }},
                      FirstDraw{"LevelClearedDialog", 40,
                                [](apptest::GameRun& run) {
                                  game::LevelClearedRequest request;
                                  request.score = 1234;
                                  request.stars = 3;
                                  ASSERT_TRUE(run.ctx().sceneRoles->openLevelClearedDialog(request));
                                }},
                      FirstDraw{"TutorialFirstStep", 60, [](apptest::GameRun&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
