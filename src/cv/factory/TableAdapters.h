#pragma once
// The edge where parameter tables come in: data and table-style callers describe an object as
// one table of named values. Each adapter reads the keys its kind has typed fields for into the
// kind's definition (a name of an alignment or a word-break mode that is not one is an error
// naming the key and the name), makes the object from the definition, and hands every other key
// to the object's setter of the same name, spreading lists over the arguments.
#include <initializer_list>
#include <memory>
#include <string_view>

#include "cv/display/BackgroundSprite.h"
#include "cv/display/Graphics.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/MapSprite.h"
#include "cv/display/NinePatch.h"
#include "cv/display/Particles.h"
#include "cv/display/Sprite.h"
#include "cv/display/SpriteSheet.h"
#include "cv/display/TextLabel.h"
#include "cv/layout/HBoxLayout.h"
#include "cv/layout/VBoxLayout.h"
#include "cv/lang/ParamTable.h"
#include "engine/core/Result.h"
#include "engine/gfx/TextBox.h"

namespace cv::tables {

// "left", "center", "right"; "top", "center", "bottom"; "word", "char".
engine::Result<engine::TextBox::Align> horizontalAlign(const std::string& name);
engine::Result<engine::TextBox::VAlign> verticalAlign(const std::string& name);
engine::Result<engine::TextBox::WordBreak> wordBreak(const std::string& name);

// The texture of the key texture: a path or a texture object (none when absent).
TextureSource textureOf(const ParamTable& params);

// Hands every key but the taken ones to the object's setter of that name, in the table's order.
void applyOtherKeys(Object& obj, const ParamTable& params, std::initializer_list<std::string_view> taken);
// Hands every key to the object's setter of that name: the object's priority keys first, then
// the others in the table's order.
void copyParams(DisplayObject& obj, const ParamTable& params);

// The keys text, align (horizontal, vertical; a side not given keeps its default) and wordBreak.
engine::Result<TextLabelDef> textLabelDef(const ParamTable& params);
engine::Result<std::shared_ptr<TextLabel>> textLabel(Framework& framework, const ParamTable& params);

// The key texture, applied before every other key.
std::shared_ptr<Sprite> sprite(Framework& framework, const ParamTable& params);
std::shared_ptr<NinePatch> ninePatch(Framework& framework, const ParamTable& params);
std::shared_ptr<SpriteSheet> spriteSheet(Framework& framework, const ParamTable& params);
std::shared_ptr<MapSprite> mapSprite(Framework& framework, const ParamTable& params);
std::shared_ptr<BackgroundSprite> backgroundSprite(Framework& framework, const ParamTable& params);
std::shared_ptr<Particles> particles(Framework& framework, const ParamTable& params);

// The keys width, height and layer.
std::shared_ptr<Group> group(Framework& framework, const ParamTable& params);
// The keys scene and touchEnabled.
std::shared_ptr<Layer> layer(Framework& framework, const ParamTable& params);
// The keys width, height, layer and parent.
std::shared_ptr<Graphics> graphics(Framework& framework, const ParamTable& params);

// The keys align (horizontal, vertical; a side that is not a name keeps its default, a name
// its axis does not know is kept as unknown and fails the layout's first update with "Not found
// direction!"), padding (left, top, right, bottom), gap (horizontal, vertical), direction, w and h.
BoxLayoutDef boxLayoutDef(const ParamTable& params);
std::shared_ptr<BoxLayout> boxLayout(const ParamTable& params);
std::shared_ptr<HBoxLayout> hBoxLayout(const ParamTable& params);
std::shared_ptr<VBoxLayout> vBoxLayout(const ParamTable& params);

}  // namespace cv::tables
