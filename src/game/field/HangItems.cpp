#include "game/field/HangItems.h"

#include <array>

namespace game {

namespace {
constexpr std::array<const char*, 7> kGifts = {"5-BLUE.png", "5-GREEN.png",   "5-LIGHT-BLUE.png", "5-ORANGE.png",
                                               "5-RED.png",  "5-VIOTLET.png", "5-YELLOW.png"};
constexpr std::array<const char*, 7> kTargets = {"target-blue.png",   "target-green.png", "target-light-blue.png",
                                                 "target-orange.png", "target-red.png",   "target-violet.png",
                                                 "target-yellow.png"};
}  // namespace

const std::string& xmasTreeName(int treeType) {
  static const std::array<std::string, 11> names = {
      "xmas-tree-1",      "xmas-tree-2",      "xmas-tree-3",      "xmas-tree-4",
      "xmas-tree-5",      "xmas-back-tree-1", "xmas-back-tree-2", "xmas-back-tree-3",
      "xmas-back-tree-4", "xmas-back-tree-5", "xmas-back-tree-6"};
  static const std::string none;
  return treeType >= 1 && treeType <= 11 ? names[static_cast<std::size_t>(treeType - 1)] : none;
}

const char* hangItemGift(int colour) {
  return colour >= 1 && colour <= 7 ? kGifts[static_cast<std::size_t>(colour - 1)] : "";
}

const char* hangItemTarget(int colour) {
  return colour >= 1 && colour <= 7 ? kTargets[static_cast<std::size_t>(colour - 1)] : "";
}

}  // namespace game
