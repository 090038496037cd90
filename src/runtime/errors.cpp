/*
 * Records a failure in the object it concerns, logs it and passes it to the host's callback, and
 * turns result codes into text. Both ways of reporting end in xReportError. The texts come from
 * one constant table, and the callback is a single atomic pointer that SetErrorCallBack replaces
 * for the whole process.
 */
#include "runtime/errors.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "runtime/debug_log.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

struct ResultRow {
  Result code;
  const char* symbol;
  const char* message;
};

#define KX_RESULT_ROW(symbol, number, message) {number, #symbol, message},
constexpr ResultRow kResults[] = {KX_RESULT_CODES(KX_RESULT_ROW)};
#undef KX_RESULT_ROW

const ResultRow* findResult(Result code) {
  const auto* row = std::ranges::find(kResults, code, &ResultRow::code);
  return row == std::end(kResults) ? nullptr : row;
}

std::atomic<KxErrorCallback> errorCallback;

}  // namespace

Result reportError(void* object, Result code, uint16_t severity, std::source_location place) {
  xReportError(object, code, severity, 0, place.file_name(), wrap<uint16_t>(place.line()));
  return code;
}

char* errorSymbol(Result code, std::span<char> buffer) {
  if (const ResultRow* row = findResult(code))
    copyText(buffer, row->symbol);
  else
    std::snprintf(buffer.data(), buffer.size(), "INVALID_ERROR_NUMBER_%d", code);
  return buffer.data();
}

char* errorMessage(Result code, std::span<char> buffer) {
  // A known code with an empty message is treated like an unknown one, so the text ends in its
  // symbol or, failing that, its number.
  if (const ResultRow* row = findResult(code); row && *row->message)
    copyText(buffer, row->message);
  else
    errorSymbol(code, buffer.subspan(copyText(buffer, "Error: ")));
  return buffer.data();
}

}  // namespace kx

KxResult SetErrorCallBack(KxErrorCallback callback) {
  kx::errorCallback = callback;
  return E00_OK;
}

KxResult xReportError(void* object, uint16_t code, uint16_t severity, uint32_t extra, const char* file,
                      uint16_t line) {
  const uint16_t words[] = {code, severity};
  // The object's first four bytes are overwritten, code first and then severity, so whatever is
  // passed here has to begin with those two 16-bit words.
  if (object) std::memcpy(object, words, sizeof words);
  char symbol[64];
  kx::DebugPrintf("Error %u %s, severity %u, in %s line %u\n", code, kx::errorSymbol(code, symbol), severity,
                  file ? file : "?", line);
  // One load serves both the test and the call, so a callback cleared by another thread in between
  // cannot become a call through null.
  if (const KxErrorCallback callback = kx::errorCallback) callback(object, code, severity, extra, file, line);
  return E00_OK;
}
