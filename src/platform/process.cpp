/*
 * Stands in for desktop services with the C library alone: a message box becomes one line and
 * returns at once.
 */
#include "platform/process.h"

#include <cstdio>
#include <cstdlib>

namespace kx {

const char* environmentValue(const char* name) { return std::getenv(name); }

void writeDebuggerOutput(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void showMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

}  // namespace kx
