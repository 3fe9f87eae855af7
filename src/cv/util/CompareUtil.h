#pragma once
// Comparisons chosen by name ("EQ", "NE", "LT", "LE", "GT", "GE") or given as a function.
#include <functional>
#include <string>
#include <string_view>

#include "cv/core/Assert.h"

namespace cv {

class CompareUtil {
public:
  static constexpr const char* EQ = "EQ";
  static constexpr const char* NE = "NE";
  static constexpr const char* LT = "LT";
  static constexpr const char* LE = "LE";
  static constexpr const char* GT = "GT";
  static constexpr const char* GE = "GE";

  template <class T>
  static bool compareEQ(const T& a, const T& b) {
    return a == b;
  }
  template <class T>
  static bool compareNE(const T& a, const T& b) {
    return !(a == b);
  }
  template <class T>
  static bool compareLT(const T& a, const T& b) {
    return a < b;
  }
  template <class T>
  static bool compareLE(const T& a, const T& b) {
    return !(b < a);
  }
  template <class T>
  static bool compareGT(const T& a, const T& b) {
    return b < a;
  }
  template <class T>
  static bool compareGE(const T& a, const T& b) {
    return !(a < b);
  }

  // The comparison of the name; a name of none of the six is an assertion failure.
  template <class T>
  static bool compare(const T& a, const T& b, std::string_view comp = EQ) {
    if (comp == EQ) return compareEQ(a, b);
    if (comp == NE) return compareNE(a, b);
    if (comp == LT) return compareLT(a, b);
    if (comp == LE) return compareLE(a, b);
    if (comp == GT) return compareGT(a, b);
    if (comp == GE) return compareGE(a, b);
    require(false, "no comparison of that name");
    return false;
  }
  // The comparison given as a function.
  template <class T>
  static bool compare(const T& a, const T& b, const std::function<bool(const T&, const T&)>& comp) {
    return comp(a, b);
  }
};

}  // namespace cv
