#pragma once
#include "engine/gfx/Renderer.h"
#include "engine/audio/Sound.h"
