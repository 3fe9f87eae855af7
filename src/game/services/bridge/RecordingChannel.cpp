/*
 * Logs calls and serves scripted answers. A call is recorded first, then answered from the
 * one-time queue for its bridge and operation, then from the standing answer, and otherwise with
 * JSON null. Both maps use the key made by keyOf, so an answer applies only to the bridge it was
 * scripted for.
 */
#include "game/services/bridge/RecordingChannel.h"

namespace game {

namespace {

std::string keyOf(const std::string& bridge, const std::string& op) { return bridge + "." + op; }

}  // namespace

engine::Json RecordingChannel::call(const std::string& bridge, const std::string& op, BridgeArgs args) {
  calls_.push_back(Call{bridge, op, std::move(args)});
  const std::string key = keyOf(bridge, op);
  // A used-up queue stays in the map as an empty deque, so it has to be tested before front().
  if (auto once = onceAnswers_.find(key); once != onceAnswers_.end() && !once->second.empty()) {
    engine::Json value = std::move(once->second.front());
    once->second.pop_front();
    return value;
  }
  auto it = answers_.find(key);
  return it == answers_.end() ? engine::Json(nullptr) : it->second;
}

void RecordingChannel::answer(const std::string& bridge, const std::string& op, engine::Json value) {
  // Scripting the same operation again replaces its standing answer.
  answers_[keyOf(bridge, op)] = std::move(value);
}

void RecordingChannel::answerOnce(const std::string& bridge, const std::string& op, engine::Json value) {
  onceAnswers_[keyOf(bridge, op)].push_back(std::move(value));
}

std::vector<RecordingChannel::Call> RecordingChannel::callsOf(const std::string& op) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

std::vector<std::string> RecordingChannel::ops() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const Call& c : calls_) out.push_back(keyOf(c.bridge, c.op));
  return out;
}

}  // namespace game
