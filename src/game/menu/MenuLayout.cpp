#include "game/menu/MenuLayout.h"

#include "vnk/VNK.h"

namespace game {

MenuLayout menuLayoutFor(const vnk::VNK& p) {
  MenuLayout l;
  if (p.isGfx_3_2_320() || p.isGfx_3_2_640() || p.isGfx_16_9_640()) {
    // A 480x320 world (568x320 on 1136x640) with half-size art: the title a little smaller.
    const bool wide = p.isGfx_16_9_640();
    l.group = wide ? "1136x640" : "3:2";
    l.titleY = -100;
    l.titleScale = 0.9;
    l.playY = 55;
    l.shadowY = 106;
    l.columnX = wide ? 160 : 130;
    l.noAdsY = -23;
    l.leaderboardY = 24;
    l.twitterY = 77;
    l.facebookY = 130;
    return l;
  }
  if (p.isGfx_16_9_720() || p.isGfx_16_9_1440() || p.isGfx_16_10_800() || p.isGfx_16_10_1600()) {
    // A 1280-wide world: 720 high on 16:9, 800 on 16:10, where the columns stand further apart.
    const bool tall = p.isGfx_16_10_800() || p.isGfx_16_10_1600();
    l.group = tall ? "16:10" : "16:9";
    const double down = tall ? 20 : 0;
    l.titleY = -190 - down;
    l.playY = 110 + down;
    l.shadowY = 212 + down;
    l.columnX = tall ? 400 : 330;
    l.noAdsY = -5 + down;
    l.leaderboardY = 90 + down;
    l.twitterY = 190 + down;
    l.facebookY = 290 + down;
    return l;
  }
  // The 4:3 classes, a 1024x768 world.
  l.group = "4:3";
  l.titleY = -205;
  l.playY = 115;
  l.shadowY = 218;
  l.columnX = 300;
  l.noAdsY = 5;
  l.leaderboardY = 100;
  l.twitterY = 205;
  l.facebookY = 310;
  return l;
}

}  // namespace game
