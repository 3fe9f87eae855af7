#include "levelcheck/LevelChecker.h"
#include "support/TestEnv.h"
