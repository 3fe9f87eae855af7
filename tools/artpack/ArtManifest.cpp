/*
 * Turns the manifest's JSON into plain specs and tests frame names against wildcard patterns.
 * Paths are kept as written, so the builders resolve them. A fault stops the load with an
 * exception, so no half-filled manifest is returned.
 */
#include "ArtManifest.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace artpack {

namespace {

// A missing key gives an empty list, which makes the list fields optional; an entry that is not a
// string throws.
std::vector<std::string> strings(const nlohmann::json& j, const char* key) {
  std::vector<std::string> out;
  if (j.contains(key)) {
    for (const auto& v : j.at(key)) out.push_back(v.get<std::string>());
  }
  return out;
}

}  // namespace

ArtManifest ArtManifest::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open the art manifest");
  ArtManifest m;
  try {
    const auto j = nlohmann::json::parse(in);
    for (const auto& a : j.at("atlases")) {
      AtlasSpec s;
      s.id = a.at("id").get<std::string>();
      s.source = a.at("source").get<std::string>();
      s.image = a.at("image").get<std::string>();
      s.texture = a.at("texture").get<std::string>();
      s.first = strings(a, "first");
      s.keepWhole = strings(a, "keepWhole");
      s.rotate = strings(a, "rotate");
      m.atlases.push_back(std::move(s));
    }
    for (const auto& p : j.at("pictures")) {
      PictureSpec s;
      s.source = p.at("source").get<std::string>();
      s.output = p.at("output").get<std::string>();
      s.format = p.value("format", std::string("png"));
      s.suffixes = p.value("suffixes", false);
      s.sizes = strings(p, "sizes");
      s.size = p.value("size", std::string());
      // This exception is not a JSON one, so it passes the catch below unchanged and names the
      // picture's source, not the manifest.
      if (s.format != "png" && s.format != "jpg") throw std::runtime_error(s.source + ": format must be png or jpg");
      m.pictures.push_back(std::move(s));
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  return m;
}

bool matchesPattern(const std::string& name, const std::string& pattern) {
  const auto star = pattern.find('*');
  if (star == std::string::npos) return name == pattern;
  const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
  // The length test stops head and tail from sharing characters: "aba" fails "ab*ba", since 2 + 2
  // exceeds 3.
  return name.size() >= head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
         name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace artpack
