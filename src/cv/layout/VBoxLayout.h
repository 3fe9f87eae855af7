#pragma once
// A box layout made with the direction "vertical" (a direction parameter may still change it).
#include "cv/layout/BoxLayout.h"

namespace cv {

class VBoxLayout : public BoxLayout {
public:
  VBoxLayout() { direction_ = DIRECTION_VERTICAL; }
  static std::shared_ptr<VBoxLayout> create(const BoxLayoutDef& def = {}) { return makeFrom<VBoxLayout>(def); }
};

}  // namespace cv
