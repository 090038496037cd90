// Texts on their way to the debug log: the bug buffer, places and numbers.
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "kxsdk/format.h"
#include "kxsdk/memory.h"
#include "runtime/debug_log.h"
#include "runtime/text.h"

using namespace kx;

namespace {

constexpr size_t kBugBufferSize = 32768;
constexpr size_t kBugTextSize = 1024;
constexpr size_t kPlaceTextSize = 128;
constexpr size_t kRingSlotCount = 16;
constexpr size_t kRingSlotSize = 16;
constexpr uint16_t kPlainFormatCode = 0;

// Guards the buffer pointer and the length, which must change together.
std::mutex bugLock;
char* bugBuffer = nullptr;  // Once there, it stays for the life of the process.
size_t bugLength = 0;

// Each thread has its own 16 slots, shared by ftoa and ptoa. A result stays valid until the same
// thread has taken 16 more, so several can serve as arguments of one call.
std::span<char> nextRingSlot() {
  thread_local char ring[kRingSlotCount][kRingSlotSize];
  thread_local size_t slotsTaken = 0;
  return ring[slotsTaken++ % kRingSlotCount];
}

}  // namespace

void InitBugBuf() {
  const std::lock_guard guard(bugLock);
  bugLength = 0;
  // A later call only empties the buffer, or tries again if the allocation failed before.
  if (!bugBuffer) bugBuffer = static_cast<char*>(_SDK_AllocPtr(kBugBufferSize, nullptr, 0));
  if (bugBuffer) return;
  const char* place = _GetFileLineString(__FILE__, __LINE__);
  DebugPrintf("%s: AllocPtr for buffer failed\n", place);
  DebugPrintf("%s: LockHandle for buffer failed\n", place);
}

void ProcessBugBuf() {
  const std::lock_guard guard(bugLock);
  // A length other than zero also means that the buffer exists, so no null pointer is printed.
  if (bugLength != 0) DebugPrintf("____________________________\n%s\n", bugBuffer);
  bugLength = 0;
}

int kx::AppendBugBuf(const char* format, ...) {
  const std::lock_guard guard(bugLock);
  if (!bugBuffer) return 0;
  char buffer[kBugTextSize] = "";
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);

  const std::string_view text = fieldText(buffer);
  // A text that does not fit is left out whole. The length stays at 32,767 or less, which keeps
  // one byte free for a terminator.
  if (bugLength + text.size() >= kBugBufferSize)
    _Beep();
  else
    bugLength += copyText(std::span(bugBuffer, kBugBufferSize).subspan(bugLength), text);
  return static_cast<int>(text.size());
}

void _Beep() {}

const char* _GetFileLineString(const char* file, uint32_t line) {
  // One buffer for each thread: the next call on that thread overwrites the earlier result.
  thread_local char text[kPlaceTextSize];
  std::snprintf(text, sizeof text, "File '%s'; Line %d", file ? file : "", static_cast<int>(line));
  return text;
}

const char* ftoa(double value) {
  // The number is formatted at full size first, since a slot has only 16 bytes.
  char text[KX_TEXT_SIZE + 1] = "";
  StdFormat(value, nullptr, kPlainFormatCode, text, KX_LOCALE_UNSET);
  const std::span<char> slot = nextRingSlot();
  copyText(slot, fieldText(text));
  return slot.data();
}

const char* ptoa(const void* pointer) {
  const auto address = reinterpret_cast<uintptr_t>(pointer);
  const std::span<char> slot = nextRingSlot();
  // Shows the low 32 bits as two halves: 0x12345678 gives "1234:5678", nine characters that fit a
  // slot with their terminator. Higher address bits are dropped.
  std::snprintf(slot.data(), slot.size(), "%04x:%04x", static_cast<uint16_t>(address >> 16),
                static_cast<uint16_t>(address));
  return slot.data();
}
