#include "engine/core/Files.h"
#include <SDL.h>
