// The candle that both stock drawers draw, and the candlestick chart: one pane over the whole frame, every
// item a body between open and close with wicks to the high and the low.
#include <algorithm>
#include <new>

#include "axes/numeric_scale.h"
#include "charts/category/shared_passes.h"
#include "charts/series/series_passes.h"
#include "charts/special/stock.h"
#include "draw/draw.h"
#include "graph/device_binding.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/legend.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kWhiteIndex = 1;  // with white red, green and blue: a rising body of the stock chart
constexpr uint16_t kWhite = 65535;

Result drawBody(DrawEnv* env, Graph& graph, AreaInst* fill, LineInst* line, const Box& body, int16_t series,
                int16_t group) {
  const uint16_t object = itemObjectId(graph, KX_OBJ_STOCK_ITEM);
  return DrawRect(env, fill, line, body.left, body.top, body.right, body.bottom, object, series, group,
                  &series, sizeof series);
}

// A rising body: hollow, its outline alone, or white. `line` is the item's own line, which the node names in
// place of a stand-in `edge`.
Result drawRisingBody(DrawEnv* env, Graph& graph, const CandleStyle& style, AreaInst* fill, LineInst* line,
                      LineInst* edge, const Box& body, int16_t series, int16_t group) {
  const RecordedAs own(*env, {.area = fill, .line = line});
  if (!fill) return drawBody(env, graph, fill, edge, body, series, group);
  if (style.hollowRising) {
    // A copy without colour; the node names the item's own fill.
    AreaInst hollow = *fill;
    hollow.color.colorIndex = KX_COLOR_INDEX_NONE;
    return drawBody(env, graph, &hollow, edge, body, series, group);
  }
  ColorInst& c = fill->color;
  const ScopedValue index(c.colorIndex, kWhiteIndex), red(c.red, kWhite), green(c.green, kWhite),
      blue(c.blue, kWhite);
  return drawBody(env, graph, fill, edge, body, series, group);
}

}  // namespace

// A line that shows nothing, as every series' border in a new graph, would leave out a day's range: the
// wicks, the high-low line and the whole of a rising or unchanged candle. These take the colour of the item's
// fill instead, at the line's width and dashes.
LineInst* rangeLineOf(LineInst* line, const AreaInst* fill, LineInst& standIn) {
  if (!line || isVisible(line) || !isVisible(fill)) return line;
  standIn = *line;
  standIn.color = fill->color;
  standIn.color.kind = KX_COLOR_PLAIN;
  standIn.color.effect = nullptr;
  if (standIn.color.colorIndex == KX_COLOR_INDEX_NONE) standIn.color.colorIndex = KX_COLOR_INDEX_DIRECT;
  standIn.color.opacity = std::min<uint16_t>(fill->color.opacity, KX_OPAQUE_ALPHA);
  return &standIn;
}

std::optional<Candle> candleOf(const PlacedItem& item, int16_t x, int16_t left, int16_t right) {
  for (const auto* value : {&item.high, &item.low, &item.open, &item.close})
    if (!*value || !(*value)->onScale) return std::nullopt;
  return Candle{x,           left,         right,         item.high->y,
                item.low->y, item.open->y, item.close->y, item.open->value == item.close->value};
}

Result drawCandle(DrawEnv* env, Graph& graph, const Candle& c, const CandleStyle& style, AreaInst* fill,
                  LineInst* line, int16_t series, int16_t group) {
  const int16_t top = std::max(c.open, c.close), bottom = std::min(c.open, c.close);
  LineInst standIn{};
  LineInst* edge = rangeLineOf(line, fill, standIn);
  if (style.wicks) {
    const int16_t upper = style.wicksFromBody ? std::max(c.high, top) : c.high;
    const int16_t lower = style.wicksFromBody ? std::min(c.low, bottom) : c.low;
    KX_TRY(DrawLine(env, edge, c.x, upper, c.x, top, KX_OBJ_NONE, kNoItem, kNoItem, nullptr, 0));
    KX_TRY(DrawLine(env, edge, c.x, lower, c.x, saturate<int16_t>(bottom + kWickOverlap), KX_OBJ_NONE,
                    kNoItem, kNoItem, nullptr, 0));
  }
  const Box body{c.left, top, c.right, bottom};
  if (c.openEqualsClose) {
    const RecordedAs own(*env, {.line = line});
    return DrawLine(env, edge, c.left, top, c.right, bottom, itemObjectId(graph, KX_OBJ_STOCK_ITEM),
                    style.flatLineOfItem ? series : kNoItem, style.flatLineOfItem ? group : kNoItem, nullptr,
                    0);
  }
  if (c.open > c.close) return drawBody(env, graph, fill, line, body, series, group);
  return drawRisingBody(env, graph, style, fill, line, edge, body, series, group);
}

}  // namespace kx

using namespace kx;

KxResult JapaneseStockMkt(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                          int16_t right, int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const int seriesCount = AccSeriesCount(acc), groups = AccGroupsCount(acc);
  if (seriesCount < 1 || groups < 1) return E00_OK;
  Look& look = g.look;
  DLObj& dl = g.dataLook;
  const int16_t width = saturate<int16_t>(int32_t{right} - left);
  // A second value axis, for the series that the host gives it.
  const bool dual = stockDrawsScale(g, AxisId::y2);

  OrdSpacingRecord spacing;
  SetOrdSpacing(env, &g, &acc, &spacing, 1, static_cast<int16_t>(groups), width, 0);
  KX_TRY(InitOrdAxis(&look.axisOrd, static_cast<int16_t>(spacing.areaMode), static_cast<int16_t>(groups), 0));
  SetRawRange(&look.axisY1, &dl.dataY1, 0);
  KX_TRY(InitNumAxis(&look.axisY1, &dl.dataY1, 0, drawnScaling(g, 0).coarse, 0));
  if (dual) {
    SetRawRange(&look.axisY2, &dl.dataY2, 0);
    KX_TRY(InitNumAxis(&look.axisY2, &dl.dataY2, 0, drawnScaling(g, 1).coarse, 0));
  }

  Box frame{left, top, right, bottom};
  KX_TRY(DoNumAxis(&acc, env, &g, &look.axisY1, &dl.dataY1, &frame, 0, 1));
  KX_TRY(DoAxisBodyLine(env, &g, &look.axisY1, &frame, 1));
  KX_TRY(DoOrdAxis(nullptr, env, &g, &acc, &look.axisOrd, &frame, 0, 0, 0));
  KX_TRY(DoAxisBodyLine(env, &g, &look.axisOrd, &frame, 0));
  if (dual) KX_TRY(DoNumAxis(&acc, env, &g, &look.axisY2, &dl.dataY2, &frame, 0, 1));
  KX_TRY(DoAxisBodyLine(env, &g, &look.axisY2, &frame, 1));

  AxisSpaces spaces;
  spaces.fill(g, frame, categoryAxisPair(g), kUpright, dual);
  for (AxisSpace* space : spaces.axes)
    if (space) space->spacing = spacing;
  look.nHighlightCursor = 0;
  const bool withOpen = layoutHas(acc, kStockOpen), withClose = layoutHas(acc, kStockClose);
  const int16_t half = halfWidth(look.stock.barWidth);
  constexpr CandleStyle kStyle{.hollowRising = true};

  const ItemLookScope looks(g);
  Result result = E00_OK;
  for (int s = 0; s < seriesCount && result == E00_OK; ++s) {
    const int16_t series = AccSeriesCon2Abs(acc, VisibleSeries(s)).id();
    for (int gi = 0; gi < groups && result == E00_OK; ++gi) {
      if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(gi)) != E00_OK) continue;
      const AxisSpace& space = *spaces.ofCurrentSeries(acc);
      const int16_t group = AccGroupsCon2Abs(acc, VisibleGroup(gi)).id();
      int16_t x = 0;
      NumWhereOrd(&spacing, static_cast<int16_t>(s), static_cast<int16_t>(gi), &x);
      x = saturate<int16_t>(int32_t{x} + left);
      const std::optional<Candle> candle =
          candleOf(placeStockItem(acc, space, withOpen, withClose), x, saturate<int16_t>(int32_t{x} - half),
                   saturate<int16_t>(int32_t{x} + half));
      if (!candle) continue;
      result = drawCandle(env, g, *candle, kStyle, GetQDRColor(&g, series, group),
                          GetQDRBorder(&g, series, group), series, static_cast<int16_t>(gi));
    }
  }
  KX_TRY(result);
  // The days are labelled over the whole frame, as the stock chart labels them.
  KX_TRY(DoOrdLabels(nullptr, env, &g, &acc, &look.axisOrd, &frame, 0, 0, 0));
  KX_TRY(DoColorLegend(env, &g, &acc, 1));
  KX_TRY(DoSeriesLines(&g, env, &acc, GetQDRPosStoc, spaces.axes, 1));
  return DoDataLabels(&g, env, &acc, STOC_GetDTXTPos, spaces.axes, 2);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
