#pragma once
// Objects whose operations are held by name in their own fields, and the forwarding of one
// object's operations to another: delegate(dest, src, name) gives dest an operation that calls
// src's operation of that name on src, whatever object it was called on.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "cv/lang/Value.h"

namespace cv {

class OperationTable {
public:
  // An operation: the object it is called on, then the caller's arguments.
  using Operation = std::function<Value(OperationTable& self, std::span<const Value> args)>;

  // Holds the operation under the name (replacing one of that name).
  void set(const std::string& name, Operation operation) { operations_[name] = std::move(operation); }
  bool has(const std::string& name) const { return operations_.count(name) != 0; }
  // Calls the named operation on this object and answers what it answers; an object without
  // one of that name is an assertion failure naming it.
  Value call(const std::string& name, std::span<const Value> args = {});
  // The operations held directly by this object, by name.
  const std::map<std::string, Operation>& operations() const { return operations_; }

private:
  std::map<std::string, Operation> operations_;
};

// Gives dest an operation named funcName that calls src's operation of that name (looked up
// when called) with src as its object and the caller's arguments, and answers what it answers;
// the object the call was made on is ignored. An object is not made to forward to itself.
void delegate(OperationTable& dest, std::shared_ptr<OperationTable> src, const std::string& funcName);
// The same for every operation src holds directly at this moment.
void delegate(OperationTable& dest, const std::shared_ptr<OperationTable>& src);

}  // namespace cv
