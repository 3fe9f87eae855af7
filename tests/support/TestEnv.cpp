/*
 * Gives tests surroundings they control: SDL without a screen or sound card, throwaway folders,
 * and a resource tree with one file replaced or left out. That tree consists of links to the built
 * resources, with real folders only along the changed file's path. The drivers have to be chosen
 * before SDL starts video or audio.
 */
#include "support/TestEnv.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace testenv {

void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TempDir::TempDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate =
        std::filesystem::temp_directory_path() / ("bw-test-" + std::to_string(rd()) + "-" + std::to_string(attempt));
    std::error_code ec;
    // False without an error when the name is taken, so an existing folder is never adopted.
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  // A failed removal lands in ec instead of throwing from the destructor; links inside go, their
  // targets stay.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path resourceDir() { return std::filesystem::path(BW_RESOURCE_DIR); }

namespace {
// For images/a.png, images becomes a real folder whose other entries are links, and the recursion
// gets a.png. A null text leaves the file out; a file that from does not hold is not written.
void linkBut(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& file,
             const std::string* text) {
  std::filesystem::create_directories(to);
  const std::filesystem::path first = *file.begin();
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const std::filesystem::path name = entry.path().filename();
    if (name != first)
      std::filesystem::create_symlink(entry.path(), to / name);
    else if (entry.is_directory())
      linkBut(entry.path(), to / name, file.lexically_relative(first), text);
    else if (text)
      writeFile(to / name, *text);
  }
}
}  // namespace

void linkResourcesBut(const std::filesystem::path& to, const std::filesystem::path& file, const std::string* text) {
  linkBut(resourceDir(), to, file, text);
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testenv
