#pragma once
#include <vector>
#include "engine/action/Action.h"
#include "Near.h"
