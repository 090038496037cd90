// The axes of radar and polar charts, as their drawers and the layout call them.
#pragma once

#include <cstdint>
#include <optional>

#include "axes/scale_labels.h"
#include "charts/radial/round_frame.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "graph/graph.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

using LabelList = CHandle<ScaleLabels, DestroyScaleLabels>;

// The widest that a category label round the rim, or one in the radial label column, may be.
inline constexpr int kMaxCategoryLabelWidth = 5400;
// The size of the sample text whose width category labels round the rim are wrapped to, on one line in
// `font`, in virtual units.
LabelSize CategorySampleSize(DrawEnv* env, const FontInst* font);
// The width to which category labels are wrapped: that of the sample text in `font`, at most the above, or
// the narrower width that the layout fitted the axis's labels to.
uint16_t CategoryWidthLimit(DrawEnv* env, const AxisRecord& axis, const FontInst* font);
// A category label as it stands round the rim: whole, or, where the layout fitted the axis's labels to a room
// and the label's lines within the width limit take more than that room, cut after its longest start that
// keeps within it, with "...". Throws std::bad_alloc.
String RimCategoryText(DrawEnv* env, const AxisRecord& axis, const char* text);
// The width and height of the widest and tallest category label round the rim of a radar, as drawn, in
// virtual units; zeros where none is drawn. Throws std::bad_alloc.
LabelSize RimCategoryExtent(DrawEnv* env, Graph* graph, DataAccessor* accessor);

// The box that a radar's circle and its category labels round the rim stand within, all of them shown, where
// its plot frame is `plot`: each label as the device draws it and as every device places it, in virtual
// units. Throws std::bad_alloc.
Box RimCategoryBounds(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& plot);

// The size of a label round a polar chart as every device lays it out and as it reads on the page, unbroken
// and turned with its font (nominalTurnedExtent), in virtual units, by which it is placed: by each device's
// own measure, an angle label's middle stood a pixel further out on one device than on another, and a radial
// scale's top label beside it gave way on two devices and showed on the third.
LabelSize sharedTurnedSize(const DrawEnv* env, const FontInst& font, const char* text);
// The words of those labels that a width is to hold: every word, or each label's first.
enum class RimWords : uint8_t { every, first };
// The width that holds the widest of those words as every device breaks and cuts the labels round the rim,
// in virtual units; 0 where none is drawn. Throws std::bad_alloc.
int32_t RimCategoryWordWidth(DrawEnv* env, Graph* graph, DataAccessor* accessor, RimWords words);

// The spokes of the polar angle axis, from the ticks of its label list. `radial` is the first value axis.
// With `taken`, each spoke drawn in a colour is taken into it, and none is drawn.
Result DrawAngularMajorSpokes(DrawEnv* env, Graph* graph, const AxisRecord* angular, const ScaleLabels* list,
                              const RoundFrame& f, const AxisRecord* radial, Vector<Stroke>* taken = nullptr);
Result DrawAngularMinorSpokes(DrawEnv* env, Graph* graph, const AxisRecord* angular, const ScaleLabels* list,
                              const RoundFrame& f, const AxisRecord* radial, Vector<Stroke>* taken = nullptr);
Result DrawAngularLogMinorSpokes(DrawEnv* env, Graph* graph, const AxisRecord* angular,
                                 const ScaleLabels* list, const RoundFrame& f, const AxisRecord* radial,
                                 int inset, Vector<Stroke>* taken = nullptr);
// Takes into `strokes` the spokes of a polar chart's angle axis, where it draws them in a colour: they run
// under its radial labels, through the centre's "0" on the spoke across it. None for another type of chart.
// Throws std::bad_alloc.
void TakeAngleSpokeStrokes(DataAccessor* accessor, DrawEnv* env, Graph* graph, Vector<Stroke>& strokes);

// How far beyond the rim a polar chart's angle labels reach, across the picture and up it, at the farthest,
// in virtual units: off the rim by a gap and by half the diagonal of their shared size, and half their size
// beyond that; zeros for an axis whose range is not set up yet, or that shows no labels.
LabelSize AngleLabelReach(DataAccessor* accessor, DrawEnv* env, Graph* graph);
// Sets up a polar chart's angle axis as its drawer draws it: its range and steps once round the turn, its
// positions cyclic, and the label of a maximum that meets the minimum left out.
Result SetUpAngleAxis(Graph& graph);
// The strokes of the lines that a polar chart's series draw over the plot circle `circle`, after its axes,
// where they are drawn in a colour; none for another type of chart. Throws std::bad_alloc.
Vector<Stroke> PolarLineStrokes(Graph* graph, DataAccessor* accessor, const Box& circle);
// The boxes of the markers that a polar chart's series draw over the plot circle `circle`, after its axes,
// where they stand; none for another type of chart. Throws std::bad_alloc.
Vector<Box> PolarMarkerBoxes(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& circle);
// The boxes of the markers that an unstacked radar line's series draw over the plot circle `circle`, after
// its axes, where they stand; none for another type of chart. Throws std::bad_alloc.
Vector<Box> RadarMarkerBoxes(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& circle);
// The strokes that a radar line draws where its radial scale stands, over it or, stacked, under it: the
// spokes, where its category axis draws them, and the series' lines, a stacked line's on its sums with its
// markers, under the scale too, as strokes of no length as wide as they are; none for another type of chart.
// A line of no colour draws none, and a stacked line's spokes and series' lines in the colour that they lie
// on (UnderScaleGround) strike nothing. Throws std::bad_alloc.
Vector<Stroke> RadarStrokesOverScale(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& circle);
// Takes into `strokes` the spokes of a radar's category axis, where it draws them; none drawn in `unseen`.
void TakeSpokeStrokes(DrawEnv* env, Graph* graph, DataAccessor* accessor, Vector<Stroke>& strokes,
                      const std::optional<RGB16>& unseen = std::nullopt);
// The one colour that a stacked radar's spokes and lines lie on beside its scale, where nothing else is drawn
// under them: the plot circle's fill, or the page's where the circle has none; none where that fill is not
// one opaque solid colour.
std::optional<RGB16> UnderScaleGround(Graph& graph);
// Whether a line is drawn in one opaque colour that is `ground`, so that it cannot be told from what it
// lies on.
bool LineUnseenOn(const LineInst& line, const std::optional<RGB16>& ground);
// Takes into `strokes` the lines of a radar's or polar chart's radial axes, where they draw them in a colour.
void TakeRadialAxisLines(DataAccessor* accessor, DrawEnv* env, Graph* graph, Vector<Stroke>& strokes);

// Takes into `shown` the tick labels of a polar chart's angle axis that it shows round the rim, drawn before
// the radial axes, whose labels give way to them; none for an axis whose range is not set up yet.
void TakeAngleAxisLabels(DataAccessor* accessor, DrawEnv* env, Graph* graph, ShownLabels& shown);

// A ring at `fraction` of the radii, or with `polygon` the polygon through the spokes, hollow, in `line`.
Result DrawRing(DrawEnv* env, Graph* graph, DataAccessor* accessor, const RoundFrame& f, double fraction,
                bool polygon, const LineInst* line, uint16_t objectId, int16_t series, int16_t group);

// The rings of the radial grid, from a tick list over 20000.
Result DrawRadialGrid(DataAccessor* accessor, DrawEnv* env, Graph* graph, const AxisRecord* axis,
                      const ScaleLabels* list, int16_t secondAxis, bool polygon);
// The tick marks, labels and line of a radial axis.
Result DrawRadialAxisScale(DataAccessor* accessor, DrawEnv* env, Graph* graph, AxisRecord* axis,
                           AxisDataRecord* data, const Box& circle, int16_t secondAxis);
// The bands of the tick labels that the radial axes of a radar or polar chart show, as the scales place
// them and judge them (ScaleBand), which every device shares; none for an axis whose range is not set up yet.
// With `gaps`, also the gap that each keeps along its line from a neighbour, in the same order.
Vector<Box> RadialLabelBands(DataAccessor* accessor, DrawEnv* env, Graph* graph,
                             Vector<int32_t>* gaps = nullptr);
// The bands of the category labels round a radar's rim, as its category axis draws them, by the measure
// that every device shares.
Vector<Box> CategoryLabelBands(DrawEnv* env, Graph* graph, DataAccessor* accessor);
// Takes into `names` the bands of the category labels round a radar's rim where they stand before they move
// clear of the radial labels, each with the gap it keeps along its line: a radial label set farther out
// across its axis, clear of the markers on it, gives way to them. None for another type of chart.
void TakeRimNames(DataAccessor* accessor, DrawEnv* env, Graph* graph, ShownLabels& names);
// The ends of a tick mark across the spoke at `degrees` through p, half-length `half`, in a box that may
// not be square in virtual units; style 3 keeps one side, style 4 the other.
Rect GetRadialTickRect(const Box& circle, int16_t degrees, Point p, int32_t style, int16_t half);

}  // namespace kx
