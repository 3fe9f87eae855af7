// Saves must survive the process dying at any moment and a folder that refuses writes.
//   savekill kill [--kills N] [--seed S] [--dir D]   a child saves progress in a loop and is killed
//       with SIGKILL 0 to 50 ms after each start (once it has read its files and begins saving, so
//       that a slow start, as under the sanitizers, does not leave the kills nothing to hit); after each kill every
//       save file must read back as a whole record, no level's best stars may go down and no file may have been set
//       aside.
//   savekill limits [--dir D]   saves into a folder that is full (a file-size limit) or read-only:
//       each failed save must say why and leave the old file byte for byte.
// A given folder D may hold only save files (they are removed first); a folder that cannot be
// made or written ends the run with the reason and status 1.
//   savekill child DIR FD       the saving loop the kill test runs, telling FD when it starts (not for direct use).
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/platform/Serializer.h"
#include "vnk/data/GameData.h"

namespace {

namespace fs = std::filesystem;
constexpr int kLevels = 50;

int fail(const std::string& what) {
  std::fprintf(stderr, "savekill: FAILED: %s\n", what.c_str());
  return 1;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The folder a test saves into, emptied of earlier runs' save files: a new one under the
// temporary folder, or the given one, which may hold nothing but save files (it is the
// caller's, so nothing else in it is removed) and must take a file.
engine::Result<fs::path> makeFolder(const std::string& given, const char* stem) {
  std::error_code ec;
  if (given.empty()) {
    const fs::path dir = fs::temp_directory_path() / (std::string(stem) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir, ec);
    if (fs::create_directories(dir, ec); ec)
      return engine::fail("cannot make the folder " + dir.string() + ": " + ec.message());
    return dir;
  }
  const fs::path dir(given);
  if (fs::create_directories(dir, ec); ec)
    return engine::fail("cannot make the folder " + dir.string() + ": " + ec.message());
  std::vector<fs::path> saves;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool save = name.rfind(vnk::GameData::kAuditFile, 0) == 0 || name.rfind(vnk::GameData::kStateFile, 0) == 0 ||
                      name.rfind(vnk::GameData::kConfigFile, 0) == 0;
    if (!save)
      return engine::fail(dir.string() + " holds " + name + ", which is not a save file; give an empty folder");
    saves.push_back(it->path());
  }
  if (ec) return engine::fail("cannot read the folder " + dir.string() + ": " + ec.message());
  for (const fs::path& file : saves) {
    if (fs::remove_all(file, ec); ec) return engine::fail("cannot remove " + file.string() + ": " + ec.message());
  }
  const fs::path probe = dir / "savekill-probe";
  if (!std::ofstream(probe).is_open()) return engine::fail("cannot write in the folder " + dir.string());
  fs::remove(probe, ec);
  return dir;
}

// The saving loop: each round raises some level's result, counts a clear and flips a volume,
// and saves all three records, as the game does after a level, then waits for them to be written.
int child(const fs::path& dir, int ready) {
  const engine::Log log;
  const vnk::GameData data(dir, log);
  vnk::Audit audit = data.loadAudit().value_or(vnk::Audit{});
  vnk::GameState state = data.loadState().value_or(vnk::GameState{});
  vnk::GameConfig config = data.loadConfig().value_or(vnk::GameConfig{});
  std::mt19937 random(static_cast<unsigned>(::getpid()));
  const char started = 1;
  if (::write(ready, &started, 1) != 1) return 4;
  ::close(ready);
  for (long round = 0;; ++round) {
    const int level = static_cast<int>(random() % kLevels) + 1;
    audit.recordLevelResult(level, static_cast<double>(random() % 4), static_cast<double>(round));
    state.setLevelUpCount(state.levelUpCount() + 1);
    config.setMusicVolume(round % 2 ? 0.5 : 0.8);
    data.saveAudit(audit);
    data.saveState(state);
    data.saveConfig(config);
    if (!data.flush()) return 3;
  }
}

// What a check after a kill remembers: the best stars and the clear count seen so far.
struct Seen {
  std::vector<double> stars = std::vector<double>(kLevels + 1, 0.0);
  double clears = 0;
};

// Every save file is whole, nothing went backwards, nothing was set aside. Empty when sound.
std::string check(const fs::path& dir, const vnk::GameData& data, Seen& seen) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".bad") != std::string::npos) {
      return "a file was set aside: " + entry.path().string();
    }
  }
  for (const char* base : {vnk::GameData::kAuditFile, vnk::GameData::kStateFile, vnk::GameData::kConfigFile}) {
    const fs::path file = data.pathOf(base);
    if (!fs::exists(file)) continue;
    const engine::Result<engine::Json> read = engine::Serializer::load(file);
    if (!read || !read->is_object()) return file.string() + " is not a whole record: " + read.error();
  }
  if (fs::exists(data.pathOf(vnk::GameData::kAuditFile))) {
    const auto record = engine::Serializer::load(data.pathOf(vnk::GameData::kAuditFile));
    if (const auto damage = vnk::Audit::damage(*record)) return "progress is damaged: " + *damage;
    const vnk::Audit audit(*record);
    for (int level = 1; level <= kLevels; ++level) {
      const double stars = audit.stars(level);
      if (stars < seen.stars[level]) {
        return "level " + std::to_string(level) + " went from " + std::to_string(seen.stars[level]) + " to " +
               std::to_string(stars) + " stars";
      }
      seen.stars[level] = stars;
    }
  }
  if (fs::exists(data.pathOf(vnk::GameData::kStateFile))) {
    const auto record = engine::Serializer::load(data.pathOf(vnk::GameData::kStateFile));
    const double clears = vnk::GameState(*record).levelUpCount();
    if (clears < seen.clears) return "the clear count went back from " + std::to_string(seen.clears);
    seen.clears = clears;
  }
  return {};
}

int killTest(int kills, unsigned seed, const std::string& given) {
  const engine::Result<fs::path> made = makeFolder(given, "savekill");
  if (!made) return fail(made.error());
  const fs::path dir = *made;
  const engine::Log log;
  const vnk::GameData data(dir, log);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 50'000);
  Seen seen;
  for (int k = 1; k <= kills; ++k) {
    int ready[2];
    if (::pipe(ready) != 0) return fail("cannot make a pipe");
    const pid_t pid = ::fork();
    if (pid < 0) return fail("cannot start the child");
    if (pid == 0) {
      ::close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      ::execl("/proc/self/exe", "savekill", "child", dir.c_str(), fd.c_str(), static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    ::close(ready[1]);
    char started = 0;
    const bool began = ::read(ready[0], &started, 1) == 1;
    ::close(ready[0]);
    if (!began) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      return fail("kill " + std::to_string(k) + ": the child ended before saving (status " + std::to_string(status) +
                  ")");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status))
      return fail("kill " + std::to_string(k) + ": the child stopped by itself (status " + std::to_string(status) +
                  ")");
    if (const std::string wrong = check(dir, data, seen); !wrong.empty()) {
      return fail("after kill " + std::to_string(k) + " (seed " + std::to_string(seed) + "): " + wrong);
    }
  }
  double total = 0;
  for (double s : seen.stars) total += s;
  std::printf("savekill: %d kills survived (seed %u): %.0f clears saved, %.0f best stars, no record lost\n", kills,
              seed, seen.clears, total);
  std::error_code ignored;
  if (given.empty()) fs::remove_all(dir, ignored);
  return 0;
}

// One save into a folder that refuses it, in a child process so the limits stay there: the save
// must fail, its log must say why, and the old file must be left as it was.
std::string refusedSave(const fs::path& dir, const std::string& label, bool sizeLimit, const std::string& why) {
  const pid_t pid = ::fork();
  if (pid < 0) return "cannot start the child";
  if (pid == 0) {
    std::string lines;
    engine::Log log;
    log.setSink([&lines](std::string_view line) { lines.append(line).append("\n"); });
    const vnk::GameData data(dir, log);
    vnk::Audit bigger = data.loadAudit().value_or(vnk::Audit{});
    for (int level = 1; level <= kLevels; ++level) bigger.recordLevelResult(level, 3, 1000 + level);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    if (sizeLimit) {
      // Past the limit a write fails with EFBIG instead of the process being stopped.
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{64, before.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    data.saveAudit(bigger);
    const bool saved = data.flush().ok();
    ::setrlimit(RLIMIT_FSIZE, &before);  // the report may go to a file
    if (saved) std::_Exit(10);
    if (lines.find("save failed") == std::string::npos || lines.find(why) == std::string::npos) {
      std::fprintf(stderr, "%s", lines.c_str());
      std::_Exit(11);
    }
    std::printf("savekill: %s: %s", label.c_str(), lines.c_str());
    std::fflush(stdout);
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return label + ": the saving child died";
  switch (WEXITSTATUS(status)) {
    case 0: return {};
    case 10: return label + ": the save answered success";
    case 11: return label + ": the failed save's log does not say '" + why + "'";
    default: return label + ": the saving child failed";
  }
}

int limitsTest(const std::string& given) {
  const engine::Result<fs::path> made = makeFolder(given, "savelimits");
  if (!made) return fail(made.error());
  const fs::path dir = *made;
  const engine::Log log;
  const vnk::GameData data(dir, log);
  vnk::Audit audit;
  audit.recordLevelResult(1, 2, 500);
  data.saveAudit(audit);
  if (!data.flush()) return fail("the first save failed");
  const fs::path file = data.pathOf(vnk::GameData::kAuditFile);
  const std::string before = readBytes(file);

  if (const std::string wrong = refusedSave(dir, "full folder", true, "File too large"); !wrong.empty())
    return fail(wrong);
  if (readBytes(file) != before) return fail("full folder: the old file changed");

  // Read-only: the superuser writes through permissions, so the case runs only where they hold.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path probe = dir / "probe";
  const bool holds = !std::ofstream(probe).is_open();
  if (holds) {
    if (const std::string wrong = refusedSave(dir, "read-only folder", false, "Permission denied"); !wrong.empty()) {
      fs::permissions(dir, fs::perms::owner_all);
      return fail(wrong);
    }
  } else {
    fs::remove(probe);
    std::printf("savekill: read-only folder: skipped, this user writes through folder permissions\n");
  }
  fs::permissions(dir, fs::perms::owner_all);
  if (readBytes(file) != before) return fail("read-only folder: the old file changed");
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path() != file) return fail("a refused save left " + entry.path().string());
  }
  std::printf("savekill: refused saves kept the old file byte for byte\n");
  std::error_code ignored;
  if (given.empty()) fs::remove_all(dir, ignored);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "child") return child(args[1], std::atoi(args[2].c_str()));
  int kills = 300;
  unsigned seed = static_cast<unsigned>(std::random_device{}());
  std::string dir;
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--kills")
      kills = std::atoi(args[i + 1].c_str());
    else if (args[i] == "--seed")
      seed = static_cast<unsigned>(std::strtoul(args[i + 1].c_str(), nullptr, 10));
    else if (args[i] == "--dir")
      dir = args[i + 1];
  }
  try {
    if (!args.empty() && args[0] == "kill" && kills > 0) return killTest(kills, seed, dir);
    if (!args.empty() && args[0] == "limits") return limitsTest(dir);
  } catch (const fs::filesystem_error& e) {
    // A folder that changes under the test (removed, its permissions taken) ends it with the reason.
    return fail(e.what());
  }
  std::fprintf(stderr, "usage: savekill kill [--kills N] [--seed S] [--dir D] | savekill limits [--dir D]\n");
  return 2;
}
