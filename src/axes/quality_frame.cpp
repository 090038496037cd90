// The frame bands of a quality object: rectangles across the plot between its range and its limits.
#include <optional>

#include "axes/along_across.h"
#include "axes/quality_axis.h"
#include "graph/device_binding.h"
#include "graph/frame_inset.h"
#include "graph/graph.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Splits the span between range1 and range2 at whichever limits are on and have a position, then
// paints the pieces over the plot's full cross extent, with labels where wanted. DrawQualityFrame
// settles the defaults in the caller's AxisQuality first, because the positions worked out next
// read the ranges and limits stored there. bandEdges works in offsets from the start of the axis,
// and the plot's own start is added only when the boxes are made. The rectangles are all drawn
// before the first label, so that a band doesn't cover a label.
constexpr int16_t kAllItems = KX_ALL;

// The bands as their ids and looks number them.
enum Band { kLowBand = 0, kMiddleBand = 1, kHighBand = 2, kLowOuterBand = 3, kHighOuterBand = 4 };

// The plot as the graph layer shrinks it into its frame, or as the depth look shifts it.
Box plotOf(DrawEnv* env, const Graph& graph) {
  Box r = graph.look.boxPlotFrame;
  const DepthLook& depth = graph.look.depth;
  if (!depth.bDepthLook) {
    r = insetFrame(graph, r);
  } else {
    r.left = wrap16(r.left + depth.ptDepthOffset.x);
    r.right = wrap16(r.right + depth.ptDepthOffset.x);
    r.top = wrap16(r.top + depth.ptDepthOffset.y);
    r.bottom = wrap16(r.bottom + depth.ptDepthOffset.y);
  }
  // One device pixel, so that the bands keep clear of the frame's left line.
  Rect virt{}, device{};
  DEGetVirtRect(env, &virt);
  DEGetDestRect(env, &device);
  const int64_t deviceWidth = std::abs(int64_t{device.right} - device.left);
  // Virtual units per device pixel: 32000 units shown on 800 pixels move the left edge by 40. The
  // zero test keeps an empty destination rectangle from causing a division by zero.
  if (deviceWidth != 0) r.left = wrap16(r.left + std::abs(int64_t{virt.right} - virt.left) / deviceWidth);
  return r;
}

struct BandEdges {
  std::optional<std::pair<int32_t, int32_t>> band[AxisQuality::kBandCount];
};

// Works from both ends inwards: a limit that has a position closes a band and becomes the starting
// edge of the next, so the outer limit must be handled before the inner one. With r1 = 1000, r2 =
// 0 and limits at 900, 700, 300 and 100, the bands are 1000 to 900, 900 to 700, 700 to 300, 300 to
// 100 and 100 to 0. With no limit at 900, the high band takes 1000 to 700.
BandEdges bandEdges(const Graph& graph, const AxisRecord& axis, const AxisQuality& q, double length,
                    int16_t r1, int16_t r2) {
  BandEdges edges;
  const bool descending = axis.bDescending != 0;
  // The default range1 is the axis's fTo, which is its low value when descending, so the two swap
  // to keep upper on the high values.
  int32_t upper = descending ? r2 : r1, lower = descending ? r1 : r2;
  const auto limitAt = [&](QualityLimit limit) {
    return qualityLimitPosition(graph, axis, q, limit, length);
  };
  if (const auto p = limitAt(QualityLimit::upperOuter)) edges.band[kHighOuterBand] = {upper, *p}, upper = *p;
  if (const auto p = limitAt(QualityLimit::upper)) edges.band[kHighBand] = {upper, *p}, upper = *p;
  if (const auto p = limitAt(QualityLimit::lowerOuter)) edges.band[kLowOuterBand] = {*p, lower}, lower = *p;
  if (const auto p = limitAt(QualityLimit::lower)) edges.band[kLowBand] = {*p, lower}, lower = *p;
  edges.band[kMiddleBand] = {upper, lower};
  return edges;
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DrawQualityFrame(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation, uint16_t side,
                          AxisQuality* quality, uint16_t) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !axis || !quality) return E00_INVALID_NULL_ARG;
  AxisQuality& q = *quality;
  settleQualityDefaults(q, *axis);
  const Box plot = plotOf(env, *graph);
  const AlongAcross map = AlongAcross::of(orientation);
  const double length = map.alongEnd(plot) - map.alongStart(plot);
  const int16_t base = map.alongStart(plot);
  const std::optional<int16_t> r1 = qualityPosition(*axis, q.range1, length);
  const std::optional<int16_t> r2 = qualityPosition(*axis, q.range2, length);
  // If either end of the range has no position there is nothing to divide, so nothing is drawn and
  // 0 is returned.
  if (!r1 || !r2) return 0;
  const BandEdges edges = bandEdges(*graph, *axis, q, length, *r1, *r2);

  Box boxes[AxisQuality::kBandCount]{};
  for (int band = 0; band < AxisQuality::kBandCount; ++band) {
    if (!edges.band[band]) continue;
    // A pair may run either way, hence min and max: offsets 1000 and 900 on a base of 500 give
    // 1400 to 1500.
    const auto [e, f] = *edges.band[band];
    boxes[band] = map.box(truncate16(base + std::min(e, f)), truncate16(base + std::max(e, f)),
                          map.acrossLow(plot), map.acrossHigh(plot));
  }
  for (const int band : {kMiddleBand, kHighBand, kLowBand, kHighOuterBand, kLowOuterBand}) {
    if (!edges.band[band]) continue;
    const Box& b = boxes[band];
    DrawRect(env, &q.bandArea[band], &q.outline, b.left, b.top, b.right, b.bottom,
             GetQualityZoneObjectID(axis, static_cast<int16_t>(band), 1), kAllItems, kAllItems, nullptr, 0);
  }
  constexpr uint16_t kLabelIds[kQualityAxisCount] = {KX_OBJ_Y1_QUALITY_LABEL, KX_OBJ_Y2_QUALITY_LABEL,
                                                     KX_OBJ_X_QUALITY_LABEL};
  const uint16_t objectId = kLabelIds[qualityAxisOf(*axis)];
  KxResult result = 0;
  for (const int band : {kMiddleBand, kLowBand, kHighBand, kLowOuterBand, kHighOuterBand}) {
    if (!q.showLabel[band] || !edges.band[band]) continue;
    const Box& b = boxes[band];
    FontInst* font = FixupIfLabelWasHilited(graph, static_cast<int16_t>(objectId), static_cast<int16_t>(band),
                                            kAllItems, &q.labelFont);
    // The label stands at the band's mid height whatever the orientation, and the side mode places
    // it relative to the left and right edges.
    result = DrawQualityLabelAtY(env, graph, side, font, static_cast<int16_t>((b.top + b.bottom) / 2), b.left,
                                 b.right, objectId, static_cast<uint16_t>(band),
                                 static_cast<int16_t>(q.labelSide), q.labelText[band]);
  }
  return result;
}
