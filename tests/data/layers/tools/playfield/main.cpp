#include "../shared/Field.h"
#include "app/App.h"
