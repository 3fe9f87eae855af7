/*
 * Turns a tree type or a colour number into the name of its atlas frame, through three tables
 * whose order fixes the numbering. A number outside a table gives an empty string instead of a
 * read past its end.
 */
#include "game/field/HangItems.h"

#include <array>

#include "game/atlas/ArtCatalogue.h"

namespace game {

namespace {
// A colour's number is its place here plus one, so 1 is blue and 7 is yellow. kTargets must keep
// the same order, or a gift and its target would differ in colour.
constexpr std::array kGifts = {gameFrames::kGiftBlue,   gameFrames::kGiftGreen, gameFrames::kGiftLightBlue,
                               gameFrames::kGiftOrange, gameFrames::kGiftRed,   gameFrames::kGiftViolet,
                               gameFrames::kGiftYellow};
constexpr std::array kTargets = {gameFrames::kTargetBlue,   gameFrames::kTargetGreen, gameFrames::kTargetLightBlue,
                                 gameFrames::kTargetOrange, gameFrames::kTargetRed,   gameFrames::kTargetViolet,
                                 gameFrames::kTargetYellow};
// Types 1 to 5 take the first five frames and 6 to 11 the back trees, so type 6 gives
// kXmasBackTree1.
constexpr std::array kTrees = {gameFrames::kXmasTree1,     gameFrames::kXmasTree2,     gameFrames::kXmasTree3,
                               gameFrames::kXmasTree4,     gameFrames::kXmasTree5,     gameFrames::kXmasBackTree1,
                               gameFrames::kXmasBackTree2, gameFrames::kXmasBackTree3, gameFrames::kXmasBackTree4,
                               gameFrames::kXmasBackTree5, gameFrames::kXmasBackTree6};
}  // namespace

const char* xmasTreeFrame(int treeType) {
  return treeType >= 1 && treeType <= 11 ? kTrees[static_cast<std::size_t>(treeType - 1)] : "";
}

const char* hangItemGift(int colour) {
  return colour >= 1 && colour <= 7 ? kGifts[static_cast<std::size_t>(colour - 1)] : "";
}

const char* hangItemTarget(int colour) {
  return colour >= 1 && colour <= 7 ? kTargets[static_cast<std::size_t>(colour - 1)] : "";
}

}  // namespace game
