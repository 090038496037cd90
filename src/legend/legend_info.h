// What one run of the legend works on: the entry texts and, for each entry, how its swatch is drawn and
// under which identity it is recorded.
#pragma once

#include <cstdint>

#include "axes/scale_labels.h"
#include "kxsdk/base.h"
#include "kxsdk/format.h"
#include "kxsdk/instances.h"

namespace kx {

enum class SwatchKind : uint16_t { lineWithMarker = 0, area = 1, line = 2 };

struct LegendEntry {
  uint16_t shape = 0;                            // The marker's shape, as DrawMarker numbers them.
  SwatchKind kind = SwatchKind::lineWithMarker;  // Values other than area and line draw a line with a marker.
  AreaInst* area = nullptr;
  const void* seriesLook = nullptr;  // The series' own look record, carried along.
  LineInst* border = nullptr;        // Around the marker.
  LineInst* line = nullptr;          // Through the swatch, unless it is an area.
  int16_t series = -3, group = -3;   // -3 stands for all.
  uint16_t object = 0;
};

// The caller owns it; FreeLegendEntries releases what a build made.
struct LegendInfo {
  Box* box = nullptr;       // The graph's legend box.
  char** labels = nullptr;  // The texts, which live in `list`.
  int16_t count = 0;
  FontInst* font = nullptr;
  int16_t columns = 0;  // 0 chooses them.
  int16_t mode = 0;
  const void* blocks[2] = {};
  LegendEntry* entries = nullptr;             // `count` of them.
  int16_t swatchHeight = 0, swatchWidth = 0;  // Set by measuring.
  ScaleLabels* list = nullptr;

  // The pie total legend.
  double total = 0;
  char totalText[256] = {};  // Every text of the legend has room for 255 bytes.
  int16_t totalWidth = 0, totalHeight = 0;
  char percentText[256] = {};
  int16_t percentWidth = 0, percentHeight = 0;
  AdvFormatStruct percentFormat{};
  char totalLabel[256] = {};
  int16_t totalLabelWidth = 0, totalLabelHeight = 0;

  int16_t chevronsBelow = 0, chevronsAbove = 0;

  int16_t seriesRows = 0;  // The first entries, each showing a series; only they count in the pie total.
  bool pieTotal = false;   // A single pie's legend with a Total row.

  // The largest entry text at a font size, width and wrap flag, kept for this build of the entries.
  struct Measured {
    bool valid = false;
    int16_t fontSize = 0;
    int limit = 0;
    uint16_t wrap = 0;
    int16_t width = 0, height = 0;
    uint32_t lines = 0, texts = 0;  // The most lines a text stands on, and how many texts stand on that many.
  };
  Measured measured[4];
  unsigned nextMeasured = 0;
};

}  // namespace kx
