#pragma once
// Draws a ring of its own.
class Ring : public engine::Prop {
public:
  Ring() { drawsItself(); }
  void draw(engine::DrawContext& context) const override;
};
