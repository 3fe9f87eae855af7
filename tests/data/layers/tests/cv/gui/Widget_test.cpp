#include "../Fixture.h"
