/*
 * Turns parameter tables into display objects and layouts. Most makers work in two steps: the keys
 * a definition has fields for are read first and create builds the object from them, then
 * applyOtherKeys sends the remaining keys through PropertyUtil::setProperty. The list of taken
 * names in each maker therefore has to match the keys its definition reads. Text labels report a
 * bad name as a failed Result, while box layouts store an empty side and take no further keys.
 */
#include "cv/factory/TableAdapters.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cv/lang/PropertyUtil.h"

namespace cv::tables {

namespace {
// Searches the pairs in order for an exact, case-sensitive match. A miss lists the accepted names:
// verticalAlign("middle") fails with unknown vertical alignment "middle" (known: top, center,
// bottom).
template <class E, std::size_t N>
engine::Result<E> named(const std::array<std::pair<const char*, E>, N>& names, const char* what,
                        const std::string& name) {
  for (const auto& [n, e] : names)
    if (name == n) return e;
  std::string known;
  for (const auto& [n, e] : names) known += std::string(known.empty() ? "" : ", ") + n;
  return engine::fail("unknown " + std::string(what) + " \"" + name + "\" (known: " + known + ")");
}

// The list a key spreads over a setter: a list, or a single value as a list of one.
std::span<const Value> spread(const Value& v) {
  // The span borrows v's storage and copies nothing, so v has to outlive it; a temporary passed
  // here would leave it dangling. An empty list and none both give an empty span.
  if (v.isList()) return {v.asList().data(), v.asList().size()};
  if (v.isNone()) return {};
  return {&v, 1};
}
}  // namespace

engine::Result<engine::TextBox::Align> horizontalAlign(const std::string& name) {
  using A = engine::TextBox::Align;
  static const std::array<std::pair<const char*, A>, 3> names{
      {{"left", A::Left}, {"center", A::Center}, {"right", A::Right}}};
  return named(names, "horizontal alignment", name);
}

engine::Result<engine::TextBox::VAlign> verticalAlign(const std::string& name) {
  using V = engine::TextBox::VAlign;
  static const std::array<std::pair<const char*, V>, 3> names{
      {{"top", V::Top}, {"center", V::Center}, {"bottom", V::Bottom}}};
  return named(names, "vertical alignment", name);
}

engine::Result<engine::TextBox::WordBreak> wordBreak(const std::string& name) {
  using W = engine::TextBox::WordBreak;
  static const std::array<std::pair<const char*, W>, 2> names{{{"word", W::Word}, {"char", W::Char}}};
  return named(names, "word break", name);
}

TextureSource textureOf(const ParamTable& params) {
  if (!params.has("texture")) return {};
  const Value& v = params.get("texture");
  if (v.isString()) return v.asString();
  // Anything but a texture object is none, which setTexture refuses.
  return v.asObject<engine::Texture>();
}

void applyOtherKeys(Object& obj, const ParamTable& params, std::initializer_list<std::string_view> taken) {
  // Copy first: a setter may hand the object a table that holds the caller's own.
  const ParamTable copy = params;
  // A key missing from taken would be set a second time, after create had already used it.
  for (const auto& [key, value] : copy)
    if (std::find(taken.begin(), taken.end(), key) == taken.end()) PropertyUtil::setProperty(obj, key, value, true);
}

void copyParams(DisplayObject& obj, const ParamTable& params) {
  PropertyUtil::copyParams(obj, params, obj.priorityProperties());
}

engine::Result<TextLabelDef> textLabelDef(const ParamTable& params) {
  TextLabelDef def;
  if (params.has("text")) def.text = params.get("text").asString();
  if (params.has("align")) {
    // Both "right" and {"right", "top"} work: the lone string becomes a list of one, so
    // sides.size() is 1 and the vertical default stays. A none in first place keeps the horizontal
    // default, which lets a table set the vertical side alone.
    const auto sides = spread(params.get("align"));
    if (!sides.empty() && !sides[0].isNone()) {
      auto h = horizontalAlign(sides[0].asString());
      if (!h) return engine::fail("align: " + h.error());
      def.align = *h;
    }
    if (sides.size() > 1 && !sides[1].isNone()) {
      auto v = verticalAlign(sides[1].asString());
      if (!v) return engine::fail("align: " + v.error());
      def.verticalAlign = *v;
    }
  }
  if (params.has("wordBreak")) {
    auto w = wordBreak(params.get("wordBreak").asString());
    if (!w) return engine::fail("wordBreak: " + w.error());
    def.wordBreak = *w;
  }
  return def;
}

engine::Result<std::shared_ptr<TextLabel>> textLabel(Framework& framework, const ParamTable& params) {
  auto def = textLabelDef(params);
  // The names are checked before anything is created, so a failed definition leaves no half-built
  // label.
  if (!def) return engine::fail(def.error());
  auto label = TextLabel::create(framework, *def);
  applyOtherKeys(*label, params, {"text", "align", "wordBreak"});
  return label;
}

namespace {
// Shared by the six textured kinds. Def is brace-initialised from the texture alone, so its first
// field must accept a TextureSource and its other fields keep their defaults. The texture goes in
// at creation, so the setters for the remaining keys run on an object that was already given it.
template <class T, class Def>
std::shared_ptr<T> textured(Framework& framework, const ParamTable& params) {
  auto obj = T::create(framework, Def{textureOf(params)});
  applyOtherKeys(*obj, params, {"texture"});
  return obj;
}
}  // namespace

std::shared_ptr<Sprite> sprite(Framework& framework, const ParamTable& params) {
  return textured<Sprite, SpriteDef>(framework, params);
}
std::shared_ptr<NinePatch> ninePatch(Framework& framework, const ParamTable& params) {
  return textured<NinePatch, NinePatchDef>(framework, params);
}
std::shared_ptr<SpriteSheet> spriteSheet(Framework& framework, const ParamTable& params) {
  return textured<SpriteSheet, SpriteSheetDef>(framework, params);
}
std::shared_ptr<MapSprite> mapSprite(Framework& framework, const ParamTable& params) {
  return textured<MapSprite, MapSpriteDef>(framework, params);
}
std::shared_ptr<BackgroundSprite> backgroundSprite(Framework& framework, const ParamTable& params) {
  return textured<BackgroundSprite, BackgroundSpriteDef>(framework, params);
}
std::shared_ptr<Particles> particles(Framework& framework, const ParamTable& params) {
  return textured<Particles, ParticlesDef>(framework, params);
}

namespace {
// The number the key holds (alone or first in a list), as its setter would read it.
std::optional<double> numberAt(const ParamTable& params, const std::string& key) {
  // An empty result leaves the choice to the caller: group falls back to its definition's own
  // size, while graphics passes the gap on to create.
  return params.has(key) ? optNumber(spread(params.get(key)), 0) : std::nullopt;
}
// The object of class T the key holds (alone or first in a list), or none.
template <class T>
std::shared_ptr<T> objectAt(const ParamTable& params, const std::string& key) {
  return params.has(key) ? argAt(spread(params.get(key)), 0).asObject<T>() : nullptr;
}
}  // namespace

std::shared_ptr<Group> group(Framework& framework, const ParamTable& params) {
  GroupDef def;
  def.width = numberAt(params, "width").value_or(def.width);
  def.height = numberAt(params, "height").value_or(def.height);
  def.layer = objectAt<Layer>(params, "layer");
  auto obj = Group::create(framework, def);
  applyOtherKeys(*obj, params, {"width", "height", "layer"});
  return obj;
}

std::shared_ptr<Layer> layer(Framework& framework, const ParamTable& params) {
  LayerDef def;
  def.scene = objectAt<Group>(params, "scene");
  // Read only when present, so an absent key keeps LayerDef's default.
  if (params.has("touchEnabled")) def.touchEnabled = argAt(spread(params.get("touchEnabled")), 0).asBool();
  auto obj = Layer::create(framework, def);
  applyOtherKeys(*obj, params, {"scene", "touchEnabled"});
  return obj;
}

std::shared_ptr<Graphics> graphics(Framework& framework, const ParamTable& params) {
  GraphicsDef def;
  def.width = numberAt(params, "width");
  def.height = numberAt(params, "height");
  def.layer = objectAt<Layer>(params, "layer");
  def.parent = objectAt<DisplayObject>(params, "parent");
  // The parent may be a display object or a bare engine::Prop; the second lookup runs only when
  // the first finds no DisplayObject.
  if (!def.parent) def.parent = objectAt<engine::Prop>(params, "parent");
  auto obj = Graphics::create(framework, def);
  applyOtherKeys(*obj, params, {"width", "height", "layer", "parent"});
  return obj;
}

BoxLayoutDef boxLayoutDef(const ParamTable& params) {
  BoxLayoutDef def;
  const auto side = [](std::span<const Value> list, std::size_t i) -> const Value& { return argAt(list, i); };
  if (params.has("align")) {
    const auto names = spread(params.get("align"));
    if (side(names, 0).isString()) {
      auto h = horizontalAlign(side(names, 0).asString());
      // A name the axis does not know becomes an empty optional and its error text is dropped,
      // where textLabelDef would fail. For {"left", "middle"} the horizontal side is Left and the
      // vertical one is empty, not the default.
      def.horizontalAlign = h ? std::optional(*h) : std::nullopt;
    }
    if (side(names, 1).isString()) {
      auto v = verticalAlign(side(names, 1).asString());
      def.verticalAlign = v ? std::optional(*v) : std::nullopt;
    }
  }
  if (params.has("padding")) {
    const auto sides = spread(params.get("padding"));
    // Each side falls back separately: {4, 8} sets left to 4 and top to 8, while right and bottom
    // keep the definition's values because the list holds no number for them.
    def.padding.left = optNumber(sides, 0).value_or(def.padding.left);
    def.padding.top = optNumber(sides, 1).value_or(def.padding.top);
    def.padding.right = optNumber(sides, 2).value_or(def.padding.right);
    def.padding.bottom = optNumber(sides, 3).value_or(def.padding.bottom);
  }
  if (params.has("gap")) {
    const auto gaps = spread(params.get("gap"));
    def.horizontalGap = optNumber(gaps, 0).value_or(def.horizontalGap);
    def.verticalGap = optNumber(gaps, 1).value_or(def.verticalGap);
  }
  if (params.has("direction")) def.direction = params.get("direction").asString();
  def.w = params.get("w").asNumber();
  def.h = params.get("h").asNumber();
  return def;
}

// The layouts have no applyOtherKeys step, so a key that boxLayoutDef does not read has no effect.
std::shared_ptr<BoxLayout> boxLayout(const ParamTable& params) { return BoxLayout::create(boxLayoutDef(params)); }
std::shared_ptr<HBoxLayout> hBoxLayout(const ParamTable& params) { return HBoxLayout::create(boxLayoutDef(params)); }
std::shared_ptr<VBoxLayout> vBoxLayout(const ParamTable& params) { return VBoxLayout::create(boxLayoutDef(params)); }

}  // namespace cv::tables
