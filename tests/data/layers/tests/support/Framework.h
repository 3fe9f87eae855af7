#pragma once
#include "support/TestEnv.h"
#include "cv/App.h"
