// The graph's 32 scheme colours, and the colour accessors of hosts.
#include "graph/graph.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"

namespace kx {

// Fills the scheme in order: white, black, 12 hues, a ramp of 15 and 3 greys, which makes 32.
// Nothing checks the end of the array, so a change to one group must be made up in another.
ColorScheme defaultColorScheme() {
  constexpr uint16_t kFull = 65534, kHalf = 32767, kDark = 20479;
  constexpr int kRampLength = 15, kRampStep = 4369;

  ColorScheme scheme{};
  // The lambda owns its iterator and is mutable, so each call writes the entry after the last.
  auto append = [entry = scheme.begin()](RGB16 rgb) mutable { setRgb(*entry++, rgb); };
  append({kFull, kFull, kFull});
  append(kBlack);
  for (const uint16_t on : {kFull, kHalf}) {
    for (const RGB16 hue : {RGB16{on, 0, 0}, {0, on, 0}, {0, 0, on}, {on, on, 0}, {on, 0, on}, {0, on, on}}) {
      append(hue);
    }
  }
  for (int step = 0; step < kRampLength; ++step) {
    // Runs from 0 to 14 * 4369 = 61166 with blue held full, so the ramp goes from blue to nearly
    // white.
    const auto white = wrap<uint16_t>(step * kRampStep);
    append({white, white, kFull});
  }
  for (const uint16_t grey : {kFull, kDark, kHalf}) append({grey, grey, grey});
  return scheme;
}

}  // namespace kx

using namespace kx;

KxResult Scheme_GetEntry(GraphPtr graph, uint16_t index, uint16_t* red, uint16_t* green, uint16_t* blue) {
  if (!graph || !red || !green || !blue) return E00_INVALID_NULL_ARG;
  if (index >= KX_COLOR_SCHEME_SIZE) return E00_RANGE_ERROR;
  const ColorInst& entry = graph->aColorScheme[index];
  *red = entry.red;
  *green = entry.green;
  *blue = entry.blue;
  return E00_OK;
}

KxResult Scheme_SetEntry(GraphPtr graph, uint16_t index, uint16_t red, uint16_t green, uint16_t blue) {
  if (!graph) return E00_INVALID_NULL_ARG;
  if (index >= KX_COLOR_SCHEME_SIZE) return E00_RANGE_ERROR;
  setRgb(graph->aColorScheme[index], {red, green, blue});
  return E00_OK;
}

// `scheme` must point to KX_COLOR_SCHEME_SIZE entries.
KxResult Scheme_UpdateColorInst(ColorInst* color, const ColorInst* scheme) {
  if (!color || !scheme) return E00_INVALID_NULL_ARG;
  // Signed, so that an index below KX_COLOR_INDEX_SCHEME turns negative and is refused;
  // KX_COLOR_INDEX_SCHEME + 3 takes entry 3.
  const int index = color->colorIndex - KX_COLOR_INDEX_SCHEME;
  if (index < 0 || index >= KX_COLOR_SCHEME_SIZE) return E00_RANGE_ERROR;
  setRgb(*color, rgbOf(scheme[index]));
  return E00_OK;
}

KxResult GetDNColor(uint16_t rgb[3], const ColorInst* color) {
  if (!rgb || !color) return E00_INVALID_NULL_ARG;
  rgb[0] = color->red;
  rgb[1] = color->green;
  rgb[2] = color->blue;
  return E00_OK;
}

KxResult SetDNColor(ColorInst* color, const uint16_t rgb[3]) {
  constexpr KxResult kUnknownKind = 1;
  if (!color || !rgb) return E00_INVALID_NULL_ARG;
  // A colour of another kind is left unchanged.
  if (color->kind != KX_COLOR_PLAIN && color->kind != KX_COLOR_EFFECT) return kUnknownKind;
  if (color->kind == KX_COLOR_EFFECT) clearEffect(*color);
  setRgb(*color, {rgb[0], rgb[1], rgb[2]});
  return E00_OK;
}
