#pragma once
// How a draw combines its colour with what is already on the target.
namespace engine {

// A blend factor of one side of the equation result = src * srcFactor + dst * dstFactor.
enum class BlendFactor {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstColor,
  OneMinusDstColor,
  DstAlpha,
  OneMinusDstAlpha
};

// A pair of blend factors (the same pair is used for colour and alpha). Colours reaching the
// renderer are premultiplied by alpha, so the default pair is (One, OneMinusSrcAlpha).
struct BlendMode {
  BlendFactor src = BlendFactor::One;
  BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

  // Premultiplied alpha blending, the default of every prop.
  static constexpr BlendMode premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
  // Additive blending of premultiplied colour (glows, particles).
  static constexpr BlendMode additive() { return {BlendFactor::One, BlendFactor::One}; }
  // Blending with the classic non-premultiplied factors (SrcAlpha, OneMinusSrcAlpha).
  static constexpr BlendMode alpha() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
  // Plain overwrite.
  static constexpr BlendMode opaque() { return {BlendFactor::One, BlendFactor::Zero}; }
  // Any pair of factors.
  static constexpr BlendMode custom(BlendFactor s, BlendFactor d) { return {s, d}; }

  constexpr bool operator==(const BlendMode&) const = default;
};

}  // namespace engine
