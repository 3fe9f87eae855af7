/*
 * Turns the snapshot into indented JSON text and saves it through an atomic file write.
 */
#include "app/PlayerState.h"

#include "engine/platform/Json.h"

namespace app {

std::string PlayerState::toJson() const {
  engine::Json j = engine::Json::object();
  j["scenes"] = scenes;
  // The key is written even with no dialog open, as null, so the set of keys stays the same
  // between runs.
  j["dialog"] = dialog ? engine::Json(*dialog) : engine::Json(nullptr);
  j["menuShowing"] = menuShowing;
  j["gameState"] = gameState;
  j["level"] = level;
  j["score"] = score;
  j["launchesLeft"] = launchesLeft;
  j["targetsFilled"] = targetsFilled;
  j["targetsTotal"] = targetsTotal;
  j["wind"] = engine::Json::array({windX, windY});
  j["progress"] = progress;
  return engine::dumpJson(j, 2) + "\n";
}

engine::Result<> PlayerState::write(const std::filesystem::path& path) const {
  return engine::Files::writeAtomic(path, toJson());
}

}  // namespace app
