#pragma once
// The framework's preconditions use the system's one check (engine/core/Assert.h).
#include "engine/core/Assert.h"

namespace cv {

using engine::AssertionError;
using engine::require;

}  // namespace cv
