#include "../../bench/Reporter.h"
