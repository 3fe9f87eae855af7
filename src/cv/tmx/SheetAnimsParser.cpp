#include "cv/tmx/SheetAnimsParser.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace cv {

namespace {

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Reader {
public:
  explicit Reader(std::string_view s) : s_(s) {}

  void skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  bool done() {
    skip();
    return i_ >= s_.size();
  }
  bool accept(char c) {
    skip();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!accept(c)) fail(std::string("expected '") + c + "'");
  }
  std::string word() {
    skip();
    std::size_t start = i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) ++i_;
    if (start == i_) fail("expected a name");
    return std::string(s_.substr(start, i_ - start));
  }
  std::string text() {
    expect('"');
    std::size_t start = i_;
    while (i_ < s_.size() && s_[i_] != '"') ++i_;
    if (i_ >= s_.size()) fail("unterminated text");
    return std::string(s_.substr(start, i_++ - start));
  }
  double number() {
    skip();
    double d = 0;
    auto [p, ec] = std::from_chars(s_.data() + i_, s_.data() + s_.size(), d);
    if (ec != std::errc()) fail("expected a number");
    i_ = static_cast<std::size_t>(p - s_.data());
    return d;
  }
  // A number that fits an int (its fraction dropped): names and indexes are whole numbers.
  int whole() {
    const double d = number();
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) fail("expected a whole number");
    return static_cast<int>(d);
  }
  bool peek(char c) {
    skip();
    return i_ < s_.size() && s_[i_] == c;
  }
  [[noreturn]] void fail(const std::string& what) const {
    throw ParseError("sheetAnims: " + what + " at offset " + std::to_string(i_));
  }

private:
  std::string_view s_;
  std::size_t i_ = 0;
};

engine::TimerMode modeOf(Reader& r) {
  std::string m = r.peek('"') ? r.text() : r.word();
  for (auto& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (m == "loop") return engine::TimerMode::Loop;
  if (m == "once" || m == "normal") return engine::TimerMode::Once;
  r.fail("unknown mode \"" + m + "\"");
}

SpriteSheet::AnimDesc record(Reader& r) {
  SpriteSheet::AnimDesc d;
  r.expect('{');
  if (r.accept('}')) return d;
  do {
    std::string key = r.word();
    r.expect('=');
    if (key == "name") {
      d.name = r.peek('"') ? r.text() : std::to_string(r.whole());
    } else if (key == "indexes") {
      r.expect('{');
      if (!r.accept('}')) {
        do d.indexes.push_back(r.whole());
        while (r.accept(','));
        r.expect('}');
      }
    } else if (key == "sec") {
      d.sec = r.number();
    } else if (key == "mode") {
      d.mode = modeOf(r);
    } else {
      r.fail("unknown key \"" + key + "\"");
    }
  } while (r.accept(',') && !r.peek('}'));
  r.expect('}');
  return d;
}

}  // namespace

engine::Result<std::vector<SpriteSheet::AnimDesc>> SheetAnimsParser::parse(std::string_view text) {
  std::vector<SpriteSheet::AnimDesc> anims;
  Reader r(text);
  try {
    while (!r.done()) {
      anims.push_back(record(r));
      if (!r.accept(',')) break;
    }
    if (!r.done()) r.fail("unexpected text");
  } catch (const ParseError& e) {
    return engine::fail(e.what());
  }
  return anims;
}

}  // namespace cv
