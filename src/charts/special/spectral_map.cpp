// The spectral map: a row of cells for each series and a column for each group, each cell in the colour of
// the band of the Y1 scale that its value falls into, with a legend of the bands and their scale.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "axes/axis_labels.h"
#include "axes/axis_position.h"
#include "axes/numeric_labels.h"
#include "axes/numeric_scale.h"
#include "axes/scale_labels.h"
#include "charts/series/label_boxes.h"
#include "charts/special/special_frame.h"
#include "data/access/look_arrays.h"
#include "draw/font_fit.h"
#include "draw/marker_shapes.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/legend.h"
#include "kxsdk/markers.h"
#include "runtime/geometry/viewport.h"
#include "runtime/hash_map.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kLegendFrameObject = 6, kBandSwatchObject = 351;
constexpr double kTopMargin = 1.001;  // above a positive maximum, so that it falls into the last band

// The bands cut the Y1 scale's span into `count` equal parts.
struct Bands {
  double low = 0, high = 0;
  int16_t count = 0;
  bool atMaximum = false;  // the upper end is the maximum itself, which joins the last band

  static Bands of(const AxisRecord& axis, int16_t count) {
    Bands b;
    b.count = count;
    b.low = axis.fScaleMin;
    b.high = axis.fScaleMax > 0 ? kTopMargin * axis.fScaleMax : axis.fScaleMax;
    b.atMaximum = !(axis.fScaleMax > 0);
    return b;
  }
  // The band of a placed value, or -1 outside the bands.
  int16_t of(double v) const {
    int16_t band = 0;
    const int16_t where = AssignToGroup(v, low, high, count, &band);
    if (where == 0) return band;
    if (where == 2 && atMaximum && v == high) return static_cast<int16_t>(count - 1);
    return -1;
  }
};

int16_t nearest(double v) { return saturate<int16_t>(std::round(v)); }

// The band that each painted cell was filled with, by its absolute series and group (cellKey): the fill its
// value label is read against.
using CellBands = HashMap<uint32_t, int16_t>;

uint32_t cellKey(int16_t series, int16_t group) {
  return (uint32_t{static_cast<uint16_t>(series)} << 16) | static_cast<uint16_t>(group);
}

// The cell geometry that the label callback reads back from the axis space.
void storeGeometry(AxisSpace& space, double columnWidth, double rowHeight) {
  space.spacing.groupPitch = columnWidth;
  space.spacing.seriesPitch = rowHeight;
}

Result drawCells(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& plot, const Bands& bands,
                 double columnWidth, double rowHeight, CellBands& painted) {
  const int series = AccSeriesCount(acc), groups = AccGroupsCount(acc);
  const uint16_t object = g.work.bNoItemDetect ? kUnrecorded : kDataItemObject;
  for (int s = 0; s < series; ++s)
    for (int gr = 0; gr < groups; ++gr) {
      if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(gr)) != E00_OK) continue;
      double value = 0, placed = 0;
      if (!readItemValue(acc, 0, value) || !axisValueOf(&g.dataLook.dataY1, value, placed)) continue;
      const int16_t band = bands.of(placed);
      if (band < 0) continue;
      painted[cellKey(AccSeriesCon2Abs(acc, VisibleSeries(s)).id(),
                      AccGroupsCon2Abs(acc, VisibleGroup(gr)).id())] = band;
      const Box cell{saturate<int16_t>(plot.left + nearest(gr * columnWidth)),
                     saturate<int16_t>(plot.top - nearest(s * rowHeight)),
                     saturate<int16_t>(plot.left + nearest((gr + 1) * columnWidth)),
                     saturate<int16_t>(plot.top - nearest((s + 1) * rowHeight))};
      // The cell is recorded with its band, which the legend's swatch of the band shares.
      KX_TRY(DrawMarker(env, &g, nullptr, GetQDRShape(&g, band, -3), GetQDRColor(&g, band, -3),
                        GetQDRBorder(&g, band, -3), &cell, object, band, kNoItem, nullptr, 0));
    }
  return E00_OK;
}

// Draws a category axis with its major grid held off.
Result drawCategoryAxis(DrawEnv* env, Graph& g, DataAccessor& acc, AxisRecord& axis, Box& plot,
                        int32_t vertical, uint32_t which) {
  const ScopedValue grid(axis.wFlags, axis.wFlags & ~kShowMajorGrid);
  KX_TRY(DoOrdAxis(nullptr, env, &g, &acc, &axis, &plot, 0, vertical, which));
  KX_TRY(DoAxisBodyLine(env, &g, &axis, &plot, vertical));
  return DoOrdLabels(nullptr, env, &g, &acc, &axis, &plot, 0, vertical, which);
}

// The place of band k along the legend, counted from its start (the top of an upright legend, the left of
// one lying across): the bands stand in the order of the scale beside them, which starts at its minimum
// unless the Y1 axis is descending, so that each band stands beside the numbers of its range.
int16_t bandSlot(const AxisRecord& axis, int16_t k, int16_t count) {
  return axis.bDescending ? static_cast<int16_t>(count - 1 - k) : k;
}

// The width that the labels of the scale on `high` or the low side of upright bands may take: the bands
// stand in `legend` inset by `inset` on each side, beside the grid `frame`. The labels reach from their
// offset beside the bands towards the grid, where they stop a pixel short of it, or towards the picture's
// edge, where they stop their distance short of it; never less than the legend's own inset leaves them.
int32_t bandScaleLabelRoom(const DrawEnv* env, GraphPtr graph, const AxisRecord& axis, const Box& legend,
                           int32_t inset, const Box& frame, bool high) {
  const int32_t offset = ScaleLabelOffset(graph, axis, high);
  const Rect d = GetLabelsDistance(graph);
  const Rect& picture = viewportOf(env)->virtualRect;
  // The grid's edge taken out to the whole pixel it ends in and a pixel beyond, so that a label's ink, which
  // may stand a part of a pixel beyond its measure, keeps a pixel clear of the grid.
  const AxisMapping toDevice = viewportOf(env)->toDevice().x, toVirtual = viewportOf(env)->toVirtual().x;
  const auto clearOf = [&](int32_t edge, bool rightwards) {
    const double pixel = toDevice(double(edge));
    const double clear = toVirtual(rightwards ? std::ceil(pixel) + 1 : std::floor(pixel) - 1);
    return static_cast<int32_t>(rightwards ? std::ceil(clear) : std::floor(clear));
  };
  if (high) {
    const int32_t from = int32_t{legend.right} - inset + offset;
    const int32_t to = frame.left >= legend.right ? clearOf(frame.left, false) : picture.right - d.right;
    return std::max(to - from, inset - offset);
  }
  const int32_t from = int32_t{legend.left} + inset - offset;
  const int32_t to = frame.right <= legend.left ? clearOf(frame.right, true) : picture.left + d.left;
  return std::max(from - to, inset - offset);
}

// Beside upright bands the scale's labels stand level, beyond the scale's outside ticks and the labels'
// distance, in the room that the legend leaves them on their side: towards the grid as far as a pixel short
// of it, towards the picture's edge as far as their distance short of it. Where the widest does not fit that
// room, the labels' font shrinks for the scale, as far as the least readable size, and where they do not fit
// even so they are left out: they never reach over the grid or off the picture. The room is judged by the
// measure that every device shares, so that every device shows the same labels.
Result fitBandScaleLabels(DrawEnv* env, Graph& g, DataAccessor& acc, AxisRecord& axis, AxisDataRecord& data,
                          int inset, int length) {
  if (!(axis.wFlags & kShowAxisLabels) || !axis.pFont) return E00_OK;
  ScaleLabels* list = (axis.bOddSteps ? BuildOddNumScaleLabels : BuildNumScaleLabels)(
      &g, &acc, &axis, length, data.bLogScale, data.nLabelFormat, &data.labelFormat);
  if (!list) return E00_MEM_ERROR;
  const ScopeExit destroy([&] { DestroyScaleLabels(list); });
  const Box& legend = g.look.legend.boxLegend;
  const Box& frame = g.look.boxPlotFrame;
  int room = std::numeric_limits<int>::max();
  if (axis.side == AxisSide::low || axis.side == AxisSide::both)
    room = std::min(room, bandScaleLabelRoom(env, &g, axis, legend, inset, frame, false));
  if (axis.side == AxisSide::high || axis.side == AxisSide::both)
    room = std::min(room, bandScaleLabelRoom(env, &g, axis, legend, inset, frame, true));
  FontInst& font = *axis.pFont;
  const auto fits = [&] {
    for (int i = 0; i + 1 < list->count; ++i)
      if (dvScaleWidth(env, saturate<int16_t>(ScaleLabelWidth(env, font, list->texts[i]))) > room)
        return false;
    return true;
  };
  if (fits()) return E00_OK;
  const auto size = static_cast<int16_t>(std::abs(font.size));
  const auto shrunk = [&] {
    return fitFontSize(font, leastReadableSize(font, size), saturate<int16_t>(size - 1), font.size, fits);
  };
  if (shrunk()) return E00_OK;
  // A scale of billions in scientific form ("1.6E+09") that no size holds reads in millions ("1600M") where
  // some size holds those; the caller keeps the axis's own code to put back.
  const std::optional<uint16_t> millions =
      millionsInPlaceOfPowersCode(g, axis, data.bLogScale, data.nLabelFormat, &data.labelFormat);
  if (millions && !axis.bOddSteps) {
    ScaleLabels* shorter =
        BuildNumScaleLabels(&g, &acc, &axis, length, data.bLogScale, *millions, &data.labelFormat);
    if (!shorter) return E00_MEM_ERROR;
    std::swap(list, shorter);
    DestroyScaleLabels(shorter);
    if (fits() || shrunk()) {
      data.nLabelFormat = *millions;
      return E00_OK;
    }
  }
  axis.wFlags &= ~kShowAxisLabels;
  return E00_OK;
}

// A marker is drawn where its box's corner lands on the device, its size kept, so that a band whose corner
// lands part of a pixel off would end off its far edge by as much: a row of the page between it and the next
// band or the scale's line at the legend's end (week_heat at 320 by 240), or a row of its colour past that
// line (at 800 by 600). The box handed over is grown or shrunk at its far sides by what its corner will move,
// so that the band ends at its own edges, in the pixel that the line drawn along the edge falls in, on every
// device and at every size.
Box endingAtItsEdges(const DrawEnv* env, const Box& band) {
  const Box landed = landedMarkerBox(env, band);
  Box out = band;
  out.right = saturate<int16_t>(int32_t{band.right} + band.left - landed.left);
  out.bottom = saturate<int16_t>(int32_t{band.bottom} + band.top - landed.top);
  return out;
}

Result drawLegend(DrawEnv* env, Graph& g, DataAccessor& acc, int16_t count) {
  Box box = g.look.legend.boxLegend;
  const int width = int(box.right) - box.left, height = int(box.top) - box.bottom;
  const bool vertical = height > width;
  KX_TRY(DrawRect(env, &areaSlot(g, AreaSlot::legend), &lineSlot(g, LineSlot::legend), box.left, box.top,
                  box.right, box.bottom, kLegendFrameObject, kNoItem, kNoItem, nullptr, 0));
  const int insetX = static_cast<int>(width * (vertical ? 0.4 : 0.1));
  const int insetY = static_cast<int>(height * (vertical ? 0.1 : 0.4));
  Box inner{saturate<int16_t>(box.left + insetX), saturate<int16_t>(box.top - insetY),
            saturate<int16_t>(box.right - insetX), saturate<int16_t>(box.bottom + insetY)};
  const int h = int(inner.top) - inner.bottom, w = int(inner.right) - inner.left;
  AxisRecord& axis = g.look.axisY1;
  AxisDataRecord& data = g.dataLook.dataY1;
  for (int16_t k = 0; k < count; ++k) {
    const int slot = bandSlot(axis, k, count);
    Box band = inner;
    if (vertical) {
      band.top = saturate<int16_t>(inner.top - slot * h / count);
      band.bottom = saturate<int16_t>(inner.top - (slot + 1) * h / count);
    } else {
      band.left = saturate<int16_t>(inner.left + slot * w / count);
      band.right = saturate<int16_t>(inner.left + (slot + 1) * w / count);
    }
    const auto group = static_cast<int16_t>(-4 - k);
    const Box landing = endingAtItsEdges(env, band);
    KX_TRY(DrawMarker(env, &g, nullptr, GetQDRShape(&g, k, -3), GetQDRColor(&g, k, -3),
                      GetQDRBorder(&g, k, group), &landing, kBandSwatchObject, k, group, nullptr, 0));
  }
  // The scale of the bands runs along the inner box, its first value at the legend's start.
  const ScopedValue grid(axis.wFlags, axis.wFlags | kShowMajorGrid);
  const ScopedValue divisions(axis.major.show, uint16_t{1});
  if (!vertical) {
    KX_TRY(DoNumAxis(&acc, env, &g, &axis, &data, &inner, 0, 0));
    return DoAxisBodyLine(env, &g, &axis, &inner, 0);
  }
  // An upright scale is drawn running downwards, so that its first value stands at the top, and is set up
  // again once the axis has its own direction back.
  const ScopeExit rescale([&] { InitNumAxis(&axis, &data, 0, 1, 0); });
  const ScopedValue descending(axis.bDescending, static_cast<uint16_t>(axis.bDescending ? 0 : 1));
  KX_TRY(InitNumAxis(&axis, &data, 0, 1, 0));
  const ScopedValue labelSize((axis.pFont ? *axis.pFont : g.look.fonts.y1LabelFont).size);
  const ScopedValue labelCode(data.nLabelFormat);
  KX_TRY(fitBandScaleLabels(env, g, acc, axis, data, insetX, h));
  KX_TRY(DoNumAxis(&acc, env, &g, &axis, &data, &inner, 0, 1));
  return DoAxisBodyLine(env, &g, &axis, &inner, 1);
}

}  // namespace
}  // namespace kx

using namespace kx;

int16_t GetDTXTPosSpec(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                       uint16_t group, uint16_t, Box* box, char* text, uint16_t, uint16_t) {
  if (!graph || !accessor || !space || !box) return 0;
  if (AccSetCurNode(*accessor, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double value = 0;
  if (!readItemValue(*accessor, 0, value)) return 0;
  const Box& plot = space->plotBox;
  const double columnWidth = space->spacing.groupPitch, rowHeight = space->spacing.seriesPitch;
  *box = {saturate<int16_t>(plot.left + std::trunc(group * columnWidth)),
          saturate<int16_t>(plot.top - std::trunc((series + 1) * rowHeight)),
          saturate<int16_t>(plot.left + std::trunc((group + 1) * columnWidth)),
          saturate<int16_t>(plot.top - std::trunc(series * rowHeight))};
  if (text && space->valueData) {
    AxisDataRecord& data = *space->valueData;
    FormatLabelValue(graph, value, text, KX_TEXT_SIZE, 0, data.nDataTextFormat, &data.fmtDataText,
                     kDataItemObject, series, static_cast<int16_t>(group), 0, &graph->storage.info, nullptr);
  }
  return 1;
}

KxResult SpecMap2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                   int16_t right, int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const int series = AccSeriesCount(acc), groups = AccGroupsCount(acc);
  if (series < 1 || groups < 1) return E00_OK;
  const int16_t count = g.look.colorBy.nColorLevels;
  AxisRecord& y1 = g.look.axisY1;
  AxisDataRecord& y1Data = g.dataLook.dataY1;
  SetRawRange(&y1, &y1Data, 0);
  KX_TRY(InitNumAxis(&y1, &y1Data, 0, 1, 0));
  if (count >= 1) {
    KX_TRY(BindColors(g, count));
    KX_TRY(BindBorders(g, count));
    // Item borders are read from the per-series records: every band needs one of its own.
    KX_TRY(BindSerDepLook(g.look, count));
    KX_TRY(BindShapes(g, count));
  }

  Box plot{left, top, right, bottom};
  const Box& frame = g.look.boxPlotFrame;
  const double columnWidth = (double(frame.right) - frame.left) / groups;
  const double rowHeight = (double(frame.top) - frame.bottom) / series;
  // A band count below 1 draws no cells and no legend.
  CellBands painted;
  if (count >= 1) KX_TRY(drawCells(env, g, acc, plot, Bands::of(y1, count), columnWidth, rowHeight, painted));

  KX_TRY(InitOrdAxis(&g.look.axisOrd2, 0, static_cast<int16_t>(series), 1));
  KX_TRY(InitOrdAxis(&g.look.axisOrd, 0, static_cast<int16_t>(groups), 0));
  KX_TRY(drawCategoryAxis(env, g, acc, g.look.axisOrd2, plot, 1, 1));
  KX_TRY(drawCategoryAxis(env, g, acc, g.look.axisOrd, plot, 0, 0));

  AxisSpace space;
  FillAxisSpace(space, plot, valueAxisPair(g, 0), categoryAxisPair(g), kUpright);
  storeGeometry(space, columnWidth, rowHeight);
  BindDTXTPlace(&g.look.axisOrd2, &g.look.axisOrd, &space);
  AxisSpace* axes[4] = {&space, &space, nullptr, nullptr};
  // Each value stands in its cell and is read against the band colour the cell was painted in: the looks of
  // the rows beyond the band count paint nothing. A cell left unpainted, its value outside the bands, keeps
  // its value on the page.
  const auto paintedFill = [&](int16_t s, int16_t gr) -> const AreaInst* {
    const auto found = painted.find(cellKey(s, gr));
    return found == painted.end() ? nullptr : GetQDRColor(&g, found->second, -3);
  };
  const DataLabelsStandInCells cells(paintedFill);
  KX_TRY(DoDataLabels(graph, env, accessor, GetDTXTPosSpec, axes, 1));

  if (count < 1 || g.look.legend.wLegendFlags == 0) return E00_OK;
  return drawLegend(env, g, acc, count);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
