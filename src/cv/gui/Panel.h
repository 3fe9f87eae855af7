#pragma once
// The stock panel: a component with a stretchable background covering its size.
#include <memory>

#include "cv/gui/Component.h"
#include "cv/gui/ComponentDef.h"

namespace cv {

class NinePatch;

class Panel : public Component {
public:
  explicit Panel(Framework& framework);
  ~Panel() override;
  static std::shared_ptr<Panel> create(Framework& framework, const ComponentDef& def = {});

  const std::shared_ptr<NinePatch>& background() const { return background_; }

protected:
  void createChildren() override;
  void updateDisplay() override;
  void resizeHandler(Event& e) override;

private:
  std::shared_ptr<NinePatch> background_;
};

}  // namespace cv
