#pragma once
// Numbered quads over one texture, each with its own rectangle and four free UV corners, so that
// rotated atlas frames and sprite-sheet cells draw upright.
#include <array>
#include <memory>
#include <vector>

#include "engine/gfx/Deck.h"
#include "engine/gfx/Texture.h"

namespace engine {

class QuadListDeck : public Deck {
public:
  QuadListDeck() { setRepeatsItsDraws(); }
  // One entry: its local rectangle and the UV of its corners (top-left, top-right, bottom-right,
  // bottom-left of the rectangle).
  struct Entry {
    Rect rect;
    std::array<Vec2, 4> uv;
  };

  // An empty deck over the texture.
  static std::shared_ptr<QuadListDeck> create(std::shared_ptr<Texture> texture = nullptr);

  void setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    DrawEpoch::advance();
  }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Appends an entry and answers its index (from 1).
  int add(const Entry& entry);
  // Appends an entry of a rectangle showing a UV rectangle and answers its index.
  int add(const Rect& rect, const Rect& uv);
  // Replaces entry index (from 1), growing the list with empty entries when needed.
  void set(int index, const Entry& entry);
  // The number of entries.
  int size() const { return static_cast<int>(entries_.size()); }
  // The entry at index (from 1), or none.
  const Entry* entry(int index) const;
  // Removes every entry.
  void clear() {
    entries_.clear();
    DrawEpoch::advance();
  }

  std::optional<Rect> bounds(int index) const override;
  void draw(DrawContext& context, int index) const override;
  bool oneRect(int index, OneRect& out) const override;

private:
  std::shared_ptr<Texture> texture_;
  std::vector<Entry> entries_;
};

}  // namespace engine
