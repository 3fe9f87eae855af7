#include "game/Game.h"
#include "app/App.h"
