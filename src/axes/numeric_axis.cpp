// A value axis beside its plot: grid lines, labels, quality bars, axis lines and the base line.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "axes/along_across.h"
#include "axes/axis_labels.h"
#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "axes/numeric_scale.h"
#include "axes/quality_axis.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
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

// The minor lines of major interval `i` (counted along the axis from its start) of a scale stepped by whole
// months, at their calendar places; those at or beyond the interval's ends are left out.
Result DrawCalendarMinorGrid(DrawEnv* env, GraphPtr graph, AxisRecord* axis, const Interval& interval,
                             int32_t orientation, int i, int count, int16_t axisStart, double length) {
  const bool descending = axis->bDescending != 0;
  const int j = descending ? axis->nMajor - i : i;  // the interval by value
  const double span = axis->fScaleMax - axis->fScaleMin;
  const double from = calendarTick(*axis, j), to = calendarTick(*axis, j + 1);
  int16_t index = wrap16(i * 128);
  Result r = E00_OK;
  for (int k = 1; k <= count && r == E00_OK; ++k) {
    const double value = calendarMinorTick(*axis, j, k, count);
    if (!(value > from && value < to)) continue;
    const double share = descending ? (axis->fScaleMax - value) / span : (value - axis->fScaleMin) / span;
    r = DrawNumGridLine(env, graph, &axis->minor, static_cast<int16_t>(axis->side),
                        truncate16(axisStart + share * length), interval.lowEdge, interval.highEdge,
                        orientation, index, index);
    ++index;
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

// One drawing of a value axis beside its plot box: what every step reads.
struct NumAxisPass {
  DataAccessor* accessor;
  DrawEnv* env;
  GraphPtr graph;
  AxisRecord* axis;
  AxisDataRecord* data;
  const Box& box;
  int32_t orientation;
  bool vertical;
  int16_t from, to;  // Along the axis.
  int16_t e0, e1;    // The plot's low and high edges across it.
  int16_t length;
  int16_t side;

  static NumAxisPass of(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                        AxisDataRecord* data, const Box& box, int32_t orientation) {
    const AlongAcross map = AlongAcross::of(orientation);
    const int16_t from = map.alongStart(box), to = map.alongEnd(box);
    return {.accessor = accessor,
            .env = env,
            .graph = graph,
            .axis = axis,
            .data = data,
            .box = box,
            .orientation = orientation,
            .vertical = map.vertical,
            .from = from,
            .to = to,
            .e0 = map.acrossLow(box),
            .e1 = map.acrossHigh(box),
            .length = wrap16(to - from),
            .side = static_cast<int16_t>(axis->side)};
  }
  bool lowSide() const { return axis->side == AxisSide::low || axis->side == AxisSide::both; }
  bool highSide() const { return axis->side == AxisSide::high || axis->side == AxisSide::both; }
};

// Ticks `t` are offsets from the axis start; n is the count of interior ticks.
Result drawMajorGrid(const NumAxisPass& pass, const int16_t* t, int n) {
  AxisRecord& axis = *pass.axis;
  // A visible frame border stands where the first grid line would.
  const int first = isVisible(findLineSlot(pass.graph->look, LineSlot::frame)) ? 1 : (axis.gridAtMin ? 0 : 1);
  const int last = axis.gridAtMax ? n + 1 : n;
  Result r = E00_OK;
  for (int i = first; i <= last && r == E00_OK; ++i)
    r = DrawNumGridLine(pass.env, pass.graph, &axis.major, pass.side, wrap16(pass.from + t[i]), pass.e0,
                        pass.e1, pass.orientation, wrap16(i), wrap16(i));
  return r;
}

Result drawMinorGrid(const NumAxisPass& pass, const int16_t* t, int n) {
  AxisRecord& axis = *pass.axis;
  const int first = axis.gridAtMin ? 0 : 1;
  const int last = axis.gridAtMax ? n : n - 1;
  const int minorCount = std::max<int16_t>(pass.data->minorCount, 0);
  const double span = axis.fScaleMax - axis.fScaleMin;
  const double minorLength = axis.fMajorStep / (minorCount + 1) / span * pass.length;
  // Minor lines closer than one unit would fall on each other: a count near 32767 would draw hundreds of
  // millions of them at the same places. Then the axis has none.
  const bool spaced = std::isfinite(minorLength) && minorLength >= 1;
  Result r = E00_OK;
  for (int i = first; i <= last && r == E00_OK; ++i) {
    const Interval interval{wrap16(pass.from + t[i]), wrap16(pass.from + t[i + 1]), pass.e0, pass.e1};
    if (pass.data->bLogScale) {
      r = DrawLogMinorGrid(pass.env, pass.graph, &axis, interval, pass.orientation);
    } else if (axis.calendarMonths != 0) {
      if (spaced)
        r = DrawCalendarMinorGrid(pass.env, pass.graph, &axis, interval, pass.orientation, i, minorCount,
                                  pass.from, pass.length);
    } else if (spaced && pass.from <= interval.start && interval.end <= pass.to) {
      r = DrawLinearMinorGrid(pass.env, pass.graph, &axis, interval, pass.orientation, minorLength, i == 0,
                              static_cast<uint16_t>(i));
    }
  }
  return r;
}

// The quality bar beside the axis, when its object is in use, and how far it pushes the labels out.
struct QualityBar {
  AxisQuality* quality = nullptr;
  uint16_t labelObject = 0;
  double aspect = 1;
  int16_t width = 0, gap = 0;
  // How far the labels of a horizontal axis move out past the bar, below it and above it.
  int16_t lowShift = 0, highShift = 0;

  static QualityBar of(const NumAxisPass& pass) {
    const AxisQualityRef ref = qualityBarOf(*pass.graph, *pass.axis);
    QualityBar bar;
    bar.aspect = GetDeviceAspect(pass.env);
    if (!ref.quality || !ref.quality->enabled) return bar;
    bar.quality = ref.quality;
    bar.labelObject = ref.labelObject;
    bar.width = ref.quality->barWidth;
    bar.gap = ref.quality->barGap;
    bar.lowShift = truncate16(bar.width / bar.aspect + bar.gap / bar.aspect);
    // X's object truncates the two quotients apart.
    bar.highShift = ref.labelObject == KX_OBJ_X_QUALITY_LABEL
                        ? wrap16(truncate16(bar.width / bar.aspect) + truncate16(bar.gap / bar.aspect))
                        : bar.lowShift;
    return bar;
  }
  bool onLowSide() const { return quality && barOnLowSide(*quality); }
  bool onHighSide() const { return quality && barOnHighSide(*quality); }
};

// Whether the axis's labels stand at its own scale, not at the quality bar's limits alone.
bool normalScaleOf(const NumAxisPass& pass) {
  const AxisQuality& limits = limitsQualityOf(*pass.graph, *pass.axis);
  return !(limits.enabled && limits.limitsOnly);
}

// The code in which the labels of a scale that the plain format writes in thousands read in millions.
std::optional<uint16_t> millionsCodeOf(const NumAxisPass& pass) {
  if (!normalScaleOf(pass)) return std::nullopt;
  const AxisDataRecord& data = *pass.data;
  return millionsScaleLabelCode(*pass.graph, *pass.axis, data.bLogScale, data.nLabelFormat,
                                &data.labelFormat);
}

// The code in which the labels of a scale that the plain format writes in scientific form read in millions.
std::optional<uint16_t> millionsInPlaceOfPowersOf(const NumAxisPass& pass) {
  if (!normalScaleOf(pass)) return std::nullopt;
  const AxisDataRecord& data = *pass.data;
  return millionsInPlaceOfPowersCode(*pass.graph, *pass.axis, data.bLogScale, data.nLabelFormat,
                                     &data.labelFormat);
}

// The pixels that two end labels keep clear between them, as two labels of a scale read apart.
constexpr int32_t kEndsApart = 2;

// How far apart the first and the last label of the list stand along a level axis, and how wide the
// narrowest and the two end labels are, in device units.
struct LevelSpread {
  int32_t span = 0, narrowest = 0, ends = 0;
};

LevelSpread levelSpreadOf(const NumAxisPass& pass, const FontInst& font, const ScaleLabels& list) {
  const int n = labelsIn(list);
  LevelSpread spread;
  if (n < 2) return spread;
  int first = 0, last = 0;
  spread.narrowest = INT32_MAX;
  for (int i = 0; i < n; ++i) {
    if (list.positions[i] < list.positions[first]) first = i;
    if (list.positions[i] > list.positions[last]) last = i;
    spread.narrowest = std::min(spread.narrowest, ScaleLabelWidth(pass.env, font, list.texts[i]));
  }
  spread.span = vdScaleWidth(pass.env, wrap16(list.positions[last] - list.positions[first]));
  spread.ends = ScaleLabelWidth(pass.env, font, list.texts[first]) / 2 +
                ScaleLabelWidth(pass.env, font, list.texts[last]) / 2;
  return spread;
}

// The labels of a scale of billions along a level axis, where not even its two ends stand apart in
// scientific form ("0.0E+00" beside "1.2E+09" on a half of a split plot at 320 by 240, which read the one
// "0.0E+00" and told no size): written in millions where its ends stand apart so, two pixels clear ("0M"
// and "1200M"); else none.
ScaleLabels* levelLabelsInMillions(const NumAxisPass& pass, const FontInst& font, const ScaleLabels& list) {
  if (pass.vertical || GetFontAngle(&font) != 0) return nullptr;
  const LevelSpread powers = levelSpreadOf(pass, font, list);
  if (powers.span <= 0 || powers.narrowest <= powers.span) return nullptr;
  const std::optional<uint16_t> code = millionsInPlaceOfPowersOf(pass);
  if (!code) return nullptr;
  const AxisDataRecord& data = *pass.data;
  ScaleLabels* millions = BuildNumScaleLabels(pass.graph, pass.accessor, pass.axis, pass.length,
                                              data.bLogScale, *code, &data.labelFormat);
  if (!millions) return nullptr;
  const LevelSpread shorter = levelSpreadOf(pass, font, *millions);
  if (shorter.ends + kEndsApart <= shorter.span) return millions;
  DestroyScaleLabels(millions);
  return nullptr;
}

// The labels of one side, in a box moved outwards past the quality bar on that side.
Result drawSideLabels(const NumAxisPass& pass, const QualityBar& bar, ScaleLabels* list, int16_t side) {
  Box labelBox = pass.box;
  if (side == 0) {
    if (bar.onLowSide()) {
      if (pass.vertical)
        labelBox.left = wrap16(labelBox.left - bar.width - bar.gap);
      else
        labelBox.bottom = wrap16(labelBox.bottom - bar.lowShift);
    }
    labelBox.left = std::min(labelBox.left, pass.box.left);
    labelBox.bottom = std::min(labelBox.bottom, pass.box.bottom);
  } else {
    if (bar.onHighSide()) {
      if (pass.vertical)
        labelBox.right = wrap16(labelBox.right + bar.width + bar.gap);
      else
        labelBox.top = wrap16(labelBox.top + bar.highShift);
    }
    labelBox.right = std::max(labelBox.right, pass.box.right);
    labelBox.top = std::max(labelBox.top, pass.box.top);
  }
  if (!(pass.axis->wFlags & kShowAxisLabels)) return E00_OK;
  // Within a room beside the plot the labels take a font that it holds, written in millions where it
  // holds none in thousands, or are left out. Labels that only take their unit from the room take the font
  // that it holds as well, so that the charts of a grid, which a reader compares, read their scales at one
  // size; where it holds none they keep their own font, and their thousands where it holds the millions not
  // either.
  FontInst* font = pass.axis->pFont;
  FontInst within = font ? *font : FontInst{};
  ScaleLabels* millions = nullptr;
  const ScopeExit destroyMillions([&millions] { DestroyScaleLabels(millions); });
  if (font && pass.vertical && list && ScaleLabelRoom::current()) {
    const bool keepWithin = ScaleLabelRoom::labelsKeepWithin();
    bool fitted = FitScaleLabelsToRoom(pass.env, pass.graph, within, *list, side);
    if (!fitted) {
      within = *font;
      const std::optional<uint16_t> code = millionsCodeOf(pass);
      if (!code && keepWithin) return E00_OK;
      if (code) {
        const AxisDataRecord& data = *pass.data;
        millions = BuildNumScaleLabels(pass.graph, pass.accessor, pass.axis, pass.length, data.bLogScale,
                                       *code, &data.labelFormat);
        if (!millions) return E00_MEM_ERROR;
        fitted = FitScaleLabelsToRoom(pass.env, pass.graph, within, *millions, side);
        if (fitted)
          list = millions;
        else if (keepWithin)
          return E00_OK;
      }
    }
    if (!fitted) within = *font;
    font = &within;
  }
  if (font && list && !millions) {
    millions = levelLabelsInMillions(pass, *font, *list);
    if (millions) list = millions;
  }
  return DrawAxisLabels(nullptr, pass.env, pass.graph, font, pass.axis, side, &labelBox, list,
                        pass.orientation, 1, pass.accessor, 0, 0, 0);
}

// The bars' answers are not the axis's. Frame bands alone are drawn from the low side.
void drawQualityBars(const NumAxisPass& pass, const QualityBar& bar) {
  if (!bar.quality) return;
  const Box& box = pass.box;
  const int vertical = pass.vertical ? 1 : 0;
  if (bar.onLowSide() || bar.quality->barSide == QualityBarSide::none) {
    if (pass.vertical) {
      DrawQualityAxis(pass.env, pass.graph, pass.axis, vertical, 0, bar.quality, bar.labelObject,
                      wrap16(pass.e0 - bar.width - bar.gap), box.top, wrap16(pass.e0 - bar.gap), box.bottom);
    } else {
      const int16_t bottom = wrap16(box.bottom - bar.lowShift);
      DrawQualityAxis(pass.env, pass.graph, pass.axis, vertical, 0, bar.quality, bar.labelObject, box.left,
                      truncate16(bottom + bar.width / bar.aspect), box.right, bottom);
    }
  }
  if (bar.onHighSide()) {
    if (pass.vertical) {
      DrawQualityAxis(pass.env, pass.graph, pass.axis, vertical, 1, bar.quality, bar.labelObject,
                      wrap16(pass.e1 + bar.gap), box.top, wrap16(pass.e1 + bar.gap + bar.width), box.bottom);
    } else {
      const int16_t top = wrap16(box.top + bar.highShift);
      DrawQualityAxis(pass.env, pass.graph, pass.axis, vertical, 1, bar.quality, bar.labelObject, box.left,
                      top, box.right, truncate16(top - bar.width / bar.aspect));
    }
  }
}

// Grid lines, labels and quality bars, all from one label list.
Result drawScaledParts(const NumAxisPass& pass) {
  AxisRecord& axis = *pass.axis;
  const bool normalScale = normalScaleOf(pass);
  ScaleLabels* list =
      buildLabels(pass.graph, pass.accessor, &axis, *pass.data, pass.length, normalScale, pass.orientation);
  if (!list) return E00_MEM_ERROR;
  const ScopeExit destroyList([list] { DestroyScaleLabels(list); });
  const int16_t* t = list->tickPositions;
  const int n = std::max<int16_t>(axis.nMajor, 0);

  // The first failure is the answer; after a cancel nothing more is drawn.
  Result r = E00_OK;
  const auto cancelled = [&r] { return r == E00_USER_BREAK; };
  if ((axis.wFlags & kShowMajorGrid) && normalScale && t) r = drawMajorGrid(pass, t, n);
  if ((axis.wFlags & kShowMinorGrid) && r == E00_OK && normalScale && t) r = drawMinorGrid(pass, t, n);

  const QualityBar bar = QualityBar::of(pass);
  if (pass.lowSide() && !cancelled()) keepFirstFailure(r, drawSideLabels(pass, bar, list, 0));
  if (pass.highSide() && r == E00_OK) r = drawSideLabels(pass, bar, list, 1);
  if (!cancelled()) drawQualityBars(pass, bar);
  return r;
}

// In stacks the base line stands at 0. A forced one stands at the nearer end when its value is off the scale.
Result drawBaseLine(const NumAxisPass& pass, bool forced) {
  const AxisRecord& axis = *pass.axis;
  const uint16_t layout = pass.graph->look.type.nRiserLayout;
  const double value = layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT ? 0.0 : axis.baseValue;
  int16_t p = 0;
  const int16_t where = NumWhereBounds(value, axis.fFrom, axis.fTo, pass.length, &p);
  if (where != 0 && !forced) return E00_OK;
  return DrawNumGridLine(pass.env, pass.graph, &pass.axis->baseLine, pass.side, wrap16(pass.from + p),
                         pass.e0, pass.e1, pass.orientation, 0, 0);
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DoNumAxis(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                   AxisDataRecord* data, Box* plotBox, int16_t, uint32_t orientationWord) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !axis || !data || !plotBox) return E00_INVALID_NULL_ARG;
  const NumAxisPass pass =
      NumAxisPass::of(accessor, env, graph, axis, data, *plotBox, static_cast<int32_t>(orientationWord));

  // Lipstick and overlapping bars below 0 always show where their risers start.
  const bool forcedBaseLine = axis->idAxisLine == KX_OBJ_Y1_AXIS_LINE &&
                              (IsLipStickGraph(graph) || IsOverlappingBarsGraph(graph)) &&
                              axis->fScaleMin < 0;

  Result r = E00_OK;
  if (axis->wFlags != 0) r = drawScaledParts(pass);
  // The axis lines go over the grid and the labels; the base line over everything.
  if (r == E00_OK) r = DoAxisBodyLine(env, graph, axis, plotBox, pass.orientation);
  if (r == E00_OK && (axis->baseLine.show || forcedBaseLine)) r = drawBaseLine(pass, forcedBaseLine);
  return r;
}
