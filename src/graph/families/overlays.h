// What a host adds to a plot: lines, markers, areas, bands and alerts.
#pragma once

#include "graph/instances.h"
#include "kxsdk/chart_records.h"
#include "runtime/memory.h"

namespace kx {

inline constexpr int kUserLineCount = 4;
inline constexpr int kUserAreaCount = 10;

// Radar, polar and 3D charts draw only `y1`; `z` only widens the limits.
enum class UserLineAxis : uint16_t { y1, y2, x, z };

struct UserLine {
  static constexpr uint16_t kLabelValues = 2;  // of a linked pair
  static constexpr uint16_t kLinked = 4;       // one of an X and a Y line that mark a point

  double value = 0;    // a shown line widens its axis to hold it
  uint16_t flags = 0;  // any nonzero value shows the line
  UserLineAxis axis = UserLineAxis::y1;
  OwnedLine line = LineInst{.width = 100, .glow = kDefaultGlow};
};

enum class SplitMarkerLabels : uint16_t { none, aboveMarker, inLegend };

struct SplitMarkers {
  SplitMarkerLabels labelMode = SplitMarkerLabels::none;
  VarArray<SplitMarker> items;  // hosts are handed this very array
};

// A rectangle behind the data.
struct UserArea {
  static constexpr ColorInst kColor{.colorIndex = KX_COLOR_INDEX_BLACK, .opacity = KX_OPAQUE_ALPHA};

  double x1 = 0, x2 = 0;  // the lower and the upper edge along X
  double y1 = 0, y2 = 0;  // and along Y1
  uint16_t shown = 0;
  uint16_t xAsFractions = 0, yAsFractions = 0;  // the edges run from 0 to 1 over the plot
  OwnedArea area = AreaInst{.color = kColor};
  OwnedLine line = LineInst{.color = kColor};
};

enum class GridBandMode : uint16_t { none, alongY1, alongX };

// Behind every other major step.
struct GridBands {
  GridBandMode mode = GridBandMode::none;
  OwnedArea area = AreaInst{.color = {.colorIndex = KX_COLOR_INDEX_NONE}};
};

struct Alerts {
  OwnedFont fonts[3] = {smallFont(), smallFont(), smallFont()};  // by style
  AlertCallback callback = nullptr;
};

}  // namespace kx
