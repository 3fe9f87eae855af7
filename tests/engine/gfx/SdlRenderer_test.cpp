/*
 * Draws small known scenes through the SDL renderer into hidden windows, reads the picture back
 * and compares chosen pixels with colours worked out by hand. The parameterised tests run once per
 * window case; the later ones open their own windows and follow textures through loading,
 * decoding, upload, release and the end of a window. Where a picture is wanted it is taken while
 * the frame is open: beginFrame, drawing, readPixels or screenshot, then endFrame. Pictures are W
 * by H RGBA bytes without padding between rows.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>

#include <zlib.h>

#include "engine/core/WorkNotes.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/SdlBlend.h"
#include "engine/gfx/Window.h"
#include "engine/platform/Files.h"
#include "support/TestEnv.h"

using namespace engine;

namespace {

constexpr int W = 64;
constexpr int H = 48;

// A hidden window of W x H pixels, as most of these tests draw into.
WindowOptions hiddenWindowOptions() {
  WindowOptions options;
  options.width = W;
  options.height = H;
  options.hidden = true;
  return options;
}

std::shared_ptr<Texture> solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
  return Texture::fromRgba(w, h, px);
}

// Writes w by h straight RGBA pixels as a PNG file.
void savePng(const std::string& path, int w, int h, std::vector<std::uint8_t> px) {
  // The surface borrows px's memory instead of copying it, with rows w * 4 bytes apart, so px has
  // to stay alive until the surface is freed; taking it by value sees to that. A failed assertion
  // only leaves this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

// The quad is centred on the prop's location, and the layer's origin is the middle of the frame.
// Location (-16, -8) with side 16 is thus centred on pixel (32 - 16, 24 - 8) = (16, 16) and covers
// pixels 8 to 23 both ways.
std::shared_ptr<Prop> sprite(const std::shared_ptr<Texture>& tex, double x, double y, double side) {
  auto deck = QuadDeck::create(tex);
  deck->setRect({-side / 2, -side / 2, side / 2, side / 2});
  auto p = Prop::create();
  p->setDeck(deck);
  p->setLoc(x, y);
  return p;
}

struct Rgba {
  int r, g, b, a;
};

// The picture must be W pixels wide, with x below W and y below H. For (32, 4) the offset is (4 *
// 64 + 32) * 4 = 1152 bytes.
Rgba at(const std::vector<std::uint8_t>& px, int x, int y) {
  const std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * W + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Two steps of slack per channel absorb rounding in blending: half of 255 is 127.5, which may come
// back as 127 or 128.
void expectColor(Rgba got, Rgba want, const char* where) {
  EXPECT_NEAR(got.r, want.r, 2) << where;
  EXPECT_NEAR(got.g, want.g, 2) << where;
  EXPECT_NEAR(got.b, want.b, 2) << where;
  EXPECT_NEAR(got.a, want.a, 2) << where;
}

// The two ways a frame reaches the window: straight into a drawable of the frame's size, or
// through the frame texture into a larger (letterboxed) window. Both must give the same pixels.
struct WindowCase {
  const char* name;
  int windowWidth;
  int windowHeight;
  bool straight;
  friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class SdlRendererTest : public ::testing::TestWithParam<WindowCase> {
protected:
  // A failed assertion here makes GoogleTest skip the test body, so the tests use the window
  // without checking it.
  void SetUp() override {
    WindowOptions options;
    options.width = GetParam().windowWidth;
    options.height = GetParam().windowHeight;
    // The logical size stays W x H in both cases, so one set of expected pixel positions serves
    // the plain and the doubled window.
    options.logicalWidth = W;
    options.logicalHeight = H;
    options.hidden = true;
    auto opened = Window::open(options);
    ASSERT_TRUE(opened) << opened.error();
    window = std::move(*opened);
    layer = Layer::create(W, H);
  }
  std::unique_ptr<Window> window;
  std::shared_ptr<Layer> layer;
};

}  // namespace

TEST_P(SdlRendererTest, OffscreenRendererIsAcceleratedWithCustomBlendAndAnAlphaDrawable) {
  EXPECT_FALSE(window->isSoftware()) << window->driverName();
  EXPECT_TRUE(window->renderer().supportsCustomBlend());
  EXPECT_TRUE(window->renderer().drawableHasAlpha());
  window->renderer().beginFrame(Color());
  window->renderer().endFrame();
  EXPECT_EQ(window->renderer().drawsStraightToWindow(), GetParam().straight);
}

TEST_P(SdlRendererTest, SpriteShowsWhereExpectedInTheScreenshot) {
  // World (-16, -8) is 16 pixels left of and 8 above the centre: y grows downwards.
  auto red = sprite(solid(4, 4, 255, 0, 0, 255), -16, -8, 16);
  auto half = sprite(solid(4, 4, 255, 255, 255, 255), 16, 8, 16);
  // Half-transparent white over the blue frame gives 0.5 * 255 + 0.5 * 0 = 128 in red and green,
  // while blue stays 255.
  half->setColor(1, 1, 1, 0.5f);
  layer->insertProp(red);
  layer->insertProp(half);

  SdlRenderer& r = window->renderer();
  r.beginFrame(Color(0, 0, 1, 1));
  layer->render(r);
  testenv::TempDir dir;
  std::string png = (dir / "frame.png").string();
  ASSERT_TRUE(r.screenshot(png));
  r.endFrame();

  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(s->w, W);
  ASSERT_EQ(s->h, H);
  std::vector<std::uint8_t> px(static_cast<std::size_t>(W) * H * 4);
  // Surface rows may be padded, so pitch can exceed W * 4; copying row by row drops the padding
  // that at() does not expect.
  for (int y = 0; y < H; ++y)
    std::memcpy(px.data() + y * W * 4, static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, W * 4);
  SDL_FreeSurface(s);

  expectColor(at(px, 16, 16), {255, 0, 0, 255}, "red sprite centre");
  // The red square spans pixels 8 to 23, so 9 lies just inside its edge and 7 just outside; a
  // shift of two pixels would fail one of them.
  expectColor(at(px, 9, 9), {255, 0, 0, 255}, "red sprite inner corner");
  expectColor(at(px, 7, 7), {0, 0, 255, 255}, "outside the red sprite");
  expectColor(at(px, 48, 32), {128, 128, 255, 255}, "half white over blue");
  expectColor(at(px, 32, 4), {0, 0, 255, 255}, "background");
}

TEST_P(SdlRendererTest, SpotlightFactorsKeepOnlyTheLitPartBright) {
  // The frame is cleared opaque; a black "light" with (zero, one-minus-source-colour) lowers the
  // alpha under it to 0; a black sheet with (one, one-minus-destination-alpha) then darkens every
  // pixel by its alpha, so only the lit square stays white.
  auto light = sprite(solid(4, 4, 255, 255, 255, 255), 0, 0, 16);
  light->setColor(0, 0, 0, 1);
  // With source (0, 0, 0, 1) each target channel is multiplied by one minus the source's: red,
  // green and blue by 1, alpha by 0. The colours stay as they were, but the square now carries
  // alpha 0.
  light->setBlendMode(BlendMode::custom(BlendFactor::Zero, BlendFactor::OneMinusSrcColor));
  light->setPriority(1);
  auto sheet = sprite(solid(4, 4, 255, 255, 255, 255), 0, 0, 200);
  sheet->setColor(0, 0, 0, 1);
  // The result is source plus target times (1 - target alpha). White with alpha 1 becomes 0 + 1 *
  // 0 = black, with alpha 0 it becomes 0 + 1 * 1 = white, which is why the target has to store
  // alpha.
  sheet->setBlendMode(BlendMode::custom(BlendFactor::One, BlendFactor::OneMinusDstAlpha));
  sheet->setPriority(2);
  // The sheet goes in first although it must be drawn last, so the result depends on priority, not
  // insertion, deciding the order.
  layer->insertProp(sheet);
  layer->insertProp(light);

  SdlRenderer& r = window->renderer();
  r.beginFrame(Color(1, 1, 1, 1));
  layer->render(r);
  auto px = r.readPixels();
  r.endFrame();
  ASSERT_EQ(px.size(), static_cast<std::size_t>(W) * H * 4);
  Rgba lit = at(px, 32, 24);
  EXPECT_GT(lit.r, 250);
  EXPECT_GT(lit.g, 250);
  Rgba dark = at(px, 4, 4);
  EXPECT_LT(dark.r, 5);
  EXPECT_LT(dark.b, 5);
}

TEST_P(SdlRendererTest, BatchesPerTextureAndReleasedTexturesDrawNothing) {
  auto shared = solid(2, 2, 0, 255, 0, 255);
  layer->insertProp(sprite(shared, -10, 0, 4));
  layer->insertProp(sprite(shared, 10, 0, 4));
  auto other = solid(2, 2, 255, 0, 0, 255);
  auto gone = sprite(other, 0, 0, 10);
  layer->insertProp(gone);

  SdlRenderer& r = window->renderer();
  r.beginFrame(Color(0, 0, 0, 1));
  layer->render(r);
  r.endFrame();
  EXPECT_EQ(r.lastBatchCount(), 2);

  // The prop stays in the layer with its deck still made from the released texture, so the next
  // frame has to skip it; only the batch of the two green sprites is left.
  other->release();
  r.beginFrame(Color(0, 0, 0, 1));
  layer->render(r);
  auto px = r.readPixels();
  r.endFrame();
  EXPECT_EQ(r.lastBatchCount(), 1);
  expectColor(at(px, 32, 24), {0, 0, 0, 255}, "released texture left nothing");
  expectColor(at(px, 22, 24), {0, 255, 0, 255}, "shared texture sprite");
}

TEST_P(SdlRendererTest, ATexelForAPixelIsSampledNearestAndShowsTheTexturesOwnPixels) {
  // A noise texture: any filtering between texels would show in the picture.
  constexpr int kSide = 128;
  std::vector<std::uint8_t> noise(kSide * kSide * 4);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < noise.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat after short periods.
    // Every fourth byte is alpha and is set to 255, so premultiplying leaves the colours as they
    // are.
    noise[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(seed >> 24);
  }
  auto tex = Texture::fromRgba(kSide, kSide, noise);
  SdlRenderer& r = window->renderer();
  const TriangleDraw draw{tex, BlendMode::premultiplied(), {}, nullptr, Color(1, 1, 1, 1), nullptr};
  const std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
  // Draws the texture as one square quad at frame pixel (x, y) and returns the picture together
  // with the scale mode that the draw left on the SDL texture.
  const auto frame = [&](double x, double y, double side) {
    r.beginFrame(Color(0, 0, 0, 1));
    r.drawQuad(draw, {Vec2{x, y}, Vec2{x + side, y}, Vec2{x + side, y + side}, Vec2{x, y + side}}, uv,
               Color(1, 1, 1, 1));
    auto px = r.readPixels();
    r.endFrame();
    // Starts at a mode that no check below expects, so a query that fails cannot pass for a
    // result.
    SDL_ScaleMode mode = SDL_ScaleModeBest;
    SDL_GetTextureScaleMode(tex->sdlTexture(r.sdlRenderer()), &mode);
    return std::make_pair(px, mode);
  };

  // A quad from (-7, -5) to (121, 123) fills the 64 by 48 frame and puts texel (7, 5) on pixel (0,
  // 0), one texel a pixel.
  const auto [exact, exactMode] = frame(-7, -5, kSide);
  EXPECT_EQ(exactMode, SDL_ScaleModeNearest);
  // Counting mismatches gives one message instead of up to 3072, one per pixel.
  int wrong = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const std::uint8_t* want = noise.data() + (static_cast<std::size_t>(y + 5) * kSide + (x + 7)) * 4;
      const Rgba got = at(exact, x, y);
      wrong += got.r != want[0] || got.g != want[1] || got.b != want[2] || got.a != 255;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels that are not their texel";

  // Half a pixel puts each pixel centre on the border between two texels, and a side of 192 for
  // 128 texels gives no whole step, so both need filtering.
  EXPECT_EQ(frame(-7.5, -5, kSide).second, SDL_ScaleModeLinear) << "half a pixel off";
  EXPECT_EQ(frame(-7, -5, kSide * 1.5).second, SDL_ScaleModeLinear) << "scaled";
  // The scale mode is state that stays on the SDL texture, so this shows that it is set back after
  // filtered draws.
  EXPECT_EQ(frame(-7, -5, kSide).second, SDL_ScaleModeNearest) << "one to one again";
}

TEST_P(SdlRendererTest, AnOpaqueTexelForAPixelDrawCoversWhatIsBelowAndAHoleStillShowsIt) {
  // Opaque but for a transparent hole; drawn one to one over a red frame.
  constexpr int kSide = 512;
  std::vector<std::uint8_t> px(kSide * kSide * 4, 255);
  for (int y = 20; y < 24; ++y) {
    for (int x = 30; x < 34; ++x) px[(static_cast<std::size_t>(y) * kSide + x) * 4 + 3] = 0;
  }
  auto tex = Texture::fromRgba(kSide, kSide, px);
  SdlRenderer& r = window->renderer();
  const TriangleDraw draw{tex, BlendMode::premultiplied(), {}, nullptr, Color(1, 1, 1, 1), nullptr};
  r.beginFrame(Color(1, 0, 0, 1));
  // The quad starts at the frame's corner, so pixel (x, y) shows texel (x, y), and the hole lies
  // on pixels 30 to 33 across and 20 to 23 down.
  r.drawQuad(draw, {Vec2{0, 0}, Vec2{kSide, 0}, Vec2{kSide, kSide}, Vec2{0, kSide}},
             {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, Color(1, 1, 1, 1));
  auto shot = r.readPixels();
  r.endFrame();
  expectColor(at(shot, 10, 10), {255, 255, 255, 255}, "opaque texel");
  expectColor(at(shot, 31, 21), {255, 0, 0, 255}, "the hole shows the frame below");
  // Starts as no blending, which differs from the expected mode, so neither a failed query nor
  // blending left switched off by the draw can pass.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(tex->sdlTexture(r.sdlRenderer()), &mode);
  EXPECT_EQ(mode, sdlBlendMode(BlendMode::premultiplied())) << "the texture keeps the batch's blend";
}

// The doubled window is 128 by 96, the same shape as the frame. The names become part of the test
// names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Paths, SdlRendererTest,
                         ::testing::Values(WindowCase{"StraightToTheWindow", W, H, true},
                                           WindowCase{"ThroughTheFrameTexture", 2 * W, 2 * H, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// isOpaque answers from what an upload recorded, and sdlTexture performs that upload. Rectangles
// are half-open, with the last two numbers just past the last column and row. The answer is no
// whenever the record does not prove opacity, even for texels that are opaque.
TEST(Window, ATextureKnowsItsOpaqueAreasFromItsLastUpload) {
  const WindowOptions options = hiddenWindowOptions();
  auto window = Window::open(options);
  ASSERT_TRUE(window) << window.error();
  // A 400 x 10 opaque block at (20, 5) in a transparent 512 x 32 texture, a short opaque run
  // (40 texels) below it.
  std::vector<std::uint8_t> px(512 * 32 * 4, 0);
  const auto fill = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) px[(static_cast<std::size_t>(y) * 512 + x) * 4 + 3] = 255;
  };
  fill(20, 5, 420, 15);
  fill(10, 20, 50, 21);
  auto tex = Texture::fromRgba(512, 32, px);
  EXPECT_FALSE(tex->isOpaque(20, 5, 420, 15)) << "not uploaded yet";
  ASSERT_NE(tex->sdlTexture((*window)->renderer().sdlRenderer()), nullptr);
  EXPECT_TRUE(tex->isOpaque(20, 5, 420, 15));
  EXPECT_TRUE(tex->isOpaque(100, 7, 140, 9));
  EXPECT_FALSE(tex->isOpaque(19, 5, 420, 15)) << "one column beyond";
  EXPECT_FALSE(tex->isOpaque(20, 5, 420, 16)) << "one row beyond";
  EXPECT_FALSE(tex->isOpaque(10, 20, 50, 21)) << "too short a run to be remembered";
  EXPECT_FALSE(tex->isOpaque(0, 0, 600, 40)) << "outside the texture";
  // A texel made transparent counts from the next upload on.
  const std::uint8_t clear[4] = {0, 0, 0, 0};
  // Texel (120, 8) is inside the block. The block stops counting as opaque at once, and stays so
  // after the next upload, because row 8 now has a gap.
  tex->updatePixels(120, 8, 1, 1, clear);
  EXPECT_FALSE(tex->isOpaque(20, 5, 420, 15));
  ASSERT_NE(tex->sdlTexture((*window)->renderer().sdlRenderer()), nullptr);
  EXPECT_FALSE(tex->isOpaque(20, 5, 420, 15));
  // Rows 5 to 7 end above the changed row 8, so they are still opaque across the whole width.
  EXPECT_TRUE(tex->isOpaque(20, 5, 420, 8));
}

TEST(Window, ATextureFromAFileLetsItsPixelsGoOnceUploadedAndReadsThemAgain) {
  testenv::TempDir dir;
  const std::string path = (dir / "red.png").string();
  {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < 16; ++i) px.insert(px.end(), {255, 0, 0, 255});
    ASSERT_NO_FATAL_FAILURE(savePng(path, 4, 4, px));
  }
  auto fromFile = Texture::load(path).valueOr(nullptr);
  auto kept = Texture::load(path).valueOr(nullptr);
  ASSERT_TRUE(fromFile && kept);
  kept->setKeepPixels(true);
  auto made = solid(4, 4, 0, 255, 0, 255);
  EXPECT_FALSE(fromFile->hasPixelsInMemory());  // decoded when first drawn, straight into the upload

  const WindowOptions options = hiddenWindowOptions();
  auto drawOnce = [&](Window& window) {
    auto layer = Layer::create(W, H);
    layer->insertProp(sprite(made, -20, 0, 8));
    layer->insertProp(sprite(kept, 20, 0, 8));
    layer->insertProp(sprite(fromFile, 0, 0, 8));
    window.renderer().beginFrame(Color(0, 0, 0, 1));
    layer->render(window.renderer());
    auto px = window.renderer().readPixels();
    window.renderer().endFrame();
    return px;
  };
  {
    // This window ends with the block, and SDL destroys textures along with their renderer, so the
    // later window has to upload them again.
    auto window = Window::open(options).valueOr(nullptr);
    ASSERT_NE(window, nullptr);
    drawOnce(*window);
  }
  EXPECT_FALSE(fromFile->hasPixelsInMemory());
  EXPECT_TRUE(kept->hasPixelsInMemory());
  EXPECT_TRUE(made->hasPixelsInMemory());           // nothing to read them back from
  EXPECT_EQ(fromFile->pixelAt(1, 1), 0xFF0000FFu);  // read from the file again

  // A second window uploads it anew.
  auto window = Window::open(options).valueOr(nullptr);
  ASSERT_NE(window, nullptr);
  auto px = drawOnce(*window);
  ASSERT_FALSE(px.empty());
  expectColor(at(px, 32, 24), {255, 0, 0, 255}, "the texture read again");
  expectColor(at(px, 12, 24), {0, 255, 0, 255}, "the texture made from pixels");
}

TEST(Window, AnImageThatBreaksWhenFirstDrawnIsReportedOnceByNameAndDrawsNothing) {
  // The chunk checksums hold, so the file loads; its compressed pixels do not, which only the
  // decode at the first draw can find.
  testenv::TempDir dir;
  const std::string path = (dir / "broken.png").string();
  ASSERT_NO_FATAL_FAILURE(savePng(path, 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)));
  std::string png = Files::readAll(path).value_or("");
  // A PNG chunk is a four-byte big-endian length, a four-byte type, the data and a four-byte
  // checksum. The length therefore sits just before the type name, and the data starts four bytes
  // after the name does.
  const std::size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // Each byte goes through uint8_t first: where char is signed, 0x80 would otherwise widen to
  // 0xFFFFFF80 and spoil the bits above it.
  const std::uint32_t length = (std::uint32_t(std::uint8_t(png[idat - 4])) << 24) |
                               (std::uint32_t(std::uint8_t(png[idat - 3])) << 16) |
                               (std::uint32_t(std::uint8_t(png[idat - 2])) << 8) | std::uint8_t(png[idat - 1]);
  png[idat + 4] = 0x0F;  // a zlib stream of an unknown method
  // The checksum covers the type and the data but not the length field, hence length + 4 bytes
  // starting at the type.
  const auto crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(png.data() + idat), static_cast<uInt>(length + 4)));
  for (int i = 0; i < 4; ++i) png[idat + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
  ASSERT_TRUE(Files::writeAtomic(path, png));

  const WindowOptions options = hiddenWindowOptions();
  auto window = Window::open(options).valueOr(nullptr);
  ASSERT_NE(window, nullptr);
  // Decoded when first drawn, or ahead on a worker: the same report.
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded when drawn");
    // Each pass needs a new texture, since a failure is reported once per texture and the second
    // pass expects its own line.
    auto texture = Texture::load(path).valueOr(nullptr);
    ASSERT_NE(texture, nullptr);
    if (ahead) texture->decodeAhead();
    Log log;
    std::vector<std::string> lines;
    log.setSink([&](std::string_view line) { lines.emplace_back(line); });
    window->renderer().setLog(&log);
    for (int frame = 0; frame < 3; ++frame) {
      auto layer = Layer::create(W, H);
      layer->insertProp(sprite(texture, 0, 0, 8));
      window->renderer().beginFrame(Color(0, 0, 0, 1));
      layer->render(window->renderer());
      auto px = window->renderer().readPixels();
      window->renderer().endFrame();
      ASSERT_FALSE(px.empty());
      expectColor(at(px, 32, 24), {0, 0, 0, 255}, "the broken image draws nothing");
    }
    // The log lives only for this pass while the renderer lives on, so the renderer has to let go
    // of the pointer first.
    window->renderer().setLog(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
  }
}

TEST(Window, AnImageDecodedAheadDrawsAsOneDecodedWhenFirstDrawnWithoutDecodingInTheFrame) {
  testenv::TempDir dir;
  const std::string path = (dir / "halves.png").string();
  {
    // Left half opaque blue, right half half-transparent white.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        px.insert(px.end(), x < 4 ? std::initializer_list<std::uint8_t>{0, 0, 255, 255}
                                  : std::initializer_list<std::uint8_t>{255, 255, 255, 128});
    ASSERT_NO_FATAL_FAILURE(savePng(path, 8, 8, px));
  }
  auto whenDrawn = Texture::load(path).valueOr(nullptr);
  auto ahead = Texture::load(path).valueOr(nullptr);
  ASSERT_TRUE(whenDrawn && ahead);
  ahead->decodeAhead();
  ahead->decodeAhead();  // once is enough

  const WindowOptions options = hiddenWindowOptions();
  auto window = Window::open(options).valueOr(nullptr);
  ASSERT_NE(window, nullptr);
  WorkNotes notes;
  notes.enable(true);
  window->renderer().setWorkNotes(&notes);
  auto layer = Layer::create(W, H);
  layer->insertProp(sprite(whenDrawn, -16, 0, 16));
  layer->insertProp(sprite(ahead, 16, 0, 16));
  window->renderer().beginFrame(Color(0, 0, 0, 1));
  layer->render(window->renderer());
  auto px = window->renderer().readPixels();
  window->renderer().endFrame();
  const auto noted = notes.take();
  // notes is declared after window and so is destroyed before it; the pointer is taken back while
  // both exist.
  window->renderer().setWorkNotes(nullptr);
  ASSERT_FALSE(px.empty());
  // The sprites cover x 8 to 23 and 40 to 55, y 16 to 31, exactly 32 pixels apart. Their outermost
  // ring of pixels is left out; the rest must match exactly, including the seam between the two
  // halves.
  for (int y = 17; y < 31; ++y) {
    for (int x = 9; x < 23; ++x) {
      const Rgba a = at(px, x, y), b = at(px, x + 32, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
    }
  }
  expectColor(at(px, 44, 24), {0, 0, 255, 255}, "the opaque half");
  EXPECT_FALSE(ahead->hasPixelsInMemory());  // let go once uploaded, as decoded ones are
  // Both textures carry the same path, so the notes cannot tell them apart; what is checked is the
  // whole list, one decode and then one upload.
  ASSERT_EQ(noted.size(), 2u);
  EXPECT_EQ(noted[0].what, "decode " + path);
  EXPECT_EQ(noted[1].what, "upload " + path);
  // Released while a worker decodes: nothing is left to draw or wait for.
  auto released = Texture::load(path).valueOr(nullptr);
  ASSERT_NE(released, nullptr);
  released->decodeAhead();
  released->release();
  EXPECT_EQ(released->pixelAt(0, 0), 0u);
}

// A texture sent ahead is drawn by the frame that first draws it from the copy already sent:
// the frame decodes and uploads nothing, and draws what a texture sent in the frame draws.
TEST(Window, ATextureSentAheadIsDrawnWithoutAnUploadInTheFrame) {
  testenv::TempDir dir;
  const std::string path = (dir / "red.png").string();
  {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < 8 * 8; ++i) px.insert(px.end(), {255, 0, 0, 255});
    ASSERT_NO_FATAL_FAILURE(savePng(path, 8, 8, px));
  }
  const WindowOptions options = hiddenWindowOptions();
  auto window = Window::open(options).valueOr(nullptr);
  ASSERT_NE(window, nullptr);
  SdlRenderer& renderer = window->renderer();
  WorkNotes notes;
  notes.enable(true);
  renderer.setWorkNotes(&notes);
  const std::uint8_t green[4] = {0, 255, 0, 255};
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Texture>()> make;
    Rgba shows;
  };
  const Case cases[] = {
      {"a file decoded ahead",
       [&] {
         auto t = Texture::load(path).valueOr(nullptr);
         if (t) t->decodeAhead();
         return t;
       },
       {255, 0, 0, 255}},
      {"a file not decoded ahead", [&] { return Texture::load(path).valueOr(nullptr); }, {255, 0, 0, 255}},
      {"pixels", [] { return solid(8, 8, 0, 0, 255, 255); }, {0, 0, 255, 255}},
      {"pixels patched after they were sent",
       [&] {
         // Sent once in blue, then overwritten texel by texel in green. The loop's own upload has
         // to bring the sent copy up to date, or the frame would show blue or need an upload
         // itself.
         auto t = solid(8, 8, 0, 0, 255, 255);
         renderer.upload(t);
         for (int y = 0; y < 8; ++y)
           for (int x = 0; x < 8; ++x) t->updatePixels(x, y, 1, 1, green);
         return t;
       },
       {0, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    auto texture = c.make();
    ASSERT_NE(texture, nullptr) << c.name;
    renderer.upload(texture);
    EXPECT_TRUE(texture->isUploadedTo(renderer.sdlRenderer())) << c.name;
    // Throws away the notes of the sending itself, so that what is taken after endFrame belongs to
    // the frame alone.
    notes.take();
    auto layer = Layer::create(W, H);
    layer->insertProp(sprite(texture, 0, 0, 16));
    renderer.beginFrame(Color(0, 0, 0, 1));
    layer->render(renderer);
    auto px = renderer.readPixels();
    renderer.endFrame();
    EXPECT_TRUE(notes.take().empty()) << c.name;
    ASSERT_FALSE(px.empty()) << c.name;
    expectColor(at(px, W / 2, H / 2), c.shows, c.name);
  }
  // Released, or none: nothing to send.
  auto released = solid(8, 8, 0, 0, 255, 255);
  released->release();
  renderer.upload(released);
  renderer.upload(nullptr);
  EXPECT_FALSE(released->isUploadedTo(renderer.sdlRenderer()));
  renderer.setWorkNotes(nullptr);
}

TEST(Window, LogicalSizeLetterboxesAndTexturesOutliveTheWindow) {
  WindowOptions options;
  // The window is 2 to 1 and the logical size 4 to 3, so the frame cannot fill the window without
  // bars or distortion.
  options.width = 200;
  options.height = 100;
  options.logicalWidth = 64;
  options.logicalHeight = 48;
  options.hidden = true;
  // Held outside the block, so this reference keeps the texture object alive when the window goes.
  auto tex = solid(2, 2, 255, 255, 255, 255);
  {
    auto window = Window::open(options).valueOr(nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->logicalWidth(), 64);
    EXPECT_EQ(window->renderer().height(), 48);
    auto layer = Layer::create(64, 48);
    layer->insertProp(sprite(tex, 0, 0, 8));
    window->renderer().beginFrame(Color());
    layer->render(window->renderer());
    window->renderer().endFrame();
  }
  // The window and its SDL renderer are gone; the texture is still a valid object.
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->pixelAt(0, 0), 0xFFFFFFFFu);
}
