// Sizes in points and in virtual units, over every font and line of a graph.
#include <cmath>
#include <cstring>
#include <optional>

#include "draw/env.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "platform/process.h"

using namespace kx;

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;

// Virtual units for each unit of the document, which is kept in hundredths of a millimetre as point sizes
// are kept in hundredths of a point. None when the two heights cannot be compared.
std::optional<double> virtualPerPoint(const Graph& graph, const DrawEnv& env) {
  const double documentHeight = graph.document.height;
  const double virtualHeight = static_cast<double>(env.virtualRect.top) - env.virtualRect.bottom;
  // A virtual height of zero would make the scale zero, and toPoints divides by it, so it is
  // refused along with a document height that is zero, negative or not finite.
  if (!std::isfinite(documentHeight) || documentHeight <= 0 || virtualHeight == 0) return std::nullopt;
  // For a document 12700 high (5 inches) and a virtual height of 18000 this gives 25.4 * 18000 /
  // (12700 * 72) = 0.5, so a 12-point size, kept as 1200, becomes 600 virtual units.
  return kMillimetresPerInch * virtualHeight / (documentHeight * kPointsPerInch);
}

template <class Word>
void toVirtual(Word& size, uint16_t points, double scale) {
  // The fraction is cut off toward zero, so 1001 at a scale of 1.5 gives 1501; the result is held
  // to the signed 16-bit range before it takes the field's own type.
  size = wrap<Word>(saturate<int16_t>(std::trunc(wrap16(points) * scale)));
}

// A fraction of exactly one half goes down.
template <class Word>
void toPoints(uint16_t& points, Word size, double scale) {
  const double exact = wrap16(size) / scale;
  const double whole = std::floor(exact);
  // Rounding makes up for what toVirtual cut off: 1501 / 1.5 is 1000.67, which goes back to 1001.
  // Because of the floor, halves go down below zero too, -2.5 to -3.
  points = wrap<uint16_t>(saturate<int16_t>(exact - whole > 0.5 ? whole + 1 : whole));
}

void lineToVirtual(LineInst& line, double scale) { toVirtual(line.width, line.pointWidth, scale); }
// Both helpers take their target first, so the two fields change places between the directions.
void lineToPoints(LineInst& line, double scale) { toPoints(line.pointWidth, line.width, scale); }

void fontToVirtual(FontInst& font, double scale) {
  toVirtual(font.size, font.pointSize, scale);
  lineToVirtual(font.border, scale);
}

void fontToPoints(FontInst& font, double scale) {
  toPoints(font.pointSize, font.size, scale);
  lineToPoints(font.border, scale);
}

// The walker callback that converts one look of the graph by the device's virtual rectangle.
template <class Inst, void (*convert)(Inst&, double)>
int16_t convertLook(GraphPtr graph, Inst* look, void* user, uint16_t) {
  const auto* env = static_cast<const DrawEnv*>(user);
  if (!look || !graph || !env) return 1;
  // Without a scale the look keeps its sizes, and the answer is still 1.
  if (const auto scale = virtualPerPoint(*graph, *env)) convert(*look, *scale);
  return 1;
}

bool replaceFace(FontInst* font, const void* user) {
  const auto* face = static_cast<const FontNameInfo*>(user);
  if (!font || !face || !font->faceName) return false;
  try {
    // The name is set before the family and character set, so that when memory runs out the font
    // does not pair its old name with the new values.
    setFaceName(*font, std::string_view(face->name, strnlen(face->name, sizeof face->name)));
  } catch (const std::bad_alloc&) {
    return false;
  }
  font->family = face->family;
  font->charSet = face->charSet;
  return true;
}

}  // namespace

// `env` must point to a DrawEnv, since convertLook casts it back unchecked; the index is not used.
int16_t FontMapPointToVirtual(GraphPtr graph, FontInst* font, void* env, uint16_t index) {
  return convertLook<FontInst, fontToVirtual>(graph, font, env, index);
}
int16_t FontMapVirtualToPoint(GraphPtr graph, FontInst* font, void* env, uint16_t index) {
  return convertLook<FontInst, fontToPoints>(graph, font, env, index);
}
int16_t LineMapPointToVirtual(GraphPtr graph, LineInst* line, void* env, uint16_t index) {
  return convertLook<LineInst, lineToVirtual>(graph, line, env, index);
}
int16_t LineMapVirtualToPoint(GraphPtr graph, LineInst* line, void* env, uint16_t index) {
  return convertLook<LineInst, lineToPoints>(graph, line, env, index);
}

// Point sizes are only read here and virtual sizes only written, so running it again with the same
// rectangle and document gives the same result.
KxResult ConvertPointSizesToVirtual(GraphPtr graph, DrawEnv* env) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  WalkFonts(graph, FontMapPointToVirtual, env);
  WalkLines(graph, LineMapPointToVirtual, env);
  return E00_OK;
}

// Overwrites the point sizes, and rounding can lose a unit: at a scale of 2, a size of 3 becomes
// 1, which would convert back to 2.
KxResult ConvertVirtualSizesToPoint(GraphPtr graph, DrawEnv* env) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  WalkFonts(graph, FontMapVirtualToPoint, env);
  WalkLines(graph, LineMapVirtualToPoint, env);
  return E00_OK;
}

int16_t FontSetBackColorTransparent(GraphPtr, FontInst* font, void*, uint16_t) {
  if (font) font->background.color.colorIndex = KX_COLOR_INDEX_NONE;
  return 1;
}

int16_t FontSetDefaultFontName(GraphPtr, FontInst* font, void* face, uint16_t) {
  replaceFace(font, face);
  return 1;
}

int16_t FontSetDefaultMBCSFont(GraphPtr, FontInst* font, void* face, uint16_t) {
  // Only a font whose kind, double-byte or not, differs from the system's takes the new face.
  if (font && (IsFontMBCS(font) != 0) != kSystemHasDoubleByteText) replaceFace(font, face);
  return 1;
}

KxResult SetAllFontsBackColorToTransparent(GraphPtr graph) {
  WalkFonts(graph, FontSetBackColorTransparent, nullptr);
  return E00_OK;
}

KxResult SetAllFonts_FontName(GraphPtr graph, const FontNameInfo* face) {
  // The walker takes a plain void pointer; replaceFace reads the face through a const one, so the
  // caller's data is not written.
  WalkFonts(graph, FontSetDefaultFontName, const_cast<FontNameInfo*>(face));
  return E00_OK;
}

KxResult SetAllFontsDefaultMBCSIndex(GraphPtr) { return E00_OK; }
