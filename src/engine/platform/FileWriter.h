#pragma once
// Atomic whole-file writes on a worker thread of their own, so that the thread asking for a save
// never waits for the disk.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Takes whole texts and writes each atomically (Files::writeAtomic) on one worker thread, started
// by the first write. Writes to one path land in the order they were asked for; a write that is
// still waiting is replaced by a newer text for the same path, since only the newest needs
// writing. A failed write leaves the old file as it was and keeps its reason for the owner.
class FileWriter {
public:
  FileWriter() = default;
  // Writes everything still queued, then stops the worker.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Queues the text for the path and answers at once.
  void write(std::filesystem::path path, std::string text);
  // Waits until no write of the path is queued or under way.
  void waitFor(const std::filesystem::path& path);
  // Waits until every queued write is done; answers the first failure since the last flush.
  Result<> flush();
  // The reasons of the writes that failed since the last call, oldest first.
  std::vector<std::string> takeFailures();

private:
  struct Job {
    std::filesystem::path path;
    std::string text;
  };

  void work();
  // Whether a write of the path is queued or under way; the lock is held.
  bool pending(const std::filesystem::path& path) const;

  std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued, or the worker is to stop
  std::condition_variable done_;  // a job was finished
  std::deque<Job> queue_;
  std::optional<std::filesystem::path> writing_;  // the job under way
  std::vector<std::string> failures_;             // not yet taken
  std::optional<std::string> firstSinceFlush_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
