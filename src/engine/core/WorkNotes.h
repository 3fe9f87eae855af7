#pragma once
// Notes of the costly work done on the main thread (an image decoded and uploaded, a sound file
// read, a play field built), for a benchmark to tell what a slow frame did. The engine keeps one
// and hands it to those that do such work. Off unless turned on; then each piece of noted work
// adds a short text and the seconds it took, until taken.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WorkNotes {
public:
  struct Note {
    std::string what;
    double seconds = 0.0;
  };

  void enable(bool on) { on_ = on; }
  bool enabled() const { return on_; }
  // Hands out the notes made since the last call.
  std::vector<Note> take() { return std::exchange(notes_, {}); }

  // Times the work from here to the end of the scope, and notes it there when the notes (none:
  // no notes) are on.
  class Scope {
  public:
    Scope(WorkNotes* notes, const char* kind) : notes_(notes && notes->on_ ? notes : nullptr), kind_(kind) {
      if (notes_) start_ = std::chrono::steady_clock::now();
    }
    Scope(WorkNotes* notes, const char* kind, const std::string& name) : Scope(notes, kind) {
      if (notes_) name_ = name;
    }
    ~Scope() {
      if (!notes_) return;
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
      notes_->notes_.push_back({name_.empty() ? std::string(kind_) : std::string(kind_) + " " + name_, took.count()});
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    WorkNotes* notes_;
    const char* kind_;
    std::string name_;
    std::chrono::steady_clock::time_point start_;
  };

private:
  bool on_ = false;
  std::vector<Note> notes_;
};

}  // namespace engine
