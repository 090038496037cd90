// What the data-label pass draws beside its labels: the leader line from an item to a label that does not
// touch it, the totals at the end of each group's stack, and the group labels of the product-position chart.
// The box tests that pie labels and hosts use are exported (kxsdk/user_marks.h).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "axes/axis_space.h"
#include "draw/label_placement.h"
#include "kxsdk/base.h"
#include "kxsdk/format.h"
#include "runtime/function_ref.h"
#include "runtime/memory.h"
#include "runtime/scope.h"

namespace kx {

class SeriesCut;

struct Graph;

// The marker of an item (its absolute series and its visible group), drawn before the data labels.
struct ItemMark {
  Box box;
  int16_t series, group;
};

// The boxes of labels that a chart drew before its data labels, which those give way to as they give way to
// one another, while an instance lives on the thread: a radar's category and scale labels round its circle.
// The frames, as the legend's and the titles' boxes, hold their texts within a margin, so a data label may
// stand up to their edge. The marks, as the markers of a radar's lines, are ink that is no text: a data label
// gives way to the marker of another item that it would cover, as a radial label does
// (ShownLabels::keepMark), and stands beside its own. The lines, as a radar's spokes, its axis lines and its
// series' lines, run under the labels: a data label keeps off them, or gives way.
class DataLabelsGiveWayTo {
 public:
  explicit DataLabelsGiveWayTo(Vector<Box> boxes, Vector<Box> frames = {}, Vector<ItemMark> marks = {},
                               Vector<Stroke> lines = {})
      : boxes_(std::move(boxes)),
        frames_(std::move(frames)),
        marks_(std::move(marks)),
        lines_(std::move(lines)),
        outer_(current_) {
    current_ = this;
  }
  ~DataLabelsGiveWayTo() { current_ = outer_; }
  DataLabelsGiveWayTo(const DataLabelsGiveWayTo&) = delete;
  DataLabelsGiveWayTo& operator=(const DataLabelsGiveWayTo&) = delete;

  // Those of the innermost instance, or none.
  static const Vector<Box>* current() { return current_ ? &current_->boxes_ : nullptr; }
  static const Vector<Box>* currentFrames() { return current_ ? &current_->frames_ : nullptr; }
  static const Vector<ItemMark>* currentMarks() { return current_ ? &current_->marks_ : nullptr; }
  static const Vector<Stroke>* currentLines() { return current_ ? &current_->lines_ : nullptr; }

 private:
  Vector<Box> boxes_;
  Vector<Box> frames_;
  Vector<ItemMark> marks_;
  Vector<Stroke> lines_;
  DataLabelsGiveWayTo* outer_;
  static thread_local DataLabelsGiveWayTo* current_;
};

// The cells that a chart's data labels stand in, while an instance lives on the thread: a spectral map's
// grid, each of whose items is a cell that tiles the grid with its neighbours. A label stands within its own
// cell, as every device alike inks it, or gives way, as it would over a neighbouring cell read as that
// cell's value, and beyond the grid's edge run into the row names; and it is read against the fill that the
// chart painted its cell with, which `fillOf` answers for the item's absolute series and group (null where
// the cell was left unpainted), not against the look of its series.
class DataLabelsStandInCells {
 public:
  using FillOf = FunctionRef<const AreaInst*(int16_t series, int16_t group)>;
  // The instance borrows `fillOf`, which must outlive it: a callable made for the call alone is refused.
  template <class Callable>
  explicit DataLabelsStandInCells(const Callable& fillOf) : fillOf_(fillOf), outer_(current_) {
    current_ = this;
  }
  template <class Callable>
  explicit DataLabelsStandInCells(const Callable&& fillOf) = delete;
  ~DataLabelsStandInCells() { current_ = outer_; }
  DataLabelsStandInCells(const DataLabelsStandInCells&) = delete;
  DataLabelsStandInCells& operator=(const DataLabelsStandInCells&) = delete;

  // The innermost instance, or none.
  static const DataLabelsStandInCells* current() { return current_; }
  const AreaInst* fillOf(int16_t series, int16_t group) const { return fillOf_(series, group); }

 private:
  FillOf fillOf_;
  DataLabelsStandInCells* outer_;
  static thread_local DataLabelsStandInCells* current_;
};

// A filled piece that a chart drew before its data labels, which a label set on it is read against.
struct FilledPiece {
  Box box;
  const AreaInst* fill;
};

// The filled pieces of a chart's items that its data labels may stand on, while an instance lives on the
// thread: the halves of a box plot's boxes, each in a colour of its own that is not its series' (the lower
// quartile's label stands on the lower half's fill). A label in the black that data text starts in, whose
// ink stands on one of them, is read against that piece's fill, not against the look of its series.
class DataLabelsOverPieces {
 public:
  explicit DataLabelsOverPieces(Vector<FilledPiece> pieces) : pieces_(std::move(pieces)), outer_(current_) {
    current_ = this;
  }
  ~DataLabelsOverPieces() { current_ = outer_; }
  DataLabelsOverPieces(const DataLabelsOverPieces&) = delete;
  DataLabelsOverPieces& operator=(const DataLabelsOverPieces&) = delete;

  // The innermost instance, or none.
  static const DataLabelsOverPieces* current() { return current_; }
  const Vector<FilledPiece>& pieces() const { return pieces_; }

 private:
  Vector<FilledPiece> pieces_;
  DataLabelsOverPieces* outer_;
  static thread_local DataLabelsOverPieces* current_;
};

// Adds to `frames` the frames of the chart's title and subtitle, where they are shown and hold a text, which
// a data label at the top of the frame reaches into (a label turned upright over a tall bar runs up through
// the title): each the title's box, down from its top as far as its lines reach by the nominal measure,
// broken within the title's width limit, or with `acrossThePage` the band of those lines across the page's
// whole width, where a label beside a short title, over the last bars of a category chart, stood level with
// it, outside the plot's room. The box's own height is the device's measure of the text, which one
// device takes a pixel shorter than another, so that a label just under the title stood on one device and
// gave way on the others.
void KeepChartTitleFrames(const DrawEnv* env, Graph& graph, DataAccessor& accessor, Vector<Box>& frames,
                          bool acrossThePage = false);

// Moves a label's box, in virtual units, in to the page where it reaches past an edge: beyond the picture's
// side a label is cut there and reads as another text.
void MoveWithinThePage(Box& box);

// Adds to `frames` the side of `plot` where the value axis `axis` stands, beyond its line, where it shows its
// line or its labels: a value label that would reach over the line stands among the scale's labels and reads
// on from them (a waterfall's "2456789012.25" centred on a bar narrower than itself, 4 pixels from the
// scale's "2.5E+09" at 320 by 240), so it keeps off it, as it does off a frame, which it may meet at its
// edge. `vertical` is true for an axis that runs up the plot.
void KeepValueScaleSides(const Box& plot, const AxisRecord& axis, bool vertical, Vector<Box>& frames);

// How far a label inked in `band` moves across the bars to start two pixels past the line of a value axis
// that stands before the start of `plot` across them (`low`: left of it, or under it) or after its end, in
// virtual units: 0 where it stands past the line already. Across the bars runs along x where `vertical` (the
// axis runs up the plot), along y otherwise.
int32_t PastTheValueAxisLine(const DrawEnv* env, const Box& plot, const Box& band, bool low, bool vertical);
// Moves `box` across the bars by `by` virtual units, as PastTheValueAxisLine measures.
void MoveAcrossTheBars(Box& box, int32_t by, bool vertical);

// The sides of the plots where a value axis stands (KeepValueScaleSides), which the value labels of bars, of
// a waterfall's steps and the totals of stacks keep off ("1800000000.75" reached over the line beside the
// first stack at 800 by 600): such a label moves across the bars, off the line, to stand two pixels past it
// where it still meets its own item across; where it cannot, it gives way.
class ValueScaleSides {
 public:
  ValueScaleSides() = default;
  // The sides of every space's plot where its value axis stands; `vertical` is true for axes that run up.
  ValueScaleSides(const AxisSpace* const* spaces, size_t count, bool vertical);

  // Keeps the label in `box`, which `judge` judges for a box (ValueLabels::Judged), off the sides: moves it
  // across as far as it must, within the reach of `item` across, and sets `judged` to its judgement where it
  // stands. Answers false where the label cannot stand clear of them and gives way.
  template <class Judge>
  bool keepOff(const DrawEnv* env, const Box& item, const Judge& judge, Box& box,
               ValueLabels::Judged& judged) const {
    judged = judge(box);
    if (!reaches(env, judged)) return true;
    Box moved = box;
    if (!movedOff(env, item, judged, moved)) return false;
    const ValueLabels::Judged there = judge(moved);
    if (reaches(env, there)) return false;
    box = moved;
    judged = there;
    return true;
  }

 private:
  struct Side {
    Box plot;
    bool low;  // the side before the plot's start across the bars: left of it, or under it
  };
  bool reaches(const DrawEnv* env, const ValueLabels::Judged& label) const;
  bool movedOff(const DrawEnv* env, const Box& item, const ValueLabels::Judged& label, Box& box) const;

  ShownLabels frames_;
  Vector<Side> sides_;
  bool vertical_ = true;
};

// The bounds of a label's judged band: its slanted band's for a label turned aslant.
Box BoundsOf(const DrawEnv* env, const ValueLabels::Judged& label);

// Whether a label inked in `band` stands over `shape`, a bar or a line, beyond touching it: by more than a
// pixel each way, or across a line (a shape of no width or no height) by more than a pixel along it.
bool StandsOver(const DrawEnv* env, const Box& band, const Box& shape);

// Whether a label inked in `band` stands over `shapes`, bars side by side across the chart (`vertical`: side
// by side along x), beyond touching them: over one of them as StandsOver says, or over the pixels that they
// fill on the device, taken together, by more than a pixel each way. Bars whose pixels reach into the band by
// more than a pixel along their length and touch across are one block: 500 stacks each under a pixel wide,
// each filled two pixels wide, stand through a total's digits though none of them alone stands over it.
// The pixels that the label's own bar, `own` where given, fills too do not count where it is wider than the
// two pixels that every bar fills at least: two bars side by side share their edge's pixels.
bool StandsOverAny(const DrawEnv* env, const Box& band, const Vector<Box>& shapes, bool vertical,
                   const Box* own = nullptr);

// Whether a label inked in `band` comes within a pixel of one of `shapes`, bars side by side across the chart
// (`vertical`: side by side along x), as the devices fill them, across the bars, or within half a pixel along
// them: the raster devices ink a text up to a pixel past its band, and its box, which a hit there takes for
// the text, rounds onto a pixel half a pixel off it. A stack's total wider than its stack set its digits
// against the taller stack beside it ("1466.1" at 800 by 600, its last "1" on the column before the next
// stack's first), and a click on that stack found the total.
bool ComesWithinAPixelOf(const DrawEnv* env, const Box& band, const Vector<Box>& shapes, bool vertical);

// Whether a label inked in `band`, set beyond the end of its own bar `own` along the bars, stands across the
// bars over one of `shapes` (`vertical`: side by side along x), by more than a pixel, whose end under it the
// label stands nearer than its own bar's by a pixel or more, as the devices fill them: a reader takes a value
// for the bar whose end it stands over. A waterfall's "350,000", wider than its short step and set over its
// end at 320 by 240, stood a third over the step before it, whose end stood 2 pixels nearer it, and read as
// that step's.
bool NearerAnotherEnd(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& shapes,
                      bool vertical);

// Whether a label inked in `band` that stands on its own bar `own`, along its length by more than a pixel,
// reaches across the bars past the middle of the gap between `own` and one of `shapes` level with it, the
// bars of the other groups (`vertical`: side by side along x), as the devices fill them: nearer that bar than
// its own, a share taller than the bar that holds it, the gaps and its bar's edges through its digits, reads
// as the next bar's.
bool NearerAnotherBar(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& shapes,
                      bool vertical);

// Whether a label inked in `band`, set by its own bar `own`, reads as the value of one of `shapes`, bars side
// by side across the chart (`vertical`: side by side along x), as the devices fill them: a reader takes a
// value for the bar that it stands level with, among the bars whose ends it stands about as near as its
// own's. So it does where one of them, no farther from the band along the bars than its own bar by the
// band's height, stands with its middle across within a pixel of as near the band's middle as its own bar's:
// a value wider across than its bar, moved off a longer bar beside it, stood level with the bar on its other
// side, which ended a value short of its own. The band's middle is judged wherever a device may ink it:
// half a pixel either way, and up to `raised` device units before it across the bars, toward the page's top
// or left, where the devices set the line's digits higher in its box than the band's middle. Where its own
// bar is not nearer by a pixel at every such place, the value reads as the bar beside it as much as its
// own: "530,123,457" beside bars 5 pixels thick at 480 by 360, judged 1 pixel off its own bar's middle and
// 4 off the next, stood 2 and 3 pixels off them in cairo's ink, and 2.5 and 2.5 in the bitmap's.
bool ReadsAsAnotherBars(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& shapes,
                        bool vertical, double raised = 0);

// Whether a label inked in `band`, set on its piece `own` of a stack, stands along the stack over the other
// `pieces` of that stack (`vertical`: the stack runs up), one of them or a run of them together, by more than
// a pixel beyond the edge its piece shares with them, as the devices fill them: a value wider than its piece,
// set on the pieces beside it, reads as theirs, their edges through its digits.
bool ReachesPastItsPiece(const DrawEnv* env, const Box& band, const Box& own, const Vector<Box>& pieces,
                         bool vertical);

// The farthest end, the way the bars run up (`up`) or down, of the `shapes` in the way of a label inked in
// `band`: those whose pixels on the device stand across it and which reach into it along their length; none
// where no shape is in its way.
std::optional<int32_t> FarthestEndAcross(const DrawEnv* env, const Box& band, const Vector<Box>& shapes,
                                         bool vertical, bool up);

// Whether an edge of `shape`, a bar, runs through a label inked in `band`: the label stands over some of the
// bar, however little, and reaches more than a pixel past one of its sides, half on the bar and half off it.
bool CrossedByAnEdgeOf(const DrawEnv* env, const Box& band, const Box& shape);

// Draws the leader line from the ellipse inscribed in `item` (the box that the position callback gave) to
// the nearer edge of the placed `label`, when the graph's leader-line flag is set and the two boxes do not
// overlap on the device. Answers the drawing's result, or 0 when no line is wanted.
KxResult DrawLeaderLine(Graph* graph, DrawEnv* env, const Box& item, const Box& label, uint16_t absSeries,
                        uint16_t absGroup);

// The edge of a label's span that its data-text placement code holds: the start for codes 2 and 4, the end
// for 1 and 3, the middle for the rest.
ShownLabels::Held heldEdge(int16_t code);

// A percent chart's space writes its values as shares of their group. The amounts that its labels show, a
// stack's total and an item's own value, are written by the same record in the general form while an instance
// lives, so that 550000000.25 reads "550000000" beside its stack, not "55000000025%".
class [[nodiscard]] AmountsInGeneralForm : ScopedValue<uint32_t> {
 public:
  explicit AmountsInGeneralForm(AdvFormatStruct& record) : ScopedValue(record.category, KX_FORMAT_GENERAL) {}
};

// Draws a totals label at the end of every group's stack, for each split that holds a visible series, when
// the data-text flags have bits 4 and 8 and the riser layout is stacked or percent. Call it after the labels
// of all series, while the spaces' sums are those of the last series. A total gives way as a data label does
// to the labels in `shown`, those that the pass drew and those it gives way to, and joins them once drawn,
// so that the next total gives way to it. Answers the first failure, else the result of the last label, or 0
// when none was drawn.
// A total that would reach over a value axis's line keeps off the scale's side by `scaleSides`, where given.
// Each split's totals are cut as its series are, by `cut` where given: a dual-axis chart's Y1 totals are not
// cut by Y2's off-scale mode.
KxResult DrawStackTotals(Graph* graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const axes[4],
                         ValueLabels& shown, const ValueScaleSides* scaleSides = nullptr,
                         SeriesCut* cut = nullptr);

// Draws the group's label below `item` for an item of absolute series 1 of the product-position chart, when
// the options word asks for group labels. `group` is the visible group. Answers the drawing's result, or 0
// when no label is wanted.
KxResult DrawPositionGroupLabel(Graph* graph, DrawEnv* env, DataAccessor* accessor, const Box& item,
                                uint16_t group, uint16_t absSeries, uint16_t absGroup);

}  // namespace kx
