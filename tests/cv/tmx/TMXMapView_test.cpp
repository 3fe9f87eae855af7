/*
 * Checks how parsed tile maps become display layers, tile sprites, objects and a camera, and how
 * sheet-animation text is read. The view tests build a MapWorld, which writes images to a
 * temporary folder and makes a framework and a view over it. TMX text then goes through
 * TMXMapLoader::loadString and the view's loadMap before the results are inspected. The text comes
 * from a fixture file, from plainMap or from the test itself. Cell coordinates start at 1, and
 * tile 0 is an empty cell.
 */
#include <gtest/gtest.h>

#include "TmxFixture.h"
#include "../FrameworkFixture.h"
#include "support/PixelShot.h"
#include "../TestImages.h"
#include "cv/core/Assert.h"
#include "cv/display/MapSprite.h"
#include "cv/display/Layer.h"
#include "cv/tmx/SheetAnimsParser.h"
#include "cv/tmx/TMXMapLoader.h"
#include "cv/tmx/TMXMapView.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/TileDeck.h"
#include "support/TestEnv.h"

namespace {

using cvtest::tmxFixture;

// A map of w by h cells of 32 pixels, every cell showing tile 1 of one 64x64 tileset, and a
// 32x48 tile object at (64, 128).
std::string plainMap(int w, int h) {
  // The comma goes before each entry but the first, so a 2 by 2 map gives "1,1,1,1".
  std::string csv;
  for (int i = 0; i < w * h; ++i) csv += i ? ",1" : "1";
  // The 64x96 image holds two columns and two rows of 32x48 tiles, so the hero's gid 3 is the
  // first tile of the second row.
  return "<map width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" tilewidth=\"32\" tileheight=\"32\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"48\">"
         "<image source=\"tall.png\" width=\"64\" height=\"96\"/></tileset><layer name=\"ground\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"><data encoding=\"csv\">" + csv +
         "</data></layer><objectgroup name=\"o\" visible=\"0\"><object name=\"hero\" gid=\"3\" x=\"64\" y=\"128\">"
         "<properties><property name=\"sheetAnims\" value='{name=\"blink\", indexes={1,2}, sec=0.5, mode=once}'/>"
         "<property name=\"playAnim\" value=\"blink\"/></properties></object></objectgroup></map>";
}

// Members are destroyed in reverse order: the view goes before the framework it was made from, and
// the folder with the images goes last.
struct MapWorld {
  explicit MapWorld(int width = 480, int height = 320) {
    cvtest::writePng(dir / "maps/terrain.png", 128, 64);
    cvtest::writePng(dir / "maps/props.png", 64, 64);
    cvtest::writePng(dir / "maps/tall.png", 64, 96);
    t = std::make_unique<cvtest::TestFramework>(width, height, dir.path());
    view = std::make_unique<cv::TMXMapView>(*t->fw, "maps/");
  }
  // Parses and shows a map. Both checks are EXPECTs, so a failure is recorded and the test runs
  // on; after a failed parse the returned map is null.
  std::shared_ptr<cv::TMXMap> load(const std::string& text) {
    auto r = cv::TMXMapLoader().loadString(text, "test.tmx");
    EXPECT_TRUE(r) << r.error();
    const engine::Result<> shown = view->loadMap(r.valueOr(nullptr));
    EXPECT_TRUE(shown) << shown.error();
    return r.valueOr(nullptr);
  }
  testenv::TempDir dir;
  std::unique_ptr<cvtest::TestFramework> t;
  std::unique_ptr<cv::TMXMapView> view;
};

TEST(TMXMapView, HiddenLayersGetNoDisplayLayerWhileObjectGroupsAlwaysDo) {
  MapWorld w;
  w.load(tmxFixture("encodings.tmx"));
  std::vector<std::string> shown;
  for (const auto& l : w.view->layers()) shown.push_back(l.mapLayer->name);
  // The order matters too: display layers must follow the order of the map.
  EXPECT_EQ(shown, (std::vector<std::string>{"xml", "csv", "base64"}));  // zlib: visible 0; "12": property false
  EXPECT_EQ(w.view->findLayerByName("zlib"), nullptr);
  EXPECT_EQ(w.view->findLayerByName("12"), nullptr);
  EXPECT_EQ(w.view->objectLayers().size(), 1u);
  // Three shown tile layers and one object group. The group sits at index 2, between the second
  // and third tile layers.
  EXPECT_EQ(w.view->mapLayers().size(), 4u);
  EXPECT_EQ(w.view->mapLayers()[2], w.view->objectLayers()[0].layer);  // map order
  for (const auto& l : w.view->mapLayers()) EXPECT_EQ(l->engineLayer()->camera(), w.view->camera());
}

TEST(TMXMapView, ALayerMixingTwoTilesetsShowsEachCellInExactlyOneRenderer) {
  MapWorld w;
  auto map = w.load(tmxFixture("encodings.tmx"));
  auto* layer = w.view->findLayerByName("csv");
  ASSERT_TRUE(layer);
  ASSERT_EQ(layer->tilesetRenderers.size(), 2u);  // two tilesets of one name stay apart
  const auto& terrain = *layer->tilesetRenderers[0].sprite;
  const auto& props = *layer->tilesetRenderers[1].sprite;
  EXPECT_EQ(layer->tilesetRenderers[1].tileset, map->tilesets[1]);
  for (int y = 1; y <= 3; ++y) {
    for (int x = 1; x <= 4; ++x) {
      std::uint32_t gid = *layer->mapLayer->getGid(x, y);
      bool inTerrain = terrain.getTile(x, y) != 0, inProps = props.getTile(x, y) != 0;
      // The two bools add up as integers, so a cell drawn by both renderers gives 2 and fails,
      // just like a filled cell drawn by neither.
      EXPECT_EQ(inTerrain + inProps, gid == 0 ? 0 : 1) << x << "," << y;
    }
  }
  EXPECT_EQ(terrain.getTile(4, 1), 3);
  EXPECT_EQ(props.getTile(3, 3), 1);  // gid 9 is the first tile of the second tileset
  EXPECT_EQ(props.getTile(4, 3), 2);
}

TEST(TMXMapView, UpdateGidMovesACellBetweenRenderersAndEmptiesIt) {
  MapWorld w;
  w.load(tmxFixture("encodings.tmx"));
  auto* layer = w.view->findLayerByName("xml");
  ASSERT_TRUE(layer);
  // The second tileset starts at gid 9, so gid 10 is its tile 10 - 9 + 1 = 2. The first renderer
  // must drop its tile, or the cell would be drawn twice.
  w.view->updateGid(*layer, 1, 1, 10);
  EXPECT_EQ(layer->tilesetRenderers[0].sprite->getTile(1, 1), 0);
  EXPECT_EQ(layer->tilesetRenderers[1].sprite->getTile(1, 1), 2);
  EXPECT_EQ(layer->mapLayer->getGid(1, 1), 10u);
  // The overload that takes a name reports whether it found a shown layer. The hidden "zlib" below
  // therefore gives false, while a column past the layer's width throws.
  EXPECT_TRUE(w.view->updateGid("xml", 2, 1, 0));
  EXPECT_EQ(layer->tilesetRenderers[0].sprite->getTile(2, 1), 0);
  EXPECT_EQ(layer->tilesetRenderers.size(), 2u);
  EXPECT_FALSE(w.view->updateGid("zlib", 1, 1, 1));
  EXPECT_THROW(w.view->updateGid(*layer, 5, 1, 1), cv::AssertionError);
}

TEST(TMXMapView, UpdateGidAddsARendererForANewTileset) {
  MapWorld w;
  // The 128x64 terrain image holds eight 32x32 tiles, gids 1 to 8, and the 64x64 props image four,
  // gids 9 to 12. No cell uses "b" yet, so the layer starts with a single renderer.
  w.load(
      "<map width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\">"
      "<tileset firstgid=\"1\" name=\"a\" tilewidth=\"32\" tileheight=\"32\"><image source=\"terrain.png\"/></tileset>"
      "<tileset firstgid=\"9\" name=\"b\" tilewidth=\"32\" tileheight=\"32\"><image source=\"props.png\"/></tileset>"
      "<layer name=\"l\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,0</data></layer></map>");
  auto* layer = w.view->findLayerByName("l");
  ASSERT_EQ(layer->tilesetRenderers.size(), 1u);
  w.view->updateGid(*layer, 1, 1, 0);
  EXPECT_EQ(layer->tilesetRenderers.size(), 1u);  // an emptied cell makes no renderer
  // Gid 12 is tile 12 - 9 + 1 = 4 of "b", the last one in its image.
  w.view->updateGid(*layer, 2, 1, 12);
  ASSERT_EQ(layer->tilesetRenderers.size(), 2u);
  EXPECT_EQ(layer->tilesetRenderers[1].tileset->name, "b");
  EXPECT_EQ(layer->tilesetRenderers[1].sprite->getTile(2, 1), 4);
  EXPECT_EQ(layer->tilesetRenderers[0].sprite->getTile(2, 1), 0);
}

// A tile whose quarters are red, green (top) and blue, white (bottom), drawn plain and with each
// flip the gid's top bits give: the model keeps the whole gid, the view draws the tile turned.
TEST(TMXMapView, FlippedTilesAreDrawnFlipped) {
  testenv::PixelShot shot(480, 320);
  MapWorld w;
  // Colours here are 0xRRGGBBAA, while the expected ones in Case leave out the alpha byte.
  cvtest::writePngOf(w.dir / "maps/quarters.png", 16, 16, [](int x, int y) -> std::uint32_t {
    return y < 8 ? (x < 8 ? 0xff0000ffu : 0x00ff00ffu) : (x < 8 ? 0x0000ffffu : 0xffffffffu);
  });
  struct Case {
    const char* name;
    std::uint32_t gid;
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;  // 0xRRGGBB
  };
  // The top three bits of a gid are the horizontal, vertical and diagonal flips. The diagonal one
  // swaps the top right and bottom left quarters and applies first: red, green, blue, white
  // becomes red, blue, green, white, and the horizontal flip then gives blue, red, white, green, a
  // clockwise quarter turn.
  const Case cases[] = {
      {"plain", 1u, 0xff0000, 0x00ff00, 0x0000ff, 0xffffff},
      {"horizontal", 0x80000001u, 0x00ff00, 0xff0000, 0xffffff, 0x0000ff},
      {"vertical", 0x40000001u, 0x0000ff, 0xffffff, 0xff0000, 0x00ff00},
      {"diagonal", 0x20000001u, 0xff0000, 0x0000ff, 0x00ff00, 0xffffff},
      {"turned clockwise", 0xA0000001u, 0x0000ff, 0xff0000, 0xffffff, 0x00ff00},
  };
  std::string csv;
  // The gid is unsigned, so a set top bit still prints as a positive number: 0x80000001 becomes
  // 2147483649, the gid the object below uses as well.
  for (const Case& c : cases) csv += (csv.empty() ? "" : ",") + std::to_string(c.gid);
  auto map = w.load(
      "<map orientation=\"orthogonal\" width=\"5\" height=\"1\" tilewidth=\"16\" tileheight=\"16\">"
      "<tileset firstgid=\"1\" name=\"q\" tilewidth=\"16\" tileheight=\"16\"><image source=\"quarters.png\"/>"
      "</tileset><layer name=\"l\" width=\"5\" height=\"1\"><data encoding=\"csv\">" +
      csv +
      "</data></layer><objectgroup name=\"o\"><object name=\"m\" gid=\"2147483649\" x=\"0\" "
      "y=\"64\"/></objectgroup></map>");
  ASSERT_TRUE(map);
  ASSERT_EQ(w.view->layers().size(), 1u);
  const auto& layer = w.view->layers()[0];
  ASSERT_EQ(layer.tilesetRenderers.size(), 1u);
  // Draws the tile layer alone, without the object layer.
  shot.draw({layer.layer->engineLayer().get()});
  // Packs the red, green and blue channels of a pixel into 0xRRGGBB, to compare with the table.
  auto rgb = [&](int x, int y) {
    return static_cast<std::uint32_t>(shot.at(x, y, 0) << 16 | shot.at(x, y, 1) << 8 | shot.at(x, y, 2));
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(layer.mapLayer->getGid(static_cast<int>(i) + 1, 1), c.gid) << c.name;
    // Each quarter is 8 pixels wide, so offsets 4 and 12 sample well inside it, away from the
    // seams. The last case, i = 4, starts at x = 64 and is read at 68 and 76.
    const int left = static_cast<int>(i) * 16;
    EXPECT_EQ(rgb(left + 4, 4), c.topLeft) << c.name;
    EXPECT_EQ(rgb(left + 12, 4), c.topRight) << c.name;
    EXPECT_EQ(rgb(left + 4, 12), c.bottomLeft) << c.name;
    EXPECT_EQ(rgb(left + 12, 12), c.bottomRight) << c.name;
  }
  // An object's tile flipped horizontally is its tile, mirrored in place.
  ASSERT_EQ(w.view->objectLayers().at(0).objects.size(), 1u);
  // The flip bit must not leak into the tile index; it shows up as a negative x scale instead.
  const auto& mirrored = *w.view->objectLayers()[0].objects[0];
  EXPECT_EQ(mirrored.getIndex(), 1);
  EXPECT_LT(mirrored.getScl().x, 0);
  EXPECT_DOUBLE_EQ(mirrored.getLeft(), 0);
  // Changing a cell keeps its flips too.
  w.view->updateGid("l", 1, 1, 0x80000001u);
  // The cell held the plain gid 1 before, so this flip can come from updateGid alone.
  EXPECT_EQ(layer.tilesetRenderers[0].sprite->grid()->cellFlips(1, 1), engine::TileDeck::FlipHorizontal);
}

TEST(TMXMapView, RefusesAnOrientationItCannotDrawByName) {
  MapWorld w;
  for (const char* orientation : {"isometric", "staggered", "hexagonal"}) {
    auto r = cv::TMXMapLoader().loadString(std::string("<map orientation=\"") + orientation +
                                               "\" width=\"1\" height=\"1\" tilewidth=\"32\" tileheight=\"16\"/>",
                                           "odd.tmx");
    // The loader accepts these maps; the refusal has to come from the view, which then still holds
    // no map.
    ASSERT_TRUE(r) << r.error();
    const engine::Result<> shown = w.view->loadMap(*r);
    ASSERT_FALSE(shown) << orientation << " was drawn";
    EXPECT_NE(shown.error().find(std::string("\"") + orientation + "\""), std::string::npos) << shown.error();
    EXPECT_EQ(w.view->tmxMap(), nullptr);
  }
}

TEST(TMXMapView, CameraStaysWithinTheMap) {
  MapWorld w;
  w.load(plainMap(40, 30));
  // 40 cells of 32 pixels make 1280 by 960. With a 480x320 view the camera can reach at most 1280
  // - 480 = 800 and 960 - 320 = 640.
  ASSERT_EQ(w.view->getViewSize().x, 1280);
  auto& cam = *w.view->camera();
  struct Case {
    double x, y, camX, camY;
  };
  for (Case c : {Case{-50, -50, 0, 0}, Case{400, 300, 400, 300}, Case{5000, 5000, 800, 640}, Case{800, -1, 800, 0}}) {
    w.view->scrollCamera(c.x, c.y);
    EXPECT_EQ(cam.getLoc().x, c.camX) << c.x;
    EXPECT_EQ(cam.getLoc().y, c.camY) << c.y;
  }
  // Centring subtracts half the view: 1270 - 240 = 1030 is held to 800, and 10 - 160 = -150 to 0.
  // The next call, 640 - 240 = 400 and 480 - 160 = 320, lies within the limits.
  w.view->scrollCameraToCenter(1270, 10);
  EXPECT_EQ(cam.getLoc().x, 800);
  EXPECT_EQ(cam.getLoc().y, 0);
  w.view->scrollCameraToCenter(640, 480);
  EXPECT_EQ(cam.getLoc().x, 400);
  EXPECT_EQ(cam.getLoc().y, 320);

  MapWorld small;
  small.load(plainMap(10, 5));  // smaller than the view: the negative maximum
  // The map is 320x160, so both maxima are -160. The upper limit wins over the lower limit of 0,
  // and even a scroll to 0 ends there.
  small.view->scrollCamera(0, 0);
  EXPECT_EQ(small.view->camera()->getLoc().x, 320 - 480);
  EXPECT_EQ(small.view->camera()->getLoc().y, 160 - 320);
}

TEST(TMXMapView, TileObjectsStandOnTheirBottomEdgeWithTheirAnimations) {
  MapWorld w;
  w.load(plainMap(4, 4));
  ASSERT_EQ(w.view->objectLayers().size(), 1u);  // shown although the group says visible 0
  auto hero = w.view->findObjectByName("hero");
  ASSERT_TRUE(hero);
  EXPECT_EQ(w.view->findObjectsByName("hero").size(), 1u);
  EXPECT_EQ(w.view->findObjectByName("nobody"), nullptr);
  EXPECT_DOUBLE_EQ(hero->getWidth(), 32);
  EXPECT_DOUBLE_EQ(hero->getHeight(), 48);
  EXPECT_DOUBLE_EQ(hero->getLeft(), 64);
  // The object's y of 128 is its bottom edge, so the top is 128 - 48 = 80.
  EXPECT_DOUBLE_EQ(hero->getTop(), 80);
  // The index is still the gid's tile, although "blink", with frames 1 and 2, is already the
  // current animation.
  EXPECT_EQ(hero->getIndex(), 3);
  EXPECT_TRUE(hero->isCurrentAnim("blink"));
  EXPECT_EQ(hero->getSheetAnim("blink")->animMode, engine::TimerMode::Once);
}

TEST(TMXMapView, ImagePathsStayInsideTheResourceFolder) {
  MapWorld w;
  std::string map = plainMap(2, 2);
  std::string escaped = map;
  // From maps/, two steps up lead above the temporary folder. The loader does not object; loadMap
  // refuses, quoting the path as the map wrote it.
  escaped.replace(escaped.find("tall.png"), 8, "../../etc/tall.png");
  auto r = cv::TMXMapLoader().loadString(escaped, "evil.tmx");
  ASSERT_TRUE(r);
  const std::string outside = "tileset \"t\": image \"../../etc/tall.png\" lies outside the resource folder";
  EXPECT_EQ(w.view->loadMap(r.valueOr(nullptr)).error(), outside);
  std::string absolute = map;
  absolute.replace(absolute.find("tall.png"), 8, "/etc/tall.png");
  auto a = cv::TMXMapLoader().loadString(absolute, "evil.tmx");
  ASSERT_TRUE(a);
  EXPECT_NE(w.view->loadMap(a.valueOr(nullptr)).error().find("lies outside the resource folder"), std::string::npos);
  // The same limit must hold, with the same message, when the view's folder is given as an
  // absolute path; the unchanged map still loads there.
  cv::TMXMapView rooted(*w.t->fw, (w.dir / "maps/").string());  // an absolute resource folder
  EXPECT_EQ(rooted.loadMap(r.valueOr(nullptr)).error(), outside);
  ASSERT_TRUE(rooted.loadMap(cv::TMXMapLoader().loadString(map, "ok.tmx").value()));
  EXPECT_EQ(rooted.layers()[0].tilesetRenderers.size(), 1u);

  // A path that climbs out of the map's folder but stays among the resources is fine.
  cvtest::writePng(w.dir / "shared/tall.png", 64, 96);
  std::string sibling = map;
  sibling.replace(sibling.find("tall.png"), 8, "../shared/tall.png");
  w.load(sibling);
  EXPECT_EQ(w.view->layers()[0].tilesetRenderers.size(), 1u);

  // An image that is not there is named.
  std::string lost = map;
  // The message gives the path joined to the view's folder, not the bare name from the map.
  lost.replace(lost.find("tall.png"), 8, "lost.png");
  EXPECT_EQ(w.view->loadMap(cv::TMXMapLoader().loadString(lost, "lost.tmx").value()).error(),
            "File not found error!: maps/lost.png");
}

// One text for the parser, the number of animations expected from it, and a part of the expected
// error message.
struct SheetAnimsCase {
  const char* name;
  const char* text;
  std::size_t count;
  const char* error;
};
// The case prints as its name in test listings.
void PrintTo(const SheetAnimsCase& c, std::ostream* os) { *os << c.name; }

class SheetAnimsTexts : public testing::TestWithParam<SheetAnimsCase> {};

TEST_P(SheetAnimsTexts, AreReadAsData) {
  const auto r = cv::SheetAnimsParser::parse(GetParam().text);
  // A failed parse counts as an empty list, so failing cases expect 0 here.
  EXPECT_EQ(r.valueOr({}).size(), GetParam().count);
  // An error text with at least one character means the parse must fail with a message containing
  // it; otherwise it must succeed.
  if (*GetParam().error) {
    EXPECT_NE(r.error().find(GetParam().error), std::string::npos) << r.error();
  } else {
    EXPECT_TRUE(r) << r.error();
  }
}

// The "Code" case shows that a bare word is not run but rejected as a value. "NanName" gets
// further, since nan passes as a number, and fails for not being whole. The closing lambda turns
// the case names into test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetAnimsTexts,
    testing::Values(SheetAnimsCase{"Two",
                                   "{name=\"a\", indexes={1,2,3}, sec=0.25}, {name=\"b\", indexes={4}, mode=\"loop\"}",
                                   2, ""},
                    SheetAnimsCase{"TrailingComma", "{name=\"a\", indexes={1,2},},", 1, ""},
                    SheetAnimsCase{"Empty", "", 0, ""},
                    SheetAnimsCase{"Code", "{name=os.execute(\"rm\")}", 0, "expected a number"},
                    SheetAnimsCase{"UnknownKey", "{run=1}", 0, "unknown key \"run\""},
                    SheetAnimsCase{"UnknownMode", "{mode=reverse}", 0, "unknown mode"},
                    SheetAnimsCase{"Unterminated", "{name=\"a", 0, "unterminated"},
                    SheetAnimsCase{"HugeIndex", "{indexes={1e300}}", 0, "expected a whole number"},
                    SheetAnimsCase{"NanName", "{name=nan}", 0, "expected a whole number"}),
    [](const testing::TestParamInfo<SheetAnimsCase>& info) { return info.param.name; });

}  // namespace
