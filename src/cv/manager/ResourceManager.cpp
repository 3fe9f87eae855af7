#include "cv/manager/ResourceManager.h"

#include <fstream>
#include <sstream>

#include "cv/core/Assert.h"
#include "cv/lang/TableExt.h"

namespace cv {

void ResourceManager::addPath(const std::string& path) { table::insertElement(paths_, path); }

std::size_t ResourceManager::removePath(const std::string& path) { return table::removeElement(paths_, path); }

std::filesystem::path ResourceManager::absolutePath(const std::string& resolved) const {
  std::filesystem::path p(resolved);
  if (p.is_absolute() || base_.empty()) return p;
  return base_ / p;
}

bool ResourceManager::exists(const std::string& name) const {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(absolutePath(name), ec);
}

std::string ResourceManager::getFilePath(const std::string& fileName, const std::optional<std::string>& defaultPath) const {
  if (exists(fileName)) return fileName;
  for (const auto& folder : paths_) {
    std::string candidate = folder + "/" + fileName;
    if (exists(candidate)) return candidate;
  }
  if (defaultPath) return *defaultPath;
  throw FileNotFoundError(fileName);
}

std::string ResourceManager::readFile(const std::string& fileName) const {
  std::string resolved = getFilePath(fileName);
  std::ifstream in(absolutePath(resolved), std::ios::binary);
  if (!in) throw AssertionError("cannot open file: " + resolved);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace cv
