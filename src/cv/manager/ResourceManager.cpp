/*
 * Finds a file by trying the name itself and then each search folder in order, the first regular
 * file winning. Paths are answered without the base folder; absolutePath adds it when the disk is
 * touched.
 */
#include "cv/manager/ResourceManager.h"

#include <fstream>
#include <sstream>

#include "cv/lang/TableExt.h"

namespace cv {

std::string fileNotFound(const std::string& name) { return "File not found error!: " + name; }

void ResourceManager::addPath(const std::string& path) { table::insertElement(paths_, path); }

std::size_t ResourceManager::removePath(const std::string& path) { return table::removeElement(paths_, path); }

std::filesystem::path ResourceManager::absolutePath(const std::string& resolved) const {
  std::filesystem::path p(resolved);
  if (p.is_absolute() || base_.empty()) return p;
  return base_ / p;
}

bool ResourceManager::exists(const std::string& name) const {
  std::error_code ec;
  // A directory does not count as a file, and with the error code a failed lookup answers false
  // instead of throwing.
  return !name.empty() && std::filesystem::is_regular_file(absolutePath(name), ec);
}

engine::Result<std::string> ResourceManager::getFilePath(const std::string& fileName) const {
  // An empty default can mark the miss because exists refuses an empty name, so a found path is
  // never empty.
  std::string found = getFilePath(fileName, std::string());
  if (found.empty()) return engine::fail(fileNotFound(fileName));
  return found;
}

std::string ResourceManager::getFilePath(const std::string& fileName, const std::string& defaultPath) const {
  if (exists(fileName)) return fileName;
  for (const auto& folder : paths_) {
    std::string candidate = folder + "/" + fileName;
    if (exists(candidate)) return candidate;
  }
  return defaultPath;
}

engine::Result<std::string> ResourceManager::readFile(const std::string& fileName) const {
  engine::Result<std::string> resolved = getFilePath(fileName);
  if (!resolved) return engine::fail(resolved.error());
  // Binary mode keeps line endings as they are on disk.
  std::ifstream in(absolutePath(*resolved), std::ios::binary);
  if (!in) return engine::fail("cannot open file: " + *resolved);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace cv
