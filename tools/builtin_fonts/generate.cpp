// Renders a monospace font file into the five fixed-cell fonts of the bitmap device, as C++ source.
// Usage: generate FONT_FILE OUTPUT.cpp
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Cell {
  const char* name;
  int width, height;
};

constexpr Cell kCells[] = {
    {"k9x15", 9, 15}, {"k8x16", 8, 16}, {"k7x13", 7, 13}, {"k6x13", 6, 13}, {"k5x8", 5, 8}};

// The largest pixel size whose glyphs fit the cell's width and height.
int fittingSize(FT_Face face, const Cell& cell) {
  for (int size = cell.height * 2; size > 4; --size) {
    FT_Set_Pixel_Sizes(face, 0, size);
    const int advance = int(face->size->metrics.max_advance >> 6);
    const int height = int((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
    if (advance <= cell.width && height <= cell.height + 1) return size;
  }
  return 5;
}

bool writeCell(FT_Face face, const Cell& cell, FILE* out) {
  const int size = fittingSize(face, cell);
  FT_Set_Pixel_Sizes(face, 0, size);
  const int ascender = int(face->size->metrics.ascender >> 6);
  const int descender = int(-face->size->metrics.descender >> 6);
  const int baseline = std::min(
      cell.height - 1, cell.height - std::max(0, (cell.height - ascender - descender) / 2) - descender);
  std::fprintf(out, "const uint8_t %sData[] = {\n", cell.name);
  std::vector<uint8_t> ink(size_t(cell.width) * cell.height);
  for (int code = 0; code < 256; ++code) {
    std::fill(ink.begin(), ink.end(), 0);
    const bool printable = (code >= 32 && code < 127) || code >= 160;
    if (printable && FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
      const FT_GlyphSlot slot = face->glyph;
      const FT_Bitmap& bitmap = slot->bitmap;
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
          const uint8_t* bits = bitmap.buffer + int(row) * bitmap.pitch;
          if (!(bits[column / 8] & (0x80 >> (column % 8)))) continue;
          const int x = slot->bitmap_left + int(column);
          const int y = baseline - slot->bitmap_top + int(row);
          if (x >= 0 && x < cell.width && y >= 0 && y < cell.height) ink[size_t(y) * cell.width + x] = 1;
        }
      }
    }
    for (size_t i = 0; i < ink.size(); ++i) std::fputs(ink[i] ? "1," : "0,", out);
    std::fputc('\n', out);
  }
  std::fputs("};\n", out);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  FILE* out = std::fopen(argv[2], "w");
  if (!out) return 1;
  std::fputs("// Generated at build time from a monospace font file; do not edit.\n", out);
  std::fputs("#include \"draw/bitmap/text/builtin_fonts.h\"\n\nnamespace kx {\nnamespace {\n", out);
  for (const Cell& cell : kCells) writeCell(face, cell, out);
  std::fputs("}  // namespace\n\nconst pxFont kBuiltinFonts[kBuiltinFontCount] = {\n", out);
  for (const Cell& cell : kCells)
    std::fprintf(out, "    {256, 0, %d, %d, %sData, %d},\n", cell.width, cell.height, cell.name,
                 fittingSize(face, cell));
  std::fputs("};\n\n}  // namespace kx\n", out);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return std::fclose(out) == 0 ? 0 : 1;
}
