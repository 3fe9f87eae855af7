#pragma once
// The root of every framework object that a parameter table can configure.
#include <memory>
#include <span>
#include <string>

namespace cv {

class Value;

// An object with setters reachable by name ("setTexture", "setSize", ...), so that parameter
// tables can configure it. Classes register their setters in setterFor.
class Object {
public:
  virtual ~Object() = default;

  // Calls the setter of the given name with the arguments and answers true; answers false
  // (and does nothing) when the object has no setter of that name.
  virtual bool callSetter(const std::string& setterName, std::span<const Value> args);

  // Calls the getter of the given name and stores its answer; false when there is none.
  virtual bool callGetter(const std::string& getterName, Value& out);
};

}  // namespace cv
