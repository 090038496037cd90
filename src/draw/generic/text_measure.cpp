// How large texts are in virtual units, measured through the device's text procedures.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "draw/env.h"
#include "draw/label_size.h"
#include "draw/text_limits.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "platform/process.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// The two double-byte Asian character sets of FontInst::charSet.
constexpr uint16_t kDoubleByteCharSets[] = {128, 129};

using DeviceMeasure = KxResult (*)(DrawEnv*, const FontInst*, const char*, uint32_t, uint16_t, int32_t*,
                                   int32_t*);

// The device's answer in virtual units. A text taller than the whole device counts as one line.
void measureVirtual(DrawEnv* env, DeviceMeasure measure, bool clipWidth, const FontInst* font,
                    const char* text, uint16_t widthLimit, uint16_t wrapFlag, uint16_t* width,
                    uint16_t* height) {
  // The outputs are cleared before the device is checked, so without a device they read 0.
  if (width) *width = 0;
  if (height) *height = 0;
  if (!env) return;
  const int16_t deviceLimit = vdScaleWidth(env, wrap16(widthLimit));
  int32_t w = 0, h = 0;
  measure(env, font, text, saturate<uint32_t>(deviceLimit), wrapFlag, &w, &h);
  if (width) {
    // Clipping happens in device units, before the scaling back to virtual ones.
    if (clipWidth) w = std::min(w, widthOf(env->destRect));
    *width = wrap<uint16_t>(dvScaleWidth(env, saturate<int16_t>(w)));
  }
  if (height) {
    // On a device 600 units high, 598 is kept and 599 gives way to the height of one line. The sum
    // is 64-bit so that a huge height cannot overflow it.
    if (int64_t{h} + 2 > heightOf(env->destRect)) h = GetFontMetricHeight(env);
    *height = wrap<uint16_t>(dvScaleHeight(env, saturate<int16_t>(h)));
  }
}

// A limit of 0 or less means none: 500 against 300 gives 300, against 0 it stays 500.
int16_t limited(int16_t measured, const int16_t* limit) {
  return *limit > 0 ? std::min(measured, *limit) : measured;
}

// The multi-byte characters of a text in the current code page.
int32_t multiByteCharacters(const char*) { return 0; }
bool isLeadOrKatakana(char) { return kSystemHasDoubleByteText; }

}  // namespace

void Get2DTextSizeVirtual(DrawEnv* env, const FontInst* font, const char* text, uint16_t widthLimit,
                          uint16_t wrapFlag, uint16_t* width, uint16_t* height) {
  measureVirtual(env, Get2DTextSize, true, font, text, widthLimit, wrapFlag, width, height);
}

// Unlike Get2DTextSizeVirtual, leaves the width unclipped, so it may exceed the device's own.
void Get2DTextExactSizeVirtual(DrawEnv* env, const FontInst* font, const char* text, uint16_t widthLimit,
                               int16_t wrapFlag, uint16_t* width, uint16_t* height) {
  measureVirtual(env, Get2DTextExactSize, false, font, text, widthLimit, wrap16(wrapFlag), width, height);
}

// On entry `width` and `height` hold the limits and on return the sizes, so a caller that reuses
// the variables must set them again. The list ends at a null pointer. With a missing argument or
// an empty list the result is null and both stay as they were.
const char* GetLabelDimensions(DrawEnv* env, const char* const* labels, const FontInst* font, int16_t* width,
                               int16_t* height) {
  if (!env || !labels || !labels[0] || !font || !width || !height) return nullptr;
  // Selected before measuring, since GetFontMetricHeight, which measureVirtual may fall back on,
  // is passed no font.
  SetFont(env, font, 0, 0);
  const char* widest = labels[0];
  uint16_t maxWidth = 0, maxHeight = 0;
  for (const char* const* label = labels; *label; ++label) {
    uint16_t w = 0, h = 0;
    Get2DTextSizeVirtual(env, font, *label, kNoWidthLimit, 0, &w, &h);
    // Among equally wide labels the first one stays the widest.
    if (label == labels || w > maxWidth) {
      widest = *label;
      maxWidth = w;
    }
    maxHeight = std::max(maxHeight, h);
  }
  if (font->orientation == KX_TEXT_STACKED) {
    // One letter's width, and as many letters high as the widest label has bytes.
    uint16_t w = 0, h = 0;
    GetStringDimensions(env, font, "W", &w, &h);
    maxWidth = wrap<uint16_t>(dvScaleWidth(env, wrap16(w)));
    // With a letter 20 device units high, a widest label of 5 bytes gives 100, which is then
    // scaled to virtual units.
    maxHeight = wrap<uint16_t>(dvScaleHeight(env, saturate<int16_t>(int64_t{h} * std::strlen(widest))));
  }
  *width = limited(wrap16(maxWidth), width);
  *height = limited(wrap16(maxHeight), height);
  // This is the caller's own pointer from the list, not a copy.
  return widest;
}

KxResult Get1LabelDimensions(DrawEnv* env, const char* label, const FontInst* font, int16_t* width,
                             int16_t* height) {
  const char* const labels[] = {label, nullptr};
  if (!env || !label || !font || !width || !height) return E00_INVALID_NULL_ARG;
  // The result can be ignored: the checks above already cover what would make it null.
  GetLabelDimensions(env, labels, font, width, height);
  return E00_OK;
}

// Needs no device, as the size is estimated from the font and the labels alone. Either output may
// be null; without labels or a font neither is written.
void FastDimEstimate(const char* const* labels, const FontInst* font, uint16_t* width, uint16_t* height) {
  if (!labels || !font) return;
  const EstimatedSize size = estimatedLabelSize(labels, *font);
  if (width) *width = wrap<uint16_t>(size.width);
  if (height) *height = wrap<uint16_t>(size.height);
}

void Fast1DimEstimate(const char* label, const FontInst* font, uint16_t* width, uint16_t* height) {
  const char* const labels[] = {label, nullptr};
  if (label) FastDimEstimate(labels, font, width, height);
}

// Fits the title's stored box to its text: the top stays, the bottom follows the text's height,
// and the sides move evenly about the middle until a page edge stops them. The box in the graph is
// left alone; `box` is written only when the result is 1.
uint16_t FindBoxForText(DrawEnv* env, GraphPtr graph, int16_t object, const char* text, Box* box) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !box) return 0;
  const TitleLook& titles = graph->look.titles;
  const TextFonts& fonts = graph->look.fonts;
  const FontInst* font = nullptr;
  const TitlePlace* place = nullptr;
  switch (object) {
    case KX_OBJ_TITLE: font = &fonts.titleFont, place = &titles.title; break;
    case KX_OBJ_SUBTITLE: font = &fonts.subtitleFont, place = &titles.subtitle; break;
    case KX_OBJ_FOOTNOTE: font = &fonts.footnoteFont, place = &titles.footnote; break;
    default: return 0;
  }
  constexpr int16_t kTextLimit = 32000;
  constexpr int32_t kEdge = kPageEdge - 1;
  SetFont(env, font, 0, 0);
  int32_t w = 0, h = 0;
  // Measured directly rather than through measureVirtual, so the width is not clipped to the
  // device and a tall text keeps its height.
  Get2DTextSize(env, font, text, saturate<uint32_t>(vdScaleWidth(env, kTextLimit)), 1, &w, &h);
  const int32_t textWidth = dvScaleWidth(env, saturate<int16_t>(w));
  const int32_t textHeight = dvScaleHeight(env, saturate<int16_t>(h));

  Rect fitted = toRect(place->box);
  // Virtual y runs upwards: a top of 5000 and a text 900 high put the bottom at 4100.
  fitted.bottom = std::max(fitted.top - textHeight, -kEdge);
  // Negative when the box is wider than the text, which then shrinks it. Sides at -1000 and 1000
  // with a text 3000 wide give 500, so they move to -1500 and 1500.
  const int32_t grow = (textWidth - std::abs(fitted.right - fitted.left)) / 2;
  int32_t leftShift = grow;
  if (fitted.right + grow > kEdge) {
    // What the right side cannot take goes to the left. With the right side 100 short of kPageEdge
    // and a growth of 500, it moves by 99 and the left side by 900.
    leftShift = fitted.right + 2 * grow - kPageEdge;
    fitted.right = kEdge;
  } else {
    fitted.right += grow;
  }
  // A text wider than the page ends up with a box narrower than itself, held at both edges.
  fitted.left = std::max(fitted.left - leftShift, -kEdge);
  *box = toBox(fitted);
  return 1;
}

int16_t MBCExists(const char* text, int32_t length) {
  if (!text) return 0;
  int32_t count = 0;
  // Stops at `length` or at the terminator, whichever comes first; a length of 0 or less counts
  // nothing.
  for (int32_t i = 0; i < length && text[i]; ++i) count += isLeadOrKatakana(text[i]);
  if (count == 0) return 0;
  return count == multiByteCharacters(text) ? 2 : 1;
}

uint16_t IsFontMBCS(const FontInst* font) {
  if (!font) return 0;
  const char* face = font->faceName ? font->faceName : "";
  // A missing face name counts as empty, for which MBCExists gives 0, so the character set then
  // decides.
  if (MBCExists(face, int32_t(std::strlen(face))) != 0) return 1;
  return std::ranges::find(kDoubleByteCharSets, font->charSet) != std::end(kDoubleByteCharSets);
}

uint16_t GetSpectrumIndex(const void*) { return 0; }
