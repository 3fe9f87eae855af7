#pragma once
// Where the title menu's elements sit, in the touch layer's world coordinates (origin at the
// view's centre, y down), for each group of view classes.
#include <string>

namespace vnk {
class VNK;
}

namespace game {

struct MenuLayout {
  // The group the values are for ("4:3", "3:2", "1136x640", "16:9" or "16:10").
  std::string group;
  double titleY = 0;
  double titleScale = 1;
  // The play button (and the play head under it) and its shadow, both centred on x = 0.
  double playY = 0;
  double shadowY = 0;
  // The left column at -columnX and the right one at +columnX.
  double columnX = 0;
  // The left column from top to bottom; the right column's options, credits and more-games
  // buttons mirror the leaderboard, micro-blog and fan-page buttons.
  double noAdsY = 0;
  double leaderboardY = 0;
  double twitterY = 0;
  double facebookY = 0;
};

// The values for the profile's view class.
MenuLayout menuLayoutFor(const vnk::VNK& profile);

}  // namespace game
