/*
 * Words a message, expands its line feeds and sends it to a numbered log file, to the debugger
 * output or to both, as two atomic switches say. The log file is opened by the first write that
 * needs it. One mutex guards the open file and the next number, so writes and changes of file take
 * turns.
 */
#include "runtime/debug_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/files.h"
#include "platform/process.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr size_t kLongestText = 255;
// Each line feed adds one character, so 255 characters with up to 128 line feeds still fit whole.
constexpr size_t kLongestLine = 383;  // With its carriage returns.
constexpr int kLastFileNumber = 999;
constexpr char kLogCaption[] = "SWI_DBUG";
constexpr char kFatalCaption[] = "Fatal Error";

std::atomic<int16_t> fileSwitch;
std::atomic<int16_t> consoleSwitch;

class LogFile {
 public:
  // Answers the bytes written.
  int write(std::string_view line) {
    const std::lock_guard guard(lock_);
    if (!ensureOpen()) return 0;
    if (writeWhole(file_, line)) return static_cast<int>(line.size());
    showMessageBox(kLogCaption, "dprintf: _lwrite to log file failed!");
    return 0;
  }

  void moveToNext() {
    const std::lock_guard guard(lock_);
    // Before the first write there is nothing to leave, and no number is used up.
    if (file_ == kNoFile) return;
    // The member is cleared before the result of the close is known, so a failed close is not
    // repeated and the next write opens a new file.
    if (!closeFile(std::exchange(file_, kNoFile)))
      showMessageBox(kFatalCaption, "SwitchLogFiles: _lclose on log file failed!");
    else if (!openNext())
      showMessageBox(kFatalCaption, "SwitchLogFiles: OpenFile couldn't create log file!");
  }

 private:
  // Opens the file of the next number, once: a file of that name that nobody holds open is emptied and
  // reused, while a link, a file of more than one name and a file another process holds are left as they are.
  bool openNext() {
    if (nextNumber_ > kLastFileNumber) return false;
    char name[32];
    // The number goes up even if the open fails, so no name is tried twice. The first is
    // qrvlib.000.
    std::snprintf(name, sizeof name, "qrvlib.%03d", nextNumber_++);
    file_ = xOpenFile(name, kOpenWrite | kOpenExclusive | kOpenCreate | kOpenPlainOnly);
    return file_ != kNoFile;
  }

  // Passes over names that cannot be opened until one can or the numbers run out. Then it turns
  // file logging off, and gaveUp_ keeps the message to one showing even if the switch is set
  // again.
  bool ensureOpen() {
    while (file_ == kNoFile && nextNumber_ <= kLastFileNumber) openNext();
    if (file_ != kNoFile) return true;
    fileSwitch = 0;
    if (!std::exchange(gaveUp_, true)) showMessageBox(kLogCaption, "dprintf: no log file can be created!");
    return false;
  }

  std::mutex lock_;
  int file_ = kNoFile;
  int nextNumber_ = 0;
  bool gaveUp_ = false;
};

constinit LogFile logFile;

// The result points into `line`, which must outlive it. "a\nb" takes four characters there.
std::string_view withCarriageReturns(std::string_view text, std::span<char> line) {
  size_t length = 0;
  for (const char c : text) {
    const bool lineFeed = c == '\n';
    // A line feed needs room for two characters, so a full buffer never ends between the pair.
    if (length + lineFeed >= line.size()) break;
    if (lineFeed) line[length++] = '\r';
    line[length++] = c;
  }
  return {line.data(), length};
}

void readSwitch(const char* name, std::atomic<int16_t>& value) {
  // A variable that is set but holds no integer turns its switch off.
  if (const char* text = environmentValue(name)) value = wrap16(parseInteger(text).value_or(0));
}

}  // namespace

int DebugPrintf(const char* format, ...) {
  // Each switch is read once, so a change by another thread cannot affect a call halfway.
  const bool toFile = fileSwitch != 0;
  const bool toConsole = consoleSwitch != 0;
  if (!toFile && !toConsole) return 1;

  char text[kLongestText + 1] = "";
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);

  char buffer[kLongestLine];
  const std::string_view line = withCarriageReturns(fieldText(text), buffer);
  const int written = toFile ? logFile.write(line) : 0;
  if (toConsole) writeDebuggerOutput(line);
  return written;
}

void readLogSwitches() {
  readSwitch("WANTAUX", consoleSwitch);
  readSwitch("WANTLOG", fileSwitch);
}

}  // namespace kx

void SwitchLogFile() { kx::logFile.moveToNext(); }
int16_t SetConsoleLogFlag(int32_t flag) { return kx::consoleSwitch = kx::wrap16(flag); }
int32_t GetConsoleLogFlag() { return kx::consoleSwitch; }
