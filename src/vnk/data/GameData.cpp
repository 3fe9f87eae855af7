/*
 * Turns the three records into text files and back. A save makes its text on the caller's thread,
 * passes refusal and goes to writer_; a load waits for that writer, checks what stands at the
 * path, parses it and lets the record's own type look for bad fields. The two sides share
 * keptInPlace_: loading adds paths whose content must survive, and saving turns those paths down.
 * So a record should be loaded before it is first saved, or a damaged file is not noticed in time.
 * Failures on the worker surface only when a later call runs logFailures.
 */
#include "vnk/data/GameData.h"

#include <system_error>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Serializer.h"
#include "vnk/data/RecordFields.h"

namespace vnk {

namespace {

constexpr const char* kTag = "GameData";

// The level a cloud value carries, or none when it is not such a value.
std::optional<double> levelOf(std::string_view value) {
  // Text that does not parse gives no level instead of an error, so a broken value simply loses to
  // one that has a level.
  const engine::Result<engine::Json> parsed = engine::Serializer::fromText(value, "cloud value");
  if (!parsed) return std::nullopt;
  const engine::Json* levelData = readRecord(*parsed, "levelData");
  if (levelData == nullptr) return std::nullopt;
  return readNumber(*levelData, "level");
}

// What stands at a path instead of a save file, for the log.
std::string kindOf(const std::filesystem::file_status& status) {
  switch (status.type()) {
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    case std::filesystem::file_type::fifo: return "a pipe";
    case std::filesystem::file_type::socket: return "a socket";
    default: return "not a regular file";
  }
}

}  // namespace

// Touches no disk: the folder is made by the first save that is not refused. The log is held by
// reference and is still used by the destructor, so it must outlive this object.
GameData::GameData(std::filesystem::path directory, const engine::Log& log)
    : directory_(std::move(directory)), log_(log) {}

// Nobody is left to take the answer, so it is dropped; flush has already logged the failures by
// then.
GameData::~GameData() { (void)flush(); }

std::filesystem::path GameData::directoryOf(const DeviceEnvironment& env) {
  return std::filesystem::path(env.documentDirectory);
}

// With an empty directory_ the result is the bare file name, which the system resolves against the
// working folder.
std::filesystem::path GameData::pathOf(const char* baseName) const {
  return directory_ / (std::string(baseName) + engine::Serializer::kExtension);
}

void GameData::saveState(const GameState& state) const { saveData(state.record(), pathOf(kStateFile)); }
void GameData::saveConfig(const GameConfig& config) const { saveData(config.record(), pathOf(kConfigFile)); }
void GameData::saveAudit(const Audit& audit) const { saveData(audit.record(), pathOf(kAuditFile)); }

engine::Result<> GameData::saveStateNow(const GameState& state) const {
  const std::filesystem::path path = pathOf(kStateFile);
  const std::string text = engine::Serializer::toText(state.record());
  logFailures();
  // This refusal goes straight to the caller and is not stored in refusedSinceFlush_, so the next
  // flush does not answer it a second time.
  if (auto refused = refusal(path)) return engine::fail(std::move(*refused));
  // Lands after any queued write of the same file, never under it.
  writer_.waitFor(path);
  // The write just waited for may itself have failed; its reason is logged before the outcome of
  // this one.
  logFailures();
  engine::Result<> result = engine::Files::writeAtomic(path, text);
  if (!result) log_.error(kTag, "save failed, the old file is kept: " + result.error());
  return result;
}

engine::Result<> GameData::flush() const {
  // The queue must be drained before logFailures runs, or writes that fail during the wait would
  // stay unlogged until a later call.
  engine::Result<> written = writer_.flush();
  logFailures();
  // A refused save comes before a failed write in the answer. The exchange empties the field, so
  // each stored refusal is answered by one flush only.
  if (auto refused = std::exchange(refusedSinceFlush_, std::nullopt)) return engine::fail(std::move(*refused));
  return written;
}

void GameData::logFailures() const {
  for (const std::string& reason : writer_.takeFailures())
    log_.error(kTag, "save failed, the old file is kept: " + reason);
}

std::optional<GameState> GameData::loadState() const {
  const std::filesystem::path path = pathOf(kStateFile);
  auto record = loadFile(path);
  if (!record) return std::nullopt;
  // This has to look at the record before it is moved into the state below. It only reports: the
  // wrong value stays in the record until a setter replaces it.
  for (const std::string& problem : GameState::problems(*record))
    log_.warn(kTag, path.string() + ": " + problem + "; read as its default");
  return GameState(std::move(*record));
}

std::optional<GameConfig> GameData::loadConfig() const {
  const std::filesystem::path path = pathOf(kConfigFile);
  auto record = loadFile(path);
  if (!record) return std::nullopt;
  for (const std::string& problem : GameConfig::problems(*record))
    log_.warn(kTag, path.string() + ": " + problem + "; read as its default");
  return GameConfig(std::move(*record));
}

std::optional<Audit> GameData::loadAudit() const {
  const std::filesystem::path path = pathOf(kAuditFile);
  auto record = loadFile(path);
  if (!record) return std::nullopt;
  // Unlike a file that does not parse, this one stays where it is and is only copied, because its
  // record is still used.
  if (const auto damage = Audit::damage(*record)) {
    // The next write replaces the broken field; a copy keeps what it held, and the readable rest
    // of the progress stays in play.
    const std::string reason = path.string() + ": " + *damage;
    if (const auto copy = engine::Files::copyAside(path)) {
      log_.warn(kTag, reason + "; a copy is kept as " + copy->string());
    } else {
      // Nothing takes a path out of this set again, so refusal turns down each later save to it
      // for as long as this object lives.
      keptInPlace_.insert(path);
      log_.error(kTag, reason + "; no copy could be kept, so nothing is saved to it in this run");
    }
  }
  return Audit(std::move(*record));
}

void GameData::saveData(const engine::Json& record, const std::filesystem::path& path) const {
  // The time noted covers making the text, making the folder and queuing; the worker's disk write
  // is not part of it.
  const engine::WorkNotes::Scope note(notes_, "save", path.filename().string());
  saveFile(path, engine::Serializer::toText(record));
}

void GameData::saveFile(const std::filesystem::path& path, const std::string& text) const {
  logFailures();
  if (auto refused = refusal(path)) {
    // Only the first reason is kept for flush to answer; later ones have been logged by refusal
    // already.
    if (!refusedSinceFlush_) refusedSinceFlush_ = std::move(refused);
    return;
  }
  writer_.write(path, text);
}

std::optional<std::string> GameData::refusal(const std::filesystem::path& path) const {
  // Paths are compared as they are spelled, not by the file they lead to. Loads and saves both
  // match because they build theirs with pathOf.
  if (keptInPlace_.count(path) != 0) {
    std::string reason = "not saved: " + path.string() + " holds a damaged file that could not be moved aside";
    log_.error(kTag, reason);
    return reason;
  }
  // The per-user folder does not exist yet on a machine's first run.
  if (path.has_parent_path()) {
    std::error_code ec;
    // An existing folder is no error here. The error_code form does not throw; a folder that could
    // not be made shows when the write into it fails.
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  return std::nullopt;
}

std::optional<engine::Json> GameData::loadFile(const std::filesystem::path& path) const {
  // Never older than what was last saved to it.
  writer_.waitFor(path);
  logFailures();
  std::error_code ec;
  if (!directory_.empty()) {
    const auto folder = std::filesystem::status(directory_, ec);
    // A folder that is missing or whose status cannot be read falls through to the checks on the
    // file itself, so a first run does not log an error here.
    if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder)) {
      log_.error(kTag, path.string() + ": the documents folder " + directory_.string() +
                           " is not a folder; using defaults, and saves will fail");
      return std::nullopt;
    }
  }
  const auto status = std::filesystem::status(path, ec);
  // A missing file has the type not_found, not none: it passes this test and quietly reads as no
  // record below. Only a failed look ends up here.
  if (status.type() == std::filesystem::file_type::none) {
    // Neither there nor absent (a folder without search permission, a link loop): what it holds
    // may still be the player's, so it is left as it is and never saved over in this run.
    keptInPlace_.insert(path);
    log_.error(kTag, path.string() + " cannot be looked at (" + ec.message() +
                         "); using defaults, and nothing is saved to it in this run");
    return std::nullopt;
  }
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) {
    log_.error(kTag, path.string() + " is " + kindOf(status) + ", not a save file; using defaults");
    return std::nullopt;
  }
  engine::Result<engine::Json> result = engine::Serializer::load(path);
  if (result) return std::move(*result);
  keepAside(path, result.error());
  return std::nullopt;
}

// The reason is the loader's error, so one log line tells both what was wrong and where the file
// went. Moving the file frees its path, and the next save starts a new one there.
void GameData::keepAside(const std::filesystem::path& path, const std::string& reason) const {
  // Keep the player's file: a later save must not overwrite what might still be recovered.
  const auto aside = engine::Files::moveAside(path);
  if (aside) {
    log_.warn(kTag, reason + "; moved aside to " + aside->string() + ", using defaults");
  } else {
    keptInPlace_.insert(path);
    log_.error(kTag, reason + "; could not be moved aside, using defaults and saving nothing to it in this run");
  }
}

std::optional<bool> GameData::conflictLocalWins(std::string_view key, std::string_view localValue,
                                                std::string_view cloudValue) {
  // "game1" passes; "game" and "game10" do not, as the length must be exactly five.
  if (key.size() != 5 || key.substr(0, 4) != "game") return std::nullopt;
  const auto local = levelOf(localValue);
  const auto cloud = levelOf(cloudValue);
  // Local 12 against cloud 9 gives true, and so does 7 against 7; local 3 against cloud 8 gives
  // false.
  if (local && cloud) return *local >= *cloud;
  // At most one side has a level here. With neither, the answer is false and the cloud value is
  // taken.
  return local.has_value();
}

void GameData::handleGameDataConflicts(const VNK& vnk, const std::string& map, const std::string& key,
                                       std::string_view localValue, std::string_view cloudValue,
                                       const ConflictResolver& resolveWhispersyncConflict) const {
  if (!vnk.isAndroid()) return;
  const auto localWins = conflictLocalWins(key, localValue, cloudValue);
  // The first test asks whether there is a decision, not which way it went, so a win for the cloud
  // is handed on too, as false. An empty resolver is skipped, since calling it would throw.
  if (localWins && resolveWhispersyncConflict) resolveWhispersyncConflict(map, key, *localWins);
}

}  // namespace vnk
