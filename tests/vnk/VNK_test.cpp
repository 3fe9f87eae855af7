/*
 * Checks how vnk::VNK turns a reported screen size, platform brand and Android band into a view
 * class with its scale, asset suffix and background suffix. VNK::compute() does that choice; a
 * profile that is only constructed answers platform questions but has no view yet. A parameterised
 * table covers the landscape devices, and separate tests cover portrait, the desktop switch, the
 * per-class predicates and the metrics handed to the framework. The remaining tests cover the
 * logical resolution check and the conversion from engine::Environment.
 */
#include "vnk/VNK.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Environment.h"
#include "vnk/Utilities.h"
#include <string>

namespace {

using vnk::DeviceEnvironment;
using vnk::Orientation;
using vnk::VNK;

// Passing nullopt for a side leaves it unreported, which compute() handles differently from a real
// size.
DeviceEnvironment env(const std::string& brand, std::optional<int> w, std::optional<int> h) {
  DeviceEnvironment e;
  e.osBrand = brand;
  e.osVersion = "1";
  e.horizontalResolution = w;
  e.verticalResolution = h;
  return e;
}

// The table fills this aggregate by position, so a new or moved field has to be matched in each
// row. An empty band means that no band was supplied. With hasClass false, the scale and suffixes
// are the fallback answers and the view keeps the screen's own size.
struct ProfileCase {
  const char* brand;
  std::optional<std::string> band;
  std::optional<int> w, h;
  int viewW, viewH;
  double scale;
  const char* asset;
  const char* bg;
  bool hasClass;
};

// The case prints as the device it stands for in test listings.
void PrintTo(const ProfileCase& c, std::ostream* os) {
  *os << c.brand << " " << c.band.value_or("(no band)") << " ";
  // Both sides are tested before either is read, so a row that has only one of them prints no size
  // instead of reading an empty optional.
  if (c.w && c.h)
    *os << *c.w << "x" << *c.h;
  else
    *os << "(no screen size)";
}

class ProfileTable : public ::testing::TestWithParam<ProfileCase> {};

// Runs once for each table row. The orientation argument is left out, so the rows use the default
// landscape layout, and the desktop switch is off.
TEST_P(ProfileTable, ChoosesViewClassAndSuffixes) {
  const ProfileCase& c = GetParam();
  const VNK p = VNK::compute(env(c.brand, c.w, c.h), c.band, false);
  EXPECT_EQ(p.getViewWidth(), c.viewW);
  EXPECT_EQ(p.getViewHeight(), c.viewH);
  EXPECT_EQ(p.GLOBAL_SCALE_X(), c.scale);
  EXPECT_EQ(p.GLOBAL_SCALE_Y(), c.scale);
  EXPECT_EQ(p.ASSET_SUFFIX(), c.asset);
  EXPECT_EQ(p.BG_SUFFIX(), c.bg);
  EXPECT_EQ(p.hasViewClass(), c.hasClass);
  // The viewport is the view size times the global scale. A 1920x1200 Android screen gets a
  // 2560x1600 view at 0.5, which makes a viewport of 1280x800.
  EXPECT_DOUBLE_EQ(p.getValueForViewportScaleX(), c.viewW * c.scale);
  EXPECT_DOUBLE_EQ(p.getValueForViewportScaleY(), c.viewH * c.scale);
  // Downscaling needs a portrait layout, so no row here may report it.
  EXPECT_FALSE(p.isAndroidDownscale());
}

// On Android the shape of the screen picks the family and its size picks the member. 1920x1200 has
// a ratio of 1.6 and ends at 2560x1600, while 800x600 and 1000x901 both count as 4:3 but land on
// 1024x768 and 2048x1536. The iOS rows mostly keep the reported size, so a size without a class
// shows up there as the fallback.
INSTANTIATE_TEST_SUITE_P(
    Devices, ProfileTable,
    ::testing::Values(
        // Android, band "default" (also when absent or unknown).
        ProfileCase{"Android", "default", 1280, 800, 1280, 800, 1, "@2x", "-1280x800", true},
        ProfileCase{"Android", "default", 1920, 1200, 2560, 1600, 0.5, "@4x", "-2560x1600", true},
        ProfileCase{"Android", "default", 480, 320, 480, 320, 1, "@1x", "-480x320", true},
        ProfileCase{"Android", std::nullopt, 2560, 1440, 2560, 1440, 0.5, "@4x", "-2560x1600", true},
        ProfileCase{"Android", "weird", 2048, 1536, 2048, 1536, 0.5, "@4x", "-2048x1536", true},
        ProfileCase{"Android", "default", 1000, 901, 2048, 1536, 0.5, "@4x", "-2048x1536", true},
        ProfileCase{"Android", "default", 800, 600, 1024, 768, 1, "@2x", "-1024x768", true},
        // r exactly 1.7 is 16:9; r exactly 1.5 is 16:10.
        ProfileCase{"Android", "default", 1020, 600, 1280, 720, 1, "@2x", "-1280x800", true},
        ProfileCase{"Android", "default", 900, 600, 1280, 800, 1, "@2x", "-1280x800", true},
        // Band "1x2x" never reaches the large classes; "2x4x" never reaches 480x320.
        ProfileCase{"Android", "1x2x", 1920, 1080, 1280, 720, 1, "@2x", "-1280x800", true},
        ProfileCase{"Android", "1x2x", 480, 320, 480, 320, 1, "@1x", "-480x320", true},
        ProfileCase{"Android", "2x4x", 800, 480, 1280, 800, 1, "@2x", "-1280x800", true},
        ProfileCase{"Android", "2x4x", 480, 320, 1280, 800, 1, "@2x", "-1280x800", true},
        ProfileCase{"Android", "2x4x", 1920, 1080, 2560, 1440, 0.5, "@4x", "-2560x1600", true},
        // Portrait-ordered screens are turned to landscape.
        ProfileCase{"Android", "default", 800, 1280, 1280, 800, 1, "@2x", "-1280x800", true},
        ProfileCase{"iOS", std::nullopt, 768, 1024, 1024, 768, 1, "@2x", "-1024x768", true},
        // iOS and the other platforms: the screen size, with the wide phones mapped.
        ProfileCase{"iOS", std::nullopt, 1334, 750, 1136, 640, 0.5, "@2x", "-1136x640", true},
        ProfileCase{"iOS", std::nullopt, 2208, 1242, 2560, 1440, 0.5, "@4x", "-2560x1600", true},
        ProfileCase{"iOS", std::nullopt, 1920, 1080, 2560, 1440, 0.5, "@4x", "-2560x1600", true},
        ProfileCase{"iOS", std::nullopt, 1024, 768, 1024, 768, 1, "@2x", "-1024x768", true},
        ProfileCase{"iOS", std::nullopt, 2048, 1536, 2048, 1536, 0.5, "@4x", "-2048x1536", true},
        ProfileCase{"iOS", std::nullopt, 960, 640, 960, 640, 0.5, "@2x", "-960x640", true},
        // The band is read only on Android.
        ProfileCase{"iOS", "2x4x", 480, 320, 480, 320, 1, "@1x", "-480x320", true},
        ProfileCase{"Linux", std::nullopt, 1280, 720, 1280, 720, 1, "@2x", "-1280x800", true},
        // No resolution reported: 1024x768, on every platform.
        ProfileCase{"iOS", std::nullopt, std::nullopt, std::nullopt, 1024, 768, 1, "@2x", "-1024x768", true},
        ProfileCase{"Android", std::nullopt, std::nullopt, 768, 1024, 768, 1, "@2x", "-1024x768", true},
        // A side of 0 or less is not a resolution: it falls back like an unreported one.
        ProfileCase{"iOS", std::nullopt, 0, 0, 1024, 768, 1, "@2x", "-1024x768", true},
        ProfileCase{"Android", std::nullopt, -5, 800, 1024, 768, 1, "@2x", "-1024x768", true},
        // A size that matches no class keeps its size and the fallback answers.
        ProfileCase{"iOS", std::nullopt, 2732, 2048, 2732, 2048, 1, "@1x", "-480x320", false}));

TEST(VNK, PlatformTestsWorkBeforeInit) {
  // The constructor keeps the environment but chooses no view class, so sizes are 0 and the asset
  // suffix is empty. The global scale is already 1, which leaves products unchanged until
  // compute() is used.
  const VNK android(env("Android", 800, 480));
  EXPECT_TRUE(android.isAndroid());
  EXPECT_TRUE(android.isMobile());
  EXPECT_FALSE(android.isiOS());
  EXPECT_FALSE(android.isInitialised());
  EXPECT_EQ(android.getViewWidth(), 0);
  EXPECT_EQ(android.ASSET_SUFFIX(), "");
  EXPECT_EQ(android.GLOBAL_SCALE_X(), 1);
  EXPECT_EQ(android.getMusicFormat(), ".ogg");
  EXPECT_EQ(android.getSfxFormat(), ".ogg");

  const VNK linux(env("Linux", 1024, 768));
  // Linux answers true to isChrome(), and as a non-mobile platform it gets .mp3 music and .wav
  // effects where Android uses .ogg for both.
  EXPECT_TRUE(linux.isChrome());
  EXPECT_FALSE(linux.isMobile());
  EXPECT_TRUE(linux.isLandscape());
  EXPECT_EQ(linux.getMusicFormat(), ".mp3");
  EXPECT_EQ(linux.getSfxFormat(), ".wav");
}

TEST(VNK, ScalePairIsViewOverScreen) {
  // The sides are given in portrait order and turned before use, so the ratios below divide by
  // 1334 and 750.
  const VNK p = VNK::compute(env("iOS", 750, 1334), std::nullopt, false);
  EXPECT_EQ(p.getScreenWidth(), 1334);
  EXPECT_EQ(p.getScreenHeight(), 750);
  EXPECT_DOUBLE_EQ(p.getScaleX(), 1136.0 / 1334.0);
  EXPECT_DOUBLE_EQ(p.getScaleY(), 640.0 / 750.0);
  // The viewport does not use the screen ratio: it is 1136 * 0.5 = 568 by 640 * 0.5 = 320.
  EXPECT_DOUBLE_EQ(p.getValueForViewportScaleX(), 568);
  EXPECT_DOUBLE_EQ(p.getValueForViewportScaleY(), 320);
}

TEST(VNK, ViewClassTestsPerClass) {
  struct Row {
    int w, h;
    // The one predicate that must hold for this size. It is kept as a member pointer so that the
    // loop can compare it with each entry of all.
    bool (VNK::*own)() const;
    bool iPhoneRetina, iPadRetina, x2, x4;
  };
  const Row rows[] = {
      {480, 320, &VNK::isGfx_3_2_320, false, false, false, false},
      {960, 640, &VNK::isGfx_3_2_640, true, false, true, false},
      {1136, 640, &VNK::isGfx_16_9_640, true, false, true, false},
      {1024, 768, &VNK::isGfx_4_3_768, false, false, true, false},
      {2048, 1536, &VNK::isGfx_4_3_1536, false, true, false, true},
      {1280, 720, &VNK::isGfx_16_9_720, false, false, true, false},
      {1280, 800, &VNK::isGfx_16_10_800, false, false, true, false},
      {2560, 1440, &VNK::isGfx_16_9_1440, false, false, false, true},
      {2560, 1600, &VNK::isGfx_16_10_1600, false, false, false, true},
  };
  // Holds the same nine predicates as the rows. A new view class needs an entry in both, or its
  // overlap with the others goes unchecked.
  bool (VNK::*all[])() const = {&VNK::isGfx_3_2_320,   &VNK::isGfx_3_2_640,   &VNK::isGfx_16_9_640,
                                &VNK::isGfx_4_3_768,   &VNK::isGfx_4_3_1536,  &VNK::isGfx_16_9_720,
                                &VNK::isGfx_16_10_800, &VNK::isGfx_16_9_1440, &VNK::isGfx_16_10_1600};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    // The brand is Linux for each row, so the iPhone and iPad predicates must follow the view size
    // and not the platform.
    const VNK p = VNK::compute(env("Linux", r.w, r.h), std::nullopt, false);
    // Checks both directions at once: the row's own predicate must be true and the other eight
    // false.
    for (auto test : all) EXPECT_EQ((p.*test)(), test == r.own);
    EXPECT_EQ(p.isGfxiPhoneRetina(), r.iPhoneRetina);
    EXPECT_EQ(p.isGfxiPadRetina(), r.iPadRetina);
    EXPECT_EQ(p.isGfxiOSRetina(), r.iPhoneRetina || r.iPadRetina);
    EXPECT_EQ(p.is2xGfx(), r.x2);
    EXPECT_EQ(p.is4xGfx(), r.x4);
  }
  // 2732x2048 keeps its size but belongs to no class, so the grouped tests must be false along
  // with the single ones.
  const VNK none = VNK::compute(env("iOS", 2732, 2048), std::nullopt, false);
  for (auto test : all) EXPECT_FALSE((none.*test)());
  EXPECT_FALSE(none.is2xGfx() || none.is4xGfx() || none.isGfxiOSRetina());
}

// The switch shrinks the screen before the class is chosen: 1920x1200 becomes 1536x960. That size
// is no class itself, so its ratio of 1.6 leads to 1280x800.
TEST(VNK, DesktopSwitchUsesFourFifthsOfTheScreen) {
  const VNK p = VNK::compute(env("OSX", 1920, 1200), std::nullopt, true);
  EXPECT_EQ(p.getScreenWidth(), 1536);
  EXPECT_EQ(p.getScreenHeight(), 960);
  EXPECT_EQ(p.getViewWidth(), 1280);
  EXPECT_EQ(p.getViewHeight(), 800);
  // The reduced size is also written into the profile's environment, so both sources agree on the
  // width.
  EXPECT_EQ(p.environment().horizontalResolution, 1536);

  // Four fifths of 2560x1440 is 2048x1152, a 16:9 shape that is large enough for the 2560x1440
  // class at scale 0.5.
  const VNK big = VNK::compute(env("OSX", 2560, 1440), std::nullopt, true);
  EXPECT_EQ(big.getViewWidth(), 2560);
  EXPECT_EQ(big.getViewHeight(), 1440);
  EXPECT_EQ(big.GLOBAL_SCALE_X(), 0.5);

  // The reduced screen is 800x800; a ratio of 1 falls into the 4:3 family.
  const VNK square = VNK::compute(env("OSX", 1000, 1000), std::nullopt, true);
  EXPECT_EQ(square.getViewWidth(), 1024);
  EXPECT_EQ(square.getViewHeight(), 768);
}

TEST(VNK, PortraitRules) {
  // A small portrait phone on the 16:9 class is drawn at half resolution.
  const VNK small = VNK::compute(env("Android", 480, 854), "default", false, Orientation::Portrait);
  EXPECT_FALSE(small.isLandscape());
  EXPECT_EQ(small.getViewWidth(), 720);
  EXPECT_EQ(small.getViewHeight(), 1280);
  EXPECT_TRUE(small.isGfx_16_9_720());
  // The class stays 720x1280, but the scale doubles and the smaller @1x art is used, so a frame
  // drawn from it still covers the intended area.
  EXPECT_TRUE(small.isAndroidDownscale());
  EXPECT_EQ(small.GLOBAL_SCALE_X(), 2);
  EXPECT_EQ(small.ASSET_SUFFIX(), "@1x");
  EXPECT_EQ(small.BG_SUFFIX(), "-400x640");

  // The same screen in band 2x4x is not downscaled and keeps the full-size portrait background.
  const VNK tablet = VNK::compute(env("Android", 480, 854), "2x4x", false, Orientation::Portrait);
  EXPECT_FALSE(tablet.isAndroidDownscale());
  EXPECT_EQ(tablet.BG_SUFFIX(), "-800x1280");

  // The size arrives in landscape order and is turned for the portrait layout. The class is the
  // one a landscape 1334x750 phone gets, with its sides and background name swapped.
  const VNK phone = VNK::compute(env("iOS", 1334, 750), std::nullopt, false, Orientation::Portrait);
  EXPECT_EQ(phone.getViewWidth(), 640);
  EXPECT_EQ(phone.getViewHeight(), 1136);
  EXPECT_EQ(phone.BG_SUFFIX(), "-640x1136");
}

// The framework sees the profile only through its view metrics: each number must be the one the
// profile answers, and the view-class factors (design values, scroll bar) must follow the class.
TEST(VNK, ViewMetricsCarryWhatTheFrameworkReads) {
  // The last two factors are written out here because the loop has no profile accessor to compare
  // them with.
  struct Row {
    const char* name;
    VNK profile;
    double designScale, scrollBarScale;
  };
  // The design value is 2 for the tablet sizes and the downscaled phone, and 1 for the others. The
  // scroll bar factor rises with the class from 0.5 through 0.7 to 1. The downscaled phone keeps
  // 0.7 although it loads @1x art, so the factor depends on the class and not on the suffix. Both
  // are 1 when there is no class.
  const Row rows[] = {
      {"480x320", VNK::compute(env("iOS", 480, 320), std::nullopt, false), 1, 0.5},
      {"960x640", VNK::compute(env("iOS", 960, 640), std::nullopt, false), 1, 0.7},
      {"1024x768", VNK::compute(env("iOS", 1024, 768), std::nullopt, false), 2, 0.7},
      {"2048x1536", VNK::compute(env("iOS", 2048, 1536), std::nullopt, false), 2, 1},
      {"wide phone", VNK::compute(env("iOS", 1334, 750), std::nullopt, false), 1, 0.7},
      {"downscaled portrait", VNK::compute(env("Android", 480, 854), "default", false, Orientation::Portrait), 2, 0.7},
      {"no class", VNK::compute(env("iOS", 2732, 2048), std::nullopt, false), 1, 1},
      {"before init", VNK(env("iOS", 1024, 768)), 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const VNK& p = r.profile;
    const cv::ViewMetrics m = p.viewMetrics();
    EXPECT_EQ(m.viewWidth, p.getViewWidth());
    EXPECT_EQ(m.viewHeight, p.getViewHeight());
    EXPECT_EQ(m.scaleX, p.getScaleX());
    EXPECT_EQ(m.scaleY, p.getScaleY());
    EXPECT_EQ(m.globalScaleX, p.GLOBAL_SCALE_X());
    EXPECT_EQ(m.globalScaleY, p.GLOBAL_SCALE_Y());
    EXPECT_EQ(m.gfxScaleX, VNK::GFX_SCALE_X);
    EXPECT_EQ(m.gfxScaleY, VNK::GFX_SCALE_Y);
    EXPECT_EQ(m.downscale, p.isAndroidDownscale());
    EXPECT_EQ(m.assetSuffix, p.ASSET_SUFFIX());
    EXPECT_EQ(m.viewportWidth(), p.getValueForViewportScaleX());
    EXPECT_EQ(m.viewportHeight(), p.getValueForViewportScaleY());
    EXPECT_EQ(m.designScale, r.designScale);
    // The metrics carry their own adjust(), which must agree with the helper in vnk: on 1024x768
    // both turn 5 into 10.
    EXPECT_EQ(m.adjust(5), vnk::adjust(p, 5));
    EXPECT_EQ(m.scrollBarScale, r.scrollBarScale);
  }
}

TEST(ViewClass, DesktopAcceptsOnlyClassesWithArt) {
  // An empty result means that the size is accepted; a refused size yields a message instead.
  EXPECT_EQ(vnk::checkLogicalResolution(1024, 768), std::nullopt);
  EXPECT_EQ(vnk::checkLogicalResolution(2560, 1600), std::nullopt);
  const auto bad = vnk::checkLogicalResolution(1000, 700);
  ASSERT_TRUE(bad.has_value());
  // The message must name the refused size as well as the sizes that would be accepted.
  EXPECT_NE(bad->find("1000x700"), std::string::npos);
  EXPECT_NE(bad->find("1024x768"), std::string::npos);
  // Portrait order is not a landscape view class.
  EXPECT_TRUE(vnk::checkLogicalResolution(768, 1024).has_value());
}

}  // namespace

namespace {

TEST(VNK, LeftoverTestLogsAndEngineEnvironmentConverts) {
  engine::Log log;
  std::vector<std::string> lines;
  log.setSink([&](std::string_view line) { lines.emplace_back(line); });
  const VNK p = VNK::compute(env("Android", 1280, 800), std::nullopt, false);
  // This predicate takes a log because calling it writes a line. It answers true even for a
  // 1280x800 screen, so its result says nothing about the view class.
  EXPECT_TRUE(p.isGfx_5_3_480(log));
  EXPECT_EQ(lines, std::vector<std::string>{">>> remove me! isGfx_5_3_480()"});

  engine::Environment e;
  e.setOsBrand("iOS");
  // Each side is converted separately, so a missing width does not discard the height. compute()
  // still falls back to 1024x768 when either side is absent.
  e.setResolution(0, 640);
  e.setDocumentDirectory("/docs");
  const vnk::DeviceEnvironment d = vnk::deviceEnvironmentOf(e);
  EXPECT_EQ(d.osBrand, "iOS");
  EXPECT_FALSE(d.horizontalResolution.has_value());  // 0 is "not reported"
  EXPECT_EQ(d.verticalResolution, 640);
  EXPECT_EQ(d.documentDirectory, "/docs");
}

}  // namespace
