// What the gauge cells share: the value scale and its angles, the tick and label loop of the dials, the
// geometry helpers, and the cell drawers.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "charts/special/special_frame.h"
#include "data/access/accessor.h"
#include "draw/label_placement.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"

namespace kx {

inline constexpr uint16_t kFaceObject = KX_OBJ_GAUGE_FACE;
inline constexpr uint16_t kTrackObject = KX_OBJ_GAUGE_TRACK;
inline constexpr uint16_t kPointerObject = KX_OBJ_GAUGE_POINTER;
inline constexpr uint16_t kMarkerObject = KX_OBJ_DATA_MARKER;
inline constexpr uint16_t kBandObject = KX_OBJ_GAUGE_BAND;
inline constexpr uint16_t kBezelObject = KX_OBJ_GAUGE_BEZEL;
inline constexpr uint16_t kHubObject = KX_OBJ_GAUGE_HUB;
inline constexpr uint16_t kMajorTickObject = KX_OBJ_Y1_MAJOR_GRID;
inline constexpr uint16_t kMinorTickObject = KX_OBJ_Y1_MINOR_GRID;
inline constexpr uint16_t kGaugeTitleObject = KX_OBJ_GAUGE_TITLE;
inline constexpr uint16_t kValueLabelObject = KX_OBJ_DATA_LABEL;
inline constexpr int kMaxGauges = 16;
// The inset of a gauge's body from its cell, in virtual units.
inline constexpr int16_t kCellInset = 600;

// A colour index that draws no outline.
inline constexpr uint16_t kNoOutlineIndex = KX_COLOR_INDEX_NONE;
LineInst noOutline();

// The Y1 scale as the gauges read it. On a logarithmic axis the ends are exponents, and so is every value
// once it is on the scale.
struct GaugeScale {
  double min = 0, max = 1, step = 1;
  int intervals = 1;  // Of major steps; bounds the tick loop.
  int minorCount = 0;
  bool log = false;
  bool descending = false;
  bool dropAboveMax = true;               // A pointer above the maximum vanishes.
  double start = 0, stop = 0, sweep = 0;  // The angles in degrees.

  // Reads the Y1 axis after its set-up, with the dial's angles.
  static GaugeScale of(const Graph& graph, double startAngle, double stopAngle);
  // A value or band limit on the scale: its exponent on a logarithmic axis. False for a value that a
  // logarithmic axis cannot show.
  bool place(double raw, double& value) const;
  // A band limit on the scale: one that a logarithmic axis cannot show counts as the minimum.
  double placeLimit(double raw) const;
  // The fraction of the scale from the minimum.
  double fraction(double v) const { return max > min ? (v - min) / (max - min) : 0; }
  // Degrees counter-clockwise from 3 o'clock, y upwards.
  double angle(double v) const {
    return descending ? start + fraction(v) * sweep : stop - fraction(v) * sweep;
  }
  // The value that a label shows for a tick at v.
  double shown(double v) const { return log ? std::pow(10.0, v) : v; }

  // Calls major(v, k) for each stepped tick value v from the minimum, k counting from 0, and minor(v, j)
  // for the minor ticks after each; answers the count of major ticks. The loop is bounded by the interval
  // count, so a step too small to move the value still ends.
  template <class Major, class Minor>
  int eachTick(Major&& major, Minor&& minor) const;
};

// A tick value very close to 0, against the step, is 0.
inline double snapTick(double v, double step) {
  return std::fabs(v) < 1e-13 && std::fabs(v) < std::fabs(step) / 1000 ? 0.0 : v;
}

template <class Major, class Minor>
int GaugeScale::eachTick(Major&& major, Minor&& minor) const {
  int k = 0;
  if (!(step > 0) || !std::isfinite(step)) return 0;
  for (int i = 0; i <= intervals; ++i) {
    const double v = snapTick(min + i * step, step);
    if (v > max + std::fabs(step) * 1e-9) break;
    major(v, k);
    ++k;
    if (minorCount >= 1) {
      const double ms = step / (minorCount + 1);
      for (int j = 1; j <= minorCount && v + j * ms < max; ++j) minor(v + j * ms, j - 1);
    }
  }
  return k;
}

// One dial's rings: the radii, per axis, at which ticks start and end.
struct Radii {
  double x, y;
};
struct DialRings {
  double cx, cy;
  Radii majorFrom, majorTo, minorFrom, minorTo;
};

// The point at angle a (degrees, y upwards) and radii r about (cx, cy), truncated.
Point16 ringPoint(double cx, double cy, Radii r, double a);

// Draws the major and minor ticks of a dial and the closing tick at the maximum (object 297 and 298).
KxResult DrawDialTicks(DrawEnv* env, Graph& graph, const GaugeScale& scale, const DialRings& rings,
                       int16_t group);

// The box of a scale label at the angle. The label is drawn with `font`, the graph's own, whose alignment the
// placer may change for that label alone.
using LabelPlacer = Box (*)(const void* context, double angle, uint16_t width, uint16_t height, bool closing,
                            FontInst& font);
// Where a dial's scale labels stand: the placer, and the dial it places them on.
struct DialLabelPlacer {
  LabelPlacer place;
  const void* dial;
};
// The outline of a needle as it is drawn: up to eight points, and the width of the line round them.
struct NeedleOutline {
  Point16 points[8]{};
  int count = 0;
  uint16_t stroke = 0;  // virtual units
  std::span<const Point16> span() const { return {points, static_cast<size_t>(count)}; }
};

// The scale labels of the dials of one chart, which share one scale, so that each dial shows the same
// numbers: every dial's labels are placed first, with no needle (gathering), by their nominal sizes, as every
// device places them, and one choice of them is made for them all (choose), which every dial then shows, but
// those its own needles run through. A choice shows the first label, every step-th after it and the last, the
// scale's end, as a crowded value axis shows an even step and its end: a step-th label off the step's end
// that would crowd the end gives way to it. The least step at which every two labels shown stand clear on
// every dial is taken: a scale of 0 to 70 by 10 reads "0 20 40 60 70", or "0 30 70" on smaller dials, and one
// of 0 to 110 by 20 "0 40 80 110", where dials of such scales, whose steps fit no even count, fell to their
// two ends. Where the end crowds the first label at every step, the least step shows without it; where no two
// labels stand clear, the first stands alone.
struct DialScaleShare {
  bool gathering = true;
  Vector<double> values;            // the labels' values on the scale, alike on every dial
  Vector<Vector<ScaleBand>> dials;  // each dial's labels as they stand
  Vector<bool> chosen;              // by the labels' order, the ones to show
  void choose();
  bool shows(int i) const { return i >= 0 && size_t(i) < chosen.size() && chosen[size_t(i)]; }

  // The names of the classic dials, which a row of the grid reads as one line of text. While
  // `measuringNames`, each dial places its name and records, by its group, the top of the name's text as
  // the device sets it (virtual units), and draws nothing; a name a host moved, or none shown, records
  // nothing. Once every dial's is in, a row's names stand as low as the lowest of them (rowNameTop), each
  // where that keeps it off its ring, within its cell and clear of its scale labels and needles.
  bool measuringNames = false;
  int columns = 1;  // of the grid: the dials of groups g / columns alike stand in one row
  Vector<std::optional<int>> nameTops;
  void recordNameTop(int group, int top);
  std::optional<int> rowNameTop(int group) const;
};

// Places the scale labels of a dial, with no needle, and adds them to `share`, which is gathering; draws
// nothing. Once every dial's are in, the share chooses the labels that every dial shows.
void GatherDialLabels(DrawEnv* env, Graph& graph, const GaugeScale& scale, int16_t group,
                      DialLabelPlacer placer, DialScaleShare& share);

// What drawing a dial's scale labels takes besides the dial and its scale, and where the labels go.
struct DialLabelDrawing {
  // The labels chosen for every dial of the chart (DialScaleShare), or, without it, those the dial's own
  // labels take by the same rule.
  const DialScaleShare* share = nullptr;
  // The needles at the shortest reach they stop at (shortestReach): a label one of them runs through gives
  // way to it (needleStrikes), as it stands where no needle can keep off it, near the hub.
  const Vector<NeedleOutline>* roots = nullptr;
  // The box of a hub drawn over the needles: the part of a needle under it, which no one sees, strikes no
  // label.
  const Box* hidden = nullptr;
  // Where given, the boxes of the labels drawn, and of those that gave way to a needle.
  Vector<Box>* shownBoxes = nullptr;
  // Where given, the bands the drawn labels' ink takes on every device (ShownLabels::inkedOnScale).
  Vector<Box>* shownBands = nullptr;
  // Places the labels and fills the boxes and bands as drawing them does, but draws none.
  bool placeOnly = false;
};

// Draws the scale labels of a dial (object: the Y1 label id) and the label at the maximum when the last tick
// falls short of it, those the drawing's share chose. A label of the step that would cover one drawn before
// it is left out, and so is one that a needle of the drawing's roots runs through.
KxResult DrawDialLabels(DrawEnv* env, Graph& graph, const GaugeScale& scale, int16_t group,
                        DialLabelPlacer placer, const DialLabelDrawing& drawing = {});

// The needles of a shaded dial (DrawGaugeNeedles), each stopping short of the scale labels inked in
// `labelBands` that it would run through, but by its part under the hub `hidden` (needleStrikes).
KxResult DrawDialNeedles(DrawEnv* env, Graph& graph, DataAccessor& acc, Point16 centre, int16_t group,
                         int16_t radiusX, int16_t radiusY, int16_t rimPercent, bool shadowPass,
                         const Vector<Box>& labelBands, const Box* hidden = nullptr);
// The outlines of a shaded dial's needles in the absolute group, markers aside, at the shortest reach they
// stop at (shortestReach).
Vector<NeedleOutline> DialNeedleRoots(DrawEnv* env, Graph& graph, DataAccessor& acc, Point16 centre,
                                      int16_t group, int16_t radiusX, int16_t radiusY, int16_t rimPercent);

// Whether the needle outlined by `points`, drawn with a line `stroke` virtual units wide round them, runs
// through a scale label inked in one of `bands`, or passes less than three pixels off one. With `hidden`, the
// box of the disc of a hub drawn over the needle, only the needle's part outside that disc counts: a small
// dial's hub covers the needles' roots, and a label three pixels below the centre, clear of the hub and of
// every needle that points up, gave way to their hidden roots.
bool needleStrikes(const DrawEnv* env, std::span<const Point16> points, const Vector<Box>& bands,
                   uint16_t stroke = 0, const Box* hidden = nullptr);

// The shortest reach that a needle of reach `full` stops at, a pixel (`step`) shorter at a time: half of
// `full` or a little more, as a needle shorter than that no longer reads against its scale. A label that the
// needle of that reach would still strike gives way to it.
inline int shortestReachSteps(double full, double step) {
  return step > 0 ? static_cast<int>(std::floor((full - full / 2) / step)) : 0;
}
inline double shortestReach(double full, double step) { return full - shortestReachSteps(full, step) * step; }

// As clearReach, down to `steps` pixels (`step`) shorter than `full` at the most.
template <class Needle>
double clearReachTo(const DrawEnv* env, const Vector<Box>& bands, double full, int steps, double step,
                    uint16_t stroke, Needle&& needle, const Box* hidden = nullptr) {
  Point16 points[8];
  const auto strikes = [&](double reach) {
    const int count = needle(reach, points);
    return needleStrikes(env, std::span<const Point16>(points, static_cast<size_t>(count)), bands, stroke,
                         hidden);
  };
  if (bands.empty() || step <= 0 || !strikes(full)) return full;
  for (int k = 1; k <= steps; ++k)
    if (!strikes(full - k * step)) return full - k * step;
  return full - steps * step;
}

// The reach of a needle that keeps off the texts inked in `bands`: `full` where the needle of that reach
// strikes none (needleStrikes), else the longest reach a pixel (`step`) shorter at a time that strikes none,
// down to the shortest (shortestReach), which it keeps where every reach strikes one. `needle(reach, points)`
// outlines the needle of a reach and answers its number of points; `stroke` is the width of the line drawn
// round it; its part under the hub `hidden` strikes nothing (needleStrikes).
template <class Needle>
double clearReach(const DrawEnv* env, const Vector<Box>& bands, double full, double step, uint16_t stroke,
                  Needle&& needle, const Box* hidden = nullptr) {
  return clearReachTo(env, bands, full, shortestReachSteps(full, step), step, stroke, needle, hidden);
}

// A dial's value label: the first value of the first visible series.
struct ValueLabel {
  FontInst* font = nullptr;
  bool level = false;  // the graph's data-text font, which stands level here whatever its orientation
  int16_t series = 0;  // absolute
  uint16_t width = 0, height = 0;
  char text[KX_TEXT_SIZE] = {};
};
// Fills the label while the graph shows it and the value reads.
bool readValueLabel(DrawEnv* env, Graph& graph, DataAccessor& acc, int16_t group, ValueLabel& label);
// Draws the label centred on (x, y), object 260.
KxResult drawValueLabel(DrawEnv* env, ValueLabel& label, int x, int y, int16_t group);

// The first value of the current series, placed on the scale; false when there is no pointer for it.
bool pointerValue(DataAccessor& acc, const GaugeScale& scale, double& value);

// Reads the group's label with the graph's locale.
void groupLabel(DataAccessor& acc, Graph& graph, char (&text)[KX_TEXT_SIZE]);

// Draws a dial's title on one line in `box`, cut with the graph's group label suffix where its line is longer
// than `room` (device units), on the length no device sets it longer than, so that every device draws the
// same words; a cut that keeps no letter is not drawn. The line drawn goes to `drawnLine` where given.
KxResult drawCutTitle(DrawEnv* env, Graph& graph, const FontInst& font, const Box& box, const char* text,
                      int32_t room, int16_t group, String* drawnLine = nullptr);

// The frame round a cell.
void DrawCellFrame(DrawEnv* env, Graph& graph, const Box& cell, AbsoluteGroup group);

// Draws once on the device with `drawn` looks and once into the detection lists with `recorded` ones (null
// for none), so that no node keeps a pointer to a look that lives only for the call. `draw(area, line)`
// answers the drawing call's result.
template <class Fn>
KxResult drawRecordedAs(DrawEnv* env, const AreaInst* drawnArea, const LineInst* drawnLine,
                        const AreaInst* recordedArea, const LineInst* recordedLine, Fn&& draw) {
  uint16_t mode = KX_MODE_DRAW;
  DEGetDrawMode(env, &mode);
  if (mode != KX_MODE_DRAW_AND_DETECT && mode != KX_MODE_DETECT) return draw(drawnArea, drawnLine);
  KxResult result = E00_OK;
  if (mode == KX_MODE_DRAW_AND_DETECT) {
    DESetDrawMode(env, KX_MODE_DRAW);
    result = draw(drawnArea, drawnLine);
  }
  DESetDrawMode(env, KX_MODE_DETECT);
  const KxResult detected = draw(recordedArea, recordedLine);
  DESetDrawMode(env, mode);
  return mode == KX_MODE_DETECT ? detected : result;
}

// Draws the bezel of a shaded dial in the dial's box `dial` (virtual units, centre (cx, cy)), for rim
// percent K and the dial's angles.
void DrawShadedDialBezel(DrawEnv* env, Graph& graph, const Rect& dial, int16_t rimPercent, int16_t group);

// Cell drawers, each for visible group g.
// The classic dial adds the box of its name to `names`, where given, and its needles keep off the names in
// it: a needle reaching up past its ring met the name of the dial above, which hangs below that dial's cell.
// Each dial shows its scale labels at the step of `share` (DrawDialLabels); while it is gathering, the dial
// only adds its labels to it (GatherDialLabels) and draws nothing. While the share is measuring names, the
// dial places its scale labels and its name, records where the name stands (DialScaleShare::measuringNames)
// and draws nothing; once every dial's is in, it draws its name on its row's line.
KxResult DrawClassicDial(DrawEnv* env, Graph& graph, DataAccessor& acc, VisibleGroup g, Box cell,
                         Vector<Box>* names = nullptr, DialScaleShare* share = nullptr);
KxResult DrawShadedDial(DrawEnv* env, Graph& graph, DataAccessor& acc, VisibleGroup g, Box cell,
                        DialScaleShare* share = nullptr);
// A bar gauge's scale labels stand within `room`: its cell, widened to the picture's edge on a side where no
// other gauge stands; on a side where one does, they keep off that gauge's bezel.
KxResult DrawBarGauge(DrawEnv* env, Graph& graph, DataAccessor& acc, VisibleGroup g, Box cell,
                      uint16_t upright, Box room);

// A rectangular frame path between two rectangles: 11 elements, written only when `count` is at least 11.
// Answers the number written.
uint16_t BuildBarGaugeFramePath(uint16_t count, PathElement* elements, const Rect& outer, const Rect& inner);
void SetPathPoint(PathElement* element, int32_t kind, int32_t x, int32_t y);

// Geometry.
void NormalizeGaugeAngle(int16_t* angle);
fPoint2D CirclePoint(fPoint2D centre, double angle, double radius);
Point CirclePointInt(fPoint2D centre, double angle, double radius);
int IntersectLineCircle(fPoint2D a, fPoint2D b, fPoint2D centre, double radius, fPoint2D* first,
                        fPoint2D* second);

// Whether the series is drawn as a marker rather than a pointer.
inline bool isMarkerPointer(const Graph& graph, AbsoluteSeries series) {
  return graph.gauge.markerNeedles != 0 && series.value() > 0;
}

}  // namespace kx
