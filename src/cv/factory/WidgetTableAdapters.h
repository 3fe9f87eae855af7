#pragma once
// The widgets' side of the table edge. A widget's table may hold themeName and styles (a table of
// styles, inside a one-element list as every single table argument is), which construction reads
// before the widget makes its children; every other key reaches the widget's setter of the same
// name once the children exist, in the table's order, spreading lists over the arguments.
#include <memory>

#include "cv/gui/Button.h"
#include "cv/gui/Button2.h"
#include "cv/gui/Component.h"
#include "cv/gui/Joystick.h"
#include "cv/gui/MessageBox.h"
#include "cv/gui/Panel.h"
#include "cv/gui/Scroller.h"
#include "cv/gui/View.h"
#include "cv/lang/ParamTable.h"

namespace cv::tables {

// The keys themeName and styles (a value that is no table of styles stops with "styles is nil!").
ComponentDef componentDef(const ParamTable& params);

std::shared_ptr<Component> component(Framework& framework, const ParamTable& params);
std::shared_ptr<Panel> panel(Framework& framework, const ParamTable& params);
std::shared_ptr<Button> button(Framework& framework, const ParamTable& params);
std::shared_ptr<MessageBox> messageBox(Framework& framework, const ParamTable& params);
// Drawn and centred again after the keys: made, it has its base's size and the knob at its centre.
std::shared_ptr<Joystick> joystick(Framework& framework, const ParamTable& params);
// The per-frame loop starts as for every scroller.
std::shared_ptr<Scroller> scroller(Framework& framework, const ParamTable& params);
std::shared_ptr<View> view(Framework& framework, const ParamTable& params);

// The image button reads only its own keys: layer, image, imagePressed, imageDisabled, enabled
// (a false or none value: the disabled look), x, y, onClick (an EventCallback or a
// std::function<void(Event&)>) and autoPlayButtonSound; other keys have no effect.
Button2Def button2Def(const ParamTable& params);
std::shared_ptr<Button2> button2(Framework& framework, const ParamTable& params);

}  // namespace cv::tables
