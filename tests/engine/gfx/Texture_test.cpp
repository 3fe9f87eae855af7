#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/gfx/TextureCache.h"
#include "support/TestEnv.h"

using namespace engine;

namespace {

// Writes a 2 by 1 PNG: an opaque red pixel and a half-transparent white one.
void writePng(const std::string& path) {
  std::uint8_t px[8] = {255, 0, 0, 255, 255, 255, 255, 128};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px, 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

}  // namespace

TEST(Texture, LoadsPngPremultipliedAndReleaseKeepsTheObject) {
  testenv::TempDir dir;
  std::string path = (dir / "two.png").string();
  writePng(path);
  auto loaded = Texture::load(path);
  ASSERT_TRUE(loaded) << loaded.error();
  auto t = *loaded;
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->height(), 1);
  EXPECT_EQ(t->pixelAt(0, 0), 0xFF0000FFu);
  EXPECT_EQ(t->pixelAt(1, 0), 0x80808080u);  // white at alpha 128, premultiplied
  // At 16 bits every channel keeps 4 bits: 128 becomes 136 (8 of 15), 255 stays.
  auto small = Texture::load(path, Texture::Depth::Quantized16).valueOr(nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->pixelAt(0, 0), 0xFF0000FFu);
  EXPECT_EQ(small->pixelAt(1, 0), 0x88888888u);
  t->release();
  t->release();
  EXPECT_TRUE(t->isReleased());
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->pixelAt(0, 0), 0u);
}

TEST(Texture, BadFileNamesTheFile) {
  testenv::TempDir dir;
  testenv::writeFile(dir / "broken.png", "not a png at all");
  for (const char* name : {"broken.png", "missing.png"}) {
    const auto t = Texture::load((dir / name).string());
    EXPECT_FALSE(t);
    EXPECT_NE(t.error().find(name), std::string::npos) << t.error();
  }
}

TEST(TextureCache, SharesByResolvedPathWithoutKeepingAlive) {
  testenv::TempDir dir;
  std::string path = (dir / "a.png").string();
  writePng(path);
  TextureCache cache;
  auto t1 = cache.get(path).valueOr(nullptr);
  ASSERT_NE(t1, nullptr);
  // Another spelling of the same file gives the same texture.
  auto t2 = cache.get((dir / "sub" / ".." / "a.png").string()).valueOr(nullptr);
  EXPECT_EQ(t1, t2);
  EXPECT_EQ(cache.liveCount(), 1u);

  std::weak_ptr<Texture> weak = t1;
  t1.reset();
  t2.reset();
  EXPECT_TRUE(weak.expired());  // the cache does not keep it
  EXPECT_EQ(cache.find(path), nullptr);
  auto t3 = cache.get(path).valueOr(nullptr);
  ASSERT_NE(t3, nullptr);

  t3->release();  // released by its holder, not through the cache
  auto fresh = cache.get(path).valueOr(nullptr);
  EXPECT_NE(fresh, t3);
  EXPECT_FALSE(fresh->isReleased());
  t3 = fresh;

  cache.release(path);
  EXPECT_TRUE(t3->isReleased());
  auto t4 = cache.get(path).valueOr(nullptr);  // a fresh load after release
  EXPECT_NE(t4, t3);
  EXPECT_FALSE(t4->isReleased());
}
