// Settings: the saved `gameConfig` through the real loading path, and the services' settings
// file (whose values are secrets and must never reach an error text).
#include <filesystem>

#include "FuzzSupport.h"
#include "game/services/ServiceSettings.h"
#include "vnk/data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = fuzz::scratchFolder() / "settings";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  const vnk::GameData saved(folder, fuzz::quietLog());
  const std::string_view bytes = fuzz::text(data, size);

  fuzz::writeScratch("settings/" + saved.pathOf(vnk::GameData::kConfigFile).filename().string(), bytes);
  if (const auto config = saved.loadConfig()) saved.saveConfig(*config);

  const std::filesystem::path services = fuzz::writeScratch("settings/services.json", bytes);
  (void)game::ServiceSettings::load(services, nullptr, fuzz::quietLog());
  return 0;
}
