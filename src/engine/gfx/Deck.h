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

  // An entry that draws exactly what DrawContext::quad draws for one upright rectangle and
  // nothing else (a sprite's frame): the walk then writes that quad itself, without the draw
  // call. The texture and corners are the deck's own, read at once.
  struct OneRect {
    const std::shared_ptr<Texture>* texture = nullptr;
    Rect rect;
    const std::array<Vec2, 4>* uv = nullptr;
  };
  // Fills out and answers true when the entry is such a rectangle; false leaves it to draw().
  virtual bool oneRect(int index, OneRect& out) const {
    (void)index;
    (void)out;
    return false;
  }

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
