/*
 * Loads Tiled maps from text and checks the tiles, tilesets, objects and properties that come out,
 * the error for each kind of bad input, and how a loaded map is read and edited. Good maps come
 * from a shared fixture or from a small one-layer text built here, and bad ones from a table of
 * cases run through one parameterized test. Map coordinates and answered places count from 1, with
 * 0 or an empty answer for "not there", while the vectors themselves are indexed from 0 as usual.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "TmxFixture.h"
#include "cv/core/Assert.h"
#include "cv/tmx/TMXMapLoader.h"
#include "cv/util/Logger.h"

namespace {

using cvtest::tmxFixture;

// A one-layer map around the given data element.
std::string oneLayer(const std::string& data, int width = 1, int height = 1) {
  // The map and its layer get the same size. The layer's name "l" is what some of the error cases
  // look for in the message.
  return "<map version=\"1.10\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" tilewidth=\"32\" tileheight=\"32\"><layer name=\"l\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\">" + data + "</layer></map>";
}

// Loads text that is expected to be good. A failure is reported with the loader's message, and the
// caller gets an empty map.
cv::TMXMap load(const std::string& text) {
  auto r = cv::TMXMapLoader().loadString(text, "test.tmx");
  EXPECT_TRUE(r) << r.error();
  // The result holds a pointer to the map, so the first star opens the result and the second
  // reaches the map, which is copied out.
  return r ? **r : cv::TMXMap{};
}

TEST(TMXMapLoader, FourEncodingsOfOneLayerGiveEqualTiles) {
  cv::TMXMap map = load(tmxFixture("encodings.tmx"));
  // Twelve cells for a map 4 wide and 3 high, row by row. 0 is an empty cell.
  const std::vector<std::uint32_t> expected{1, 2, 0, 3, 4, 5, 6, 0, 0, 7, 9, 10};
  for (const char* name : {"xml", "csv", "base64", "zlib"}) {
    auto layer = map.findLayerByName(name);
    // Stops the test on null, because the next check dereferences the layer.
    ASSERT_TRUE(layer) << name;
    EXPECT_EQ(layer->tiles, expected) << name;
  }
  // The gzip layer is named by digits: its name was read as the number 12, which finds it, and
  // the text "12" does not.
  EXPECT_EQ(map.findLayerByName("12"), nullptr);
  ASSERT_TRUE(map.findLayerByName(12));
  EXPECT_EQ(map.findLayerByName(12)->tiles, expected);
  EXPECT_EQ(map.findLayerByName(12)->attribute("name"), cv::Value(12));
}

TEST(TMXMapLoader, ReadsMapTilesetsObjectsAndPropertiesInDocumentOrder) {
  cv::TMXMap map = load(tmxFixture("encodings.tmx"));
  EXPECT_EQ(map.width, 4);
  EXPECT_EQ(map.tilewidth, 32);
  EXPECT_EQ(map.orientation, "orthogonal");
  EXPECT_EQ(map.getProperty("music"), "town");
  EXPECT_EQ(map.attribute("nextobjectid").asNumber(), 4);

  // Image layers and layer groups are skipped with what they hold.
  std::vector<std::string> order;
  // `allLayers` mixes tile layers and object groups in document order, while `layers` holds tile
  // layers alone. That is why "things" makes six entries here against five there.
  for (const auto& entry : map.allLayers) order.push_back(entry->name);
  EXPECT_EQ(order, (std::vector<std::string>{"xml", "csv", "things", "base64", "zlib", "12"}));
  EXPECT_EQ(map.layers.size(), 5u);
  // Index 3 is "zlib": the object group "things" is not counted in `layers`.
  EXPECT_EQ(map.layers[3]->visible, 0);

  // Two tilesets of one name stay two tilesets; the outside one keeps its place without an image.
  ASSERT_EQ(map.tilesets.size(), 3u);
  EXPECT_EQ(map.tilesets[1]->image.source, "props.png");
  EXPECT_EQ(map.tilesets[1]->image.width, "64");
  EXPECT_EQ(map.tilesets[2]->externalSource, "characters.tsx");
  EXPECT_TRUE(map.tilesets[2]->image.source.empty());

  // Tile id 0 describes local tile 1.
  EXPECT_EQ(map.getTileProperty(1, "kind"), "grass");
  EXPECT_EQ(map.getTileProperty(2, "kind"), std::nullopt);
  // Gid 0 means no tile, so no tileset owns it.
  EXPECT_EQ(map.findTilesetByGid(0), nullptr);
  // A gid is looked up across the whole map: 10 falls in the second tileset and 13 in the third,
  // even though that one is kept outside and has no image here.
  EXPECT_EQ(map.findTilesetByGid(10), map.tilesets[1]);
  EXPECT_EQ(map.findTilesetByGid(13), map.tilesets[2]);

  ASSERT_EQ(map.objectGroups.size(), 1u);
  const auto& objects = map.objectGroups[0]->objects;
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]->name, "Player");
  EXPECT_EQ(objects[0]->type, "hero");
  EXPECT_EQ(objects[0]->gid, 13u);
  EXPECT_EQ(objects[0]->y, 128);
  EXPECT_EQ(objects[0]->getProperty("moveType"), "randomMove");
  // An object that shows no tile has no gid at all, as opposed to a gid of 0.
  EXPECT_FALSE(objects[1]->gid.has_value());
}

// 2147483653 is 2147483648 + 5: tile 5 with the highest of 32 bits set. It is above the signed
// range, so gids have to stay unsigned all the way.
TEST(TMXMapLoader, Base64GidsAreLittleEndianAndKeepTheirTopBits) {
  // 70000 needs more than two bytes, so losing an upper byte or reading them in another order
  // would give a different number.
  EXPECT_EQ(load(oneLayer("<data encoding=\"base64\">cBEBAA==</data>")).layers[0]->tiles,
            std::vector<std::uint32_t>{70000});
  EXPECT_EQ(load(oneLayer("<data encoding=\"base64\" compression=\"zlib\">eJwrEGRkAAAB+QCD</data>")).layers[0]->tiles,
            std::vector<std::uint32_t>{70000});
  // A gid flipped horizontally keeps the flag bit.
  EXPECT_EQ(load(oneLayer("<data encoding=\"csv\">2147483653</data>")).layers[0]->tiles,
            std::vector<std::uint32_t>{2147483653u});
}

// One input the loader must refuse. `name` becomes the test's name and `error` is a part of the
// message, not the whole of it.
struct BadMap {
  const char* name;
  std::string text;
  const char* error;
};
// The case prints as its name in test listings.
void PrintTo(const BadMap& c, std::ostream* os) { *os << c.name; }

class TMXMapLoaderRefuses : public testing::TestWithParam<BadMap> {};

TEST_P(TMXMapLoaderRefuses, WithAClearError) {
  auto r = cv::TMXMapLoader().loadString(GetParam().text, "bad.tmx");
  EXPECT_FALSE(r);
  // The message must name the source passed to loadString() as well as the reason, so a user can
  // tell which map is broken.
  EXPECT_NE(r.error().find("bad.tmx"), std::string::npos) << r.error();
  EXPECT_NE(r.error().find(GetParam().error), std::string::npos) << r.error();
}

// CorruptZlib declares compression on data that is valid base64 but was not compressed, so it
// fails at the decompression step. TooFewTiles gives 3 values where 2 by 2 needs 4. The highest
// tile id is 4294967294 because id 0 describes local tile 1, so the largest id plus one still fits
// in 32 bits. A width of 3e9 is beyond a signed 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, TMXMapLoaderRefuses,
    testing::Values(
        BadMap{"NoMapElement", "<tileset name=\"t\"/>", "no map element"}, BadMap{"NotXml", "<map", "bad.tmx"},
        BadMap{"UnknownEncoding", oneLayer("<data encoding=\"hex\">00</data>"), "Not supported encoding!"},
        BadMap{"UnknownCompression", oneLayer("<data encoding=\"base64\" compression=\"zstd\">cBEBAA==</data>"),
               "unsupported compression \"zstd\""},
        BadMap{"CorruptZlib", oneLayer("<data encoding=\"base64\" compression=\"zlib\">cBEBAA==</data>"),
               "layer \"l\""},
        BadMap{"MalformedCsv", oneLayer("<data encoding=\"csv\">1,,2</data>", 3), "malformed csv"},
        BadMap{"CsvWord", oneLayer("<data encoding=\"csv\">1,x</data>", 2), "bad tile id \"x\""},
        BadMap{"TooFewTiles", oneLayer("<data encoding=\"csv\">1,2,3</data>", 2, 2), "3 tiles for a 2 by 2 layer"},
        BadMap{"TooManyTiles", oneLayer("<data encoding=\"base64\">cBEBAHARAQA=</data>"), "2 tiles for a 1 by 1 layer"},
        BadMap{"NegativeFirstGid", "<map><tileset firstgid=\"-3\"/></map>", "tileset firstgid must be from 0"},
        BadMap{"HugeTileId", "<map><tileset firstgid=\"1\"><tile id=\"1e20\"/></tileset></map>",
               "tile id must be from 0 to 4294967294"},
        BadMap{"InfiniteMapChunks",
               oneLayer("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"16\" height=\"16\">1</chunk></data>", 16,
                        16),
               "the chunks of an infinite map are not read"},
        BadMap{"HugeLayerWidth", "<map><layer name=\"l\" width=\"3e9\" height=\"1\"/></map>", "layer width"}),
    [](const testing::TestParamInfo<BadMap>& info) { return info.param.name; });

TEST(TMXLayer, CellsCountFromOneAndSetGidChecksBounds) {
  cv::TMXMap map = load(oneLayer("<data encoding=\"csv\">1,2,3,4,5,6</data>", 3, 2));
  auto& layer = *map.layers[0];
  EXPECT_EQ(layer.getGid(1, 1), 1u);
  // Column 3 of row 2 is at index (2 - 1) * 3 + (3 - 1) = 5, which holds 6.
  EXPECT_EQ(layer.getGid(3, 2), 6u);
  // Reading outside the layer, at column 0 or at row 3 of 2, answers nothing. Writing outside it,
  // as below, is an assertion.
  EXPECT_EQ(layer.getGid(0, 1), std::nullopt);
  EXPECT_EQ(layer.getGid(1, 3), std::nullopt);
  layer.setGid(2, 2, 9);
  EXPECT_EQ(layer.getGid(2, 2), 9u);
  EXPECT_THROW(
      {
        try {
          // Column 4 of a layer 3 wide.
          layer.setGid(4, 1, 5);
        } catch (const cv::AssertionError& e) {
          // The message is checked here and the exception thrown on, so that EXPECT_THROW can
          // still check its type.
          EXPECT_STREQ(e.what(), "index out of bounds!");
          throw;
        }
      },
      cv::AssertionError);
}

TEST(TMXMap, RemovingAnEntryAnswersItsPlaceAndDropsItFromAllLayers) {
  cv::TMXMap map = load(tmxFixture("encodings.tmx"));
  auto csv = map.findLayerByName("csv");
  // "csv" is the second layer, so the answer is 2. The second call no longer finds it and answers
  // 0.
  EXPECT_EQ(map.removeLayer(csv), 2u);
  EXPECT_EQ(map.removeLayer(csv), 0u);
  // Six entries less one: removal has to keep `allLayers` in step with `layers`.
  EXPECT_EQ(map.allLayers.size(), 5u);
  // Places count from 1 here too. The fixture has one object group, so the same call finds nothing
  // the second time.
  auto group = map.removeObjectGroupAt(1);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->name, "things");
  EXPECT_EQ(map.removeObjectGroupAt(1), nullptr);
  EXPECT_EQ(map.allLayers.size(), 4u);

  // The removed group is still whole, because the returned pointer keeps it and its objects.
  auto object = group->objects[0];
  // An object that is already in the group is refused, so it cannot be listed twice.
  EXPECT_FALSE(group->addObject(object));
  EXPECT_EQ(group->removeObject(object), 1u);
  EXPECT_EQ(group->removeObject(object), 0u);
}

TEST(TMXMapLoader, TracesTheParseWarnsOfOutsideTilesetsAndPrintsTheMap) {
  cv::Logger logger;
  std::vector<std::string> lines;
  // Joins the parts of each log call with tabs into one line, which lets the tests compare whole
  // lines.
  logger.logTarget = [&lines](const std::vector<std::string>& parts) {
    std::string line;
    for (const auto& p : parts) line += (line.empty() ? "" : "\t") + p;
    lines.push_back(line);
  };
  // The logger is optional: the other tests load without one.
  auto r = cv::TMXMapLoader(&logger).loadString(tmxFixture("encodings.tmx"), "encodings.tmx");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(lines.front(), "[debug]\tparseNodeMap");
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) {
                           // rfind with position 0 can match only at the start, so this tests for
                           // the "[warn]" prefix.
                           return l.rfind("[warn]", 0) == 0 && l.find("characters.tsx") != std::string::npos;
                         }),
            lines.end());
  // Drops the lines of the parse, so the exact comparison below covers the printed map alone.
  lines.clear();
  (*r)->printDebug(logger);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"[debug]\t<TMXMap>", "[debug]\tversion = 1.1",
                                      "[debug]\torientation = orthogonal", "[debug]\twidth = 4", "[debug]\theight = 3",
                                      "[debug]\ttilewidth = 32", "[debug]\ttileheight = 32", "[debug]\t</TMXMap>"}));
}

}  // namespace
