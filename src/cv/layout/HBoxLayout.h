#pragma once
// A box layout made with the direction "horizotal" (a direction parameter may still change it).
#include "cv/layout/BoxLayout.h"

namespace cv {

class HBoxLayout : public BoxLayout {
public:
  HBoxLayout() { direction_ = DIRECTION_HORIZOTAL; }
  static std::shared_ptr<HBoxLayout> create(const BoxLayoutDef& def = {}) { return makeFrom<HBoxLayout>(def); }
};

}  // namespace cv
