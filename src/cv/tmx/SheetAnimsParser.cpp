/*
 * Turns the text of an animation list into AnimDesc records by recursive descent. parse loops over
 * the records, record reads the keys of one, and both pull their tokens from a single Reader that
 * holds the position and the first error. The grammar functions do not check for errors after each
 * token; they run on with empty values, and parse looks at the error once at the end, dropping
 * what was collected.
 */
#include "cv/tmx/SheetAnimsParser.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

namespace cv {

namespace {

// Reads the text left to right. The first fault is kept with its offset; from then on the
// reader answers empty values, nothing more is accepted and it stands at its end, so every loop
// of the grammar stops.
class Reader {
public:
  explicit Reader(std::string_view s) : s_(s) {}

  void skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  bool done() {
    if (error_) return true;
    skip();
    return i_ >= s_.size();
  }
  bool accept(char c) {
    if (error_) return false;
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
    if (error_) return {};
    skip();
    std::size_t start = i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) ++i_;
    if (start == i_) fail("expected a name");
    return std::string(s_.substr(start, i_ - start));
  }
  std::string text() {
    expect('"');
    if (error_) return {};
    std::size_t start = i_;
    while (i_ < s_.size() && s_[i_] != '"') ++i_;
    if (i_ >= s_.size()) {
      fail("unterminated text");
      return {};
    }
    // The old value of i_ sets the length, while the increment steps past the closing quote. There
    // are no escapes, so a text cannot contain a double quote.
    return std::string(s_.substr(start, i_++ - start));
  }
  double number() {
    if (error_) return 0;
    skip();
    double d = 0;
    // from_chars does not skip leading white space itself, hence the skip above, and it takes no
    // leading plus sign.
    auto [p, ec] = std::from_chars(s_.data() + i_, s_.data() + s_.size(), d);
    if (ec != std::errc()) {
      fail("expected a number");
      return 0;
    }
    i_ = static_cast<std::size_t>(p - s_.data());
    return d;
  }
  // A number that fits an int (its fraction dropped): names and indexes are whole numbers.
  int whole() {
    const double d = number();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The check must precede the cast, which is undefined for values out of range; 3.9 passes and
    // becomes 3.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) {
      fail("expected a whole number");
      return 0;
    }
    return static_cast<int>(d);
  }
  bool peek(char c) {
    if (error_) return false;
    skip();
    return i_ < s_.size() && s_[i_] == c;
  }
  // Keeps the first fault only: the later ones follow from it.
  void fail(const std::string& what) {
    // The offset is where the reader stands when the fault is noticed, which for an unknown key is
    // just after the key and its equals sign.
    if (!error_) error_ = "sheetAnims: " + what + " at offset " + std::to_string(i_);
  }
  const std::optional<std::string>& error() const { return error_; }

private:
  std::string_view s_;
  std::size_t i_ = 0;
  std::optional<std::string> error_;
};

// Takes the mode quoted or bare and in either letter case, with "normal" as another word for once.
// The value returned after a fault is only a filler, as parse then answers the error.
engine::TimerMode modeOf(Reader& r) {
  std::string m = r.peek('"') ? r.text() : r.word();
  for (auto& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (m == "loop") return engine::TimerMode::Loop;
  if (m == "once" || m == "normal") return engine::TimerMode::Once;
  r.fail("unknown mode \"" + m + "\"");
  return engine::TimerMode::Once;
}

SpriteSheet::AnimDesc record(Reader& r) {
  SpriteSheet::AnimDesc d;
  r.expect('{');
  // An empty record is accepted and keeps the default values of AnimDesc.
  if (r.accept('}')) return d;
  do {
    std::string key = r.word();
    r.expect('=');
    if (key == "name") {
      // An unquoted name must be a number and is stored as its digits, so name = 7 gives "7".
      d.name = r.peek('"') ? r.text() : std::to_string(r.whole());
    } else if (key == "indexes") {
      r.expect('{');
      if (!r.accept('}')) {
        // A repeated indexes key appends to the list, while a repeated name, sec or mode replaces
        // the earlier value. Unlike the record itself, this list allows no comma before its
        // closing brace.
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
  while (!r.done()) {
    anims.push_back(record(r));
    // A comma after the last record is fine, because the loop test then finds the end. Without a
    // comma the loop stops, and any text left over is reported below.
    if (!r.accept(',')) break;
  }
  if (!r.done()) r.fail("unexpected text");
  if (r.error()) return engine::fail(*r.error());
  return anims;
}

}  // namespace cv
