#pragma once
#include "engine/gfx/Renderer.h"
#include "engine/core/Files.h"
