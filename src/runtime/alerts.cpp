// The failure reporters. Their texts are shown nowhere; a debugger finds them in wordFailure.
#include <cstdarg>
#include <cstdio>

#include "kxsdk/errors.h"
#include "kxsdk/results.h"

namespace {

// A longer wording is cut to 1,023 characters and its terminator.
constexpr size_t kAlertSize = 1024;

struct NumberedMessage {
  int16_t number;
  const char* text;
};

constexpr NumberedMessage kMessages[] = {
    {KX_MESSAGE_NEGATIVE_NUMBERS, "Negative numbers - bad"},
    {KX_MESSAGE_NO_LOOK, "<<LOOK>> not found"},
    {KX_MESSAGE_NO_COLON, "Must end with colon"},
    {KX_MESSAGE_NO_DATA, "<<DATA>> not found"},
    {KX_MESSAGE_UNKNOWN_GRAPH_TYPE, "Unknown graph type"},
    {KX_MESSAGE_EMPTY_DATA_RANGE, "Empty data range"},
};

// Searches the table in order. A number that is not in it gets a fixed text, so the result is
// never null.
const char* messageText(int16_t number) {
  for (const NumberedMessage& message : kMessages)
    if (message.number == number) return message.text;
  return "UNKNOWN ERRORMESSAGE TYPE";
}

// Passing a null pointer for %s is undefined, so texts from callers go through here first.
const char* orEmpty(const char* text) { return text ? text : ""; }

struct Wording {
  char text[kAlertSize];
};

// The wording is returned by value, so it needs neither the heap nor a shared buffer. A pointer to
// the `text` of an unnamed result is valid only until the end of the full expression that made it.
[[gnu::format(printf, 1, 2)]] Wording wordFailure(const char* format, ...) {
  Wording wording;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(wording.text, sizeof wording.text, format, arguments);
  va_end(arguments);
  return wording;
}

}  // namespace

// Comes back to the caller even when the pointer is null, so the code after the check still runs.
void _FailNIL(const void* pointer, const char* expression, const char*, uint32_t) {
  if (!pointer) wordFailure("FailNIL(%s)\n", orEmpty(expression));
}

void _FailOSErr(int32_t error, const char* expression, const char*, uint32_t) {
  if (error) wordFailure("FailOSErr(%s)\n", orEmpty(expression));
}

void _xassert(int32_t condition, const char* expression, const char*, uint32_t) {
  if (!condition) wordFailure("assert(%s) failed!\n", orEmpty(expression));
}

void _FailErrno(int32_t, const char*, const char*, uint32_t) {}
void _FailMemError(const char*, uint32_t) {}
void _FailResError(const char*, uint32_t) {}

KxResult GeneralAlert(const char*, const char* line1, const char* line2, const char* line3) {
  wordFailure("%s\n%s\n%s\n", orEmpty(line1), orEmpty(line2), orEmpty(line3));
  return E00_OK;
}

KxResult _ErrorMessage(const char* file, uint32_t line, int16_t number, const char* extra) {
  // Both temporary wordings live until GeneralAlert has returned, so their pointers hold for the
  // whole call. For "a.cpp" and 12 the last one reads file="a.cpp", then line=12 on its own line.
  return GeneralAlert(wordFailure("? ErrorMessage #%d", number).text, messageText(number), extra,
                      wordFailure("file=\"%s\"\nline=%d", orEmpty(file), static_cast<int>(line)).text);
}
