#pragma once
// Draws a ring of its own; its constructor would call drawsItself(); here.
class Ring : public engine::Prop {
public:
  Ring() { /* drawsItselfAlike(); */ }
  void draw(engine::DrawContext& context) const override;
};
