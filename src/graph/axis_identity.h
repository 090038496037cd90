// The one table of the eight axes: where their records are, and which objects, slots and fonts are theirs.
#pragma once

#include <span>
#include <string_view>

#include "graph/data_look.h"
#include "graph/families/quality.h"
#include "graph/look.h"

namespace kx {

// In the order of documents.
enum class AxisId { y1, y2, x, ord, ord2, z, y3, y4 };

// The value axis of a split, 0 to 3.
inline constexpr AxisId kValueAxes[] = {AxisId::y1, AxisId::y2, AxisId::y3, AxisId::y4};

// The object is 0 for a line that the axis does not have.
struct AxisStroke {
  uint16_t object = 0;
  LineSlot slot{};
};

struct AxisTitle {
  uint16_t object = 0;
  TitlePlace TitleLook::*place = nullptr;
  OwnedFont TextFonts::*font = nullptr;
};

struct AxisIdentity {
  AxisId id;
  std::string_view name;
  AxisRecord Look::*record;
  AxisDataRecord DLObj::*data = nullptr;  // Null for the category axes.
  uint16_t labelObject = 0;
  OwnedFont TextFonts::*labelFont;
  AxisTitle title;  // Null for Z.
  AxisStroke line, baseLine;
  AxisStroke majorGrid, majorTicks;
  AxisStroke minorGrid, minorTicks;
  AxisStroke superGrid;
  int quality = -1;  // Its entry of the graph's quality axes (QualityAxis), or -1 for none.

  constexpr bool isCategory() const { return !data; }
};

std::span<const AxisIdentity> axisIdentities();
const AxisIdentity& axisIdentity(AxisId axis);

inline AxisRecord& axisRecord(Look& look, AxisId axis) { return look.*axisIdentity(axis).record; }

// Null for the category axes.
inline AxisDataRecord* axisData(DLObj& dataLook, AxisId axis) {
  const auto data = axisIdentity(axis).data;
  return data ? &(dataLook.*data) : nullptr;
}

// Writes the table into the axis records, which documents and copies do not keep true.
void assignAxisIdentities(Look& look);

}  // namespace kx
