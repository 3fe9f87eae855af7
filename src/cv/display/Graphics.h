#pragma once
// A display object that draws vector shapes: drawing commands queued by chained calls and
// replayed in order every time the prop is drawn. The drawing's own coordinates run from (0, 0)
// to its size, and its pivot is the centre, so the location is the centre like every object.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cv/display/DisplayObject.h"
#include "cv/display/GraphicsPen.h"
#include "cv/display/Resizable.h"

namespace engine {
class ScriptDeck;
}

namespace cv {

// What a drawing is made with.
struct GraphicsDef {
  // The drawing's size; with neither side given the deck stays empty until sized.
  std::optional<double> width;
  std::optional<double> height;
  // The layer it is drawn on (none: none yet).
  std::shared_ptr<Layer> layer;
  // The node it follows; a group takes it as a child (none: none).
  std::shared_ptr<engine::Prop> parent;
};

class Graphics : public DisplayObject, public Resizable {
public:
  static constexpr double ADJUST_OFFSET = 0.01;
  static constexpr int DEFAULT_STEPS = 32;
  using Opt = std::optional<double>;
  using OptInt = std::optional<int>;

  explicit Graphics(Framework& framework) : DisplayObject(framework) {}
  // A drawing of the definition with no commands.
  static std::shared_ptr<Graphics> create(Framework& framework, const GraphicsDef& def = {});
  void init(const GraphicsDef& def);

  // A missing side keeps its value; the deck spans (0, 0) to the size, the pivot is its centre.
  void setSize(std::optional<double> width, std::optional<double> height) override;

  // Shapes. With every coordinate given they are placed as given; with any missing they fall
  // back to the drawing's size, read when drawn.
  Graphics& drawCircle(Opt x = {}, Opt y = {}, Opt r = {}, OptInt steps = {});
  Graphics& drawEllipse(Opt x = {}, Opt y = {}, Opt xRad = {}, Opt yRad = {}, OptInt steps = {});
  Graphics& drawLine(std::vector<double> coords);
  Graphics& drawPoints(std::vector<double> coords);
  Graphics& drawRay(Opt x = {}, Opt y = {}, Opt dx = {}, Opt dy = {});
  Graphics& drawRect(Opt x0 = {}, Opt y0 = {}, Opt x1 = {}, Opt y1 = {});
  Graphics& drawRoundRect(double x0, double y0, double x1, double y1, double rw = 0, double rh = 0, int steps = 8);
  Graphics& fillCircle(Opt x = {}, Opt y = {}, Opt r = {}, OptInt steps = {});
  Graphics& fillEllipse(Opt x = {}, Opt y = {}, Opt xRad = {}, Opt yRad = {}, OptInt steps = {});
  Graphics& fillFan(std::vector<double> coords);
  Graphics& fillRect(Opt x0 = {}, Opt y0 = {}, Opt x1 = {}, Opt y1 = {});
  Graphics& fillRoundRect(double x0, double y0, double x1, double y1, double rw = 0, double rh = 0, int steps = 8);
  // From here on the pen colour is (r, g, b, a) times the prop's own colour.
  Graphics& setPenColor(double r, double g, double b, double a = 1);
  Graphics& setPenWidth(double width);
  Graphics& setPointSize(double size);
  // Drops every command.
  Graphics& clear();

  // The number of queued commands.
  std::size_t commandCount() const { return commands_.size(); }
  // Runs every command in order with a fresh pen state (white, width 1, point size 1).
  void replay(GraphicsPen& pen) const;

  // The rounded outline's path and the rounded fill's fans, as queued.
  static std::vector<engine::Vec2> roundRectPath(double x0, double y0, double x1, double y1, double rw, double rh,
                                                 int steps);
  static std::vector<std::vector<engine::Vec2>> roundRectFans(double x0, double y0, double x1, double y1, double rw,
                                                              double rh, int steps);

  bool callSetter(const std::string& name, std::span<const Value> args) override;

private:
  using Command = std::function<void(GraphicsPen&, const Graphics&)>;
  Graphics& add(Command command);

  std::shared_ptr<engine::ScriptDeck> deck_;
  std::vector<Command> commands_;
};

}  // namespace cv
