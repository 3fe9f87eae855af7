#pragma once
// List operations that answer new lists.
#include <initializer_list>
#include <vector>

#include "cv/lang/TableExt.h"

namespace cv::array {

using cv::table::indexOf;
using cv::table::insertElement;
using cv::table::removeElement;

// A new list of the elements of every given list, in argument order.
template <class T>
std::vector<T> concat(std::initializer_list<std::vector<T>> lists) {
  std::vector<T> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}
// A new list with the elements in reverse order.
template <class T>
std::vector<T> reverse(const std::vector<T>& list) {
  return std::vector<T>(list.rbegin(), list.rend());
}

}  // namespace cv::array
