// Save files through the real loading path: the bytes become each of the three files in turn,
// are read back (a damaged file is moved aside), and the record read is saved again.
#include <filesystem>

#include "FuzzSupport.h"
#include "vnk/data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = fuzz::scratchFolder() / "documents";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  const vnk::GameData saved(folder, fuzz::quietLog());
  const std::string_view bytes = fuzz::text(data, size);

  fuzz::writeScratch("documents/" + saved.pathOf(vnk::GameData::kStateFile).filename().string(), bytes);
  if (const auto state = saved.loadState()) {
    (void)state->highScore();
    (void)state->levelUpCount();
    (void)state->selectedLanguage();
    saved.saveState(*state);
  }
  fuzz::writeScratch("documents/" + saved.pathOf(vnk::GameData::kAuditFile).filename().string(), bytes);
  if (const auto audit = saved.loadAudit()) {
    vnk::Audit progress = *audit;
    (void)progress.totalStars();
    for (int level = 0; level <= progress.levelCount() + 1; ++level) {
      (void)progress.stars(level);
      (void)progress.score(level);
    }
    progress.recordLevelResult(3, 2, 100);
    (void)progress.isAchievementUnlocked("a");
    saved.saveAudit(progress);
  }
  return 0;
}
