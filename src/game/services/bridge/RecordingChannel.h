#pragma once
// A native side for tests: every call is recorded with its arguments, answers are scripted per
// operation, and tests emit events as the native side would.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/services/bridge/BridgeChannel.h"

namespace game {

class RecordingChannel : public BridgeChannel {
public:
  struct Call {
    std::string bridge;
    std::string op;
    BridgeArgs args;
  };

  engine::Json call(const std::string& bridge, const std::string& op, BridgeArgs args) override;

  // Scripts the answer of an operation: every later call of it answers the value.
  void answer(const std::string& bridge, const std::string& op, engine::Json value);
  // Scripts answers taken one per call, before the standing answer applies.
  void answerOnce(const std::string& bridge, const std::string& op, engine::Json value);
  // Emits an event; false when no handler is bound.
  bool emit(const std::string& bridge, const std::string& event, const BridgeArgs& payload = {}) {
    return deliver(bridge, event, payload);
  }

  const std::vector<Call>& calls() const { return calls_; }
  // The calls of one operation of any bridge.
  std::vector<Call> callsOf(const std::string& op) const;
  // Every call as "bridge.op", in order: the compact form tests compare.
  std::vector<std::string> ops() const;
  void clear() { calls_.clear(); }

private:
  std::vector<Call> calls_;
  std::map<std::string, engine::Json> answers_;
  std::map<std::string, std::deque<engine::Json>> onceAnswers_;
};

}  // namespace game
