#pragma once
// The engine aggregate: owns the simulation loop, the action tree, rendering, input, physics,
// particles, sound and the environment, and is what the upper layers are handed.
namespace engine {

class Engine;

}  // namespace engine
