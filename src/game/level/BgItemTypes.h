#pragma once
// The background decorations the level file may place, each drawn from the game atlas frame
// "bg-item-" + type + ".png": 1 cabin, 2 fence, 3 snowy bush, 4 lamp post, 5 sled of gifts,
// 6 snowy rock, 7 small pine, 8 candy cane.
#include <set>
#include <string>

namespace game {

// Every decoration type that has a frame in the game atlas.
inline std::set<int> bgItemTypes() { return {1, 2, 3, 4, 5, 6, 7, 8}; }

// The frame name of a decoration type.
inline std::string bgItemFrameName(int type) { return "bg-item-" + std::to_string(type) + ".png"; }

}  // namespace game
