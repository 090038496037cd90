// Placing the legend beside the plot frame for the automatic layout, and fitting it again when a host asks.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/env.h"
#include "draw/generic/wrap.h"
#include "draw/line_breaks.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "graph/drawing_guard.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/highlights.h"
#include "kxsdk/layout.h"
#include "kxsdk/objects.h"
#include "kxsdk/settings.h"
#include "kxsdk/utf8.h"
#include "layout/layout_phases.h"
#include "layout/legend_placement.h"
#include "legend/legend.h"
#include "legend/name_lines.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int16_t kEdge = 16000;
constexpr uint16_t kResetTruncation = 251;

// The sizes a legend beside the frame may take: the width it is measured in (a left legend's first measure
// is narrower) and the width its labels are cut to, twice as wide when they may wrap.
constexpr int16_t kSideWidth = 8500, kLeftSideFirstWidth = 7500, kSideHeight = 20000;
constexpr int16_t kSideCut = 7500, kSideWrappedCut = 15000;
// The same for a legend under the frame, which is measured as wide as the page.
constexpr int16_t kBottomHeight = 8000;
constexpr uint32_t kBottomTallest = 8200;
constexpr int16_t kBottomCut = 4800, kBottomWrappedCut = 9600;

// A legend measured for one side: the grid and the outer size.
struct Measure {
  int16_t columns = 0, rows = 0;
  uint32_t width = 0, height = 0;
};

// Whether a legend beside the frame stands within the room between the titles and the footnote, in one
// column.
bool withinSideRoom(const Measure& m, int32_t room) { return m.columns <= 1 && int64_t{m.height} <= room; }

KxResult measureGrid(LayoutState& state, LegendInfo& info, int16_t widthLimit, int16_t heightLimit,
                     Measure& out) {
  Graph& graph = *state.graph;
  KX_TRY(MeasureLegendGrid(state.env, graph, *state.accessor, info, widthLimit, heightLimit,
                           &graph.look.legend.columns, &graph.legend.rows, &out.width, &out.height));
  out.columns = graph.look.legend.columns;
  out.rows = graph.legend.rows;
  return E00_OK;
}

// Shrinks the legend font towards the least autofit size by `numerator / denominator`; false when it is
// already there.
bool shrinkFont(LayoutState& state, long numerator, long denominator) {
  FontInst& font = state.graph->look.fonts.legendFont;
  const uint16_t least = GloGetMinAutofitSize();
  if (!legendMayShrink() || least >= font.pointSize || denominator <= 0) return false;
  font.pointSize = saturate<uint16_t>(std::max<long>(least, long(font.pointSize) * numerator / denominator));
  FontMapPointToVirtual(state.graph, &font, state.env, 0);
  return true;
}

// The length that cuts labels to what fits `deviceLength` in the font with the suffix: at least 3 characters.
uint16_t lengthWithin(LayoutState& state, TruncatedLabels which, int16_t deviceLength, const FontInst& font) {
  Graph& graph = *state.graph;
  char suffix[16] = {};
  uint16_t length = 0;
  (which == TruncatedLabels::groups ? GetGroupLabelTruncation : GetSeriesLabelTruncation)(&graph, &length,
                                                                                          suffix);
  // Compared signed: a suffix longer than the room leaves the least length, not a huge one.
  return uint16_t(std::max<int>(
      int(CalculateTruncationPoint(state.env, deviceLength, &font)) - int(strlen(suffix)), kLeastTruncation));
}

// The legend's texts as the entries list them before any cut.
using LegendNames = std::vector<std::string>;

LegendNames namesOf(const LegendInfo& info) {
  LegendNames names;
  for (int i = 0; i < info.count; ++i) names.emplace_back(info.labels[i] ? info.labels[i] : "");
  return names;
}

// Whether a name cut to `length` characters with `suffix` ends in a piece of the unit after a number
// (cutsAUnit).
bool cutEndsInAUnitPiece(const std::string& name, uint16_t length, const char* suffix) {
  char cut[KX_TEXT_SIZE] = {};
  std::strncpy(cut, name.c_str(), sizeof cut - 1);
  TruncateString(length, cut, suffix);
  const std::string_view shown(cut), ending(suffix);
  if (shown == name || !shown.ends_with(ending)) return false;
  std::string_view kept = shown.substr(0, shown.size() - ending.size());
  while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
  return cutsAUnit(name, kept.size());
}

// The cut length for `length` that keeps the names apart (lengthKeepingNamesApart) and cuts no name within
// the unit after a number: at 320 by 240 a house's meters read "EV charger," over "11 k...", eleven
// thousand, where "kW" was cut. Such a cut takes the longest shorter length that cuts no unit and keeps the
// names apart; where none does, the length stands.
uint16_t lengthKeepingUnits(const LegendNames& names, uint16_t length, const char* suffix) {
  const uint16_t apart = lengthKeepingNamesApart(names, length, suffix);
  const auto cutsOne = [&](uint16_t at) {
    return std::ranges::any_of(
        names, [&](const std::string& name) { return cutEndsInAUnitPiece(name, at, suffix); });
  };
  if (!cutsOne(apart)) return apart;
  for (int shorter = int{apart} - 1; shorter >= kLeastTruncation; --shorter)
    if (!cutsOne(uint16_t(shorter)) && lengthKeepingNamesApart(names, uint16_t(shorter), suffix) == shorter)
      return uint16_t(shorter);
  return apart;
}

// Cuts the series labels at `length`, or as much longer as keeps the names apart, or shorter where it would
// cut a unit (lengthKeepingUnits), and builds the entries again with them, the pieces of their later words
// kept or dropped as `later` says: kept while the legend is placed (placeLegend).
KxResult cutNamesTo(LayoutState& state, LegendInfo& info, const LegendNames& names, uint16_t length,
                    LaterPieces later = LaterPieces::kept) {
  Graph& graph = *state.graph;
  char suffix[16] = {};
  uint16_t old = 0;
  GetSeriesLabelTruncation(&graph, &old, suffix);
  setTruncationLength(state, TruncatedLabels::series, lengthKeepingUnits(names, length, suffix));
  FreeLegendEntries(graph, info);
  return BuildLegendEntries(state.env, graph, *state.accessor, info, 1, later);
}

// Cuts the series labels to what fits `width` virtual units, and builds the entries again with them.
KxResult truncateAndRebuild(LayoutState& state, LegendInfo& info, const LegendNames& names, int16_t width) {
  return cutNamesTo(state, info, names,
                    lengthWithin(state, TruncatedLabels::series, vdScaleWidth(state.env, width),
                                 state.graph->look.fonts.legendFont));
}

// An entry's font, as its highlight leaves it, and its text.
const FontInst& entryFont(Graph& graph, const LegendInfo& info, int i) {
  const LegendEntry& entry = info.entries[i];
  return *FixupIfLabelWasHilited(&graph, KX_OBJ_LEGEND_TEXT, entry.series, entry.group, info.font);
}
const char* entryText(const LegendInfo& info, int i) { return info.labels[i] ? info.labels[i] : ""; }

// The width a name has on one line in a legend beside the frame that stands no wider than such a legend may
// before it narrows (kSideWidest), in virtual units. A name that would stand wider breaks where it can: on
// one line, the euro's "EUR in USD" kept its legend 29 pixels wider than "EUR in" over "USD" at 480 by 360,
// and the plot it narrowed showed every second month.
int32_t oneLineRoom(const Graph& graph, const LegendInfo& info) {
  return oneColumnTextRoom(graph, info, int32_t{kSideWidest});
}

// The width in virtual units that holds lines `widest` device units wide: back in device units it must not
// fall short of the widest line, and a pixel more keeps a rounding of the box the devices break the names
// in from breaking them again.
int16_t wrapWidthHolding(const DrawEnv* env, int32_t widest) {
  int16_t wrap = dvScaleWidth(env, saturate<int16_t>(widest + 1));
  while (wrap < INT16_MAX && vdScaleWidth(env, wrap) < widest + 1) ++wrap;
  return wrap;
}

// The least width, in device units, at which one entry text wraps on at most two lines by the measure on
// which every device breaks it (nameLines), as twoLineWidth takes it for each text, where the lines of the
// others may take `most` and one line of a side legend `oneLine`; -1 when a line feed makes more lines.
int32_t twoLineWidthOf(const DrawEnv* env, const FontInst& font, const char* text, int32_t most,
                       int32_t oneLine) {
  const auto lines = [&](int32_t at) { return nominalLabelLines(env, font, text, at, 1).count; };
  int32_t hi = std::max(nominalTextExtent(env, font, text).width, 1);
  if (lines(hi) > 2) return -1;
  if (hi <= oneLine && lines(hi) == 1) return hi;
  // Where no break keeps its numbers with their words, a name stays on one line within the width that the
  // lines of the others may take: "Series 10" by "Series 9".
  const int32_t sound = soundTwoLineWidth(env, font, text);
  if ((sound > 0 && sound <= most) || hi <= most) return sound > 0 && sound <= most ? sound : hi;
  // The lines a greedy break makes only fall in number as the width grows.
  for (int32_t lo = 1; lo < hi;) {
    const int32_t mid = (lo + hi) / 2;
    if (lines(mid) <= 2)
      hi = mid;
    else
      lo = mid + 1;
  }
  // A name of two words stands on two lines however narrow: the lines' own width counts.
  return nominalLabelLines(env, font, text, hi, 1).widest();
}

// The least width, in virtual units, at which the entry texts wrap each on at most two lines by the measure
// on which every device breaks them (nameLines); 0 when a text holds a line feed that makes more. A name that
// fits on one line in a legend as wide as a side legend may stand (oneLineRoom), or within the width the
// other names take, stands on one ("Series 1", "Region 1"), and one that breaks keeps its numbers with
// their words where a break within the width a side legend is measured in does ("Region" over "1" and "2.0
// MW, 90" over "m rotor" were the narrowest breaks), or else stands on one line within that width.
int16_t twoLineWidth(LayoutState& state, const LegendInfo& info) {
  Graph& graph = *state.graph;
  DrawEnv* env = state.env;
  const int32_t most = std::abs(int32_t{vdScaleWidth(env, kSideWidth)});
  const int32_t oneLine = std::abs(int32_t{vdScaleWidth(env, saturate<int16_t>(oneLineRoom(graph, info)))});
  int32_t width = 1;
  for (int i = 0; i < info.count; ++i) {
    const int32_t each = twoLineWidthOf(env, entryFont(graph, info, i), entryText(info, i), most, oneLine);
    if (each < 0) return 0;
    width = std::max(width, each);
  }
  int32_t widest = 1;
  for (int i = 0; i < info.count; ++i)
    widest = std::max(widest, nameLines(env, entryFont(graph, info, i), entryText(info, i), width).widest());
  return wrapWidthHolding(env, widest);
}

// The cut lengths of series names to choose between: the shortest and the longest, and the length at which
// every name stands whole.
struct CutLengths {
  uint16_t shortest, longest, whole;
};

// A cut length one character longer than the longest name: no name is cut at it.
uint16_t wholeLength(const LegendNames& names) {
  uint32_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, CountUtf8Chars(name.c_str()));
  return saturate<uint16_t>(longest + 1);
}

// Whether a line of a cut name reads as a number alone: no letter before the cut mark ("21700 ..." under
// "Terminal voltage,"), which reads as another number. Any character past ASCII counts as a letter
// (isLetter), so a line of digits of another script is not taken for a number.
bool numberBeforeTheMark(std::string_view line, std::string_view suffix) {
  if (suffix.empty() || !line.ends_with(suffix)) return false;
  line.remove_suffix(suffix.size());
  return std::ranges::none_of(line, isLetter);
}

// How the entry texts, cut to a length, stand on the lines a narrowed legend gives them.
enum class CutFit {
  holds,        // Each on at most two lines within the width.
  numberAlone,  // So, but a line of a name reads as a number alone before the cut mark, or a number stands
                // parted from its unit on the next line.
  fails,        // A name takes more lines, or more than the width.
};

// Whether the last of the lines of a name is a number alone before the cut mark, or a line ends in a number
// whose unit starts the next (partsANumberFromItsUnit): a cut that the lines hold only so reads as another
// number, "Circulation pump 2900" over "rpm, motor bearing..." at 440 by 330, where a shorter cut keeps
// "2900 rpm" on one line.
bool misreadsANumber(Graph& graph, const char* text, const NominalLines& lines) {
  if (lines.count < 2) return false;
  if (partsANumberFromItsUnit(text, lines)) return true;
  char suffix[16] = {};
  GetSeriesLabelTruncation(&graph, nullptr, suffix);
  const NominalLine& last = lines.line[lines.count - 1];
  return numberBeforeTheMark(std::string_view(text + last.offset, last.length), suffix);
}

// The longest cut length from `lo` to `hi` at which `fit` (a CutFit of the names as cut) holds; 0 where none
// does. The lines hold more as the cut shortens, so the longest length at which they hold is found by
// halving; a number alone is not so ordered (a longer cut may pass it), so from that length down each is
// tried in turn.
template <class Fit>
KxResult longestCut(LayoutState& state, LegendInfo& info, const LegendNames& names, int lo, int hi,
                    const Fit& fit, uint16_t& out) {
  out = 0;
  int longest = lo - 1;
  for (int a = lo, b = hi; a <= b;) {
    const int mid = (a + b) / 2;
    KX_TRY(cutNamesTo(state, info, names, uint16_t(mid)));
    if (info.count < 1) return E00_OK;
    if (fit() != CutFit::fails) {
      longest = mid;
      a = mid + 1;
    } else {
      b = mid - 1;
    }
  }
  for (int length = longest; length >= lo; --length) {
    KX_TRY(cutNamesTo(state, info, names, uint16_t(length)));
    if (info.count < 1) return E00_OK;
    if (fit() == CutFit::holds) {
      out = uint16_t(length);
      return E00_OK;
    }
  }
  return E00_OK;
}

// The longest cut length from `lo` to `hi` at which each name stands on at most two lines within `widest`
// virtual units, none of them a number alone before the cut mark, and the least width at which it does
// (twoLineWidth); 0 and 0 where none does.
struct TwoLineCut {
  uint16_t length = 0;
  int16_t width = 0;
};
KxResult longestTwoLineCut(LayoutState& state, LegendInfo& info, const LegendNames& names, int lo, int hi,
                           int16_t widest, TwoLineCut& out) {
  out = {};
  Graph& graph = *state.graph;
  const auto fit = [&] {
    const int16_t two = twoLineWidth(state, info);
    if (two <= 0 || two > widest) return CutFit::fails;
    const int32_t room = std::abs(int32_t{vdScaleWidth(state.env, two)});
    for (int i = 0; i < info.count; ++i) {
      const LegendEntry& entry = info.entries[i];
      const FontInst& font =
          *FixupIfLabelWasHilited(&graph, KX_OBJ_LEGEND_TEXT, entry.series, entry.group, info.font);
      const char* text = info.labels[i] ? info.labels[i] : "";
      if (misreadsANumber(graph, text, nameLines(state.env, font, text, room))) return CutFit::numberAlone;
    }
    return CutFit::holds;
  };
  uint16_t length = 0;
  KX_TRY(longestCut(state, info, names, lo, hi, fit, length));
  if (info.count < 1 || length == 0) return E00_OK;
  out = {length, twoLineWidth(state, info)};
  return E00_OK;
}

// How each entry text stands within `width` virtual units as far as the raster devices ink them
// (inkedNameLines).
CutFit inkedFit(LayoutState& state, const LegendInfo& info, int16_t width) {
  Graph& graph = *state.graph;
  const int32_t room = inkedRoom(state.env, width);
  CutFit fit = CutFit::holds;
  for (int i = 0; i < info.count; ++i) {
    const LegendEntry& entry = info.entries[i];
    const FontInst& font =
        *FixupIfLabelWasHilited(&graph, KX_OBJ_LEGEND_TEXT, entry.series, entry.group, info.font);
    const char* text = info.labels[i] ? info.labels[i] : "";
    const NominalLines lines = inkedNameLines(state.env, font, text, room);
    if (lines.count > 2 || lines.widest() > room) return CutFit::fails;
    if (misreadsANumber(graph, text, lines)) fit = CutFit::numberAlone;
  }
  return fit;
}

// The longest cut length from `lo` to `hi` at which each name stands on two lines of `width` virtual units
// as the devices ink them, none of them a number alone before the cut mark; 0 where none does.
KxResult longestInkedCut(LayoutState& state, LegendInfo& info, const LegendNames& names, int lo, int hi,
                         int16_t width, uint16_t& out) {
  return longestCut(
      state, info, names, lo, hi, [&] { return inkedFit(state, info, width); }, out);
}

// The width that names narrowed to two lines may take: the side legend's, or as much as a sixteenth more
// where a name's first word, which no break parts, is that wide (virtual units). At 320 by 240 the
// porewater's "Methylmercury in the porewater (ng/l)" stood a pixel wider on two lines than the side's width,
// so every name stood on one line cut to eleven characters: "Dissolved o...", "Dissolved i..." and
// "Dissolved m..." read apart by one letter beside a legend with room below it.
//
// An entry that no cut shortens, as a stock chart's volume pane's, stands on its lines whatever the names'
// cut, and the legend is as wide as they are: the names may take two lines as wide as that entry's least
// two, where it stands on two at the width the entries wrap at now. At 320 by 240 two quarrying shares read
// "Pennine G..." and "Dolerite..." on one line each beside "Pennine shares traded" over "(thousand)", whose
// two lines stood wider than the side's width, so that no cut of the names held at that width.
int16_t twoLineLimit(LayoutState& state, const LegendInfo& info, const LegendNames& names) {
  const FontInst& font = *info.font;
  int32_t widest = 0;
  for (const std::string& name : names) {
    const std::vector<std::string_view> words = wordsOf(name);
    if (!words.empty()) widest = std::max(widest, splitterWidth(state.env, font, words.front()));
  }
  constexpr int16_t kWiderWord = kSideWidth / 16;
  const int16_t limit =
      std::clamp(wrapWidthHolding(state.env, widest), kSideWidth, int16_t(kSideWidth + kWiderWord));
  Graph& graph = *state.graph;
  DrawEnv* env = state.env;
  const int32_t most = std::abs(int32_t{vdScaleWidth(env, kSideWidth)});
  const int32_t oneLine = std::abs(int32_t{vdScaleWidth(env, saturate<int16_t>(oneLineRoom(graph, info)))});
  const int32_t now = std::abs(int32_t{vdScaleWidth(env, entryWrapWidth(env, graph, info))});
  int32_t uncut = 0;
  for (int i = 0; i < info.count && size_t(i) < names.size(); ++i) {
    const FontInst& each = entryFont(graph, info, i);
    const char* text = entryText(info, i);
    if (names[size_t(i)] != text || nominalLabelLines(env, each, text, now, 1).count > 2) continue;
    if (const int32_t two = twoLineWidthOf(env, each, text, most, oneLine); two > 0)
      uncut = std::max(uncut, nameLines(env, each, text, two).widest());
  }
  return uncut > 0 ? std::max(limit, wrapWidthHolding(env, uncut)) : limit;
}

// The width in virtual units of the lines that the entries no cut shortens (twoLineLimit) stand on at the
// width the entries wrap at now; 0 where there are none.
int16_t uncutEntriesWidth(LayoutState& state, const LegendInfo& info, const LegendNames& names) {
  Graph& graph = *state.graph;
  DrawEnv* env = state.env;
  const int32_t now = std::abs(int32_t{vdScaleWidth(env, entryWrapWidth(env, graph, info))});
  int32_t widest = 0;
  for (int i = 0; i < info.count && size_t(i) < names.size(); ++i) {
    const char* text = entryText(info, i);
    if (names[size_t(i)] == text)
      widest = std::max(widest, nameLines(env, entryFont(graph, info, i), text, now).widest());
  }
  return widest > 0 ? wrapWidthHolding(env, widest) : int16_t{0};
}

// Where a name loses words to the cut that wrapping allows ("Rotterdam diesel barge (USD/t)" in a side legend
// at 320 by 240), the other names need not lose theirs to the shorter cut of names on one line: the names are
// cut at the longest length from `cuts` at which each stands on at most two lines within the width a side
// legend is measured in, and wrap there. At 320 by 240 that long name cut them all on one line, to "Brent
// cru..." and "Freight i...", where "Brent crude" over "spot" and "Freight" over "index" stood whole, with
// the room below the legend bare. The legend's wrap width stays 0 where no such length holds. The cut that
// wrapping allows counts the characters of a nominal width, not what two lines hold: the names then keep as
// many more characters, up to whole, as two lines of the width found hold, so that the legend stands no
// wider for them. At 320 by 240 two cultures read "E. coli K-12, minima..." and "B. subtilis 168, bro...",
// where those lines held "minimal s..." and "broth...".
//
// Those lines are still broken by the nominal measure, which counts small text about a fifth wider than the
// devices draw it: at 320 by 240 a house's meters read "Air-to-water" over "heat pu..." and "Rooftop" over
// "solar, 5.6 k...", with a band of bare cell right of the names. The names then keep as many more
// characters again as two lines of that width hold as far as the raster devices ink them (inkedNameLines),
// and stand on those lines, in cells as wide as the nominal lines took: the legend and the plot keep their
// sizes.
KxResult cutOverTwoLines(LayoutState& state, LegendInfo& info, const LegendNames& names, CutLengths cuts,
                         Measure& m) {
  TwoLineCut best, longer;
  KX_TRY(longestTwoLineCut(state, info, names, cuts.shortest + 1, int(cuts.longest) - 1,
                           twoLineLimit(state, info, names), best));
  // Where names that differ only late keep apart at one length on one line and wrapped alike, and no cut
  // holds within that limit, that length is tried on two lines as wide as an entry that no cut shortens
  // stands now, so that the legend grows no wider for them. At 320 by 240 two bidding zones' prices read
  // "price, D..." and "price, F..." beside "Energy traded, DE-LU" over "(TWh)", in a legend of half the
  // picture.
  if (info.count >= 1 && best.length == 0 && cuts.shortest == cuts.longest) {
    const int16_t standing = uncutEntriesWidth(state, info, names);
    if (standing > twoLineLimit(state, info, names))
      KX_TRY(longestTwoLineCut(state, info, names, cuts.longest, cuts.longest, standing, best));
  }
  if (info.count < 1 || best.length == 0) return E00_OK;
  KX_TRY(longestTwoLineCut(state, info, names, best.length + 1, cuts.whole - 1, best.width, longer));
  if (info.count < 1) return E00_OK;
  if (longer.length > 0) best.length = longer.length;
  Graph& graph = *state.graph;
  KX_TRY(cutNamesTo(state, info, names, best.length));
  if (info.count < 1) return E00_OK;
  graph.legend.placed.wrapWidth = best.width;
  int16_t textWidth = 0;
  KX_TRY(legendTextWidth(state.env, graph, info, textWidth));
  uint16_t inked = 0;
  KX_TRY(longestInkedCut(state, info, names, best.length + 1, cuts.whole - 1, textWidth, inked));
  if (info.count < 1) return E00_OK;
  graph.legend.placed.inkedWidth = inked > 0 ? textWidth : int16_t{0};
  KX_TRY(cutNamesTo(state, info, names, inked > 0 ? inked : best.length));
  if (info.count < 1) return E00_OK;
  return measureGrid(state, info, kSideWidth, kSideHeight, m);
}

// A side legend whose wrapped names still stand wider than it may, where they wrap at a width wider than
// the cut of names that do not wrap: the names wrap at the width of the legend's sample text, which at the
// least font a small picture takes is itself wider than the side's limit, so the longer cut that wrapping
// allows only made the lines wrap, and the legend took half the picture (at 320 by 240 a Gantt chart's
// legend 144 pixels, its plot 50). The longer cut is meant for names on two lines: where that cut leaves
// every name whole and each stands on two lines no wider than the width a side legend is measured in, the
// names wrap at the least width that keeps each on two lines and keep their words ("Silicon" over "signal
// diode", where names cut as unwrapped read "Silicon s..." and "Silicon c..."), and the legend stands no
// wider than those lines. Otherwise, where a name loses words to a cut anyway, the names are cut again as
// names that do not wrap are, still kept apart, and the wrapped cut comes back where that leaves the legend
// no narrower. Where the sample is narrower, as at 640 by 480, names broken over two lines keep their words.
KxResult narrowSideLegend(LayoutState& state, LegendInfo& info, const LegendNames& names, Measure& m) {
  bool whole = true;
  for (int i = 0; whole && i < info.count; ++i)
    whole = names[size_t(i)] == (info.labels[i] ? info.labels[i] : "");
  const int16_t two = whole ? twoLineWidth(state, info) : int16_t{0};
  if (two > 0 && two <= kSideWidth) {
    state.graph->legend.placed.wrapWidth = two;
    return measureGrid(state, info, kSideWidth, kSideHeight, m);
  }
  Graph& graph = *state.graph;
  uint16_t wrapped = 0;
  GetSeriesLabelTruncation(&graph, &wrapped, nullptr);
  const Measure before = m;
  KX_TRY(truncateAndRebuild(state, info, names, kSideCut));
  if (info.count < 1) return E00_OK;
  uint16_t oneLine = 0;
  GetSeriesLabelTruncation(&graph, &oneLine, nullptr);
  // Names whole that stand wider on two lines than a side legend may lose words to a cut as well, and are cut
  // over two lines as names a first cut shortened are: at 480 by 360 two shares read "Northbridge Ren..." on
  // one line, where at 427 by 320, shortened first, they read "Northbridge" over "Renewable Holding...".
  KX_TRY(cutOverTwoLines(state, info, names, {oneLine, wrapped, wholeLength(names)}, m));
  if (info.count < 1 || graph.legend.placed.wrapWidth > 0) return E00_OK;
  KX_TRY(cutNamesTo(state, info, names, oneLine));
  if (info.count < 1) return E00_OK;
  KX_TRY(measureGrid(state, info, kSideWidth, kSideHeight, m));
  if (m.width < before.width) return E00_OK;
  KX_TRY(cutNamesTo(state, info, names, wrapped));
  if (info.count < 1) return E00_OK;
  return measureGrid(state, info, kSideWidth, kSideHeight, m);
}

// The side legend narrowed (narrowSideLegend), unless it stood within the room between the titles and the
// footnote before it narrowed and the narrower one does not: then it stays as it was. At 320 by 240 six modes
// of travel, each of at most 19 characters, narrowed to two lines each stood taller than the room, gave way
// over two columns and were cut to "Car or va..." and "Bicycle o...", in a legend wider than the names
// whole on one line took.
KxResult narrowWithinRoom(LayoutState& state, LegendInfo& info, const LegendNames& names,
                          std::optional<int32_t> room, Measure& m) {
  Graph& graph = *state.graph;
  const Measure unnarrowed = m;
  uint16_t unnarrowedCut = 0;
  GetSeriesLabelTruncation(&graph, &unnarrowedCut, nullptr);
  KX_TRY(narrowSideLegend(state, info, names, m));
  if (info.count < 1 || !room || withinSideRoom(m, *room) || !withinSideRoom(unnarrowed, *room))
    return E00_OK;
  graph.legend.clearPlacedLines();
  KX_TRY(cutNamesTo(state, info, names, unnarrowedCut));
  if (info.count < 1) return E00_OK;
  return measureGrid(state, info, kSideWidth, kSideHeight, m);
}

// How a legend is measured for its side, and the room it keeps within when it gives way.
struct LegendRoom {
  int16_t widthLimit, heightLimit;
  int16_t columns;       // Asked for at each measure.
  int maxColumns;        // The most it may spread over before it gives way.
  int32_t height;        // The most it may take.
  int16_t unwrappedCut;  // The width that labels which do not wrap are cut to: the least a cut leaves.
  int32_t width;         // The most it may take across where it spreads over columns.
};

// A legend beside the frame that spreads over columns takes no more than half the width of the room it is
// laid out in, so that the plot and its scale keep the other half.
constexpr int kSideColumnsShare = 2;

KxResult measureFor(LayoutState& state, LegendInfo& info, const LegendRoom& fit, Measure& m) {
  Graph& graph = *state.graph;
  graph.look.legend.columns = fit.columns;
  graph.legend.rows = 0;
  return measureGrid(state, info, fit.widthLimit, fit.heightLimit, m);
}

// The legend measured again with its series labels cut to `length`.
KxResult measureCutTo(LayoutState& state, LegendInfo& info, const LegendNames& names, const LegendRoom& fit,
                      uint16_t length, Measure& m) {
  KX_TRY(cutNamesTo(state, info, names, length));
  if (info.count < 1) return E00_OK;
  return measureFor(state, info, fit, m);
}

// A legend taller than its room (beside the frame, the room between the texts of the titles and of the
// footnote; under it, the height it is measured for), or beside the frame over more than one column, would
// print over other texts or take the plot's room: it gives way. Its labels are cut as little further as keeps
// it within the room, though no shorter than the labels of a legend that does not wrap are cut; where that
// length still does not hold it, its grid keeps within the room's height as its outer box, over as many
// columns as the picture's width holds, and the entries beyond those are left out.
KxResult giveWayToRoom(LayoutState& state, LegendInfo& info, const LegendNames& names, const LegendRoom& fit,
                       Measure& m) {
  const auto fits = [&] { return m.columns <= fit.maxColumns && int64_t{m.height} <= fit.height; };
  if (fits() || info.pieTotal) return E00_OK;
  Graph& graph = *state.graph;
  // The space between entries whose texts break over lines gives way first: the texts are cut no shorter
  // for it than a legend without it cuts them.
  graph.legend.placed.closeEntries = true;
  KX_TRY(measureFor(state, info, fit, m));
  if (fits()) return E00_OK;
  if (legendMayTruncate()) {
    uint16_t longest = 0;
    GetSeriesLabelTruncation(&graph, &longest, nullptr);
    const uint16_t shortest = std::min(
        longest, lengthWithin(state, TruncatedLabels::series, vdScaleWidth(state.env, fit.unwrappedCut),
                              graph.look.fonts.legendFont));
    uint16_t best = 0;
    for (int lo = shortest, hi = int(longest) - 1; lo <= hi;) {
      const int mid = (lo + hi) / 2;
      KX_TRY(measureCutTo(state, info, names, fit, uint16_t(mid), m));
      if (info.count < 1) return E00_OK;
      if (fits()) {
        best = uint16_t(mid);
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    KX_TRY(measureCutTo(state, info, names, fit, best > 0 ? best : shortest, m));
    if (info.count < 1 || fits()) return E00_OK;
  }
  // The grid within the room: lowered by a row's height at a time until the margins fit too, and no wider
  // than the room's width holds columns with their margins and the spaces between them. At 333 by 201 forty
  // names spread over four columns across the whole picture, and the plot with its scale stood beyond the
  // picture's right edge; the entries that the grid does not hold are left out.
  Box& outer = graph.layout.superFrame;
  const Box kept = outer;
  const ScopeExit restore([&] { outer = kept; });
  const int cell = std::max<int>(graph.legend.cellHeight, 1);
  const int across = std::max<int>(graph.legend.cellWidth, 1);
  const auto narrowed = [&] {
    if (int64_t{m.width} <= fit.width) return false;
    // The outer size of c columns: c cells, the side margin, and 85 units and 75 more between and about them.
    const int32_t margins = int32_t(m.width) - m.columns * (across + 85);
    const int columns = std::max<int>(1, (fit.width - margins) / (across + 85));
    if (columns >= m.columns) return false;
    outer.right = saturate<int16_t>(int32_t{outer.left} + columns * across);
    return true;
  };
  for (int32_t limit = fit.height; limit > cell && int64_t{m.height} > fit.height; limit -= cell) {
    outer.bottom = saturate<int16_t>(int32_t{outer.top} - limit);
    KX_TRY(measureFor(state, info, fit, m));
  }
  if (narrowed()) KX_TRY(measureFor(state, info, fit, m));
  return E00_OK;
}

// Under the frame the legend keeps within `room`, what the frame's least height and the labels beneath it
// leave, and no taller than a legend there ever stands: it shrinks towards the least font size first, then
// gives way as any legend too tall for its room does.
KxResult giveWayUnderTheFrame(LayoutState& state, LegendInfo& info, const LegendNames& names, int32_t room,
                              int16_t outerWidth, Measure& m) {
  const int32_t tallest = std::clamp<int32_t>(room, 0, int32_t{kBottomTallest});
  const LegendRoom fit{outerWidth,
                       kBottomHeight,
                       info.count,
                       info.count,
                       tallest,
                       kBottomCut,
                       std::numeric_limits<int32_t>::max()};
  if (int64_t{m.height} > tallest && tallest > 0 && shrinkFont(state, tallest, long(m.height)))
    KX_TRY(measureFor(state, info, fit, m));
  return giveWayToRoom(state, info, names, fit, m);
}

}  // namespace

uint16_t CalculateTruncationPoint(DrawEnv* env, int16_t length, const FontInst* font) {
  // Measured by each device's own text, a 3D scatter's names of 30 characters at 320 by 240 were cut at 21
  // characters on the bitmap, 17 on cairo and 26 in the SVG, and the cube stood in another box on each.
  const int32_t width = faceLength(env, *font, "a");
  return width > 0 ? saturate<uint16_t>(length / width) : 255;
}

namespace {
// The characters that two texts begin with alike.
int sharedLeadingCharacters(std::string_view a, std::string_view b) {
  int characters = 0;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
    if ((static_cast<unsigned char>(a[i]) & 0xC0) != 0x80) ++characters;
  return characters;
}
}  // namespace

uint16_t lengthKeepingNamesApart(const std::vector<std::string>& names, uint16_t length, const char* suffix) {
  std::map<std::string, std::vector<std::string_view>> byCut;
  for (const std::string& name : names) {
    char cut[KX_TEXT_SIZE] = {};
    std::strncpy(cut, name.c_str(), sizeof cut - 1);
    TruncateString(length, cut, suffix);
    byCut[cut].push_back(name);
  }
  int needed = length;
  for (auto& [cut, alike] : byCut) {
    // Of names sorted, each shares the most leading characters with a neighbour.
    std::sort(alike.begin(), alike.end());
    for (size_t i = 1; i < alike.size(); ++i)
      if (alike[i] != alike[i - 1])
        needed = std::max(needed, sharedLeadingCharacters(alike[i], alike[i - 1]) + 1);
  }
  return saturate<uint16_t>(needed);
}

void setTruncationLength(LayoutState& state, TruncatedLabels which, uint16_t length) {
  Graph& graph = *state.graph;
  const bool groups = which == TruncatedLabels::groups;
  char suffix[16] = {};
  uint16_t old = 0;
  (groups ? GetGroupLabelTruncation : GetSeriesLabelTruncation)(&graph, &old, suffix);
  (groups ? SetGroupLabelTruncation : SetSeriesLabelTruncation)(&graph, length, suffix);
  if (!state.accessor) return;
  if (groups)
    state.accessor->groupTruncation.length = graph.look.groupTruncation.length;
  else
    state.accessor->seriesTruncation.length = graph.look.seriesTruncation.length;
}

uint16_t applyTruncation(LayoutState& state, TruncatedLabels which, int16_t deviceLength,
                         const FontInst& font) {
  const uint16_t n = lengthWithin(state, which, deviceLength, font);
  setTruncationLength(state, which, n);
  return n;
}

KxResult placeLegend(LayoutState& state, int16_t side, std::optional<int32_t> sideRoom) {
  Graph& graph = *state.graph;
  DataAccessor& acc = *state.accessor;
  graph.legend.clearPlacedLines();
  if (legendMayTruncate()) {
    SetSeriesLabelTruncation(&graph, kResetTruncation, nullptr);
    acc.seriesTruncation.length = graph.look.seriesTruncation.length;
  }
  LegendInfo info;
  const ScopeExit done([&] {
    // A recalculated legend's texts lean towards their swatch.
    if (state.recalculatingLegend) {
      const SwatchPosition p = graph.legend.swatchPosition;
      graph.look.fonts.legendFont.hAlign = p == SwatchPosition::left    ? KX_TEXT_LEFT
                                           : p == SwatchPosition::right ? KX_TEXT_RIGHT
                                                                        : KX_TEXT_CENTER;
    }
    FreeLegendEntries(graph, info);
    graph.legend.laidOut = 1;
  });
  // Placed on the names with the pieces of later words that their cuts leave (LaterPieces::kept), the
  // legend keeps the size and the cut lengths it had before the names drawn dropped them.
  KxResult code = BuildLegendEntries(state.env, graph, acc, info, 1, LaterPieces::kept);
  if (code != E00_OK || info.count < 1) return code;  // Nothing to list leaves the box where it is.
  const LegendNames names = namesOf(info);
  if (info.pieTotal) graph.legend.swatchPosition = SwatchPosition::left;

  const Box frame = graph.look.boxPlotFrame;
  Box& box = graph.look.legend.boxLegend;
  const bool wrap = legendMayWrap();
  Measure m;
  if (side == 0 || side == 1) {
    graph.look.legend.columns = 1;
    graph.legend.rows = 0;
    KX_TRY(measureGrid(state, info, side == 0 ? kSideWidth : kLeftSideFirstWidth, kSideHeight, m));
    if (m.rows < info.count && shrinkFont(state, m.rows, info.count + 2))
      KX_TRY(measureGrid(state, info, kSideWidth, kSideHeight, m));
    if (m.width > kSideWidest && shrinkFont(state, kSideWidest, long(m.width)))
      KX_TRY(measureGrid(state, info, kSideWidth, kSideHeight, m));
    if (legendMayTruncate() && m.width > kSideWidest) {
      KX_TRY(truncateAndRebuild(state, info, names, wrap ? kSideWrappedCut : kSideCut));
      if (info.count < 1) return E00_OK;
      KX_TRY(measureGrid(state, info, kSideWidth, kSideHeight, m));
      if (wrap && m.width > kSideWidest && legendWrapWidth(state.env, graph, info) > kSideCut) {
        KX_TRY(narrowWithinRoom(state, info, names, sideRoom, m));
        if (info.count < 1) return E00_OK;
      }
    }
    if (sideRoom) {
      const int32_t half = (state.outer.right - state.outer.left) / kSideColumnsShare;
      KX_TRY(
          giveWayToRoom(state, info, names, {kSideWidth, kSideHeight, 1, 1, *sideRoom, kSideCut, half}, m));
      if (info.count < 1) return E00_OK;
    }
    const int W = int(m.width), H = int(m.height);
    if (side == 0) {
      box.right = saturate<int16_t>(state.outer.right);
      box.left = saturate<int16_t>(std::max(box.right - W, -int(kEdge)));
    } else {
      box.left = saturate<int16_t>(state.outer.left);
      box.right = saturate<int16_t>(std::min(box.left + W, int(kEdge)));
    }
    const int frameHeight = frame.top - frame.bottom;
    const int top = std::min(frame.top - int(std::floor((frameHeight - H) / 2.0)), int(kEdge));
    box.top = saturate<int16_t>(top);
    box.bottom = saturate<int16_t>(std::max(top - H, -int(kEdge)));
    graph.legend.nLegendLayout = side == 0 ? LegendSide::right : LegendSide::left;
  } else if (side == 2) {
    const int16_t outerWidth = saturate<int16_t>(state.outer.right - state.outer.left);
    const auto fullWidth = [&] {
      graph.look.legend.columns = info.count;
      graph.legend.rows = 0;
      return measureGrid(state, info, outerWidth, kBottomHeight, m);
    };
    KX_TRY(fullWidth());
    if ((m.rows > 2 || m.rows * m.columns < info.count) && shrinkFont(state, m.rows, info.count + 2))
      KX_TRY(fullWidth());
    if (legendMayTruncate() && (m.rows > 2 || m.rows * m.columns < info.count || m.height > kBottomTallest)) {
      KX_TRY(truncateAndRebuild(state, info, names, wrap ? kBottomWrappedCut : kBottomCut));
      if (info.count < 1) return E00_OK;
      KX_TRY(fullWidth());
    }
    if (sideRoom) {
      KX_TRY(giveWayUnderTheFrame(state, info, names, *sideRoom, outerWidth, m));
      if (info.count < 1) return E00_OK;
    }
    const int W = int(m.width), H = int(m.height);
    const int bottom = state.outer.bottom;
    const int frameWidth = frame.right - frame.left;
    const int left = std::max(frame.left + int(std::floor((frameWidth - W) / 2.0)), -int(kEdge));
    box.bottom = saturate<int16_t>(bottom);
    box.left = saturate<int16_t>(left);
    box.top = saturate<int16_t>(std::min(bottom + H, int(kEdge)));
    box.right = saturate<int16_t>(std::min(left + W, int(kEdge)));
    graph.legend.nLegendLayout = LegendSide::bottom;
  }
  return code;
}

// The layout state of a placement outside a layout run: the outer layout box is the graph's own.
LayoutState placementState(DrawEnv* env, Graph& graph, DataAccessor* accessor) {
  LayoutState state;
  state.env = env;
  state.graph = &graph;
  state.accessor = accessor;
  const Box& outer = graph.layout.superFrame;
  state.outer = state.free = state.committed = {outer.left, outer.top, outer.right, outer.bottom};
  return state;
}

// The cut of the names and the lines they stand on at which the cells measure on `env` as the layout stored
// them (recoverLegendLines).
KxResult recoverPlacedLines(DrawEnv* env, Graph& graph, DataAccessor& accessor, LegendInfo& info) {
  LegendState& legend = graph.legend;
  const int16_t cellWidth = legend.cellWidth, cellHeight = legend.cellHeight;
  if (!legend.laidOut || cellWidth == 0 || cellHeight == 0 || info.count < 1 || info.pieTotal ||
      !legendMayWrap())
    return E00_OK;
  LayoutState state = placementState(env, graph, &accessor);
  int16_t w = 0, h = 0;
  const auto measure = [&](const LegendState::PlacedLines& placed) -> KxResult {
    legend.placed = placed;
    for (LegendInfo::Measured& m : info.measured) m.valid = false;
    return MeasureLegendCell(graph, env, info, &w, &h);
  };
  KX_TRY(measure({}));  // Which also sizes the swatches.
  if (w == cellWidth && h == cellHeight) return E00_OK;
  const LegendNames names = namesOf(info);
  uint16_t uncut = 0;
  GetSeriesLabelTruncation(&graph, &uncut, nullptr);
  // The cuts are tried on the names as the placement measured them (placeLegend), with the pieces of later
  // words that the names drawn drop; the cut found is then built as drawn.
  // A legend beside the frame may have been narrowed to two lines, and its names then set on the lines the
  // devices ink within its cells' text width.
  const SwatchPosition p = swatchPositionOf(graph);
  const bool narrows = legend.nLegendLayout == LegendSide::right || legend.nLegendLayout == LegendSide::left;
  const bool beside = p == SwatchPosition::left || p == SwatchPosition::right;
  const int16_t inked =
      narrows && beside ? saturate<int16_t>(cellWidth - 8 * info.swatchWidth / 3) : int16_t{0};
  // The longest cut at which the cells measure as stored on lines the nominal measure breaks, and the
  // longest at which they do on the lines the devices ink. Cells of inked lines are as wide as stored
  // whatever the cut, so those lines count only where a shorter cut narrowed to two lines measured as
  // wide, as the placement measured the width it set them in.
  struct Found {
    int length = 0;
    LegendState::PlacedLines placed;
  } nominal, onInk;
  bool narrowedAsWide = false;
  for (int length = wholeLength(names); length >= kLeastTruncation; --length) {
    KX_TRY(cutNamesTo(state, info, names, uint16_t(length)));
    if (info.count < 1) return E00_OK;
    const int16_t two = narrows ? twoLineWidth(state, info) : int16_t{0};
    for (const bool close : {false, true}) {
      KX_TRY(measure({0, close, 0}));
      if (w == cellWidth && h == cellHeight && nominal.length == 0) nominal = {length, legend.placed};
      if (two > 0) {
        KX_TRY(measure({two, close, 0}));
        if (w == cellWidth && onInk.length > length) narrowedAsWide = true;
        if (w == cellWidth && h == cellHeight && nominal.length == 0) nominal = {length, legend.placed};
      }
      if (inked > 0 && onInk.length == 0) {
        KX_TRY(measure({two > 0 ? two : inked, close, inked}));
        if (w == cellWidth && h == cellHeight) onInk = {length, legend.placed};
      }
    }
    // A cut measured as stored on nominal lines before any on inked lines is the placement's; inked lines
    // with a shorter cut narrowed as wide are.
    if ((nominal.length > 0 && onInk.length == 0) || narrowedAsWide) break;
  }
  // The placement sets names on inked lines only at a longer cut than the one its nominal lines took, so a
  // cut that measures as stored on both kinds of lines was set on the nominal ones: names cut back to a word
  // ("Air-to-water..." at several cuts) let a shorter cut narrow as wide without any inked lines.
  const bool inkedLonger = onInk.length > 0 && onInk.length != nominal.length;
  const Found found = inkedLonger && narrowedAsWide ? onInk : nominal;
  if (found.length == 0) {
    legend.clearPlacedLines();
    return cutNamesTo(state, info, names, uncut, LaterPieces::dropped);
  }
  legend.placed = found.placed;
  return cutNamesTo(state, info, names, uint16_t(found.length), LaterPieces::dropped);
}

void recoverLegendLines(DrawEnv* env, Graph& graph) {
  if (!graph.legend.placed.unknown) return;
  graph.legend.clearPlacedLines();
  if (!graph.legend.laidOut || !(graph.look.legend.wLegendFlags & kLegendShown) || graph.legend.suppressed)
    return;
  const Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  if (AccBindPath(graph.look.type.nGraphType, &graph.look, &graph.dataLook, acc.get(), &graph.storage) !=
      E00_OK)
    return;
  LegendInfo info;
  const ScopeExit release([&] {
    FreeLegendEntries(graph, info);
    AccUnBindPath(&graph.look, &graph.dataLook, acc.get(), &graph.storage);
  });
  if (BuildLegendEntries(env, graph, *acc, info, 1, LaterPieces::dropped) == E00_OK && info.count > 0)
    recoverPlacedLines(env, graph, *acc, info);
}

}  // namespace kx

using namespace kx;

KxResult PlaceDefaultLegend(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t side) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  // A legend sized to texts that the device measures as taking no room would fit no picture.
  if (!env->measuresTexts()) return E00_FATAL_ERROR;
  LayoutState state = placementState(env, *graph, accessor);
  return placeLegend(state, side);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

void RecalcLegend(DrawEnv* env, GraphPtr graph) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || refusedWhileDrawn(graph)) return;
  // A legend fitted to texts that the device measures as taking no room would fit no picture.
  if (!env->measuresTexts()) return;
  const DrawingScope laying(graph);
  Graph& g = *graph;
  DEClearFontSlot(env);
  const ScopeExit done([&] { g.legend.laidOut = 1; });
  const LegendSide placed = g.legend.nLegendLayout;
  if (placed == LegendSide::right || placed == LegendSide::left || placed == LegendSide::bottom) {
    const int16_t side = placed == LegendSide::right  ? PDE_SIDE_RIGHT
                         : placed == LegendSide::left ? PDE_SIDE_LEFT
                                                      : PDE_SIDE_BOTTOM;
    placeDefaultElements(env, g, PDE_LEGEND, side, true);
    return;
  }
  const Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  if (AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, acc.get(), &g.storage) != E00_OK) return;
  LegendInfo info;
  const ScopeExit release([&] {
    FreeLegendEntries(g, info);
    AccUnBindPath(&g.look, &g.dataLook, acc.get(), &g.storage);
  });
  if (BuildLegendEntries(env, g, *acc, info, 1, LaterPieces::dropped) != E00_OK || info.count < 1) return;
  Box& box = g.look.legend.boxLegend;
  uint32_t w = 0, h = 0;
  if (MeasureLegendGrid(env, g, *acc, info, saturate<int16_t>(xWidthOfBox(&box) + 500),
                        saturate<int16_t>(box.top + 16000), &g.look.legend.columns, &g.legend.rows, &w,
                        &h) != E00_OK)
    return;
  const int W = int(std::min<uint32_t>(w, 2 * kEdge)), H = int(std::min<uint32_t>(h, 2 * kEdge));
  int right = box.left + W;
  if (right > kEdge) {
    right = kEdge;
    box.left = saturate<int16_t>(kEdge - W);
  }
  box.right = saturate<int16_t>(right);
  int bottom = box.top - H;
  if (bottom < -kEdge) {
    bottom = -kEdge;
    box.top = saturate<int16_t>(-kEdge + H);
  }
  box.bottom = saturate<int16_t>(bottom);
} catch (const std::bad_alloc&) {
}
