#pragma once
// Opening a web address with the machine's own handler (the desktop browser).
#include <string>

namespace engine {

// Hands the address to the system's URL handler; false with the reason in *error when it could
// not. The caller decides which addresses may be opened.
bool openUrlWithSystem(const std::string& url, std::string* error = nullptr);

}  // namespace engine
