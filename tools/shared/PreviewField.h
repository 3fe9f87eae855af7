#pragma once
// What the art preview (artpack) and the engine's picture of the play field (playfield) draw
// alike, so that the two pictures stay comparable: the gift and target frames of each colour
// and the level drawn when the resources hold no level file. Header-only; both tools include it.

namespace previewfield {

// The loaded-gift frame of each gift colour 1..7 (at index colour - 1).
inline constexpr const char* kGifts[] = {"5-BLUE.png", "5-GREEN.png",   "5-LIGHT-BLUE.png", "5-ORANGE.png",
                                         "5-RED.png",  "5-VIOTLET.png", "5-YELLOW.png"};
// The target frame of each gift colour 1..7 (at index colour - 1).
inline constexpr const char* kTargets[] = {"target-blue.png",   "target-green.png", "target-light-blue.png",
                                           "target-orange.png", "target-red.png",   "target-violet.png",
                                           "target-yellow.png"};

// One level (a level object, not a level file) of three scenery items, a snowman and three trees.
inline constexpr const char* kStandInLevel = R"({
    "windX": 1.5, "windY": 0, "shootTimes": 12, "hiddenhint": 0,
    "bgItems": [{"type": 1, "x": -420, "y": -40, "priority": 1, "rotZ": 0},
                {"type": 2, "x": 380, "y": -30, "priority": 1, "rotZ": 0},
                {"type": 3, "x": -60, "y": -20, "priority": 1, "rotZ": 0}],
    "obstacles": [{"type": 1, "id": 100, "x": -20, "y": 180}],
    "trees": [
      {"type": 7, "x": 395, "y": 110, "priority": 0, "gifts": []},
      {"type": 2, "x": 180, "y": 120, "priority": 2, "gifts": [
        {"giftvalue": 5, "x": 180, "y": 20}, {"giftvalue": 1, "x": 150, "y": 95},
        {"giftvalue": 7, "x": 215, "y": 105}, {"giftvalue": 2, "x": 130, "y": 170},
        {"giftvalue": 6, "x": 230, "y": 175}]},
      {"type": 4, "x": 370, "y": 150, "priority": 3, "gifts": [
        {"giftvalue": 4, "x": 370, "y": 80}, {"giftvalue": 3, "x": 340, "y": 150},
        {"giftvalue": 5, "x": 400, "y": 160}, {"giftvalue": 1, "x": 365, "y": 215}]}]})";

}  // namespace previewfield
