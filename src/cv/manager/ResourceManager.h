#pragma once
// Turns file names into the paths of existing files through a list of search folders, and reads
// whole files.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace cv {

// The reason given for a file that no search folder holds: "File not found error!: " and the name.
std::string fileNotFound(const std::string& name);

class ResourceManager {
public:
  // Relative names are looked up under the base folder (the game's resource folder; the
  // working folder when empty).
  explicit ResourceManager(std::filesystem::path baseDirectory = {}) : base_(std::move(baseDirectory)) {}

  // Adds a search folder unless present.
  void addPath(const std::string& path);
  // Removes a search folder and answers its former position (from 1), or 0 when absent.
  std::size_t removePath(const std::string& path);
  // Empties the folder list.
  void clearPaths() { paths_.clear(); }
  // The search folders in order.
  const std::vector<std::string>& paths() const { return paths_; }

  // The name itself when a file of that name exists, else the first folder + "/" + name that
  // exists; otherwise fails with fileNotFound(name).
  engine::Result<std::string> getFilePath(const std::string& fileName) const;
  // The same, with the default answered when no file is found.
  std::string getFilePath(const std::string& fileName, const std::string& defaultPath) const;
  // The whole contents of the file found for the name; fails when none is found or it cannot be
  // opened ("cannot open file: " and the path).
  engine::Result<std::string> readFile(const std::string& fileName) const;

  // Where a resolved name lies on disk (under the base folder when relative).
  std::filesystem::path absolutePath(const std::string& resolved) const;
  // The base folder.
  const std::filesystem::path& baseDirectory() const { return base_; }

private:
  bool exists(const std::string& name) const;

  std::filesystem::path base_;
  std::vector<std::string> paths_;
};

}  // namespace cv
