#include "../audio/Sound.h"
