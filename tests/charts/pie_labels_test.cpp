// The labels and feelers of pie slices, by both label engines, drawn as a host draws them and measured on a
// device whose texts have a fixed size.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/pie/pie_state.h"
#include "data/access/accessor.h"
#include "support/device_pictures.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

constexpr uint16_t kTop = KX_OBJ_PIE_SLICE, kValue = KX_OBJ_PIE_VALUE_LABEL, kName = KX_OBJ_PIE_NAME_LABEL;
constexpr uint16_t kFeeler = KX_OBJ_PIE_FEELER;
constexpr double kPi = 3.14159265358979323846, kTwoPi = 2 * kPi;
// The label switches of a slice.
constexpr uint16_t kSliceValueLabel = 1, kSliceNameLabel = 2;

std::vector<std::vector<double>> column(const std::vector<double>& values) {
  std::vector<std::vector<double>> rows;
  for (double v : values) rows.push_back({v});
  return rows;
}

// A flat pie without legend and title whose slices show the labels `flags` (1 value, 2 name, 3 both) at
// the two placement codes; series s is called "S<s>".
void labelled(Chart& chart, int count, uint16_t flags, int16_t valueCode, int16_t nameCode) {
  chart.hideLegend();
  chart.set(KX_ATTR_PIE_DEPTH, int16_t{0});
  chart.set(KX_ATTR_PIE_TITLE_SHOWN, int16_t{0});
  chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, flags}, KX_OBJ_PIE_SLICE);
  chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, valueCode);
  chart.set(KX_ATTR_PIE_NAME_PLACEMENT, nameCode);
  for (int s = 0; s < count; ++s)
    SetGraphSeriesLabel(chart.get(), int16_t(s), ("S" + std::to_string(s)).c_str());
}

// One drawing on a recording device where a text is 60 virtual units a byte wide and 200 a line high.
struct Measured {
  RecordingDevice device;
  KxResult result = E00_OK;
  explicit Measured(Chart& chart) {
    device.measureTextInVirtualUnits(60, 200);
    result = DrawTheGraph(device.env(), chart.get(), 1, 1, 1);
  }
  std::vector<RecordedCall> of(const std::string& slot, uint16_t object) const {
    return callsOf(device, slot, object);
  }
};

struct Ellipse {
  double cx = 0, cy = 0, rx = 0, ry = 0;
};
// The ellipse of the slices' tops, in virtual units with y upward.
Ellipse pieOf(const Measured& drawing) {
  const std::vector<RecordedCall> tops = drawing.of("drawSlice", kTop);
  EXPECT_FALSE(tops.empty());
  if (tops.empty()) return {};
  const Point a = tops[0].points[0], b = tops[0].points[1];
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (b.x - a.x) / 2.0, (a.y - b.y) / 2.0};
}

struct Polar {
  double angle, reach;  // radians in [0, 2π); in radii of the ellipse
};
Polar polarOf(const Ellipse& e, double x, double y) {
  const double dx = (x - e.cx) / e.rx, dy = (y - e.cy) / e.ry;
  double a = std::atan2(dy, dx);
  if (a < 0) a += kTwoPi;
  return {a, std::hypot(dx, dy)};
}
double angleGap(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), kTwoPi);
  return std::min(d, kTwoPi - d);
}

struct LabelBox {
  double left, top, right, bottom;
  double cx() const { return (left + right) / 2; }
  double cy() const { return (top + bottom) / 2; }
};
LabelBox boxOf(const RecordedCall& call) {
  return {double(call.points[0].x), double(call.points[0].y), double(call.points[1].x),
          double(call.points[1].y)};
}
// Boxes that only touch do not overlap.
bool overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The middle of each slice, clockwise from 3 o'clock, the slices taking their values' sizes.
std::vector<double> middleAngles(const std::vector<double>& values, bool clockwise = true) {
  double total = 0;
  for (double v : values) total += std::fabs(v);
  std::vector<double> out;
  double before = 0;
  for (double v : values) {
    const double middle = (before + std::fabs(v) / 2) / total;
    before += std::fabs(v);
    double a = std::fmod((clockwise ? 1 - middle : middle) * kTwoPi, kTwoPi);
    out.push_back(a < 0 ? a + kTwoPi : a);
  }
  return out;
}

struct InsideCase {
  const char* name;
  int16_t variant;
  std::vector<double> values;
  int16_t code;
  double reach;  // of the radii
};

class ClassicInside : public ::testing::TestWithParam<InsideCase> {};

// A classic inside label sits on its slice's middle ray at a fixed share of the radii; a ring's code 0
// puts it in the middle of the ring. A negative value takes the room of its size, for the label as for
// the slice.
TEST_P(ClassicInside, LabelsSitOnTheMiddleRay) {
  const InsideCase& c = GetParam();
  Chart chart(c.variant, column(c.values));
  labelled(chart, int(c.values.size()), kSliceValueLabel, c.code, c.code);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Ellipse pie = pieOf(drawing);
  const std::vector<double> middles = middleAngles(c.values);
  const std::vector<RecordedCall> labels = drawing.of("drawLabel", kValue);
  ASSERT_EQ(labels.size(), c.values.size());
  for (const RecordedCall& label : labels) {
    const LabelBox box = boxOf(label);
    const Polar at = polarOf(pie, box.cx(), box.cy());
    EXPECT_NEAR(angleGap(at.angle, middles.at(size_t(label.series))), 0, 0.01) << label.series;
    EXPECT_NEAR(at.reach, c.reach, 0.01) << label.series;
    // The label shows the value itself, sign included.
    const double value = c.values.at(size_t(label.series));
    EXPECT_EQ(label.text, value < 0 ? "-" + std::to_string(int(-value)) : std::to_string(int(value)));
  }
}

INSTANTIATE_TEST_SUITE_P(Pie, ClassicInside,
                         ::testing::Values(InsideCase{"plain", KX_VARIANT_PIE, {3, 1, 2}, 0, 0.58},
                                           InsideCase{"negative", KX_VARIANT_PIE, {3, -1, 2, 2}, 0, 0.58},
                                           InsideCase{"ring", KX_VARIANT_RING_PIE, {3, 1, 2}, 0, 0.625},
                                           InsideCase{"ringCode3", KX_VARIANT_RING_PIE, {3, 1, 2}, 3, 0.58}),
                         [](const auto& test) { return std::string(test.param.name); });

// Code 4 sets labels beyond the rim along their slices, each with a feeler from the rim toward it.
TEST(ClassicLabels, OutsideLabelsAndTheirFeelers) {
  const std::vector<double> values{3, 1, 2, 2};
  Chart chart(KX_VARIANT_PIE, column(values));
  labelled(chart, 4, kSliceValueLabel, 4, 4);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Ellipse pie = pieOf(drawing);
  const std::vector<double> middles = middleAngles(values);
  std::map<int16_t, LabelBox> boxes;
  for (const RecordedCall& label : drawing.of("drawLabel", kValue)) {
    const LabelBox box = boxOf(label);
    boxes[label.series] = box;
    const Polar at = polarOf(pie, box.cx(), box.cy());
    EXPECT_GT(at.reach, 1.1) << label.series;
    EXPECT_LT(angleGap(at.angle, middles.at(size_t(label.series))), 0.35) << label.series;
  }
  ASSERT_EQ(boxes.size(), values.size());
  const std::vector<RecordedCall> feelers = drawing.of("drawPolyline", kFeeler);
  ASSERT_EQ(feelers.size(), values.size());
  for (const RecordedCall& feeler : feelers) {
    const Polar start = polarOf(pie, feeler.points.front().x, feeler.points.front().y);
    EXPECT_NEAR(start.reach, 1.0, 0.01) << feeler.series;
    EXPECT_NEAR(angleGap(start.angle, middles.at(size_t(feeler.series))), 0, 0.01) << feeler.series;
    // It ends on the label or stops short of it by 200 units at most.
    const LabelBox& box = boxes[feeler.series];
    const Point end = feeler.points.back();
    EXPECT_TRUE(end.x >= box.left - 200 && end.x <= box.right + 200 && end.y >= box.bottom &&
                end.y <= box.top)
        << feeler.series;
  }
}

// Code 5 stacks the labels of each quadrant in a column at 1.12 radii beside the pie, with the slices
// running either way round.
TEST(ClassicLabels, ColumnsBesideThePie) {
  for (const int16_t clockwise : {1, 0}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    const std::vector<double> values{1, 1, 1, 1, 1, 1, 1, 1};
    Chart chart(KX_VARIANT_PIE, column(values));
    labelled(chart, int(values.size()), kSliceValueLabel | kSliceNameLabel, 5, 5);
    chart.set(KX_ATTR_PIE_CLOCKWISE, clockwise);
    const Measured drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const Ellipse pie = pieOf(drawing);
    const double reach = std::trunc(1.12 * pie.rx);
    std::vector<LabelBox> right, left;
    std::set<int> valued, named;
    for (const uint16_t object : {kValue, kName})
      for (const RecordedCall& label : drawing.of("drawLabel", object)) {
        (object == kValue ? valued : named).insert(label.series);
        const LabelBox box = boxOf(label);
        if (box.cx() > pie.cx) {
          EXPECT_NEAR(box.left, pie.cx + reach, 2) << label.series;
          right.push_back(box);
        } else {
          EXPECT_NEAR(box.right, pie.cx - reach, 2) << label.series;
          left.push_back(box);
        }
      }
    EXPECT_EQ(valued.size(), values.size());
    EXPECT_EQ(named, valued);
    EXPECT_EQ(right.size(), 8u);
    EXPECT_EQ(left.size(), 8u);
    for (const std::vector<LabelBox>* side : {&right, &left})
      for (size_t i = 0; i < side->size(); ++i)
        for (size_t j = i + 1; j < side->size(); ++j)
          EXPECT_FALSE(overlap((*side)[i], (*side)[j])) << i << " and " << j;
  }
}

// The slices whose value or name labels a dry run on a device of the kind detects, none covering another.
std::set<int> slicesLabelledApart(Chart& chart, uint32_t kind, int width, int height) {
  const std::vector<DetectedNode> nodes =
      detectedOn(chart.get(), kind, uint16_t(width), uint16_t(height), {kValue, kName});
  std::set<int> slices;
  for (size_t i = 0; i < nodes.size(); ++i) {
    slices.insert(nodes[i].series);
    for (size_t j = i + 1; j < nodes.size(); ++j) {
      const Rect& a = nodes[i].bounds;
      const Rect& b = nodes[j].bounds;
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
          << "device " << kind << ": " << nodes[i].object << " of slice " << nodes[i].series << " and "
          << nodes[j].object << " of slice " << nodes[j].series;
    }
  }
  return slices;
}

// Labels of small neighbouring slices on a small pie would print over one another, inside (code 0) or
// outside (code 4): each inside one that would cover one drawn before it goes outside, and one that would
// cover one there gives way; every device labels the same slices. The large slices keep their labels.
TEST(ClassicLabels, CrowdedLabelsGoOutsideOrGiveWayAlikeOnEveryDevice) {
  for (const int16_t code : {0, 4}) {
    SCOPED_TRACE(code);
    const std::vector<double> values{30, 1, 1, 1, 1, 30, 36};
    Chart chart(KX_VARIANT_PIE, column(values));
    labelled(chart, int(values.size()), kSliceValueLabel | kSliceNameLabel, code, code);
    layOut(chart, 320, 240);
    std::vector<std::set<int>> labelled;
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      const std::set<int> slices = slicesLabelledApart(chart, kind, 320, 240);
      for (const int big : {0, 5, 6})
        EXPECT_TRUE(slices.contains(big)) << "device " << kind << " slice " << big;
      labelled.push_back(slices);
    }
    EXPECT_EQ(labelled[1], labelled[0]) << "cairo and the bitmap device";
    EXPECT_EQ(labelled[2], labelled[0]) << "SVG and the bitmap device";
    EXPECT_LT(labelled[0].size(), values.size());
  }
}

// A crowded pie whose labels stand in columns (code 5): each column has as much room and holds as many rows
// on every device, so every device labels the same slices, and no label covers another, also where the
// upper quadrant of a side has run on into the rows of the lower one.
TEST(ClassicLabels, CrowdedColumnsHoldTheSameLabelsOnEveryDevice) {
  for (const int16_t clockwise : {1, 0})
    for (const uint16_t flags : {uint16_t{kSliceValueLabel}, uint16_t{kSliceValueLabel | kSliceNameLabel}})
      for (const int width : {320, 480, 800}) {
        const int height = width * 3 / 4;
        SCOPED_TRACE("clockwise " + std::to_string(clockwise) + ", flags " + std::to_string(flags) + " at " +
                     std::to_string(width));
        const std::vector<double> values(48, 1.0);
        Chart chart(KX_VARIANT_PIE, column(values));
        labelled(chart, int(values.size()), flags, 5, 5);
        chart.set(KX_ATTR_PIE_CLOCKWISE, clockwise);
        layOut(chart, uint16_t(width), uint16_t(height));
        std::vector<std::set<int>> labelled;
        for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG})
          labelled.push_back(slicesLabelledApart(chart, kind, width, height));
        EXPECT_FALSE(labelled[0].empty());
        // The slice nearest to 12 o'clock on the right stands at the top of its column.
        const std::vector<double> middles = middleAngles(values, clockwise == 1);
        int top = -1;
        for (int s = 0; s < int(values.size()); ++s)
          if (middles[size_t(s)] <= kPi / 2 && (top < 0 || middles[size_t(s)] > middles[size_t(top)]))
            top = s;
        EXPECT_TRUE(labelled[0].contains(top)) << "slice " << top;
        if (width < 800) {
          EXPECT_LT(labelled[0].size(), values.size()) << "the columns are full";
        }
        EXPECT_EQ(labelled[1], labelled[0]) << "cairo and the bitmap device";
        EXPECT_EQ(labelled[2], labelled[0]) << "SVG and the bitmap device";
      }
}

// The columns of pies side by side in a grid reach across into the neighbour's cell on a small picture: a
// label that would cover one of the pie before it gives way, alike on every device.
TEST(ClassicLabels, ColumnsOfPiesInAGridKeepApart) {
  const std::vector<std::vector<double>> rows{
      {42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44}, {21.8, 26.4, 30.1, 36.9}};
  for (const int width : {240, 320, 480}) {
    SCOPED_TRACE(width);
    const int height = width * 3 / 4;
    Chart chart(KX_VARIANT_MULTIPLE_PIES, rows);
    labelled(chart, int(rows.size()), kSliceValueLabel | kSliceNameLabel, 5, 5);
    for (int s = 0; s < int(rows.size()); ++s)
      SetGraphSeriesLabel(chart.get(), int16_t(s), ("Region " + std::to_string(s)).c_str());
    layOut(chart, uint16_t(width), uint16_t(height));
    std::vector<std::set<int>> labelled;
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG})
      labelled.push_back(slicesLabelledApart(chart, kind, width, height));
    EXPECT_FALSE(labelled[0].empty());
    EXPECT_EQ(labelled[1], labelled[0]) << "cairo and the bitmap device";
    EXPECT_EQ(labelled[2], labelled[0]) << "SVG and the bitmap device";
  }
}

// A hidden slice keeps its room as a gap but has no labels, and a hidden series drops out; the labels of
// the others carry their own series.
TEST(ClassicLabels, HiddenSlicesAndSeriesHaveNoLabels) {
  const std::vector<double> values{3, 1, 2, 2};
  Chart chart(KX_VARIANT_PIE, column(values));
  labelled(chart, 4, kSliceValueLabel | kSliceNameLabel, 0, 0);
  chart.set(KX_ATTR_SLICE_HIDDEN, SeriesWordValue{1, 1}, KX_OBJ_PIE_SLICE);
  chart.set(KX_ATTR_SERIES_HIDDEN_3D, SeriesWordValue{3, 1}, KX_OBJ_PIE_SLICE);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Ellipse pie = pieOf(drawing);
  const std::vector<double> middles = middleAngles({3, 1, 2});
  std::vector<int16_t> named;
  for (const RecordedCall& name : drawing.of("drawLabel", kName)) {
    named.push_back(name.series);
    EXPECT_EQ(name.text, "S" + std::to_string(name.series));
    const LabelBox box = boxOf(name);
    EXPECT_NEAR(angleGap(polarOf(pie, box.cx(), box.cy()).angle, middles.at(size_t(name.series))), 0, 0.08);
  }
  EXPECT_THAT(named, ::testing::UnorderedElementsAre(0, 2));
  EXPECT_EQ(drawing.of("drawLabel", kValue).size(), 2u);
}

// The parts of one drawn label of the new engine, by series.
std::map<int16_t, LabelBox> labelsOf(const Measured& drawing) {
  std::map<int16_t, LabelBox> labels;
  for (const auto object : {kValue, kName})
    for (const RecordedCall& part : drawing.of("drawLabel", object)) {
      const LabelBox box = boxOf(part);
      auto [it, added] = labels.try_emplace(part.series, box);
      if (!added) {
        LabelBox& all = it->second;
        all = {std::min(all.left, box.left), std::max(all.top, box.top), std::max(all.right, box.right),
               std::min(all.bottom, box.bottom)};
      }
    }
  return labels;
}

void expectApart(const std::map<int16_t, LabelBox>& labels) {
  for (auto a = labels.begin(); a != labels.end(); ++a)
    for (auto b = std::next(a); b != labels.end(); ++b)
      EXPECT_FALSE(overlap(a->second, b->second)) << a->first << " and " << b->first;
}

struct RoundCase {
  const char* name;
  int16_t clockwise;
  std::vector<double> values;
  int16_t spacing;  // of the placement rules; 0 leaves the labels unpadded
};

class RoundLabels : public ::testing::TestWithParam<RoundCase> {};

// Code 7 spreads crowded labels round the pie without overlaps and without passing one another, in either
// direction of the slices; each feeler leaves its slice's rim at its middle.
TEST_P(RoundLabels, SpreadInSliceOrder) {
  const int16_t clockwise = GetParam().clockwise;
  const std::vector<double>& values = GetParam().values;
  Chart chart(KX_VARIANT_PIE, column(values));
  labelled(chart, int(values.size()), kSliceValueLabel | kSliceNameLabel, 7, 7);
  chart.set(KX_ATTR_PIE_CLOCKWISE, clockwise);
  setPieLabelPlacementRules(chart.get(), 8, 0, 5, 1, GetParam().spacing, 0, 1);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Ellipse pie = pieOf(drawing);
  const std::map<int16_t, LabelBox> labels = labelsOf(drawing);
  ASSERT_EQ(labels.size(), values.size());
  expectApart(labels);

  // Going round in the slices' direction from the first label, the labels come in series order.
  const std::vector<double> middles = middleAngles(values, clockwise == 1);
  const double first = polarOf(pie, labels.at(0).cx(), labels.at(0).cy()).angle;
  std::vector<std::pair<double, int16_t>> round;
  for (const auto& [series, box] : labels) {
    double turn = polarOf(pie, box.cx(), box.cy()).angle - first;
    if (clockwise) turn = -turn;
    round.push_back({std::fmod(turn + 2 * kTwoPi + 1e-9, kTwoPi), series});
  }
  std::sort(round.begin(), round.end());
  for (size_t i = 0; i < round.size(); ++i) EXPECT_EQ(round[i].second, int16_t(i));

  const std::vector<RecordedCall> feelers = drawing.of("drawPolyline", kFeeler);
  ASSERT_EQ(feelers.size(), values.size());
  for (const RecordedCall& feeler : feelers) {
    const Polar start = polarOf(pie, feeler.points.front().x, feeler.points.front().y);
    EXPECT_NEAR(start.reach, 1.0, 0.01);
    EXPECT_NEAR(angleGap(start.angle, middles.at(size_t(feeler.series))), 0, 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pie, RoundLabels,
    ::testing::Values(RoundCase{"clockwise", 1, {30, 1, 1, 1, 1, 1, 1, 1, 1, 30}, 3},
                      RoundCase{"counterClockwise", 0, {30, 1, 1, 1, 1, 1, 1, 1, 1, 30}, 3},
                      // Ten slivers about the top and the bottom of the pie: unpadded labels either side of
                      // the vertical are apart however close their angles, so a label turning toward a
                      // neighbour on the other side passes it.
                      RoundCase{"slivers", 1, {1495, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 495}, 0},
                      RoundCase{"sliversCounterClockwise", 0, {1495, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 495}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// Code 8 sets the labels in a right and a left column at 1.2 radii from the centre, apart.
TEST(NewEngineLabels, ColumnsAtOneAndAFifthRadii) {
  const std::vector<double> values{5, 1, 1, 1, 1, 5, 1, 1, 1};
  Chart chart(KX_VARIANT_PIE, column(values));
  labelled(chart, int(values.size()), kSliceValueLabel, 8, 8);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Ellipse pie = pieOf(drawing);
  const std::map<int16_t, LabelBox> labels = labelsOf(drawing);
  ASSERT_EQ(labels.size(), values.size());
  for (const auto& [series, box] : labels) {
    if (box.cx() > pie.cx)
      EXPECT_NEAR(box.left, pie.cx + 1.2 * pie.rx, 3) << series;
    else
      EXPECT_NEAR(box.right, pie.cx - 1.2 * pie.rx, 4) << series;
  }
  expectApart(labels);
}

// Code 6 keeps the labels inside the pie's circle. A hairline slice has no room for its labels: kept
// inside, they have no place and are not drawn.
TEST(NewEngineLabels, InsideLabelsStayInThePie) {
  struct Case {
    std::vector<double> values;
    std::vector<int16_t> labelled;  // the series whose labels are drawn
  };
  const Case cases[] = {{{5, 3, 2, 4}, {0, 1, 2, 3}}, {{1000000, 1, 300000}, {0, 2}}};
  for (const Case& c : cases) {
    Chart chart(KX_VARIANT_PIE, column(c.values));
    labelled(chart, int(c.values.size()), kSliceValueLabel | kSliceNameLabel, 6, 6);
    const Measured drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const Ellipse pie = pieOf(drawing);
    const std::map<int16_t, LabelBox> labels = labelsOf(drawing);
    std::vector<int16_t> drawn;
    for (const auto& [series, box] : labels) {
      drawn.push_back(series);
      for (double x : {box.left, box.right})
        for (double y : {box.top, box.bottom}) EXPECT_LE(polarOf(pie, x, y).reach, 1.0) << series;
    }
    EXPECT_EQ(drawn, c.labelled);
    expectApart(labels);
    EXPECT_TRUE(drawing.of("drawPolyline", kFeeler).empty());
  }
}

// The outcome of the others slice: four labelled slices, of which the last is the others slice, apart.
TEST(NewEngineLabels, OthersSliceLabelsApart) {
  Chart chart(KX_VARIANT_PIE, column({15, 50, 3, 30, 2}));
  labelled(chart, 5, kSliceValueLabel | kSliceNameLabel, 7, 7);
  chart.set(KX_ATTR_PIE_OTHERS_THRESHOLD, 5.0, KX_OBJ_PIE_SLICE);
  setPieLabelPlacementRules(chart.get(), 8, 0, 5, 1, 3, 1, 1);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::map<int16_t, LabelBox> labels = labelsOf(drawing);
  EXPECT_EQ(labels.size(), 4u);
  expectApart(labels);
  // Sorted, each label and feeler carries the series it shows; the others slice that of its first member.
  int named = 0;
  for (const RecordedCall& name : drawing.of("drawLabel", kName))
    if (name.text.size() == 2) {
      EXPECT_EQ(name.text, "S" + std::to_string(name.series));
      ++named;
    }
  EXPECT_EQ(named, 3);
  std::vector<int16_t> feelers;
  for (const RecordedCall& feeler : drawing.of("drawPolyline", kFeeler)) feelers.push_back(feeler.series);
  EXPECT_THAT(feelers, ::testing::UnorderedElementsAre(0, 1, 3, ::testing::AnyOf(2, 4)));
}

// Drawn with its detail, the others slice's label lists the members it gathers, and only those.
TEST(NewEngineLabels, OthersDetailListsItsMembersInTheDrawing) {
  Chart chart(KX_VARIANT_PIE, column({15, 50, 3, 30, 2}));
  labelled(chart, 5, kSliceValueLabel | kSliceNameLabel, 7, 7);
  chart.set(KX_ATTR_PIE_OTHERS_THRESHOLD, 5.0, KX_OBJ_PIE_SLICE);
  chart.set(KX_ATTR_PIE_OTHERS_DETAIL, int16_t{1});
  setPieLabelPlacementRules(chart.get(), 8, 0, 5, 1, 3, 1, 1);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::vector<std::string> lists;
  for (const RecordedCall& value : drawing.of("drawLabel", kValue))
    if (value.text.find('\n') != std::string::npos || value.text.find("S2") != std::string::npos)
      lists.push_back(value.text);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_THAT(lists[0], ::testing::HasSubstr("S2"));
  EXPECT_THAT(lists[0], ::testing::HasSubstr("S4"));
  for (const char* kept : {"S0", "S1", "S3"})
    EXPECT_THAT(lists[0], ::testing::Not(::testing::HasSubstr(kept)));
}

// The label of the others slice: its name over the list of its members with their shares, one member a
// line, holding only lines that fit whole however long the shares are written.
TEST(NewEngineLabels, OthersListKeepsWholeLines) {
  constexpr int kMembers = 40;
  Chart chart(KX_VARIANT_PIE, column(std::vector<double>(kMembers + 1, 1.0)));
  Graph& g = *chart.get();
  AdvFormatStruct& format = g.dataLook.dataY1.fmtDataText;
  format.category = KX_FORMAT_NUMBER;
  format.decimals = 9;  // "0.100000000%": longer than a share is usually written
  format.leadingZero = 1;
  DataAccessor acc{};
  ASSERT_EQ(AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage), E00_OK);
  RecordingDevice device;
  device.measureTextInVirtualUnits(60, 200);
  PieDrawing d{device.env(), &g, &acc};
  std::vector<PieSliceLabel> records(kMembers + 2);
  std::vector<int16_t> order(kMembers + 2);
  PieSliceLabel& others = records[0];
  others.bOthers = 1;
  others.nMaxChars = 255;
  others.nValuePlace = others.nNamePlace = 7;
  for (int i = 1; i <= kMembers; ++i) {
    records[size_t(i)].nState = kSliceOthersMember;
    records[size_t(i)].fShare = 0.001;
    const std::string name = std::string(80, 'm') + std::to_string(i);
    std::copy(name.begin(), name.end(), records[size_t(i)].szName);
    order[size_t(i)] = int16_t(i);
  }
  BuildPieLabelTexts(d, records.data(), AbsoluteGroup(0), kMembers + 1, 2, 0, order.data());
  AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);

  EXPECT_STREQ(others.aPart[0].szText, "Others Legend");
  EXPECT_EQ(others.aPart[0].nObjectId, kName);
  const std::string list = others.aPart[2].szText;
  EXPECT_EQ(others.aPart[2].nObjectId, kValue);
  EXPECT_LT(list.size(), 768u);
  EXPECT_THAT(list, ::testing::MatchesRegex("(m+[0-9]+  0\\.100000000%\n)+m+[0-9]+  0\\.100000000%\n?"));
  EXPECT_GT(std::count(list.begin(), list.end(), '\n'), 4);
  // The block is the name over the list.
  EXPECT_EQ(others.aPart[2].y, others.aPart[0].cy);
  EXPECT_EQ(others.cyLabel, others.aPart[0].cy + others.aPart[2].cy);
}

// The parts of a label: the name over the value, side by side, or the value over its share; here on the
// right of the pie, where parts start at the block's left.
TEST(NewEngineLabels, PartsOfALabel) {
  constexpr uint16_t kSideBySide = 0x800, kPercent = 0x400;
  struct Case {
    uint16_t flags;
    std::vector<std::string> texts;  // of series 0's parts, in drawing order
    double dx, dy;                   // of the second part from the first, left and top edges
  };
  // Texts are 60 units a byte wide and 200 high; a part set beside another starts 0.3 of a line after it.
  const Case cases[] = {
      {kSliceNameLabel | kSliceValueLabel, {"S0", "1"}, 0, -200},
      {kSliceNameLabel | kSliceValueLabel | kSideBySide, {"S0", "1"}, 120 + 60, 0},
      {kSliceValueLabel | kPercent, {"1", "25%"}, 0, -200},
  };
  for (const Case& c : cases) {
    Chart chart(KX_VARIANT_PIE, column({1, 2, 1}));
    labelled(chart, 3, c.flags, 7, 7);
    const Measured drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    std::vector<RecordedCall> parts;
    for (const RecordedCall& call : drawing.device.callsTo("drawLabel"))
      if (call.series == 0 && (call.object == kName || call.object == kValue)) parts.push_back(call);
    ASSERT_EQ(parts.size(), 2u) << c.flags;
    std::vector<std::string> texts{parts[0].text, parts[1].text};
    EXPECT_EQ(texts, c.texts) << c.flags;
    const LabelBox first = boxOf(parts[0]), second = boxOf(parts[1]);
    EXPECT_NEAR(second.left - first.left, c.dx, 1) << c.flags;
    EXPECT_NEAR(second.top - first.top, c.dy, 1) << c.flags;
    EXPECT_NEAR(first.right - first.left, 2 + 60.0 * c.texts[0].size(), 1) << c.flags;
  }
}

// A ring can show its total in the hole, centred on the pie.
TEST(NewEngineLabels, RingTotalInTheHole) {
  for (const int16_t code : {int16_t{0}, int16_t{7}}) {
    Chart chart(KX_VARIANT_RING_PIE, column({3, 1, 2}));
    labelled(chart, 3, kSliceValueLabel, code, code);
    chart.set(KX_ATTR_PIE_TOTAL_SHOWN, int16_t{1});
    const Measured drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const Ellipse pie = pieOf(drawing);
    const std::vector<RecordedCall> totals = drawing.of("drawLabel", KX_OBJ_PIE_TOTAL);
    ASSERT_EQ(totals.size(), 1u) << code;
    EXPECT_THAT(totals[0].text, ::testing::StartsWith("6"));
    const LabelBox box = boxOf(totals[0]);
    EXPECT_NEAR(box.cx(), pie.cx, 1) << code;
    EXPECT_NEAR(box.cy(), pie.cy, 1) << code;
  }
}

// With wedges, each feeler is a closed triangle whose tip is the rim point.
TEST(NewEngineLabels, FeelerWedgesPointAtTheRim) {
  Chart chart(KX_VARIANT_PIE, column({5, 1, 1, 3}));
  labelled(chart, 4, kSliceValueLabel, 7, 7);
  chart.set(KX_ATTR_PIE_FEELER_WEDGES, int16_t{1}, KX_OBJ_PIE_SLICE);
  const Measured drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Ellipse pie = pieOf(drawing);
  const std::vector<RecordedCall> feelers = drawing.of("drawPolyline", kFeeler);
  ASSERT_EQ(feelers.size(), 4u);
  for (const RecordedCall& wedge : feelers) {
    ASSERT_EQ(wedge.points.size(), 4u);
    EXPECT_EQ(wedge.points[0], wedge.points[3]);
    EXPECT_NEAR(polarOf(pie, wedge.points[1].x, wedge.points[1].y).reach, 1.0, 0.01);
    EXPECT_FALSE(wedge.points[0] == wedge.points[2]);
  }
}

struct WedgeCase {
  const char* name;
  int16_t x1, y1, x2, y2;
};

class Wedge : public ::testing::TestWithParam<WedgeCase> {};

// The base points lie at 85 percent of the way to the target, 0.04 radians to either side, as seen on the
// device; a vertical wedge is no exception.
TEST_P(Wedge, OpensAlikeToBothSides) {
  const WedgeCase& c = GetParam();
  RecordingDevice device;
  const Rect pixels{0, 0, 800, 600};
  DESetDestRect(device.env(), &pixels);
  int16_t ax = 0, ay = 0, bx = 0, by = 0;
  computeWedge(device.env(), c.x1, c.y1, c.x2, c.y2, &ax, &ay, &bx, &by);
  // Device-proportional units: 800 / 32766 across, 600 / 32766 up.
  const double sx = 800.0 / 32766, sy = 600.0 / 32766;
  auto dev = [&](double x, double y) { return std::pair{x * sx, y * sy}; };
  const auto [px, py] = dev(c.x1, c.y1);
  const auto [ex, ey] = dev(c.x2, c.y2);
  const double length = std::hypot(ex - px, ey - py), toward = std::atan2(ey - py, ex - px);
  int side = 1;
  for (const auto& [x, y] : {dev(ax, ay), dev(bx, by)}) {
    EXPECT_NEAR(std::hypot(x - px, y - py) / length, 0.85, 0.01) << c.name;
    double turn = std::atan2(y - py, x - px) - toward;
    turn = std::remainder(turn, kTwoPi);
    EXPECT_NEAR(turn, side * 0.04, 0.005) << c.name;
    side = -side;
  }
}

INSTANTIATE_TEST_SUITE_P(Pie, Wedge,
                         ::testing::Values(WedgeCase{"right", 0, 0, 8000, 0},
                                           WedgeCase{"up", 1000, -2000, 1000, 6000},
                                           WedgeCase{"down", -500, 3000, -500, -5000},
                                           WedgeCase{"diagonal", -4000, 4000, 3000, -2500}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Wedge, WithoutAScaleItIsItsTip) {
  RecordingDevice device;
  device.env()->vdy = 0;  // a device of no height
  int16_t ax = 7, ay = 7, bx = 7, by = 7;
  computeWedge(device.env(), 100, 200, 3000, 4000, &ax, &ay, &bx, &by);
  EXPECT_EQ(std::vector<int16_t>({ax, ay, bx, by}), std::vector<int16_t>({100, 200, 100, 200}));
  computeWedge(nullptr, 100, 200, 3000, 4000, &ax, &ay, &bx, &by);
  EXPECT_EQ(ax, 100);
}

// The angle measures of the round labels, worked on paper; every angle is first brought into a turn.
TEST(RoundLabelAngles, DistancesAndBetweenness) {
  struct Distance {
    double a, b, shorter, clockwise, counterClockwise;
  };
  for (const Distance& c :
       {Distance{0.1, kTwoPi - 0.1, 0.2, 0.2, kTwoPi - 0.2},
        Distance{kPi / 4, 3 * kPi / 4, kPi / 2, 3 * kPi / 2, kPi / 2},
        Distance{-kPi / 2, kPi / 2, kPi, kPi, kPi}, Distance{-0.3, 0.3, 0.6, kTwoPi - 0.6, 0.6},
        Distance{5 * kPi / 2, kPi / 4, kPi / 4, kPi / 4, 7 * kPi / 4}, Distance{1.0, 1.0, 0.0, 0.0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
    EXPECT_NEAR(AngleDistance(c.a, c.b), c.shorter, 1e-12);
    EXPECT_NEAR(AngleDistance(c.b, c.a), c.shorter, 1e-12);
    EXPECT_NEAR(AngleDistanceDir(c.a, c.b, 1), c.clockwise, 1e-12);
    EXPECT_NEAR(AngleDistanceDir(c.a, c.b, 0), c.counterClockwise, 1e-12);
  }
  struct Between {
    double a, b, c;
    uint16_t dir;
    bool between;
  };
  for (const Between& c :
       {Between{1.0, 0.5, 0.2, 1, true}, Between{0.2, 0.5, 1.0, 1, false}, Between{0.2, 0.5, 1.0, 0, true},
        Between{0.2, 6.0, 1.0, 1, true}, Between{6.0, 0.1, 0.5, 0, true}, Between{1.0, 1.0, 0.2, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << " dir " << c.dir);
    EXPECT_EQ(IsAngleBetween(c.a, c.b, c.c, c.dir), c.between);
  }
}

// The share of a label's ink in `box` that stands on a fill other than `own`: of the pixels that differ
// between the chart drawn with its labels and without, those whose colour without them is another.
double inkOffItsFill(const Image& with, const Image& without, const PixelBox& box, Argb own) {
  int ink = 0, off = 0;
  for (int y = std::max(box.top, 0); y <= std::min(box.bottom, with.height - 1); ++y)
    for (int x = std::max(box.left, 0); x <= std::min(box.right, with.width - 1); ++x) {
      if (with.at(x, y) == without.at(x, y)) continue;
      ++ink;
      if ((without.at(x, y) & 0xFFFFFF) != (own & 0xFFFFFF)) ++off;
    }
  return ink > 0 ? double(off) / ink : 1;
}

// A host's ring of eight shares of income at 320 by 240 on the smoothed bitmap, whose oblique ring is wider
// than it is high: the thin Asset sales slice's "0.18", in black, which reads on its teal slice and not on
// the purple or the blue one beside it, reads in no one colour at its place and took another share of the
// radii, where its band stood on its slice but for a few pixels at its ends, its "0" half on the purple
// slice and its "8" on the blue one. It now stands where its ink is on its own slice alone, or beside the
// ring on the page, as it stands on cairo and in the SVG.
TEST(ClassicLabels, AThinSlicesValueThatReadsInNoColourAtItsPlaceStandsOnItsSliceOrBesideIt) {
  const std::vector<std::vector<double>> shares = {{0.923901}, {0.768781}, {1.041898}, {0.319196},
                                                   {0.553693}, {0.183469}, {0.376309}, {0.317227}};
  Chart chart(KX_VARIANT_RING_PIE, shares);
  const char* const sources[] = {"Grants and subsidies from the state",
                                 "Council tax",
                                 "Business rates",
                                 "Fees",
                                 "Interest",
                                 "Asset sales",
                                 "Parking enforcement",
                                 "Other"};
  for (int16_t s = 0; s < 8; ++s) SetGraphSeriesLabel(chart.get(), s, sources[s]);
  SetGraphGroupsLabel(chart.get(), 0, "2021");
  SetGraphTitle(chart.get(), "Income by source (EUR), all funds, provisional outturn");
  chart.set(KX_ATTR_AUTOFIT_ALL, uint16_t{0});
  chart.set(KX_ATTR_SUBTITLE_SHOWN, uint16_t{0});
  chart.set(KX_ATTR_FOOTNOTE_SHOWN, uint16_t{0});
  chart.set(KX_ATTR_PIE_DEPTH, int16_t{0});
  chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 1}, KX_OBJ_PIE_SLICE);
  const Rgb blue{0x3B3B, 0x6E6E, 0xA5A5}, orange{0xF7F7, 0x9696, 0x4646};
  const Rgb colours[] = {blue,
                         orange,
                         {0x9B9B, 0xBBBB, 0x5959},
                         {0xC0C0, 0x5050, 0x4D4D},
                         {0x8080, 0x6464, 0xA2A2},
                         {0x4B4B, 0xACAC, 0xC6C6},
                         blue,
                         orange};
  for (int16_t s = 0; s < 8; ++s) chart.color(s, colours[s]);
  const int width = 320, height = 240;
  SetGraphDocSize(chart.get(), 8467, 6350);
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F | PDE_PIE, 0, width, height), E00_OK);
  // The label's pixels: its recorded bounds on the smoothed bitmap, a pixel wider about.
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_BITMAP);
  ASSERT_EQ(kx_SetSize(env, width, height), E00_OK);
  kx_SetAntialiasing(env, 1);
  ASSERT_EQ(DryRunTheGraph(env, chart.get(), 1, 1, 1), E00_OK);
  DetNodeRef ref{};
  ASSERT_EQ(GetDetNode(chart.get(), KX_OBJ_PIE_VALUE_LABEL, 5, -3, 0, &ref), 1);
  Rect bounds = LockDetNodeRef(&ref)->bounds;
  UnlockDetNodeRef(&ref);
  vdRect(env, &bounds);
  kx_FreeDevice(env);
  PixelBox label;
  label.left = std::min(bounds.left, bounds.right) - 1;
  label.top = std::min(bounds.top, bounds.bottom) - 1;
  label.right = std::max(bounds.left, bounds.right) + 1;
  label.bottom = std::max(bounds.top, bounds.bottom) + 1;
  const Image with = devicePicture(chart.get(), PictureDevice::bitmap, width, height, true, true);
  chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 0}, KX_OBJ_PIE_SLICE);
  const Image without = devicePicture(chart.get(), PictureDevice::bitmap, width, height, true, true);
  const double offTeal = inkOffItsFill(with, without, label, argb(0x4B, 0xAC, 0xC6));
  const double offPage = inkOffItsFill(with, without, label, without.at(0, 0));  // beside the ring
  EXPECT_LT(std::min(offTeal, offPage), 0.1) << "\"0.18\" at " << label.left << ", " << label.top;
}

}  // namespace
}  // namespace kx::test
