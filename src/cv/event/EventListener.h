#pragma once
// One registered listener: a type, a callback, an optional source and a priority.
#include <string>

#include "cv/event/Event.h"
#include "cv/event/EventCallback.h"
#include "cv/event/EventSource.h"

namespace cv {

class EventListener {
public:
  EventListener(std::string type, EventCallback callback, EventSource source = {},
                double priority = Event::PRIORITY_DEFAULT)
      : type(std::move(type)), callback(std::move(callback)), source(std::move(source)), priority(priority) {}

  // Calls the callback: with the source first when it takes one, else with the event alone.
  void call(Event& event) const { callback(source.get(), event); }

  std::string type;
  EventCallback callback;
  EventSource source;
  double priority;
};

}  // namespace cv
