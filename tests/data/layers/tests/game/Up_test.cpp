#include "../app/AppFixture.h"
