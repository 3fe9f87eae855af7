/*
 * Gives the fuzz targets state that lives for a whole process. The log and the scratch folder are
 * function-local statics, built on first call and shared by every later input. The process id in
 * the folder name keeps fuzzers running side by side out of each other's files.
 */
#include "FuzzSupport.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fuzz {

const engine::Log& quietLog() {
  static const engine::Log log = [] {
    engine::Log l;
    l.setSink([](std::string_view) {});
    return l;
  }();
  return log;
}

namespace {
struct Scratch {
  std::filesystem::path path;
  Scratch() {
    // Memory-backed when the machine has it: the save and font readers write every input.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    path = base / ("bw-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

const std::filesystem::path& scratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

std::filesystem::path writeScratch(const std::string& name, std::string_view bytes) {
  const std::filesystem::path file = scratchFolder() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

}  // namespace fuzz
