// A value axis beside its plot: grid lines, labels, quality bars, axis lines and the base line.
#include <cmath>

#include "axes/along_across.h"
#include "axes/axis_labels.h"
#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "axes/quality_axis.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/result.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// One major interval across the plot: its ends along the axis and the plot's edges across it.
struct Interval {
  int16_t start, end, lowEdge, highEdge;
};

// Minor lines within a quarter step of either end are left out. The first interval is laid out from its
// end, so that its lines keep their places whatever the interval's length.
Result DrawLinearMinorGrid(DrawEnv* env, GraphPtr graph, AxisRecord* axis, const Interval& interval,
                           int32_t orientation, double minorLength, bool first, uint16_t intervalIndex) {
  double position = first ? interval.end - minorLength : interval.start + minorLength;
  const double step = first ? -minorLength : minorLength;
  const double quarter = minorLength / 4;
  int16_t index = wrap16(intervalIndex * 128);
  Result r = E00_OK;
  while (r == E00_OK && interval.start + quarter < position && position < interval.end - quarter) {
    r = DrawNumGridLine(env, graph, &axis->minor, static_cast<int16_t>(axis->side), truncate16(position),
                        interval.lowEdge, interval.highEdge, orientation, index, index);
    ++index;
    position += step;
  }
  return r;
}

// The digits of the axis's minor strings, at log10 of each within the decade.
Result DrawLogMinorGrid(DrawEnv* env, GraphPtr graph, AxisRecord* axis, const Interval& interval,
                        int32_t orientation) {
  const char* digits = GetMinorLogStr(axis);
  Result r = E00_OK;
  int16_t k = 0;
  for (const char* d = digits; d && *d && r == E00_OK; ++d, ++k) {
    if (*d < '1' || *d > '9') continue;
    double f = std::log10(*d - '0');
    if (axis->bDescending) f = 1 - f;
    const int16_t position = truncate16(interval.start + (interval.end - interval.start) * f);
    r = DrawNumGridLine(env, graph, &axis->minor, static_cast<int16_t>(axis->side), position,
                        interval.lowEdge, interval.highEdge, orientation, k, k);
  }
  return r;
}

struct AxisQualityRef {
  AxisQuality* quality = nullptr;  // Null when the axis has none in use.
  uint16_t labelObject = 0;
};

// The quality object whose bar stands beside the axis: Y1's, Y2's or X's, when it is switched on.
AxisQualityRef qualityBarOf(Graph& graph, const AxisRecord& axis) {
  switch (axis.idAxisLine) {
    case KX_OBJ_Y1_AXIS_LINE: return {&graph.axisQuality[kQualityY1], KX_OBJ_Y1_QUALITY_LABEL};
    case KX_OBJ_Y2_AXIS_LINE: return {&graph.axisQuality[kQualityY2], KX_OBJ_Y2_QUALITY_LABEL};
    case KX_OBJ_X_AXIS_LINE: return {&graph.axisQuality[kQualityX], KX_OBJ_X_QUALITY_LABEL};
    default: return {};
  }
}

// For the limits-only test every axis but Y1 and Y2 goes by X's object.
const AxisQuality& limitsQualityOf(const Graph& graph, const AxisRecord& axis) {
  if (axis.idAxisLine == KX_OBJ_Y1_AXIS_LINE) return graph.axisQuality[kQualityY1];
  if (axis.idAxisLine == KX_OBJ_Y2_AXIS_LINE) return graph.axisQuality[kQualityY2];
  return graph.axisQuality[kQualityX];
}

bool barOnLowSide(const AxisQuality& q) {
  return q.barSide == QualityBarSide::low || q.barSide == QualityBarSide::both;
}
bool barOnHighSide(const AxisQuality& q) {
  return q.barSide == QualityBarSide::high || q.barSide == QualityBarSide::both;
}

ScaleLabels* buildLabels(GraphPtr graph, DataAccessor* accessor, AxisRecord* axis, const AxisDataRecord& data,
                         double length, bool normalScale, int32_t orientation) {
  if (!normalScale)
    return BuildQualityScaleLabels(graph, accessor, axis, length, data.bLogScale, data.nLabelFormat,
                                   &data.labelFormat, orientation);
  if (axis->bOddSteps == 0)
    return BuildNumScaleLabels(graph, accessor, axis, length, data.bLogScale, data.nLabelFormat,
                               &data.labelFormat);
  return BuildOddNumScaleLabels(graph, accessor, axis, length, data.bLogScale, data.nLabelFormat,
                                &data.labelFormat);
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DoNumAxis(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                   AxisDataRecord* data, Box* plotBox, int16_t, uint32_t orientationWord) {
  if (!env || !graph || !axis || !data || !plotBox) return E00_INVALID_NULL_ARG;
  const int32_t orientation = static_cast<int32_t>(orientationWord);
  const AlongAcross map = AlongAcross::of(orientation);
  const bool vertical = map.vertical;
  const Box& box = *plotBox;
  const int16_t from = map.alongStart(box), to = map.alongEnd(box);
  const int16_t e0 = map.acrossLow(box), e1 = map.acrossHigh(box);
  const int16_t length = wrap16(to - from);
  const int16_t side = static_cast<int16_t>(axis->side);
  const bool lowSide = axis->side == AxisSide::low || axis->side == AxisSide::both;
  const bool highSide = axis->side == AxisSide::high || axis->side == AxisSide::both;

  // Lipstick and overlapping bars below 0 always show where their risers start.
  const bool forcedBaseLine = axis->idAxisLine == KX_OBJ_Y1_AXIS_LINE &&
                              (IsLipStickGraph(graph) || IsOverlappingBarsGraph(graph)) &&
                              axis->fScaleMin < 0;

  Result r = E00_OK;
  // The first failure is the answer; after a cancel nothing more is drawn.
  const auto keep = [&r](Result next) {
    if (r == E00_OK) r = next;
  };
  const auto cancelled = [&r] { return r == E00_USER_BREAK; };

  if (axis->wFlags != 0) {
    const AxisQuality& limits = limitsQualityOf(*graph, *axis);
    const bool normalScale = !(limits.enabled && limits.limitsOnly);
    ScaleLabels* list = buildLabels(graph, accessor, axis, *data, length, normalScale, orientation);
    if (!list) return E00_MEM_ERROR;
    const ScopeExit destroyList([list] { DestroyScaleLabels(list); });
    const int16_t* t = list->tickPositions;
    const int16_t n = std::max<int16_t>(axis->nMajor, 0);

    if ((axis->wFlags & kShowMajorGrid) && normalScale && t) {
      // A visible frame border stands where the first grid line would.
      const int first = isVisible(findLineSlot(graph->look, LineSlot::frame)) ? 1 : (axis->gridAtMin ? 0 : 1);
      const int last = axis->gridAtMax ? n + 1 : n;
      for (int i = first; i <= last && r == E00_OK; ++i)
        r = DrawNumGridLine(env, graph, &axis->major, side, wrap16(from + t[i]), e0, e1, orientation,
                            wrap16(i), wrap16(i));
    }

    if ((axis->wFlags & kShowMinorGrid) && r == E00_OK && normalScale && t) {
      const int first = axis->gridAtMin ? 0 : 1;
      const int last = axis->gridAtMax ? n : n - 1;
      const int minorCount = std::max<int16_t>(data->minorCount, 0);
      const double span = axis->fScaleMax - axis->fScaleMin;
      const double minorLength = axis->fMajorStep / (minorCount + 1) / span * length;
      for (int i = first; i <= last && r == E00_OK; ++i) {
        const Interval interval{wrap16(from + t[i]), wrap16(from + t[i + 1]), e0, e1};
        if (data->bLogScale) {
          r = DrawLogMinorGrid(env, graph, axis, interval, orientation);
        } else if (std::isfinite(minorLength) && minorLength > 0 && from <= interval.start &&
                   interval.end <= to) {
          r = DrawLinearMinorGrid(env, graph, axis, interval, orientation, minorLength, i == 0,
                                  static_cast<uint16_t>(i));
        }
      }
    }

    const AxisQualityRef bar = qualityBarOf(*graph, *axis);
    const AxisQuality* q = bar.quality && bar.quality->enabled ? bar.quality : nullptr;
    const double aspect = GetDeviceAspect(env);
    const int16_t barWidth = q ? q->barWidth : 0, barGap = q ? q->barGap : 0;
    // How far a horizontal axis's labels move out past the bar.
    const int16_t lowShift = truncate16(barWidth / aspect + barGap / aspect);
    const int16_t highShift = bar.labelObject == KX_OBJ_X_QUALITY_LABEL
                                  ? wrap16(truncate16(barWidth / aspect) + truncate16(barGap / aspect))
                                  : lowShift;

    if (lowSide && !cancelled()) {
      Box labelBox = box;
      if (q && barOnLowSide(*q)) {
        if (vertical)
          labelBox.left = wrap16(labelBox.left - barWidth - barGap);
        else
          labelBox.bottom = wrap16(labelBox.bottom - lowShift);
      }
      labelBox.left = std::min(labelBox.left, box.left);
      labelBox.bottom = std::min(labelBox.bottom, box.bottom);
      if (axis->wFlags & kShowAxisLabels)
        keep(DrawAxisLabels(nullptr, env, graph, axis->pFont, axis, 0, &labelBox, list, orientation, 1,
                            accessor, 0, 0, 0));
    }
    if (highSide && r == E00_OK) {
      Box labelBox = box;
      if (q && barOnHighSide(*q)) {
        if (vertical)
          labelBox.right = wrap16(labelBox.right + barWidth + barGap);
        else
          labelBox.top = wrap16(labelBox.top + highShift);
      }
      labelBox.right = std::max(labelBox.right, box.right);
      labelBox.top = std::max(labelBox.top, box.top);
      if (axis->wFlags & kShowAxisLabels)
        keep(DrawAxisLabels(nullptr, env, graph, axis->pFont, axis, 1, &labelBox, list, orientation, 1,
                            accessor, 0, 0, 0));
    }

    // The bars' answers are not the axis's.
    if (q && !cancelled()) {
      AxisQuality* quality = bar.quality;
      if (barOnLowSide(*q) || q->barSide == QualityBarSide::none) {
        if (vertical) {
          DrawQualityAxis(env, graph, axis, 1, 0, quality, bar.labelObject, wrap16(e0 - barWidth - barGap),
                          box.top, wrap16(e0 - barGap), box.bottom);
        } else {
          const int16_t b = wrap16(box.bottom - lowShift);
          DrawQualityAxis(env, graph, axis, 0, 0, quality, bar.labelObject, box.left,
                          truncate16(b + barWidth / aspect), box.right, b);
        }
      }
      if (barOnHighSide(*q)) {
        if (vertical) {
          DrawQualityAxis(env, graph, axis, 1, 1, quality, bar.labelObject, wrap16(e1 + barGap), box.top,
                          wrap16(e1 + barGap + barWidth), box.bottom);
        } else {
          const int16_t top = wrap16(box.top + highShift);
          DrawQualityAxis(env, graph, axis, 0, 1, quality, bar.labelObject, box.left, top, box.right,
                          truncate16(top - barWidth / aspect));
        }
      }
    }
  }

  // The axis lines go over the grid and the labels; the base line over everything.
  if (r == E00_OK) r = DoAxisBodyLine(env, graph, axis, plotBox, orientation);
  if (r == E00_OK && (axis->baseLine.show || forcedBaseLine)) {
    const uint16_t layout = graph->look.type.nRiserLayout;
    const double value = layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT ? 0.0 : axis->baseValue;
    int16_t p = 0;
    const int16_t where = NumWhereBounds(value, axis->fFrom, axis->fTo, length, &p);
    if (where == 0 || forcedBaseLine)
      r = DrawNumGridLine(env, graph, &axis->baseLine, side, wrap16(from + p), e0, e1, orientation, 0, 0);
  }
  return r;
}
