#pragma once
#include "support/Framework.h"
