#pragma once
// Notes of the costly work done on the main thread (an image decoded and uploaded, a sound file
// read, a play field built), for a benchmark to tell what a slow frame did. Off unless turned on;
// then each piece of noted work adds a short text and the seconds it took, until taken.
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

  static void enable(bool on) { state().on = on; }
  static bool enabled() { return state().on; }
  // Hands out the notes made since the last call.
  static std::vector<Note> take() { return std::exchange(state().notes, {}); }

  // Times the work from here to the end of the scope, and notes it there when notes are on.
  class Scope {
  public:
    explicit Scope(const char* kind) : kind_(kind), on_(enabled()) {
      if (on_) start_ = std::chrono::steady_clock::now();
    }
    Scope(const char* kind, const std::string& name) : Scope(kind) {
      if (on_) name_ = name;
    }
    ~Scope() {
      if (!on_) return;
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
      state().notes.push_back({name_.empty() ? std::string(kind_) : std::string(kind_) + " " + name_, took.count()});
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    const char* kind_;
    bool on_;
    std::string name_;
    std::chrono::steady_clock::time_point start_;
  };

private:
  struct State {
    bool on = false;
    std::vector<Note> notes;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace engine
