// What a desktop system would do for the process, on a system that has no desktop.
#pragma once

#include <cstdint>
#include <string_view>

namespace kx {

// The value of an environment variable, or null.
const char* environmentValue(const char* name);

// Both go to standard error.
void writeDebuggerOutput(std::string_view text);
void showMessageBox(const char* caption, const char* text);

// With no clipboard to register them with, the formats have fixed numbers.
enum class ClipboardFormat : uint32_t {
  Native = 0xC004,
  OwnerLink = 0xC003,
  ObjectLink = 0xC002,
  Link = 0xC005
};

// With no version resource, this is the module's version as the document code reports it.
inline constexpr std::string_view kModuleVersion = "3, 1, 66, 0";

// Texts are UTF-8: no byte starts a double-byte character or counts as katakana.
inline constexpr bool kSystemHasDoubleByteText = false;

}  // namespace kx
