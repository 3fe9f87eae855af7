#pragma once
// The three records that persist between runs, each in a file of its own in the documents
// folder: `state`, `gameConfig` and `audit`. Saving never loses progress: a file is written to a
// temporary file and renamed over the old one, and a file that cannot be read is moved aside
// before the caller falls back to defaults, so a later save cannot wipe it silently. Saves are
// written behind the frame by a worker thread; a read of a file first waits for its queued write,
// and nothing queued is dropped when the data goes.
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/WorkNotes.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Json.h"
#include "vnk/DeviceEnvironment.h"
#include "vnk/VNK.h"
#include "vnk/data/Audit.h"
#include "vnk/data/GameConfig.h"
#include "vnk/data/GameState.h"

namespace vnk {

class GameData {
public:
  // Base names of the three files; the serialiser's extension follows.
  static constexpr const char* kStateFile = "state-data";
  static constexpr const char* kConfigFile = "config-data";
  static constexpr const char* kAuditFile = "audit-data";

  // Answers the cloud service's conflict: (map, key, whether the local value wins).
  using ConflictResolver = std::function<void(const std::string& map, const std::string& key, bool localWins)>;

  // Files live in `directory` (the working folder when empty); failures are logged to `log`.
  GameData(std::filesystem::path directory, const engine::Log& log);
  // Writes every save still queued, logging any that fails.
  ~GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // The environment's documents folder, or the working folder (empty path) when it reports none.
  static std::filesystem::path directoryOf(const DeviceEnvironment& env);

  // Where the time the game's thread spends on each save is noted (none: not noted).
  void setWorkNotes(engine::WorkNotes* notes) { notes_ = notes; }

  // The file of a record, by base name.
  std::filesystem::path pathOf(const char* baseName) const;

  // Queue a record's write to its file and answer at once; the record's text is made here. A
  // failed write keeps the old file and is logged with its reason (at the next save, load or
  // flush, on the caller's thread).
  void saveState(const GameState& state) const;
  void saveConfig(const GameConfig& config) const;
  void saveAudit(const Audit& audit) const;
  // Writes the state before answering, for a caller that acts on the answer; a failed write is
  // logged, keeps the old file and answers why.
  engine::Result<> saveStateNow(const GameState& state) const;
  // Waits until every queued save is written, logs each failure and answers the first failure
  // since the last flush. The game calls it when it goes to the background; the data's end
  // does it too.
  engine::Result<> flush() const;

  // The record read from its file, or none when the file is missing or does not hold one record
  // (such a file is moved aside and the failure logged). Progress with a field of the wrong type
  // (a level's entry included) is read, and a copy of its file kept aside before a write can
  // replace that field; a state or settings field of the wrong kind, or a volume out of range,
  // is logged once as it is read as its default. A file
  // that cannot be kept aside is never saved over in this run.
  std::optional<GameState> loadState() const;
  std::optional<GameConfig> loadConfig() const;
  std::optional<Audit> loadAudit() const;

  // Turns a record into the serialiser's text and queues its atomic write.
  void saveData(const engine::Json& record, const std::filesystem::path& path) const;
  // Queues the atomic write of a text; a failure is logged, as above.
  void saveFile(const std::filesystem::path& path, const std::string& text) const;
  // The record a file holds, read once its queued write (if any) is done; none when missing or
  // unparsable (then moved aside and logged). A
  // path that holds something other than a file (a folder, a device), or whose documents folder
  // is not a folder, is logged with the reason and reads as none. A path whose status cannot be
  // read (no search permission on its folder, a link loop) is logged with the reason, reads as
  // none and is never saved over in this run.
  std::optional<engine::Json> loadFile(const std::filesystem::path& path) const;

  // The cloud service's conflict rule, as a pure function: none when the key is not one of the
  // game's ("game" and one more character); otherwise whether the local value wins. A value
  // counts only when it parses as a record with a record `levelData` holding a number `level`;
  // the local value wins a tie and wins alone; the cloud value wins otherwise.
  static std::optional<bool> conflictLocalWins(std::string_view key, std::string_view localValue,
                                               std::string_view cloudValue);
  // On Android, decides a conflict the cloud service reports and hands the answer to resolver;
  // elsewhere, and for keys that are not the game's, it does nothing.
  void handleGameDataConflicts(const VNK& vnk, const std::string& map, const std::string& key,
                               std::string_view localValue, std::string_view cloudValue,
                               const ConflictResolver& resolveWhispersyncConflict) const;

private:
  // Moves a damaged file aside, or, when it cannot be moved, marks it never to be saved over.
  void keepAside(const std::filesystem::path& path, const std::string& reason) const;
  // The reason a path must not be saved over in this run (logged), or none; makes its folder.
  std::optional<std::string> refusal(const std::filesystem::path& path) const;
  // Logs the queued writes that failed since the last look.
  void logFailures() const;

  std::filesystem::path directory_;
  const engine::Log& log_;
  engine::WorkNotes* notes_ = nullptr;
  // Damaged files that could not be moved aside: saving over them would destroy what might still
  // be recovered. Found while loading, which is otherwise const.
  mutable std::set<std::filesystem::path> keptInPlace_;
  // Saves refused since the last flush: the first one's reason.
  mutable std::optional<std::string> refusedSinceFlush_;
  // Writes the saves behind the frame; declared last, so it finishes before the rest goes.
  mutable engine::FileWriter writer_;
};

}  // namespace vnk
