// Every sound file the game asks for exists in every type a device can ask for, decodes, and
// sounds sane: effects short and crisp, music 60 to 120 s, nothing clipped, loops without a seam.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/audio/GameAudio.h"
#include "game/audio/MusicManager.h"
#include "support/TestEnv.h"
#include "vnk/VNK.h"
#include "vnk/audio/DesktopAndroidAudio.h"
#include "vnk/audio/VnKAudio.h"

namespace {

namespace fs = std::filesystem;

vnk::VNK deviceOf(const std::string& brand) {
  return vnk::VNK(vnk::DeviceEnvironment{brand, "1", 1024, 768, {}, {}, {}, {}});
}

fs::path audioDir() { return testenv::resourceDir() / vnk::VnKAudio::SOUND_DIR; }

// Every file name the game's sounds ask for on any platform.
std::vector<std::string> wantedFiles(bool effects) {
  std::vector<std::string> out;
  for (const char* brand : {"iOS", "Android", "Windows"}) {
    const vnk::VNK device = deviceOf(brand);
    if (effects) {
      for (const char* name : game::GameAudio::kEffectNames) out.push_back(name + device.getSfxFormat());
    } else {
      for (int n = 1; n <= game::MusicManager::kTrackCount; ++n)
        out.push_back(game::MusicManager::trackName(n) + device.getMusicFormat());
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// A decoded file as 44.1 kHz 16-bit stereo frames.
struct Decoded {
  std::vector<int16_t> samples;
  double seconds() const { return static_cast<double>(samples.size()) / 2.0 / 44100.0; }
};

class AudioFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  static Decoded decode(const fs::path& file) {
    Decoded d;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      ADD_FAILURE() << file << ": " << Mix_GetError();
      return d;
    }
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    d.samples.assign(s, s + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return d;
  }
};

double dbfs(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9) / 32768.0); }

double rmsOf(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, s.size())));
}

int peakOf(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

TEST_F(AudioFiles, EveryEffectExistsDecodesAndIsShortCrispAndUnclipped) {
  for (const std::string& name : wantedFiles(true)) {
    SCOPED_TRACE(name);
    const fs::path file = audioDir() / name;
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    const Decoded d = decode(file);
    EXPECT_GT(d.seconds(), 0.05);
    EXPECT_LT(d.seconds(), 3.0);
    EXPECT_LT(peakOf(d.samples), 32767) << "clipped";
    EXPECT_GT(dbfs(peakOf(d.samples)), -6.0) << "too quiet";
    // Crisp: the sound is well under way within 20 ms.
    const std::size_t early = std::min<std::size_t>(d.samples.size(), 2 * 882);
    EXPECT_GT(dbfs(peakOf({d.samples.begin(), d.samples.begin() + static_cast<long>(early)})), -30.0);
  }
}

TEST_F(AudioFiles, EveryTrackExistsLastsSixtyToTwoMinutesAndLoopsWithoutASeam) {
  std::map<std::string, std::size_t> lengths;
  for (const std::string& name : wantedFiles(false)) {
    SCOPED_TRACE(name);
    const fs::path file = audioDir() / name;
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    const Decoded d = decode(file);
    EXPECT_GE(d.seconds(), 60.0);
    EXPECT_LE(d.seconds(), 120.0);
    EXPECT_LT(peakOf(d.samples), 32767) << "clipped";
    EXPECT_GT(dbfs(rmsOf(d.samples)), -24.0) << "too quiet";
    EXPECT_LT(dbfs(rmsOf(d.samples)), -10.0) << "too loud";
    // The jump from the last frame back to the first is no bigger than the music's own steps.
    const std::size_t frames = d.samples.size() / 2;
    ASSERT_GT(frames, 2u);
    // Every type of a track decodes to the same frames: an encoder's padding would add a gap
    // at the seam.
    const std::string base = fs::path(name).stem().string();
    if (auto seen = lengths.find(base); seen != lengths.end()) {
      EXPECT_EQ(frames, seen->second) << "a type of " << base << " is padded";
    } else {
      lengths[base] = frames;
    }
    for (std::size_t ch = 0; ch < 2; ++ch) {
      std::vector<int> steps;
      for (std::size_t i = 1; i < frames; i += 5)
        steps.push_back(std::abs(d.samples[2 * i + ch] - d.samples[2 * (i - 1) + ch]));
      std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
      const int p99 = steps[steps.size() * 99 / 100];
      EXPECT_LE(std::abs(d.samples[ch] - d.samples[2 * (frames - 1) + ch]), p99) << "channel " << ch;
    }
  }
}

// The rotation moves from track to track: none may stand out as louder or softer than the rest,
// whatever its instruments.
TEST_F(AudioFiles, EveryTrackIsAsLoudAsTheOthers) {
  for (const char* type : {".mp3", ".ogg"}) {
    SCOPED_TRACE(type);
    std::map<std::string, double> levels;
    for (int n = 1; n <= game::MusicManager::kTrackCount; ++n) {
      const std::string name = game::MusicManager::trackName(n) + type;
      const Decoded d = decode(audioDir() / name);
      ASSERT_FALSE(d.samples.empty()) << name;
      levels[name] = dbfs(rmsOf(d.samples));
    }
    const auto [low, high] = std::minmax_element(levels.begin(), levels.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(high->second - low->second, 1.0)
        << high->first << " " << high->second << " dBFS, " << low->first << " " << low->second << " dBFS";
  }
}

TEST_F(AudioFiles, AndroidRawResourcesNameValidResourcesThatExist) {
  engine::Log log;
  vnk::DesktopAndroidAudio native(nullptr, testenv::resourceDir(), log);
  for (int n = 1; n <= game::MusicManager::kTrackCount; ++n) {
    const std::string base = game::MusicManager::trackName(n);
    // Android raw resources: lower-case letters, digits and underscores, starting with a letter.
    EXPECT_TRUE(std::regex_match(base, std::regex("[a-z][a-z0-9_]*"))) << base;
    const std::string address = "android.resource://com.varnoke.brindlewick/raw/" + base;
    EXPECT_TRUE(fs::is_regular_file(native.resolve(address))) << address;
  }
}

}  // namespace
