/** @file
 * The debug log. With WANTLOG=1 in the environment at start-up it goes to a new file, the first of the names
 * qrvlib.000 to qrvlib.999 in the current directory at which no file or link stands yet, so that an earlier
 * log is kept; each line ends in a carriage return and a line feed. With WANTAUX=1 it goes to standard error.
 */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Closes the log file, when one is open, and goes on in the next new one. */
KX_API void SwitchLogFile(void);

/** Switches the log to standard error on or off. Keeps and answers the low 16 bits of `flag`. */
KX_API int16_t SetConsoleLogFlag(int32_t flag);

/** Answers what SetConsoleLogFlag or WANTAUX set. */
KX_API int32_t GetConsoleLogFlag(void);

/** Sets up an empty buffer for diagnostics that are to be logged together. */
KX_API void InitBugBuf(void);

/** Logs what that buffer holds, and empties it. */
KX_API void ProcessBugBuf(void);

/** Sounds the system's message sound; this platform has none. */
KX_API void _Beep(void);

/** Answers "File 'name'; Line 12" in a buffer that the thread's next call reuses. */
KX_API const char* _GetFileLineString(const char* file, uint32_t line);

/** Answers a number as at most 15 characters, valid for the thread's next 15 calls of ftoa or ptoa. */
KX_API const char* ftoa(double value);

/** Answers the low 32 bits of a pointer as "1234:5678", valid as long as an answer of ftoa. */
KX_API const char* ptoa(const void* pointer);

KX_END_DECLS
