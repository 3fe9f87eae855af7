#pragma once
// The text of a tile-map fixture file of the test data.
#include <fstream>
#include <sstream>
#include <string>

namespace cvtest {

inline std::string tmxFixture(const std::string& name) {
  std::ifstream in(std::string(BW_TEST_DATA_DIR) + "/cv/tmx/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace cvtest
