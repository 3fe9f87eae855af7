#pragma once
// Draws engine layers with the real renderer into a hidden window of the layers' pixel size and
// keeps the frame's pixels, for tests that check what reaches the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/gfx/Layer.h"
#include "engine/gfx/Window.h"

namespace testenv {

struct PixelShot {
  // Opens the window; open it before anything loads textures for it.
  PixelShot(int width, int height) : w(width), h(height) {
    engine::WindowOptions options;
    options.width = w;
    options.height = h;
    options.hidden = true;
    auto opened = engine::Window::open(options);
    EXPECT_TRUE(opened) << opened.error();
    if (opened) window = std::move(*opened);
  }
  // Draws the layers in order over the clear colour and keeps the pixels.
  void draw(std::initializer_list<const engine::Layer*> layers, engine::Color clear = {0, 0, 0, 1}) {
    ASSERT_TRUE(window);
    engine::SdlRenderer& renderer = window->renderer();
    renderer.beginFrame(clear);
    for (const engine::Layer* l : layers) l->render(renderer);
    pixels = renderer.readPixels();
    renderer.endFrame();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * h * 4);
  }
  // One channel (0 red .. 3 alpha) of the pixel at (x, y) from the window's top-left.
  int at(int x, int y, int channel) const {
    return pixels[(static_cast<std::size_t>(y) * w + x) * 4 + static_cast<std::size_t>(channel)];
  }

  int w, h;
  std::unique_ptr<engine::Window> window;
  std::vector<std::uint8_t> pixels;
};

}  // namespace testenv
