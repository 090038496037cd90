/*
 * Places a label's text in two stages, both in device units. placementOf takes the caller's
 * placement from the extra data or derives one from the label's virtual box; layOutLabel then
 * aligns the measured text in such a box. reportTextBox writes the text's box back into the same
 * extra data and leaves the rest of the placement as it was.
 */
#include "draw/generic/label_box.h"

#include <cstring>

#include "kxsdk/drawing.h"
#include "runtime/geometry/shapes.h"

namespace kx {

// alignedStart serves both axes but tests only the horizontal constants, so the vertical ones must
// have the same values.
static_assert(int{KX_TEXT_CENTER} == KX_TEXT_MIDDLE && int{KX_TEXT_RIGHT} == KX_TEXT_BOTTOM);

// Extra data need not be aligned, so it is copied.
std::optional<LabelPlacement> passedPlacement(const void* extra, uint16_t extraSize) {
  if (!extra || extraSize != sizeof(LabelPlacement)) return std::nullopt;
  LabelPlacement placement;
  std::memcpy(&placement, extra, sizeof placement);
  return placement;
}

LabelPlacement placementOf(const DrawEnv& env, const Box& box, const void* extra, uint16_t extraSize) {
  if (const auto passed = passedPlacement(extra, extraSize)) return *passed;
  Rect rect = toRect(box);
  vCheckRect(&env, &rect);
  rect = env.toDevice()(rect);
  // Halving up from the bottom edge is what rounds downwards: top 10 and bottom 15 give 15 - 2 =
  // 13.
  const Point middle{rect.left + (rect.right - rect.left) / 2, rect.bottom + (rect.top - rect.bottom) / 2};
  return {.anchor = middle, .box = rect};
}

void reportTextBox(void* extra, uint16_t extraSize, const Rect& textBox) {
  auto placement = passedPlacement(extra, extraSize);
  if (!placement) return;
  placement->box = textBox;
  std::memcpy(extra, &*placement, sizeof *placement);
}

int32_t frameMargin(const FontInst& font, double lineHeight) {
  const uint16_t style = font.fancyBox.style;
  return style == KX_FRAME_NONE ? 0 : truncate32(lineHeight * FancyBoxMarginFactor(style));
}

int32_t alignedStart(uint16_t alignment, int32_t low, int32_t high, int32_t extent) {
  // The sum needs 64 bits, since two 32-bit edges can overflow. Edges 10 and 110 with an extent of
  // 40 give 40 here, and 70 at the right.
  if (alignment == KX_TEXT_CENTER) return wrap32((int64_t{low} + high - extent) / 2);
  return alignment == KX_TEXT_RIGHT ? wrappingSubtract(high, extent) : low;
}

LabelBoxes layOutLabel(const FontInst& font, const Rect& box, Point size, int32_t lineHeight) {
  const int32_t margin = frameMargin(font, lineHeight);
  const int32_t width = wrappingSubtract(size.x, margin);
  const int32_t height = wrappingSubtract(size.y, margin);
  Rect inner = box;
  xInsetRect(&inner, wrap16(margin / 2), wrap16(margin / 2));

  Rect text = box;
  // The width without the margin is compared with the whole box, so a text slightly wider than
  // `inner` is still aligned by `inner`.
  const bool narrow = width < widthOf(box);
  const Rect& room = narrow ? inner : box;
  text.left = alignedStart(font.hAlign, room.left, room.right, width);
  text.right = wrappingAdd(text.left, width);
  // Both ends are truncated toward zero, which loses a unit when they lie on either side of it.
  if (!narrow && font.hAlign == KX_TEXT_CENTER)
    text.right = wrap32((int64_t{box.left} + box.right + width) / 2);
  if (height < heightOf(box)) {
    text.top = alignedStart(font.vAlign, inner.top, inner.bottom, height);
    text.bottom = wrappingAdd(text.top, height);
  }
  return {inner, text};
}

}  // namespace kx
