// The angular axes: the radar's spokes and category labels round the rim, the layout's check of those labels,
// the polar chart's angle axis with its major and minor spokes and tick labels, and user lines drawn as
// rings or spoke polygons.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "axes/grid_lines.h"
#include "axes/scale_labels.h"
#include "charts/radial/radial_axes.h"
#include "charts/radial/round_frame.h"
#include "charts/series/user_marks.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/label_size.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "kxsdk/axes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/layout_utilities.h"
#include "kxsdk/memory.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int kLabelGap = 400;        // Between the rim and a label.
constexpr int16_t kLabelCap = 16000;  // The most that a value label is measured.
constexpr int kMaxCategoryLabels = 128;
// The width within which a category label's lines, broken already, are measured and drawn: none breaks again.
constexpr uint16_t kRimLinesWidth = 32000;
// Radial major steps by which the logarithmic minor spokes stop short of the centre: none, they run to it.
constexpr int kAngularMinorInset = 0;

int16_t idOf(int i) { return static_cast<int16_t>(-4 - i); }

int categoryCount(const LabelList& list) { return list ? list->count - 1 : 0; }

// The group that list entry k names.
int categoryOf(const LabelList& list, int k) { return list->firstGroup + k * list->groupStep; }

// The size of a category label as every device lays it out, level and broken over lines within `limit`
// (virtual units) as every device breaks it (nominalTextExtent), in virtual units. The angle and radial scale
// labels, which never break, take theirs as turned with their font instead (sharedTurnedSize).
LabelSize sharedBrokenSize(const DrawEnv* env, const FontInst& font, const char* text, uint16_t limit) {
  const int32_t width = std::abs(int32_t{vdScaleWidth(env, saturate<int16_t>(limit))});
  const NominalExtent e = nominalTextExtent(env, font, text, width);
  return {std::abs(int32_t{dvScaleWidth(env, saturate<int16_t>(e.width))}),
          std::abs(int32_t{dvScaleHeight(env, saturate<int16_t>(e.height))})};
}

// A category label on the lines that every device breaks it into within `limit` (virtual units), joined by
// line feeds: each device broke it in its box by its own measure of the box's width, and the bitmap broke
// "Speed 1 of the quarterly repor" over three lines where cairo and the SVG broke it over two, its third
// line running down into the scale's "10" beside it.
String rimLines(const DrawEnv* env, const FontInst& font, const char* text, uint16_t limit) {
  const int32_t width = std::abs(int32_t{vdScaleWidth(env, saturate<int16_t>(limit))});
  return joinedLines(text, nominalLabelLines(env, font, text, width, 1));
}

// The size of a category label on its shared lines (rimLines) as the device draws them, each whole.
LabelSize rimLinesSize(DrawEnv* env, const FontInst* font, const char* text, uint16_t limit) {
  return wrappedLabelSize(env, rimLines(env, *font, text, limit).c_str(), font, kRimLinesWidth);
}

// A category label beyond the rim: the box that the device draws it in, and the band by which it stands clear
// of the radial labels and the texts drawn after it give way to it. Both stand on one anchor, placed by the
// size that every device shares (sharedBrokenSize), and the band is of that size too, down to the
// tails of a name of one line, which reach towards the labels under it: by the device's own box, a radar's
// data label a space off the name of its spoke showed on one device and gave way on another.
struct CategoryLabel {
  Box box, band;
};

// The category label beyond the rim at theta: to the left of its anchor on the left half, to the right on the
// right half, centred near the top and the bottom.
CategoryLabel categoryLabel(DrawEnv* env, const RoundFrame& f, const FontInst* font, const char* text,
                            double theta, uint16_t limit) {
  const LabelSize shared = sharedBrokenSize(env, *font, text, limit);
  const double c = std::cos(theta), sn = std::sin(theta);
  const int32_t sharedHalfHeight = shared.height / 2;
  const double d = std::trunc(sharedHalfHeight * std::fabs(sn));
  const Point rim = RimOffset(f, DegreesOf(theta));
  const int32_t ax = f.cx + rim.x + truncate16(c * d) + truncate16(c * kLabelGap);
  const int32_t ay = f.cy + rim.y + truncate16(sn * d) + truncate16(sn * kLabelGap);
  const double deg = theta * 180 / std::numbers::pi;
  const auto standing = [&](const LabelSize& size) {
    const int32_t hw = size.width / 2, hh = size.height / 2;
    int32_t left = 0, right = 0;
    if (deg > 100 && deg < 260)
      left = ax - 2 * hw - 1, right = ax;
    else if (deg < 80 || deg > 280)
      left = ax, right = ax + 2 * hw + 1;
    else
      left = ax - hw, right = ax + hw + 1;
    return Box{saturate<int16_t>(left), saturate<int16_t>(ay + hh), saturate<int16_t>(right),
               saturate<int16_t>(ay - hh)};
  };
  const Box sharedBox = standing(shared);
  const Box band = ShownLabels::inked(env, sharedBox, text, font->size);
  return {standing(rimLinesSize(env, font, text, limit)),
          brokenOverLines(sharedBox, font->size) ? band : withTails(band, text, font->size)};
}

// The category label moved out along its spoke, step by step, until its band covers none of the radial axes'
// tick labels, nor stands less than a pixel off one (withClearance), and stands, on a line with one, at least
// the larger of the two labels' gaps clear of it (`gap` its own, `radialGaps` theirs), as neighbouring labels
// of one scale do, so that "1.6E+09" and "Comfort" do not read as one run: the label at the rim of an axis's
// spoke stands across the rim, where the label of that spoke's category would cover it. Above or below one
// whose line it shares some of, it keeps its `lead` clear, as the radial labels keep from one another, where
// "Steel" a pixel over "1.0E+09" read as one block. A label that no move within two of its heights clears
// stays where it was.
CategoryLabel clearOfRadialLabels(const DrawEnv* env, const CategoryLabel& label, int32_t gap, int32_t lead,
                                  double theta, const Vector<Box>& radialLabels,
                                  const Vector<int32_t>& radialGaps) {
  const auto covered = [&](const Box& b) {
    const Box clear = ShownLabels::withClearance(env, b);
    for (size_t i = 0; i < radialLabels.size(); ++i)
      if (ShownLabels::crowd(clear, gap, radialLabels[i], radialGaps[i], lead)) return true;
    return false;
  };
  if (!covered(label.band)) return label;
  constexpr int kStep = 50;
  const int reach = 2 * std::abs(label.box.top - label.box.bottom);
  const double c = std::cos(theta), sn = std::sin(theta);
  const auto moved = [](const Box& b, int16_t dx, int16_t dy) {
    return Box{saturate<int16_t>(b.left + dx), saturate<int16_t>(b.top + dy), saturate<int16_t>(b.right + dx),
               saturate<int16_t>(b.bottom + dy)};
  };
  for (int out = kStep; out <= reach; out += kStep) {
    const int16_t dx = truncate16(c * out), dy = truncate16(sn * out);
    const CategoryLabel further{moved(label.box, dx, dy), moved(label.band, dx, dy)};
    if (!covered(further.band)) return further;
  }
  return label;
}

// Whether the labels from `first` on, every `step`-th of them, stand apart from their neighbours (the last
// from the first too, round the rim) by at least a pixel each way, so that no device's ink of one runs into
// the next.
bool showsApart(DrawEnv* env, const Vector<Box>& boxes, int first, int step) {
  const int32_t dx = dvScaleWidth(env, 1), dy = dvScaleHeight(env, 1);
  const auto apart = [&](const Box& a, const Box& b) {
    const Box grown{saturate<int16_t>(a.left - dx), saturate<int16_t>(a.top + dy),
                    saturate<int16_t>(a.right + dx), saturate<int16_t>(a.bottom - dy)};
    return !labelsCover(grown, b);
  };
  const int count = int(boxes.size());
  int last = -1;
  for (int k = first; k < count; k += step) {
    if (last >= 0 && !apart(boxes[size_t(last)], boxes[size_t(k)])) return false;
    last = k;
  }
  return last <= first || apart(boxes[size_t(last)], boxes[size_t(first)]);
}

// The angle of category g of n, on its own spoke.
double categoryTheta(const RoundFrame& f, int g, int n) { return ThetaOf(f, double(g) * kTurn / n); }

LabelList buildCategoryLabels(DrawEnv* env, AxisRecord* axis, DataAccessor* acc, uint32_t which) {
  LabelList list(BuildOrdGeneral(env, axis, acc, kTurn, static_cast<int32_t>(which), 1));
  if (list) axis->nMajor = static_cast<int16_t>(categoryCount(list));
  return list;
}

bool drawsCategoryLabels(const AxisRecord& axis) {
  return axis.nMajor > 0 && axis.nMajor < kMaxCategoryLabels && (axis.wFlags & kShowAxisLabels);
}

LabelPlacement placementOf(DrawEnv* env, const Box& box, uint16_t wrap) {
  Rect r{box.left, box.top, box.right, box.bottom};
  vdRect(env, &r);
  return {{r.left, r.top}, r, wrap, 0};
}

// Linear minor spokes cover the outer part of the radius: j whole radial steps within `share` of its range.
int innerSteps(const AxisRecord& radial, double share) {
  const double range = radial.fScaleMax - radial.fScaleMin;
  int j = 1;
  while (j * radial.fMajorStep <= range * share && j < radial.nMajor + 1) ++j;
  return j - 1;
}

double innerValue(const AxisRecord& radial, int j) {
  return radial.bOddSteps ? radial.fFirstStep + (j - 1) * radial.fMajorStep : j * radial.fMajorStep;
}

// With `taken`, each spoke is taken into it, where it is drawn in a colour, in place of being drawn.
struct SpokeSet {
  DrawEnv* env;
  Graph* graph;
  const AxisRecord* angular;
  const ScaleLabels* list;
  RoundFrame f;
  Vector<Stroke>* taken = nullptr;

  double tickTheta(int i) const { return ThetaOf(f, list->tickPositions[i]); }

  Result spoke(const GridLineRecord& look, double theta, double innerX, double innerY, int i) const {
    const Point rim = RimOffset(f, DegreesOf(theta));
    const double fx = f.rx ? innerX / f.rx : 0, fy = f.ry ? innerY / f.ry : 0;
    const LineInst& line = lineSlot(*graph, look.lineSlot);
    const Point from{saturate<int16_t>(f.cx + rim.x), saturate<int16_t>(f.cy + rim.y)},
        to{saturate<int16_t>(f.cx + std::trunc(fx * rim.x)),
           saturate<int16_t>(f.cy + std::trunc(fy * rim.y))};
    if (taken) {
      if (line.color.colorIndex != KX_COLOR_INDEX_NONE) taken->push_back({from, to, line.width / 2});
      return E00_OK;
    }
    return DrawLine(env, &line, saturate<int16_t>(from.x), saturate<int16_t>(from.y), saturate<int16_t>(to.x),
                    saturate<int16_t>(to.y), look.objectId, idOf(i), idOf(i), nullptr, 0);
  }
};

// The category labels of the list where they are drawn, each beyond the rim on its own spoke.
Vector<CategoryLabel> shownCategoryLabels(DrawEnv* env, Graph* graph, DataAccessor* accessor,
                                          const RoundFrame& f, const ScaleLabels& list, int n) {
  const AxisRecord& axis = graph->look.axisOrd;
  const uint16_t limit = CategoryWidthLimit(env, axis, axis.pFont);
  Vector<int32_t> radialGaps;
  const Vector<Box> radialLabels = RadialLabelBands(accessor, env, graph, &radialGaps);
  Vector<CategoryLabel> labels;
  for (int k = 0; k < list.count - 1; ++k) {
    const String text = RimCategoryText(env, axis, list.texts[k]);
    const double theta = categoryTheta(f, list.firstGroup + k * list.groupStep, n);
    const int32_t gap = scaleLabelGap(env, axis.pFont->size, holdsWordSpace(text.c_str()));
    labels.push_back(clearOfRadialLabels(env, categoryLabel(env, f, axis.pFont, text.c_str(), theta, limit),
                                         gap, scaleLabelLead(axis.pFont->size), theta, radialLabels,
                                         radialGaps));
  }
  return labels;
}

}  // namespace

Vector<Box> CategoryLabelBands(DrawEnv* env, Graph* graph, DataAccessor* accessor) {
  AxisRecord& axis = graph->look.axisOrd;
  const int n = AccGroupsCount(*accessor);
  if (n < 1) return {};
  const ScopedValue keepCount(axis.nMajor);
  LabelList list = buildCategoryLabels(env, &axis, accessor, 0);
  if (!list || !drawsCategoryLabels(axis)) return {};
  Vector<Box> bands;
  for (const CategoryLabel& label : shownCategoryLabels(
           env, graph, accessor, FrameOfPlot(env, *graph, graph->look.boxPlotFrame, n), *list, n))
    bands.push_back(label.band);
  return bands;
}

void TakeRimNames(DataAccessor* accessor, DrawEnv* env, Graph* graph, ShownLabels& names) {
  if (!accessor || !env || !graph || graph->look.type.nGraphType != KX_TYPE_RADAR) return;
  AxisRecord& axis = graph->look.axisOrd;
  const int n = AccGroupsCount(*accessor);
  if (n < 1 || !axis.pFont) return;
  const ScopedValue keepCount(axis.nMajor);
  LabelList list = buildCategoryLabels(env, &axis, accessor, 0);
  if (!list || !drawsCategoryLabels(axis)) return;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, n);
  const uint16_t limit = CategoryWidthLimit(env, axis, axis.pFont);
  for (int k = 0; k < list->count - 1; ++k) {
    const String text = RimCategoryText(env, axis, list->texts[k]);
    const double theta = categoryTheta(f, list->firstGroup + k * list->groupStep, n);
    names.keep(categoryLabel(env, f, axis.pFont, text.c_str(), theta, limit).band, ShownLabels::kNoOwner,
               scaleLabelGap(env, axis.pFont->size, holdsWordSpace(text.c_str())));
  }
}

// The sample measured as the common sans faces advance it and as high as every device counts a line, in
// virtual units: by each device's own measure the SVG's limit stood 2459 units wide where the raster devices'
// stood 2398, and "On-time delivery performance" broke over two lines in the SVG and over three on the
// bitmap and cairo devices at 800 by 600.
LabelSize CategorySampleSize(DrawEnv* env, const FontInst* font) {
  if (!font) return {};
  constexpr const char* kSample = "Environmental Liney";
  return {std::abs(int32_t{dvScaleWidth(env, saturate<int16_t>(faceReach(env, *font, kSample)))}),
          std::abs(int32_t{dvScaleHeight(env, saturate<int16_t>(nominalLineHeight(env, *font)))})};
}

uint16_t CategoryWidthLimit(DrawEnv* env, const AxisRecord& axis, const FontInst* font) {
  const int sample = std::min<int>(CategorySampleSize(env, font).width, kMaxCategoryLabelWidth);
  return static_cast<uint16_t>(axis.fittedLabelWidth > 0 ? std::min<int>(sample, axis.fittedLabelWidth)
                                                         : sample);
}

String RimCategoryText(DrawEnv* env, const AxisRecord& axis, const char* text) {
  if (!text) return {};
  if (axis.fittedLabelHeight <= 0 || !axis.pFont) return String(text);
  // Judged by the nominal measure, so that every device cuts a label alike. The lines break within the
  // limit, and hold a word as wide as the width fitted to them, which may be wider than the sample that
  // caps the limit: the layout keeps the widest first word whole so (narrowedRadarRing), where
  // "Sustainability rating" broken within the sample was cut to "Susta...".
  const int32_t width =
      std::abs(vdScaleWidth(env, static_cast<int16_t>(CategoryWidthLimit(env, axis, axis.pFont))));
  const int32_t held = std::max(width, std::abs(int32_t{vdScaleWidth(env, axis.fittedLabelWidth)}));
  const int32_t height = std::abs(vdScaleHeight(env, axis.fittedLabelHeight));
  const auto fits = [&](const char* cut) {
    const NominalExtent e = nominalTextExtent(env, *axis.pFont, cut, width);
    return e.width <= held && e.height <= height;
  };
  if (fits(text)) return String(text);
  return longestFittingStart(text, kCutMark, fits);
}

namespace {

// Calls `each` with every category label that the rim of the graph's radar draws; none where it draws none.
template <class Each>
void forEachRimLabel(DrawEnv* env, Graph* graph, DataAccessor* accessor, Each each) {
  AxisRecord& axis = graph->look.axisOrd;
  const int n = AccGroupsCount(*accessor);
  if (n < 1 || !axis.pFont) return;
  const ScopedValue keepCount(axis.nMajor);
  const ScopedValue keepLayout(axis.nLabelLayout);
  axis.nLabelLayout = LabelLayout::plain;
  LabelList list = buildCategoryLabels(env, &axis, accessor, 0);
  if (!list || !drawsCategoryLabels(axis)) return;
  for (int k = 0; k < categoryCount(list); ++k) each(list->texts[k] ? list->texts[k] : "");
}

}  // namespace

LabelSize RimCategoryExtent(DrawEnv* env, Graph* graph, DataAccessor* accessor) {
  const AxisRecord& axis = graph->look.axisOrd;
  if (!axis.pFont) return {};
  const uint16_t limit = CategoryWidthLimit(env, axis, axis.pFont);
  LabelSize most;
  forEachRimLabel(env, graph, accessor, [&](const char* text) {
    const LabelSize size = rimLinesSize(env, axis.pFont, RimCategoryText(env, axis, text).c_str(), limit);
    most.width = std::max(most.width, size.width);
    most.height = std::max(most.height, size.height);
  });
  return most;
}

Box RimCategoryBounds(DrawEnv* env, Graph* graph, DataAccessor* accessor, const Box& plot) {
  AxisRecord& axis = graph->look.axisOrd;
  const int n = AccGroupsCount(*accessor);
  const RoundFrame f = FrameOfPlot(env, *graph, plot, std::max(n, 1));
  Box bounds = f.circle;
  if (n < 1 || !axis.pFont) return bounds;
  const ScopedValue keepCount(axis.nMajor);
  const ScopedValue keepLayout(axis.nLabelLayout);
  axis.nLabelLayout = LabelLayout::plain;
  LabelList list = buildCategoryLabels(env, &axis, accessor, 0);
  if (!list || !drawsCategoryLabels(axis)) return bounds;
  const uint16_t limit = CategoryWidthLimit(env, axis, axis.pFont);
  const auto take = [&bounds](const Box& b) {
    bounds = Box{std::min(bounds.left, b.left), std::max(bounds.top, b.top), std::max(bounds.right, b.right),
                 std::min(bounds.bottom, b.bottom)};
  };
  for (int k = 0; k < categoryCount(list); ++k) {
    const String text = RimCategoryText(env, axis, list->texts[k]);
    const CategoryLabel label =
        categoryLabel(env, f, axis.pFont, text.c_str(), categoryTheta(f, categoryOf(list, k), n), limit);
    take(label.box);
    take(label.band);
  }
  return bounds;
}

int32_t RimCategoryWordWidth(DrawEnv* env, Graph* graph, DataAccessor* accessor, RimWords words) {
  const AxisRecord& axis = graph->look.axisOrd;
  int32_t widest = 0;  // device units
  forEachRimLabel(env, graph, accessor, [&](const char* text) {
    widest = std::max(widest, words == RimWords::every ? nominalWidestWord(env, *axis.pFont, text)
                                                       : nominalFirstWord(env, *axis.pFont, text));
  });
  // A device unit more, so that the width taken back to device units holds the word.
  return widest > 0 ? std::abs(int32_t{dvScaleWidth(env, saturate<int16_t>(widest + 1))}) : 0;
}

Result DrawAngularMajorSpokes(DrawEnv* env, Graph* graph, const AxisRecord* angular, const ScaleLabels* list,
                              const RoundFrame& f, const AxisRecord* radial, Vector<Stroke>* taken) {
  if (innerSteps(*radial, 0.5) == 0) return E00_OK;
  const SpokeSet set{env, graph, angular, list, f, taken};
  const int last = angular->nMajor + 1;
  for (int i = 0; i <= last; ++i) {
    // The last tick closes a full turn on the first: no second spoke there.
    if (i == last && TurnOf(f, list->tickPositions[i]) == TurnOf(f, list->tickPositions[0])) break;
    KX_TRY(set.spoke(angular->major, set.tickTheta(i), 0, 0, i));
  }
  return E00_OK;
}

Result DrawAngularMinorSpokes(DrawEnv* env, Graph* graph, const AxisRecord* angular, const ScaleLabels* list,
                              const RoundFrame& f, const AxisRecord* radial, Vector<Stroke>* taken) {
  if (angular->nMinor < 1) return E00_OK;
  const double span = angular->fScaleMax - angular->fScaleMin;
  if (!(span > 0)) return E00_OK;
  const int j = innerSteps(*radial, 0.4);
  if (j == 0) return E00_OK;
  const double range = radial->fScaleMax - radial->fScaleMin;
  const double v = innerValue(*radial, j);
  const double innerX = f.rx - std::round(v / range * f.rx), innerY = f.ry - std::round(v / range * f.ry);
  // In turn units, so that the direction of the axis applies as for the ticks.
  const double step = angular->fMajorStep / (angular->nMinor + 1) / span * kTurn;
  if (!(step > 0)) return E00_OK;
  const SpokeSet set{env, graph, angular, list, f, taken};
  for (int i = 0; i <= angular->nMajor; ++i) {
    const double from = list->tickPositions[i], to = list->tickPositions[i + 1];
    for (double p = from + step; p <= to - step / 4; p += step)
      KX_TRY(set.spoke(angular->minor, ThetaOf(f, p), innerX, innerY, i));
  }
  return E00_OK;
}

Result DrawAngularLogMinorSpokes(DrawEnv* env, Graph* graph, const AxisRecord* angular,
                                 const ScaleLabels* list, const RoundFrame& f, const AxisRecord* radial,
                                 int inset, Vector<Stroke>* taken) {
  double innerX = 0, innerY = 0;
  if (inset > 0) {
    const double range = radial->fScaleMax - radial->fScaleMin;
    const double v = innerValue(*radial, inset);
    innerX = f.rx - std::trunc(v / range * f.rx);
    innerY = f.ry - std::trunc(v / range * f.ry);
  }
  if (innerX == 0 || innerY == 0) innerX = innerY = 0;
  const char* digits = GetMinorLogStr(angular);
  const SpokeSet set{env, graph, angular, list, f, taken};
  for (int i = 0; i <= angular->nMajor; ++i) {
    const double from = list->tickPositions[i], to = list->tickPositions[i + 1];
    for (const char* c = digits; c && *c; ++c) {
      if (*c < '1' || *c > '9') continue;
      double share = std::log10(*c - '0');
      if (angular->bDescending) share = 1 - share;
      KX_TRY(set.spoke(angular->minor, ThetaOf(f, from + (to - from) * share), innerX, innerY, i));
    }
  }
  return E00_OK;
}

void TakeSpokeStrokes(DrawEnv* env, Graph* graph, DataAccessor* accessor, Vector<Stroke>& strokes,
                      const std::optional<RGB16>& unseen) {
  const AxisRecord& axis = graph->look.axisOrd;
  const int n = AccGroupsCount(*accessor);
  if (!(axis.wFlags & kShowMajorGrid) || n < 1) return;
  const LineInst& line = lineSlot(*graph, axis.major.lineSlot);
  if (line.color.colorIndex == KX_COLOR_INDEX_NONE || LineUnseenOn(line, unseen)) return;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, n);
  for (int g = 0; g < n; ++g) {
    const Point rim = RimOffset(f, DegreesOf(categoryTheta(f, g, n)));
    strokes.push_back({{f.cx, f.cy}, {f.cx + rim.x, f.cy + rim.y}, line.width / 2});
  }
}

}  // namespace kx

using namespace kx;

KxResult DoOrdAxisAngular(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                          AxisRecord* /*valueAxis*/, uint32_t which) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !axis) return E00_INVALID_NULL_ARG;
  const ScopedValue keepLayout(axis->nLabelLayout);
  const int n = AccGroupsCount(*accessor);
  if (n < 1) return E00_OK;
  LabelList list = buildCategoryLabels(env, axis, accessor, which);
  if (!list) return E00_MEM_ERROR;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, n);

  // One spoke for each category, whichever labels are shown.
  if (axis->wFlags & kShowMajorGrid) {
    LineInst& line = lineSlot(*graph, axis->major.lineSlot);
    for (int g = 0; g < n; ++g) {
      const Point rim = RimOffset(f, DegreesOf(categoryTheta(f, g, n)));
      KX_TRY(DrawLine(env, &line, saturate<int16_t>(f.cx), saturate<int16_t>(f.cy),
                      saturate<int16_t>(f.cx + rim.x), saturate<int16_t>(f.cy + rim.y), axis->major.objectId,
                      idOf(g), idOf(g), nullptr, 0));
    }
  }
  if (!drawsCategoryLabels(*axis)) return E00_OK;
  const Vector<CategoryLabel> labels = shownCategoryLabels(env, graph, accessor, f, *list, n);
  const uint16_t limit = CategoryWidthLimit(env, *axis, axis->pFont);
  for (int k = 0; k < categoryCount(list); ++k) {
    const int g = categoryOf(list, k);
    const String text = RimCategoryText(env, *axis, list->texts[k]);
    const Box& box = labels[size_t(k)].box;
    LabelPlacement where = placementOf(env, box, 0);
    const String lines = rimLines(env, *axis->pFont, text.c_str(), limit);
    KX_TRY(DrawLabel(env, axis->pFont, &box, lines.c_str(), axis->idLabels, idOf(g), static_cast<int16_t>(g),
                     &where, sizeof where));
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

uint16_t CheckOrdAxisAngular(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                             AxisRecord* /*unused*/, uint32_t which) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !axis) return E00_INVALID_NULL_ARG;
  const int n = AccGroupsCount(*accessor);
  if (n < 1) return E00_OK;
  axis->nLabelLayout = LabelLayout::plain;
  LabelList list = buildCategoryLabels(env, axis, accessor, which);
  if (!list) return E00_MEM_ERROR;
  if (!drawsCategoryLabels(*axis)) return E00_OK;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, n);
  const uint16_t limit = CategoryWidthLimit(env, *axis, axis->pFont);
  Vector<Box> boxes;
  for (int k = 0; k < categoryCount(list); ++k) {
    const String text = RimCategoryText(env, *axis, list->texts[k]);
    boxes.push_back(
        categoryLabel(env, f, axis->pFont, text.c_str(), categoryTheta(f, categoryOf(list, k), n), limit)
            .box);
  }
  // Every second label from the second; and where those still cover their neighbours, every third, and so
  // on, until the labels shown stand apart.
  const int first = showsApart(env, boxes, 0, 1) ? 0 : 1;
  if (first == 0) return E00_OK;
  int step = 2;
  while (step < int(boxes.size()) && !showsApart(env, boxes, first, step)) ++step;
  axis->nLabelLayout = LabelLayout::manualStep;
  axis->nLabelStep = static_cast<int16_t>(step);
  axis->nSkipFirst = static_cast<int16_t>(first);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

namespace kx {

LabelSize sharedTurnedSize(const DrawEnv* env, const FontInst& font, const char* text) {
  const NominalExtent e = nominalTurnedExtent(env, font, text);
  return {dvScaleWidth(env, saturate<int16_t>(e.width)), dvScaleHeight(env, saturate<int16_t>(e.height))};
}

namespace {

// A tick label of the polar angle axis that is shown: entry `index` of the list, and the box it is drawn in.
struct AngleLabel {
  const char* text;
  Box box;
  int index;
};

// How far along its spoke the middle of an angle label of `size` stands beyond the gap off the rim: half the
// diagonal of its box, so that it clears the rim at every angle.
double offRim(const LabelSize& size) {
  const int32_t hw = size.width / 2, hh = size.height / 2;
  return std::trunc(std::sqrt(double(hw) * hw + double(hh) * hh));
}

// A tick label of the angle axis beyond the rim at its angle, before it is judged: entry `index` of the list,
// its middle, and the box of its shared size about it.
struct RimLabel {
  const char* text;
  Point middle;
  Box shared;
  int index;
};

// How far right of the middle that its spoke gives it an angle label stands: a pixel, which the room that
// the layout keeps for the labels beyond the rim counts too (AngleLabelReach).
int32_t angleLabelShift(const DrawEnv* env) { return dvScaleWidth(env, 1); }

// The angle axis's tick labels, each standing off the rim by its shared size; the maximum of a full turn,
// which lands on the minimum, keeps its label to itself.
Vector<RimLabel> rimLabels(const DrawEnv* env, const AxisRecord* axis, const ScaleLabels& list,
                           const RoundFrame& f) {
  Vector<RimLabel> labels;
  const int count = list.count - 1;
  for (int i = 0; i < count; ++i) {
    if (i == count - 1 && i > 0 && TurnOf(f, list.positions[i]) == TurnOf(f, list.positions[0])) break;
    const char* text = list.texts[i] ? list.texts[i] : "";
    const LabelSize shared = sharedTurnedSize(env, *axis->pFont, text);
    const double d = offRim(shared);
    const double theta = ThetaOf(f, list.positions[i]);
    const double c = std::cos(theta), sn = std::sin(theta);
    const Point rim = RimOffset(f, DegreesOf(theta));
    const Point middle{f.cx + rim.x + truncate16(c * d) + truncate16(c * kLabelGap) + angleLabelShift(env),
                       f.cy + rim.y + truncate16(sn * d) + truncate16(sn * kLabelGap)};
    labels.push_back({text, middle, boxAround(middle.x, middle.y, shared.width, shared.height), i});
  }
  return labels;
}

// The angle axis's tick labels that are shown. Where neighbours round the rim would stand closer than a space
// of their font along their lines and across them (roundBand), and read as one number, they give way as a
// scale's labels do: every second, or every k-th, from the first (evenStep), so that those shown stay evenly
// stepped. A label that still crowds one shown before it, in `shown`, gives way too, as the last does where
// it comes round to the first. Each is judged by its shared size and drawn in a box of the device's own
// measure about the same middle.
Vector<AngleLabel> angleLabels(DrawEnv* env, const AxisRecord* axis, const ScaleLabels& list,
                               const RoundFrame& f, ShownLabels& shown) {
  const Vector<RimLabel> round = rimLabels(env, axis, list, f);
  const FontInst& font = *axis->pFont;
  const auto bandOf = [&](int k) {
    const RimLabel& label = round[size_t(k)];
    return roundBand(env, label.shared, label.text, font);
  };
  const int step = evenStep(int(round.size()), false, bandOf).step;
  Vector<AngleLabel> labels;
  for (int k = 0; k < int(round.size()); k += step) {
    if (!shown.takeBand(bandOf(k))) continue;
    const RimLabel& label = round[size_t(k)];
    const LabelSize drawn = labelSize(env, label.text, &font, kLabelCap);
    labels.push_back(
        {label.text, boxAround(label.middle.x, label.middle.y, drawn.width, drawn.height), label.index});
  }
  return labels;
}

}  // namespace

LabelSize AngleLabelReach(DataAccessor* accessor, DrawEnv* env, Graph* graph) {
  AxisRecord& axis = graph->look.axisX;
  AxisDataRecord& data = graph->dataLook.dataX;
  if (!(axis.wFlags & kShowAxisLabels) || !axis.pFont || !(axis.fScaleMax > axis.fScaleMin)) return {};
  LabelList list(BuildNumScaleLabels(graph, accessor, &axis, kTurn, data.bLogScale, data.nLabelFormat,
                                     &data.labelFormat));
  if (!list) return {};
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, axis.nMajor + 1);
  LabelSize reach;
  for (const RimLabel& label : rimLabels(env, &axis, *list, f)) {
    const LabelSize size = sharedTurnedSize(env, *axis.pFont, label.text);
    const int32_t out = kLabelGap + truncate32(offRim(size));
    reach.width = std::max(reach.width, out + size.width / 2 + angleLabelShift(env));
    reach.height = std::max(reach.height, out + size.height / 2);
  }
  return reach;
}

void TakeAngleAxisLabels(DataAccessor* accessor, DrawEnv* env, Graph* graph, ShownLabels& shown) {
  AxisRecord& axis = graph->look.axisX;
  AxisDataRecord& data = graph->dataLook.dataX;
  if (!(axis.wFlags & kShowAxisLabels) || !axis.pFont || !(axis.fScaleMax > axis.fScaleMin)) return;
  LabelList list(BuildNumScaleLabels(graph, accessor, &axis, kTurn, data.bLogScale, data.nLabelFormat,
                                     &data.labelFormat));
  if (!list) return;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, axis.nMajor + 1);
  (void)angleLabels(env, &axis, *list, f, shown);
}

// The minor and the major spokes of a polar chart's angle axis, drawn, or with `taken` taken into it.
static Result angleSpokes(DrawEnv* env, Graph* graph, const AxisRecord& axis, const AxisDataRecord& data,
                          const ScaleLabels& list, const RoundFrame& f, Vector<Stroke>* taken) {
  const AxisRecord* radial = &graph->look.axisY1;
  if ((axis.wFlags & kShowMinorGrid) && axis.minor.style != GridStyle::none && radial->nMajor > 0) {
    if (data.bLogScale)
      KX_TRY(DrawAngularLogMinorSpokes(env, graph, &axis, &list, f, radial, kAngularMinorInset, taken));
    else
      KX_TRY(DrawAngularMinorSpokes(env, graph, &axis, &list, f, radial, taken));
  }
  if ((axis.wFlags & kShowMajorGrid) && axis.major.style != GridStyle::none && radial->nMajor > 0)
    KX_TRY(DrawAngularMajorSpokes(env, graph, &axis, &list, f, radial, taken));
  return E00_OK;
}

void TakeAngleSpokeStrokes(DataAccessor* accessor, DrawEnv* env, Graph* graph, Vector<Stroke>& strokes) {
  if (graph->look.type.nGraphType != KX_TYPE_POLAR) return;
  AxisRecord& axis = graph->look.axisX;
  AxisDataRecord& data = graph->dataLook.dataX;
  if (!(axis.fScaleMax > axis.fScaleMin)) return;
  LabelList list(BuildNumScaleLabels(graph, accessor, &axis, kTurn, data.bLogScale, data.nLabelFormat,
                                     &data.labelFormat));
  if (!list) return;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, axis.nMajor + 1);
  (void)angleSpokes(env, graph, axis, data, *list, f, &strokes);
}

}  // namespace kx

KxResult DoNumAxisAngular(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                          AxisDataRecord* data) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !axis || !data) return E00_INVALID_NULL_ARG;
  LabelList list(BuildNumScaleLabels(graph, accessor, axis, kTurn, data->bLogScale, data->nLabelFormat,
                                     &data->labelFormat));
  if (!list) return E00_MEM_ERROR;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, axis->nMajor + 1);
  KX_TRY(angleSpokes(env, graph, *axis, *data, *list, f, nullptr));
  if (!(axis->wFlags & kShowAxisLabels)) return E00_OK;
  ShownLabels shown;
  for (const AngleLabel& label : angleLabels(env, axis, *list, f, shown))
    KX_TRY(DrawLabel(env, axis->pFont, &label.box, label.text, axis->idLabels, idOf(label.index),
                     idOf(label.index), nullptr, 0));
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DoUserLineRadial(DataAccessor* accessor, DrawEnv* env, GraphPtr graph, AxisRecord* axis,
                          int16_t /*unused*/, uint16_t polygon, double value, LineInst* line,
                          uint16_t objectId) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !axis || !line) return E00_INVALID_NULL_ARG;
  constexpr double kLength = 20000;
  int16_t position = 0;
  if (NumWhereBounds(value, axis->fFrom, axis->fTo, kLength, &position) != 0) return E00_OK;
  const RoundFrame f = FrameOfPlot(env, *graph, graph->look.boxPlotFrame, 0);
  return DrawRing(env, graph, accessor, f, position / kLength, polygon != 0, line, objectId, -3, -3);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
