/*
 * Draws pictures for checking the built art by eye: a sheet of all frames per atlas, and a mock
 * play field made from the "game" atlas. Frames are cut back out of the written atlas images
 * through their descriptions, so the previews show what the packing produced and not the source
 * drawings. Each picture is composed as SVG text with the frames embedded, then handed to the
 * external rsvg-convert program. The art must have been built first.
 */
#include "game/field/CannonPlacement.h"
#include "Previews.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include "../shared/PreviewField.h"
#include "Image.h"

namespace fs = std::filesystem;

namespace artpack {

namespace {

// Packs three bytes into 24 bits and emits them as four 6-bit characters.
std::string base64(const std::vector<unsigned char>& data) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += abc[(v >> 6) & 63];
    out += abc[v & 63];
  }
  // One or two bytes are left over, and '=' fills the group up to four characters: the single byte
  // 77 becomes "TQ==".
  if (i < data.size()) {
    const unsigned v = (data[i] << 16) | (i + 1 < data.size() ? data[i + 1] << 8 : 0);
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += i + 1 < data.size() ? abc[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Embedding the pixels in the SVG means the renderer has no other files to find. The callback
// appends whatever it is given to the vector passed as its context, since a lambda used as a C
// function pointer cannot capture.
std::string dataUri(const Image& img) {
  std::vector<unsigned char> png;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<unsigned char>*>(ctx);
        v->insert(v->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
      },
      &png, img.width(), img.height(), 4, img.pixel(0, 0), img.width() * 4);
  return "data:image/png;base64," + base64(png);
}

// The frames of one built atlas, cut out by their description and put back into their
// untrimmed size, upright: what a sprite of the frame shows.
std::map<std::string, Image> loadFrames(const std::string& base, std::vector<std::string>* order) {
  std::ifstream in(base + ".json");
  if (!in) throw std::runtime_error(base + ".json: missing; build the art first");
  const auto desc = nlohmann::json::parse(in);
  const Image atlas = Image::load(base + ".png");
  std::map<std::string, Image> frames;
  for (const auto& f : desc.at("frames")) {
    const auto& uv = f.at("uvRect");
    const auto& c = f.at("spriteColorRect");
    const auto& src = f.at("spriteSourceSize");
    // Rounding is needed because the stored coordinates have only six digits. A region at x 5 of
    // 1024 is stored as 0.00488281; times 2048 that is 9.999995, which truncation would turn into
    // 9 instead of 10.
    const int x0 = static_cast<int>(std::lround(uv.at("u0").get<double>() * atlas.width()));
    const int y0 = static_cast<int>(std::lround(uv.at("v0").get<double>() * atlas.height()));
    const int x1 = static_cast<int>(std::lround(uv.at("u1").get<double>() * atlas.width()));
    const int y1 = static_cast<int>(std::lround(uv.at("v1").get<double>() * atlas.height()));
    Image part = atlas.crop(PixelRect{x0, y0, x1 - x0, y1 - y0});
    // The colour rectangle describes the upright frame, so the turn has to be undone before the
    // part is placed.
    if (f.at("textureRotated").get<bool>()) part = part.rotatedCounterClockwise();
    Image whole(src.at("width").get<int>(), src.at("height").get<int>());
    whole.blit(part, c.at("x").get<int>(), c.at("y").get<int>());
    const std::string name = f.at("name").get<std::string>();
    // The map sorts by name; this list keeps the order of the description for callers that need
    // it.
    if (order) order->push_back(name);
    frames.emplace(name, std::move(whole));
  }
  return frames;
}

void render(const std::string& svg, const std::string& png) {
  const std::string svgFile = png + ".svg";
  // The temporary stream is closed at the end of this statement, so the SVG is fully written
  // before the command reads it.
  std::ofstream(svgFile) << svg;
  const std::string cmd = "rsvg-convert -o '" + png + "' '" + svgFile + "'";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error(png + ": rsvg-convert failed");
  // Reached only on success; after a failed conversion the SVG stays beside the output for
  // inspection.
  fs::remove(svgFile);
}

// Enough for text between tags. Quotes are left as they are, so the result does not suit attribute
// values.
std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

// Lays the frames out in rows of seven below a 60 pixel title. Each cell has a checkered ground
// that shows transparency, with the name and untrimmed size beneath.
void contactSheet(const std::string& id, const std::string& base, const std::string& out) {
  std::vector<std::string> order;
  const auto frames = loadFrames(base, &order);
  const int cell = 220, label = 34, columns = 7;
  // Rounds up so that a partly filled last row gets its space: 15 frames give 21 / 7 = 3 rows.
  const int rows = static_cast<int>((order.size() + columns - 1) / columns);
  const int width = columns * cell, height = rows * (cell + label) + 60;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height << "'>"
      << "<defs><pattern id='chk' width='16' height='16' patternUnits='userSpaceOnUse'>"
      << "<rect width='16' height='16' fill='#c9ced6'/><rect width='8' height='8' fill='#eef0f3'/>"
      << "<rect x='8' y='8' width='8' height='8' fill='#eef0f3'/></pattern></defs>"
      << "<rect width='100%' height='100%' fill='#2b3140'/>"
      << "<text x='12' y='40' font-family='DejaVu Sans' font-size='28' fill='#fff'>atlas \"" << id
      << "\" @2x: " << order.size() << " frames</text>";
  for (size_t i = 0; i < order.size(); ++i) {
    const Image& img = frames.at(order[i]);
    // Frame 8 falls in column 1, row 1: cx is 220 and cy is 60 + 254 = 314.
    const int cx = static_cast<int>(i % columns) * cell, cy = 60 + static_cast<int>(i / columns) * (cell + label);
    // Shrinks large frames to leave a margin of 10 on each side but never enlarges small ones:
    // 400x200 gets 0.5 and is drawn at 200x100.
    const double fit = std::min(1.0, std::min(double(cell - 20) / img.width(), double(cell - 20) / img.height()));
    const double w = img.width() * fit, h = img.height() * fit;
    svg << "<rect x='" << cx + 4 << "' y='" << cy + 4 << "' width='" << cell - 8 << "' height='" << cell - 8
        << "' fill='url(#chk)'/>"
        << "<image x='" << cx + (cell - w) / 2 << "' y='" << cy + (cell - h) / 2 << "' width='" << w << "' height='"
        << h << "' href='" << dataUri(img) << "'/>"
        << "<text x='" << cx + cell / 2 << "' y='" << cy + cell + 14
        << "' text-anchor='middle' font-family='DejaVu Sans' font-size='13' fill='#fff'>" << xmlEscape(order[i])
        << "</text><text x='" << cx + cell / 2 << "' y='" << cy + cell + 30
        << "' text-anchor='middle' font-family='DejaVu Sans' font-size='12' fill='#9fb0c8'>" << img.width() << " x "
        << img.height() << "</text>";
  }
  svg << "</svg>";
  render(svg.str(), out);
}

// Draws frames of the game atlas at world positions of the 1024x768 view (origin at the
// centre, y down), as the game places them.
class FieldPainter {
public:
  // Keeps a reference to the map, which must outlive the painter.
  explicit FieldPainter(const std::map<std::string, Image>& frames) : frames_(frames) {}
  // Appends one image centred on (x, y); later calls cover earlier ones. The translation stands
  // before the rotation and the image starts at minus half its size, so it turns about its own
  // centre. A name the atlas lacks throws, which exposes a missing frame.
  void put(const std::string& name, double x, double y, double scale = 1, double rot = 0, double alpha = 1) {
    const auto it = frames_.find(name);
    if (it == frames_.end()) throw std::runtime_error("play field: no frame " + name);
    const Image& img = it->second;
    auto uri = uris_.find(name);
    // Encoding a frame is costly, so its text is made once and reused each time the frame is
    // drawn.
    if (uri == uris_.end()) uri = uris_.emplace(name, dataUri(img)).first;
    const double w = img.width() * scale, h = img.height() * scale;
    svg_ << "<image transform='translate(" << x + 512 << "," << y + 384 << ") rotate(" << rot << ")' x='" << -w / 2
         << "' y='" << -h / 2 << "' width='" << w << "' height='" << h << "' opacity='" << alpha << "' href='"
         << uri->second << "'/>";
  }
  void text(const std::string& s, double x, double y, double size, const std::string& color,
            const char* anchor = "middle") {
    // SVG places text by its baseline; moving it down by 0.35 of the size, 14 at size 40, centres
    // the letters roughly on y.
    svg_ << "<text x='" << x + 512 << "' y='" << y + 384 + size * 0.35 << "' text-anchor='" << anchor
         << "' font-family='Leckerli One' font-size='" << size << "' fill='" << color << "'>" << xmlEscape(s)
         << "</text>";
  }
  const Image& frame(const std::string& name) const { return frames_.at(name); }
  std::string svg() const {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'><rect width='1024' height='768' "
           "fill='#000'/>" +
           svg_.str() + "</svg>";
  }

private:
  const std::map<std::string, Image>& frames_;
  std::map<std::string, std::string> uris_;
  std::ostringstream svg_;
};

// The level of that number (from 1; the last one past the end) of the built level file, or a
// stand-in level when there is none.
nlohmann::json sampleLevel(const std::string& root, int number) {
  std::ifstream in(fs::path(root) / "design-levels" / "design-levels.json");
  if (in) {
    try {
      const auto j = nlohmann::json::parse(in);
      if (j.contains("node") && j["node"].is_array() && !j["node"].empty()) {
        const auto count = static_cast<int>(j["node"].size());
        // With 20 levels, number 0 gives the first and 99 gives the last.
        return j["node"][static_cast<std::size_t>(std::clamp(number, 1, count) - 1)];
      }
    } catch (const nlohmann::json::exception&) {
    }
  }
  return nlohmann::json::parse(previewfield::kStandInLevel);
}

// Paints from back to front, so the order of the calls is the depth order. The level supplies
// scenery items, trees, obstacles, shots and wind, while the cannon pose, clouds, score and flying
// gifts are fixed.
void playField(const std::map<std::string, Image>& frames, const std::string& root, const std::string& out,
               int number) {
  FieldPainter p(frames);
  const auto level = sampleLevel(root, number);
  // Scenery: back, the cloud band (two copies), small clouds, front, decorations.
  p.put("background-back.png", 0, -70);
  p.put("cloud-3-loop.png", -300, -329);
  // Starts one frame width to the right, so the second copy continues where the first one ends.
  p.put("cloud-3-loop.png", -300 + p.frame("cloud-3-loop.png").width(), -329);
  p.put("cloud-1.png", -330, -250);
  p.put("cloud-2.png", 120, -290);
  p.put("cloud-1.png", 420, -220);
  p.put("background-front.png", 0, 325);
  for (const auto& item : level["bgItems"]) {
    // The item's y counts from the centre of the front scenery at 325, raised by 5.
    p.put("bg-item-" + std::to_string(item["type"].get<int>()) + ".png", item["x"].get<double>(),
          325 + item["y"].get<double>() - 5, 1, item["rotZ"].get<double>());
  }
  // Trees by priority, each with its star, targets and a few hung gifts.
  std::vector<nlohmann::json> trees(level["trees"].begin(), level["trees"].end());
  // Lower priorities are painted first and end up behind. The stable sort keeps trees of equal
  // priority in level order.
  std::stable_sort(trees.begin(), trees.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    return a["priority"].get<int>() < b["priority"].get<int>();
  });
  int filled = 0;
  for (const auto& t : trees) {
    const int type = t["type"].get<int>();
    // Types 1 to 5 use the front tree pictures and higher ones the back tree pictures, numbered
    // from 1 again: type 8 is "xmas-back-tree-3.png".
    const std::string name = type <= 5 ? "xmas-tree-" + std::to_string(type) + ".png"
                                       : "xmas-back-tree-" + std::to_string(type - 5) + ".png";
    const double tx = t["x"].get<double>(), ty = t["y"].get<double>();
    p.put(name, tx, ty, 0.6);
    // Only varies the picture: trees with one or two gifts get the other star, whatever is drawn
    // at their gift spots.
    const bool allFilled = t["gifts"].size() > 0 && t["gifts"].size() <= 2;
    const std::string star =
        type >= 8 ? (allFilled ? "star-4.png" : "star-3.png") : (allFilled ? "star-2.png" : "star-1.png");
    // Dividing by 2.1 instead of 2 makes the star overlap the tree top a little: heights 500 and
    // 100 put the centres 171.4 apart, where 180 would only let them touch.
    const double starY = ty - p.frame(name).height() * 0.6 / 2.1 - p.frame(star).height() * 0.6 / 2.1;
    p.put(star, tx, starY, 0.6);
    for (const auto& g : t["gifts"]) {
      const int colour = g["giftvalue"].get<int>();
      // The counter runs across all trees, so the second, fifth, eighth and so on of all spots
      // shows a hung gift and the others show a target.
      if (filled++ % 3 == 1) {
        p.put(previewfield::kGifts[colour - 1], g["x"].get<double>(), g["y"].get<double>(), 0.6);
      } else {
        // Drawn before the target so that it lies beneath it.
        if (colour == 5) p.put("target-blur.png", g["x"].get<double>(), g["y"].get<double>(), 1.25, 20);
        p.put(previewfield::kTargets[colour - 1], g["x"].get<double>(), g["y"].get<double>());
      }
    }
  }
  for (const auto& o : level["obstacles"]) p.put("snow-man.png", o["x"].get<double>(), o["y"].get<double>());
  // The cannon aiming up and right, with its loaded gift, trajectory and a gift in flight.
  namespace cn = game::cannon;
  const double deckX = cn::kDeckX, deckY = cn::kDeckY, barX = cn::kBarrelX, barY = cn::kBarrelY;
  // With y pointing down, -135 degrees aims up and right. The pictures are turned by a - 270,
  // which is -405, the same as -45.
  const double a = -135, rad = M_PI / 180;
  const double turn = (a - cn::kMuzzleTurn) * rad;
  const double giftX = barX - cn::kMuzzleDistance * std::sin(turn), giftY = barY + cn::kMuzzleDistance * std::cos(turn);
  const double push = 40;
  // Sits 40 behind the gift along the aim, about 28 to the left and 28 down. It and the gift come
  // before the barrel, which therefore covers them where they meet.
  p.put("cannon-push.png", giftX + push * std::sin(a * rad), giftY - push * std::cos(a * rad), 0.9, a - 270);
  p.put("5-RED.png", giftX, giftY, 0.6, a - 270);
  p.put("cannon.png", barX, barY, 0.9, a - 270);
  p.put("cannon-deck.png", deckX, deckY, 0.9);
  // The launch velocity splits into about 2333 to the right and 2333 up, so ly is negative.
  const double lx = -3300 * std::sin(a * rad), ly = 3300 * std::cos(a * rad), t = 0.01644444;
  for (int i = 1; i <= 14; ++i) {
    const double n = i / 2.0;
    // Dots stand at half steps. The drop grows with (n * n + n) / 2, the sum 1 + 2 + ... + n for
    // whole n, as if the fall gained the same amount every step. At n = 4 the dot is about 69
    // above the gift and at n = 7 about 33, so the path rises and then bends down.
    p.put("red-dot.png", giftX + n * t * lx, giftY + n * t * ly + 0.5 * (n * n + n) * t * 512);
  }
  p.put("5-BLUE.png", 40, -150, 0.6, 35);
  p.put("parachut-gilf.png", -360, -120, 0.6);
  // The in-game bar.
  p.put("level-bar.png", -452, -324);
  p.text("1", -452, -319, 26, "#ffffff");
  p.put("score-board.png", -212, -324);
  p.text("3", -72, -322, 40, "#ffffff", "end");  // right-aligned in its box of 200 at x -172
  p.put("trebbler.png", 317, -334);
  p.text(std::to_string(level["shootTimes"].get<int>()), 387, -334, 26, "#1d1d1d");
  const double wx = level["windX"].get<double>(), wy = level["windY"].get<double>();
  // Dividing by rad turns radians into the degrees SVG expects; a wind of (0, 1) gives 90, a
  // clockwise quarter turn.
  p.put("arrow.png", 0, -234, 1, std::atan2(wy, wx) / rad);
  char strength[32];
  // Rounds to two decimals, and %g drops trailing zeros: (1, 1) shows 1.41 and (0.3, 0.4) shows
  // 0.5.
  std::snprintf(strength, sizeof strength, "%g", std::floor(std::hypot(wx, wy) * 100 + 0.5) / 100);
  p.text(strength, 0, -184, 26, "#ffffff");
  p.put("pause-game-button.png", 462, -334);
  render(p.svg(), out);
}

}  // namespace

// Draws the sheets of all atlases before the play field, so they are already written if the play
// field fails on a missing frame. A manifest without an atlas called "game" simply yields no play
// field.
void writePreviews(const ArtManifest& manifest, const std::string& root, const std::string& outDir, int level) {
  fs::create_directories(outDir);
  for (const auto& a : manifest.atlases) {
    const std::string base = (fs::path(root) / a.image).string() + "@2x";
    contactSheet(a.id, base, (fs::path(outDir) / ("contact-" + a.id + ".png")).string());
  }
  for (const auto& a : manifest.atlases) {
    if (a.id == "game") {
      const auto frames = loadFrames((fs::path(root) / a.image).string() + "@2x", nullptr);
      playField(frames, root, (fs::path(outDir) / "playfield.png").string(), level);
    }
  }
}

}  // namespace artpack
