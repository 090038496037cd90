// The state of an SVG document being written, and the routines through which every byte of it goes.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "draw/vector/svg/svg_graph.h"
#include "kxsdk/vector_primitives.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

// The ids of the object group that is open; kNoObjectGroup is no valid object id.
inline constexpr int16_t kNoObjectGroup = -19999;
inline constexpr int kMaxDashCount = 16;
inline constexpr double kDashListEnd = -1.0;
inline constexpr int kFaceNameSize = 128;

// An element's text, composed in memory and written at once. Numbers never depend on the C locale.
class SvgLine {
 public:
  // Most elements fit in this, so that composing one allocates once rather than at every growth.
  static constexpr size_t kTypicalSize = 160;

  SvgLine() { text_.reserve(kTypicalSize); }
  // Empties the line and keeps its room, for a line composed again and again.
  void clear() { text_.clear(); }
  SvgLine& operator<<(std::string_view text) {
    text_.append(text);
    return *this;
  }
  SvgLine& operator<<(char c) {
    text_ += c;
    return *this;
  }
  // "%.*f".
  SvgLine& fixed(double value, int decimals = 4);
  // "%*.*f": right-aligned in at least `width` characters.
  SvgLine& padded(double value, int width, int decimals);
  SvgLine& integer(int64_t value);
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  // "#rrggbb" from channels of 0.0 to 1.0: times 255, truncated, low 8 bits.
  SvgLine& color(const double* rgb);
  // "#rrggbb" from 16-bit channels: the high bytes.
  SvgLine& color(const RGB16& rgb);
  // Text escaped for an attribute value in single or double quotes.
  SvgLine& escaped(std::string_view text);
  const String& text() const { return text_; }
  operator std::string_view() const { return text_; }

 private:
  SvgLine& hexByte(uint8_t byte);
  String text_;
};

struct SvgFontState {
  std::array<char, kFaceNameSize> faceName{};
  uint16_t bold = 0, italic = 0, underline = 0, strikeThrough = 0;
  CHandle<cairo_surface_t, cairo_surface_destroy> surface;  // only measures
  CHandle<cairo_t, cairo_destroy> cairo;
  double size = 0, ascent = 0, descent = 0, lineHeight = 0;
  // Whether the measuring context holds this face, style and size with the metrics above read from it.
  bool measured = false;
};

// A picture that the document's image patterns name, found once however many shapes it fills: the bytes
// they carry (read from its file, or the graph's picture written as PNG) and the size of its tiles.
struct SvgPicture {
  String name;
  Vector<uint8_t> bytes;
  // A file too large to hold is read again for each pattern, as it comes.
  bool readEachTime = false;
  uint32_t tileWidth = 0, tileHeight = 0;
  // A fill that gives the picture's bytes keeps them the host's: where they lie, and whether they are left
  // out.
  std::span<const uint8_t> host;
  bool leftOut = false;
};

struct SvgContext {
  IOStream* stream = nullptr;  // none outside a document
  int32_t width = 0, height = 0;
  int16_t indentation = 0;
  // Numbers the ids of definitions; runs on from one document to the next.
  int32_t definitionCounter = 0;
  std::array<double, kMaxDashCount + 1> dashes{kDashListEnd};  // ended by kDashListEnd
  int16_t dashOffset = 0;
  double strokeWidth = 1.0;
  SvgFontState font;
  int32_t encoding = KX_ENCODING_DEFAULT;
  int32_t format = 0;
  uint8_t grouping = 1;
  int16_t objectId = kNoObjectGroup, seriesId = kNoObjectGroup, groupId = kNoObjectGroup;
  fRect clip{};  // the whole document until SetClipRect
  bool clipSet = false;
  String clipId;  // of the clipPath that the shapes and texts drawn now refer to; empty while nothing clips
  GraphPtr graph = nullptr;  // whose pictures image fills may name
  // The pictures named so far in this document, the one found longest ago first.
  Vector<SvgPicture> pictures;
  // Once a write has fallen short, the document writes nothing more and its end answers the failure.
  bool writeFailed = false;
  // The path being built, written out in pieces; its segments are composed straight into it.
  SvgLine pathText;
  // Where the path's points go on the pixel grid (see SvgStrokeGrid), none while the path has no stroke; and
  // how far the grid moved its pen and the start of its piece from where they were given.
  std::optional<double> pathGrid;
  fPoint2D penShift{}, pieceShift{};
};

inline SvgContext* svgContext(void* context) { return static_cast<SvgContext*>(context); }

// A context that measures text as an SVG's renderer lays it out: at any scale, without hinted advances
// rounded to the measuring surface's pixels, which make a small text measure longer than it is drawn.
cairo_t* newMeasuringContext(cairo_surface_t* surface);

// The next definition's number, as in "lingrad_3".
String nextDefinitionId(SvgContext& context, std::string_view prefix);

// Whether texts reach the slots as UTF-16.
inline bool takesUtf16(const SvgContext& context) { return isWideEncoding(context.encoding); }

// A text handed to a slot as UTF-8 of at most `limit` bytes, with what XML forbids left out and U+FFFD for
// malformed bytes. Null gives an empty text. `wellFormed`, when given, tells whether there were none.
String svgSlotText(const SvgContext& context, const void* text, size_t limit = String::npos,
                   bool* wellFormed = nullptr);

// The output routines: each answers E00_FATAL_ERROR without a context, E00_FILE_WRITE_ERROR without a stream
// or when the stream takes fewer bytes, else 0.
Result SvgWriteIndent(SvgContext* context);
// Adds the text to the path being built, writing it out whenever it has grown long.
Result appendPathText(SvgContext& context, std::string_view text, bool last = false);
// Adds delta to the indentation level, then writes the text as it is.
Result SvgWriteText(SvgContext* context, std::string_view text, int delta = 0);
// Writes the indentation and the text in one piece; a negative delta applies before, a positive one after.
Result SvgWriteIndented(SvgContext* context, std::string_view text, int delta = 0);
// As SvgWriteText and SvgWriteIndented, with &, < and > escaped.
Result SvgWriteEscaped(SvgContext* context, std::string_view text, int delta = 0);
Result SvgWriteEscapedIndented(SvgContext* context, std::string_view text, int delta = 0);

// Appends the indentation and the text to `block`, changing the level as SvgWriteIndented does, so that a
// block of lines can be written at once with SvgWriteText.
void appendIndented(String& block, SvgContext& context, std::string_view text, int delta = 0);

}  // namespace kx
