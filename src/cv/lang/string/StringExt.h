#pragma once
// Small text utilities: numbers from texts, colour texts, splitting by plain delimiters, name:value
// tables and a reversible character shift (a toy, never used to protect anything).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cv/lang/Value.h"

namespace engine {
class Random;
}

namespace cv {

class StringExt {
public:
  // The number the text reads as, else the text itself. A text reads as a number when, white
  // space around it aside, it is a decimal number (sign, fraction and exponent allowed) or a
  // whole number in hexadecimal after "0x"; one that is not finite does not.
  static Value toNumber(std::string_view s);
  static Value toNumber(const char* s) { return toNumber(std::string_view(s)); }
  static Value toNumber(const std::string& s) { return toNumber(std::string_view(s)); }
  // The same for a value: a text as above; any other value (a number among them) is answered
  // as it is.
  static Value toNumber(const Value& s);
  // The number a text reads as (see toNumber), or none.
  static std::optional<double> readNumber(std::string_view s);
  // The number's text with "0" put in front up to l characters; a longer text is kept whole.
  static std::string fromNumberWithZeros(double n, std::size_t l);
  // Red, green and blue in [0, 1] from a "#RRGGBB" text (the first character is skipped); none
  // when the text is too short or not hexadecimal.
  static std::optional<std::array<double, 3>> hexToRGB(std::string_view s);
  // The pieces between plain occurrences of delim, empty pieces included; an empty delimiter
  // gives the whole text as one piece. With toNumber, each piece goes through toNumber.
  static std::vector<Value> split(std::string_view s, std::string_view delim, bool toNumber = false);
  // Entries of "name:value" pieces split by the delimiter; pieces of another form are skipped.
  static std::map<std::string, Value> toTable(std::string_view s, std::string_view delimiter = " ");
  // The words rejoined with the line mark after every k-th word (k = ceil(words / numLines)),
  // ending with one space.
  static std::string splitToLines(std::string_view s, int numLines = 2, std::string_view delim = "#");
  // A marker character of the shift followed by every byte raised by it, modulo 256.
  static std::string encrypt(std::string_view str, int code);
  // The same with a shift drawn from 1 to SHIFT_RANGE.
  static std::string encrypt(std::string_view str, engine::Random& random);
  // The bytes after the marker lowered by the shift it encodes; empty for an empty text.
  static std::string decrypt(std::string_view str);

  // The character the shift marker counts from.
  static constexpr unsigned char SHIFT_BASE = '0';
  static constexpr int SHIFT_RANGE = 9;
};

}  // namespace cv
