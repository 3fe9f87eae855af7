/*
 * Runs operations by name and builds forwarders between tables. A forwarder shares ownership of
 * its source, so the source lives at least as long as the forwarder, and it stores the name rather
 * than the operation, so replacing the source's operation later takes effect through it.
 */
#include "cv/lang/Delegate.h"

#include "cv/core/Assert.h"

namespace cv {

Value OperationTable::call(const std::string& name, std::span<const Value> args) {
  auto it = operations_.find(name);
  require(it != operations_.end(), "no operation \"" + name + "\"");
  const Operation operation = it->second;  // the operation may replace itself
  return operation(*this, args);
}

void delegate(OperationTable& dest, std::shared_ptr<OperationTable> src, const std::string& funcName) {
  require(src != nullptr, "delegate needs an object to forward to");
  if (src.get() == &dest) return;  // an object forwarding to itself would call itself forever
  dest.set(funcName, [src = std::move(src), funcName](OperationTable&, std::span<const Value> args) {
    return src->call(funcName, args);
  });
}

void delegate(OperationTable& dest, const std::shared_ptr<OperationTable>& src) {
  require(src != nullptr, "delegate needs an object to forward to");
  for (const auto& entry : src->operations()) delegate(dest, src, entry.first);
}

}  // namespace cv
