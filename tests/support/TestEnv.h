#pragma once
// Helpers every test binary shares: headless drivers, temporary folders, resource paths.
#include <filesystem>
#include <string>

namespace testenv {

// Sets the headless SDL drivers (offscreen video, dummy audio). Called by the test main
// before any test runs, so callers never have to set them.
void useHeadlessDrivers();

// A fresh empty folder under the system temp folder, removed when the object dies.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

// The folder the build writes the game's resources to (images/, audio/, fonts/, ...).
std::filesystem::path resourceDir();
// Fills the folder with links to the built resources, but for the one file (a path under the
// resource folder), which is written with the text given instead, or left out when there is none.
void linkResourcesBut(const std::filesystem::path& to, const std::filesystem::path& file,
                      const std::string* text = nullptr);

// Writes text to a file, creating parent folders.
void writeFile(const std::filesystem::path& file, const std::string& text);
// Reads a whole file as text ("" when missing).
std::string readFile(const std::filesystem::path& file);

}  // namespace testenv
