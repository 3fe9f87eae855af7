// Checks the built art against the names the game asks for: every atlas frame, picture and font
// exists at every resolution, and the @1x/@2x/@4x descriptions pair up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cv/gui/Scroller.h"
#include "cv/gui/Theme.h"
#include "engine/gfx/Texture.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasDescription.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using game::AtlasDescription;
using game::AtlasFrame;

namespace {

const char* kAtlases[] = {game::kGameAtlasId, game::kDialogAtlasId, game::kMenuAtlasId, game::kTutorialAtlasId};

std::string res(const std::string& rel) { return (testenv::resourceDir() / rel).string(); }

// A description that fails to load is reported here and replaced by an empty one, so the caller
// carries on and its own checks then report what is missing.
AtlasDescription description(const std::string& id, const std::string& suffix) {
  auto d = AtlasDescription::load(res(game::atlasDescriptionPath(game::atlasImagePath(id, suffix))));
  EXPECT_TRUE(d) << d.error();
  return d.valueOr(AtlasDescription{});
}

// Gives 0 x 0 for a picture that can't be loaded, after reporting it. Callers use this: a width
// above 0 means that the picture exists.
std::pair<int, int> imageSize(const std::string& rel) {
  auto t = engine::Texture::load(res(rel));
  EXPECT_TRUE(t) << rel << ": " << t.error();
  return t ? std::pair{(*t)->width(), (*t)->height()} : std::pair{0, 0};
}

}  // namespace

// Beyond the names, this checks that each description agrees with its own picture, since a wrong
// region would draw part of a neighbouring frame.
TEST(BuiltArt, EveryFrameTheGameNamesIsInItsAtlasAtEveryResolution) {
  for (const char* id : kAtlases) {
    for (const auto& suffix : game::artSuffixes()) {
      const auto d = description(id, suffix);
      const auto [w, h] = imageSize(game::atlasImagePath(id, suffix));
      EXPECT_EQ(fs::path(d.texture).extension(), ".png") << id << suffix;
      // The picture named inside a description must be of the same resolution as the description.
      EXPECT_NE(d.texture.find(suffix), std::string::npos) << id << suffix;
      for (const auto& name : game::atlasFrameNames(id)) {
        EXPECT_NE(d.find(name), nullptr) << id << suffix << " lacks " << name;
      }
      // Each stored region covers exactly the trimmed pixels, turned when rotated.
      for (const auto& f : d.frames) {
        // u and v are fractions of the atlas, so multiplying by its size gives pixels. A rotated
        // frame is stored on its side, which is why its stored width is compared with colorHeight.
        const double rw = (f.u1 - f.u0) * w, rh = (f.v1 - f.v0) * h;
        // The slack grows with the atlas, as rounding in the fractions does, but stays well under
        // a pixel: for a width of 2048 it is 0.041 + 0.05, about 0.09.
        EXPECT_NEAR(rw, f.rotated ? f.colorHeight : f.colorWidth, 0.02 * w / 1000 + 0.05) << id << suffix << f.name;
        EXPECT_NEAR(rh, f.rotated ? f.colorWidth : f.colorHeight, 0.02 * h / 1000 + 0.05) << id << suffix << f.name;
        EXPECT_TRUE(f.u0 >= 0 && f.v0 >= 0 && f.u1 <= 1 && f.v1 <= 1) << f.name;
        // The kept pixels must lie inside the untrimmed picture, or the frame would be drawn out
        // of place.
        EXPECT_TRUE(f.colorX >= 0 && f.colorY >= 0 && f.colorX + f.colorWidth <= f.sourceWidth &&
                    f.colorY + f.colorHeight <= f.sourceHeight)
            << f.name;
        // Checked both ways: a trimmed frame must be smaller than its source, and a smaller one
        // must be marked as trimmed.
        EXPECT_EQ(f.trimmed, f.colorWidth != f.sourceWidth || f.colorHeight != f.sourceHeight) << f.name;
      }
    }
  }
}

// Lets one resolution stand in for another: frame i is the same picture in all three, and only the
// pixel measures grow. A gift of 16 pixels at @1x is 32 at @2x and 64 at @4x.
TEST(BuiltArt, DescriptionsOfTheThreeResolutionsPairUp) {
  for (const char* id : kAtlases) {
    const auto one = description(id, "@1x");
    for (const auto& [suffix, k] : {std::pair{"@2x", 2}, std::pair{"@4x", 4}}) {
      const auto other = description(id, suffix);
      // This has to stop the test, because the loop below indexes both lists by the same i.
      ASSERT_EQ(other.frames.size(), one.frames.size()) << id << suffix;
      for (size_t i = 0; i < one.frames.size(); ++i) {
        const AtlasFrame &a = one.frames[i], &b = other.frames[i];
        EXPECT_EQ(b.name, a.name) << id << suffix << " frame " << i;
        // The fractions are compared exactly. They don't change with resolution because the atlas
        // grows by the same factor as the frames in it, which the size checks after the loop
        // confirm.
        EXPECT_TRUE(a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1) << id << suffix << a.name;
        EXPECT_EQ(b.sourceWidth, a.sourceWidth * k) << a.name;
        EXPECT_EQ(b.sourceHeight, a.sourceHeight * k) << a.name;
        EXPECT_EQ(b.colorX, a.colorX * k) << a.name;
        EXPECT_EQ(b.colorWidth, a.colorWidth * k) << a.name;
        EXPECT_EQ(b.rotated, a.rotated) << a.name;
        EXPECT_EQ(b.trimmed, a.trimmed) << a.name;
      }
      const auto [w1, h1] = imageSize(game::atlasImagePath(id, "@1x"));
      const auto [wk, hk] = imageSize(game::atlasImagePath(id, suffix));
      EXPECT_EQ(wk, w1 * k);
      EXPECT_EQ(hk, h1 * k);
    }
  }
}

TEST(BuiltArt, FramesThatGameplayMeasuresHaveTheirSizesAndStayWhole) {
  const auto game = description(game::kGameAtlasId, "@1x");
  // The first eight records are the seven gifts and the wind arrow.
  const std::vector<std::string> first = {"5-BLUE.png", "5-GREEN.png",   "5-LIGHT-BLUE.png", "5-ORANGE.png",
                                          "5-RED.png",  "5-VIOTLET.png", "5-YELLOW.png",     "arrow.png"};
  // Guards the indexing in the next loop; a list that is too short ends the test here.
  ASSERT_GE(game.frames.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(game.frames[i].name, first[i]);
  // Gives the size before trimming, or -1, -1 for a missing frame, which equals no expected size
  // and so fails the comparison.
  auto size = [&](const AtlasDescription& d, const std::string& n) {
    const AtlasFrame* f = d.find(n);
    return f ? std::pair{f->sourceWidth, f->sourceHeight} : std::pair{-1, -1};
  };
  // The first seven names are the gifts; the eighth, the arrow, has a size of its own.
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(size(game, first[i]), (std::pair{16, 16}));
  EXPECT_EQ(size(game, "arrow.png"), (std::pair{64, 64}));
  EXPECT_EQ(size(game, "cloud-3-loop.png").first, 512);
  // Backgrounds cover the 4:3 world (1024 x 768 design units at @2x) where the game places them.
  const auto back = size(game, "background-back.png"), front = size(game, "background-front.png");
  // Sizes are read at @1x while the world is in @2x units, hence the doubling: a width of 512 is
  // just enough.
  EXPECT_GE(back.first * 2, 1024);
  // The height isn't doubled, because a frame reaches half its drawn height from its centre and
  // half of twice the height is the height itself. With the centre at -70 and the top of the view
  // at -384, at least 314 is needed.
  EXPECT_LE(-70 - back.second, -384) << "back background must reach the top of the view";
  EXPECT_GE(front.first * 2, 1024);
  // The same sum downwards: from 325 to the bottom at 384 takes a height of at least 59.
  EXPECT_GE(325 + front.second, 384) << "front background must reach the bottom of the view";
  // Wide views scale each background by the larger of the view's and the frame's width and
  // height ratios; a frame flatter than 16:10 would be blown up by its height and bury the field.
  for (const auto& [name, wh] : {std::pair{"background-back.png", back}, std::pair{"background-front.png", front}}) {
    // Compares height / width with 800 / 1280 by cross-multiplying, which keeps it in whole
    // numbers. A frame 512 wide must be at least 320 high.
    EXPECT_GE(wh.second * 1280, wh.first * 800) << name << " is flatter than the widest view";
  }
  const auto snowman = size(game, "snow-man.png");
  // Doubled into design units as above, so at @1x the snowman may be at most 30 wide and 100 high.
  EXPECT_LE(snowman.first * 2, 60);
  EXPECT_LE(snowman.second * 2, 200);
  for (const auto& f : game.frames) {
    // rfind(prefix, 0) == 0 asks whether the name starts with the prefix. A new kind of frame
    // whose size gameplay relies on needs its prefix added here.
    const bool measured = f.name.rfind("5-", 0) == 0 || f.name.rfind("target-", 0) == 0 ||
                          f.name.rfind("xmas-", 0) == 0 || f.name.rfind("cannon", 0) == 0 ||
                          f.name.rfind("background-", 0) == 0;
    if (measured) {
      // Trimming or turning would make the stored region differ from the size or orientation of
      // the whole picture.
      EXPECT_FALSE(f.trimmed || f.rotated) << f.name;
    }
  }
  // The dialog frames keep the sizes the dialogs are laid out for.
  const auto dialog = description(game::kDialogAtlasId, "@1x");
  const std::map<std::string, std::pair<int, int>> sizes = {{"Music-Slider.png", {12, 24}},
                                                            {"back-button.png", {65, 41}},
                                                            {"close-button.png", {27, 27}},
                                                            {"dialog-board.png", {300, 211}},
                                                            {"facebook-button.png", {45, 38}},
                                                            {"level-select-bar-pressed.png", {53, 53}},
                                                            {"level-select-bar.png", {53, 53}},
                                                            {"menu-button.png", {90, 43}},
                                                            {"music-bar-cover.png", {266, 40}},
                                                            {"music-bar.png", {165, 40}},
                                                            {"next-button.png", {65, 41}},
                                                            {"next-level-button.png", {153, 43}},
                                                            {"reset-tutorial-button.png", {228, 43}},
                                                            {"retry-button.png", {90, 43}},
                                                            {"santa-game-over.png", {136, 140}},
                                                            {"star-disabled.png", {56, 56}},
                                                            {"star-enabled.png", {56, 56}},
                                                            {"star-select-level-bar.png", {53, 20}},
                                                            {"star-select-level-disable.png", {13, 14}},
                                                            {"star-select-level.png", {13, 14}},
                                                            {"twitter-button.png", {45, 38}}};
  // Walks the table and not the atlas, so additional dialog frames are accepted, while a missing
  // one shows up as -1, -1 with its name.
  for (const auto& [name, wh] : sizes) EXPECT_EQ(size(dialog, name), wh) << name;
  const auto tut = description(game::kTutorialAtlasId, "@1x");
  // The tutorial atlas has its own "arrow.png", separate from the one in the game atlas.
  EXPECT_EQ(size(tut, "arrow.png"), (std::pair{64, 64}));
  EXPECT_EQ(size(tut, "click-to-continue.png"), (std::pair{64, 64}));
  EXPECT_EQ(size(tut, "finger.png"), (std::pair{133, 121}));
}

// Pictures with a suffix are compared with their @1x size, so @2x and @4x must be exactly two and
// four times as large in both directions.
TEST(BuiltArt, PicturesAndFontsExist) {
  for (const auto& base : game::suffixedPictureBases()) {
    const auto one = imageSize(game::suffixedPicturePath(base, "@1x"));
    EXPECT_EQ(imageSize(game::suffixedPicturePath(base, "@2x")), (std::pair{one.first * 2, one.second * 2})) << base;
    EXPECT_EQ(imageSize(game::suffixedPicturePath(base, "@4x")), (std::pair{one.first * 4, one.second * 4})) << base;
  }
  // Effect sheets are whole tiles of 64 (@1x): 16 smoke tiles and 4 impact tiles.
  const auto smoke = imageSize("images/effects/cannon-fire-smoke@1x.png");
  // Counts whole tiles, columns times rows: 256 x 256 would give 4 * 4 = 16.
  EXPECT_EQ((smoke.first / 64) * (smoke.second / 64), 16);
  // Neither remainder can be negative, so their sum is 0 only when both sides are multiples of 64.
  EXPECT_EQ(smoke.first % 64 + smoke.second % 64, 0);
  const auto impact = imageSize("images/effects/gift-impact@1x.png");
  EXPECT_EQ((impact.first / 64) * (impact.second / 64), 4);
  for (const auto& path : game::fixedPicturePaths()) EXPECT_GT(imageSize(path).first, 0) << path;
  // The framework's own skins: every picture its default theme names, and the scroll bar.
  std::vector<std::string> skins = {cv::Scroller::SCROLL_BAR_TEXTURE};
  // The theme is nested by kind, state and style. Only string values ending in ".png" are taken as
  // pictures; other values are skipped.
  for (const auto& [kind, states] : cv::Theme::defaultTheme()) {
    for (const auto& [state, styles] : states) {
      for (const auto& [style, value] : styles) {
        if (value.isString() && fs::path(value.asString()).extension() == ".png") skins.push_back(value.asString());
      }
    }
  }
  // Without this lower bound a theme that named no pictures would leave almost nothing to check,
  // and the loop below would still pass.
  EXPECT_GE(skins.size(), 8u);
  for (const auto& path : skins) EXPECT_GT(imageSize(path).first, 0) << path;
  // Each splash picture has exactly the pixel size its name gives.
  for (const auto& path : game::splashPicturePaths()) {
    int w = 0, h = 0;
    // The result 2 means both numbers were read: "game-splash-1024x768.jpg" gives w = 1024 and h =
    // 768. The text after the second number doesn't affect the count.
    ASSERT_EQ(std::sscanf(path.c_str(), "images/splash/game-splash-%dx%d.jpg", &w, &h), 2) << path;
    EXPECT_EQ(imageSize(path), (std::pair{w, h})) << path;
  }
  for (const auto& path : game::fontPaths()) {
    std::ifstream in(res(path), std::ios::binary);
    // Starts as zeros, so a missing or empty file leaves four zero bytes, which match none of the
    // signatures below.
    char magic[4] = {};
    in.read(magic, 4);
    const std::string m(magic, 4);
    // The three signatures are those of TrueType and OpenType fonts. The first contains zero
    // bytes, so its length is given explicitly; without it the string would end at the first zero
    // and be empty.
    EXPECT_TRUE(m == std::string("\0\1\0\0", 4) || m == "OTTO" || m == "true") << path << " is not a font file";
  }
}

// The band is drawn as a loop, so its last column meets its first. The test compares these two
// columns row by row and allows a small average difference, as neighbouring pixels in a cloud are
// seldom identical.
TEST(BuiltArt, TheCloudBandJoinsSeamlesslySideways) {
  const auto d = description(game::kGameAtlasId, "@2x");
  const AtlasFrame* band = d.find("cloud-3-loop.png");
  ASSERT_NE(band, nullptr);
  // In a rotated frame the left and right edges would lie along rows of the atlas, and the columns
  // read below would be the wrong pixels.
  ASSERT_FALSE(band->rotated);
  auto atlas = engine::Texture::load(res(game::atlasImagePath(game::kGameAtlasId, "@2x"))).valueOr(nullptr);
  ASSERT_TRUE(atlas);
  const int x0 = static_cast<int>(std::lround(band->u0 * atlas->width()));
  // u1 marks the edge just past the frame, so the last column inside it is one less.
  const int x1 = static_cast<int>(std::lround(band->u1 * atlas->width())) - 1;
  const int y0 = static_cast<int>(std::lround(band->v0 * atlas->height()));
  double diff = 0;
  for (int y = 0; y < band->colorHeight; ++y) {
    const auto a = atlas->pixelAt(x0, y0 + y), b = atlas->pixelAt(x1, y0 + y);
    // Each pixel packs four channels of 8 bits, taken out by shifts of 0, 8, 16 and 24. They
    // become int before the subtraction so that a negative difference doesn't wrap round.
    for (int s = 0; s < 32; s += 8) diff += std::abs(int((a >> s) & 255) - int((b >> s) & 255));
  }
  // The sum is averaged over rows and channels. If one channel differed by 40 in every row and the
  // others matched, the mean would be 10 and still pass.
  EXPECT_LT(diff / (band->colorHeight * 4), 24.0) << "left and right edges of the band differ";
}
