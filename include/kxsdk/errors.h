/** @file
 * The host's error callback, and the failure reporters. Nothing here stops or unwinds the caller. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** How grave a reported failure is. */
enum { KX_SEVERITY_ALERT = 1, KX_SEVERITY_FATAL = 2 };

/** Hears of a failure, on the thread where it happened. `object` may be null. */
typedef void (*KxErrorCallback)(void* object, uint16_t code, uint16_t severity, uint32_t extra,
                                const char* file, uint16_t line);

/** Sets the error callback of the process; null removes it. Answers 0. */
KX_API KxResult SetErrorCallBack(KxErrorCallback callback);

/** Stores the code and the severity in the first two 16-bit words of `object` (unless that is null), then
 * calls the error callback. Answers 0. */
KX_API KxResult xReportError(void* object, uint16_t code, uint16_t severity, uint32_t extra, const char* file,
                             uint16_t line);

/* The reporters below word a failure and show it nowhere: a server has no one to show it to. */

/** Notes a null pointer. */
KX_API void _FailNIL(const void* pointer, const char* expression, const char* file, uint32_t line);

/** Notes an error that is not 0. */
KX_API void _FailOSErr(int32_t error, const char* expression, const char* file, uint32_t line);

/** Notes a condition that is 0. */
KX_API void _xassert(int32_t condition, const char* expression, const char* file, uint32_t line);

/** Does nothing. */
KX_API void _FailErrno(int32_t errorNumber, const char* expression, const char* file, uint32_t line);

/** Does nothing. */
KX_API void _FailMemError(const char* file, uint32_t line);

/** Does nothing. */
KX_API void _FailResError(const char* file, uint32_t line);

/** Notes an alert of three lines. Answers 0. */
KX_API KxResult GeneralAlert(const char* title, const char* line1, const char* line2, const char* line3);

/** The message numbers of _ErrorMessage. */
enum {
  KX_MESSAGE_NEGATIVE_NUMBERS = 539,
  KX_MESSAGE_NO_LOOK = 540,
  KX_MESSAGE_NO_COLON = 541,
  KX_MESSAGE_NO_DATA = 543,
  KX_MESSAGE_UNKNOWN_GRAPH_TYPE = 545,
  KX_MESSAGE_EMPTY_DATA_RANGE = 546
};

/** Hands a KX_MESSAGE_ text and an extra text, which may be null, to GeneralAlert. Answers 0. */
KX_API KxResult _ErrorMessage(const char* file, uint32_t line, int16_t number, const char* extra);

KX_END_DECLS
