/*
 * Turns the names of groups, series, stacks, stock panes and contour levels into ScaleLabels
 * lists, with positions along the axis for groups and series. buildCategoryAxisLabels chooses by
 * label layout between buildExact, which can skip groups and break texts into lines, and
 * plainLabels, which takes every item. GetSkip measures a complete list to find the automatic
 * step, which is stored in the axis record for firstLabelledCategory to read later. Reading labels
 * moves the accessor's current series or group, so callers can't count on it staying put. The
 * caller owns the list it gets and frees it with DestroyScaleLabels.
 */
#include "axes/category_labels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string_view>

#include "axes/axis_space.h"
#include "axes/category_axis.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/axis_identity.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/cells.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/sheet_positions.h"
#include "kxsdk/utf8.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Each label claims its extent and this share more.
constexpr double kLabelSpacing = 1.05;
constexpr int kLongestText = KX_TEXT_SIZE - 1;

int itemCount(const DataAccessor& accessor, int32_t which) {
  return which == 1 ? AccSeriesCount(accessor) : AccGroupsCount(accessor);
}

// The label of series or group i, empty when it has none.
void readLabel(DataAccessor& accessor, int32_t which, int i, uint32_t localeId, char (&text)[KX_TEXT_SIZE]) {
  // The text is emptied first and again after a failure, so neither a failed selection nor a
  // half-written read leaves anything behind for the caller to count as a name.
  text[0] = '\0';
  Result read =
      which == 1 ? AccSetCurSeries(accessor, VisibleSeries(i)) : AccSetCurGroups(accessor, VisibleGroup(i));
  if (read == E00_OK) {
    read = which == 1 ? AccSeriesItemAsString(accessor, text, kItemLabel, localeId)
                      : AccGroupsItemAsString(accessor, text, kItemLabel, localeId);
  }
  if (read != E00_OK) text[0] = '\0';
  // Ends the text within the buffer whatever the read wrote, since callers go on to take its
  // length.
  text[KX_TEXT_SIZE - 1] = '\0';
}

// Stores a copy of the text in the slot. Throws std::bad_alloc.
void keepText(ScaleLabels& list, int slot, std::string_view text) {
  // The slot gets a block of its own with room for the closing null. A pointer already in the slot
  // is overwritten, not released, so a slot is to be filled once.
  char* copy = static_cast<char*>(allocateBlock(text.size() + 1));
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  list.texts[slot] = copy;
}

// Runs the build; a list that runs out of memory is freed and null answered.
template <class Build>
ScaleLabels* built(ScaleLabels* list, Build build) {
  // Lets callers pass the result of CreateScaleLabelsFor straight in: a null list is answered as
  // null and the build never runs.
  if (!list) return nullptr;
  try {
    build(*list);
    return list;
  } catch (const std::bad_alloc&) {
    // The build may have stopped with only some slots filled, so the list is given up whole rather
    // than answered in part.
    DestroyScaleLabels(list);
    return nullptr;
  }
}

// The names of the n series or groups into slots 0 to n - 1.
void readNames(ScaleLabels& list, DataAccessor& accessor, int32_t which, int n, uint32_t localeId) {
  // readLabel selects only a series or only a group, so both are set to the first visible one here
  // and the one it doesn't move has a known place.
  AccSetCurSeries(accessor, VisibleSeries(0));
  AccSetCurGroups(accessor, VisibleGroup(0));
  char text[KX_TEXT_SIZE];
  for (int i = 0; i < n; ++i) {
    readLabel(accessor, which, i, localeId, text);
    keepText(list, i, text);
  }
}

// The texts of a list that will not be drawn: one empty text for every slot, in a block of its own.
void shareEmptyText(ScaleLabels& list, int entries) {
  // The slots all point at this one byte, so readers find ordinary empty texts at the cost of a
  // single allocation. No slot owns its text here, unlike after keepText.
  list.textBlock = static_cast<char*>(allocateBlock(1));
  list.textBlock[0] = '\0';
  for (int i = 0; i < entries; ++i) list.texts[i] = list.textBlock;
}

// The clamped arguments of the exact builder, and the groups it labels: start, start + step, ... below `end`.
struct ExactRange {
  int start, step, end, lines;
  // Rounds up, so that a last partial step still counts: start 1, step 3 and end 10 label groups
  // 1, 4 and 7, and (9 + 2) / 3 gives 3.
  int count() const { return end > start ? (end - start + step - 1) / step : 0; }
};

// Takes `end` as a number of groups to leave out at the end, but answers it as the index where the
// range stops: n 10 and end 2 give 8.
ExactRange exactRange(int n, int start, int end, int step, int lines) {
  start = std::max(start, 0);
  end = std::max(end, 0);
  step = std::max(step, 1);
  // Skips that together exceed the groups are both dropped. Where they add up to exactly n they
  // stay, and the range is empty.
  if (start + end > n) start = end = 0;
  // The first label must lie within the first step, so a step of 3 allows a start of 0, 1 or 2,
  // and a step of 1 only 0. This follows the check of the sum, so a start dropped here has already
  // counted there.
  if (step <= start) start = 0;
  return {start, step, n - end, std::max(lines, 1)};
}

// Splits a text over `lines` entries at spaces, each about maxChars bytes.
void splitAtWords(ScaleLabels& list, int slot, std::string_view text, int lines, size_t maxChars) {
  // `rest` is what the lines so far have not taken. The last line takes all of it, however long,
  // so no word is lost.
  std::string_view rest = text;
  const size_t whole = text.size();
  for (int j = 0; j < lines; ++j) {
    size_t cut = rest.size();
    if (j < lines - 1 && rest.size() > maxChars) {
      // The first character boundary at or past maxChars bytes.
      const char* at = rest.data();
      // Steps by whole characters so that the cut never falls inside a multi-byte one, and may
      // therefore pass maxChars by a few bytes.
      const char* const end = rest.data() + rest.size();
      while (at < end && static_cast<size_t>(at - rest.data()) < maxChars) at = NextUtf8Char(at);
      cut = std::min<size_t>(at - rest.data(), rest.size());
      // A text with bytes to spare over all its lines breaks at the space before the limit: "North
      // East" over 2 lines of 8 bytes gives "North" and "East". One that fills them breaks after
      // it, as breaking early would push too much onto the last line: "North East Sales", 16
      // bytes, gives "North East" and "Sales".
      const size_t before =
          whole < maxChars * lines ? rest.rfind(' ', cut == 0 ? 0 : cut - 1) : std::string_view::npos;
      // A space at the very front is refused, since cutting there would leave this line empty.
      if (before != std::string_view::npos && before > 0) {
        cut = before;
      } else {
        // With no space left to break at, this line takes the whole rest and the lines after it
        // stay empty; a word is never broken.
        const size_t after = rest.find(' ', cut);
        cut = after == std::string_view::npos ? rest.size() : after;
      }
    }
    // Runs for every line, even once the rest is empty, so that each of the label's slots holds a
    // text.
    keepText(list, slot + j, rest.substr(0, cut));
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
}

// The position of group g, in virtual units from the axis start, before rounding.
struct GroupPositions {
  double first = 0, pitch = 0;
  double at(int g) const { return first + g * pitch; }
};

// Places are worked out from all n groups, not just the labelled ones, so a label stands at its
// own group whatever the step. n must be at least 1.
GroupPositions exactPositions(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t spacingMode,
                              double length, int n) {
  if (graph && IsOverlappingBarsGraph(graph)) {
    // Overlapping bars don't stand in the middle of their slots, so the spacing is worked out as
    // for one series and the label goes to the middle of the bar.
    OrdSpacingRecord spacing;
    SetOrdSpacing(env, graph, accessor, &spacing, 1, saturate<int16_t>(n), truncate16(length),
                  GetGraphOrientation(graph) == 1 ? 0 : 1);
    return {spacing.startOffset + spacing.barWidth / 2, spacing.groupPitch};
  }
  // These modes give each group a slot and label its middle: length 1000 and 4 groups give 125,
  // 375, 625 and 875.
  if (spacingMode == 0 || spacingMode == 2) {
    const double pitch = length / n;
    return {pitch / 2, pitch};
  }
  // Here the first and last groups stand on the ends of the axis: length 900 and 4 groups give 0,
  // 300, 600 and 900. A single group stands at 0, which also avoids dividing by zero.
  return {0, n < 2 ? 0 : length / (n - 1)};
}

// Whether few enough of the groups (or series) of the range have a name for an axis of more labels than it
// shows to draw them (CategoryNames), so that the list keeps their texts for it (drawsCategoryLabels). Reads
// the labels up to the first name past that count.
bool fewNamed(DataAccessor& accessor, int32_t which, const ExactRange& range, uint32_t localeId) {
  char text[KX_TEXT_SIZE];
  CategoryNames names;
  for (int g = range.start; g < range.end; g += range.step) {
    readLabel(accessor, which, g, localeId, text);
    if (!names.fewEnoughWith(text)) return false;
  }
  return true;
}

// Answers null without an accessor, without items or when memory runs out. `textsOfUndrawnLists`
// keeps the texts however long the list is, for callers that measure or use them without drawing
// an axis.
ScaleLabels* buildExact(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t spacingMode,
                        double length, int32_t which, ExactRange range, int16_t splitWords, uint32_t localeId,
                        bool textsOfUndrawnLists) {
  if (!accessor) return nullptr;
  const int n = itemCount(*accessor, which);
  if (n < 1) return nullptr;
  const int k = range.count();
  const int entries = k * range.lines;
  ScaleLabels* list = CreateScaleLabelsFor(entries);
  return built(list, [&](ScaleLabels& out) {
    // With these two a slot can be traced back to its group: slot s belongs to group firstGroup +
    // s / lines * groupStep.
    out.firstGroup = saturate<int16_t>(range.start);
    out.groupStep = saturate<int16_t>(range.step);
    AccSetCurSeries(*accessor, VisibleSeries(0));
    AccSetCurGroups(*accessor, VisibleGroup(0));
    char text[KX_TEXT_SIZE];
    // The labels are read for counting only when the list is too long and its texts aren't asked
    // for anyway; shorter lists skip that extra pass.
    if (entries > kMostCategoryLabels && !textsOfUndrawnLists &&
        !fewNamed(*accessor, which, range, localeId)) {
      shareEmptyText(out, entries);
    } else {
      size_t maxChars = kLongestText;
      if (range.lines >= 2) {
        size_t longest = 1;
        for (int g = range.start; g < range.end; g += range.step) {
          readLabel(*accessor, which, g, localeId, text);
          longest = std::max(longest, std::strlen(text));
        }
        // The longest label, shared over the lines and rounded up, sets one line width for all
        // labels: 20 bytes over 3 lines give 7.
        maxChars = (longest + range.lines - 1) / range.lines;
      }
      int slot = 0;
      for (int g = range.start; g < range.end; g += range.step, slot += range.lines) {
        readLabel(*accessor, which, g, localeId, text);
        if (range.lines >= 2 && splitWords == 1) {
          splitAtWords(out, slot, text, range.lines, maxChars);
        } else {
          // Without splitting, the first line holds the text and the others stay empty.
          keepText(out, slot, text);
          for (int j = 1; j < range.lines; ++j) keepText(out, slot + j, "");
        }
      }
    }
    // Comes after the texts are read, because on overlapping bars SetOrdSpacing can move the
    // accessor's current series and group, of which readLabel sets only one.
    const GroupPositions positions = exactPositions(env, graph, accessor, spacingMode, length, n);
    int slot = 0;
    // Declared outside the loop because it is used after it: with 10 groups and a step of 3 the
    // labels are 0, 3, 6 and 9, and g ends at 12.
    int g = range.start;
    for (; g < range.end; g += range.step) {
      // Rounded afresh from the exact place, so errors don't add up: a pitch of 33.4 from 0 puts
      // group 3 at 100, where adding rounded pitches would give 99. The lines of one label share
      // the position.
      const int16_t at = roundTo<int16_t>(positions.at(g));
      for (int j = 0; j < range.lines; ++j) out.positions[slot++] = at;
    }
    // The slot after the last label holds where the next one would stand.
    out.positions[slot] = roundTo<int16_t>(positions.at(g));
  });
}

// Every label, each at its item's place. A list of more labels than an axis shows keeps no texts where they
// will not be drawn, whatever their names: the category axes build their lists by buildExact, which keeps the
// texts of a few names among many groups, and this list is drawn only by the round charts' axes, which show
// fewer labels still and count no names.
ScaleLabels* plainLabels(DataAccessor* accessor, uint16_t spacingMode, double length, int32_t which,
                         uint32_t localeId, bool textsOfUndrawnLists) {
  if (!accessor) return nullptr;
  const int n = itemCount(*accessor, which);
  if (n < 1) return nullptr;
  return built(CreateScaleLabelsFor(n), [&](ScaleLabels& list) {
    if (n > kMostCategoryLabels && !textsOfUndrawnLists) {
      shareEmptyText(list, n);
    } else {
      readNames(list, *accessor, which, n, localeId);
    }
    // Differs from exactPositions in that mode 2 stands at the start of each slot rather than its
    // middle, and that places are truncated, not rounded: length 900 and 4 items give 112, 337,
    // 562 and 787 in mode 0, and 0, 225, 450 and 675 in mode 2.
    double first = 0, pitch = 0;
    if (spacingMode == 0) {
      pitch = length / n;
      first = pitch / 2;
    } else if (spacingMode == 2) {
      pitch = length / n;
    } else {
      pitch = n >= 2 ? length / (n - 1) : 0;
    }
    for (int i = 0; i < n; ++i) list.positions[i] = truncate16(first + i * pitch);
  });
}

// The environment's own graph goes before the one bound to it; the answer is null when it has
// neither.
GraphPtr drawnGraph(const DrawEnv* env) {
  return env ? (env->graph ? env->graph : env->boundGraph) : nullptr;
}

struct LabelExtent {
  int16_t width = 0, height = 0;
};

// Width and height are each the largest in the list and may come from different labels. Without a
// font both are 0, which GetSkip takes as no label fitting.
LabelExtent largestLabel(DrawEnv* env, const ScaleLabels& list, const FontInst* font) {
  LabelExtent extent;
  if (!font) return extent;
  if (env && env->exactTextMeasuring) {
    GetLabelDimensions(env, list.texts, font, &extent.width, &extent.height);
  } else {
    uint16_t w = 0, h = 0;
    FastDimEstimate(list.texts, font, &w, &h);
    extent = {saturate<int16_t>(w), saturate<int16_t>(h)};
  }
  return extent;
}

}  // namespace

KxResult GetSkip(DrawEnv* env, AxisRecord* axis, uint16_t length, ScaleLabels* list, int32_t orientation,
                 uint16_t* start, uint16_t* end, uint16_t* skip, int16_t linesPerLabel) {
  // The outputs are set before any check, so an early return still leaves a usable step of 1. Each
  // of the three may be null.
  if (start) *start = 0;
  if (end) *end = 0;
  if (skip) *skip = 1;
  if (!axis || !list || list->count < 1) return E00_OK;
  double room = length;
  // Labels staggered over two rows or more leave every other place free in a row, so they count as
  // having twice the room.
  if (axis->staggerRows >= 2) room *= 2;
  if (linesPerLabel > 1) room *= linesPerLabel;

  const LabelExtent extent = largestLabel(env, *list, axis->pFont);
  // Along a vertical axis the labels stack, so their height uses up the room; along a horizontal
  // one their width does.
  const int along = orientation == 1 ? extent.height : extent.width;
  int fit = 0;
  if (along >= 1 && linesPerLabel >= 1) {
    const int64_t roomPerLine = static_cast<int64_t>(room) / linesPerLabel;
    // For a length of 1000 and a widest label of 95, each claims 99.75, so 10 fit.
    fit = truncate32(static_cast<double>(roomPerLine) / (along * kLabelSpacing));
  }
  const int n = (list->count - 1) / std::max<int>(linesPerLabel, 1);
  int every = 1;
  if (fit >= n) {
    every = 1;
  } else if (fit >= 2) {
    // Rounded up so that no more labels remain than fit: 31 labels with room for 10 give (31 + 9)
    // / 10 = 4, which leaves 8 of them.
    every = (n + fit - 1) / fit;
  } else {
    every = n;  // One label only.
  }
  if (skip) *skip = static_cast<uint16_t>(std::max(every, 1));
  return E00_OK;
}

// Takes the room in `width` and `height` and answers the labels' size in them. With fewer than two
// entries in the list both are left as they came.
KxResult SizeOrdScaleLabels(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, FontInst* font,
                            MarginRecord* margins, uint16_t* width, int16_t* height, uint32_t mode) {
  if (!graph || !width || !height) return 1;
  const uint16_t spacing = static_cast<uint16_t>(axisRecord(graph->look, AxisId::ord).spacingMode);
  // The length of 100 only affects positions, which aren't read here; the texts are kept however
  // many there are, since they are measured.
  ScaleLabels* list = plainLabels(accessor, spacing, 100.0, 1, GetGraphLCID(graph), true);
  if (!list) return 1;
  const ScopeExit destroy([&] { DestroyScaleLabels(list); });
  if (list->count < 2) return E00_OK;
  int16_t w = saturate<int16_t>(*width), h = *height;
  if (margins) ConstrainSizes(&w, &h, margins, mode);
  if (margins && margins->autofit && env && env->exactTextMeasuring && font) {
    uint16_t fitW = static_cast<uint16_t>(std::max<int16_t>(w, 0)),
             fitH = static_cast<uint16_t>(std::max<int16_t>(h, 0));
    FindLabelBestFit(env, list->texts, font, &fitW, &fitH, 0, 16000, 0);
    w = saturate<int16_t>(fitW);
    h = saturate<int16_t>(fitH);
  } else {
    // Without an exact autofit the room plays no part: the measured size replaces it.
    const LabelExtent extent = largestLabel(env, *list, font);
    w = extent.width;
    h = extent.height;
  }
  if (margins) UnConstrainSizes(&w, &h, margins, mode);
  *width = static_cast<uint16_t>(std::max<int16_t>(w, 0));
  *height = h;
  return E00_OK;
}

// Clamps through exactRange as the builder does, so that both agree on the first label. With an
// automatic step it reads what buildCategoryAxisLabels stored, so that has to run first.
int firstLabelledCategory(const AxisRecord& axis, int n) {
  const bool stepped =
      axis.nLabelLayout == LabelLayout::manualStep || axis.nLabelLayout == LabelLayout::automaticStep;
  return stepped ? exactRange(n, axis.nSkipFirst, axis.skipLast, axis.nLabelStep, 1).start : 0;
}

ScaleLabels* buildCategoryAxisLabels(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, AxisRecord& axis,
                                     double length, int32_t which, int32_t orientation, OtherLayouts others) {
  if (!accessor) return nullptr;
  const uint32_t localeId = GetGraphLCID(graph);
  const uint16_t spacing = static_cast<uint16_t>(axis.spacingMode);
  const int n = itemCount(*accessor, which);
  const auto exact = [&](int start, int end, int step, bool textsOfUndrawnLists) {
    return buildExact(env, graph, accessor, spacing, length, which, exactRange(n, start, end, step, 1),
                      axis.splitAtWords, localeId, textsOfUndrawnLists);
  };
  switch (axis.nLabelLayout) {
    // The step of 0 is raised to 1 by exactRange, which makes this every group.
    case LabelLayout::everyLabel: return exact(0, 0, 0, false);
    case LabelLayout::manualStep: return exact(axis.nSkipFirst, axis.skipLast, axis.nLabelStep, false);
    case LabelLayout::automaticStep: {
      // Every label is measured, so this first list keeps its texts.
      ScaleLabels* all = exact(0, 0, 0, true);
      if (!all) return nullptr;
      uint16_t start = 0, end = 0, skip = 1;
      GetSkip(env, &axis, saturate<uint16_t>(std::max(truncate32(length), 0)), all, orientation, &start, &end,
              &skip, 1);
      // The measured list has served its purpose once the step is known; the list that is answered
      // is built anew with only the labels at that step.
      DestroyScaleLabels(all);
      axis.nLabelStep = saturate<int16_t>(skip);
      axis.nSkipFirst = saturate<int16_t>(start);
      return exact(start, end, skip, false);
    }
    default:
      return others == OtherLayouts::plain ? plainLabels(accessor, spacing, length, which, localeId, false)
                                           : exact(0, 0, 0, false);
  }
}

}  // namespace kx

ScaleLabels* BuildOrdScaleLabels(DataAccessor* accessor, uint16_t spacingMode, double length, int32_t which,
                                 uint32_t localeId) {
  return kx::plainLabels(accessor, spacingMode, length, which, localeId, true);
}

ScaleLabels* BuildOrdScaleLabelsExact(DrawEnv* env, GraphPtr graph, DataAccessor* accessor,
                                      uint16_t spacingMode, double length, int32_t which, int16_t start,
                                      int16_t end, int16_t step, int16_t splitAtWords, int16_t linesPerLabel,
                                      uint32_t localeId) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  using namespace kx;
  if (!accessor) return nullptr;
  const int n = itemCount(*accessor, which);
  return buildExact(env, graph, accessor, spacingMode, length, which,
                    exactRange(n, start, end, step, linesPerLabel), splitAtWords, localeId, true);
}

// May change `axis`: an automatic layout stores its step and start there.
ScaleLabels* BuildOrdGeneral(DrawEnv* env, AxisRecord* axis, DataAccessor* accessor, double length,
                             int32_t which, int32_t orientation) {
  using namespace kx;
  if (!axis) return nullptr;
  return buildCategoryAxisLabels(env, drawnGraph(env), accessor, *axis, length, which, orientation,
                                 OtherLayouts::plain);
}

ScaleLabels* BuildStockLabels(GraphPtr graph, DataAccessor* accessor, uint16_t, double, int32_t which) {
  using namespace kx;
  if (!graph || !accessor) return nullptr;
  const int n = itemCount(*accessor, which);
  if (n < 1) return nullptr;
  const StockPane* panes = graph->look.stock.panes;
  // Must count the same panes as the loop that names them below, since it sets the size of the
  // list: 5 names and 2 shown panes take slots 0 to 4, then 5 and 6.
  const int extra =
      static_cast<int>(std::count_if(panes, panes + 3, [](const StockPane& p) { return p.shown != 0; }));
  return built(CreateScaleLabelsFor(n + extra), [&](ScaleLabels& list) {
    readNames(list, *accessor, which, n, GetGraphLCID(graph));
    int slot = n;
    for (const StockPane& pane : graph->look.stock.panes) {
      if (pane.shown) keepText(list, slot++, fieldText(pane.name));
    }
  });
}

ScaleLabels* BuildOrdScaleLabelsExactFromStacks(GraphPtr graph, DataAccessor* accessor, uint16_t, double) {
  using namespace kx;
  if (!graph || !accessor) return nullptr;
  const int n = graph->storage.info.nPages;
  if (n < 1) return nullptr;
  int16_t row = 0, column = 0;
  DLGetStacksHeaderPos(graph, &row, &column);
  const uint32_t localeId = GetGraphLCID(graph);
  const Storage& storage = graph->storage;
  return built(CreateScaleLabelsFor(n), [&](ScaleLabels& list) {
    char text[KX_TEXT_SIZE];
    for (int i = 0; i < n; ++i) {
      text[0] = '\0';
      // A page without an id still takes its slot, with an empty text, so that slot i stays page
      // i.
      if (storage.pageIds && i < storage.pageCount) {
        VDMCell cell{};
        GetCellRecord(static_cast<int16_t>(storage.pageIds[i]), row, column, &cell);
        GetCellAsString(&cell, text, localeId);
        text[KX_TEXT_SIZE - 1] = '\0';
      }
      keepText(list, i, text);
    }
  });
}

ScaleLabels* BuildContourLabels(GraphPtr graph, DataAccessor*, uint16_t, double) {
  using namespace kx;
  if (!graph) return nullptr;
  const ContourLook& contour = graph->look.contour;
  // Limited to kMaxBands because the value at index n, the upper bound of the last band, is read
  // below.
  const int n = std::min<int>(contour.nContourLevels, ContourLook::kMaxBands);
  if (n < 1) return nullptr;
  // The graph's value format is that of values shown against Y1.
  AxisDataRecord& y1 = *axisData(graph->dataLook, AxisId::y1);
  AdvFormatStruct format = y1.fmtDataText;
  const uint32_t localeId = GetGraphLCID(graph);
  return built(CreateScaleLabelsFor(n), [&](ScaleLabels& list) {
    const double lo = contour.levels[0], hi = contour.levels[n];
    for (int i = 0; i < n; ++i) {
      // The labels are spread evenly between the lowest and highest level, without reading those
      // between: 5 labels from 0 to 100 are 0, 25, 50, 75 and 100. The last takes `hi` itself,
      // free of rounding, and this also keeps a single label from dividing by zero.
      const double value = i == n - 1 ? hi : lo + i * (hi - lo) / (n - 1);
      char text[KX_TEXT_SIZE] = {};
      StdFormat(value, &format, y1.nDataTextFormat, text, localeId);
      text[KX_TEXT_SIZE - 1] = '\0';
      keepText(list, i, text);
    }
  });
}
