#pragma once
// A plain prop: its deck draws it.
// void draw(engine::DrawContext& context) const override;
class Plain : public engine::Prop {};
