/** @file
 * The debug log. With WANTLOG=1 in the environment at start-up it goes to the first free name of qrvlib.000
 * to qrvlib.999 in the current directory: a name held open by another process, or a link, or not a plain
 * file, is passed over, and the file found is emptied, so an earlier log of that name is lost. Each line ends
 * in a carriage return and a line feed. With WANTAUX=1 it goes to standard error.
 */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Closes the log file, when one is open, and opens the next number in the same way, trying that one name
 *  only: where it is passed over, a line on standard error says so, and the next log line takes the first
 *  free name after it. */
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
