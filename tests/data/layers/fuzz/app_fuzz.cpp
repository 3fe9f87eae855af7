#include "app/App.h"
#include "FuzzSupport.h"
