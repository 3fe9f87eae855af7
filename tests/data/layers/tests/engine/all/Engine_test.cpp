#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "support/TestEnv.h"
