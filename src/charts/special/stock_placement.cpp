// Where the values of a stock item go: on which pane, at which coordinate, and whether the scale holds them.

#include <algorithm>

#include "charts/special/stock.h"
#include "kxsdk/geometry.h"
#include "runtime/numeric.h"

namespace kx {

bool layoutHas(const DataAccessor& accessor, uint16_t k) {
  uint16_t flag = 0;
  return AccQDItemAsAvailable(accessor, &flag, k) == E00_OK && flag != 0;
}

std::optional<double> stockValue(DataAccessor& accessor, uint16_t k) {
  // A value that the layout lacks would read another cell.
  if (!layoutHas(accessor, k)) return std::nullopt;
  double value = 0;
  if (AccQDItemAsReal(accessor, &value, k) != E00_OK) return std::nullopt;
  return value;
}

std::optional<PanePosition> placeOnPane(const AxisSpace& space, double value) {
  PanePosition at;
  if (!axisValueOf(space.valueData, value, at.value)) return std::nullopt;
  int16_t position = 0;
  if (space.valueAxis)
    at.onScale = placeAxisValue(value, *space.valueAxis, space.valueData, space.valueLength, position);
  // A scale that draws an off-scale value where it falls (modes 2 and 3) has it cut at the pane's edge, where
  // the item stops as drawn and as hit.
  if (at.onScale) position = std::clamp<int16_t>(position, 0, std::max<int16_t>(space.valueLength, 0));
  at.y = saturate<int16_t>(int32_t{position} + space.plotBox.bottom);
  return at;
}

std::optional<PanePosition> placeStockValue(DataAccessor& accessor, const AxisSpace& space, uint16_t k) {
  const std::optional<double> value = stockValue(accessor, k);
  if (!value) return std::nullopt;
  return placeOnPane(space, *value);
}

PlacedItem placeStockItem(DataAccessor& accessor, const AxisSpace& space, bool withOpen, bool withClose) {
  PlacedItem item;
  if (withOpen) item.open = placeStockValue(accessor, space, kStockOpen);
  item.high = placeStockValue(accessor, space, kStockHigh);
  item.low = placeStockValue(accessor, space, kStockLow);
  if (withClose) item.close = placeStockValue(accessor, space, kStockClose);
  return item;
}

int16_t halfWidth(int16_t width) { return roundTo<int16_t>(width / 2.0); }

AxisSpace stockSpace(Graph& graph, const Box& box, AxisRecord* axis, AxisDataRecord* data, int16_t frameWidth,
                     const OrdSpacingRecord& spacing) {
  AxisSpace space;
  space.plotBox = box;
  space.valueAxis = axis;
  space.valueData = data;
  space.valueLength = saturate<int16_t>(int32_t{box.top} - box.bottom);
  space.ordAxis = &graph.look.axisOrd;
  space.ordLength = frameWidth;
  space.spacing = spacing;
  return space;
}

Box deviceSquare(DrawEnv* env, int16_t x, int16_t y, int16_t half, int32_t minimum) {
  Point centre{x, y};
  vdPoint(env, &centre);
  const int32_t h = std::max<int32_t>(vdScaleHeight(env, half), minimum);
  Rect square{centre.x - h, centre.y - h, centre.x + h, centre.y + h};
  dvRect(env, &square);
  Box box{saturate<int16_t>(square.left), saturate<int16_t>(square.top), saturate<int16_t>(square.right),
          saturate<int16_t>(square.bottom)};
  if (box.top < box.bottom) std::swap(box.top, box.bottom);
  if (box.left > box.right) std::swap(box.left, box.right);
  return box;
}

}  // namespace kx
