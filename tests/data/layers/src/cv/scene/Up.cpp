#include "../../vnk/Vnk.h"
