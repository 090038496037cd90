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
#include "draw/label_placement.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "runtime/function_ref.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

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
  if (fonts.size() > 0 && fonts[0]) return fonts[0].get();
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

Size16 measured(DrawEnv* env, const FontInst* font, const char* text, int widthLimit) {
  Size16 size;
  Get2DTextSizeVirtual(env, font, text, saturate<uint16_t>(widthLimit), 1, &size.width, &size.height);
  return size;
}

int16_t lineHeightOf(DrawEnv* env, const FontInst* font) {
  uint16_t height = 0;
  Get2DTextMetricsVirtual(env, font, &height, nullptr, nullptr);
  return wrap16(height + 1);
}

int16_t centreOf(int16_t a, int16_t b) { return wrap16((a + b) / 2); }

// Where group g stands along the axis, from its start, by the builder's rule over all groups.
double groupPosition(CategorySpacing spacing, double length, int n, int g) {
  if (spacing == CategorySpacing::centered) {
    const double pitch = length / n;
    return pitch / 2 + g * pitch;
  }
  return (n >= 2 ? length / n : 0.0) * g;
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

// The default layout: base labels beside the axis, each higher member centred under (or beside) the groups it
// holds, joined to them by separators when the graph asks for them.
Result drawLevelLabels(const LevelAxis& a, const Vector<GroupLevels>& groups, int16_t labelRoom) {
  DrawEnv* env = a.env;
  Graph& graph = *a.graph;
  AxisRecord& axis = *a.axis;
  const bool vertical = a.map.vertical;
  const int16_t length = a.length();
  const int16_t widest = graph.levelAxis.maxLabelWidth;
  const bool separators = graph.levelAxis.flags & LevelAxisLook::kSeparators;
  const LineInst* separatorLine = &lineSlot(graph, axis.major.lineSlot);
  const int16_t device1 = dvScaleHeight(env, 1), device2 = dvScaleHeight(env, 2);
  const int16_t device2w = dvScaleWidth(env, 2), device3w = dvScaleWidth(env, 3),
                device6w = dvScaleWidth(env, 6);

  int slot = (a.end - a.start) / a.n;
  int16_t lowLimit = -16383;
  const int16_t highLimit = 16383;
  const uint16_t titleTurn = graph.look.fonts.y1TitleFont.orientation;
  if (vertical && graph.look.titles.y1.show && graph.levelAxis.roomForY1Title &&
      (titleTurn == 2 || titleTurn == 8 || titleTurn == 32))
    lowLimit = -15383;
  int room = labelRoom;
  if (room <= 0) {
    const int lowRoom = a.low - lowLimit, highRoom = highLimit - a.high;
    room = axis.side == AxisSide::low    ? lowRoom
           : axis.side == AxisSide::high ? highRoom
                                         : std::min(lowRoom, highRoom);
  }

  FontInst* baseFont = baseFontOf(graph);
  if (baseFont->orientation & kRotatedOrientations) axis.staggerRows = 0;
  const bool twoRows = axis.staggerRows >= 2;
  if (twoRows) {
    slot *= 2;
    room /= 2;
  }
  int wl, d;
  if (vertical) {
    wl = static_cast<int>(std::trunc(std::min((room - 400) * 0.94, double(widest))));
    d = static_cast<int>(std::trunc(slot * 0.74));
  } else {
    wl = static_cast<int>(std::trunc(slot * 0.985));
    d = room - 400;
  }

  uint16_t levelWidth[kLevels], levelHeight[kLevels];
  MeasureMDLevelLabels(&graph, env, groups, saturate<uint16_t>(wl), levelWidth, levelHeight, 1);

  // The base size: the largest base label within the width limit.
  {
    int widestBase = 0, tallestBase = 0;
    for (const GroupLevels& levels : groups) {
      if (!levels.given) continue;
      const Size16 size = measured(env, baseFont, textOf(levels, 0), wl);
      widestBase = std::max<int>(widestBase, size.width);
      tallestBase = std::max<int>(tallestBase, size.height);
    }
    wl = std::min<int>(std::max(widestBase, 10), widest);
    d = std::max(tallestBase, 40);
  }
  if (vertical) {
    d += d / 20;
    if (d > slot) {
      d = slot + device1;
      wl = levelWidth[0];
    }
  } else {
    d += d / 10;
  }

  std::array<int, kLevels> running{}, serial{};
  std::array<Box, kLevels> firstBox{};
  const int16_t baseSize = baseFont->size;
  int16_t mdFontSize = baseSize;  // The size of the labels of the level drawn last.
  int16_t extent = 0;             // The outermost coordinate that the labels reached.
  Result r = E00_OK;

  for (int g = 0; g < a.n; ++g) {
    const GroupLevels& levels = groups[g];
    if (!levels.given) continue;
    axis.idLabels = kLevelLabelObject;
    const int c = truncate16(a.map.vertical ? length - groupPosition(axis.spacingMode, length, a.n, g)
                                            : groupPosition(axis.spacingMode, length, a.n, g)) +
                  a.start;
    Box lowBox, highBox;
    if (!vertical) {
      const int16_t left = wrap16(c - wl / 2 - 1), right = wrap16(c + wl / 2 + 1);
      int16_t top = wrap16(a.low - kGapFromAxis);
      if (twoRows && g % 2 == 0) top = wrap16(top - d);
      lowBox = {left, top, right, wrap16(top - d)};
      highBox = {left, wrap16(a.high + kGapFromAxis + d), right, wrap16(a.high + kGapFromAxis)};
      baseFont->vAlign = 0;
    } else {
      const int16_t top = wrap16(c + d / 2), bottom = wrap16(c - d / 2);
      lowBox = {wrap16(a.low - kGapFromAxis - wl), top, wrap16(a.low - kGapFromAxis), bottom};
      highBox = {wrap16(a.high + kGapFromAxis), top, wrap16(a.high + kGapFromAxis + wl), bottom};
      baseFont->vAlign = 1;
    }
    char text[KX_TEXT_SIZE];
    const auto baseLabel = [&](const Box& box) {
      std::strncpy(text, textOf(levels, 0), sizeof text - 1);
      text[sizeof text - 1] = '\0';
      LabelPlacement placement = labelPlacementFor(env, box, 1);
      r = DrawAutoTruncatedLabel(&graph, env, baseFont, &box, text, kLevelLabelObject, wrap16(-4 - g),
                                 wrap16(g), &placement, sizeof placement);
    };
    if (drawsLow(axis.side)) baseLabel(lowBox);
    if (drawsHigh(axis.side)) baseLabel(highBox);
    const int16_t shift = vertical ? 0 : wrap16(highBox.top - lowBox.top);

    Box box = lowBox;
    const int16_t baseOuter = wrap16(a.low - kGapFromAxis - d);
    if (running[0] == 0) {
      firstBox[0] = lowBox;
      mdFontSize = baseSize;
    }
    if (vertical)
      extent = wrap16(a.low - wl - kGapFromAxis);
    else
      extent = twoRows ? wrap16(a.low - kGapFromAxis - d - static_cast<int>(d * 1.2)) : box.bottom;
    baseFont->vAlign = 1;
    ++running[0];
    if (twoRows && !vertical) box.bottom = baseOuter;

    for (int level = 0; level < levels.levelCount && running[level] == levels.members[level];) {
      running[level] = 0;
      ++level;
      if (level >= levels.levelCount) break;

      FontInst* font =
          (graph.levelAxis.flags & LevelAxisLook::kFontPerLevel) ? levelFontOf(graph, level - 1) : baseFont;
      // A fitted size lasts for this label only.
      const ScopedValue<int16_t> keepSize(font->size);
      const double grow = vertical ? 1.1 : 1.15;
      if (axis.labelFit.autofit && env->exactTextMeasuring) font->size = truncate16(grow * mdFontSize);
      axis.idLabels = wrap16(kLevelLabelObject + level);
      const char* levelText = textOf(levels, level);
      const int16_t height = lineHeightOf(env, font);
      const int16_t previousBottom = box.bottom, previousExtent = extent;
      const Size16 textSize = measured(env, font, levelText, 32000);
      Box labelBox;
      Point16 firstLine[3], lastLine[3];
      bool firstDrawn = false, lastDrawn = false;
      if (!vertical) {
        const int16_t fx = centreOf(firstBox[level - 1].left, firstBox[level - 1].right);
        const int16_t cx = centreOf(box.left, box.right);
        const int span = groupsUnder(levels, level + 1);
        const int width = std::min<int>(textSize.width, static_cast<int>(std::trunc(slot * 0.97)) * span);
        labelBox = {fx, wrap16(previousBottom - 15 * level), cx, wrap16(previousBottom - height)};
        {
          const ScopedValue<uint16_t> centred(font->hAlign, KX_TEXT_CENTER);
          FitRectangleToText(font, &labelBox, saturate<uint16_t>(width), static_cast<uint16_t>(height));
        }
        labelBox = shiftedBox(labelBox, device2);
        extent = labelBox.bottom;
        const int16_t mid = wrap16(previousBottom - height / 2);
        const int16_t leftEnd = wrap16(labelBox.left - device2w),
                      rightEnd = wrap16(labelBox.right + device3w);
        firstLine[0] = {fx, previousExtent}, firstLine[1] = {fx, mid}, firstLine[2] = {leftEnd, mid};
        lastLine[0] = {cx, previousExtent}, lastLine[1] = {cx, mid}, lastLine[2] = {rightEnd, mid};
        firstDrawn = fx < leftEnd;
        lastDrawn = cx > rightEnd;
      } else {
        const int16_t fy = centreOf(firstBox[level - 1].top, firstBox[level - 1].bottom);
        const int16_t cy = centreOf(box.top, box.bottom);
        int inner = a.low - kGapFromAxis;
        for (int j = 0; j < level; ++j) inner -= levelWidth[j] + device6w;
        const int width = levelWidth[level] < textSize.width ? levelWidth[level] + 1 : textSize.width;
        labelBox = {wrap16(inner - width), fy, wrap16(inner), cy};
        FitRectangleToText(font, &labelBox, saturate<uint16_t>(width), static_cast<uint16_t>(height));
        extent = std::max<int16_t>(-16382, std::min(labelBox.left, extent));
        const int16_t centreX = centreOf(labelBox.left, labelBox.right);
        firstLine[0] = {wrap16(inner), fy}, firstLine[1] = {centreX, fy},
        firstLine[2] = {centreX, labelBox.top};
        lastLine[0] = {wrap16(inner), cy}, lastLine[1] = {centreX, cy},
        lastLine[2] = {centreX, labelBox.bottom};
        firstDrawn = labelBox.top + 50 < fy;
        lastDrawn = cy < labelBox.bottom - 50;
      }
      if (separators) {
        const auto pair = [&](int16_t dy) {
          if (firstDrawn)
            r = drawPolyline3(env, separatorLine, moved(firstLine[0], dy), moved(firstLine[1], dy),
                              moved(firstLine[2], dy));
          if (lastDrawn)
            r = drawPolyline3(env, separatorLine, moved(lastLine[0], dy), moved(lastLine[1], dy),
                              moved(lastLine[2], dy));
        };
        if (drawsLow(axis.side)) pair(0);
        if (drawsHigh(axis.side)) pair(shift);
      }
      // The codes of higher labels are not the axis's.
      const auto levelLabel = [&](const Box& at) {
        std::strncpy(text, levelText, sizeof text - 1);
        text[sizeof text - 1] = '\0';
        DrawAutoTruncatedLabel(&graph, env, font, &at, text, axis.idLabels, wrap16(-4 - g),
                               wrap16(serial[level]), nullptr, 0);
      };
      if (drawsLow(axis.side)) levelLabel(labelBox);
      if (drawsHigh(axis.side)) levelLabel(shiftedBox(labelBox, shift));

      if (running[level] == 0) {
        firstBox[level] = labelBox;
        extent = vertical ? labelBox.left : wrap16(labelBox.bottom + 150);
      }
      mdFontSize = font->size;
      ++running[level];
      ++serial[level];
      box = labelBox;
    }
  }
  return r;
}

// The banded layout: a full-width band of one height for each level, the base level next to the axis.
Result DrawMDOrdAxisBanded(const LevelAxis& a, const Vector<GroupLevels>& groups, const ScaleLabels* list) {
  DrawEnv* env = a.env;
  Graph& graph = *a.graph;
  AxisRecord& axis = *a.axis;
  if (axis.labelsOff || !list || list->count <= 1) return E00_OK;
  axis.staggerRows = 0;
  axis.labelFit.autofit = 0;
  const bool vertical = a.map.vertical;
  const bool separators = graph.levelAxis.flags & LevelAxisLook::kSeparators;
  const int slot = (a.end - a.start) / a.n;
  const int levelCount = std::min(AccNumDims(*a.acc), kLevels);
  const LineInst* separatorLine = &lineSlot(graph, axis.major.lineSlot);
  const auto fontOf = [&](int level) { return levelFontOf(graph, level); };

  std::array<uint16_t, kLevels> width{}, height{};
  if (drawsLow(axis.side)) {
    for (int level = 0; level < levelCount; ++level) {
      int count = 0;
      for (int g = 0; g < a.n; ++g) {
        const GroupLevels& levels = groups[g];
        if (!levels.given) continue;
        int span = 1;
        if (level >= 1) {
          ++count;
          span = groupsUnder(levels, level);
          if (count != span) continue;
          count = 0;
        }
        FontInst* font = FixupIfLabelWasHilited(&graph, wrap16(kLevelLabelObject + level), wrap16(-4 - g),
                                                wrap16(g), fontOf(level));
        const Size16 size = measured(env, font, textOf(levels, level), vertical ? 5000 : span * slot);
        width[level] = std::max(width[level], size.width);
        height[level] = std::max(height[level], size.height);
      }
    }
  }

  Result r = E00_OK;
  int gap = vertical ? dvScaleWidth(env, 4) : dvScaleHeight(env, 4);
  Vector<int> spans, nextSpans;          // Of the labels of the level below, in order.
  Vector<int16_t> centres, nextCentres;  // Of the labels of the level below, in order.
  for (int level = 0; level < levelCount; ++level) {
    int p = vertical ? a.end : a.start;
    int count = 0, serial = 0;
    size_t spanAt = 0, centreAt = 0;
    nextSpans.clear();
    nextCentres.clear();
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
            span += spanAt + j < spans.size() ? spans[spanAt + j] : 1;
        }
        if (count < span) continue;
        if (level >= 2) spanAt += levels.members[level - 1];
      }
      count = 0;
      nextSpans.push_back(span);
      const int firstGroup = g + 1 - span;
      if (axis.side == AxisSide::high) continue;

      FontInst* font = FixupIfLabelWasHilited(&graph, wrap16(kLevelLabelObject + level), wrap16(-4 - g),
                                              wrap16(g), fontOf(level));
      Box box;
      if (!vertical) {
        box = {saturate<int16_t>(p), saturate<int16_t>(a.low - gap), saturate<int16_t>(p + span * slot),
               saturate<int16_t>(a.low - gap - height[level])};
        font->vAlign = 0;
        p += span * slot;
        if (separators && level == 1) {
          box.left = wrap16(box.left + slot / 2);
          box.right = wrap16(box.right - slot / 2);
        } else if (separators && level >= 2) {
          // From the centre of the first child to that of the last; without them the band's own extent.
          const size_t children = levels.members[level - 1];
          if (children >= 2 && centreAt + children <= centres.size()) {
            box.left = centres[centreAt];
            box.right = centres[centreAt + children - 1];
          }
          centreAt += children;
        }
      } else {
        box = {saturate<int16_t>(a.low - gap - width[level]), saturate<int16_t>(p),
               saturate<int16_t>(a.low - gap), saturate<int16_t>(p - span * slot)};
        font->vAlign = 1;
        p -= span * slot;
      }
      const int16_t series = firstGroup < 256 && g < 256 ? wrap16(firstGroup * 256 + g) : wrap16(g);
      LabelPlacement placement = labelPlacementFor(env, box, 1);
      r = DrawLabel(env, font, &box, textOf(levels, level), wrap16(kLevelLabelObject + level), series,
                    wrap16(serial), &placement, sizeof placement);
      if (separators && !vertical && level >= 1) {
        const int16_t centre = centreOf(box.left, box.right);
        if (span > 1) {
          const Size16 text = measured(env, font, textOf(levels, level), box.right - box.left);
          const int16_t mid = wrap16(box.top - (box.top - box.bottom) / 2);
          const int16_t two = dvScaleWidth(env, 2);
          // The text's edges as the font aligns it in the box.
          int16_t textLeft = wrap16(centre - text.width / 2);
          if (font->hAlign == KX_TEXT_LEFT) textLeft = box.left;
          if (font->hAlign == KX_TEXT_RIGHT) textLeft = wrap16(box.right - text.width);
          const int16_t leftEnd = wrap16(textLeft - two), rightEnd = wrap16(textLeft + text.width + two);
          if (leftEnd > box.left)
            r = drawPolyline3(env, separatorLine, {box.left, box.top}, {box.left, mid}, {leftEnd, mid});
          if (rightEnd < box.right)
            r = drawPolyline3(env, separatorLine, {box.right, box.top}, {box.right, mid}, {rightEnd, mid});
        }
        // Every label's centre, so that a member of the next level finds its first and last child.
        nextCentres.push_back(centre);
      }
      ++serial;
    }
    std::swap(spans, nextSpans);
    std::swap(centres, nextCentres);
    gap += vertical ? width[level] : height[level] + (separators ? dvScaleHeight(env, 2) : 0);
  }
  return r;
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DoTesmarMDOrdAxis(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord* axis,
                           Box* plotBox, int16_t labelRoom, int32_t orientation, uint32_t which) try {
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
