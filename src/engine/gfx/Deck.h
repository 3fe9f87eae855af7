#pragma once
// A deck is what a prop draws: one or more numbered entries (1-based) of some kind of geometry.
#include <optional>

#include "engine/core/Types.h"
#include "engine/gfx/DrawContext.h"

namespace engine {

class Deck {
public:
  virtual ~Deck() = default;
  // The local bounds of the entry, or none when the entry has no extent.
  virtual std::optional<Rect> bounds(int index) const = 0;
  // Draws the entry into the context; an entry that does not exist draws nothing.
  virtual void draw(DrawContext& context, int index) const = 0;
};

}  // namespace engine
