#pragma once
// A box layout made with the direction "horizotal" (a direction parameter may still change it).
#include "cv/layout/BoxLayout.h"

namespace cv {

class HBoxLayout : public BoxLayout {
public:
  HBoxLayout() { direction_ = DIRECTION_HORIZOTAL; }
  // A horizontal box layout from the table.
  static std::shared_ptr<HBoxLayout> create(const ParamTable& params) { return make<HBoxLayout>(params); }
  static std::shared_ptr<HBoxLayout> create(const BoxLayoutDef& def = {}) { return makeFrom<HBoxLayout>(def); }
};

}  // namespace cv
