// Where the axis titles stand round a 2D chart's frame: which of them a drawing shows, and the placement of
// each on the device, shared by the graph layer that draws them and the axes whose labels keep clear of them.
#pragma once

#include <cstdint>
#include <optional>

#include "draw/label_placement.h"
#include "graph/graph.h"
#include "kxsdk/device_procs.h"

namespace kx {

struct AxisTitleRow {
  TitlePlace TitleLook::*place;
  OwnedFont TextFonts::*font;
  uint16_t text;  // the summary item of its text
  uint16_t object;
  AxisRecord Look::*axis;  // null for the X title
  uint16_t dualBit;        // the Y axis is in use with this bit of the dual-axis word; 0 always
};

extern const AxisTitleRow kXTitle;
// Y1 to Y4.
extern const AxisTitleRow kYTitles[4];

// Whether the drawing shows the title, given a text: its show word is on and its axis is in use.
bool axisTitleShown(const Graph& graph, const AxisTitleRow& row);
// Whether a Y title stands level above the top of its axis, as a vertical chart's may, rather than beside it.
bool standsAtAxisTop(const Graph& graph, const AxisTitleRow& row);

// Sizes an axis title's box from the frame's top-left corner and its offset; the placement is kept on the
// virtual page, the box is not. The placement of a title turned by a quarter is centred TurnedTitleRun / 2
// right of the offset, wherever the device's own measure makes its text end; such a title is broken between
// its words into lines no longer than its box is wide, or than the frame is high where that is longer.
void PlaceAxisTitle(DrawEnv* env, Graph* graph, const FontInst* font, Box* box, const char* text,
                    const int32_t offset[2], LabelPlacement* out);
// The nearest edge, on the device, of the axis titles that the drawing stands beyond the texts on `side` of
// an axis (past `near`, the edge of the band that the texts stand on, and level with `band` along the axis),
// such as its scale labels or a table beside the plot: the right edge of those left of a vertical axis's low
// side, the left edge of those right of its high side, the top of those under a horizontal axis and the
// bottom of those over it; none where none stands there. Each title is placed as the graph layer places it.
std::optional<int32_t> titleEdgeBeyond(DrawEnv* env, GraphPtr graph, DataAccessor* acc, int16_t side,
                                       bool vertical, const Rect& band, int32_t near);
// The length, in device units, that the lines of a title turned by a quarter keep within beside a frame
// `height` virtual units high: a title longer than its axis is broken rather than run off the page.
int32_t TurnedTitleLength(DrawEnv* env, int32_t height);
// How far a title turned by a quarter runs along its axis, in virtual units, by the nominal measure that
// every device takes alike, its longest line when it is broken within `length` device units (0: one line):
// the layout stands the title across its room by this length, so that a device whose text runs longer or
// shorter still draws it on the line the layout kept for it.
int32_t TurnedTitleRun(DrawEnv* env, const FontInst* font, const char* text, int32_t length = 0);
// Places a Y title level above the top of its axis within `area`.
void PlaceAxisTitleAtAxisTop(DrawEnv* env, Graph* graph, const AxisRecord* axis, const FontInst* font,
                             LabelPlacement* out, const Box* area);

// A length in device units as virtual units, whichever way the device's axes run.
int16_t virtualWidthOf(DrawEnv* env, int32_t width);
int16_t virtualHeightOf(DrawEnv* env, int32_t height);
// The shift that brings [low, high] inside the page a title is kept on, or 0.
int shiftOntoTitlePage(int low, int high);

}  // namespace kx
