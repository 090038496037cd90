// The largest font size at which a set of labels fits a box. Only the widest label is measured, at sizes
// that step down from an estimate of its length. Which label is widest and whether it fits are judged by a
// measure that every device shares (the nominal one, or the common faces' reach for a text in a cell), so
// that every device takes the same size; the size found is then measured by the device.
#include <algorithm>
#include <cstring>

#include "draw/env.h"
#include "draw/font_fit.h"
#include "draw/nominal_text.h"
#include "graph/instances.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "runtime/scope.h"

using namespace kx;

namespace {

// The device height below which the search gives up.
constexpr int32_t kSmallestHeight = 4;
constexpr int16_t kProbeHeight = 10;

struct FitSearch {
  DrawEnv* env;
  FontInst& font;
  const char* label;
  int16_t minimum, maximum;
  Point box;  // Device units.
  FitMeasure measure;

  void sizeFor(int32_t height) {
    const int16_t size = std::max(minimum, dvScaleHeight(env, saturate<int16_t>(height)));
    font.size = size < maximum ? size : maximum;
    const GlobalFontInfo& info = env->globalFontInfo;
    if (info.setsFitMode) font.fitMode = info.plainFit ? 0 : 2;
  }
  bool fits() const {
    NominalExtent e = nominalTurnedExtent(env, font, label);
    // The label's length, along its lines, by the common faces' reach where that is the measure.
    if (measure == FitMeasure::faceReach)
      (isQuarterTurned(font) ? e.height : e.width) = faceReach(env, font, label);
    return e.width <= box.x && e.height <= box.y;
  }
  // The device's own measure of the label at the size found.
  Point measured() {
    SetFont(env, &font, 0, 0);
    uint16_t w = 0, h = 0;
    GetStringDimensions(env, &font, label, &w, &h);
    return isQuarterTurned(font) ? Point{h, w} : Point{w, h};
  }
};

}  // namespace

void kx::fitLabelsToBox(DrawEnv* env, const char* const* labels, FontInst* font, uint16_t* width,
                        uint16_t* height, int16_t minimum, int16_t maximum, FitMeasure measure) {
  if (!env || !labels || !labels[0] || !font || !width || !height) return;
  font->size = dvScaleHeight(env, kProbeHeight);
  const char* widest = labels[0];
  int32_t widestWidth = -1;
  for (const char* const* label = labels; *label; ++label) {
    const int32_t w = measure == FitMeasure::faceReach ? faceReach(env, *font, *label)
                                                       : nominalTextExtent(env, *font, *label).width;
    if (w > widestWidth) widestWidth = w, widest = *label;
  }
  Point box{*width, *height};
  vdScalePoint(env, &box);
  const int32_t length = int32_t(std::strlen(widest));
  if (length == 0) {
    *width = *height = 0;
    return;
  }
  // A character is about 0.4 of the font's height.
  int32_t estimate = isQuarterTurned(*font) ? std::min(box.x, box.y / length * 5 / 2)
                                            : std::min(box.y, box.x / length * 5 / 2);
  estimate = std::max(estimate, kSmallestHeight);
  const int32_t step = std::max(estimate / 8, 1);

  FitSearch search{env, *font, widest, minimum, maximum, box, measure};
  const int32_t first = estimate;
  search.sizeFor(estimate);
  while (!search.fits()) {
    if (estimate - step < kSmallestHeight || font->size < minimum || font->size > maximum) break;
    estimate -= step;
    search.sizeFor(estimate);
  }
  // The last step down may pass over most of a pixel at which the label still fits: the size it fits at
  // is taken up again towards the one above, which it did not fit at.
  if (measure == FitMeasure::faceReach && estimate < first && search.fits()) {
    const int16_t fitted = font->size;
    search.sizeFor(estimate + step);
    const int16_t above = font->size;
    fitFontSize(*font, fitted, int16_t(above - 1), fitted, [&] { return search.fits(); });
  }
  // A device that sets each glyph on whole pixels may draw the label longer than the nominal measure found
  // it: a label grown to the whole of its box then runs past the box's end, off the picture where the box
  // ends at its edge, by a glyph's start or end. Where the nominal size fits, it steps down by a pixel of
  // height until the label's length with every character rounded to whole pixels holds too, never below
  // the least size. That length is the same on every device, which so take the same size, where stepping
  // down by each device's own measure left cairo's scale labels a pixel smaller than the others'.
  if (measure == FitMeasure::wholePixels && search.fits()) {
    estimate = std::min<int32_t>(estimate, vdScaleHeight(env, font->size));
    const int32_t room = isQuarterTurned(*font) ? box.y : box.x;
    while (wholePixelLength(env, *font, widest) > room && font->size > minimum &&
           estimate - 1 >= kSmallestHeight)
      search.sizeFor(--estimate);
  }
  Point extent = search.measured();
  dvScalePoint(env, &extent);
  *width = wrap<uint16_t>(extent.x);
  *height = wrap<uint16_t>(extent.y);
}

void FindLabelBestFit(DrawEnv* env, const char* const* labels, FontInst* font, uint16_t* width,
                      uint16_t* height, int16_t minimum, int16_t maximum, int16_t) {
  fitLabelsToBox(env, labels, font, width, height, minimum, maximum, FitMeasure::wholePixels);
}

void Find1LabelBestFit(DrawEnv* env, const char* label, FontInst* font, uint16_t* width, uint16_t* height) {
  const char* const labels[] = {label, nullptr};
  if (label) FindLabelBestFit(env, labels, font, width, height, 0, 16000, 0);
}
