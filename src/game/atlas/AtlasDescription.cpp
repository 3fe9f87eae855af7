/*
 * Turns the JSON text of an atlas description into checked frame records and answers questions
 * about them. load() reads a file and hands its text to parse(), which checks one frame after
 * another and stops at the first fault, so a caller gets either a complete description or one
 * error text. The geometry and texture corners are worked out on demand from the stored numbers,
 * which parse() has already held to their ranges.
 */
#include "game/atlas/AtlasDescription.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Json.h"

namespace game {

// The corner order stays the same for both cases; only the region corner each one reads changes,
// so a turned frame needs no other handling when drawn.
std::array<engine::Vec2, 4> AtlasFrame::shownQuad() const {
  if (rotated) {
    // Stored turned clockwise: the shown top-left lies at the region's top-right.
    return {engine::Vec2{u1, v0}, engine::Vec2{u1, v1}, engine::Vec2{u0, v1}, engine::Vec2{u0, v0}};
  }
  return {engine::Vec2{u0, v0}, engine::Vec2{u1, v0}, engine::Vec2{u1, v1}, engine::Vec2{u0, v1}};
}

// Moves the origin from the top-left of the untrimmed frame to its centre and turns y upwards.
// With a 100 by 80 source and a trimmed part at (10, 20) of 30 by 40, x runs from -40 to -10 and y
// from -20 to 20.
engine::Rect AtlasFrame::geometry() const {
  const double W = sourceWidth, H = sourceHeight;
  return engine::Rect(colorX - W / 2, H / 2 - (colorY + colorHeight), colorX + colorWidth - W / 2, H / 2 - colorY);
}

engine::Result<AtlasDescription> AtlasDescription::parse(const std::string& text, const std::string& source) {
  auto refuse = [&](const std::string& what) { return engine::fail(source + ": " + what); };
  // The engine's reader refuses deep nesting before it builds anything.
  const engine::Result<engine::Json> json = engine::parseJson(text, source);
  if (!json) return engine::fail(json.error());
  const nlohmann::json& j = *json;
  if (!j.is_object()) return refuse("not a JSON object");
  AtlasDescription d;
  if (!j.contains("texture") || !j["texture"].is_string()) return refuse("\"texture\" must be a string");
  d.texture = j["texture"].get<std::string>();
  if (!j.contains("frames") || !j["frames"].is_array()) return refuse("\"frames\" must be a list");
  std::set<std::string> seen;
  int index = 0;
  for (const auto& f : j["frames"]) {
    ++index;
    const std::string where = "frame " + std::to_string(index);
    // Leaves `out` untouched on failure, so the uninitialised locals below may be read only after
    // every call has succeeded.
    auto number = [](const nlohmann::json& obj, const char* key, double& out) {
      if (!obj.is_object() || !obj.contains(key) || !obj[key].is_number()) return false;
      out = obj[key].get<double>();
      return true;
    };
    if (!f.is_object() || !f.contains("name") || !f["name"].is_string())
      return refuse(where + ": \"name\" must be a string");
    AtlasFrame fr;
    fr.name = f["name"].get<std::string>();
    const std::string named = where + " (" + fr.name + ")";
    // Names must be unique because find() answers the first match and would hide a second one.
    if (!seen.insert(fr.name).second) return refuse(named + ": the name is used twice");
    // A missing key yields a JSON null, which number() rejects as no object, so absent and
    // malformed blocks end in the same message. value() itself needs `f` to be an object, as
    // checked above.
    const auto& c = f.value("spriteColorRect", nlohmann::json());
    const auto& uv = f.value("uvRect", nlohmann::json());
    const auto& src = f.value("spriteSourceSize", nlohmann::json());
    double cx, cy, cw, ch, sw, sh;
    if (!number(c, "x", cx) || !number(c, "y", cy) || !number(c, "width", cw) || !number(c, "height", ch)) {
      return refuse(named + ": \"spriteColorRect\" needs numbers x, y, width, height");
    }
    if (!number(uv, "u0", fr.u0) || !number(uv, "v0", fr.v0) || !number(uv, "u1", fr.u1) || !number(uv, "v1", fr.v1)) {
      return refuse(named + ": \"uvRect\" needs numbers u0, v0, u1, v1");
    }
    if (!number(src, "width", sw) || !number(src, "height", sh)) {
      return refuse(named + ": \"spriteSourceSize\" needs numbers width, height");
    }
    if (!f.contains("spriteTrimmed") || !f["spriteTrimmed"].is_boolean() || !f.contains("textureRotated") ||
        !f["textureRotated"].is_boolean()) {
      return refuse(named + ": \"spriteTrimmed\" and \"textureRotated\" must be true or false");
    }
    // Pixel values are whole and within what an image can hold; a value out of range would not
    // even convert to a pixel count.
    constexpr double kMaxPixels = 1 << 20;
    for (const double v : {cx, cy, cw, ch, sw, sh}) {
      // The negated form also refuses a NaN, for which each comparison is false.
      if (!(v >= 0 && v <= kMaxPixels) || v != std::floor(v)) {
        return refuse(named + ": pixel values must be whole numbers from 0 to " +
                      std::to_string(static_cast<int>(kMaxPixels)));
      }
    }
    // Touching the edge is allowed: x 10 with width 90 fits a source width of 100, width 91 does
    // not.
    if (cx + cw > sw || cy + ch > sh) {
      return refuse(named + ": \"spriteColorRect\" reaches outside \"spriteSourceSize\"");
    }
    // Equal corners pass, so an empty region is accepted. Mirrored regions are refused; a turn is
    // told by "textureRotated" alone.
    if (!(fr.u0 >= 0 && fr.u0 <= fr.u1 && fr.u1 <= 1 && fr.v0 >= 0 && fr.v0 <= fr.v1 && fr.v1 <= 1)) {
      return refuse(named + ": \"uvRect\" must lie within 0 to 1 with u0 <= u1 and v0 <= v1");
    }
    fr.colorX = static_cast<int>(cx);
    fr.colorY = static_cast<int>(cy);
    fr.colorWidth = static_cast<int>(cw);
    fr.colorHeight = static_cast<int>(ch);
    fr.sourceWidth = static_cast<int>(sw);
    fr.sourceHeight = static_cast<int>(sh);
    fr.trimmed = f["spriteTrimmed"].get<bool>();
    fr.rotated = f["textureRotated"].get<bool>();
    d.frames.push_back(std::move(fr));
  }
  return d;
}

engine::Result<AtlasDescription> AtlasDescription::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return engine::fail(path + ": cannot open the atlas description");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), path);
}

// Linear search; the pointer refers into `frames` and is good only until that vector changes or
// goes away.
const AtlasFrame* AtlasDescription::find(const std::string& name) const {
  for (const auto& f : frames)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace game
