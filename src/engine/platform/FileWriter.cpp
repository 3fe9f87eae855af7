/*
 * Hands whole texts to one worker thread through a queue guarded by mutex_. write queues a job and
 * wakes the worker, which writes it with the lock released and then signals done_ to those waiting
 * in waitFor or flush. A failure is kept twice: in the list takeFailures empties, and as the first
 * one for the next flush.
 */
#include "engine/platform/FileWriter.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Files.h"

namespace engine {

FileWriter::~FileWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void FileWriter::write(std::filesystem::path path, std::string text) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A replaced text keeps its place in the queue. The job under way has already left the queue,
    // so a newer text for its path is queued behind it.
    auto waiting = std::find_if(queue_.begin(), queue_.end(), [&path](const Job& j) { return j.path == path; });
    if (waiting != queue_.end()) {
      waiting->text = std::move(text);
    } else {
      queue_.push_back(Job{std::move(path), std::move(text)});
    }
    // Tested under the lock, so two callers cannot both start a worker.
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

bool FileWriter::pending(const std::filesystem::path& path) const {
  if (writing_ == path) return true;
  return std::any_of(queue_.begin(), queue_.end(), [&path](const Job& j) { return j.path == path; });
}

void FileWriter::waitFor(const std::filesystem::path& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return !pending(path); });
}

Result<> FileWriter::flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return queue_.empty() && !writing_; });
  std::optional<std::string> failure = std::exchange(firstSinceFlush_, std::nullopt);
  if (failure) return fail(std::move(*failure));
  return {};
}

std::vector<std::string> FileWriter::takeFailures() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(failures_, {});
}

void FileWriter::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping still writes what is queued: nothing asked for is dropped.
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Recorded before the lock is released; otherwise a waiter would find the path neither queued
    // nor under way and return too early.
    writing_ = job.path;
    lock.unlock();
    Result<> written = Files::writeAtomic(job.path, job.text);
    lock.lock();
    writing_.reset();
    if (!written) {
      failures_.push_back(written.error());
      if (!firstSinceFlush_) firstSinceFlush_ = written.error();
    }
    // Waiters may be waiting for different paths or for the whole queue, so all of them must test
    // again.
    done_.notify_all();
  }
}

}  // namespace engine
