/*
 * Keeps quads in a vector numbered from 1. bounds, draw and oneRect all look theirs up through
 * entry(), so an index outside 1..size() gives no bounds and draws nothing.
 */
#include "engine/gfx/QuadListDeck.h"

namespace engine {

std::shared_ptr<QuadListDeck> QuadListDeck::create(std::shared_ptr<Texture> texture) {
  auto deck = std::make_shared<QuadListDeck>();
  deck->texture_ = std::move(texture);
  return deck;
}

int QuadListDeck::add(const Entry& entry) {
  entries_.push_back(entry);
  DrawEpoch::advance();
  return size();
}

int QuadListDeck::add(const Rect& rect, const Rect& uv) { return add(Entry{rect, uvCorners(uv)}); }

void QuadListDeck::set(int index, const Entry& entry) {
  if (index < 1) return;
  // Setting index 5 in a list of 2 grows it to 5: entries 3 and 4 keep the default rectangle, and
  // 5 is overwritten below.
  if (index > size()) entries_.resize(static_cast<std::size_t>(index), Entry{Rect{}, uvCorners(Rect{})});
  entries_[static_cast<std::size_t>(index - 1)] = entry;
  DrawEpoch::advance();
}

const QuadListDeck::Entry* QuadListDeck::entry(int index) const {
  if (index < 1 || index > size()) return nullptr;
  return &entries_[static_cast<std::size_t>(index - 1)];
}

std::optional<Rect> QuadListDeck::bounds(int index) const {
  const Entry* e = entry(index);
  if (!e) return std::nullopt;
  return e->rect;
}

bool QuadListDeck::oneRect(int index, OneRect& out) const {
  const Entry* e = entry(index);
  if (!e) return false;
  // This points at corners inside the vector, so use it before add, set or clear changes the list.
  out = {&texture_, e->rect, &e->uv};
  return true;
}

void QuadListDeck::draw(DrawContext& context, int index) const {
  const Entry* e = entry(index);
  if (!e) return;
  context.quad(texture_, e->rect, e->uv);
}

}  // namespace engine
