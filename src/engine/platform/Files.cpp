/*
 * Reads and replaces whole files, and sets damaged ones aside under numbered names. Replacing goes
 * through a temporary file that is written, flushed, closed and only then renamed, so the order of
 * those steps is what protects the old content. The aside functions share one naming scheme, and
 * copyAside first looks for an identical earlier copy. Failures come back as values: a reason from
 * writeAtomic, none from the others.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

std::string reason(const std::filesystem::path& path, const char* what, int err) {
  return path.string() + ": " + what + ": " + std::strerror(err);
}

}  // namespace

bool Files::exists(const std::filesystem::path& path) {
  std::error_code ec;
  // With an error code passed in, a failed query answers false instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::readAll(const std::filesystem::path& path) {
  if (!exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file sets the fail bit of out, not of in, so it reads as an empty text and not as
  // none.
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

Result<> Files::writeAtomic(const std::filesystem::path& path, const std::string& text) {
  // The temporary name is the full name plus ".tmp" ("save.json" gives "save.json.tmp"). It stays
  // in the same folder because a rename cannot cross file systems.
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(reason(temp, "cannot create", errno));
  std::size_t done = 0;
  // write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts at offset 4
  // with 6 left.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      // A signal arrived before any byte was written, so the same range is tried again.
      if (errno == EINTR) continue;
      // Saved first, since close and unlink may overwrite errno.
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return fail(reason(temp, "cannot write", err));
    }
    done += static_cast<std::size_t>(n);
  }
  // Must come before the rename, or a crash could leave the final name pointing at content that
  // never reached the disk.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(reason(temp, "cannot flush", err));
  }
  // close can still report a write error, so the rename waits for its success.
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return fail(reason(temp, "cannot close", err));
  }
  // rename replaces the old file in one step: a reader opening the path finds either the old
  // content or the new.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return fail(reason(path, "cannot replace", err));
  }
  // Make the rename itself durable; the new content is already safe, so a failure here is harmless.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

namespace {

// Exclusive bound: the numbers tried run from 1 to 999.
constexpr int kAsideNames = 1000;

// "<file>.bad" for the first, then "<file>.bad2", "<file>.bad3" ...
std::filesystem::path asideName(const std::filesystem::path& path, int i) {
  std::filesystem::path target = path;
  target += i == 1 ? std::string(".bad") : ".bad" + std::to_string(i);
  return target;
}

// The first of those names that is free, or none.
std::optional<std::filesystem::path> freeAsideName(const std::filesystem::path& path) {
  std::error_code ec;
  for (int i = 1; i < kAsideNames; ++i) {
    const std::filesystem::path target = asideName(path, i);
    if (!std::filesystem::exists(target, ec)) return target;
  }
  return std::nullopt;
}

// The "<file>.bad…" already holding exactly the file's bytes, or none.
std::optional<std::filesystem::path> sameCopyAside(const std::filesystem::path& path) {
  const auto text = Files::readAll(path);
  if (!text) return std::nullopt;
  std::error_code ec;
  for (int i = 1; i < kAsideNames; ++i) {
    const std::filesystem::path aside = asideName(path, i);
    // Names are handed out from the lowest free number, so the search ends at the first gap;
    // copies beyond a gap are not compared.
    if (!std::filesystem::exists(aside, ec)) break;
    // An unreadable copy gives none, which never equals the text held here, so it is passed over.
    if (Files::readAll(aside) == text) return aside;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> Files::moveAside(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  const auto target = freeAsideName(path);
  if (!target) return std::nullopt;
  std::filesystem::rename(path, *target, ec);
  if (ec) return std::nullopt;
  return target;
}

std::optional<std::filesystem::path> Files::copyAside(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  // A file that stays damaged is met again at every start: its copy is kept once.
  if (const auto held = sameCopyAside(path)) return held;
  const auto target = freeAsideName(path);
  if (!target) return std::nullopt;
  // Never over an existing file, should one appear meanwhile.
  if (!std::filesystem::copy_file(path, *target, std::filesystem::copy_options::none, ec) || ec) return std::nullopt;
  return target;
}

}  // namespace engine
