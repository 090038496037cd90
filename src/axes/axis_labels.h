// Drawing the labels of one side of a 2D axis from a scale-label list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "axes/scale_labels.h"
#include "draw/label_placement.h"
#include "graph/axis_record.h"
#include "kxsdk/base.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/instances.h"

namespace kx {

using ::DrawAxisLabels;

// DrawAxisLabels without the three arguments that it does not read.
inline KxResult DrawAxisLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, FontInst* font,
                               AxisRecord* axis, int16_t side, const Box* labelBox, ScaleLabels* list,
                               int32_t orientation, int16_t linesPerLabel, int16_t categoryLabels) {
  return ::DrawAxisLabels(edgeLabels, env, graph, font, axis, side, labelBox, list, orientation,
                          linesPerLabel, nullptr, 0, 0, categoryLabels);
}

// What a pass over an axis's labels does with those that it shows: draws them, or only places them and keeps
// their boxes (DrawnAxisLabels), so that texts drawn before the labels can give way to where they will stand.
enum class AxisLabelPass : uint8_t { draw, place };

// DrawAxisLabels in the pass given, on a device that its caller has bound to the graph.
KxResult axisLabelsInPass(AxisLabelPass pass, uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph,
                          FontInst* font, AxisRecord* axis, int16_t side, const Box* labelBox,
                          ScaleLabels* list, int32_t orientation, int16_t linesPerLabel, DataAccessor* acc,
                          int16_t categoryLabels);

// While one stands, DrawAxisLabels judges the level numeric labels that it draws on this thread against those
// of every axis drawn under it as well as against the axis's own, so that axes whose labels share a side,
// as the value axes of a split plot do where their bands meet, never print a label over one another's: the
// later one gives way.
class SharedAxisLabels {
 public:
  SharedAxisLabels() : outer_(current_) { current_ = this; }
  ~SharedAxisLabels() { current_ = outer_; }
  SharedAxisLabels(const SharedAxisLabels&) = delete;
  SharedAxisLabels& operator=(const SharedAxisLabels&) = delete;

  // Those of the innermost scope, or null outside every scope.
  static ShownLabels* current() { return current_ ? &current_->shown_ : nullptr; }

  // Where two bands of a split plot meet, along their axes in virtual units (a height on an upright plot, a
  // place across on one on its side), the scales that end there read different numbers: the label at the
  // split stands for both bands, and whichever of the two it were, the other band would read it as its own
  // end, as a scale of rain from 0 down read "30 20 40" under the levels' "30". Neither end label shows
  // there.
  void splitReadsTwoNumbersAt(int16_t along) { disagreeingSplit_ = along; }
  // That place in the innermost scope, if any.
  static std::optional<int16_t> disagreeingSplit() {
    return current_ ? current_->disagreeingSplit_ : std::nullopt;
  }

 private:
  ShownLabels shown_;
  SharedAxisLabels* outer_;
  std::optional<int16_t> disagreeingSplit_;
  static thread_local SharedAxisLabels* current_;
};

// While one stands, the scale labels beside a vertical value axis drawn on this thread take from `room`
// virtual units of the plot's side, kept as far from its end as from the plot, what its rule says. The small
// charts of a grid write their scales in one unit, and those between two charts keep within the room there.
class ScaleLabelRoom {
 public:
  enum class Rule {
    // The labels keep within the room: their font shrinks for that, down to the least readable size, and
    // they are left out where not even that size fits.
    keepLabelsWithin,
    // The labels only take from the room the unit that keeping within it would give them, and keep their
    // font: a chart beside the frame, whose labels have the room that the layout keeps there, writes its
    // scale in the unit of the charts between.
    chooseUnitOnly,
  };
  ScaleLabelRoom(int32_t room, Rule rule) : room_(room), rule_(rule), outer_(current_) { current_ = this; }
  ~ScaleLabelRoom() { current_ = outer_; }
  ScaleLabelRoom(const ScaleLabelRoom&) = delete;
  ScaleLabelRoom& operator=(const ScaleLabelRoom&) = delete;

  // The room of the innermost scope, or none outside every scope.
  static std::optional<int32_t> current() {
    return current_ ? std::optional<int32_t>(current_->room_) : std::nullopt;
  }

  // The width that the innermost scope leaves the labels on `side`, in device units: its room less the
  // labels' distance from the plot at both its ends; none outside every scope.
  static std::optional<int32_t> width(DrawEnv* env, GraphPtr graph, int16_t side);

  // Whether the labels of the innermost scope keep within its room, not only take their unit from it.
  static bool labelsKeepWithin() { return current_ && current_->rule_ == Rule::keepLabelsWithin; }

 private:
  int32_t room_;
  Rule rule_;
  ScaleLabelRoom* outer_;
  static thread_local ScaleLabelRoom* current_;
};

// The width by which a scale's label is fitted to a room, in device units, alike on every device: the larger
// of its nominal length and its length with every character set on whole pixels, which no device draws
// longer. A negative number's leading mark, which asks for it in red, is not drawn and is not counted. The
// small charts of a grid fit their scales by it (FitScaleLabelsToRoom), and a spectral map's
// layout sizes its band legend and its drawer fits the band scale's labels beside the bands by it.
int32_t ScaleLabelWidth(const DrawEnv* env, const FontInst& font, const char* text);

// Gives the scale labels of `list` beside a vertical axis, on `side`, within the innermost ScaleLabelRoom the
// largest size of `font`, down to the least readable one, at which the widest of them keeps within the room
// less the labels' distance from the plot at both its ends, by the width that every device shares
// (ScaleLabelWidth), so that every device draws them alike; false where not even that size holds them.
// Outside every such room, and for a turned font, the font stays as it is.
bool FitScaleLabelsToRoom(DrawEnv* env, GraphPtr graph, FontInst& font, const ScaleLabels& list,
                          int16_t side);

// While one stands, DrawAxisLabels keeps the box of every label that it draws on this thread, so that texts
// drawn later, as a point chart's data labels are, can give way to them.
class DrawnAxisLabels {
 public:
  DrawnAxisLabels() : outer_(current_) { current_ = this; }
  ~DrawnAxisLabels() { current_ = outer_; }
  DrawnAxisLabels(const DrawnAxisLabels&) = delete;
  DrawnAxisLabels& operator=(const DrawnAxisLabels&) = delete;

  const Vector<Box>& boxes() const { return boxes_; }
  // Kept by the innermost scope, if any.
  static void keep(const Box& box) {
    if (current_) current_->boxes_.push_back(box);
  }
  // How many the innermost scope has kept so far.
  static size_t count() { return current_ ? current_->boxes_.size() : 0; }
  // The boxes kept from the `first`-th on, which the innermost scope keeps no longer.
  Vector<Box> takeFrom(size_t first) {
    Vector<Box> taken(boxes_.begin() + std::ptrdiff_t(std::min(first, boxes_.size())), boxes_.end());
    boxes_.resize(boxes_.size() - taken.size());
    return taken;
  }
  // Whether the band covers one of the first `first` that the innermost scope kept.
  static bool coverAmongFirst(size_t first, const Box& band) {
    if (!current_) return false;
    const Vector<Box>& kept = current_->boxes_;
    for (size_t i = 0; i < first && i < kept.size(); ++i)
      if (labelsCover(band, kept[i])) return true;
    return false;
  }

 private:
  Vector<Box> boxes_;
  DrawnAxisLabels* outer_;
  static thread_local DrawnAxisLabels* current_;
};

// While one stands, DrawAxisLabels leaves here how far down, to the left and to the right the category labels
// that it shows turned under a horizontal axis on this thread ink, in either pass, in device units (y down),
// by the measure that every device shares, and how far down their boxes reach, within which the devices break
// them. So the layout keeps for the labels the room that they take as the axis draws them: cut, broken and
// thinned as they stand there.
class TurnedLabelsReach {
 public:
  TurnedLabelsReach() : outer_(current_) { current_ = this; }
  ~TurnedLabelsReach() { current_ = outer_; }
  TurnedLabelsReach(const TurnedLabelsReach&) = delete;
  TurnedLabelsReach& operator=(const TurnedLabelsReach&) = delete;

  // Whether any label was left here; the lowest foot, the leftmost and the rightmost ink among them, and
  // the lowest foot of their boxes.
  bool any() const { return any_; }
  double foot() const { return foot_; }
  double left() const { return left_; }
  double right() const { return right_; }
  double boxFoot() const { return boxFoot_; }
  // Left with the innermost scope, if any.
  static void reach(double left, double right, double foot, double boxFoot) {
    if (!current_) return;
    TurnedLabelsReach& r = *current_;
    r.left_ = r.any_ ? std::min(r.left_, left) : left;
    r.right_ = r.any_ ? std::max(r.right_, right) : right;
    r.foot_ = r.any_ ? std::max(r.foot_, foot) : foot;
    r.boxFoot_ = r.any_ ? std::max(r.boxFoot_, boxFoot) : boxFoot;
    r.any_ = true;
  }

 private:
  bool any_ = false;
  double foot_ = 0, left_ = 0, right_ = 0, boxFoot_ = 0;
  TurnedLabelsReach* outer_;
  static thread_local TurnedLabelsReach* current_;
};

// The share of the page across (virtual units) within which a spectral map's row names, `names`, break and
// are cut: kSideWrapWidth, or up to a third more where two names begin with the same words before a number
// ("Room 3, ...", "Room 11, ...") and the widest start of such a name up to its number's end, with the cut
// mark and a pixel, takes more, so that names cut there keep the number that tells their rows apart.
int32_t RowNameShare(const DrawEnv* env, const FontInst& font, std::span<const char* const> names);

// The virtual units that the axis's outside ticks keep between it and its labels, beside a chart that is
// not a lipstick or overlapping-bars chart; 0 without such ticks.
int16_t OutsideTickRoom(GraphPtr graph, const AxisRecord& axis);

// How far the labels of an upright scale stand out from their box for its outside ticks, on its low (left) or
// high (right) side, in virtual units: the room that the ticks keep beside most charts, and beside a lipstick
// or overlapping-bars chart three device units on the left alone; 0 without such ticks.
int32_t UprightScaleTickRoom(DrawEnv* env, GraphPtr graph, const AxisRecord& axis, bool high);

// How far beyond an upright scale's line its labels start on its low (left) or high (right) side, in virtual
// units: the room of its outside ticks and the labels' distance on that side. The layout that sizes a
// spectral map's band legend and the drawer that fits the scale's labels beside the bands both keep it.
int32_t ScaleLabelOffset(GraphPtr graph, const AxisRecord& axis, bool high);

// The size at which DrawAxisLabels draws the labels of `list` on `side` of `labelBox` in `font`: the size
// fitted to their cells when the axis fits its labels, else the font's own. The font and the axis are left
// as they are, so that a layout can reserve the room that the labels will take.
int16_t FittedAxisLabelSize(DrawEnv* env, GraphPtr graph, const FontInst& font, const AxisRecord& axis,
                            int16_t side, const Box& labelBox, const ScaleLabels& list, int32_t orientation,
                            bool categoryLabels);

// The width and height limits of one label cell: crossRoom across the axis, slot along it per label.
void SizeAxisLabelCell(DrawEnv* env, const FontInst* font, int16_t staggerRows, int16_t staggerCount,
                       int16_t crossRoom, double slot, int32_t orientation, int16_t* width, int16_t* height);

// The length of a line of a category label turned under or over the frame, where it may wrap (`wrap`) or
// not: the most room across the axis that such labels take, and the length at which the layout measures
// them, so that a label that stands whole on one line there stands so under the axis too.
int32_t turnedLineLength(DrawEnv* env, bool wrap);

// How thick a category label turned upright under the frame inks across its lines, by the measure that
// every device shares, as the axis judges it against its neighbours: broken within its cell `cell` device
// units long where it breaks there (`wrap`, as turnedLabelWraps answers), from the band of its first line's
// capitals down to the tails of its last line; and whether it stands on two lines or more.
struct TurnedThickness {
  double ink = 0;
  bool broken = false;
};
TurnedThickness turnedThickness(const DrawEnv* env, const FontInst& font, const char* text, int32_t cell,
                                uint16_t wrap);

// How far apart along the axis (device units) the anchors of two turned labels, the thicker as `thickest`,
// stand where the axis keeps both: its ink, and the space of the font that it keeps clear between them, two
// where either is broken over lines.
double turnedLabelPitch(const DrawEnv* env, const FontInst& font, const TurnedThickness& thickest);

// Whether a turned category label breaks over lines in a cell `length` device units long, where it may wrap
// (`wrap`): not where it stands whole on one line by the length that its face advances it (faceLength), the
// same on every device. Broken by the nominal advances, which count a name longer than any device draws it,
// a name that fitted its cell on one line was drawn on two.
uint16_t turnedLabelWraps(const DrawEnv* env, const FontInst& font, const char* text, int32_t length,
                          uint16_t wrap);

// Whether a category label beside a vertical axis, where it may wrap, is drawn broken over lines in its cell
// `w` device units wide and its row `row` high, centred `toEnd` device units from the nearer end of the axis:
// where its lines fit the cell and ink within the row, and past the axis's end no further than on one line,
// by the measure that every device shares; else it stands on one line, cut to the cell.
bool brokenBesideItsRow(DrawEnv* env, const FontInst& font, const char* text, int16_t w, double row,
                        double toEnd);

// Fills the placement of one label of `width` by `height` device units at `position` (virtual units along
// the axis) beside the label box `box` (device units). A level label under or over the frame on the
// staggered row `staggerRow` stands `rowPitch` device units further out for each row before it, or its own
// height further where that is 0.
void PlaceAxisLabel(DrawEnv* env, GraphPtr graph, int16_t position, const FontInst* font, int16_t side,
                    int32_t width, int32_t height, Rect* box, int32_t orientation, int16_t staggerRow,
                    LabelPlacement* place, uint16_t objectId, int16_t series, int16_t group, int32_t halfGap,
                    int16_t categoryLabels, const char* text, int16_t insideMode, int32_t rowPitch = 0);

}  // namespace kx
