#pragma once
// Framework sprites showing frames of registered atlases. Frames are stored y up and the
// framework's world is y down, so an atlas sprite's vertical scale is negated: its scale reads
// (GLOBAL_SCALE_X, -GLOBAL_SCALE_Y), and callers sizing things from it take the absolute value.
// Its size is that of the frame's trimmed rectangle, centred on the untrimmed frame's centre.
#include <memory>
#include <string>

#include "game/atlas/TexturePacker.h"

namespace cv {
class Framework;
class Layer;
class Sprite;
}  // namespace cv

namespace game {

// A new sprite showing the frame of the atlas, put on the layer when one is given. A frame the
// atlas lacks, or an atlas id that is not registered, gives a sprite without a deck, which
// draws nothing. The sprite holds the atlas weakly: once the atlas is released it draws nothing.
std::shared_ptr<cv::Sprite> newSpriteFromSheet(cv::Framework& framework, const TexturePacker& packer,
                                               const std::string& frameName, const std::string& atlasId,
                                               const std::shared_ptr<cv::Layer>& layer = nullptr);

// Switches an atlas sprite to another frame of the atlas it was made from and answers true. A
// name the atlas lacks, another atlas id, or a sprite that shows no atlas frame keeps the current
// frame, logs a warning and answers false.
bool replaceImageForSprite(cv::Framework& framework, const TexturePacker& packer, cv::Sprite& sprite,
                           const std::string& frameName, const std::string& atlasId);

}  // namespace game
