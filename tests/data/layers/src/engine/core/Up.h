#pragma once
#include "engine/gfx/Renderer.h"
