// The riser procedures of the category charts. Every category drawer (flat or with the depth look) is one
// driver run over a table of these: a record of procedures for each riser kind, a shadow layer drawn
// before the main one, and the order in which the kinds are painted.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "kxsdk/base.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

// Riser kind 0 is the chart's own riser; 1 and 2 are the other two of bar, line and area.
inline constexpr uint16_t kRiserKinds = 3;
// As a series filter: every series, whatever its kind.
inline constexpr uint16_t kEverySeries = 65535;

// The working record of one record pass, handed by address to every procedure of the record.
struct RiserInfo {
  // Written by the location procedure: the far end and, for a "both" procedure, the base, along the value
  // axis from the plot box's origin.
  int16_t location[2] = {};
  int16_t present = 0;    // Nonzero when the value exists and lies on the scale.
  int16_t absSeries = 0;  // Of the series being drawn.

  // Owned by the record's procedures for the whole pass.
  union ProcArea {
    struct Bar {
      double slotLow, slotHigh;  // Edges of group 0's slot along the category axis.
    } bar;
    struct Line {
      int16_t passFlag;      // 0 main layer, 1 shadow layer.
      int16_t itemCount;     // Groups handled in the current series.
      int16_t runStart;      // Index of the series' first point in the list.
      uint16_t seriesCount;  // Absolute series count.
    } line;
    unsigned char raw[32];
  } area{};

  // The pass's own bookkeeping; the procedures take series, group and space from their arguments.
  AxisSpace* space = nullptr;
  uint16_t split = 0;
  uint16_t kind = 0;
  int16_t series = 0;
  int16_t group = 0;
  int16_t seriesCount = 0;
  int16_t groupsCount = 0;
  double value = 0;  // The location procedure's value; no procedure reads it.
  // By group of the current series: 0 where its value lies beyond a range that does not show it (off-scale
  // mode 0), whose bar is not drawn; a missing value keeps a riser of no length at its base.
  Vector<uint8_t> shown;
};
static_assert(sizeof(RiserInfo::ProcArea) == 32);

// The procedures of a record; a procedure is declared by its slot's type (`RiserProcFn DepthBarRiserVert;`).
// Slot 0: once per split index with its space, before the series of a pass.
using RiserBeginFn = Result(Graph* graph, DrawEnv* env, RiserInfo* info, AxisSpace* space,
                            int32_t orientation, uint16_t absSeriesCount, int16_t groups);
// Slot 2: once per group of a drawn series, after the location procedure filled `info`.
using RiserProcFn = Result(Graph* graph, DrawEnv* env, RiserInfo* info, AxisSpace* space, int32_t orientation,
                           int16_t series, int16_t group);
// Slot 3: once per drawn series. `ordinal` is the number of series of the record drawn before it.
using RiserEndSeriesFn = Result(Graph* graph, DrawEnv* env, RiserInfo* info, DataAccessor* accessor,
                                AxisSpace* space, int32_t orientation, int16_t series, int16_t groups,
                                int16_t ordinal);
// Slot 4: once after the last series, when set and a series of the record was drawn; `space` is the last
// series' space and `ordinal` the number of series drawn.
using RiserEndPassFn = Result(Graph* graph, DrawEnv* env, RiserInfo* info, DataAccessor* accessor,
                              AxisSpace* space, int32_t orientation, int16_t seriesCount, int16_t groups,
                              int16_t ordinal);
using RiserBeginProc = RiserBeginFn*;
using RiserProc = RiserProcFn*;
using RiserEndSeriesProc = RiserEndSeriesFn*;
using RiserEndPassProc = RiserEndPassFn*;

struct RiserProcs {
  RiserBeginProc begin = nullptr;
  void* reserved = nullptr;  // Never called.
  RiserProc riser = nullptr;
  RiserEndSeriesProc endSeries = nullptr;
  RiserEndPassProc endPass = nullptr;
  // The riser procedure takes the number of series drawn so far in place of the series (depth-look bars).
  bool riserTakesOrdinal = false;

  // A record with begin, riser and end series set can be run.
  constexpr bool complete() const { return begin && riser && endSeries; }
};

// Where a data item's text goes: its box in virtual units and, given a buffer of KX_TEXT_SIZE bytes, the
// formatted value. Answers nonzero when the text is to be drawn.
using DataTextPosProc = int16_t (*)(Graph* graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                    uint16_t group, uint16_t formatCode, Box* box, char* text,
                                    uint16_t locationFlags, uint16_t slot);

// What a drawer hands the driver; the driver only reads it.
struct RiserCallbacks {
  RiserProcs main[kRiserKinds];    // By riser kind.
  RiserProcs shadow[kRiserKinds];  // Drop shadows, drawn before the main layer.
  uint16_t kindOrder[kRiserKinds] = {};
  DataTextPosProc GetDTXTPos = nullptr;
  uint16_t barKind = 0;  // The riser kind drawn as bars: each of its series keeps a slot in a group.
};

}  // namespace kx
