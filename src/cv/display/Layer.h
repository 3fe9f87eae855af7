#pragma once
// A display object that is a render layer of the scene it belongs to: a viewport computed from
// the screen size, the view size and the view metrics' global scale, an engine layer that
// holds the props drawn and picked through it, an optional camera, the touch processor and a
// registry of buttons cancelled when the layer's last touch ends. The engine layer follows this
// object's transform, so a layer in a scene follows the scene's location, scale and colour.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cv/display/DisplayObject.h"
#include "cv/display/LayerTouchProcessor.h"
#include "cv/display/Resizable.h"

namespace engine {
class Layer;
class Camera;
}  // namespace engine

namespace cv {

class Group;

// What a layer is made with.
struct LayerDef {
  // The scene the layer joins (none: none yet).
  std::shared_ptr<Group> scene;
  // Whether the layer routes touches; a layer starts without.
  bool touchEnabled = false;
};

class Layer : public DisplayObject, public Resizable {
public:
  explicit Layer(Framework& framework);
  ~Layer() override;
  // A layer with screen and view size from the application object, then the definition.
  static std::shared_ptr<Layer> create(Framework& framework, const LayerDef& def = {});
  void init(const LayerDef& def);

  // The engine layer that draws and picks this layer's props (what the render table lists).
  const std::shared_ptr<engine::Layer>& engineLayer() const { return engineLayer_; }

  // The viewport's pixel size; when both are present the viewport becomes width by height.
  void setScreenSize(std::optional<double> width, std::optional<double> height);
  void setScreenWidth(double width) { setScreenSize(width, screenHeight_); }
  void setScreenHeight(double height) { setScreenSize(screenWidth_, height); }
  std::optional<double> getScreenWidth() const { return screenWidth_; }
  std::optional<double> getScreenHeight() const { return screenHeight_; }
  // Both, width first.
  std::pair<std::optional<double>, std::optional<double>> getScreenSize() const {
    return {screenWidth_, screenHeight_};
  }

  // The view size; when both are present sets the world units the viewport spans: an ordinary
  // layer spans the view metrics' viewport (view size times global scale, y down) whatever
  // size it records; a custom one spans width and height in the ordinary layers' units per pixel.
  void setViewSize(std::optional<double> width, std::optional<double> height, bool custom = false);
  void setViewWidth(double width) { setViewSize(width, viewHeight_, custom_); }
  void setViewHeight(double height) { setViewSize(viewWidth_, height, custom_); }
  std::optional<double> getViewWidth() const { return viewWidth_; }
  std::optional<double> getViewHeight() const { return viewHeight_; }
  // Both, width first.
  std::pair<std::optional<double>, std::optional<double>> getViewSize() const { return {viewWidth_, viewHeight_}; }

  // setScreenSize and setViewSize together.
  void setSize(std::optional<double> width, std::optional<double> height) override { setSize(width, height, false); }
  void setSize(std::optional<double> width, std::optional<double> height, bool custom);
  // The viewport rectangle in pixels, from (0, 0).
  std::optional<engine::Rect> getBounds() const override;

  // The viewport offset.
  void setOffset(double x, double y);
  engine::Vec2 getOffset() const { return {offsetX_, offsetY_}; }
  // Screen width over view width.
  double getViewScale() const;

  // A layer is its own layer; giving it another does nothing.
  std::shared_ptr<Layer> getLayer() const override;
  void setLayer(const std::shared_ptr<Layer>&) override {}

  // Leaves the old scene and joins the new one (its addChild); the touch processor follows.
  void setScene(const std::shared_ptr<Group>& scene);
  std::shared_ptr<Group> getScene() const { return scene_.lock(); }

  // Takes every prop off the layer, then puts each given one on it.
  void setProps(const std::vector<std::shared_ptr<engine::Prop>>& props);

  // Enabling for the first time makes the touch processor listening to the scene; afterwards the
  // processor follows the flag.
  void setTouchEnabled(bool value) override;
  // Disposes the current processor and installs the given one without an event source.
  void setTouchProcessor(std::shared_ptr<LayerTouchProcessor> processor);
  const std::shared_ptr<LayerTouchProcessor>& getTouchProcessor() const { return touchProcessor_; }

  // Leaves the scene, takes every prop off and disposes the touch processor. Idempotent.
  void dispose() override;

  // An orthographic camera (whatever ortho says) attached to the layer.
  std::shared_ptr<engine::Camera> createCamera(bool ortho = true, double nearPlane = 1, double farPlane = -1);
  std::shared_ptr<engine::Camera> getCamera() const { return camera_; }

  // On a downscaled device of global scale 2 only: multiplies the scale by the global scale and,
  // unless dontAdjLoc, moves the layer left and up by half its growth.
  void fixScale(bool dontAdjLoc = false);

  // Registers a button to cancel when the last touch ends; gives it this layer when it has none.
  // A button added twice is held twice. The registry holds buttons weakly.
  void addButton(const std::shared_ptr<DisplayObject>& button);
  // Calls cancelPress of every registered button in registry order.
  void onTouchReleased();
  std::size_t buttonCount() const { return buttons_.size(); }

  // The touches in progress on the layer, counted by its touch processor: the last one to end
  // releases the registered buttons.
  void touchBegan();
  void touchEnded();
  int touchCount() const { return touchCount_; }
  // The layer no longer gets input for its scene (another scene took it over during a touch):
  // it forgets the touches it was counting, as if they had ended, so that the next ones are
  // counted from 0 and their release reaches the buttons again.
  void forgetTouches();

  bool callSetter(const std::string& name, std::span<const Value> args) override;

private:
  void applyViewportScale();

  std::shared_ptr<engine::Layer> engineLayer_;
  std::optional<double> screenWidth_, screenHeight_;
  std::optional<double> viewWidth_, viewHeight_;
  bool custom_ = false;
  double offsetX_ = 0, offsetY_ = 0;
  std::weak_ptr<Group> scene_;
  std::shared_ptr<engine::Camera> camera_;
  std::shared_ptr<LayerTouchProcessor> touchProcessor_;
  std::vector<std::weak_ptr<DisplayObject>> buttons_;
  int touchCount_ = 0;
};

}  // namespace cv
