#pragma once
// What the action tests share: a plain attribute target and a fixed step through the tree.
#include <map>

#include "engine/action/ActionTree.h"
#include "engine/action/Attribute.h"

namespace actiontest {

// One frame of a 60 Hz game.
inline constexpr double kDt = 1.0 / 60.0;

// An attribute target that keeps what it is given; an attribute never set reads 0.
class Box : public engine::AttributeTarget {
public:
  double getAttr(int attr) const override {
    auto it = values.find(attr);
    return it == values.end() ? 0.0 : it->second;
  }
  void setAttr(int attr, double value) override { values[attr] = value; }
  std::map<int, double> values;
};

// Steps the tree n frames of kDt.
inline void steps(engine::ActionTree& tree, int n) {
  for (int i = 0; i < n; ++i) tree.step(kDt);
}

}  // namespace actiontest
