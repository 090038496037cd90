/*
 * Reads the text front to back in one pass: two definition lines for width and height, a line that
 * is skipped, then a hexadecimal byte for up to eight pixels of a row. The calls follow the order
 * of the file, as each leaves the stream where the next begins.
 */
#include "draw/bitmap/canvas/xbm.h"

#include <charconv>
#include <climits>
#include <optional>

#include "runtime/text.h"

namespace kx {
namespace {

constexpr int kLineSize = 160;
constexpr int kHexadecimal = 16;

// The number in a line such as "#define name_width 16"; 0 when there is none.
int64_t readDefinition(std::FILE* file) {
  char buffer[kLineSize];
  if (!std::fgets(buffer, kLineSize, file)) return 0;
  std::string_view line = buffer;
  for (int word = 0; word < 2; ++word) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return 0;
    line.remove_prefix(space + 1);
  }
  return parseInteger(line).value_or(0);
}

void skipPast(std::FILE* file, char wanted) {
  for (int c = 0; c != EOF && c != wanted;) c = std::getc(file);
}

std::optional<uint8_t> readByte(std::FILE* file) {
  skipPast(file, 'x');
  char digits[2];
  if (std::fread(digits, sizeof digits, 1, file) != 1) return std::nullopt;
  uint8_t value = 0;
  std::from_chars(std::begin(digits), std::end(digits), value, kHexadecimal);
  return value;
}

}  // namespace

Owned<pxImage> pxImageCreateFromXbm(std::FILE* file) {
  if (!file) return nullptr;
  const int64_t width = readDefinition(file);
  const int64_t height = readDefinition(file);
  // Passes the line of the array's declaration, where an 'x' in the name would be taken for the
  // prefix of a byte.
  skipPast(file, '\n');
  auto im = pxImageCreate(width, height, kPaletteMode);
  if (!im) return nullptr;
  pxImageColorAllocate(*im, kChannelMax, kChannelMax, kChannelMax);
  pxImageColorAllocate(*im, 0, 0, 0);

  std::optional<uint8_t> bits;
  for (int y = 0; y < im->sy; ++y) {
    for (int x = 0; x < im->sx; ++x) {
      if (x % CHAR_BIT == 0) bits = readByte(file);
      if (!bits) return nullptr;
      // The lowest bit is the leftmost pixel: 0x05 blackens columns 0 and 2. A row 10 wide takes
      // two bytes and leaves six bits of the second unused.
      im->setColorAt(x, y, *bits >> x % CHAR_BIT & 1);
    }
  }
  return im;
}

}  // namespace kx
