#pragma once
// The container: an ordered child list with a size of its own, whose location, scale and colour
// its children follow, and which passes its layer, visibility and draw priority to all of them.
// The group itself is never inserted into a layer; its bounds run from (0, 0) to its size.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/display/DisplayObject.h"
#include "cv/display/Resizable.h"

namespace cv {

// What a group is made with.
struct GroupDef {
  // The group's own size.
  double width = 0;
  double height = 0;
  // The layer the group passes to its children (none: none yet).
  std::shared_ptr<Layer> layer;
};

class Group : public DisplayObject, public Resizable {
public:
  using Children = std::vector<std::shared_ptr<DisplayObject>>;

  explicit Group(Framework& framework) : DisplayObject(framework) {}
  // An empty group of the definition.
  static std::shared_ptr<Group> create(Framework& framework, const GroupDef& def = {});
  void init(const GroupDef& def);

  // (0, 0) to (width, height).
  std::optional<engine::Rect> getBounds() const override;
  double getWidth() const override { return width_; }
  double getHeight() const override { return height_; }
  // Sets the group's own size; a missing side is kept.
  void setSize(std::optional<double> width, std::optional<double> height) override;
  // The size becomes the largest right and bottom edge of the children, each at least 0.
  void resizeForChildren();

  const Children& getChildren() const { return children_; }
  std::size_t getNumChildren() const { return children_.size(); }
  // The child at position i (from 1), or none.
  std::shared_ptr<DisplayObject> getChildAt(std::size_t i) const;
  // Depth first: each child by name, then inside it when it is a group; the first match or none.
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;

  // Appends the child, makes this group its parent and gives it the group's layer; false when
  // the child is already here, or is this group or one of its ancestors (the tree would become
  // a cycle that every walk of it follows without end).
  virtual bool addChild(const std::shared_ptr<DisplayObject>& child);
  void addChildren(const Children& list);
  // Removes the child, clears its parent and takes it off the group's layer; nothing for a non-child.
  virtual void removeChild(const std::shared_ptr<DisplayObject>& child);
  void removeChildAt(std::size_t i);
  // Removes every child (walking a copy of the list).
  void removeChildren();
  // removeChildren, then addChildren.
  void setChildren(const Children& list);

  // Records the layer and passes it to every child (groups pass it on).
  void setLayer(const std::shared_ptr<Layer>& layer) override;
  std::shared_ptr<Layer> getLayer() const override { return groupLayer_.lock(); }
  // The group's own visibility, then every child's.
  void setVisible(bool visible) override;
  // The group's own priority, then every child's, so the whole group draws at one priority.
  void setPriority(int priority) override;

  bool isGroup() const override { return true; }

  // Leaves the parent and the layer, then disposes every child; afterwards there are no children.
  void dispose() override;

  // True when any child is hit; the group must be on a layer.
  bool hitTestScreen(double screenX, double screenY, double screenZ = 0) const override;
  bool hitTestWorld(double worldX, double worldY, double worldZ = 0) const override;

  bool callSetter(const std::string& name, std::span<const Value> args) override;

private:
  Children children_;
  double width_ = 0;
  double height_ = 0;
  std::weak_ptr<Layer> groupLayer_;
};

}  // namespace cv
