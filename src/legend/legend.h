// The steps of a legend run: building its entries, measuring and fitting its grid, drawing and placing it.
#pragma once

#include <cstdint>

#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/legend.h"
#include "legend/legend_info.h"
#include "legend/name_lines.h"

namespace kx {

// ---- Entries ----

// Fills `info` (cleared first) with the texts and the swatch of every entry, the series names cut with the
// pieces of their later words as `later` says (legendCut): kept as a legend is placed, dropped as it is
// drawn. Answers 0, also with nothing to list, or E00_MEM_ERROR with `info` left empty. Call
// FreeLegendEntries in any case.
KxResult BuildLegendEntries(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info, int16_t flag,
                            LaterPieces later);
KxResult BindLegendEntryLooks(Graph& graph, DataAccessor& acc, LegendInfo& info, int16_t count);
uint16_t LegendSeriesUsesAreaSwatch(const Graph& graph, int16_t series);
KxResult FreeLegendEntries(Graph& graph, LegendInfo& info);

// Fills the graph's statistic table with the rows the legend lists for its first `seriesCount` series and
// the shown user lines, and answers their number: none unless the host names them.
int CollectStatisticRows(Graph& graph, DataAccessor& acc, int seriesCount);

// A pie-bar's last series holds the totals of its slices, which is no slice and no row of its legend: it
// leaves the accessor's visible series, and its legend series when it is their last.
void LeavePieBarTotalsOut(DataAccessor& acc);

// A single pie whose legend ends with a Total row, and which of its columns that legend shows.
bool isPieTotalLegend(const Graph& graph);
inline bool showsValues(const LegendInfo& info) {
  return info.mode == int16_t(PieTotalMode::valuesAndPercents) || info.mode == int16_t(PieTotalMode::values);
}
inline bool showsPercents(const LegendInfo& info) {
  return info.mode == int16_t(PieTotalMode::valuesAndPercents) ||
         info.mode == int16_t(PieTotalMode::percents);
}
// The swatch's place beside its text; a place the legend does not know is the first.
inline SwatchPosition swatchPositionOf(const Graph& graph) {
  const auto p = graph.legend.swatchPosition;
  return uint16_t(p) <= uint16_t(SwatchPosition::below) ? p : SwatchPosition::left;
}
// Whether the host's value-label callback names the statistic rows.
bool hostNamesLegendRows(const Graph& graph, const DataAccessor& acc);

}  // namespace kx

namespace kx {

// ---- Measuring and layout ----

// The step from one line of an entry's text to the next, in device units: the line every device shares, so
// that the lines of a name stand alike on every device. Set at its own line height, cairo's, a pixel taller
// than the bitmap's at 800 by 600, stood a stock chart's name of four lines 3 pixels higher than the bitmap
// and the SVG did.
int32_t entryLinePitch(const DrawEnv* env, const FontInst& font);

// The width at which a legend's entry texts wrap when its cells are measured freely: that of its sample text
// in its font (virtual units), by the measure every device shares, so that every device breaks the names on
// the same lines.
int16_t legendWrapWidth(DrawEnv* env, const Graph& graph, const LegendInfo& info);
// The width at which the entry texts wrap: the sample text's, or the narrower one that the placement of a
// legend beside the frame chose (LegendState::PlacedLines::wrapWidth). Virtual units.
int16_t entryWrapWidth(DrawEnv* env, const Graph& graph, const LegendInfo& info);
// The width the entry texts take where they stand on the lines the devices ink
// (LegendState::PlacedLines::inkedWidth, virtual units), or 0 where they stand on the lines the nominal
// measure breaks.
int16_t inkedTextWidth(const Graph& graph);
// `width` virtual units as the device units that an entry text's inked lines stand within.
int32_t inkedRoom(const DrawEnv* env, int16_t width);
// An entry text on the lines it inks within `width` virtual units (inkedNameLines, at inkedRoom), joined by
// line feeds: as the legend measures and draws it, where no device breaks it again.
String onInkedLines(const DrawEnv* env, const FontInst& font, const char* text, int16_t width);
// The width the entry texts take in their cells as they wrap now (virtual units); or the cancellation.
KxResult legendTextWidth(DrawEnv* env, Graph& graph, LegendInfo& info, int16_t& width);
KxResult MeasureLegendCell(Graph& graph, DrawEnv* env, LegendInfo& info, int16_t* cellWidth,
                           int16_t* cellHeight);
KxResult MeasureLegendCellForWidth(Graph& graph, DrawEnv* env, LegendInfo& info, int16_t* cellWidth,
                                   int16_t* cellHeight, int16_t textWidth);
// The outer width of a legend grid of `columns` cells, `cellsWidth` across together, within its side margin
// (virtual units).
int32_t legendGridWidth(int columns, int32_t cellsWidth, int32_t margin);
// The widest entry text that one line of a legend of one column, `width` virtual units wide, holds: its grid
// less the side margin the last measure stored and the swatch's room, as the cell is measured.
int32_t oneColumnTextRoom(const Graph& graph, const LegendInfo& info, int32_t width);
// Columns and rows go in (0 chooses) and come out; the outer size of the legend comes out.
KxResult MeasureLegendGrid(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info,
                           int16_t widthLimit, int16_t heightLimit, int16_t* columns, int16_t* rows,
                           uint32_t* totalWidth, uint32_t* totalHeight);

// Where the cells of a legend lie in its box.
struct LegendGrid {
  int16_t rows = 0, columns = 0;
  int16_t padY = 0, padX = 0;
  int16_t cellWidth = 0, cellHeight = 0;
  Point origin{};
};
// Answers 1 when the grid fits the box, 0 when it was forced to one row or column, or E00_USER_BREAK.
KxResult FitLegendGridToBox(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info, Box& box,
                            LegendGrid& grid);
KxResult FitLegendGridToStoredLayout(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info,
                                     LegendGrid& grid);
void WidenLegendBoxToCell(DrawEnv* env, Graph& graph, LegendInfo& info);

// ---- Drawing ----

// Frame, title, entries and the pie's Total row. Answers the first failed title, swatch or text.
KxResult DrawLegendEntries(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info);
// The chevrons above or below the box that say more entries follow.
void DrawLegendMoreArrows(DrawEnv* env, Graph& graph, LegendInfo& info);

// The legend title, when it is shown and the data have one, in `text`.
bool legendTitle(Graph& graph, DataAccessor& acc, char (&text)[KX_TEXT_SIZE]);
FontInst& legendTitleFont(Graph& graph);
// The room of the legend title within `width` as it is drawn: broken into lines where the drawing breaks it,
// so that the lines the layout reserves are the lines drawn, on every device.
void measureLegendTitle(DrawEnv* env, Graph& graph, const char* title, int width, uint16_t* w, uint16_t* h);

// The process-wide permissions of the fitting steps of placement.
bool legendMayTruncate();
bool legendMayWrap();
bool legendMayShrink();

}  // namespace kx
