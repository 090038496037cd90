/** @file
 * Starting and stopping the library, and cancelling a drawing. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Starts the library, or counts one more user. Call it before anything else, from any thread.
 * Every call empties the font aliases, and with them the default font name.
 * Answers 0, or the code of the step that failed; a failed call is not counted and leaves nothing started. */
KX_API KxResult InitQRVLIB(void);

/** Counts one user less; the last one shuts the library down. The host still frees its graphs and devices.
 * A call too many does nothing. Answers 0. */
KX_API KxResult FiniQRVLIB(void);

/* The steps of starting and stopping. A host that calls InitQRVLIB and FiniQRVLIB needs none of them. */

/** Reads the switches of the debug log from the environment. Answers 0. */
KX_API KxResult InitUtil(void);
/** Has nothing to stop. Answers 0. */
KX_API KxResult FiniUtil(void);

/** The drawing layer keeps nothing between drawings: there is nothing to start. Answers 0. */
KX_API KxResult InitDraw(void);
/** Has nothing to free: the default palette is a constant. Answers 0. */
KX_API KxResult FiniDraw(void);

/** The sine table of the 3D charts is a constant of the library: there is nothing to build. Answers 0. */
KX_API KxResult InitRotation(void);
/** Nor anything to free. Answers 0. */
KX_API KxResult FreeRotation(void);

/** Asked now and then by the thread that draws; an answer whose low 16 bits are not 0 ends the drawing with
 * E00_USER_BREAK. `userData` is the low 32 bits of the graph's GraphDataInfo::userData. */
typedef int32_t (*KxCancellationCallback)(uint32_t userData, int16_t code);

/** Sets the cancellation callback of the process; null removes it. Answers 0. */
KX_API KxResult SetForceCancellationCallBack(KxCancellationCallback callback);

/** Answers what the cancellation callback does, or 0 without one. Without a device or a graph on it, the
 * user data is 0. */
KX_API int32_t CheckEscKey(DrawEnv* env, int16_t code);

/** Answers 0: the library has no keyboard. */
KX_API int32_t CheckEnterKey(void);

KX_END_DECLS
