#pragma once
// Opening a web address with the machine's own handler (the desktop browser).
#include <string>

#include "engine/core/Result.h"

namespace engine {

// Hands the address to the system's URL handler, or answers why it could not. The caller decides
// which addresses may be opened.
Result<> openUrlWithSystem(const std::string& url);

}  // namespace engine
