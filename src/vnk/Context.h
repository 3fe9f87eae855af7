#pragma once
// The maker's library for one run: the device profile, the timers, the engine pause and the
// saved data, built over the engine's action tree, log and clock. A test builds a fresh one.
#include "engine/action/ActionTree.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "vnk/DeviceEnvironment.h"
#include "vnk/VNK.h"
#include "vnk/data/GameData.h"
#include "vnk/timer/EnginePause.h"
#include "vnk/timer/VNKTimer.h"

namespace vnk {

class Context {
public:
  // The profile records the environment's OS brand now; its init runs later, in start-up order.
  // Saved data lives in the environment's documents folder (the working folder when none).
  Context(engine::ActionTree& tree, const engine::Log& log, const engine::Clock* clock, const DeviceEnvironment& env)
      : VNK(env), VNKTimer(tree, clock), enginePause(tree, log), GameData(vnk::GameData::directoryOf(env), log) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  vnk::VNK VNK;
  vnk::VNKTimer VNKTimer;
  vnk::EnginePause enginePause;
  vnk::GameData GameData;
};

}  // namespace vnk
