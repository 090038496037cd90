// Copying number formats, whose texts a host may leave without a terminator.
#pragma once

#include <cstdint>

#include "kxsdk/format.h"

namespace kx {

struct Graph;

// Which way a format travels. Neither changes the copy.
enum class FormatCopy : uint32_t { outOfGraph = 1, intoGraph = 2 };

// Copies the text of a field of `size` bytes: at most size - 1 bytes arrive, and then a terminator. The
// bytes after it keep what they held. The source is only read.
void CopyFixedString(const Graph* graph, char* destination, uint32_t size, const char* source,
                     FormatCopy direction, int32_t encodingMode);

// Copies a format field by field, each text with CopyFixedString.
void CopyAdvFormatStruct(const Graph* graph, AdvFormatStruct* destination, const AdvFormatStruct* source,
                         FormatCopy direction, int32_t encodingMode);

}  // namespace kx
