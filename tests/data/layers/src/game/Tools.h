#pragma once
#include "levelcheck/LevelChecker.h"
