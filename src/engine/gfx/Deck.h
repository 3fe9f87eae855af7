#pragma once
// A deck is what a prop draws: one or more numbered entries (1-based) of some kind of geometry.
#include <optional>

#include "engine/core/Types.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/DrawEpoch.h"

namespace engine {

class Deck {
public:
  virtual ~Deck() { DrawEpoch::advance(); }
  // The local bounds of the entry, or none when the entry has no extent.
  virtual std::optional<Rect> bounds(int index) const = 0;
  // Draws the entry into the context; an entry that does not exist draws nothing.
  virtual void draw(DrawContext& context, int index) const = 0;

  // True when an entry always draws the same for the same context (transform, colour, blend and
  // clip) until DrawEpoch advances, so that its props may keep what they drew. A deck that says
  // so advances DrawEpoch whenever anything it draws changes.
  bool repeatsItsDraws() const { return repeats_; }

protected:
  void setRepeatsItsDraws() { repeats_ = true; }

private:
  bool repeats_ = false;
};

}  // namespace engine
