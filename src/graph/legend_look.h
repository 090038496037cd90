#pragma once

#include "graph/margin_record.h"
#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

// The bit of LegendLook::wLegendFlags.
inline constexpr uint16_t kLegendShown = 1;

// The Total row of a single pie's legend.
enum class PieTotalMode : int16_t { none = 0, valuesAndPercents = 3, values = 4, percents = 5 };

struct LegendLook {
  uint16_t wLegendFlags = kLegendShown;
  MarginRecord storedMargins[2] = {{1, 12, 12, 34, 12}, {1, 24, 24, 12, 72}};
  Box boxLegend{-16283, -15983, 16283, -16183};  // Drawing may widen or move it.
  PieTotalMode pieTotalMode = PieTotalMode::none;
  int16_t columns = 2;       // 0 is automatic. Placement and drawing overwrite it.
  uint16_t listsSeries = 1;  // A stock legend names series, not groups; line swatches carry the series id.
  uint16_t showTitle = 1;    // The series title heads the legend.
};

// Relative to the entry's text.
enum class SwatchPosition : uint16_t { left = 0, right = 1, behind = 2, above = 3, below = 4 };

enum class LegendSide : uint16_t { none = 0, right = 1, left = 2, bottom = 3 };

// The bits of LegendState::moreEntriesHints.
inline constexpr uint16_t kMoreEntriesAbove = 1;
inline constexpr uint16_t kMoreEntriesBelow = 2;

// A row that the host adds, in the host's layout.
struct ExtraLegendItem {
  uint16_t shape = 0;
  uint16_t red = 0, green = 0, blue = 0;
  char name[KX_TEXT_SIZE] = {};
};
static_assert(sizeof(ExtraLegendItem) == 264);

struct LegendStatisticRow {
  int16_t series = 0;
  uint16_t object = 0;
  LineInst* line = nullptr;  // Borrowed.
};

// The legend's settings outside the Look.
struct LegendState {
  FancyBoxInfo frame{KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN};
  SwatchPosition swatchPosition = SwatchPosition::left;
  int16_t rows = 0;                             // 0 is automatic. Overwritten like LegendLook::columns.
  uint16_t laidOut = 0;                         // Drawing keeps the stored rows and columns.
  LegendSide nLegendLayout = LegendSide::none;  // Of the last automatic placement.

  // Kept from measuring. A pair counts only when both are nonzero.
  int16_t marginX = 0, marginY = 0;
  int16_t cellWidth = 0, cellHeight = 0;
  int16_t titleHeight = 0;
  // How the last placement set the entry texts on lines. Not kept in documents: a legend box the host sets,
  // and each placement, clear it (clearPlacedLines), and a clone copies it whole.
  struct PlacedLines {
    // The width at which a legend placed beside the frame wraps its entry texts, where the placement
    // narrowed it from the sample text's (virtual units; 0 where it did not).
    int16_t wrapWidth = 0;
    // Whether the placement found no room for the space it keeps between entries whose texts break over
    // lines, and gave it up before cutting the texts further.
    bool closeEntries = false;
    // Where a legend narrowed to two lines cuts its names, the width its texts take in its cells as the
    // nominal lines at wrapWidth took it (virtual units; 0 where the names stand on those lines): the names
    // stand on the lines within it as far as the raster devices ink them (inkedNameLines) and are drawn on
    // those lines, not broken again by the nominal measure, which runs about a fifth wider than the
    // devices draw small text.
    int16_t inkedWidth = 0;
    // Whether the lines are not known: a loaded document's legend was laid out, but the document keeps
    // neither its names' cut nor these lines. Its first drawing finds them again (recoverPlacedLines).
    bool unknown = false;
  };
  PlacedLines placed;
  void clearPlacedLines() { placed = {}; }

  uint16_t listStatisticLines = 0;  // Rows for trend, statistic and user lines, named by the host.
  uint16_t moreEntriesHints = 0;
  VarArray<ExtraLegendItem> extraItems;
  uint16_t suppressed = 0;
  VarArray<LegendStatisticRow> statisticRows;  // Scratch of one legend run.
};

}  // namespace kx
