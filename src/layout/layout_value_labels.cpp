// Room for the labels of the value axes. Each axis is scaled now as its drawer will scale it, sample labels
// at its ends and middle are measured as they will be printed, and their size, with the label distance and
// a margin, is taken from the side where they will stand. Charts with a numeric X axis build its labels
// to see how many there are and whether they fit unturned.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "axes/axis_labels.h"
#include "axes/axis_table.h"
#include "axes/numeric_labels.h"
#include "axes/numeric_scale.h"
#include "axes/scale_labels.h"
#include "charts/special/stock.h"
#include "draw/font_fit.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "format/format_index.h"
#include "graph/frame_inset.h"
#include "graph/instances.h"
#include "kxsdk/axes.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "kxsdk/objects.h"
#include "layout/layout_phases.h"
#include "runtime/geometry/shapes.h"
#include "runtime/label_permissions.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Host formats start here; their labels are not counted for decimals.
constexpr int16_t kFirstHostFormat = 60;
constexpr int kMostDecimals = 3;
constexpr int kMostFormatDecimals = 15;  // bits 8 to 11 of a format word
constexpr double kNumericXLength = 20000;
constexpr int kFirstShareCode = 11;
constexpr int kLastShareCode = 16;
constexpr double kShareScale = 100;  // a share's label writes its value in hundredths
constexpr int kFirstScientificCode = 17;
constexpr int kLastScientificCode = 22;
// Numbers written in thousands ("K" before or after) and in millions ("M"); the amounts in thousands and
// millions that follow each range write a part of a thousand or a million as 0, whatever their decimals.
constexpr int kFirstThousandsCode = 23;
constexpr int kLastThousandsCode = 30;
constexpr int kFirstMillionsCode = 35;
constexpr int kLastMillionsCode = 42;
constexpr double kThousandsScale = 1e-3, kMillionsScale = 1e-6;

bool stackedLayout(const Graph& g) {
  return g.look.type.nRiserLayout == KX_LAYOUT_STACKED || g.look.type.nRiserLayout == KX_LAYOUT_PERCENT;
}
bool paretoWithDual(const LayoutRun& run) {
  return Is2DPareto(run.g.type) && run.graph->look.type.bDualAxes != 0;
}
bool numericX(uint16_t type) {
  return Is2DScatterGraph(type) || Is2DBubbleGraph(type) || Is2DHistogram(type);
}
bool flat(const LayoutRun& run) { return !run.g.threeD && !run.g.pie2D; }

double shown(const AxisDataRecord& data, double scaleValue) {
  return data.bLogScale ? std::pow(10.0, scaleValue) : scaleValue;
}

// The middle of the scale, where a logarithmic scale has its ticks at whole powers of ten: the one at or
// below the middle, which its labels write as they write the others.
double middleOfScale(const AxisDataRecord& data, const AxisRecord& axis) {
  const double middle = axis.fScaleMin / 2 + axis.fScaleMax / 2;
  return data.bLogScale ? std::floor(middle) : middle;
}

// The first tick after the minimum, which carries as many decimals as any: a fractional step's labels can
// be wider than those of the ends ("1.5" between "0" and "3").
double firstStepValue(const AxisDataRecord& data, const AxisRecord& axis) {
  return shown(data, axis.fScaleMin + axis.fMajorStep);
}

// How each value axis is scaled by its drawer.
struct Scaling {
  uint16_t stacked = 0, coarse = 0;
};

Scaling scalingOf(const LayoutRun& run, AxisId id) {
  const Graph& g = *run.graph;
  switch (id) {
    case AxisId::y1:
      return {uint16_t(stackedLayout(g)),
              uint16_t(g.look.type.bDualAxes != 0 || (run.g.polar && g.look.polar.bRadialLabelColumn != 0))};
    case AxisId::y2: return {uint16_t(stackedLayout(g)), uint16_t(g.look.type.bDualAxes != 0)};
    case AxisId::x: return {0, 0};
    default: return {0, 1};
  }
}

// Scales the axis from its raw limits as its drawer will. A histogram's value axis counts bins, and its X
// axis spans the values.
void scaleAxis(LayoutRun& run, AxisRecord& axis, AxisDataRecord& data, AxisId id) {
  Graph& g = *run.graph;
  const bool histogram = Is2DHistogram(run.g.type) != 0;
  const double rawMin = data.fRawMin, rawMax = data.fRawMax;
  if (histogram && id == AxisId::y1) {
    data.fRawMin = 0;
    data.fRawMax = 2.0 * run.g.series * run.g.groups;
  }
  if (histogram && id == AxisId::x) {
    data.fRawMin = g.dataLook.dataY1.fRawMin;
    data.fRawMax = g.dataLook.dataY1.fRawMax;
  }
  // A bar, line or area chart's axes are estimated by the rule that their driver reads, so that the room
  // holds the labels that it will draw.
  const auto* numeric = std::find(std::begin(kNumericAxes), std::end(kNumericAxes), id);
  if (drawnByCategoryDriver(g.look.type.nGraphType) && numeric != std::end(kNumericAxes)) {
    const DrawnScaling d = drawnScaling(g, int(numeric - std::begin(kNumericAxes)));
    if (d.splitRange)
      SetRawRangeSplit(&axis, &g.dataLook.dataY1, &g.dataLook.dataY2, d.stacked);
    else
      SetRawRange(&axis, &data, d.stacked);
    InitNumAxis(&axis, &data, d.stacked, d.coarse, 0);
    if (d.unitClamp) ClampNumAxis(&axis, &data, -1, 1, d.coarse);
  } else {
    const Scaling s = scalingOf(run, id);
    SetRawRange(&axis, &data, s.stacked);
    InitNumAxis(&axis, &data, s.stacked, s.coarse, 0);
  }
  if (histogram && id == AxisId::y1) {
    data.fRawMin = rawMin;
    data.fRawMax = rawMax;
  }
}

// Whether the scale's ticks read apart as `reads` writes each (a tick within rounding residue of 0 as 0):
// `reads(value, &written)` sets what the label shows and answers false where a tick other than 0 shows 0;
// no two ticks in a row may show alike. The interior ticks run from the first one, a whole step from the
// minimum unless an odd scale's end gap says otherwise; the maximum ends the list.
template <class Written, class Reads>
bool ticksShowApart(const AxisRecord& axis, const Reads& reads) {
  const double step = std::fabs(axis.fMajorStep);
  if (!(step > 0) || !std::isfinite(step) || !(axis.fScaleMax > axis.fScaleMin)) return true;
  const double residue = step * 1e-9;
  const auto shown = [&](double value) { return std::fabs(value) > residue ? value : 0.0; };
  const double first =
      axis.fScaleMin + (axis.bOddSteps != 0 && axis.fFirstStep != 0 ? axis.fFirstStep : step);
  const int interior = std::max<int>(axis.nMajor, 0);
  Written previous{}, written{};
  reads(shown(axis.fScaleMin), previous);
  for (int i = 0; i <= interior; ++i) {
    if (!reads(shown(i < interior ? first + i * step : axis.fScaleMax), written) || written == previous)
      return false;
    previous = written;
  }
  return true;
}

// Whether the scale's ticks, written with n decimals of `scale` times their value, read apart: no two alike
// and no tick but 0 as 0.
bool ticksReadApart(const AxisRecord& axis, int n, double scale) {
  const double unit = std::pow(10.0, n) * scale;
  return ticksShowApart<double>(axis, [&](double value, double& written) {
    written = std::round(value * unit);
    return written != 0 || value == 0;
  });
}

// Whether the scale's ticks written in scientific form, with n decimals to each one's leading digit, read
// apart: no two alike. The ticks of a logarithmic scale are the powers of ten of its values.
bool mantissasReadApart(const AxisRecord& axis, int n, bool log) {
  using Text = std::array<char, 40>;
  return ticksShowApart<Text>(axis, [&](double value, Text& written) {
    written = {};
    std::snprintf(written.data(), written.size(), "%.*e", n, log ? std::pow(10.0, value) : value);
    return true;
  });
}

bool codeIn(uint16_t word, int first, int last) {
  const int index = partsOf(word).index;
  return index >= first && index <= last;
}

// The codes of shares (11 to 16), which write a hundredfold value, alone or carrying their decimals. A host's
// own code (from 60) is never asked about.
bool shareCode(uint16_t word) { return codeIn(word, kFirstShareCode, kLastShareCode); }

// What a code's label writes of a value, as a share of it: a hundredfold for a share, a thousandth in
// thousands and a millionth in millions.
double writtenScale(uint16_t word) {
  if (shareCode(word)) return kShareScale;
  if (codeIn(word, kFirstThousandsCode, kLastThousandsCode)) return kThousandsScale;
  if (codeIn(word, kFirstMillionsCode, kLastMillionsCode)) return kMillionsScale;
  return 1;
}

// Three decimals, or fewer where the step has fewer; more only where three would make two ticks read alike
// or a tick other than 0 read 0, and then as many as the step needs, up to what a format word carries. A
// share reads apart, and needs its further decimals, as the hundredfold value that its label writes; a number
// in thousands or millions as the part of a thousand or a million that it writes, which may want more than
// the step's own: a step of 0.25 read "0.00K" at every tick. A scientific code's decimals follow the leading
// digit of each label, and the step's own, up to three, are kept where they tell the ticks apart: the step's
// decimals counted from the units made a step of 1e-11 read "1.00000000000e-11". A scale stepped by months
// has its ticks on whole days, however uneven their steps.
int labelDecimals(const AxisRecord& axis, uint16_t word, bool log) {
  if (axis.calendarMonths != 0) return 0;
  int n = decimalsOf(axis.fMajorStep, kMostDecimals);
  // The ends of a range that the host gave are labelled, and the ticks between may count from its start: they
  // take the decimals of the ends too, up to three, where the step's alone wrote a top end of 0.96 as "1.0"
  // and the ticks 0.05, 0.15, 0.25 of a range from 0.05 by 0.1 as "0.1", "0.2", "0.2".
  if (!log)
    n = std::max({n, decimalsOf(axis.fScaleMin, kMostDecimals), decimalsOf(axis.fScaleMax, kMostDecimals)});
  if (codeIn(word, kFirstScientificCode, kLastScientificCode)) {
    int m = n;
    while (m < kMostFormatDecimals && !mantissasReadApart(axis, m, log)) ++m;
    return m;
  }
  const double scale = writtenScale(word);
  if ((n < kMostDecimals && scale >= 1) || ticksReadApart(axis, n, scale)) return n;
  return std::max(n, decimalsOf(axis.fMajorStep * scale, kMostFormatDecimals));
}

struct Sample {
  int32_t width = 0, height = 0;
};

// How the layout measures a sample label: as its device sets the text, or as another rule judges it.
using SampleMeasure = TextSize (*)(LayoutRun& run, const FontInst& font, const char* text);

TextSize onTheDevice(LayoutRun& run, const FontInst& font, const char* text) {
  return measureText(run, font, text, kNoWidthLimit, false);
}

// Measures the values in the axis's format code and, where its scale writes its labels in another, in that
// one too, so that the room holds the labels as they will be written.
Sample measureSamples(LayoutRun& run, const AxisRecord& axis, AxisDataRecord& data, const FontInst& font,
                      uint16_t object, std::initializer_list<double> values,
                      SampleMeasure measure = onTheDevice) {
  const uint16_t scaleCode =
      axis.bOddSteps != 0
          ? data.nLabelFormat
          : regularScaleLabelCode(*run.graph, axis, data.bLogScale, data.nLabelFormat, &data.labelFormat);
  const bool logTicks = data.bLogScale != 0 && data.labelFormat.category == 0;
  Sample s;
  for (const double value : values) {
    const uint16_t shownCode = logTicks ? logTickLabelCode(scaleCode, value) : scaleCode;
    // A logarithmic scale writes every tick in the code of the ticks alone: in the axis's plain code a power
    // below 1e-13 beside "1e-15" read "0.00000000001", and the room kept for it left the plot 57 pixels at
    // 320 by 240.
    for (const uint16_t code : {logTicks ? shownCode : data.nLabelFormat, shownCode}) {
      char text[KX_TEXT_SIZE] = {};
      FormatAxisValueLabel(run.graph, run.accessor, value, &data.labelFormat, code, text, object, run.g.lcid);
      const TextSize t = measure(run, font, text);
      s.width = std::max(s.width, t.width);
      s.height = std::max(s.height, t.height);
      if (shownCode == data.nLabelFormat) break;
    }
  }
  return s;
}

int32_t distance(const Rect& d, Side side) {
  switch (side) {
    case Side::left: return d.left;
    case Side::top: return d.top;
    case Side::right: return d.right;
    default: return d.bottom;
  }
}

// A further axis on a side adds only what its labels need beyond those already there.
void takeExtra(LayoutRun& run, Side side, int32_t need) {
  int32_t& room = run.labelRoom[side];
  const int32_t extra = std::max(0, need - room);
  room += extra;
  takeRoom(run, side, extra);
}

void roomBeside(LayoutRun& run, const AxisRecord& axis, Sample s) {
  const Rect d = GetLabelsDistance(run.graph);
  const int32_t mh = run.marginHeight, mw = run.marginWidth;
  if (!run.g.vertical) {
    if (onHigh(axis.side)) takeExtra(run, Side::top, mh + distance(d, Side::top) + s.height);
    if (onLow(axis.side)) takeExtra(run, Side::bottom, mh + distance(d, Side::bottom) + s.height);
  } else {
    if (onHigh(axis.side)) takeExtra(run, Side::right, mw + distance(d, Side::right) + s.width);
    if (onLow(axis.side)) takeExtra(run, Side::left, mw + distance(d, Side::left) + s.width);
  }
}

// A spectral map draws no Y1 scale beside its grid: the left side carries the names of its rows, the series,
// in the second category axis's font. Where labels beside a vertical category axis may wrap, the names are
// measured broken within the width that the axis breaks them within, a share of the page, as the labels
// beside a horizontal chart's category axis are: a long name takes more lines, not more of the grid's width.
Sample widestRowName(LayoutRun& run, Sample s) {
  const FontInst* font = run.graph->look.axisOrd2.pFont;
  if (!font) return s;
  const bool wrap = groupLabelPermissions().sideWrap;
  DataAccessor& acc = *run.accessor;
  Vector<String> names;
  for (int series = 0; series < AccSeriesCount(acc); ++series) {
    char text[KX_TEXT_SIZE] = {};
    if (AccSetCurSeries(acc, VisibleSeries(series)) != E00_OK ||
        AccSeriesItemAsString(acc, text, kItemLabel, run.g.lcid) != E00_OK)
      continue;
    names.emplace_back(text);
  }
  // The share that keeps the numbers that tell the names apart, as the axis cuts them (RowNameShare).
  Vector<const char*> texts;
  for (const String& name : names) texts.push_back(name.c_str());
  const int32_t limit = wrap ? RowNameShare(run.env, *font, texts) : kNoWidthLimit;
  for (const String& name : names) {
    const TextSize t = measureText(run, *font, name.c_str(), limit, wrap);
    // A name with no space to break at within the share is fitted or cut there by the axis.
    s.width = std::max(s.width, std::min(t.width, limit));
    s.height = std::max(s.height, t.height);
  }
  return s;
}

// Whether the value labels of a vertical chart stand beside its frame. A polar or radar chart's radial labels
// stand over its plot, beside the axis that runs out from the centre, unless they stand in the column at the
// plot's left: room beside the frame for them stood empty, and with values of ten digits at 320 by 240 it
// left a polar plot a circle of 12 pixels, a radar's one of 30 in a picture mostly empty.
bool labelsBesideFrame(const LayoutRun& run) {
  return (run.g.type != KX_TYPE_POLAR && !run.g.radar) || run.graph->look.polar.bRadialLabelColumn != 0;
}

// A sample label as long as any device sets it, to the nearest pixel (faceReachUnrounded): the vector device
// sets a label of many digits longer than the bitmap device that the layout measures on, by five pixels for
// "1,000,000" at 440 by 330.
TextSize asFarAsAnyDeviceSetsIt(LayoutRun& run, const FontInst& font, const char* text) {
  return {run.dvW(int32_t(std::lround(faceReachUnrounded(run.env, font, text)))), 0};
}

// How wide a scale's widest sample label is: as the layout measures it, which its room holds, and as far as
// the labels are set out on any device, which may be further (asFarAsAnyDeviceSetsIt).
struct LabelReach {
  int32_t measured = 0;
  int32_t setOut = 0;
};

// The labels of an upright scale stand out from their room by the room of its outside ticks
// (UprightScaleTickRoom), into the gap of three halves of a margin unit that its title, turned beside them,
// keeps from that room. Where the gap does not hold the ticks' room and three pixels, a clear one between the
// two texts' ink and one for the rounding of each text's place, the labels' room takes what it lacks: at 333
// by 201 a lipstick's "20", "30" and "40" stood on the descenders of its title "Megalitres a day" in the SVG,
// and at small sizes bars' labels touched their title's ink on cairo. The labels, set flush with their ticks,
// reach out as far as the widest of them is set (`reach.setOut`, beyond the `reach.measured` width that the
// room holds): at 440 by 330 the SVG's "1,000,000" stood on the "y" of "Megalitres a day", and at 416 by 249
// its "0.000125" on the same title. A title shown without a text keeps its room but draws nothing there.
int32_t ticksPastTheTitlesGap(const LayoutRun& run, const AxisRecord& axis, const LabelReach& reach) {
  char text[KX_TEXT_SIZE];
  if (!run.has(PDE_Y1_TITLE) || !run.graph->look.titles.y1.show || run.titleRoom.left <= 0 ||
      !run.summaryText(kItemY1Title, text))
    return 0;
  const int32_t ticks = UprightScaleTickRoom(run.env, run.graph, axis, false);
  if (ticks <= 0) return 0;
  const int32_t gap = 3 * run.marginWidth / 2;
  // A clear pixel and one for the rounding of the title's place; the labels' place rounds by a pixel, or
  // they reach out further still.
  const int32_t pixel = std::abs(int32_t{run.dvW(1)});
  return std::max(0, ticks + 2 * pixel + std::max(pixel, reach.setOut - reach.measured) - gap);
}

// Whether the Y1 labels stand level beside an upright frame, on its left, where its title's gap meets them
// (ticksPastTheTitlesGap): not turned, not inside the frame, and naming the scale's values. A spectral map
// names its rows there instead (widestRowName), which the scale's sample values do not measure.
bool levelValuesLeftOfTheFrame(const LayoutRun& run, const AxisRecord& axis, uint16_t orientation) {
  const bool upright = run.g.vertical && orientation == 0;
  const bool beside = onLow(axis.side) && axis.labelsInside == InsideLabels::off;
  return upright && beside && run.g.type != KX_TYPE_SPECTRAL_MAP;
}

void roomForY1(LayoutRun& run) {
  Graph& g = *run.graph;
  AxisRecord& axis = g.look.axisY1;
  AxisDataRecord& data = g.dataLook.dataY1;
  // A table chart draws no value axis: it keeps no room for one.
  if (!run.has(PDE_Y1_LABELS) || !labelsShown(axis) || !flat(run) || run.g.gauge ||
      run.g.type == KX_TYPE_TABLE)
    return;
  scaleAxis(run, axis, data, AxisId::y1);
  const double top = paretoWithDual(run) ? 10 * data.fRawMax : shown(data, axis.fScaleMax);
  const double bottom = shown(data, axis.fScaleMin);
  const double middle = shown(data, middleOfScale(data, axis));
  const std::initializer_list<double> samples = {top, bottom, middle, firstStepValue(data, axis)};
  Sample s = measureSamples(run, axis, data, g.look.fonts.y1LabelFont, KX_OBJ_Y1_LABEL, samples);
  const uint16_t o = g.look.fonts.y1LabelFont.orientation;
  // How far level labels beside the frame reach on any device.
  int32_t setOut = s.width;
  if (levelValuesLeftOfTheFrame(run, axis, o))
    setOut = measureSamples(run, axis, data, g.look.fonts.y1LabelFont, KX_OBJ_Y1_LABEL, samples,
                            asFarAsAnyDeviceSetsIt)
                 .width;
  if (o == KX_TEXT_TURNED_270 || o == KX_TEXT_TURNED_90 || (!run.g.vertical && o == KX_TEXT_TURNED_45))
    s = {run.dvW(run.vdH(s.height)), run.dvH(run.vdW(s.width))};
  if (axis.labelsInside != InsideLabels::off) s.width = 0;
  if (run.g.type == KX_TYPE_SPECTRAL_MAP) s = widestRowName(run, s);
  run.y1SampleWidth = s.width;
  run.y1SampleHeight = s.height;
  const Rect d = GetLabelsDistance(run.graph);
  const int32_t mh = run.marginHeight, mw = run.marginWidth;
  LayoutEdges& w = run.free;
  Box& frame = run.frame();
  if (!run.g.vertical) {
    if (onHigh(axis.side)) {
      run.labelRoom.top = mh + d.top + s.height;
      takeRoom(run, Side::top, run.labelRoom.top);
    }
    if (onLow(axis.side)) {
      run.labelRoom.bottom = mh + d.bottom + s.height;
      takeRoom(run, Side::bottom, run.labelRoom.bottom);
    }
    const int16_t legendSide = run.legendSide;
    if (legendSide == PDE_SIDE_LEFT || legendSide == PDE_SIDE_BOTTOM || g.look.legend.wLegendFlags == 0 ||
        run.g.legendless) {
      const int32_t reach = kPageEdge - mw - s.width;
      if (reach < frame.right) w.right -= frame.right - reach;
    } else {
      w.right -= s.width / 5;
    }
    commitEdge(run, Side::right, false);
    // The label of the axis's start stands centred on the frame's left edge: half of it must stay on the
    // page.
    const int32_t leftReach = -kPageEdge + mw + s.width / 2;
    if (frame.left < leftReach) {
      w.left += leftReach - frame.left;
      commitEdge(run, Side::left, false);
    }
    return;
  }
  // The top label stands half above the axis's end. A spectral map's row names stand each in the middle of
  // its row, within the grid, however many lines the widest of them was measured to: at 320 by 240 the half
  // of a name measured broken within the names' share of the page kept 30 rows bare between the title and
  // the grid, over names that the grid's rows show on one line.
  if (run.g.type != KX_TYPE_SPECTRAL_MAP && w.top < s.height / 2 + frame.top)
    w.top = 2 * w.top - (s.height / 2 + frame.top);
  if (w.top < run.committed.top || run.has(PDE_GROW_FRAME)) {
    const int32_t moved = w.top - run.committed.top;
    frame.top = wrap16(frame.top + moved);
    g.look.titles.x.offsetY -= moved;
    run.committed.top = w.top;
  }
  if (!labelsBesideFrame(run)) return;
  if (onHigh(axis.side)) {
    run.labelRoom.right = mw + d.right + s.width;
    takeRoom(run, Side::right, run.labelRoom.right);
  }
  if (onLow(axis.side)) {
    const LabelReach reach{.measured = s.width, .setOut = setOut};
    // A radar's column sets its labels out from its right edge, so that they reach as far left as the
    // farthest device sets them: at 640 by 480 the vector device set "100,000" a pixel off the picture.
    const int32_t width = run.g.radar ? std::max(s.width, setOut) : s.width;
    run.labelRoom.left = width + d.left + ticksPastTheTitlesGap(run, axis, reach);
    if (run.g.radar) run.radialColumnLabelWidth = width;
    takeRoom(run, Side::left, run.labelRoom.left);
  }
}

void roomForOtherAxis(LayoutRun& run, AxisId id, bool middle, double paretoTop) {
  Graph& g = *run.graph;
  AxisRecord& axis = axisRecord(g.look, id);
  AxisDataRecord& data = *axisData(g.dataLook, id);
  const AxisIdentity& identity = axisIdentity(id);
  scaleAxis(run, axis, data, id);
  const double top = paretoTop != 0 ? paretoTop : shown(data, axis.fScaleMax);
  const double bottom = shown(data, axis.fScaleMin);
  const FontInst& font = g.look.fonts.*identity.labelFont;
  const double first = firstStepValue(data, axis);
  const Sample s = middle ? measureSamples(run, axis, data, font, identity.labelObject,
                                           {top, bottom, shown(data, middleOfScale(data, axis)), first})
                          : measureSamples(run, axis, data, font, identity.labelObject, {top, bottom, first});
  roomBeside(run, axis, s);
}

// The distance (virtual units) that the numeric X labels under or over the frame of a vertical chart keep
// from it, so that their first and last labels, which stand at the frame's corners, clear the end labels of
// the value scales beside the frame. A value scale's end label stands centred on the frame's edge and reaches
// half the band that its digits ink beyond it (halfInkedHeight); a level X label's digits and capitals ink
// from an eighth of its font's height inside its box. The distance in pixels falls short of that where the
// fonts are large for the picture: the guide's tank levels laid out on a 640 by 480 page and drawn at 1600 by
// 1200 set "Jan 2023" 5 pixels under the frame, and the Y1 scale's "50" at the corner, 33 pixels high, into
// its "J" by a pixel. Judged by the fonts' heights, which every device shares.
int32_t clearOfValueScaleEnds(const LayoutRun& run) {
  // A category axis's first and last labels stand half a slot in from the corners.
  if (!numericX(run.g.type)) return 0;
  const Graph& g = *run.graph;
  const Look& look = g.look;
  const auto reach = [&](const AxisRecord& axis, const FontInst& font) {
    if (!labelsShown(axis) || axis.labelsInside != InsideLabels::off) return int32_t{0};
    return halfInkedHeight(std::abs(int32_t{font.size}));
  };
  int32_t beyond = 0;
  if (run.has(PDE_Y1_LABELS)) beyond = reach(look.axisY1, look.fonts.y1LabelFont);
  if (run.has(PDE_Y2_LABELS) && (look.type.bDualAxes != 0 || look.type.bipolar != 0))
    beyond = std::max(beyond, reach(look.axisY2, look.fonts.y2LabelFont));
  if (beyond == 0) return 0;
  // Labels that an earlier layout turned may stand level again in this one, so the distance is kept whatever
  // their orientation now.
  return beyond - std::abs(int32_t{look.fonts.xLabelFont.size}) / 8;
}

}  // namespace

void setLabelDistances(LayoutRun& run) {
  Graph& g = *run.graph;
  const bool points = g.document.sizesInPoints != 0;
  Rect d = GetLabelsDistance(&g);
  if (run.has(PDE_Y1_LABELS)) {
    const int32_t size = g.look.fonts.y1LabelFont.pointSize;
    const int32_t k = std::clamp(size / 100 / 3, 1, 6);
    int32_t v = run.dvW(k + 2);
    if (points) v = std::max(v, size / 4);
    d.left = d.right = v;
  }
  if (run.has(PDE_X_LABELS)) {
    const int32_t size = g.look.fonts.fntCategoryLabel.pointSize;
    const int32_t k = std::clamp(size / 100 / 4, 1, 6);
    int32_t v = run.g.vertical ? run.dvH(k + 2) : run.dvW(k + 2);
    if (points) v = std::max(v, size / 4);
    if (run.g.vertical)
      d.top = d.bottom = v;
    else
      d.left = d.right = v;
    if (run.g.vertical) {
      const int32_t clear = clearOfValueScaleEnds(run);
      d.top = std::max(d.top, clear);
      d.bottom = std::max(d.bottom, clear);
    }
  }
  SetLabelsDistance(&g, d);
}

void setTurnedLabelGap(LayoutRun& run) {
  Graph& g = *run.graph;
  if (!run.has(PDE_X_LABELS) || !run.g.vertical ||
      g.look.fonts.fntCategoryLabel.orientation != KX_TEXT_TURNED_45)
    return;
  Rect d = GetLabelsDistance(&g);
  d.bottom = turnedLabelGap(run);
  SetLabelsDistance(&g, d);
}

int32_t turnedLabelGap(const LayoutRun& run) { return run.dvW(2); }

void setLabelDecimals(LayoutRun& run) {
  Graph& g = *run.graph;
  const auto set = [&](uint32_t flag, AxisId id) {
    if (!run.has(flag)) return;
    AxisDataRecord& data = *axisData(g.dataLook, id);
    if (int16_t(data.nLabelFormat) >= kFirstHostFormat) return;
    // The step of a copy scaled as the labels' room will scale the axis; the graph's axis is left alone.
    AxisRecord axis = axisRecord(g.look, id);
    AxisDataRecord copy = data;
    scaleAxis(run, axis, copy, id);
    SetAxisLabelDecimals(&axis, &data);
  };
  set(PDE_Y1_LABELS, AxisId::y1);
  set(PDE_X_LABELS, AxisId::x);
  set(PDE_Y2_LABELS, AxisId::y2);
}

void clearSideLegend(LayoutRun& run) {
  if (!flat(run)) return;
  Graph& g = *run.graph;
  const bool shownLegend = (g.look.legend.wLegendFlags & kLegendShown) != 0 && !run.g.legendless;
  const Box& legend = g.look.legend.boxLegend;
  const Box& frame = run.frame();
  LayoutEdges& w = run.free;
  if (run.has(PDE_Y1_LABELS)) {
    if (!run.g.vertical) {
      commitEdge(run, Side::bottom);
    } else if (w.left > run.committed.left || run.has(PDE_GROW_FRAME)) {
      if (shownLegend && legend.right < frame.left) w.left = std::max(w.left, legend.right + run.marginWidth);
      commitEdge(run, Side::left);
    }
  }
  if (run.has(PDE_Y2_LABELS)) {
    if (!run.g.vertical) {
      commitEdge(run, Side::top);
    } else if (w.right < run.committed.right || run.has(PDE_GROW_FRAME)) {
      if (shownLegend && frame.right < legend.left)
        w.right = std::min(w.right, legend.left - run.marginWidth);
      commitEdge(run, Side::right);
    }
  }
}

void makeRoomForValueLabels(LayoutRun& run) {
  Graph& g = *run.graph;
  // A box-plot table has no value axis: its cells take the frame.
  if (run.g.boxTable) return;
  roomForY1(run);
  if (!flat(run) || run.g.polar || run.g.type == KX_TYPE_TABLE) return;
  const Look& look = g.look;
  // A bipolar chart's second band carries the second axis's labels, with or without a second axis of its own.
  // A stock chart's other axes are those of its extra panes: room is kept for the scales that it draws, and
  // none beside the frame for a scale that is never drawn there.
  const auto drawn = [&](AxisId axis) {
    return run.g.stock ? stockDrawsScale(g, axis)
                       : axis == AxisId::y2 && (look.type.bDualAxes != 0 || look.type.bipolar != 0);
  };
  if (run.has(PDE_Y2_LABELS) && labelsShown(look.axisY2) && drawn(AxisId::y2))
    roomForOtherAxis(run, AxisId::y2, look.type.nRiserLayout == KX_LAYOUT_PERCENT,
                     paretoWithDual(run) ? 1.0 : 0.0);
  if (run.has(PDE_Y1_LABELS) && labelsShown(look.axisY3) && drawn(AxisId::y3))
    roomForOtherAxis(run, AxisId::y3, false, 0);
  if (run.has(PDE_Y2_LABELS) && labelsShown(look.axisY4) && drawn(AxisId::y4))
    roomForOtherAxis(run, AxisId::y4, false, 0);
}

// Builds the scale labels of the X axis `axis` with its data record and measures them: answers how many
// there are, with the widest and tallest; -1 when the list cannot be built. With `reach`, also the longest
// line of any of them as far as a device draws it (faceReach, device units), the length that they take
// turned.
int16_t MeasureNumAxisLabels(LayoutRun& run, AxisRecord& axis, const AxisDataRecord& data, int32_t& width,
                             int32_t& height, int32_t* reach) {
  Graph& g = *run.graph;
  const uint16_t log = data.bLogScale ? 1 : 0;
  ScaleLabels* list = axis.bOddSteps ? BuildOddNumScaleLabels(&g, run.accessor, &axis, kNumericXLength, log,
                                                              data.nLabelFormat, &data.labelFormat)
                                     : BuildNumScaleLabels(&g, run.accessor, &axis, kNumericXLength, log,
                                                           data.nLabelFormat, &data.labelFormat);
  if (!list) return -1;
  const int32_t limit = axis.side == AxisSide::both ? 10000 : 15000;
  width = 1000;
  height = 300;
  const int labels = std::max(0, list->count - 1);
  for (int i = 0; i < labels; ++i) {
    if (!list->texts[i]) continue;
    const TextSize t = measureText(run, g.look.fonts.xLabelFont, list->texts[i], limit, true);
    width = std::max(width, t.width);
    height = std::max(height, t.height);
    if (reach) *reach = std::max(*reach, faceReach(run.env, g.look.fonts.xLabelFont, list->texts[i]));
  }
  DestroyScaleLabels(list);
  return int16_t(labels);
}

// Beside a horizontal scatter or bubble chart, whose X axis is numeric, its labels stand level at the left or
// the right of the frame: the room there that the widest of them takes, as a vertical chart's value labels
// take theirs, and not the room that the axis title beside them stands in.
Result roomBesideForNumericXLabels(LayoutRun& run) {
  Graph& g = *run.graph;
  AxisRecord& axis = g.look.axisX;
  scaleAxis(run, axis, g.dataLook.dataX, AxisId::x);
  int32_t lw = 0, lh = 0;
  if (MeasureNumAxisLabels(run, axis, g.dataLook.dataX, lw, lh, nullptr) < 0) return E00_MEM_ERROR;
  const Rect d = GetLabelsDistance(run.graph);
  if (onLow(axis.side)) takeRoom(run, Side::left, run.marginWidth + distance(d, Side::left) + lw);
  if (onHigh(axis.side)) takeRoom(run, Side::right, run.marginWidth + distance(d, Side::right) + lw);
  return E00_OK;
}

Result makeRoomForNumericXLabels(LayoutRun& run) {
  Graph& g = *run.graph;
  if (!run.has(PDE_X_LABELS) || run.g.threeD || !numericX(run.g.type)) return E00_OK;
  // A polar chart's X labels are its angle labels, which stand round the rim in the ring kept for them
  // (fitCategoryLabels): room under the frame for them stood empty, and labels turned to fit it were turned
  // for a line they do not stand on.
  if (run.g.type == KX_TYPE_POLAR) return E00_OK;
  // A horizontal histogram's bin labels have their room from the category labels' fitting.
  if (!run.g.vertical) {
    if (!labelsShown(g.look.axisX) || Is2DHistogram(run.g.type)) return E00_OK;
    return roomBesideForNumericXLabels(run);
  }
  AxisRecord& axis = g.look.axisX;
  axis.nLabelLayout = LabelLayout::plain;
  axis.nLabelStep = 0;
  axis.staggerRows = 0;
  LayoutEdges& w = run.free;
  if (labelsShown(g.look.axisOrd)) w.bottom = std::max(w.bottom, -15500);
  commitEdge(run, Side::bottom);
  if (onHigh(axis.side)) commitEdge(run, Side::top);
  scaleAxis(run, axis, g.dataLook.dataX, AxisId::x);
  int32_t lw = 0, lh = 0, reach = 0;
  const int16_t n = MeasureNumAxisLabels(run, axis, g.dataLook.dataX, lw, lh, &reach);
  if (n < 0) return E00_MEM_ERROR;
  const int32_t count = std::max<int32_t>(n, 1);
  takeRoom(run, Side::right, lw / 2);
  const Box r = frameInsetBox(g);
  const int32_t pitch = std::max<int32_t>(32, (int32_t{r.right} - r.left + lw / 2) / count);
  const double ratio = double(lw) / pitch;
  FontInst& font = g.look.fonts.xLabelFont;
  const int32_t mh = run.marginHeight;
  if (ratio <= 1.01) {
    // Labels that an earlier layout turned for want of room stand as they stood before it, where a report
    // drawn at 320 by 240 and then at 1600 by 1200 kept its month labels turned, 230 pixels apart. A turn
    // that the host gave the labels is kept.
    if (axis.turnedFrom != 0 && font.orientation == KX_TEXT_TURNED_270)
      font.orientation = axis.turnedFrom - 1;
    axis.turnedFrom = 0;
    if (font.orientation == KX_TEXT_TURNED_45 || font.orientation == KX_TEXT_TURNED_315)
      lh = int32_t((lw + lh) * 0.7) + mh;
    else if (isQuarterTurned(font))
      lh = lw + mh;
    takeRoom(run, Side::bottom, mh + lh, false);
  } else {
    if (axis.turnedFrom == 0 || font.orientation != KX_TEXT_TURNED_270)
      axis.turnedFrom = uint16_t(font.orientation + 1);
    font.orientation = KX_TEXT_TURNED_270;
    // Turned, the labels reach down from the frame as far as their longest line is drawn long, and no
    // further: the width that judges whether they stand level counts every small letter as wide as the
    // widest and a margin beside, so that a year of daily dates at 320 by 240 ("11/1/2025", 57 pixels
    // long) kept 73 pixels under the frame, 17 of them bare above the X title. By the faces' length, which
    // every device shares.
    const int32_t need = run.dvH(reach) + distance(GetLabelsDistance(&g), Side::bottom) + run.dvH(2);
    const int32_t d = std::abs(w.bottom - run.frame().bottom) - need;
    if (d < 0) {
      w.bottom -= d;
      Box& frame = run.frame();
      frame.bottom = wrap16(frame.bottom + w.bottom - run.committed.bottom);
      run.committed.bottom = w.bottom;
    }
  }
  return E00_OK;
}

int32_t widestBinLabel(LayoutRun& run) {
  Graph& g = *run.graph;
  // Copies scaled as the histogram will scale its bin axis; the graph's own records are left alone.
  AxisRecord axis = g.look.axisX;
  AxisDataRecord data = g.dataLook.dataX;
  data.bLogScale = 0;  // the bins are never logarithmic
  scaleAxis(run, axis, data, AxisId::x);
  int32_t width = 0, height = 0;
  return MeasureNumAxisLabels(run, axis, data, width, height, nullptr) < 0 ? 0 : width;
}

int32_t widestBandScaleLabel(LayoutRun& run, bool leastInMillions) {
  Graph& g = *run.graph;
  // Copies scaled as the drawer scales the bands' axis; the graph's own records are left alone.
  AxisRecord axis = g.look.axisY1;
  AxisDataRecord data = g.dataLook.dataY1;
  scaleAxis(run, axis, data, AxisId::y1);
  // The labels the drawer writes, in the code it writes them in: the axis's own code wrote a scale of
  // 3.5E+09 as "3500000000", half as wide again, and the legend took that room from the grid at 320 by 240.
  const uint16_t log = data.bLogScale ? 1 : 0;
  uint16_t code = data.nLabelFormat;
  FontInst font = g.look.fonts.y1LabelFont;
  if (leastInMillions) {
    const std::optional<uint16_t> millions =
        millionsInPlaceOfPowersCode(g, axis, log, data.nLabelFormat, &data.labelFormat);
    if (!millions || axis.bOddSteps) return 0;
    code = *millions;
    if (font.pointSize > kLeastReadablePointSize) font = fontAtLeastReadableSize(font);
  }
  // Any length: it places the ticks alone.
  ScaleLabels* list = (axis.bOddSteps ? BuildOddNumScaleLabels : BuildNumScaleLabels)(
      &g, run.accessor, &axis, kNumericXLength, log, code, &data.labelFormat);
  if (!list) return 0;
  const ScopeExit destroy([&] { DestroyScaleLabels(list); });
  // By the width the drawer fits them by, the same on every device.
  int32_t widest = 0;
  for (int i = 0; i + 1 < list->count; ++i)
    if (list->texts[i])
      widest = std::max<int32_t>(widest, run.dvW(ScaleLabelWidth(run.env, font, list->texts[i])));
  return widest;
}

int radialRingCount(LayoutRun& run, bool second) {
  Graph& g = *run.graph;
  // Copies scaled as the radar scales its axis; the graph's own records are left alone.
  AxisRecord axis = second ? g.look.axisY2 : g.look.axisY1;
  AxisDataRecord data = second ? g.dataLook.dataY2 : g.dataLook.dataY1;
  scaleAxis(run, axis, data, second ? AxisId::y2 : AxisId::y1);
  return std::max(1, axis.nMajor + 1);
}

Box frameInsetBox(const Graph& graph) {
  return insetFrame(graph, graph.look.boxPlotFrame, graph.plot.categoryInset);
}

}  // namespace kx

using namespace kx;

void SetAxisLabelDecimals(AxisRecord* axis, AxisDataRecord* data) {
  if (!axis || !data || int16_t(data->nLabelFormat) >= kFirstHostFormat) return;
  const int n = labelDecimals(*axis, data->nLabelFormat, data->bLogScale != 0);
  if (data->labelFormat.category == 1) data->labelFormat.decimals = uint32_t(n);
  constexpr int kShift = CodeParts::kDecimalsShift;
  constexpr uint16_t kDecimalsMask = CodeParts::kDecimalsBits << kShift;
  data->nLabelFormat =
      uint16_t((data->nLabelFormat & ~kDecimalsMask) | KX_FORMAT_CODE_HAS_DECIMALS | (n << kShift));
}

void GetFrameInsetBox(GraphPtr graph, Box* out) {
  if (graph && out) *out = frameInsetBox(*graph);
}
