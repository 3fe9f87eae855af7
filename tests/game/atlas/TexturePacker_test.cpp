/*
 * Checks how atlas descriptions are parsed into frames and how TexturePacker registers, releases
 * and reloads atlases. The first tests feed JSON text to AtlasDescription and look at the
 * resulting geometry, texture corners or error text. The packer tests load sets by id and scale
 * suffix, fetch decks by frame and atlas name, and hold on to old decks across a removal to see
 * what becomes of their texture. Registration, cached descriptions and kept images are separate
 * states of the packer: removing an atlas ends the first but not the other two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasDescription.h"
#include "game/atlas/TexturePacker.h"
#include "support/TestEnv.h"

using game::AtlasDescription;
using game::AtlasFrame;
using game::TexturePacker;

namespace {

// Builds the JSON of one frame: x, y, w, h place the trimmed part inside the untrimmed sw by sh
// frame. The uvRect is the same for every frame, with four different numbers so that a swapped
// corner or axis shows up in the checks.
std::string frameJson(const std::string& name, int x, int y, int w, int h, int sw, int sh, bool trimmed, bool rotated) {
  return "{\"name\":\"" + name + "\",\"spriteColorRect\":{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
         ",\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h) +
         "},\"uvRect\":{\"u0\":0.25,\"v0\":0.5,\"u1\":0.75,\"v1\":0.625},\"spriteSourceSize\":{\"width\":" +
         std::to_string(sw) + ",\"height\":" + std::to_string(sh) +
         "},\"spriteTrimmed\":" + (trimmed ? "true" : "false") + ",\"textureRotated\":" + (rotated ? "true" : "false") +
         "}";
}

AtlasDescription parse(const std::string& frames) {
  // Wraps the frames in a whole description. On a parse error the expectation fails but the test
  // goes on with an empty description, which is why callers read the first frame with at(0): it
  // throws instead of reading past the end.
  auto d = AtlasDescription::parse("{\"texture\":\"t.png\",\"frames\":[" + frames + "]}", "t.json");
  EXPECT_TRUE(d) << d.error();
  return d.valueOr(AtlasDescription{});
}

}  // namespace

TEST(AtlasFrame, TrimmedFrameKeepsItsPlaceInsideTheUntrimmedFrame) {
  const auto d = parse(frameJson("music-bar.png", 6, 11, 151, 18, 165, 40, true, false));
  // Geometry is measured from the centre of the untrimmed frame: xMin = 6 - 165 / 2 = -76.5 and
  // xMax = -76.5 + 151 = 74.5. Vertically 11 pixels are trimmed on both sides (11 + 18 + 11 = 40),
  // which gives -9 to 9.
  const engine::Rect r = d.frames.at(0).geometry();
  EXPECT_DOUBLE_EQ(r.xMin, -76.5);
  EXPECT_DOUBLE_EQ(r.xMax, 74.5);
  EXPECT_DOUBLE_EQ(r.yMin, -9);
  EXPECT_DOUBLE_EQ(r.yMax, 9);
  // Shown upright: the deck corner at (xMin, yMax), the shown top-left, samples (u0, v0).
  const auto entry = game::atlasDeckEntry(d.frames[0]);
  EXPECT_DOUBLE_EQ(entry.uv[3].x, 0.25);
  EXPECT_DOUBLE_EQ(entry.uv[3].y, 0.5);
  // Entry 1 is the corner diagonally opposite entry 3, the shown bottom-right, so it samples (u1,
  // v1).
  EXPECT_DOUBLE_EQ(entry.uv[1].x, 0.75);
  EXPECT_DOUBLE_EQ(entry.uv[1].y, 0.625);
}

TEST(AtlasFrame, RotatedFrameShowsUprightWithItsOwnWidthAndHeight) {
  const auto d = parse(frameJson("menu-button.png", 1, 1, 88, 41, 90, 43, true, true));
  const AtlasFrame& f = d.frames.at(0);
  // The colour rectangle is given in upright terms, so rotation does not swap width and height
  // here; only the texture corners turn.
  EXPECT_DOUBLE_EQ(f.geometry().width(), 88);
  EXPECT_DOUBLE_EQ(f.geometry().height(), 41);
  // Stored turned clockwise: the shown top-left is the region's top-right, and so on round.
  const auto q = f.shownQuad();
  // Corners run from the shown top-left clockwise. Unrotated, the list would start at (0.25, 0.5);
  // the quarter turn moves each corner on by one place.
  const std::vector<std::pair<double, double>> want = {{0.75, 0.5}, {0.75, 0.625}, {0.25, 0.625}, {0.25, 0.5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(q[i].x, want[i].first) << i;
    EXPECT_DOUBLE_EQ(q[i].y, want[i].second) << i;
  }
}

TEST(AtlasDescription, BrokenDescriptionsNameTheFileAndTheFault) {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"not json", "parse error"},
      {"[1]", "not a JSON object"},
      {std::string(300, '[') + std::string(300, ']'), "nested too deeply"},
      {"{\"frames\":[]}", "\"texture\""},
      {"{\"texture\":\"t.png\",\"frames\":[{\"name\":\"a.png\"}]}", "a.png"},
      {"{\"texture\":\"t.png\",\"frames\":[" + frameJson("a.png", 0, 0, 1, 1, 1, 1, false, false) + "," +
           frameJson("a.png", 0, 0, 1, 1, 1, 1, false, false) + "]}",
       "used twice"}};
  // Pixel values that no image holds, and regions outside the frame or the image.
  auto broken = [](const std::string& from, const std::string& to) {
    // The unchanged frame is valid: 1 + 4 = 5 fits in a width of 6. Only the first match of the
    // text is replaced, so "width":4 hits the colour rectangle and not the source size; the text
    // must occur, or replace throws.
    std::string frame = frameJson("bad.png", 1, 0, 4, 4, 6, 6, true, false);
    frame.replace(frame.find(from), from.size(), to);
    return "{\"texture\":\"t.png\",\"frames\":[" + frame + "]}";
  };
  cases.push_back({broken("\"x\":1", "\"x\":1e300"), "whole numbers"});
  cases.push_back({broken("\"x\":1", "\"x\":-2"), "whole numbers"});
  cases.push_back({broken("\"width\":4", "\"width\":4.5"), "whole numbers"});
  // 3 + 4 = 7 goes beyond the frame width of 6, though each number is valid by itself.
  cases.push_back({broken("\"x\":1", "\"x\":3"), "reaches outside"});
  cases.push_back({broken("\"u1\":0.75", "\"u1\":1.5"), "uvRect"});
  for (const auto& [text, fault] : cases) {
    const auto parsed = AtlasDescription::parse(text, "levels/x.json");
    EXPECT_FALSE(parsed);
    const std::string& error = parsed.error();
    // Each error must carry both the path handed to parse and words that tell the fault.
    EXPECT_NE(error.find("levels/x.json"), std::string::npos) << error;
    EXPECT_NE(error.find(fault), std::string::npos) << error;
  }
  // A colour rectangle nested 10,000 deep is refused before anything is built from it.
  const std::string deep = std::string(BW_TEST_DATA_DIR) + "/atlas/atlas-deep-nesting-stack-overflow.json";
  const auto nested = AtlasDescription::load(deep);
  EXPECT_FALSE(nested);
  EXPECT_NE(nested.error().find("nested too deeply"), std::string::npos) << nested.error();
}

TEST(TexturePacker, LoadTwiceReleaseOnceThenReloadFromTheCachedDescription) {
  TexturePacker packer(testenv::resourceDir().string());
  ASSERT_TRUE(packer.loadAtlasSet(game::kGameAtlasId, "@1x"));
  // Holding this result keeps the old deck alive through the removal and reload below, so
  // comparing deck pointers later cannot be fooled by a reused address.
  const auto first = packer.getTextureDeckFromTP("5-RED.png", game::kGameAtlasId);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->index, 5);
  EXPECT_EQ(first->width, 16);
  EXPECT_FALSE(first->trimmed);
  // A second load while registered does nothing, even with other paths.
  EXPECT_TRUE(packer.loadTexturePackerFiles(game::kGameAtlasId, "nowhere.png", "nowhere.json"));
  EXPECT_EQ(packer.getTextureDeckFromTP("5-RED.png", game::kGameAtlasId)->deck, first->deck);

  packer.removeTPTexture(game::kGameAtlasId);
  EXPECT_FALSE(packer.isRegistered(game::kGameAtlasId));
  EXPECT_FALSE(packer.getTextureDeckFromTP("5-RED.png", game::kGameAtlasId));
  // A sprite still holding the old deck draws nothing: its texture is gone.
  ASSERT_NE(first->deck->texture(), nullptr);
  EXPECT_TRUE(first->deck->texture()->isReleased());

  ASSERT_TRUE(packer.loadAtlasSet(game::kGameAtlasId, "@1x"));
  // The count stays at 1: removal leaves the description cached, and the reload adds no second
  // one. The same frame therefore gets the same index in the new deck.
  EXPECT_EQ(packer.cachedDescriptionCount(), 1u);
  const auto again = packer.getTextureDeckFromTP("5-RED.png", game::kGameAtlasId);
  ASSERT_TRUE(again);
  EXPECT_NE(again->deck, first->deck);
  EXPECT_EQ(again->index, first->index);
  EXPECT_NE(again->deck->texture(), nullptr);
}

// A kept image is read once and drawn by every registration after: a release still leaves the old
// deck drawing nothing.
TEST(TexturePacker, AKeptImageOutlivesItsReleasesAndServesEveryLoadAfter) {
  TexturePacker packer(testenv::resourceDir().string());
  ASSERT_TRUE(packer.loadAtlasSet(game::kDialogAtlasId, "@1x"));
  const auto before = packer.getTextureDeckFromTP("close-button.png", game::kDialogAtlasId);
  ASSERT_TRUE(before);
  // Kept while registered: the registered texture is the one kept.
  ASSERT_TRUE(packer.keepAtlasSetImage(game::kDialogAtlasId, "@1x"));
  ASSERT_TRUE(packer.keepAtlasSetImage(game::kDialogAtlasId, "@1x"));
  const auto kept = before->deck->texture();
  // Two rounds, because the first releases the registration made before the image was kept, while
  // the second releases one that was itself made from the kept image.
  for (int round = 0; round < 2; ++round) {
    const auto old = packer.getTextureDeckFromTP("close-button.png", game::kDialogAtlasId);
    ASSERT_TRUE(old);
    packer.removeTPTexture(game::kDialogAtlasId);
    EXPECT_FALSE(packer.isRegistered(game::kDialogAtlasId));
    ASSERT_NE(old->deck->texture(), nullptr);
    // The old deck now answers with a released texture while the kept one is still live, so the
    // two are different objects: release cuts the deck off without touching the kept image.
    EXPECT_TRUE(old->deck->texture()->isReleased());
    EXPECT_FALSE(kept->isReleased());
    ASSERT_TRUE(packer.loadAtlasSet(game::kDialogAtlasId, "@1x"));
    const auto again = packer.getTextureDeckFromTP("close-button.png", game::kDialogAtlasId);
    ASSERT_TRUE(again);
    EXPECT_NE(again->deck, old->deck);
    EXPECT_EQ(again->deck->texture(), kept);
  }
  // An image not kept is freed as before.
  ASSERT_TRUE(packer.loadAtlasSet(game::kGameAtlasId, "@1x"));
  // Fetched before the removal, since the frame can no longer be looked up afterwards. The
  // variable does not hide the namespace in game::kGameAtlasId, because a name before :: is never
  // looked up as a variable.
  const auto game = packer.getTextureDeckFromTP("5-RED.png", game::kGameAtlasId)->deck->texture();
  packer.removeTPTexture(game::kGameAtlasId);
  EXPECT_TRUE(game->isReleased());
  EXPECT_FALSE(packer.keepAtlasSetImage("no-such-set", "@1x"));
}

TEST(TexturePacker, NamesAreLookedUpPerAtlasAndUnknownOnesGiveNothing) {
  TexturePacker packer(testenv::resourceDir().string());
  ASSERT_TRUE(packer.loadAtlasSet(game::kGameAtlasId, "@2x"));
  ASSERT_TRUE(packer.loadAtlasSet(game::kTutorialAtlasId, "@2x"));
  const auto hud = packer.getTextureDeckFromTP("arrow.png", game::kGameAtlasId);
  const auto tut = packer.getTextureDeckFromTP("arrow.png", game::kTutorialAtlasId);
  ASSERT_TRUE(hud && tut);
  EXPECT_NE(hud->deck, tut->deck);
  EXPECT_FALSE(packer.getTextureDeckFromTP("no-such-frame.png", game::kGameAtlasId));
  // The dialog atlas was not loaded, so the name finds nothing even though two registered atlases
  // have an arrow.png.
  EXPECT_FALSE(packer.getTextureDeckFromTP("arrow.png", game::kDialogAtlasId));
  // Removing an id that was never registered is harmless and leaves the other atlases in place.
  packer.removeTPTexture("never-loaded");
  EXPECT_TRUE(packer.isRegistered(game::kTutorialAtlasId));
}

TEST(TexturePacker, AMissingDescriptionRegistersNothingAndSaysWhichFile) {
  testenv::TempDir dir;
  TexturePacker packer(dir.str());
  // Both files are missing here, and the error names the JSON because the description is read
  // before the image.
  const engine::Result<> noDescription = packer.loadAtlasSet(game::kDialogAtlasId, "@2x");
  ASSERT_FALSE(noDescription);
  EXPECT_FALSE(packer.isRegistered(game::kDialogAtlasId));
  EXPECT_NE(noDescription.error().find("dialog-assets@2x.json"), std::string::npos) << noDescription.error();
  // A description that reads but whose image is missing registers nothing either.
  testenv::writeFile(dir / "images/dialog/dialog-assets@2x.json", "{\"texture\":\"d.png\",\"frames\":[]}");
  // The failed attempt left nothing behind that blocks a retry: the new description is read, its
  // empty frame list is accepted, and loading gets as far as the image.
  const engine::Result<> noImage = packer.loadAtlasSet(game::kDialogAtlasId, "@2x");
  ASSERT_FALSE(noImage);
  EXPECT_FALSE(packer.isRegistered(game::kDialogAtlasId));
  // The image path comes from the set's id and scale, not from the "d.png" written in the
  // description.
  EXPECT_NE(noImage.error().find("dialog-assets@2x.png"), std::string::npos) << noImage.error();
}
