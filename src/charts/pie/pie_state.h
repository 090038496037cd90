// The state of one pie being drawn, shared by the pie drawers and the two label engines: the per-slice
// label records, the order of the slices, and the calls the drawers make into the label code.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "data/access/accessor.h"
#include "data/stacks/stacking_cursor.h"
#include "draw/label_placement.h"
#include "graph/graph.h"
#include "kxsdk/base.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/instances.h"
#include "kxsdk/objects.h"

namespace kx {

// Identities of the pie's pieces and labels.
inline constexpr uint16_t kPieTopId = KX_OBJ_PIE_SLICE;
inline constexpr uint16_t kPieCrustId = KX_OBJ_PIE_CRUST;
inline constexpr uint16_t kPieSideId = KX_OBJ_PIE_SIDE;
inline constexpr uint16_t kPieRingId = KX_OBJ_PIE_RING_WALL;
inline constexpr uint16_t kPieValueLabelId = KX_OBJ_PIE_VALUE_LABEL;
inline constexpr uint16_t kPieNameLabelId = KX_OBJ_PIE_NAME_LABEL;
inline constexpr uint16_t kPieFeelerId = KX_OBJ_PIE_FEELER;
inline constexpr uint16_t kPieTotalLabelId = KX_OBJ_PIE_TOTAL;
inline constexpr uint16_t kPieGroupTitleId = KX_OBJ_PIE_TITLE;
inline constexpr uint16_t kPieBarLineId = KX_OBJ_CONNECTOR;
inline constexpr uint16_t kPieBackEndFaceId = KX_OBJ_BAR;
// The deepest pie depth (tenths, as the pie look keeps it) that the slices paint no side band for.
inline constexpr int16_t kDeepestUnpaintedDepth = 70;

// What a slice is in the label model.
enum PieSliceState : int16_t {
  kSliceNormal = 1,
  kSliceOthersMember = 2,  // folded into the others slice; no label of its own
  kSliceHidden = 3,
  kSliceNoValue = 4,  // a missing item or a value of 0
};

// A label box's left edge while the label has no place.
inline constexpr int16_t kUnplacedLabel = -7936;

// Bytes of a label part's text: the third part holds the member list of the others slice.
inline constexpr int kLabelPartText = 256;
inline constexpr int kLabelMemberText = 768;
inline constexpr int kLabelParts = 4;
constexpr int labelPartCapacity(int part) { return part == 2 ? kLabelMemberText : kLabelPartText; }

// One text of a label. x runs from the side of the text block that faces the pie, y down from its top.
struct LabelPart {
  char szText[kLabelMemberText] = {};  // bounded by labelPartCapacity(part)
  FontInst font{};                     // a copy that owns nothing
  uint16_t nObjectId = 0;              // kPieValueLabelId or kPieNameLabelId
  int16_t x = 0, y = 0;
  int16_t cx = 0, cy = 0;
};

// The label work record of one slice. Angles are radians, counter-clockwise from the positive x axis, y up.
struct PieSliceLabel {
  int16_t nState = kSliceNormal;
  int16_t bOthers = 0;
  double fSweep = 0;
  double fMidAngle = 0;
  double fLabelAngle = 0;  // of an outside label, starting at fMidAngle
  Point16 ptCentre{};      // of the slice, its detachment included
  Point16 ptAnchor{};      // inside: the label centre; outside: where the feeler leaves the rim
  char szName[KX_TEXT_SIZE] = {};
  double fValue = 0;
  double fShare = 0;  // of the pie's total; 0 when not positive
  int16_t wFontReserved = 0;
  int16_t nFontDelta = 0;  // hundredths of a point added to both label fonts; 0 or negative
  LabelPart aPart[kLabelParts];
  Box boxLabel{kUnplacedLabel, 0, 0, 0};  // margins included
  int16_t cxLabel = 0, cyLabel = 0;       // the text block without margins
  int16_t bFeeler = 0;
  int16_t bInside = 0;
  int16_t nValuePlace = 0, nNamePlace = 0;
  int16_t nMaxChars = 0;
};

// The labels that a drawing's classic pie labels give way to before any is drawn: the legend's box, as the
// data labels of other charts give way to it, a frame that holds its texts within a margin.
inline ShownLabels labelsBeforeThePies(const Graph* graph) {
  ShownLabels before;
  if (graph && (graph->look.legend.wLegendFlags & kLegendShown))
    before.keepFrame(graph->look.legend.boxLegend);
  return before;
}

// Where a classic title stands under its pie: at its place a title's gap under the pie's foot, `lift` above
// that, or `raised` to stand just under the foot; and whether it is to stand there nearer its own pie than
// the pie beneath.
struct TitleHeight {
  bool raised = false;
  int32_t lift = 0;
  bool nearerItsPie = true;
};

// The scratch of one drawing that outlives a single routine. It belongs to the drawing in progress and is
// never shared between drawings.
struct PieDrawing {
  PieDrawing(DrawEnv* device, Graph* drawn, DataAccessor* data)
      : env(device), graph(drawn), accessor(data), classicLabels(labelsBeforeThePies(drawn)) {}

  DrawEnv* env = nullptr;
  Graph* graph = nullptr;
  DataAccessor* accessor = nullptr;
  int16_t nFeelerGap = 0;  // virtual units between a label box and the last bend of its feeler
  // Whether the pie is drawn obliquely for the device alone, a smoothed bitmap, where the host's graph sets
  // no oblique view: the other devices draw it seen from straight on.
  bool obliqueForTheDevice = false;
  // Whether the ring being drawn is one of a proportional grid drawn smaller than its cell holds, and
  // whether such a pie is.
  bool ringSmallerThanItsCell = false;
  bool pieSmallerThanItsCell = false;
  // Where the classic labels of a flat pie that the device alone draws obliquely are worked out, the pie as
  // the other devices draw it, and the pie they are drawn about: each label keeps its place about the
  // centre in shares of the radii, so that every device shows the same labels.
  struct PieFrame {
    int16_t cx = 0, cy = 0, rx = 0, ry = 0;
  };
  struct LabelsRedrawn {
    PieFrame judged, drawn;
  };
  std::optional<LabelsRedrawn> labelsRedrawn;
  // The classic labels drawn so far, of every pie of a grid, which a later one may not cover, and the legend
  // of the graph that the drawing is made for.
  ShownLabels classicLabels;
  // The classic labels turned by 45 or 315 degrees drawn so far, judged by their slanted bands.
  DiagonalLabels classicDiagonals;
  // The section labels and group titles of the funnels of a grid drawn so far, which a later label may not
  // cover.
  ShownLabels funnelLabels;
  // Where the classic titles of a grid's pies stand that wait for the labels of the pie beneath, by the
  // visible group of that pie.
  struct TitleAbove {
    int group = 0;  // visible, counted from 0
    // The pie's centre and radius down; rx is that of the pie that fills the cell, which the title breaks by
    // (a proportional grid draws a smaller pie in it).
    int16_t cx = 0, cy = 0, rx = 0, ry = 0;
    int32_t floor = 0, ceiling = 0;
  };
  std::map<int, TitleAbove> titlesAbove;
  // The band that such a title would take at its place, which the labels of its own pie give way to: they
  // may go outside or be left out, where the title stands at its place or nowhere. Empty but while the
  // pie's labels are placed.
  ShownLabels titleAhead;
  // The one size of the classic titles of a grid's pies (virtual units), where they share one.
  std::optional<int16_t> gridTitleSize;
  // The height that the first title shown in each row of a grid took (by the row, counted from 0), which the
  // others of the row take where they find room there, so that the titles of a row stand in line.
  std::map<int, TitleHeight> rowTitleHeights;
  // Where a pie-bar's bar meets its connectors, as its drawing to fit its scale left it (rcPieBar), before
  // the pie's labels are placed: they keep clear of the connectors. Empty where no bar was drawn.
  std::optional<Rect> pieBar;
};

// The pie's stacking cursor, with the rim points of the pie-bar's broken-out slice behind it.
struct PieCursor {
  StackCursor stack;
  Point16 ptBarEnd{};        // the rim at the slice's end angle, 50 units to the right
  Point16 ptBarStart{};      // the rim at its start angle, likewise
  uint16_t bBarAnchors = 0;  // 1 once the painter stored both points
  Box rcEllipse{};           // of the last pie painted, without its detachments
};

// A connector of a pie-bar, from the broken-out slice's rim to the bar.
struct PieBarConnector {
  Point16 rim, bar;
};
// The upper connector, from the rim at the broken-out slice's end to the bar's top, and the lower, from its
// start to the bar's foot, where `bar` is where the bar meets them (rcPieBar).
std::array<PieBarConnector, 2> pieBarConnectors(const Rect& bar, const PieCursor& cursor);

// The classic engine's column layout of one pie (code 5); its contents belong to the classic engine.
struct PieColumnLayout;

// ---- The new engine ----

// Composes the labels of records first..count-1; `order` maps a record to the visible series that gives its
// flags, formats and highlights; mode 1 builds the inside labels only, 2 the others.
void BuildPieLabelTexts(PieDrawing& drawing, PieSliceLabel* records, AbsoluteGroup group, int16_t count,
                        uint16_t mode, int16_t first, const int16_t* order);
// The total in the hole of a ring, centred on (cx, cy), where the hole of a ring of half-axes rx by ry holds
// it; 0 when switched off or where the hole does not hold it, else the result of DrawLabel.
KxResult DrawPieTotalLabel(PieDrawing& drawing, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                           PieCursor& cursor, VisibleGroup group);
// Places the inside labels of records 0..count-1.
void PlacePieLabelsNewEngine(PieDrawing& drawing, PieSliceLabel* records, int16_t count, int16_t rx,
                             int16_t ry, AbsoluteGroup group, int16_t mx, int16_t my, int16_t maxChars,
                             const int16_t* order, uint16_t anyName);
// Angles of the round outside labels, each first brought into a turn. IsAngleBetween: b lies strictly between
// a and c on the way from a to c, clockwise (decreasing angles) with dir 1, counter-clockwise with dir 0.
bool IsAngleBetween(double a, double b, double c, uint16_t dir);
// How far b lies from a going clockwise (dir 1) or counter-clockwise (dir 0), 0 to a turn.
double AngleDistanceDir(double a, double b, uint16_t dir);
// How far apart a and b lie the shorter way round, 0 to half a turn.
double AngleDistance(double a, double b);
// Outside labels round the pie (code 7) of the records whose bInside is clear; `t` is the pie's thickness,
// `area` the label area, f the radial and v the vertical factor.
void PlaceOutsidePieLabels(PieDrawing& drawing, PieSliceLabel* records, int16_t count, int16_t t, int16_t rx,
                           int16_t ry, int16_t mx, int16_t my, const Box& area, double f, double v);
// Outside labels in a right and a left column (code 8).
void PlaceColumnPieLabels(PieDrawing& drawing, PieSliceLabel* records, int16_t count, int16_t rx, int16_t ry,
                          int16_t mx, int16_t my);
// The feelers of records 0..count-1; `my` is the vertical label margin, `cx` the pie centre's x. Answers
// the result of the last line drawn, 0 with none. `order` maps a record to its visible series, as for
// BuildPieLabelTexts; without it record i shows series i.
KxResult DrawPieFeelers(PieDrawing& drawing, PieSliceLabel* records, int16_t count, AbsoluteGroup group,
                        int16_t my, int16_t cx, const int16_t* order = nullptr);
// Draws the placed labels of records 0..count-1 with the margins their boxes were built with; `order` as for
// DrawPieFeelers. `inside` tells the pass of the labels inside their slices, each within its slice's rim,
// which read on their slices' fills, from that of those outside.
void DrawPieLabelParts(PieDrawing& drawing, PieSliceLabel* records, int16_t count, AbsoluteGroup group,
                       int16_t mx, int16_t my, const int16_t* order = nullptr, bool inside = false);

// The box tests of the fit search; boxes have y upward and touching boxes overlap.
inline bool BoxesOverlap(const Box& a, const Box& b) {
  return !(a.left > b.right || a.right < b.left || a.top < b.bottom || a.bottom > b.top);
}
inline bool BoxInsideBox(const Box& a, const Box& b) {
  return b.left <= a.left && a.right <= b.right && b.bottom <= a.bottom && a.top <= b.top;
}

// ---- The classic engine ----

// The labels of every slice of visible group `group` in the label box (top, left, bottom, right); answers 0
// or the first failure.
KxResult DrawPieLabelsClassic(PieDrawing& drawing, VisibleGroup group, int16_t top, int16_t left,
                              int16_t bottom, int16_t right, int16_t cx, int16_t cy, int16_t rx, int16_t ry,
                              PieCursor& cursor, const double* values);

}  // namespace kx
