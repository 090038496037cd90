// Category placement is exported (kxsdk/axes.h): InitOrdAxis, the spacing setters, the slot positions and
// GetBaseLoc. This header gathers them for the drawers.
#pragma once

#include "axes/axis_space.h"
#include "kxsdk/axes.h"
