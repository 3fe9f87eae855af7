// No frame of play reads a sound file: the track a level starts was read ahead while the title or
// the level before it showed, and the effects a level plays were loaded with the game. The
// assembled game, headless, with simulated sound and with the real mixer on SDL's dummy device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "app/Context.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/core/WorkNotes.h"
#include "game/audio/GameAudio.h"
#include "game/audio/MusicManager.h"

namespace {

struct Mixer {
  const char* name;
  bool simulated;
};
void PrintTo(const Mixer& m, std::ostream* os) { *os << m.name; }

class LevelSoundsTest : public ::testing::TestWithParam<Mixer> {};

TEST_P(LevelSoundsTest, NoFrameOfPlayReadsASoundFile) {
  apptest::GameRun run(1024, 768, 200, 7, GetParam().simulated);
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  ctx.state.setIsShowedTutorial(true);  // the tutorial, which holds the cannon, is not under test
  engine::AudioBackend& mixer = ctx.engine.audio->backend();
  vnk::EngineSoundBackend& sounds = ctx.VnKAudio->engineSounds();
  engine::WorkNotes& notes = ctx.engine.workNotes;
  notes.enable(true);
  notes.take();
  std::vector<std::string> reads;
  auto frames = [&](const std::string& stretch, int n, const app::TouchScript* script = nullptr) {
    run.frames(n, script);
    for (const auto& note : notes.take()) {
      if (note.what.rfind("load sound", 0) == 0) reads.push_back(stretch + ": " + note.what);
    }
  };
  // The track the next level start plays, once its read ahead has finished.
  auto nextTrackReady = [&] {
    const int n =
        ctx.musicManager->trackNumber >= game::MusicManager::kTrackCount ? 1 : ctx.musicManager->trackNumber + 1;
    const std::string file = game::MusicManager::trackName(n) + ".mp3";
    const std::string path = (ctx.engine.environment.resourceDirectory() / "audio" / file).string();
    for (int i = 0; i < 1000 && !mixer.isReadAhead(path); ++i) SDL_Delay(10);
    EXPECT_TRUE(mixer.isReadAhead(path)) << path;
    return file;
  };

  const std::string first = nextTrackReady();
  ctx.hud->hideMenu();
  ctx.GameHandler->newGame(1);
  frames("level 1 built", 30);
  ASSERT_EQ(ctx.gameEngine->getState(), game::GAME_STATE_GIFT_READY);
  ASSERT_NE(sounds.getSoundNode(first), nullptr);
  EXPECT_TRUE(sounds.getSoundNode(first)->sound->isPlaying());

  // A shot: the cannon taken hold of, the launch, the gift landing.
  const int launches = ctx.gameEngine->getShootTimes();
  const app::TouchScript aim = run.aimScript();
  frames("a shot", static_cast<int>(app::ScriptedRun::frameCount(std::nullopt, &aim)), &aim);
  EXPECT_LT(ctx.gameEngine->getShootTimes(), launches);

  // Every effect at its first play of the level.
  using Play = void (*)(game::GameAudio&);
  const std::pair<const char*, Play> effects[] = {
      {"hit-button.wav", [](game::GameAudio& a) { a.playButtonSound(); }},
      {"spring-pull.wav", [](game::GameAudio& a) { a.playSpringPullSound(); }},
      {"shoot-gift.wav", [](game::GameAudio& a) { a.playShootGiftSound(); }},
      {"hit-gift.wav", [](game::GameAudio& a) { a.playHitGiftSound(); }},
      {"level-up.wav", [](game::GameAudio& a) { a.playLevelUpSound(); }},
      {"gameover.wav", [](game::GameAudio& a) { a.playGameoverSound(); }},
      {"gift-impact.wav", [](game::GameAudio& a) { a.playGiftImpactSound(); }}};
  for (const auto& [file, play] : effects) {
    play(*ctx.gameAudio);
    ASSERT_NE(sounds.getSoundNode(file), nullptr) << file;
    EXPECT_TRUE(sounds.getSoundNode(file)->sound->isPlaying()) << file;
    frames(file, 2);
  }

  // The next level's track was read ahead as the first one started.
  const std::string second = nextTrackReady();
  EXPECT_NE(second, first);
  ctx.gameEngine->levelUp();
  frames("level 2 built", 30);
  ASSERT_NE(sounds.getSoundNode(second), nullptr);
  EXPECT_TRUE(sounds.getSoundNode(second)->sound->isPlaying());

  EXPECT_EQ(reads, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Play, LevelSoundsTest,
                         ::testing::Values(Mixer{"SimulatedSound", true}, Mixer{"RealMixer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
