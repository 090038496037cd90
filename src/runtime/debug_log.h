#pragma once

#include "kxsdk/debug_log.h"

namespace kx {

// Logs at most 255 characters. Answers 1 while the log is off, else the bytes that reached the log file.
[[gnu::format(printf, 1, 2)]] int DebugPrintf(const char* format, ...);

// Adds at most 1,023 characters to what ProcessBugBuf will log, and answers their number.
[[gnu::format(printf, 1, 2)]] int AppendBugBuf(const char* format, ...);

// Takes WANTLOG and WANTAUX from the environment. A variable that is not set leaves its switch alone.
void readLogSwitches();

}  // namespace kx
