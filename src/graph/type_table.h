// The one table of graph types: their names, the values of their data items and what kind of chart they are.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kxsdk/graph_types.h"

namespace kx {

inline constexpr int kMaxItemValues = 7;

// The axis that a value is measured on. `y` is whichever value axis its series belongs to.
enum class ValueAxis : uint8_t { none, x, y, z, y2, y3, y4 };

struct ValueEntry {
  uint8_t kind;  // KX_VALUE_...
  ValueAxis axis;
  bool required;  // else present only when the graph's data format selects it
};

// The values of one data item. Types with the same id can share their data.
struct DataLayoutDescriptor {
  uint16_t id;
  std::span<const ValueEntry> values;
};

namespace trait {
enum : uint32_t {
  kArea = 1 << 0,
  kBar = 1 << 1,
  kBubble = 1 << 2,
  kHistogram = 1 << 3,
  kLine = 1 << 4,
  kPareto = 1 << 5,
  kPie = 1 << 6,
  kScatter = 1 << 7,
  kStock = 1 << 8,
  kWaterfall = 1 << 9,
  kGauge = 1 << 10,
  kContour = 1 << 11,
  kRadar = 1 << 12,
  kColumn3D = 1 << 13,
  kAreaBarLine = 1 << 14,
  kDepthLook = 1 << 15,  // may be drawn with the depth effect
  kLipstick = 1 << 16,
  kOverlappingBars = 1 << 17,
  kHorizontal = 1 << 18,
};
}  // namespace trait

struct GraphTypeInfo {
  std::string_view name;  // terminated
  uint32_t infoBits;      // KX_INFO_...
  const DataLayoutDescriptor& layout;
  uint32_t traits = 0;
  uint16_t turned = KX_TYPE_UNKNOWN;  // the same chart in the other orientation
};

// Null outside the table.
const GraphTypeInfo* findGraphType(int index);
const GraphTypeInfo* findGraphTypeIgnoringCase(std::string_view name);
// KX_TYPE_UNKNOWN for a name that is not in the table.
uint16_t graphTypeIndexOf(std::string_view name);
bool typeHasAnyTrait(int index, uint32_t traits);

}  // namespace kx
