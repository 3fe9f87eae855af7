#include "support/TestEnv.h"
#include "support/Framework.h"
