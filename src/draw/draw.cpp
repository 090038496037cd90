/*
 * Unpacks references, spans and slice shapes into the flat argument lists of the device-level
 * drawing functions and hands their result codes back. KX_SPREAD supplies the ids that close most
 * of those lists. Point counts travel in 16 bits, so a long polyline is cut into pieces, while a
 * polygon or path that is too long is refused before its count is narrowed. Beside the drawing
 * calls stand two measures, which tell how far a line's ends or a text's ink run past their
 * nominal extent.
 */
#include "draw/draw.h"

#include <algorithm>
#include <cstring>

#include "draw/bitmap/colours.h"
#include "draw/bitmap/line_ends.h"
#include "draw/vector/text.h"
#include "graph/detection/device_ink.h"
#include "graph/instances.h"
#include "kxsdk/geometry.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

// The last five arguments of a drawing call.
#define KX_SPREAD(ids) (ids).object, (ids).series, (ids).group, (ids).extra(), (ids).extraSize()

namespace kx {

Result drawLine(DrawEnv& env, const LineInst* line, Point16 from, Point16 to, const DrawIds& ids) {
  return DrawLine(&env, line, from.x, from.y, to.x, to.y, KX_SPREAD(ids));
}

int lineEndReach(const DrawEnv& env, const LineInst& line) {
  if (!isVisible(&line)) return 0;
  if (env.kind == DeviceKind::bitmap) {
    // Lays a level trial line from 0 to `width` and sees what the bitmap device makes of its ends.
    // Discs add their radius, rounded up, so a width of 5 reaches 3. Otherwise the start may have
    // moved left of 0: a start at -2 reaches 2, an unmoved one 0.
    const int width = bmpLinePixels(env, line.width);
    const BitmapLineEnds ends = bmpLineEnds({0, 0}, {width, 0}, width, capOf(line));
    return ends.discs ? (width + 1) / 2 : -ends.from.x;
  }
  // The cairo device's round and square ends reach half the stroke's width on; the vector device's none.
  const std::optional<double> pixels = strokedPixels(&env, line.width);
  if (!pixels || strokedEnds(&env, &line).cap == KX_CAP_BUTT) return 0;
  // The fraction goes first and an odd width then rounds up: 4.6 pixels count as 4 and reach 2, 5
  // pixels reach 3.
  return (static_cast<int>(*pixels) + 1) / 2;
}

TextOverhang textInkOverhang(DrawEnv& env, const char* text, int32_t measured) {
  if (env.kind != DeviceKind::vector) return {};
  const std::optional<VecInkRun> ink = VecTextInk(env, text);
  // Written as a negated comparison so that a NaN bound counts as no ink too.
  if (!ink || !(ink->end > ink->start)) return {};
  // Ink from -1.5 to 42 in a text measured 40 wide overhangs by 1.5 before and 2 after. Ink that
  // stays inside the box gives 0, not a negative overhang.
  return {std::max(0.0, -ink->start), std::max(0.0, ink->end - measured)};
}

Result drawPolyline(DrawEnv& env, const LineInst* line, Points points, const DrawIds& ids) {
  // Moves on by one point less than a full piece, so that neighbouring pieces share a point and
  // the line has no gap. Of 40000 points, the first call draws indices 0 to 32766 and the second
  // starts again at 32766 with the 7234 that are left.
  for (;; points = points.subspan(kMaxPolygonPoints - 1)) {
    const int16_t count = saturate<int16_t>(points.size());
    KX_TRY(DrawPolyline(&env, nullptr, line, nullptr, count, points.data(), KX_SPREAD(ids)));
    if (points.size() <= kMaxPolygonPoints) return E00_OK;
  }
}

Result drawArc(DrawEnv& env, const LineInst* line, const Rect& box, Point start, Point end,
               const DrawIds& ids) {
  return DrawArc(&env, line, &box, &start, &end, KX_SPREAD(ids));
}

Result drawRect(DrawEnv& env, const AreaInst* area, const LineInst* line, const Box& box,
                const DrawIds& ids) {
  return DrawRect(&env, area, line, box.left, box.top, box.right, box.bottom, KX_SPREAD(ids));
}

Result drawDeviceRect(DrawEnv& env, const AreaInst* area, const LineInst* line, const Rect& rect,
                      const DrawIds& ids) {
  const Box box = toBox(rect);
  return DrawRectDevice(&env, area, line, box.left, box.top, box.right, box.bottom, KX_SPREAD(ids));
}

Result drawEllipse(DrawEnv& env, const AreaInst* area, const LineInst* line, const Box& box,
                   const DrawIds& ids) {
  return DrawEllipse(&env, area, line, box.left, box.top, box.right, box.bottom, KX_SPREAD(ids));
}

Result drawPolygon(DrawEnv& env, const AreaInst* area, const LineInst* line, Points points,
                   const DrawIds& ids) {
  // Must come before wrap16, as a larger count does not fit in an int16_t. Unlike a polyline, a
  // filled outline cannot be cut into runs of points without changing its shape, so it is refused.
  if (points.size() > kMaxPolygonPoints) return E00_RANGE_ERROR;
  return DrawPolygon(&env, area, line, nullptr, wrap16(points.size()), points.data(), KX_SPREAD(ids), 0);
}

Result drawPath(DrawEnv& env, const AreaInst* area, const LineInst* line, Path path, const DrawIds& ids) {
  // The count is unsigned here, so a path may have up to 65535 elements. DrawPath takes no extra
  // data, and what the ids carry of it is not passed on.
  if (path.size() > UINT16_MAX) return E00_RANGE_ERROR;
  return DrawPath(&env, area, line, wrap<uint16_t>(path.size()), path.data(), ids.object, ids.series,
                  ids.group);
}

Result drawSlice(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                 const DrawIds& ids) {
  return DrawSlice(&env, area, line, &slice.box, &slice.start, &slice.end, slice.fillPercent, KX_SPREAD(ids));
}

Result drawSliceFace(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                     Point rim, const DrawIds& ids) {
  // `rim` takes the place of both slice.start and slice.end, which are not read here; drawing both
  // side faces takes two calls.
  return DrawSliceFace(&env, area, line, &slice.box, &rim, slice.depth, slice.fillPercent, KX_SPREAD(ids));
}

Result drawSliceCrust(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                      const DrawIds& ids) {
  return DrawSliceCrust(&env, area, line, &slice.box, &slice.start, &slice.end, slice.depth,
                        slice.fillPercent, KX_SPREAD(ids));
}

Result drawSliceRing(DrawEnv& env, const AreaInst* area, const LineInst* line, const SliceShape& slice,
                     const DrawIds& ids) {
  return DrawSliceRing(&env, area, line, &slice.box, &slice.start, &slice.end, slice.depth, slice.fillPercent,
                       KX_SPREAD(ids));
}

Result drawPolygonShadow(DrawEnv& env, const DropShadowInst& shadow, Points points) {
  if (points.size() > kMaxPolygonPoints) return E00_RANGE_ERROR;
  return DrawPolygonShadow(&env, &shadow, wrap16(points.size()), points.data());
}

Result drawLabel(DrawEnv& env, const FontInst& font, const Box& box, const char* text, const DrawIds& ids) {
  // A placement is the only extra data that a device writes to.
  if (ids.extraSize() == sizeof(LabelPlacement)) {
    // The device gets a copy to write to, so the caller's const extra data stays as it was and the
    // text's box is dropped. Callers that want that box use the overload with a placement. An
    // extra of this size must point to a whole LabelPlacement.
    LabelPlacement placement;
    std::memcpy(&placement, ids.extra(), sizeof placement);
    return drawLabel(env, font, box, text, ids, placement);
  }
  return DrawLabel(&env, &font, &box, text, ids.object, ids.series, ids.group, const_cast<void*>(ids.extra()),
                   ids.extraSize());
}

Result drawLabel(DrawEnv& env, const FontInst& font, const Box& box, const char* text, const DrawIds& ids,
                 LabelPlacement& placement) {
  // The placement goes in place of the ids' own extra data, which is ignored here.
  return DrawLabel(&env, &font, &box, text, ids.object, ids.series, ids.group, &placement, sizeof placement);
}

}  // namespace kx
