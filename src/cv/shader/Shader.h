#pragma once
// A vertex-colour program over the engine's triangle renderer: its sources and bindings, and the
// colour rule it applies (the renderer draws every mesh vertex in its colour times the prop's
// pen colour, which is the rule of the simple colour program).
#include <string>
#include <utility>
#include <vector>

namespace cv {

struct Shader {
  std::string name;
  std::string vertexSource;
  std::string fragmentSource;
  // Uniform and attribute slots (from 1) with their names.
  std::vector<std::pair<int, std::string>> uniforms;
  std::vector<std::pair<int, std::string>> attributes;
};

}  // namespace cv
