/*
 * Default accessors that know no names, so subclass lookups can end here.
 */
#include "cv/lang/Object.h"

#include "cv/lang/Value.h"

namespace cv {

bool Object::callSetter(const std::string&, std::span<const Value>) { return false; }

bool Object::callGetter(const std::string&, Value&) { return false; }

}  // namespace cv
