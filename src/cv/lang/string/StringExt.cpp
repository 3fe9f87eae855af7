/*
 * Reads numbers and colours from text, cuts text at delimiters and shifts bytes by a reversible
 * amount. Number reading ends in readNumber, which split and toTable reach by way of toNumber.
 * toTable cuts twice with split, first into pieces and then each piece at its colon.
 */
#include "cv/lang/string/StringExt.h"

#include <charconv>
#include <cmath>

#include "cv/util/Logger.h"
#include "engine/core/Random.h"

namespace cv {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<double> StringExt::readNumber(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  double sign = 1;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    sign = s.front() == '-' ? -1 : 1;
    s.remove_prefix(1);
  }
  // One sign is gone by now, but from_chars accepts a minus itself: without this check "--5" would
  // read as 5.
  if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
  double d = 0;
  // A bare "0x" fails the size test and goes to from_chars, which stops at the x, so it is refused
  // as a number.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    for (char c : s) {
      const int digit = hexDigit(c);
      if (digit < 0) return std::nullopt;
      d = d * 16 + digit;
    }
  } else {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  }
  // from_chars also accepts "inf" and "nan", and a long hexadecimal text can grow to infinity;
  // both end here.
  if (!std::isfinite(d)) return std::nullopt;
  return sign * d;
}

Value StringExt::toNumber(std::string_view s) {
  if (auto n = readNumber(s)) return *n;
  return std::string(s);
}

Value StringExt::toNumber(const Value& s) {
  if (s.isString()) return toNumber(std::string_view(s.asString()));
  return s;
}

std::string StringExt::fromNumberWithZeros(double n, std::size_t l) {
  std::string text = Logger::toText(n);
  // The comparison also keeps the unsigned subtraction from wrapping when the text is longer than
  // l.
  if (text.size() < l) text.insert(0, l - text.size(), '0');
  return text;
}

std::optional<std::array<double, 3>> StringExt::hexToRGB(std::string_view s) {
  if (s.size() < 7) return std::nullopt;
  std::array<double, 3> rgb{};
  for (std::size_t i = 0; i < 3; ++i) {
    // The digit pairs start at 1, 3 and 5: "#FF8000" gives 255 / 255 = 1, 128 / 255 (about 0.502)
    // and 0. Characters after the seventh are ignored.
    int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    rgb[i] = (hi * 16 + lo) / 255.0;
  }
  return rgb;
}

std::vector<Value> StringExt::split(std::string_view s, std::string_view delim, bool convert) {
  std::vector<Value> pieces;
  auto add = [&](std::string_view piece) { pieces.push_back(convert ? toNumber(piece) : Value(std::string(piece))); };
  // find matches an empty delimiter at start itself, so start would not advance and the loop below
  // would not end.
  if (delim.empty()) {
    add(s);
    return pieces;
  }
  std::size_t start = 0;
  for (std::size_t at = s.find(delim); at != std::string_view::npos; at = s.find(delim, start)) {
    add(s.substr(start, at - start));
    start = at + delim.size();
  }
  add(s.substr(start));
  return pieces;
}

std::map<std::string, Value> StringExt::toTable(std::string_view s, std::string_view delimiter) {
  std::map<std::string, Value> table;
  for (const Value& piece : split(s, delimiter)) {
    std::vector<Value> parts = split(piece.asString(), ":");
    // "a:1:2" makes three parts and is skipped; when a name repeats, its last value stays.
    if (parts.size() == 2) table[parts[0].asString()] = toNumber(parts[1].asString());
  }
  return table;
}

std::string StringExt::splitToLines(std::string_view s, int numLines, std::string_view delim) {
  std::vector<Value> words = split(s, " ");
  int count = static_cast<int>(words.size());
  // At least one line, so a numLines of 0 or less does not divide by zero below. Five words on two
  // lines give k = (5 + 1) / 2 = 3, a mark after the third word.
  int lines = std::max(1, std::min(numLines, count));
  int k = (count + lines - 1) / lines;
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += words[static_cast<std::size_t>(i)].asString();
    bool last = i + 1 == count;
    out += (!last && (i + 1) % k == 0) ? std::string(delim) : std::string(" ");
  }
  return out;
}

std::string StringExt::encrypt(std::string_view str, int code) {
  // Brings a negative code into 0 to 255 too: -1 becomes 255, and raising a byte by 255 modulo 256
  // lowers it by one.
  auto shift = static_cast<unsigned char>(((code % 256) + 256) % 256);
  std::string out(1, static_cast<char>(static_cast<unsigned char>(SHIFT_BASE + shift)));
  for (char c : str)
    out.push_back(static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) + shift)));
  return out;
}

std::string StringExt::encrypt(std::string_view str, engine::Random& random) {
  return encrypt(str, static_cast<int>(random.integer(1, SHIFT_RANGE)));
}

std::string StringExt::decrypt(std::string_view str) {
  if (str.empty()) return {};
  // The cast wraps modulo 256, so one marker byte recovers a shift of 0 to 255: '3' gives 3 and
  // '/' gives 255.
  auto shift = static_cast<unsigned char>(static_cast<unsigned char>(str[0]) - SHIFT_BASE);
  std::string out;
  for (char c : str.substr(1))
    out.push_back(static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) - shift)));
  return out;
}

}  // namespace cv
