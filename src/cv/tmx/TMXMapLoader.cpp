/*
 * Turns TMX text into a TMXMap by walking the parsed XML tree. loadFile resolves and reads the
 * file and hands its text to loadString, which parses it and starts walk at the root. walk passes
 * the elements it knows to the parseNode methods, and these share a Context with the source name
 * for messages and the map being filled. The map element has to be met first, because tilesets,
 * layers and object groups are attached to ctx.map. The first refusal travels straight back up, so
 * a caller gets a finished map or an error, not a half-filled one.
 */
#include "cv/tmx/TMXMapLoader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <pugixml.hpp>

#include "cv/manager/ResourceManager.h"
#include "cv/util/Logger.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Inflate.h"
#include "engine/platform/Xml.h"

namespace cv {

namespace {

// A text that reads whole as a number (decimal, or hexadecimal after "0x"), or none.
std::optional<double> readNumber(std::string_view s) {
  // Both branches need the parse to stop exactly at the end, so "12px" and " 12" stay text, while
  // "007" becomes 7 and "0x1F" becomes 31. A bare "0x" is too short for the hexadecimal branch and
  // fails the decimal one, which stops at the x.
  if (s.empty()) return std::nullopt;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    unsigned long long n = 0;
    auto [p, ec] = std::from_chars(first + 2, last, n, 16);
    if (ec != std::errc() || p != last) return std::nullopt;
    return static_cast<double>(n);
  }
  double d = 0;
  auto [p, ec] = std::from_chars(first, last, d);
  // from_chars also accepts "inf" and "nan"; the finite test keeps such words as text, so a layer
  // may bear them as a name.
  if (ec != std::errc() || p != last || !std::isfinite(d)) return std::nullopt;
  return d;
}

Value attributeValue(const char* text) {
  auto n = readNumber(text);
  return n ? Value(*n) : Value(std::string(text));
}

void readAttributes(const pugi::xml_node& node, TMXRecord& record) {
  for (const auto& a : node.attributes()) record.attributes[a.name()] = attributeValue(a.value());
}

// Adds to what the record already holds instead of replacing it, and a repeated name takes the
// last value. Unlike attributes, properties stay text: "5" is kept as the string "5".
void readProperties(const pugi::xml_node& node, TMXProperties& properties) {
  for (const auto& group : node.children("properties")) {
    for (const auto& p : group.children("property")) {
      // Texts of several lines are kept as the element's content instead of a value attribute.
      pugi::xml_attribute value = p.attribute("value");
      // The test is whether the attribute exists, not whether it has text, so an empty value
      // attribute gives an empty property and the element's content is not consulted.
      properties[p.attribute("name").as_string()] = value ? value.as_string() : p.text().as_string();
    }
  }
}

double number(const pugi::xml_node& node, const char* name, double fallback = 0) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  auto n = readNumber(a.value());
  return n ? *n : fallback;
}

// An attribute that counts something (a size, a tile id): a number from 0 to max, its fraction
// dropped; a missing or unreadable one gives the fallback. Out of range is a refusal, since no
// integer could hold it.
engine::Result<std::int64_t> count(const pugi::xml_node& node, const char* name, std::int64_t max,
                                   const std::string& source, std::int64_t fallback = 0) {
  const double n = number(node, name, static_cast<double>(fallback));
  // The limits apply before the fraction is dropped. With a max of 2147483647, "3.7" gives 3,
  // "-0.5" is refused although it would truncate to 0, and "3000000000" is refused as too large.
  if (!(n >= 0 && n <= static_cast<double>(max))) {
    return engine::fail(source + ": " + node.name() + " " + name + " must be from 0 to " + std::to_string(max) +
                        ", not \"" + node.attribute(name).value() + "\"");
  }
  return static_cast<std::int64_t>(n);
}

// Limits handed to count so that the later narrowing casts, to int and to a 32-bit gid, lose
// nothing. Both values are exact as doubles.
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kGidMax = 0xFFFFFFFFll;

// Stricter than count: the whole text must be decimal digits, with no sign, fraction, blank or
// hexadecimal form. Parsing into 64 bits lets 4294967296 be seen and refused instead of wrapping
// to 0, while a gid with its top bit set, such as 2147483649, still fits.
engine::Result<std::uint32_t> gidOf(std::string_view text, const std::string& where) {
  std::uint64_t n = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || p != text.data() + text.size() || n > 0xFFFFFFFFull) {
    return engine::fail(where + ": bad tile id \"" + std::string(text) + "\"");
  }
  return static_cast<std::uint32_t>(n);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Trims each piece between commas, so line breaks between rows do no harm. Blank text gives an
// empty list, which parseNodeLayer accepts only for a layer without cells.
engine::Result<std::vector<std::uint32_t>> readCsv(std::string_view text, const std::string& where) {
  std::vector<std::uint32_t> tiles;
  text = trim(text);
  if (text.empty()) return tiles;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    std::string_view piece =
        trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    // An empty piece comes from two commas in a row or from one at either end: "1,2," fails in the
    // last round, which finds nothing after the final comma.
    if (piece.empty()) return engine::fail(where + ": malformed csv tile data");
    engine::Result<std::uint32_t> gid = gidOf(piece, where);
    if (!gid) return engine::fail(gid.error());
    tiles.push_back(*gid);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return tiles;
}

engine::Result<std::vector<std::uint32_t>> readBase64(const pugi::xml_node& data, const std::string& where) {
  auto bytes = engine::Base64::decode(data.text().as_string());
  if (!bytes) return engine::fail(where + ": bad base64 tile data");
  if (pugi::xml_attribute c = data.attribute("compression")) {
    std::string kind = c.value();
    engine::Inflate::Format format;
    if (kind == "zlib") {
      format = engine::Inflate::Format::Zlib;
    } else if (kind == "gzip") {
      format = engine::Inflate::Format::Gzip;
    } else {
      return engine::fail(where + ": unsupported compression \"" + kind + "\"");
    }
    engine::Result<std::string> inflated = engine::Inflate::inflate(*bytes, format);
    if (!inflated) return engine::fail(where + ": " + inflated.error());
    // From here on bytes holds the unpacked data, so the loop below serves raw and compressed
    // input alike.
    bytes = std::move(*inflated);
  }
  std::vector<std::uint32_t> tiles;
  const std::string& b = *bytes;
  tiles.reserve(b.size() / 4);
  // A tail of fewer than four bytes is dropped; the cell count in parseNodeLayer then decides
  // whether enough tiles came out.
  for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
    // The step through unsigned char matters: where char is signed, a byte of 0x80 would widen to
    // 0xFFFFFF80 and overwrite the other bits. The lowest byte comes first on whatever machine
    // this runs, so 05 00 00 80 gives 0x80000005.
    auto u = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])); };
    tiles.push_back(u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24));
  }
  return tiles;
}

}  // namespace

// State of one load, kept outside the loader so that the parse methods can be const. map stays
// null until parseNodeMap succeeds, and walk takes that as the sign that other elements have
// nothing to attach to yet.
struct TMXMapLoader::Context {
  std::string source;
  std::shared_ptr<TMXMap> map;
};

engine::Result<std::shared_ptr<TMXMap>> TMXMapLoader::loadFile(const ResourceManager& resources,
                                                               const std::string& filename) const {
  engine::Result<std::string> path = resources.getFilePath(filename);
  if (!path) return engine::fail(path.error());
  engine::Result<std::string> text = resources.readFile(*path);
  if (!text) return engine::fail(text.error());
  // The resolved path, not the name asked for, becomes the source shown in later messages.
  return loadString(*text, *path);
}

engine::Result<std::shared_ptr<TMXMap>> TMXMapLoader::loadString(std::string_view data,
                                                                 std::string_view sourceName) const {
  // The nodes given to walk are handles into this document, so it has to stay alive until the walk
  // is over.
  const engine::Result<engine::XmlDocument> xml = engine::Xml::parse(data, sourceName);
  if (!xml) return engine::fail(xml.error());
  Context ctx{std::string(sourceName), nullptr};
  if (engine::Result<> walked = walk(xml->root(), ctx); !walked) return engine::fail(walked.error());
  // walk passes over anything but a map element while ctx.map is null, so well-formed XML of
  // another kind gets here without an earlier error.
  if (!ctx.map) return engine::fail(ctx.source + ": no map element");
  return ctx.map;
}

// Only the map branch goes on to the child loop. The other branches return at once, since their
// parse methods read the nested elements they need themselves.
engine::Result<> TMXMapLoader::walk(const pugi::xml_node& node, Context& ctx) const {
  std::string_view name = node.name();
  if (name == "map") {
    if (engine::Result<> parsed = parseNodeMap(node, ctx); !parsed) return parsed;
  } else if (ctx.map && name == "tileset") {
    return parseNodeTileset(node, ctx);
  } else if (ctx.map && name == "layer") {
    return parseNodeLayer(node, ctx);
  } else if (ctx.map && name == "objectgroup") {
    return parseNodeObjectGroup(node, ctx);
  } else {
    return {};
  }
  // Children in document order, so layers keep the order they are drawn in.
  for (const auto& child : node.children()) {
    // Text and comments between the elements are nodes as well and carry nothing to parse.
    if (child.type() != pugi::node_element) continue;
    if (engine::Result<> walked = walk(child, ctx); !walked) return walked;
  }
  return {};
}

engine::Result<> TMXMapLoader::parseNodeMap(const pugi::xml_node& node, Context& ctx) const {
  if (logger_) logger_->debug("parseNodeMap");
  auto map = std::make_shared<TMXMap>();
  readAttributes(node, *map);
  map->version = number(node, "version");
  map->orientation = node.attribute("orientation").as_string();
  engine::Result<std::int64_t> width = count(node, "width", kIntMax, ctx.source);
  if (!width) return engine::fail(width.error());
  engine::Result<std::int64_t> height = count(node, "height", kIntMax, ctx.source);
  if (!height) return engine::fail(height.error());
  map->width = static_cast<int>(*width);
  map->height = static_cast<int>(*height);
  map->tilewidth = number(node, "tilewidth");
  map->tileheight = number(node, "tileheight");
  readProperties(node, map->properties);
  // Set last, once both sizes have passed, so ctx.map does not point to a map that was refused.
  ctx.map = std::move(map);
  return {};
}

engine::Result<> TMXMapLoader::parseNodeTileset(const pugi::xml_node& node, Context& ctx) const {
  auto tileset = std::make_shared<TMXTileset>();
  readAttributes(node, *tileset);
  tileset->name = node.attribute("name").as_string();
  engine::Result<std::int64_t> firstgid = count(node, "firstgid", kGidMax, ctx.source);
  if (!firstgid) return engine::fail(firstgid.error());
  tileset->firstgid = static_cast<std::uint32_t>(*firstgid);
  tileset->tilewidth = number(node, "tilewidth");
  tileset->tileheight = number(node, "tileheight");
  tileset->spacing = number(node, "spacing");
  tileset->margin = number(node, "margin");
  tileset->externalSource = node.attribute("source").as_string();
  if (!tileset->externalSource.empty() && logger_) {
    logger_->warn("TMXMapLoader", ctx.source + ": tileset file \"" + tileset->externalSource + "\" is not read");
  }
  // With several image elements the last one wins in all three fields, and an attribute it lacks
  // leaves that field empty.
  for (const auto& image : node.children("image")) {
    tileset->image.source = image.attribute("source").as_string();
    tileset->image.width = image.attribute("width").as_string();
    tileset->image.height = image.attribute("height").as_string();
  }
  for (const auto& tile : node.children("tile")) {
    // Tile ids in the XML count from 0, but the records are keyed from 1, so id 0 is stored under
    // 1. The limit is one below the largest gid so that adding 1 cannot wrap to 0.
    engine::Result<std::int64_t> id = count(tile, "id", kGidMax - 1, ctx.source);
    if (!id) return engine::fail(id.error());
    readProperties(tile, tileset->tiles[static_cast<std::uint32_t>(*id) + 1].properties);
  }
  readProperties(node, tileset->properties);
  ctx.map->addTileset(tileset);
  return {};
}

engine::Result<> TMXMapLoader::parseNodeLayer(const pugi::xml_node& node, Context& ctx) const {
  auto layer = std::make_shared<TMXLayer>();
  readAttributes(node, *layer);
  // The field keeps the raw text, whereas the attribute record may hold the same name as a number.
  layer->name = node.attribute("name").as_string();
  layer->x = number(node, "x");
  layer->y = number(node, "y");
  engine::Result<std::int64_t> width = count(node, "width", kIntMax, ctx.source);
  if (!width) return engine::fail(width.error());
  engine::Result<std::int64_t> height = count(node, "height", kIntMax, ctx.source);
  if (!height) return engine::fail(height.error());
  layer->width = static_cast<int>(*width);
  layer->height = static_cast<int>(*height);
  layer->opacity = number(node, "opacity");
  // The fallback of 1 makes a layer without the attribute count as visible.
  engine::Result<std::int64_t> visible = count(node, "visible", kIntMax, ctx.source, 1);
  if (!visible) return engine::fail(visible.error());
  layer->visible = static_cast<int>(*visible);
  std::string where = ctx.source + ": layer \"" + layer->name + "\"";

  // A layer without a data element is kept with no tiles, and the cell count below is not checked
  // for it.
  if (pugi::xml_node data = node.child("data")) {
    // An infinite map keeps its cells in chunks placed anywhere on an unbounded plane.
    if (data.child("chunk")) return engine::fail(where + ": the chunks of an infinite map are not read");
    std::string encoding = data.attribute("encoding").as_string();
    // Asks for the attribute itself, because a missing encoding means one tile element per cell,
    // while one that is present but empty is refused as unsupported.
    if (!data.attribute("encoding")) {
      for (const auto& tile : data.children("tile")) {
        pugi::xml_attribute gid = tile.attribute("gid");
        if (!gid) {
          // A tile element without a gid is an empty cell. It still needs its 0, or the cells
          // after it would shift forward by one.
          layer->tiles.push_back(0);
          continue;
        }
        engine::Result<std::uint32_t> id = gidOf(gid.value(), where);
        if (!id) return engine::fail(id.error());
        layer->tiles.push_back(*id);
      }
    } else if (encoding == ENCODING_BASE64 || encoding == ENCODING_CSV) {
      engine::Result<std::vector<std::uint32_t>> tiles =
          encoding == ENCODING_BASE64 ? readBase64(data, where) : readCsv(data.text().as_string(), where);
      if (!tiles) return engine::fail(tiles.error());
      layer->tiles = std::move(*tiles);
    } else {
      return engine::fail(where + ": Not supported encoding!");
    }
    // Each side is widened before multiplying, since a product such as 70000 by 70000 is too large
    // for an int.
    std::size_t cells =
        static_cast<std::size_t>(std::max(layer->width, 0)) * static_cast<std::size_t>(std::max(layer->height, 0));
    // The match must be exact: a 3 by 2 layer needs 6 tiles, and both 5 and 7 are refused. Cells
    // are found by position, so a wrong count would put tiles in the wrong place.
    if (layer->tiles.size() != cells) {
      return engine::fail(where + ": " + std::to_string(layer->tiles.size()) + " tiles for a " +
                          std::to_string(layer->width) + " by " + std::to_string(layer->height) + " layer");
    }
  }
  readProperties(node, layer->properties);
  // Reached only after the checks above, so a refused layer is not added to the map.
  ctx.map->addLayer(layer);
  return {};
}

engine::Result<> TMXMapLoader::parseNodeObjectGroup(const pugi::xml_node& node, Context& ctx) const {
  auto group = std::make_shared<TMXObjectGroup>();
  readAttributes(node, *group);
  group->name = node.attribute("name").as_string();
  engine::Result<std::int64_t> width = count(node, "width", kIntMax, ctx.source);
  if (!width) return engine::fail(width.error());
  engine::Result<std::int64_t> height = count(node, "height", kIntMax, ctx.source);
  if (!height) return engine::fail(height.error());
  group->width = static_cast<int>(*width);
  group->height = static_cast<int>(*height);
  for (const auto& o : node.children("object")) {
    auto object = std::make_shared<TMXObject>();
    readAttributes(o, *object);
    object->name = o.attribute("name").as_string();
    // Newer editors write the object's type as "class".
    object->type = o.attribute("type") ? o.attribute("type").as_string() : o.attribute("class").as_string();
    object->x = number(o, "x");
    object->y = number(o, "y");
    object->width = number(o, "width");
    object->height = number(o, "height");
    // An object without the attribute keeps its gid unset, which is how TMXMapView tells plain
    // shapes from objects that show a tile. A gid that is present but unreadable fails the whole
    // load.
    if (pugi::xml_attribute gid = o.attribute("gid")) {
      engine::Result<std::uint32_t> id = gidOf(gid.value(), ctx.source + ": object");
      if (!id) return engine::fail(id.error());
      object->gid = *id;
    }
    readProperties(o, object->properties);
    group->addObject(object);
  }
  readProperties(node, group->properties);
  ctx.map->addObjectGroup(group);
  return {};
}

}  // namespace cv
