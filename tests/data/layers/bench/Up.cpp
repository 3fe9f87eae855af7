#include "levelcheck/LevelChecker.h"
