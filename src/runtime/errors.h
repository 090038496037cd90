// Reporting a failure to the host, and the texts of the result codes.
#pragma once

#include <source_location>
#include <span>

#include "kxsdk/errors.h"
#include "runtime/result.h"

namespace kx {

// xReportError from the caller's place. Answers the code, for `return reportError(...)`.
Result reportError(void* object, Result code, uint16_t severity,
                   std::source_location place = std::source_location::current());

// Both write a terminated text, cut to fit, and answer the buffer.
char* errorSymbol(Result code, std::span<char> buffer);
// A code without a message gives "Error: " and its symbol.
char* errorMessage(Result code, std::span<char> buffer);

}  // namespace kx
