/*
 * Declares a prop whose final draw leaves its context parameter unnamed.
 */
#pragma once
class Ring : public engine::Prop {
public:
  void draw(DrawContext&) const final;
};
