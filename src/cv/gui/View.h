#pragma once
// A component that owns a layer of its own, on which it and its children are drawn, and that
// numbers its children's drawing priorities after each layout: the view 1, then depth first
// each child before its own children, so later and deeper objects draw over earlier ones.
#include <memory>

#include "cv/gui/Component.h"

namespace cv {

class Layer;

// A view's definition: the component's fields, the scene its layer joins and the numbering switch.
struct ViewDef : ComponentDef {
  std::shared_ptr<Group> scene;
  bool priorityUpdateEnabled = true;
};

class View : public Component {
public:
  explicit View(Framework& framework) : Component(framework) {}
  ~View() override;
  // A view on a new touch-enabled layer of the application's sizes, sized to the layer's view
  // size; with a scene, the layer joins that scene.
  static std::shared_ptr<View> create(Framework& framework, const ViewDef& def = {});
  void init(const ViewDef& def = {});

  // The view's own layer joins the scene.
  void setScene(const std::shared_ptr<Group>& scene);
  // The view's own layer.
  const std::shared_ptr<Layer>& getOwnLayer() const { return ownLayer_; }
  // The component's layout step, then the numbering of drawing priorities while it is on.
  void updateLayout() override;
  void setPriorityUpdateEnabled(bool value) { priorityUpdateEnabled_ = value; }
  bool isPriorityUpdateEnabled() const { return priorityUpdateEnabled_; }

  // Disposes the component and its layer.
  void dispose() override;

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void prepare() override;

private:
  std::shared_ptr<Layer> ownLayer_;
  bool priorityUpdateEnabled_ = true;
};

}  // namespace cv
