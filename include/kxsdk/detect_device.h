/** @file
 * The detect procedures, which every device carries: they turn drawing calls into detection nodes. */
#pragma once

#include "kxsdk/device_procs.h"

KX_BEGIN_DECLS

/** Gives a device the detect procedures and no current list. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult DevDet_Init(DrawEnv* env);

KX_END_DECLS
