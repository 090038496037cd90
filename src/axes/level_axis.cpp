// The category axis of nested groups: a row of labels for each level, the base level next to the axis and
// each higher member centred over the groups it holds, or full-width bands of one height per level.
#include "axes/level_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "axes/along_across.h"
#include "axes/category_axis.h"
#include "axes/grid_lines.h"
#include "axes/scale_labels.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "runtime/function_ref.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr int kLevels = KX_MAX_GROUP_LEVELS;
constexpr int kGapFromAxis = 400;  // Between the axis and the base labels.
// The base labels are 364, the labels of level L are 364 + L.
constexpr uint16_t kLevelLabelObject = KX_OBJ_CATEGORY_LEVEL_LABEL;
constexpr uint16_t kRotatedOrientations = 2 | 8 | 16 | 32 | 64 | 128;

// What one group's record says of the levels in use: fetched once per drawing.
struct GroupLevels {
  bool given = false;
  uint16_t levelCount = 0;
  std::array<uint16_t, kLevels> members{};  // At least 1.
  Vector<String> texts;                     // One for each level in use.
};

Vector<GroupLevels> fetchLevels(DataAccessor& acc, int groups) {
  Vector<GroupLevels> all(static_cast<size_t>(std::max(groups, 0)));
  GroupLevelInfo record;
  for (int g = 0; g < groups; ++g) {
    std::memset(&record, 0, sizeof record);
    AccSetCurGroups(acc, VisibleGroup(g));
    if (AccTesmarMDInfo(acc, &record, 0) != E00_OK) continue;
    GroupLevels& levels = all[g];
    levels.given = true;
    levels.levelCount = std::min<uint16_t>(record.count, kLevels);
    for (int l = 0; l < levels.levelCount; ++l) {
      GroupLevelLabel& level = record.levels[l];
      level.text[KX_TEXT_SIZE - 1] = '\0';
      levels.members[l] = std::max<uint16_t>(level.word, 1);
      levels.texts.emplace_back(level.text);
    }
  }
  return all;
}

// The product of the member counts of the levels below `level`: the groups that a member of it holds. It
// stops at the most groups an axis has.
int groupsUnder(const GroupLevels& levels, int level) {
  int product = 1;
  for (int j = 0; j < level && j < kLevels; ++j) product = std::min(product * levels.members[j], 32767);
  return product;
}

const char* textOf(const GroupLevels& levels, int level) {
  return level < static_cast<int>(levels.texts.size()) ? levels.texts[level].c_str() : "";
}

FontInst* baseFontOf(Graph& graph) {
  const auto& fonts = graph.levelAxis.fonts;
  if (!fonts.empty() && fonts[0]) return fonts[0].get();
  return &graph.look.fonts.fntCategoryLabel;
}

// The font of a level; a level without one of its own takes the base font.
FontInst* levelFontOf(Graph& graph, int level) {
  const auto& fonts = graph.levelAxis.fonts;
  if ((graph.levelAxis.flags & LevelAxisLook::kFontPerLevel) && level >= 0 &&
      level < static_cast<int>(fonts.size()) && fonts[level])
    return fonts[level].get();
  return baseFontOf(graph);
}

struct Size16 {
  uint16_t width = 0, height = 0;
};

// A label's size wrapped within `widthLimit` (virtual units) as every device breaks and sets it
// (brokenLabelExtent), so that the boxes of the labels, and the cuts of those that do not fit them, are the
// same on every device: measured by each device's own, a feeder's name beside the bars at 489 by 366 read
// "Harbour road north fe..." on the bitmap and whole on two lines in the SVG.
Size16 measured(DrawEnv* env, const FontInst* font, const char* text, int widthLimit) {
  const BrokenExtent e =
      brokenLabelExtent(env, *font, text, vdScaleWidth(env, saturate<int16_t>(widthLimit)), 1);
  return {saturate<uint16_t>(dvScaleWidth(env, saturate<int16_t>(e.width))),
          saturate<uint16_t>(dvScaleHeight(env, saturate<int16_t>(e.height)))};
}

// The height of one line of a label, as every device sets it (nominalLineHeight), and a unit more.
int16_t lineHeightOf(DrawEnv* env, const FontInst* font) {
  return wrap16(dvScaleHeight(env, saturate<int16_t>(nominalLineHeight(env, *font))) + 1);
}

int16_t centreOf(int16_t a, int16_t b) { return wrap16((a + b) / 2); }

// Where group g stands along the axis, from its start, by the builder's rule over all groups: rounded half
// away from zero, and mirrored on a vertical axis so that the first group is on top.
int16_t groupPosition(CategorySpacing spacing, bool vertical, int16_t length, int n, int g) {
  const double pitch = spacing == CategorySpacing::centered || n >= 2 ? double(length) / n : 0.0;
  const double first = spacing == CategorySpacing::centered ? pitch / 2 : 0.0;
  const int16_t position = roundTo<int16_t>(first + g * pitch);
  return vertical ? wrap16(length - position) : position;
}

bool drawsLow(AxisSide side) { return side == AxisSide::low || side == AxisSide::both; }
bool drawsHigh(AxisSide side) { return side == AxisSide::high || side == AxisSide::both; }

int groupCountOf(DataAccessor* acc, uint32_t which) {
  return which == 1 ? AccSeriesCount(*acc) : AccGroupsCount(*acc);
}

// One label for each of the n groups that `textOf` gives a text (null for none), at the first places of the
// list; null without groups or memory.
ScaleLabels* baseLabels(int n, uint16_t spacingMode, double length,
                        FunctionRef<const char*(int group)> textOf) {
  if (n < 1 || n >= INT16_MAX) return nullptr;
  ScaleLabels* list = CreateScaleLabels(wrap16(n + 1));
  if (!list) return nullptr;
  int k = 0;
  for (int g = 0; g < n; ++g) {
    const char* text = textOf(g);
    if (!text) continue;
    list->texts[k] = AllocCloneStr(text);
    if (!list->texts[k]) {
      DestroyScaleLabels(list);
      return nullptr;
    }
    ++k;
  }
  if (k > 0) {
    const bool centred = spacingMode == 0;
    const double pitch = centred || k >= 2 ? length / n : 0.0;
    const double first = centred ? pitch / 2 : 0.0;
    for (int i = 0; i < k; ++i) list->positions[i] = roundTo<int16_t>(first + i * pitch);
  }
  list->count = wrap16(k + 1);
  return list;
}

// The base-level labels from the records of a drawing, as BuildTesmarMDOrdScaleLabelsExact gives them.
ScaleLabels* baseLabelsOf(const Vector<GroupLevels>& groups, uint16_t spacingMode, double length) {
  return baseLabels(static_cast<int>(groups.size()), spacingMode, length,
                    [&](int g) { return groups[g].given ? textOf(groups[g], 0) : nullptr; });
}

}  // namespace

// The base-level labels, one for each group that has a text; null without groups or memory.
ScaleLabels* BuildTesmarMDOrdScaleLabelsExact(DataAccessor* accessor, uint16_t spacingMode, double length,
                                              uint32_t which, int16_t, int16_t, int16_t, int16_t, int16_t,
                                              int16_t, uint32_t) {
  if (!accessor) return nullptr;
  char text[KX_TEXT_SIZE];
  return baseLabels(groupCountOf(accessor, which), spacingMode, length, [&](int g) -> const char* {
    AccSetCurGroups(*accessor, VisibleGroup(g));
    return AccTesmarMDBaseGroupsItemAsString(*accessor, text, 0, nullptr) == E00_OK ? text : nullptr;
  });
}

namespace {

// The widest and tallest label of each level, each within the width limit; at least 100 each, and no wider
// than the graph's widest level label.
void MeasureMDLevelLabels(GraphPtr graph, DrawEnv* env, const Vector<GroupLevels>& groups,
                          uint16_t widthLimit, uint16_t widths[kLevels], uint16_t heights[kLevels],
                          int16_t useLimit) {
  const int16_t widest = graph->levelAxis.maxLabelWidth;
  const uint16_t limit = useLimit ? widthLimit : graph->look.axisOrd.side == AxisSide::both ? 7500 : 15000;
  std::fill_n(widths, kLevels, uint16_t{0});
  std::fill_n(heights, kLevels, uint16_t{0});
  for (const GroupLevels& levels : groups) {
    if (!levels.given) continue;
    for (int l = 0; l < levels.levelCount; ++l) {
      const Size16 size = measured(env, levelFontOf(*graph, l), textOf(levels, l), limit);
      widths[l] = std::max(widths[l], size.width);
      heights[l] = std::max(heights[l], size.height);
    }
  }
  for (int l = 0; l < kLevels; ++l) {
    widths[l] = static_cast<uint16_t>(std::clamp<int>(widths[l], 100, std::max<int>(widest, 100)));
    heights[l] = std::max<uint16_t>(heights[l], 100);
  }
}

// Axis geometry shared by both layouts.
struct LevelAxis {
  DrawEnv* env;
  Graph* graph;
  DataAccessor* acc;
  AxisRecord* axis;
  AlongAcross map;
  int16_t start, end, low, high;
  int n;
  uint32_t which;
  int32_t orientation;

  int16_t length() const { return wrap16(end - start); }
};

Result drawGridAndAxisLines(const LevelAxis& a, const ScaleLabels* list, Box* plotBox) {
  if (a.graph->look.depth.bDepthLook == 1) return E00_OK;
  a.axis->nMajor = wrap16(a.n);
  Result r = E00_OK;
  if (a.n >= 1 && a.n <= kMostCategoryLabels)
    r = DoOrdGridLines(nullptr, a.env, a.graph, a.acc, a.axis, list, static_cast<int32_t>(a.which),
                       a.orientation, 1, static_cast<uint16_t>(a.low), static_cast<uint16_t>(a.high), a.start,
                       a.end);
  if (r == E00_OK) r = DoAxisBodyLine(a.env, a.graph, a.axis, plotBox, a.orientation);
  return r;
}

Result drawPolyline3(DrawEnv* env, const LineInst* line, Point16 p0, Point16 p1, Point16 p2) {
  const Point16 points[] = {p0, p1, p2};
  return DrawPolyline(env, nullptr, line, nullptr, 3, points, KX_OBJ_NONE, KX_ALL, KX_ALL, nullptr, 0);
}

Point16 moved(Point16 p, int16_t dy) { return {p.x, wrap16(p.y + dy)}; }

Box shiftedBox(Box box, int16_t dy) {
  box.top = wrap16(box.top + dy);
  box.bottom = wrap16(box.bottom + dy);
  return box;
}

// Labels reach across the axis as far as the page's edges, but a turned Y1 title keeps the left 1000 units.
constexpr int32_t kPageLowBesideY1Title = 1000 - kPageEdge;
constexpr uint16_t kTurnedTitles[] = {2, 8, 32};

// The sizes of the default layout, worked out before any label is drawn.
struct LevelLayout {
  int slot = 0;  // Along the axis for one group; two groups with staggered rows.
  bool twoRows = false;
  int wl = 0, d = 0;  // The width and depth of a base label's box.
  uint16_t levelWidth[kLevels]{}, levelHeight[kLevels]{};
};

// The room across the axis that the labels may take: the caller's, or as far as the page's edge.
int labelRoomOf(const LevelAxis& a, int16_t labelRoom) {
  if (labelRoom > 0) return labelRoom;
  const Graph& graph = *a.graph;
  const uint16_t titleTurn = graph.look.fonts.y1TitleFont.orientation;
  const bool besideTitle = a.map.vertical && graph.look.titles.y1.show && graph.levelAxis.roomForY1Title &&
                           std::ranges::find(kTurnedTitles, titleTurn) != std::end(kTurnedTitles);
  const int lowRoom = a.low - (besideTitle ? kPageLowBesideY1Title : -kPageEdge);
  const int highRoom = kPageEdge - a.high;
  switch (a.axis->side) {
    case AxisSide::low: return lowRoom;
    case AxisSide::high: return highRoom;
    default: return std::min(lowRoom, highRoom);
  }
}

LevelLayout layoutOf(const LevelAxis& a, const Vector<GroupLevels>& groups, int16_t labelRoom) {
  DrawEnv* env = a.env;
  Graph& graph = *a.graph;
  const int16_t widest = graph.levelAxis.maxLabelWidth;
  LevelLayout layout;
  layout.slot = (a.end - a.start) / a.n;
  int room = labelRoomOf(a, labelRoom);
  FontInst* baseFont = baseFontOf(graph);
  // Turned base labels are never staggered, from now on.
  if (baseFont->orientation & kRotatedOrientations) a.axis->staggerRows = 0;
  layout.twoRows = a.axis->staggerRows >= 2;
  if (layout.twoRows) {
    layout.slot *= 2;
    room /= 2;
  }
  int& wl = layout.wl;
  int& d = layout.d;
  if (a.map.vertical) {
    wl = truncate32(std::min((room - kGapFromAxis) * 0.94, double(widest)));
    d = truncate32(layout.slot * 0.74);
  } else {
    wl = truncate32(layout.slot * 0.985);
    d = room - kGapFromAxis;
  }
  MeasureMDLevelLabels(&graph, env, groups, saturate<uint16_t>(wl), layout.levelWidth, layout.levelHeight, 1);

  // The base size: the largest base label within the width limit.
  int widestBase = 0, tallestBase = 0;
  for (const GroupLevels& levels : groups) {
    if (!levels.given) continue;
    const Size16 size = measured(env, baseFont, textOf(levels, 0), wl);
    widestBase = std::max<int>(widestBase, size.width);
    tallestBase = std::max<int>(tallestBase, size.height);
  }
  wl = std::min<int>(std::max(widestBase, 10), widest);
  d = std::max(tallestBase, 40);
  if (a.map.vertical) {
    d += d / 20;
    if (d > layout.slot) {
      d = layout.slot + dvScaleHeight(env, 1);
      wl = layout.levelWidth[0];
    }
  } else {
    d += d / 10;
  }
  return layout;
}

// What the walk over the groups carries from one label to the next.
struct LevelWalk {
  std::array<int, kLevels> running{};   // Members of each level completed in the current parent.
  std::array<int, kLevels> serial{};    // Labels of each level drawn so far.
  std::array<Box, kLevels> firstBox{};  // Of each level's first member in the current parent.
  int16_t fontSize = 0;                 // Of the labels of the level drawn last.
  int16_t extent = 0;                   // The outermost coordinate that the labels reached.
  Result r = E00_OK;                    // Of the last base label or separator drawn.
};

struct LevelPass {
  const LevelAxis& a;
  const LevelLayout& layout;
  FontInst* baseFont;
  const LineInst* separatorLine;
  bool separators;
};

// Draws group g's base label on the axis's sides, and answers its low-side box, from which the higher labels
// hang; `shift` becomes the distance of the high side's boxes from the low side's.
Box drawBaseLabel(const LevelPass& pass, const GroupLevels& levels, int g, LevelWalk& walk, int16_t& shift) {
  const LevelAxis& a = pass.a;
  const LevelLayout& layout = pass.layout;
  AxisRecord& axis = *a.axis;
  FontInst* baseFont = pass.baseFont;
  const int wl = layout.wl, d = layout.d;
  axis.idLabels = kLevelLabelObject;
  const int c = groupPosition(axis.spacingMode, a.map.vertical, a.length(), a.n, g) + a.start;
  Box lowBox, highBox;
  if (!a.map.vertical) {
    const int16_t left = wrap16(c - wl / 2 - 1), right = wrap16(c + wl / 2 + 1);
    int16_t top = wrap16(a.low - kGapFromAxis);
    if (layout.twoRows && g % 2 == 0) top = wrap16(top - d);
    lowBox = {left, top, right, wrap16(top - d)};
    highBox = {left, wrap16(a.high + kGapFromAxis + d), right, wrap16(a.high + kGapFromAxis)};
    baseFont->vAlign = 0;
  } else {
    const int16_t top = wrap16(c + d / 2), bottom = wrap16(c - d / 2);
    lowBox = {wrap16(a.low - kGapFromAxis - wl), top, wrap16(a.low - kGapFromAxis), bottom};
    highBox = {wrap16(a.high + kGapFromAxis), top, wrap16(a.high + kGapFromAxis + wl), bottom};
    baseFont->vAlign = 1;
  }
  const auto draw = [&](const Box& box) {
    // Drawn from a copy, which the truncating label may shorten.
    char text[KX_TEXT_SIZE];
    copyText(text, textOf(levels, 0));
    LabelPlacement placement = labelPlacementFor(a.env, box, 1);
    walk.r = DrawAutoTruncatedLabel(a.graph, a.env, baseFont, &box, text, kLevelLabelObject, wrap16(-4 - g),
                                    wrap16(g), &placement, sizeof placement);
  };
  if (drawsLow(axis.side)) draw(lowBox);
  if (drawsHigh(axis.side)) draw(highBox);
  shift = a.map.vertical ? int16_t{0} : wrap16(highBox.top - lowBox.top);

  if (walk.running[0] == 0) {
    walk.firstBox[0] = lowBox;
    walk.fontSize = baseFont->size;
  }
  const int16_t baseOuter = wrap16(a.low - kGapFromAxis - d);
  if (a.map.vertical)
    walk.extent = wrap16(a.low - wl - kGapFromAxis);
  else
    walk.extent = layout.twoRows ? wrap16(baseOuter - truncate32(d * 1.2)) : lowBox.bottom;
  baseFont->vAlign = 1;
  ++walk.running[0];
  Box box = lowBox;
  if (layout.twoRows && !a.map.vertical) box.bottom = baseOuter;
  return box;
}

// A higher label's box and the two separators that join it to its first and last child.
struct HigherLabel {
  Box box;
  Point16 firstLine[3], lastLine[3];
  bool firstDrawn = false, lastDrawn = false;
};

// Under a horizontal axis: from the centre of the level's first member below to that of the current one,
// below the row of its children.
HigherLabel belowRow(const LevelPass& pass, const LevelWalk& walk, int level, const Box& current,
                     FontInst* font, int textWidth, int16_t height, int span) {
  DrawEnv* env = pass.a.env;
  HigherLabel label;
  const int16_t fx = centreOf(walk.firstBox[level - 1].left, walk.firstBox[level - 1].right);
  const int16_t cx = centreOf(current.left, current.right);
  const int width = std::min<int>(textWidth, truncate32(pass.layout.slot * 0.97) * span);
  label.box = {fx, wrap16(current.bottom - 15 * level), cx, wrap16(current.bottom - height)};
  {
    const ScopedValue<uint16_t> centred(font->hAlign, KX_TEXT_CENTER);
    FitRectangleToText(font, &label.box, saturate<uint16_t>(width), static_cast<uint16_t>(height));
  }
  label.box = shiftedBox(label.box, dvScaleHeight(env, 2));
  const int16_t mid = wrap16(current.bottom - height / 2);
  const int16_t leftEnd = wrap16(label.box.left - dvScaleWidth(env, 2));
  const int16_t rightEnd = wrap16(label.box.right + dvScaleWidth(env, 3));
  label.firstLine[0] = {fx, walk.extent}, label.firstLine[1] = {fx, mid}, label.firstLine[2] = {leftEnd, mid};
  label.lastLine[0] = {cx, walk.extent}, label.lastLine[1] = {cx, mid}, label.lastLine[2] = {rightEnd, mid};
  label.firstDrawn = fx < leftEnd;
  label.lastDrawn = cx > rightEnd;
  return label;
}

// Beside a vertical axis: a column further out than the levels below, from the middle of the level's first
// member to that of the current one.
HigherLabel besideColumn(const LevelPass& pass, const LevelWalk& walk, int level, const Box& current,
                         FontInst* font, int textWidth, int16_t height) {
  HigherLabel label;
  const int16_t fy = centreOf(walk.firstBox[level - 1].top, walk.firstBox[level - 1].bottom);
  const int16_t cy = centreOf(current.top, current.bottom);
  int inner = pass.a.low - kGapFromAxis;
  for (int j = 0; j < level; ++j) inner -= pass.layout.levelWidth[j] + dvScaleWidth(pass.a.env, 6);
  const int levelWidth = pass.layout.levelWidth[level];
  const int width = levelWidth < textWidth ? levelWidth + 1 : textWidth;
  label.box = {wrap16(inner - width), fy, wrap16(inner), cy};
  FitRectangleToText(font, &label.box, saturate<uint16_t>(width), static_cast<uint16_t>(height));
  const int16_t centreX = centreOf(label.box.left, label.box.right);
  label.firstLine[0] = {wrap16(inner), fy}, label.firstLine[1] = {centreX, fy};
  label.firstLine[2] = {centreX, label.box.top};
  label.lastLine[0] = {wrap16(inner), cy}, label.lastLine[1] = {centreX, cy};
  label.lastLine[2] = {centreX, label.box.bottom};
  label.firstDrawn = label.box.top + 50 < fy;
  label.lastDrawn = cy < label.box.bottom - 50;
  return label;
}

void drawSeparators(const LevelPass& pass, const HigherLabel& label, int16_t shift, LevelWalk& walk) {
  const auto pair = [&](int16_t dy) {
    const auto line = [&](const Point16(&p)[3]) {
      walk.r =
          drawPolyline3(pass.a.env, pass.separatorLine, moved(p[0], dy), moved(p[1], dy), moved(p[2], dy));
    };
    if (label.firstDrawn) line(label.firstLine);
    if (label.lastDrawn) line(label.lastLine);
  };
  if (drawsLow(pass.a.axis->side)) pair(0);
  if (drawsHigh(pass.a.axis->side)) pair(shift);
}

// Draws the label of the level-`level` member that group g completes, and makes its box the current one.
void drawHigherLabel(const LevelPass& pass, const GroupLevels& levels, int g, int level, Box& current,
                     int16_t shift, LevelWalk& walk) {
  const LevelAxis& a = pass.a;
  Graph& graph = *a.graph;
  AxisRecord& axis = *a.axis;
  FontInst* font =
      (graph.levelAxis.flags & LevelAxisLook::kFontPerLevel) ? levelFontOf(graph, level - 1) : pass.baseFont;
  // A fitted size lasts for this label only.
  const ScopedValue<int16_t> keepSize(font->size);
  const double grow = a.map.vertical ? 1.1 : 1.15;
  if (axis.labelFit.autofit && a.env->exactTextMeasuring) font->size = truncate16(grow * walk.fontSize);
  axis.idLabels = wrap16(kLevelLabelObject + level);
  const char* text = textOf(levels, level);
  const int16_t height = lineHeightOf(a.env, font);
  const int textWidth = measured(a.env, font, text, 32000).width;
  const HigherLabel label = a.map.vertical ? besideColumn(pass, walk, level, current, font, textWidth, height)
                                           : belowRow(pass, walk, level, current, font, textWidth, height,
                                                      groupsUnder(levels, level + 1));
  walk.extent =
      a.map.vertical ? std::max<int16_t>(-16382, std::min(label.box.left, walk.extent)) : label.box.bottom;
  if (pass.separators) drawSeparators(pass, label, shift, walk);
  // The codes of higher labels are not the axis's.
  const auto draw = [&](const Box& at) {
    char copy[KX_TEXT_SIZE];
    copyText(copy, text);
    DrawAutoTruncatedLabel(&graph, a.env, font, &at, copy, axis.idLabels, wrap16(-4 - g),
                           wrap16(walk.serial[level]), nullptr, 0);
  };
  if (drawsLow(axis.side)) draw(label.box);
  if (drawsHigh(axis.side)) draw(shiftedBox(label.box, shift));

  if (walk.running[level] == 0) {
    walk.firstBox[level] = label.box;
    walk.extent = a.map.vertical ? label.box.left : wrap16(label.box.bottom + 150);
  }
  walk.fontSize = font->size;
  ++walk.running[level];
  ++walk.serial[level];
  current = label.box;
}

// The default layout: base labels beside the axis, each higher member centred under (or beside) the groups it
// holds, joined to them by separators when the graph asks for them.
Result drawLevelLabels(const LevelAxis& a, const Vector<GroupLevels>& groups, int16_t labelRoom) {
  Graph& graph = *a.graph;
  const LevelLayout layout = layoutOf(a, groups, labelRoom);
  const LevelPass pass{a, layout, baseFontOf(graph), &lineSlot(graph, a.axis->major.lineSlot),
                       (graph.levelAxis.flags & LevelAxisLook::kSeparators) != 0};
  LevelWalk walk;
  walk.fontSize = pass.baseFont->size;
  for (int g = 0; g < a.n; ++g) {
    const GroupLevels& levels = groups[g];
    if (!levels.given) continue;
    int16_t shift = 0;
    Box current = drawBaseLabel(pass, levels, g, walk, shift);
    // Each member that this group completes closes its parent's next member in turn.
    for (int level = 0; level < levels.levelCount && walk.running[level] == levels.members[level];) {
      walk.running[level] = 0;
      if (++level >= levels.levelCount) break;
      drawHigherLabel(pass, levels, g, level, current, shift, walk);
    }
  }
  return walk.r;
}

// The widest and tallest label of each level of the bands.
struct BandSizes {
  std::array<uint16_t, kLevels> width{}, height{};
};

struct BandPass {
  const LevelAxis& a;
  int slot;  // Along the axis, for one group.
  int levelCount;
  bool separators;
  const LineInst* separatorLine;
};

FontInst* bandFontOf(const BandPass& pass, int level, int g) {
  Graph& graph = *pass.a.graph;
  return FixupIfLabelWasHilited(&graph, wrap16(kLevelLabelObject + level), wrap16(-4 - g), wrap16(g),
                                levelFontOf(graph, level));
}

// Measures each label that the bands draw on the low side, in the band's length along a horizontal axis.
BandSizes measureBands(const BandPass& pass, const Vector<GroupLevels>& groups) {
  BandSizes sizes;
  if (!drawsLow(pass.a.axis->side)) return sizes;
  for (int level = 0; level < pass.levelCount; ++level) {
    int count = 0;  // Groups since the level's last label.
    for (int g = 0; g < pass.a.n; ++g) {
      const GroupLevels& levels = groups[g];
      if (!levels.given) continue;
      int span = 1;
      if (level >= 1) {
        span = groupsUnder(levels, level);
        if (++count != span) continue;
        count = 0;
      }
      const Size16 size = measured(pass.a.env, bandFontOf(pass, level, g), textOf(levels, level),
                                   pass.a.map.vertical ? 5000 : span * pass.slot);
      sizes.width[level] = std::max(sizes.width[level], size.width);
      sizes.height[level] = std::max(sizes.height[level], size.height);
    }
  }
  return sizes;
}

// What the labels of a level leave for the level above: the span of each in groups, in order, and the centre
// of each.
struct BandRow {
  Vector<int> spans;
  Vector<int16_t> centres;
};

// The two lines from the top corners of a band down to its middle and in to the text, where room remains.
void drawBandSeparators(const BandPass& pass, const FontInst* font, const char* text, const Box& box,
                        Result& r) {
  DrawEnv* env = pass.a.env;
  const Size16 size = measured(env, font, text, box.right - box.left);
  const int16_t mid = wrap16(box.top - (box.top - box.bottom) / 2);
  const int16_t two = dvScaleWidth(env, 2);
  // The text's edges as the font aligns it in the box.
  int16_t textLeft = wrap16(centreOf(box.left, box.right) - size.width / 2);
  if (font->hAlign == KX_TEXT_LEFT) textLeft = box.left;
  if (font->hAlign == KX_TEXT_RIGHT) textLeft = wrap16(box.right - size.width);
  const int16_t leftEnd = wrap16(textLeft - two), rightEnd = wrap16(textLeft + size.width + two);
  if (leftEnd > box.left)
    r = drawPolyline3(env, pass.separatorLine, {box.left, box.top}, {box.left, mid}, {leftEnd, mid});
  if (rightEnd < box.right)
    r = drawPolyline3(env, pass.separatorLine, {box.right, box.top}, {box.right, mid}, {rightEnd, mid});
}

// Draws the labels of one level in its band, `gap` from the axis, over the row of the level below.
BandRow drawBandLevel(const BandPass& pass, const Vector<GroupLevels>& groups, const BandSizes& sizes,
                      int level, int gap, const BandRow& below, Result& r) {
  const LevelAxis& a = pass.a;
  const bool vertical = a.map.vertical;
  BandRow row;
  int count = 0, serial = 0;
  size_t spanAt = 0, centreAt = 0;
  for (int g = 0; g < a.n; ++g) {
    const GroupLevels& levels = groups[g];
    if (!levels.given) continue;
    int span = 1;
    if (level >= 1) {
      ++count;
      if (level == 1) {
        span = levels.members[0];
      } else {
        // The spans of the next labels of the level below that this member holds.
        span = 0;
        for (int j = 0; j < levels.members[level - 1]; ++j)
          span += spanAt + j < below.spans.size() ? below.spans[spanAt + j] : 1;
      }
      if (count < span) continue;
      if (level >= 2) spanAt += levels.members[level - 1];
    }
    count = 0;
    row.spans.push_back(span);
    const int firstGroup = g + 1 - span;
    if (a.axis->side == AxisSide::high) continue;

    FontInst* font = bandFontOf(pass, level, g);
    const char* text = textOf(levels, level);
    // From the slot of the first group it holds, counting the groups that the host says nothing of.
    const int p = vertical ? a.end - firstGroup * pass.slot : a.start + firstGroup * pass.slot;
    Box box;
    if (!vertical) {
      box = {saturate<int16_t>(p), saturate<int16_t>(a.low - gap), saturate<int16_t>(p + span * pass.slot),
             saturate<int16_t>(a.low - gap - sizes.height[level])};
      font->vAlign = 0;
      if (pass.separators && level == 1) {
        box.left = wrap16(box.left + pass.slot / 2);
        box.right = wrap16(box.right - pass.slot / 2);
      } else if (pass.separators && level >= 2) {
        // From the centre of the first child to that of the last; without them the band's own extent.
        const size_t children = levels.members[level - 1];
        if (children >= 2 && centreAt + children <= below.centres.size()) {
          box.left = below.centres[centreAt];
          box.right = below.centres[centreAt + children - 1];
        }
        centreAt += children;
      }
    } else {
      box = {saturate<int16_t>(a.low - gap - sizes.width[level]), saturate<int16_t>(p),
             saturate<int16_t>(a.low - gap), saturate<int16_t>(p - span * pass.slot)};
      font->vAlign = 1;
    }
    const int16_t series = firstGroup < 256 && g < 256 ? wrap16(firstGroup * 256 + g) : wrap16(g);
    LabelPlacement placement = labelPlacementFor(a.env, box, 1);
    r = DrawLabel(a.env, font, &box, text, wrap16(kLevelLabelObject + level), series, wrap16(serial),
                  &placement, sizeof placement);
    if (pass.separators && !vertical && level >= 1) {
      if (span > 1) drawBandSeparators(pass, font, text, box, r);
      // Every label's centre, so that a member of the next level finds its first and last child.
      row.centres.push_back(centreOf(box.left, box.right));
    }
    ++serial;
  }
  return row;
}

// The banded layout: a full-width band of one height for each level, the base level next to the axis.
Result DrawMDOrdAxisBanded(const LevelAxis& a, const Vector<GroupLevels>& groups, const ScaleLabels* list) {
  DrawEnv* env = a.env;
  Graph& graph = *a.graph;
  AxisRecord& axis = *a.axis;
  if (axis.labelsOff || !list || list->count <= 1) return E00_OK;
  axis.staggerRows = 0;
  axis.labelFit.autofit = 0;
  const BandPass pass{a, (a.end - a.start) / a.n, std::min(AccNumDims(*a.acc), kLevels),
                      (graph.levelAxis.flags & LevelAxisLook::kSeparators) != 0,
                      &lineSlot(graph, axis.major.lineSlot)};
  const BandSizes sizes = measureBands(pass, groups);
  Result r = E00_OK;
  int gap = a.map.vertical ? dvScaleWidth(env, 4) : dvScaleHeight(env, 4);
  BandRow below;
  for (int level = 0; level < pass.levelCount; ++level) {
    below = drawBandLevel(pass, groups, sizes, level, gap, below, r);
    gap += a.map.vertical ? sizes.width[level]
                          : sizes.height[level] + (pass.separators ? dvScaleHeight(env, 2) : 0);
  }
  return r;
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DoTesmarMDOrdAxis(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                           Box* plotBox, int16_t labelRoom, int32_t orientation, uint32_t which) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor || !axis || !plotBox) return E00_INVALID_NULL_ARG;
  const AlongAcross map = AlongAcross::of(orientation);
  const Box box = *plotBox;
  const LevelAxis a{env,
                    graph,
                    accessor,
                    axis,
                    map,
                    map.alongStart(box),
                    map.alongEnd(box),
                    map.acrossLow(box),
                    map.acrossHigh(box),
                    groupCountOf(accessor, which),
                    which,
                    orientation};
  // The labels name their level for the moment only.
  const ScopedValue<uint16_t> keepLabelId(axis->idLabels);
  // Each group's record is asked for once in a drawing.
  const Vector<GroupLevels> groups = fetchLevels(*accessor, a.n);
  ScaleLabels* list = baseLabelsOf(groups, static_cast<uint16_t>(axis->spacingMode), a.length());
  const ScopeExit destroyList([list] { DestroyScaleLabels(list); });
  // The grid lines stand where the labels do: the first group on top of a vertical axis.
  if (list && map.vertical)
    for (int i = 0; i + 1 < list->count; ++i) list->positions[i] = wrap16(a.length() - list->positions[i]);
  Box lines = box;
  Result r = drawGridAndAxisLines(a, list, &lines);
  if (a.n < 1) return r;
  if (graph->levelAxis.flags & LevelAxisLook::kBanded) {
    const Result labels = DrawMDOrdAxisBanded(a, groups, list);
    return r != E00_OK ? r : labels;
  }
  if (axis->labelsOff || !list || list->count <= 1) return r;
  const Result labels = drawLevelLabels(a, groups, labelRoom);
  return r != E00_OK ? r : labels;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DoMDOrdAxis(DrawEnv*, GraphPtr, DataAccessor*, AxisRecord*, Box*, int16_t, int32_t, uint32_t) {
  return E00_OK;
}

ScaleLabels* BuildMDOrdScaleLabelsExact(DataAccessor*, uint16_t, double, uint32_t) { return nullptr; }

namespace kx {

void MeasureMDLevelWidths(Graph* graph, DrawEnv* env, DataAccessor* acc, int16_t* width, int16_t* height,
                          int16_t useGiven) {
  const Vector<GroupLevels> groups = fetchLevels(*acc, AccGroupsCount(*acc));
  int levels = 0;
  for (const GroupLevels& g : groups) levels = std::max<int>(levels, g.levelCount);
  uint16_t widths[kLevels], heights[kLevels];
  MeasureMDLevelLabels(graph, env, groups, saturate<uint16_t>(*width), widths, heights, useGiven);
  const int16_t widest = graph->levelAxis.maxLabelWidth;
  const int32_t gap = dvScaleWidth(env, 6);
  int32_t w = 0, h = 0;
  for (int l = 0; l < levels; ++l) {
    w += std::max<int32_t>(100, std::min<int32_t>(widest, widths[l]) + gap);
    h += std::max<int32_t>(300, heights[l]);
  }
  *width = saturate<int16_t>(w);
  *height = saturate<int16_t>(h);
}

}  // namespace kx
