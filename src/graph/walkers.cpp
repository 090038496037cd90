// Hosts count on the order of these lists, since a callback knows a look only by its index.
#include "graph/walkers.h"

#include <optional>

#include "graph/anode.h"
#include "graph/graph.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Hands looks to a visitor until it answers false.
template <class Inst>
class Walk {
 public:
  using Visitor = FunctionRef<bool(Inst*)>;

  Walk(Reach reach, Visitor visitor) : reach_(reach), visitor_(visitor) {}

  bool forHost() const { return reach_ == Reach::hostWalk; }
  bool stopped() const { return stopped_; }

  // Passes the looks from left to right. Once the visitor has answered false, the remaining ones
  // are still expanded but pass does nothing with them.
  template <class... Looks>
  void visit(Looks&... looks) {
    (pass(looks), ...);
  }

  // The elements, or these members of each. By index, because a visitor may resize the array.
  template <class Array, class... Members>
  void visitEach(Array& array, Members... members) {
    using std::begin, std::end;
    // The length is worked out afresh at each test, so elements that a visitor appends are visited
    // and elements it removes are not touched.
    const auto has = [&](ptrdiff_t index) { return !stopped_ && index < end(array) - begin(array); };
    for (ptrdiff_t index = 0; has(index); ++index) {
      // Members are taken element by element: with two members the order is first of 0, second of
      // 0, first of 1, and so on. The bound is tested again before each member, since the visit to
      // the one before may have shortened the array.
      if constexpr (sizeof...(members) == 0) pass(begin(array)[index]);
      ((has(index) ? pass(begin(array)[index].*members) : void()), ...);
    }
  }

  template <class Array, class... Members>
  void visitEachPresent(Array& array, Members... members) {
    // While this is set, null looks never reach the visitor and so take up no index. The setting
    // must end with this call, because the lists that follow count their empty slots.
    const ScopedValue skipping(skipsEmpty_, true);
    visitEach(array, members...);
  }

  // Only the text kinds have a second look.
  using Pointer = Cloned<Owning<Inst>>;
  // Goes from the head along pPrev, handing over the first look of each node and then the second
  // one of a text node. The link is read after the visitor returns, so a visitor must not free the
  // node it is on unless it also stops the walk.
  void visitAnnotations(Graph& graph, Pointer anode::*look, Pointer AnodeText::*second = nullptr) {
    for (anode* node = graph.anodeMaster.head; node; node = node->pPrev) {
      pass(node->*look);
      if (second && !stopped_ && isTextKind(node->nodeType)) pass(node->text.*second);
      if (stopped_) return;
    }
  }

 private:
  // A null look is normally handed over as null, which is how an empty slot keeps its index in a
  // host walk. After a stop nothing more is passed, so the list functions need no tests of their
  // own between visits.
  void pass(Inst* look) {
    if (!stopped_ && (look || !skipsEmpty_)) stopped_ = !visitor_(look);
  }
  // These overloads let one list mix looks held by value with looks held by pointer. A look held
  // by value is never null.
  void pass(Inst& look) { pass(&look); }
  void pass(const Pointer& look) { pass(look.get()); }

  Reach reach_;
  Visitor visitor_;
  bool skipsEmpty_ = false;
  bool stopped_ = false;
};

// The order of the statements is the numbering that callbacks see, so a new font put in the middle
// shifts the index of everything after it.
void list(Graph& graph, Walk<FontInst>& walk) {
  Look& look = graph.look;
  TextFonts& fonts = look.fonts;
  walk.visitEach(look.aWallLabel, &WallLabelRec::font);
  walk.visitEach(look.textChart.boxes, &TCBoxStruct::font);
  walk.visitEach(look.series.records, &LookSerDepLook::font);
  walk.visitAnnotations(graph, &anode::pFont);
  walk.visit(look.storedLook.spareFont);
  for (const auto font : kNumberedTextFonts) walk.visit(fonts.*font);
  walk.visit(look.textChart.spareFont, graph.anodeMaster.defaultFont);
  walk.visitEach(graph.axisQuality, &AxisQuality::labelFont);
  walk.visit(fonts.y3TitleFont, fonts.y4TitleFont, fonts.y3LabelFont, fonts.y4LabelFont);
  walk.visitEachPresent(graph.levelAxis.fonts);
  walk.visitEachPresent(graph.dataLook.vaHighLight, &HiLiteItem::pFont);
  walk.visitEach(graph.alerts.fonts);
  walk.visit(graph.equalizer.font);
  // WalkFonts never reaches this font. Its border still gets to hosts, through listGaugeLines.
  if (!walk.forHost()) walk.visit(graph.gauge.font);
}

// Without the fonts' backgrounds.
void list(Graph& graph, Walk<AreaInst>& walk) {
  Look& look = graph.look;
  GaugeLook& gauge = graph.gauge;
  walk.visitEach(look.textChart.boxes, &TCBoxStruct::area, &TCBoxStruct::area2);
  walk.visitEach(look.apAreaSlot);
  // A host walk meets the highlight areas twice: here with the empty ones as null, and again
  // further down without them. With three highlights of which one has no area, this visit uses
  // three indexes and the later one two.
  if (walk.forHost()) walk.visitEach(graph.dataLook.vaHighLight, &HiLiteItem::pArea);
  walk.visitEach(look.series.apSeriesArea);
  walk.visitAnnotations(graph, &anode::pArea, &AnodeText::pArea2);
  walk.visit(look.textChart.spareArea, graph.anodeMaster.defaultArea);
  for (AxisQuality& quality : graph.axisQuality) {
    walk.visitEach(quality.zoneArea);
    walk.visitEach(quality.bandArea);
  }
  walk.visit(graph.qualityInfo.arOutline, gauge.faceArea, gauge.trackArea, gauge.bezelArea, gauge.hubArea);
  walk.visitEach(gauge.bands, &GaugeBand::area);
  walk.visitEach(graph.equalizer.areas);
  walk.visitEachPresent(graph.dataLook.vaHighLight, &HiLiteItem::pArea);
  walk.visitEach(graph.userAreas, &UserArea::area);
  // The areas below are ones that hosts are not shown; the functions that must reach every look
  // still get them.
  if (walk.forHost()) return;

  walk.visitEach(look.textChart.boxes, &TCBoxStruct::area3);
  walk.visitEach(graph.extraLooks, &LookPair::area);
  walk.visit(graph.gridBands.area);
}

void listGaugeLines(Graph& graph, Walk<LineInst>& walk) {
  GaugeLook& gauge = graph.gauge;
  walk.visitEach(gauge.storedLines);
  // The gauge font is missing from the host's font list, so its border is handed over here.
  // Outside a host walk holdsForAll reaches it through the font, and visiting it here as well
  // would repeat it.
  if (walk.forHost()) walk.visit(gauge.font.border);
  walk.visit(gauge.faceLine, gauge.trackLine, gauge.hubLine);
  walk.visitEach(gauge.bands, &GaugeBand::line);

  EqualizerLook& equalizer = graph.equalizer;
  walk.visitEach(equalizer.lines);
  // The equalizer's font is in the font list too, so WalkLines passes this border a second time
  // when it goes on into the fonts.
  if (walk.forHost()) walk.visit(equalizer.font.border);
  walk.visitEach(equalizer.borders);
}

// Without the fonts' borders.
void list(Graph& graph, Walk<LineInst>& walk) {
  Look& look = graph.look;
  walk.visitEach(look.textChart.boxes, &TCBoxStruct::line, &TCBoxStruct::line2);
  walk.visitEach(look.series.records, &LookSerDepLook::trendLine, &LookSerDepLook::border);
  walk.visitEach(look.apLineSlot);
  walk.visitEach(look.series.lines);
  walk.visitAnnotations(graph, &anode::pLine, &AnodeText::pLine2);
  walk.visit(look.textChart.spareLine, graph.anodeMaster.defaultLine);
  walk.visitEach(graph.axisQuality, &AxisQuality::outline);
  walk.visit(graph.labelOptions.leaderLine, graph.qualityInfo.markerLine);
  walk.visitEach(graph.qualityInfo.aQualityObject, &QualityObject::line);
  listGaugeLines(graph, walk);
  // Hosts get the lines of the first two pairs only; the other two follow at the end for the full
  // walk.
  walk.visit(graph.extraLooks[0].line, graph.extraLooks[1].line);
  walk.visitEach(graph.aUserLine, &UserLine::line);
  walk.visitEach(graph.userAreas, &UserArea::line);
  walk.visitEachPresent(graph.dataLook.vaHighLight, &HiLiteItem::pLine);
  if (!walk.forHost()) walk.visit(graph.extraLooks[2].line, graph.extraLooks[3].line);
}

// Answers whether the visitor let the walk reach its end.
template <class Inst>
bool walkList(Graph& graph, Reach reach, typename Walk<Inst>::Visitor visitor) {
  // The type of the walk picks the overload of list, and so the kind of look that is enumerated.
  Walk<Inst> walk(reach, visitor);
  list(graph, walk);
  // A visitor that answers false on the very last look also counts as having stopped the walk.
  return !walk.stopped();
}

// The look of that kind that lies inside a font.
template <class Inst>
Inst& partOf(FontInst& font) {
  if constexpr (std::is_same_v<Inst, AreaInst>) {
    return font.background;
  } else {
    return font.border;
  }
}

template <class Inst>
constexpr bool kIsPartOfFonts = !std::is_same_v<Inst, FontInst>;

// Null looks pass the test. For areas and lines the fonts are walked next, testing the part inside
// each; that inner call is for FontInst, which has no further part, so it goes no deeper. The
// first failed test ends everything.
template <class Inst>
bool holdsForAll(Graph& graph, Reach reach, FunctionRef<bool(Inst&)> test) {
  if (!walkList<Inst>(graph, reach, [&](Inst* look) { return !look || test(*look); })) return false;
  if constexpr (kIsPartOfFonts<Inst>) {
    return holdsForAll<FontInst>(graph, reach, [&](FontInst& font) { return test(partOf<Inst>(font)); });
  }
  return true;
}

// The wrapper always answers true, so a visit cannot cut the enumeration short.
template <class Inst>
void forEach(Graph& graph, FunctionRef<void(Inst&)> visit, Reach reach) {
  holdsForAll<Inst>(graph, reach, [&](Inst& look) {
    visit(look);
    return true;
  });
}

// The search stops at the look whose address equals the wanted one. Only addresses are compared
// and the wanted look is never read, so the pointer may be stale. The const_cast is there because
// the walk takes a mutable graph; nothing is written to it.
template <class Inst>
bool isLive(const Graph& graph, const Inst* wanted) {
  const auto isAnother = [wanted](Inst& look) { return &look != wanted; };
  return wanted && !holdsForAll<Inst>(const_cast<Graph&>(graph), Reach::everyLook, isAnother);
}

template <class Inst>
using HostCallback = int16_t (*)(Graph*, Inst*, void*, uint16_t);

// Answers the number of calls made, or nothing when the callback stopped the walk.
template <class Inst>
std::optional<uint16_t> walkForHost(Graph& graph, HostCallback<Inst> callback, void* user) {
  // Counts calls, including those with a null look. Being 16 bits wide, it starts again at 0 after
  // 65535.
  uint16_t index = 0;
  const auto call = [&](Inst* look) { return callback(&graph, look, user, index++) != 0; };
  if (!walkList<Inst>(graph, Reach::hostWalk, call)) return std::nullopt;
  return index;
}

// An area or line walk that goes on into the fonts: its callback, the callback's data, and the calls made
// before the fonts, which the indexes of the fonts continue.
template <class Inst>
struct FontPartForward {
  HostCallback<Inst> callback;
  void* user;
  // If the areas took 40 calls, indexes 0 to 39, the background of the font with index 2 is passed
  // as 42.
  uint16_t base;
};

// A missing font takes up an index without a call, and the callback's answers no longer count.
template <class Inst>
int16_t passFontPart(Graph* graph, FontInst* font, void* forward, uint16_t index) {
  const auto& pass = *static_cast<const FontPartForward<Inst>*>(forward);
  if (font) pass.callback(graph, &partOf<Inst>(*font), pass.user, wrap<uint16_t>(pass.base + index));
  return 1;
}

// The untyped pointer must lead to a FontPartForward of the same kind of look, so this goes with
// WalkAreas and PassFontBorderLine with WalkLines.
int16_t PassFontBackArea(Graph* graph, FontInst* font, void* forward, uint16_t index) {
  return passFontPart<AreaInst>(graph, font, forward, index);
}
int16_t PassFontBorderLine(Graph* graph, FontInst* font, void* forward, uint16_t index) {
  return passFontPart<LineInst>(graph, font, forward, index);
}

// A callback that answers 0 during the first walk ends it all, and the fonts are not entered. The
// forward record can live on the stack because WalkFonts is done with it on return.
template <class Inst>
void walkThenFontParts(Graph* graph, HostCallback<Inst> callback, void* user, KxFontCallback passOn) {
  if (!graph || !callback) return;
  const auto calls = walkForHost(*graph, callback, user);
  if (!calls) return;
  FontPartForward<Inst> forward{callback, user, *calls};
  WalkFonts(graph, passOn, &forward);
}

}  // namespace

void forEachArea(Graph& graph, FunctionRef<void(AreaInst&)> visit, Reach reach) {
  forEach(graph, visit, reach);
}
void forEachLine(Graph& graph, FunctionRef<void(LineInst&)> visit, Reach reach) {
  forEach(graph, visit, reach);
}
void forEachFont(Graph& graph, FunctionRef<void(FontInst&)> visit, Reach reach) {
  forEach(graph, visit, reach);
}

// Each question walks the graph's looks until a match, fonts included, so the cost grows with the
// number of looks.
bool isLiveInstance(const Graph& graph, const AreaInst* area) { return isLive(graph, area); }
bool isLiveInstance(const Graph& graph, const LineInst* line) { return isLive(graph, line); }
bool isLiveInstance(const Graph& graph, const FontInst* font) { return isLive(graph, font); }

}  // namespace kx

using namespace kx;

void WalkAreas(GraphPtr graph, KxAreaCallback callback, void* user) {
  walkThenFontParts(graph, callback, user, PassFontBackArea);
}
void WalkLines(GraphPtr graph, KxLineCallback callback, void* user) {
  walkThenFontParts(graph, callback, user, PassFontBorderLine);
}
void WalkFonts(GraphPtr graph, KxFontCallback callback, void* user) {
  if (graph && callback) walkForHost(*graph, callback, user);
}
