// The subject table: which instance of the graph a keyed record names, for the loader and the writer alike.
#include <algorithm>
#include <iterator>

#include "document/load_utilities.h"
#include "document/record_hooks.h"
#include "document/record_table.h"
#include "runtime/array_growth.h"
#include "runtime/numeric.h"

#include <cstddef>

#include "annotate/nodes.h"
#include "graph/axis_identity.h"

namespace kx::doc {

namespace {

// A look held in the graph itself, whatever the index.
template <auto look>
void* fixed(Graph& graph, int16_t, bool) {
  // The index and the create flag are ignored, because the look is part of the graph and needs no
  // making. This never answers null.
  return &look(graph);
}

// Element `index` of a fixed array of looks; the row's index rule has checked the index.
template <auto look>
void* element(Graph& graph, int16_t index, bool) {
  // Nothing is checked or grown here. For an Index::range row accepts has refused what lies
  // outside 0 to limit - 1, and for an Index::lastOther row effectiveIndex has folded it into that
  // range. The limit in a row must therefore not exceed the length of the array that `look`
  // indexes.
  return &look(graph, index);
}

// Fills an empty owning pointer with a clone of the blank look of its type, and leaves a look that
// is already there untouched. Records that each carry one property of a look can so arrive in turn
// without wiping what the earlier ones set.
template <class Inst>
Inst& made(Cloned<Owning<Inst>>& pointer) {
  if (!pointer) pointer = cloneLook(kBlankLook<Inst>);
  return *pointer;
}

// Element `index` of a growing array of owned looks, grown and made with `create`.
template <auto array>
void* grown(Graph& graph, int16_t index, bool create) {
  auto& looks = array(graph);
  // A plain lookup changes nothing: an index past the end and a slot whose look was never made
  // both answer null.
  if (!create) return looks.has(index) && looks[index] ? &*looks[index] : nullptr;
  // Growth has to come before the subscript, since `looks[index]` is valid only once the array
  // holds that many slots. Slots passed over on the way stay without a look until a record names
  // them.
  EnsureCountedArray(looks, index);
  return &made(looks[index]);
}

// Element `index` of a growing array of records, grown with `create`; `part` names the look in the record,
// made when missing.
template <auto array, auto part>
void* inRecord(Graph& graph, int16_t index, bool create) {
  auto& records = array(graph);
  // Past this line the record is either present already or about to be created, so a lookup never
  // lengthens the array.
  if (!create && !records.has(index)) return nullptr;
  EnsureCountedArray(records, index);
  auto& look = part(records[index]);
  // The part may be an owning pointer, such as a series' trend line, or a value held inside the
  // record, such as its stored placement. Having a get() member is what tells them apart at
  // compile time, so a new kind of part must fit one of the two.
  if constexpr (requires { look.get(); }) {
    // The record can exist while its look does not, and a lookup must report that as null instead
    // of making one.
    if (!create) return look ? &*look : nullptr;
    return &made(look);
  } else {
    // A part held by value exists as soon as its record does, so there is nothing more to make or
    // to test.
    return &look;
  }
}

// Highlight records are appended one by one, so that the list keeps its index by series and group.
template <auto part>
void* inHighlight(Graph& graph, int16_t index, bool create) {
  HighlightList& list = graph.dataLook.vaHighLight;
  // The bound depends on the purpose. A load may go up to kMaxCount, which keeps an index from the
  // document from growing the list without limit; a lookup stops at the present count. With 3
  // records in the list, creating index 5 appends records 3, 4 and 5, while looking up index 3
  // answers null.
  if (index >= (create ? HighlightList::kMaxCount : list.count())) return nullptr;
  while (list.count() <= index) list.append({});
  // The part is an owning pointer inside the record, so a highlight can exist with no area, line,
  // font or format of its own.
  auto& look = part(*list.find(index));
  if (!create) return look ? &*look : nullptr;
  // The type to make is taken from the pointer itself, which lets one template serve the area,
  // line, font and number format rows. The look is made by makeOwned here, not cloned from a blank
  // look as in made.
  if (!look) look = makeOwned<std::remove_cvref_t<decltype(*look)>>();
  return &*look;
}
// Shared by the highlight record's own row and by the rows of its looks. It counts records, so for
// a given index below it a look row can still answer null.
int highlightCount(const Graph& graph) { return graph.dataLook.vaHighLight.count(); }

// Entry `index` of a table of the graph, or a part of it; a load appends the entries up to it.
template <auto table, auto part>
void* tableEntry(Graph& graph, int16_t index, bool create) {
  // `part` picks what the caller wants from the entry: the entry itself for most rows, or the glow
  // colour for the colour row of 2148.
  auto& entries = table(graph);
  if (!create) return entries.has(index) ? &part(entries[index]) : nullptr;
  // Rows that share a table create entries through this same call, so whichever record comes first
  // makes the entry and later ones find it.
  return &part(GetOrCreateTableEntry(entries, index));
}

// An element that the array must already hold.
template <auto array, auto part>
void* existing(Graph& graph, int16_t index, bool) {
  // The create flag is ignored. The number format of subject 3032 relies on this: the series
  // record must first have been made through that subject's region or box row, otherwise the
  // result is null even during a load.
  auto& records = array(graph);
  return records.has(index) ? &part(records[index]) : nullptr;
}

// The number of elements a row can be asked for. For a fixed array that is its full length,
// whether or not the elements were ever set; for a growing array it is the present size.
template <auto array>
int countOf(const Graph& graph) {
  // The accessors take a Graph that can be changed, because the locators share them. The cast only
  // satisfies that signature; nothing but the size is read.
  return static_cast<int>(std::size(array(const_cast<Graph&>(graph))));
}

// The shadow offset of the series and the two words after it travel as one box.
static_assert(offsetof(SeriesShadowLook, stored) ==
              offsetof(SeriesShadowLook, ptShadowOffset) + 2 * sizeof(int16_t));

// The show word and style of a grid line are the pair that its records carry.
static_assert(offsetof(GridLineRecord, style) == offsetof(GridLineRecord, show) + sizeof(uint16_t));

// Answers the address of the show word, and the record code then treats it and the style after it
// as one pair. The assertion above guards that layout: a member put between the two would stop the
// build instead of shifting the data.
template <AxisId axis, auto grid>
void* gridPair(Graph& graph, int16_t, bool) {
  return &grid(axisRecord(graph.look, axis)).show;
}

// The stored pair has no show and style members of its own, so it cannot go through gridPair; the
// array itself is handed out.
template <AxisId axis>
void* storedPair(Graph& graph, int16_t, bool) {
  return axisRecord(graph.look, axis).storedPair;
}

// The placement block of an axis is its label fit. It shares its subject number with the axis
// record and with the base line's pair, and the family alone separates the three.
template <AxisId axis>
void* axisPlacement(Graph& graph, int16_t, bool) {
  return &axisRecord(graph.look, axis).labelFit;
}

// Hands out the whole axis record, for the family whose records set members of the axis itself.
template <AxisId axis>
void* axisOf(Graph& graph, int16_t, bool) {
  return &axisRecord(graph.look, axis);
}

// The axis records, in the order of AxisId.
constexpr int16_t kAxisSubjects[] = {2061, 2062, 2063, 2064, 2065, 2066, 4035, 4045};

// Per axis: its record, its placement block, its base line's pair; the pairs of its major and minor grids
// (2149 on, and 4037, 4038, 4047, 4048 for Y3 and Y4); the first six also the super grid and stored pair.
template <size_t a>
constexpr std::array<SubjectRow, 7> axisSubjects() {
  // The axis is both an array position and an AxisId, so kAxisSubjects has to stay in step with
  // that enumeration. Inserting an axis in the middle would move every computed subject after it.
  constexpr auto axis = static_cast<AxisId>(a);
  constexpr int16_t subject = kAxisSubjects[a];
  constexpr bool firstSix = a < 6;
  // For a = 2 the axis subject is 2063, the major grid 2149 + 2 = 2151 and the minor grid 2155 + 2
  // = 2157. The last two axes lie outside those runs: a = 6 gives 4037 and 4038, a = 7 gives 4047
  // and 4048.
  constexpr int16_t major = firstSix ? 2149 + a : a == 6 ? 4037 : 4047;
  constexpr int16_t minor = firstSix ? 2155 + a : major + 1;
  // These accessors take an axis record, not the graph, because gridPair first finds the record of
  // its axis and then picks the line from it.
  constexpr auto majorGrid = [](AxisRecord & r) -> auto& { return r.major; };
  constexpr auto minorGrid = [](AxisRecord & r) -> auto& { return r.minor; };
  constexpr auto superGrid = [](AxisRecord & r) -> auto& { return r.super; };
  constexpr auto baseLine = [](AxisRecord & r) -> auto& { return r.baseLine; };
  // The result always has seven rows, so that the rows of all axes can be laid out by simple
  // arithmetic. An axis without a super grid or stored pair fills the last two with subject 0,
  // which findSubject never matches. For a = 2 those two are 2203 and 2209.
  return {SubjectRow{subject, Family::axis, Index::single, 0, &axisOf<axis>},
          {subject, Family::placement, Index::single, 0, &axisPlacement<axis>},
          {subject, Family::wordPair, Index::single, 0, &gridPair<axis, baseLine>},
          {major, Family::wordPair, Index::single, 0, &gridPair<axis, majorGrid>},
          {minor, Family::wordPair, Index::single, 0, &gridPair<axis, minorGrid>},
          {firstSix ? static_cast<int16_t>(2201 + a) : int16_t{0}, Family::wordPair, Index::single, 0,
           &gridPair<axis, superGrid>},
          {firstSix ? static_cast<int16_t>(2207 + a) : int16_t{0}, Family::wordPair, Index::single, 0,
           &storedPair<axis>}};
}

// Joins the rows of all axes into one flat array, built at compile time. Row r of axis a lands at
// 7 * a + r, so the base line's pair of axis 3, which is row 2, is entry 23.
template <size_t... a>
constexpr auto allAxisSubjects(std::index_sequence<a...>) {
  // The 7 here and in the step below is the row count that axisSubjects returns. Adding a row per
  // axis means changing all of them together; the comma fold runs in axis order, which is what
  // makes the running position right.
  std::array<SubjectRow, 7 * sizeof...(a)> all{};
  size_t at = 0;
  ((std::ranges::copy(axisSubjects<a>(), all.begin() + at), at += 7), ...);
  return all;
}

constexpr auto kAxisRows = allAxisSubjects(std::make_index_sequence<std::size(kAxisSubjects)>{});

// Zone area n of per-axis quality block i.
template <int n>
void* qualityZone(Graph& graph, int16_t index, bool) {
  // The index needs no test: the rows that use this are Index::lastOther, so effectiveIndex has
  // already turned anything outside the blocks into the last block.
  return &graph.axisQuality[index].zoneArea[n];
}
// The same for the bands of a block. Which band a subject gets is fixed by the template argument
// in its row and not by the subject's order, as 12182 naming band 2 and 12183 naming band 1 show.
template <int n>
void* qualityBand(Graph& graph, int16_t index, bool) {
  return &graph.axisQuality[index].bandArea[n];
}
// The blocks are a fixed array, so the count does not depend on the graph. The parameter is there
// to match the count function type that the rows expect.
int qualityBlocks(const Graph&) { return kQualityAxisCount; }

// Accessors without captures can be template arguments, and a named one lets a row give the same
// accessor to its locator and to its count. The two then cannot drift onto different arrays.
constexpr auto kSeriesRecords = [](Graph & g) -> auto& { return g.look.series.records; };
constexpr auto kLevelFonts = [](Graph & g) -> auto& { return g.levelAxis.fonts; };
// Three rows of subject 3032 go through this one: the region and box rows can grow the series
// array, the number format row only looks into it.
constexpr auto kDataSeries = [](Graph & g) -> auto& { return g.dataLook.series; };

// Used by the region row and the colour row of 2148, so a glow colour and the other values of an
// entry end up in the same table entry.
constexpr auto kVisualize = [](Graph & g) -> auto& { return g.vtVisualize; };
constexpr auto kGroupPieFlags = [](Graph & g) -> auto& { return g.pieExtras.aGroupPieFlags; };

// The 16 rules of the table chart, one subject each.
template <size_t k>
void* tableRule(Graph& graph, int16_t, bool) {
  // The rule is chosen by the template argument, so the table holds one function per rule and the
  // record's index plays no part.
  return &graph.tableLook.borders[k];
}
// The subject follows from the position: rule 0 is 4012 and rule 5 is 4017. Reordering the borders
// array would thus change which rule a saved record sets.
template <size_t... k>
constexpr std::array<SubjectRow, sizeof...(k)> tableRules(std::index_sequence<k...>) {
  return {SubjectRow{static_cast<int16_t>(4012 + k), Family::region, Index::single, 0, &tableRule<k>}...};
}
constexpr auto kTableRules = tableRules(std::make_index_sequence<kTableRuleCount>{});

// Entry `index` of the font master of the document being read or written. A load grows the table to hold
// it and counts the entry, so that the count is that of the entries read, at most the table's length.
void* masterEntry(Graph& graph, int16_t index, bool create) {
  // The master hangs on the document state of the graph and can be missing, in which case every
  // index answers null.
  FontMasterRec* master = graph.document.fontMaster.get();
  if (!master) return nullptr;
  // Loading goes through loadEntry, which may move the count, while a lookup is bounded by the
  // entries counted so far. With 4 entries counted, index 3 is found and index 4 answers null
  // unless it is being created.
  return create                                            ? master->loadEntry(static_cast<uint16_t>(index))
         : index < static_cast<int>(master->fontInfoCount) ? &master->entries[index]
                                                           : nullptr;
}
// Without a master there are no entries, so the count is zero and a loop over this row does
// nothing.
int masterCount(const Graph& graph) {
  const FontMasterRec* master = graph.document.fontMaster.get();
  return master ? static_cast<int>(master->fontInfoCount) : 0;
}

// The look of the annotation at `position`, from the top down, for a kind that has it; made when missing.
template <auto part, uint8_t look>
void* annotationLook(Graph& graph, int16_t position, bool create) {
  // The node is found, or with `create` appended, before its kind is tested. A record for a
  // position past the end can therefore add an annotation and still get null back, when the new
  // node's kind lacks the look.
  anode* node = annotationAt(graph, position, create);
  // `look` is a bit of the kind's looks mask. The test comes before the pointer is touched, so
  // that a kind which does not use the look never has one made for it by a stray record.
  if (!node || !(anodeKind(node->nodeType).looks & look)) return nullptr;
  // `part` reaches the owning pointer, which can lie in the node or in its text block, as the
  // second area and line do.
  auto& pointer = part(*node);
  if (!pointer && !create) return nullptr;
  return &made(pointer);
}
// Walks the same pPrev links from the head as annotationAt does, so a position below this count is
// one that annotationAt can reach. Each call walks the whole list; a loop should keep the result.
int annotationCount(const Graph& graph) {
  int count = 0;
  for (const anode* node = graph.anodeMaster.head; node; node = node->pPrev) ++count;
  return count;
}

// The subject's index is the slot number itself. Creating goes through the graph and may add the
// slot, while the lookup reads the look alone and answers null for a slot that is not there.
void* areaSlotAt(Graph& graph, int16_t index, bool create) {
  const auto slot = static_cast<AreaSlot>(index);
  return create ? &areaSlot(graph, slot) : findAreaSlot(graph.look, slot);
}
// Lines keep slots of their own beside those of the areas, so the same index under 2007 and 2011
// names two unrelated entries.
void* lineSlotAt(Graph& graph, int16_t index, bool create) {
  const auto slot = static_cast<LineSlot>(index);
  return create ? &lineSlot(graph, slot) : findLineSlot(graph.look, slot);
}
// The saved count comes from the look and may be lower than kSlotCount, the limit that the row
// sets for an incoming index.
int areaSlotsSaved(const Graph& graph) { return graph.look.areaSlotCount; }
int lineSlotsSaved(const Graph& graph) { return graph.look.lineSlotCount; }
// For rows that a walk by count should pass over. Subjects 12136 and 12137 name the same lines and
// areas of extraLooks as 12134, so giving them a real count would make such a walk meet those
// looks twice. They can still be located by index.
int none(const Graph&) { return 0; }

// Font n of the look, reached through a list of member pointers, so the fonts need not be an array
// in the look for their subjects to be numbered in a row.
template <int n>
void* lookFont(Graph& graph, int16_t, bool) {
  return &(graph.look.fonts.*kNumberedTextFonts[n]);
}

template <size_t... n>
constexpr std::array<SubjectRow, sizeof...(n)> lookFonts(std::index_sequence<n...>) {
  // The empty count function fits these rows because each names a single font.
  return {
      SubjectRow{2015 + n, Family::font, Index::single, 0, &lookFont<n>, nullptr, 12016 + n, 12116 + n}...};
}

constexpr auto kLookFonts = lookFonts(std::make_index_sequence<std::size(kNumberedTextFonts)>{});

// Element `index` of a growing array of plain records, grown with `create`.
template <auto array>
void* grownValue(Graph& graph, int16_t index, bool create) {
  // The elements are plain values, so growing the array is all the making they need.
  auto& records = array(graph);
  if (create) EnsureCountedArray(records, index);
  // One lookup serves both cases: after growth it finds the new element, and without `create` it
  // answers for an index that the array does not hold.
  return records.find(index);
}

// An item of the stored data item table, or a part of it: a document's index grows the table to hold it.
template <auto part>
void* storedItem(Graph& graph, int16_t index, bool create) {
  // Region and box records of subject 3042 both come here, and either may be the first to grow the
  // table.
  StoredDataItems& items = graph.dataLook.storedItems;
  StoredDataItem* item = create ? &items.grow(index) : items.find(index);
  return item ? &part(*item) : nullptr;
}
// The number format of an item that the table already holds.
void* storedItemFormat(Graph& graph, int16_t index, bool) {
  StoredDataItem* item = graph.dataLook.storedItems.find(index);
  return item ? &item->format : nullptr;
}

// A highlight record itself, appended one by one as its looks are.
void* highlightAt(Graph& graph, int16_t index, bool create) {
  // Follows the same bounds and the same one-by-one growth as inHighlight, so it does not matter
  // whether the highlight record or one of its looks is read first.
  HighlightList& list = graph.dataLook.vaHighLight;
  if (index >= (create ? HighlightList::kMaxCount : list.count())) return nullptr;
  while (list.count() <= index) list.append({});
  return list.find(index);
}

// Like countOf, but for stores that report their length through a count() member. The cast again
// only fits the accessor's signature.
template <auto store>
int recordCount(const Graph& graph) {
  return store(const_cast<Graph&>(graph)).count();
}

// Named because both the locator and the count of their rows, 3001 and 3037, use them.
constexpr auto kPageRanges = [](Graph & g) -> auto& { return g.dataLook.pageRanges; };
constexpr auto kGroupWords = [](Graph & g) -> auto& { return g.dataLook.groupHidden; };

// clang-format off
constexpr SubjectRow kOtherSubjects[] = {
    // Areas.
    {1017, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.anodeMaster.defaultArea; }>},
    {2007, Family::area, Index::range, kSlotCount, &areaSlotAt, &areaSlotsSaved},
    {2132, Family::area, Index::grow, 0, &grown<[](Graph& g) -> auto& { return g.look.series.apSeriesArea; }>,
     &countOf<[](Graph& g) -> auto& { return g.look.series.apSeriesArea; }>},
    {12134, Family::area, Index::range, 4, &element<[](Graph& g, int i) -> auto& { return g.extraLooks[i].area; }>,
     &countOf<[](Graph& g) -> auto& { return g.extraLooks; }>},
    {12137, Family::area, Index::range, 4, &element<[](Graph& g, int i) -> auto& { return g.extraLooks[i].area; }>, &none},
    {12172, Family::area, Index::range, GaugeLook::kBandCount,
     &element<[](Graph& g, int i) -> auto& { return g.gauge.bands[i].area; }>,
     &countOf<[](Graph& g) -> auto& { return g.gauge.bands; }>},
    {14331, Family::area, Index::range, kUserAreaCount, &element<[](Graph& g, int i) -> auto& { return g.userAreas[i].area; }>,
     &countOf<[](Graph& g) -> auto& { return g.userAreas; }>},
    {3034, Family::area, Index::grow, 0, &inHighlight<[](HiLiteItem& h) -> auto& { return h.pArea; }>, &highlightCount},
    {12154, Family::area, Index::lastOther, kQualityAxisCount, &qualityZone<0>, &qualityBlocks},
    {12155, Family::area, Index::lastOther, kQualityAxisCount, &qualityZone<1>, &qualityBlocks},
    {12156, Family::area, Index::lastOther, kQualityAxisCount, &qualityZone<2>, &qualityBlocks},
    {12179, Family::area, Index::lastOther, kQualityAxisCount, &qualityZone<3>, &qualityBlocks},
    {12180, Family::area, Index::lastOther, kQualityAxisCount, &qualityZone<4>, &qualityBlocks},
    // The bands' areas come in the order 0, 2, 1, 3, 4.
    {12181, Family::area, Index::lastOther, kQualityAxisCount, &qualityBand<0>, &qualityBlocks},
    {12182, Family::area, Index::lastOther, kQualityAxisCount, &qualityBand<2>, &qualityBlocks},
    {12183, Family::area, Index::lastOther, kQualityAxisCount, &qualityBand<1>, &qualityBlocks},
    {12184, Family::area, Index::lastOther, kQualityAxisCount, &qualityBand<3>, &qualityBlocks},
    {12185, Family::area, Index::lastOther, kQualityAxisCount, &qualityBand<4>, &qualityBlocks},
    // One look of the graph record each.
    {12161, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.qualityInfo.arOutline; }>},
    {12169, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.faceArea; }>},
    {12170, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.trackArea; }>},
    {12186, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gridBands.area; }>},
    {12269, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.areas[0]; }>},
    {12270, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.areas[1]; }>},
    {12275, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.bezelArea; }>},
    {12276, Family::area, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.hubArea; }>},
    // Lines.
    {1018, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.anodeMaster.defaultLine; }>},
    {2011, Family::line, Index::range, kSlotCount, &lineSlotAt, &lineSlotsSaved},
    {2133, Family::line, Index::grow, 0, &grown<[](Graph& g) -> auto& { return g.look.series.lines; }>,
     &countOf<[](Graph& g) -> auto& { return g.look.series.lines; }>},
    {12134, Family::line, Index::range, 4, &element<[](Graph& g, int i) -> auto& { return g.extraLooks[i].line; }>,
     &countOf<[](Graph& g) -> auto& { return g.extraLooks; }>},
    {12136, Family::line, Index::range, 4, &element<[](Graph& g, int i) -> auto& { return g.extraLooks[i].line; }>, &none},
    {12158, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.labelOptions.leaderLine; }>},
    {12278, Family::line, Index::range, GaugeLook::kBandCount,
     &element<[](Graph& g, int i) -> auto& { return g.gauge.bands[i].line; }>,
     &countOf<[](Graph& g) -> auto& { return g.gauge.bands; }>},
    {14332, Family::line, Index::range, kUserAreaCount, &element<[](Graph& g, int i) -> auto& { return g.userAreas[i].line; }>,
     &countOf<[](Graph& g) -> auto& { return g.userAreas; }>},
    {2146, Family::line, Index::grow, 0, &inRecord<kSeriesRecords, [](LookSerDepLook& r) -> auto& { return r.trendLine; }>,
     &countOf<kSeriesRecords>},
    {2213, Family::line, Index::grow, 0, &inRecord<kSeriesRecords, [](LookSerDepLook& r) -> auto& { return r.border; }>,
     &countOf<kSeriesRecords>},
    {3045, Family::line, Index::grow, 0, &inHighlight<[](HiLiteItem& h) -> auto& { return h.pLine; }>, &highlightCount},
    {12135, Family::line, Index::lastOther, kUserLineCount, &element<[](Graph& g, int i) -> auto& { return g.aUserLine[i].line; }>,
     &countOf<[](Graph& g) -> auto& { return g.aUserLine; }>},
    {12153, Family::line, Index::lastOther, kQualityAxisCount, &element<[](Graph& g, int i) -> auto& { return g.axisQuality[i].outline; }>,
     &qualityBlocks},
    {12160, Family::line, Index::range, 5, &element<[](Graph& g, int i) -> auto& { return g.qualityInfo.aQualityObject[i].line; }>,
     &countOf<[](Graph& g) -> auto& { return g.qualityInfo.aQualityObject; }>},
    // One look of the graph record each.
    {12159, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.qualityInfo.markerLine; }>},
    {12165, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.storedLines[0]; }>},
    {12166, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.storedLines[1]; }>},
    {12167, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.faceLine; }>},
    {12168, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.trackLine; }>},
    {12265, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.lines[0]; }>},
    {12266, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.lines[1]; }>},
    {12267, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.borders[0]; }>},
    {12268, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.borders[1]; }>},
    {12277, Family::line, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.hubLine; }>},
    // Fonts, with the subjects of their box area and box line.
    {1019, Family::font, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.anodeMaster.defaultFont; }>, nullptr, 12015, 12115},
    {1050, Family::font, Index::grow, 0, &grown<kLevelFonts>, &countOf<kLevelFonts>, 12032, 12132},
    {2107, Family::font, Index::range, 8, &element<[](Graph& g, int i) -> auto& { return g.look.aWallLabel[i].font; }>,
     &countOf<[](Graph& g) -> auto& { return g.look.aWallLabel; }>, 12029, 12129},
    {2225, Family::font, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.fonts.y3LabelFont; }>, nullptr, 2229, 2233},
    {2226, Family::font, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.fonts.y4LabelFont; }>, nullptr, 2230, 2234},
    {2147, Family::font, Index::grow, 0, &inRecord<kSeriesRecords, [](LookSerDepLook& r) -> auto& { return r.font; }>,
     &countOf<kSeriesRecords>, 12030, 12130},
    {3043, Family::font, Index::grow, 0, &inHighlight<[](HiLiteItem& h) -> auto& { return h.pFont; }>, &highlightCount, 3048, 3047},
    {3160, Family::font, Index::range, 3, &element<[](Graph& g, int i) -> auto& { return g.alerts.fonts[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.alerts.fonts; }>, 3162, 3161},
    {4033, Family::font, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.fonts.y3TitleFont; }>, nullptr, 2227, 2231},
    {4043, Family::font, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.fonts.y4TitleFont; }>, nullptr, 2228, 2232},
    {12157, Family::font, Index::lastOther, kQualityAxisCount,
     &element<[](Graph& g, int i) -> auto& { return g.axisQuality[i].labelFont; }>,
     &countOf<[](Graph& g) -> auto& { return g.axisQuality; }>, 3052, 3051},
    {12171, Family::font, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.font; }>, nullptr, 30527, 3056},
    {12271, Family::font, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.font; }>, nullptr, 31527, 3156},
    // Boxes, placement blocks and frames of the look.
    {2012, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.title.box; }>},
    {2013, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.subtitle.box; }>},
    {2014, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.footnote.box; }>},
    {2028, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.boxPlotFrame; }>},
    {2033, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.legend.boxLegend; }>},
    {2040, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.x.box; }>},
    {2041, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.y1.box; }>},
    {2042, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.y2.box; }>},
    {3054, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.box; }>},
    {2083, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.storedMargins[0]; }>},
    {2141, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.storedMargins[1]; }>},
    {2142, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.storedMargins[2]; }>},
    {2186, Family::fancyBox, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.legend.frame; }>},
    // Regions of the look, each with records of its own.
    {2068, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.boxPlot; }>},
    {2073, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.depth; }>},
    {2074, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.bubble; }>},
    {2107, Family::region, Index::range, 8, &element<[](Graph& g, int i) -> auto& { return g.look.aWallLabel[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.look.aWallLabel; }>},
    {2165, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.settings3D.aBlock80[0]; }>},
    {2166, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.settings3D.aBlock80[1]; }>},
    {2167, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.settings3D.aBlock88[0]; }>},
    {2168, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.settings3D.aBlock88[1]; }>},
    {2169, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.settings3D.aBlock88[2]; }>},
    {2170, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.settings3D.aBlock88[3]; }>},
    // Number formats: the two of each axis data record, and those of single records.
    {6051, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.fmtTotal; }>},
    {6052, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataX.labelFormat; }>},
    {6053, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY1.labelFormat; }>},
    {6054, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY2.labelFormat; }>},
    {6055, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataZ.labelFormat; }>},
    {6056, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataX.fmtDataText; }>},
    {6057, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY1.fmtDataText; }>},
    {6058, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY2.fmtDataText; }>},
    {6059, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataZ.fmtDataText; }>},
    {4041, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY3.labelFormat; }>},
    {4042, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY3.fmtDataText; }>},
    {4051, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY4.labelFormat; }>},
    {4052, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY4.fmtDataText; }>},
    {3032, Family::numberFormat, Index::grow, 0, &existing<kDataSeries, [](DataSerDepLook& r) -> auto& { return r.fmtDataText; }>,
     &countOf<kDataSeries>},
    {3049, Family::numberFormat, Index::grow, 0, &inHighlight<[](HiLiteItem& h) -> auto& { return h.pDataTextFormat; }>,
     &highlightCount},
    {12174, Family::numberFormat, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.format; }>},
    {12273, Family::numberFormat, Index::range, EqualizerLook::kSliderCount,
     &element<[](Graph& g, int i) -> auto& { return g.equalizer.sliders[i].format; }>,
     &countOf<[](Graph& g) -> auto& { return g.equalizer.sliders; }>},
    // Blocks of the data look, each with records of its own.
    {3001, Family::region, Index::grow, 0, &grownValue<kPageRanges>, &countOf<kPageRanges>},
    {3027, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataX; }>},
    {3028, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY1; }>},
    {3029, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY2; }>},
    {3030, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataZ; }>},
    {4053, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY3; }>},
    {4054, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.dataY4; }>},
    {3032, Family::region, Index::grow, 0, &grownValue<kDataSeries>, &countOf<kDataSeries>},
    {3037, Family::region, Index::grow, 0, &grownValue<kGroupWords>, &countOf<kGroupWords>},
    {3042, Family::region, Index::grow, 0, &storedItem<[](StoredDataItem& s) -> auto& { return s; }>, &none},
    {3034, Family::region, Index::grow, 0, &highlightAt, &highlightCount},
    // Whole stores and lists, which their hooks grow by the record's index.
    {3170, Family::region, Index::grow, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.vaCallbackStorage; }>,
     &recordCount<[](Graph& g) -> auto& { return g.dataLook.vaCallbackStorage; }>},
    {3172, Family::region, Index::grow, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.vaMDLabelCallbackStorage; }>,
     &recordCount<[](Graph& g) -> auto& { return g.dataLook.vaMDLabelCallbackStorage; }>},
    {12481, Family::region, Index::grow, 0, &fixed<[](Graph& g) -> auto& { return g.stored.textItems; }>, &none},
    {12152, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.stored.hostRange; }>},
    {2134, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.series.awSeriesShape; }>},
    {2135, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.series.awSeriesSymbol; }>},
    {2139, Family::region, Index::grow, 0, &grownValue<kSeriesRecords>, &countOf<kSeriesRecords>},
    // Blocks of the graph whose records test no subject, under the subject that the writer keys them with.
    {12173, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge; }>},
    {12172, Family::region, Index::range, GaugeLook::kBandCount,
     &element<[](Graph& g, int i) -> auto& { return g.gauge.bands[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.gauge.bands; }>},
    {12264, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer; }>},
    {12273, Family::region, Index::range, EqualizerLook::kSliderCount,
     &element<[](Graph& g, int i) -> auto& { return g.equalizer.sliders[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.equalizer.sliders; }>},
    {12153, Family::region, Index::lastOther, kQualityAxisCount,
     &element<[](Graph& g, int i) -> auto& { return g.axisQuality[i]; }>, &qualityBlocks},
    {12160, Family::region, Index::range, 5,
     &element<[](Graph& g, int i) -> auto& { return g.qualityInfo.aQualityObject[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.qualityInfo.aQualityObject; }>},
    {12133, Family::region, Index::range, WaterfallLook::kTypedGroups,
     &element<[](Graph& g, int i) -> auto& { return g.waterfall.groupTypes[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.waterfall.groupTypes; }>},
    {12135, Family::region, Index::lastOther, kUserLineCount,
     &element<[](Graph& g, int i) -> auto& { return g.aUserLine[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.aUserLine; }>},
    {12175, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.timeSeries; }>},
    {12176, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.timeSeries; }>},
    {14330, Family::region, Index::range, kUserAreaCount,
     &element<[](Graph& g, int i) -> auto& { return g.userAreas[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.userAreas; }>},
    // Annotations, by their position in the list, and the looks that their kinds have.
    {1014, Family::region, Index::grow, 0, &annotationOfRecord, &none},
    {1035, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.stored.note; }>},
    {11001, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.document.description; }>},
    // The looks of annotations, by their position from the top of the list.
    {1042, Family::area, Index::grow, 0, &annotationLook<[](anode& a) -> auto& { return a.pArea; }, kAnodeArea>,
     &annotationCount},
    {1041, Family::area, Index::grow, 0,
     &annotationLook<[](anode& a) -> auto& { return a.text.pArea2; }, kAnodeSecondLooks>, &annotationCount},
    {1043, Family::line, Index::grow, 0, &annotationLook<[](anode& a) -> auto& { return a.pLine; }, kAnodeLine>,
     &annotationCount},
    {1041, Family::line, Index::grow, 0,
     &annotationLook<[](anode& a) -> auto& { return a.text.pLine2; }, kAnodeSecondLooks>, &annotationCount},
    {1044, Family::font, Index::grow, 0, &annotationLook<[](anode& a) -> auto& { return a.pFont; }, kAnodeFont>,
     &annotationCount, 12031, 12131},
    // Further boxes.
    {1035, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.stored.note.box; }>},
    {2038, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.storedBoxes[0]; }>},
    {2039, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.storedBoxes[1]; }>},
    {2043, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.aTitleBox3D[0]; }>},
    {2044, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.aTitleBox3D[1]; }>},
    {2045, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.aTitleBox3D[2]; }>},
    {2046, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.aTitleBox3D[3]; }>},
    // The shadow offset and the two words after it.
    {2088, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.shadow.ptShadowOffset; }>},
    {2241, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.layout.storedBoxes[0]; }>},
    {2242, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.layout.storedBoxes[1]; }>},
    {2243, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.layout.storedBoxes[2]; }>},
    {2244, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.layout.superFrame; }>},
    {3032, Family::box, Index::grow, 0, &inRecord<kDataSeries, [](DataSerDepLook& r) -> auto& { return r.trendLabelBox; }>,
     &countOf<kDataSeries>},
    {3042, Family::box, Index::grow, 0, &storedItem<[](StoredDataItem& s) -> auto& { return s.box; }>, &none},
    {3053, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.qualityInfo.box; }>},
    {3154, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.box; }>},
    {4036, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.y3.box; }>},
    {4046, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.titles.y4.box; }>},
    {4059, Family::box, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.layout.tableBox; }>},
    // Further placement blocks.
    {2031, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.legend.storedMargins[0]; }>},
    {2032, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.legend.storedMargins[1]; }>},
    {2139, Family::placement, Index::grow, 0, &inRecord<kSeriesRecords, [](LookSerDepLook& r) -> auto& { return r.storedFit; }>,
     &countOf<kSeriesRecords>},
    {2143, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.pie.rcPieMargins; }>},
    {2144, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.pie.rcTitleMargins; }>},
    {2145, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.pie.rcPieSpare; }>},
    {4003, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.tableLook.groupHeaderFit; }>},
    {4004, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.tableLook.seriesHeaderFit; }>},
    {4005, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.tableLook.cellFit; }>},
    {4030, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.tableLook.markerFit; }>},
    {4031, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.tableLook.markerLabelFit; }>},
    {4032, Family::placement, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.tableLook.frameFit; }>},
    // The split line's show word and style.
    {2086, Family::wordPair, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.splitLine.show; }>},
    // Further frames.
    {2235, Family::fancyBox, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.layout.tableFrame; }>},
    {3055, Family::fancyBox, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.gauge.cellFrame; }>},
    {3155, Family::fancyBox, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.equalizer.frame; }>},
    // Further regions of the look and of the graph record.
    {1002, Family::region, Index::range, 3, &element<[](Graph& g, int i) -> auto& { return g.stored.washBands[i]; }>,
     &countOf<[](Graph& g) -> auto& { return g.stored.washBands; }>},
    {1029, Family::region, Index::range, 3, &element<[](Graph& g, int i) -> auto& { return g.stored.layerWords[i]; }>, &none},
    {2069, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.storedLook.block; }>},
    {2070, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.pie; }>},
    {2071, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.risers; }>},
    {2072, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.gantt; }>},
    {2081, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.polar; }>},
    {2082, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.stock; }>},
    {2098, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.mView; }>},
    {2110, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.scatter3D; }>},
    {2127, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.colorBy; }>},
    {2148, Family::region, Index::grow, 0, &tableEntry<kVisualize, [](VisualizeInst& v) -> auto& { return v; }>,
     &countOf<kVisualize>},
    {2182, Family::region, Index::grow, 0, &tableEntry<kGroupPieFlags, [](GroupPieFlags& f) -> auto& { return f; }>,
     &countOf<kGroupPieFlags>},
    {3003, Family::region, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.dataLook.location; }>},
    // The eye, the cube and the walls of the 3D view, and the cube of the last 3D scatter drawing.
    {2097, Family::triple, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.ptEye; }>},
    {2099, Family::triple, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.szCube; }>},
    {2100, Family::triple, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.view3D.szWall; }>},
    {2110, Family::triple, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.look.scatter3D.szScatterCube; }>},
    // Colours that belong to no area, line or font: the glow of a riser visualize record.
    {2148, Family::colour, Index::grow, 0, &tableEntry<kVisualize, [](VisualizeInst& v) -> auto& { return v.glowColor; }>,
     &countOf<kVisualize>},
    // The font master while a document is read or written, and the graph's own face entry.
    {1021, Family::fontMaster, Index::range, kMaxFontEntries, &masterEntry, &masterCount},
    {4105, Family::fontMaster, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.stored.faceName; }>},
    {3042, Family::numberFormat, Index::grow, 0, &storedItemFormat, &none},
    // Shadows that belong to no area or font.
    {2236, Family::shadow, Index::single, 0, &fixed<[](Graph& g) -> auto& { return g.riserOptions.seriesShadow; }>},
};
// clang-format on

template <size_t A, size_t B>
constexpr auto join(const std::array<SubjectRow, A>& a, const SubjectRow (&b)[B]) {
  // Builds one longer array in which the rows of `a` come first and those of `b` follow. It is all
  // constexpr, so the finished table exists before any code runs. The value-initialised `all` is
  // overwritten completely, since the two copies fill A + B places.
  std::array<SubjectRow, A + B> all{};
  std::copy(a.begin(), a.end(), all.begin());
  std::copy(std::begin(b), std::end(b), all.begin() + A);
  return all;
}

// The same for two std::array parts; the other form takes the plain array that the hand-written
// rows are in, whose length the compiler counts.
template <size_t A, size_t B>
constexpr auto join(const std::array<SubjectRow, A>& a, const std::array<SubjectRow, B>& b) {
  std::array<SubjectRow, A + B> all{};
  std::copy(a.begin(), a.end(), all.begin());
  std::copy(b.begin(), b.end(), all.begin() + A);
  return all;
}

// One table answers for all subjects. A row's key is the subject together with the family: 12134
// stands once as an area and once as a line, and 3032 as a number format, a region and a box.
// Searches take the first match, so a repeated pair would hide the later row. What `locate`
// answers must be the type that the row's family stands for, because callers cast it back from
// void*.
constexpr auto kSubjects = join(join(join(kLookFonts, kAxisRows), kTableRules), kOtherSubjects);

// Decides whether a row takes a record's index at all, before anything is located or made. Single
// rows ignore the index and lastOther rows redirect it, so both take any value, negative ones
// included. For grow rows only the lower bound is tested; how far they may grow is left to their
// locators.
bool accepts(const SubjectRow& row, int16_t index) {
  switch (row.index) {
    case Index::single: return true;
    case Index::range: return index >= 0 && index < row.limit;
    case Index::lastOther: return true;
    case Index::grow: return index >= 0;
  }
  return false;
}

// Turns an accepted index into the one the locator gets. For a lastOther row with a limit of 4,
// index 2 stays 2, while 4, 100 and -1 all become 3, the last element.
int16_t effectiveIndex(const SubjectRow& row, int16_t index) {
  if (row.index == Index::single) return 0;
  if (row.index == Index::lastOther) return index >= 0 && index < row.limit ? index : wrap16(row.limit - 1);
  // Range and grow indices are used as they are, since accepts has tested them.
  return index;
}

// The instance of a row of `family`'s own subjects, or of a font's box area or box line.
void* locateInstance(Graph& graph, Family family, int16_t subject, int16_t index, bool create) {
  // A subject's own row has the last word: when it exists but refuses the index, the answer is
  // null, and no font is searched for a box of that number.
  if (const SubjectRow* row = findSubject(subject, family)) {
    return accepts(*row, index) ? row->locate(graph, effectiveIndex(*row, index), create) : nullptr;
  }
  // Without a row of its own the number may be the box of a font. Area subject 3162 with index 1
  // leads to font row 3160, and the answer is the background of alerts.fonts[1]; line subject 3161
  // leads to the border of the same font.
  const SubjectRow* font = findBoxOwner(subject, family);
  if (!font || !accepts(*font, index)) return nullptr;
  // The index is judged and resolved by the font's row, because a box has none. With `create` a
  // record for the box alone also makes the font that holds it. The cast relies on font rows
  // answering a FontInst.
  auto* inst = static_cast<FontInst*>(font->locate(graph, effectiveIndex(*font, index), create));
  if (!inst) return nullptr;
  return family == Family::area ? static_cast<void*>(&inst->background) : static_cast<void*>(&inst->border);
}

}  // namespace

// Positions count from the head of the list along pPrev. There are three ways to the node: the
// index of the running load context, the index kept in the document state, and a plain walk. The
// context's is used only if it belongs to this very graph.
anode* annotationAt(Graph& graph, int16_t position, bool create) {
  // A load keeps an index of the list.
  if (Context* context = currentContext(); context && &context->graph == &graph)
    return GetOrAppendListNode(*context, position, create);
  // Reached only without such a context; in the other case the position goes to
  // GetOrAppendListNode untested.
  if (position < 0) return nullptr;
  // While a load runs the annotations it has reached are indexed, so that each record finds its own at
  // once; the index grows only by the walk and the appends of that load.
  const bool indexed = graph.document.fontMaster != nullptr;
  // The index mirrors the list: entry k is the node k steps from the head. Outside a load it is
  // emptied, as the list can then change without the index being told. During one it is emptied
  // when its first entry is no longer the head, since every position behind it would be off too.
  Vector<anode*>& index = graph.document.annotationIndex;
  if (!indexed || (!index.empty() && index.front() != graph.anodeMaster.head)) index.clear();
  anode* node = nullptr;
  if (indexed) {
    // Extends the index only as far as asked. With 2 of 5 annotations indexed, position 3 adds two
    // more and leaves the last for later. Reading records in rising positions so walks the list
    // once in total instead of once for each record.
    while (index.size() <= static_cast<size_t>(position)) {
      anode* next = index.empty() ? graph.anodeMaster.head : index.back()->pPrev;
      // The list ended before the position. The index then holds the entire list, which is what
      // allows the new node below to be pushed behind it as its next entry.
      if (!next) break;
      reserveFor(index, 1);
      index.push_back(next);
    }
    if (static_cast<size_t>(position) < index.size()) return index[position];
  } else {
    // Without the index the walk starts at the head each time. Falling off the end leaves `node`
    // null, which leads on to the append.
    node = graph.anodeMaster.head;
    for (int16_t at = 0; node && at < position; ++at) node = node->pPrev;
    if (node) return node;
  }
  if (!create) return nullptr;
  // Room in the index is made before the list changes, so that the push after the append needs no
  // memory and cannot leave a node in the list that the index lacks.
  if (indexed) reserveFor(index, 1);
  // The node belongs to `added` until AppendAnode is about to take it, and release hands it to the
  // list. A failed allocation returns null with the list unchanged.
  Owned<anode> added = AllocAnode(&graph);
  if (!added) return nullptr;
  node = added.release();
  AppendAnode(&graph, node);
  // Keeps the mirror complete. It depends on the appended node being the last one along pPrev. One
  // call appends one annotation, however far beyond the end the position lies.
  if (indexed) index.push_back(node);
  return node;
}

bool isAnnotationLook(int16_t subject) {
  return (subject >= 1041 && subject <= 1044) || subject == 12031 || subject == 12131;
}

// The span points at the constant table and stays valid for the whole run. It includes the filler
// rows with subject 0, which a caller that walks the table will meet.
std::span<const SubjectRow> subjectRows() { return kSubjects; }

// Both parts of the key must match, so a known subject asked for in the wrong family answers null.
// Subject 0 is excluded by name, because the filler rows of the axes without super grid carry it
// in the wordPair family. The pointer leads into the constant table and is not to be freed.
const SubjectRow* findSubject(int16_t subject, Family family) {
  const auto row = std::find_if(kSubjects.begin(), kSubjects.end(), [&](const SubjectRow& r) {
    return r.subject == subject && r.subject != 0 && r.family == family;
  });
  return row != kSubjects.end() ? &*row : nullptr;
}

// Searches font rows by the number of their box and not by their own subject. Only areas and lines
// can be parts of a font's box, so other families stop at once. The row answered is the font's:
// the caller still has to step from the font to its background or border.
const SubjectRow* findBoxOwner(int16_t subject, Family family) {
  if (family != Family::area && family != Family::line) return nullptr;
  const auto row = std::find_if(kSubjects.begin(), kSubjects.end(), [&](const SubjectRow& r) {
    return r.family == Family::font && (family == Family::area ? r.boxArea : r.boxLine) == subject;
  });
  return row != kSubjects.end() ? &*row : nullptr;
}

// Resolves a record's key to the place that its value goes to or comes from. Most families name an
// instance directly. Colours and shadows are members of other looks, and their records give only a
// subject, so the families that could hold it are tried in a fixed order. `first` lets the caller
// put areas ahead where a subject names both an area and another look.
void* locate(Graph& graph, Family family, int16_t subject, int16_t index, bool create, Family first) {
  // The three helpers look up an instance and step to one member of it. They pass `create` on, so
  // a try whose row accepts the index may make the look even though only its colour was asked for.
  // `part` is never called on null.
  const auto inFont = [&](auto part) -> void* {
    auto* font = static_cast<FontInst*>(locateInstance(graph, Family::font, subject, index, create));
    return font ? part(*font) : nullptr;
  };
  const auto inLine = [&](auto part) -> void* {
    auto* line = static_cast<LineInst*>(locateInstance(graph, Family::line, subject, index, create));
    return line ? part(*line) : nullptr;
  };
  // This goes through locateInstance as well, so the background of a font's box counts as an area
  // and its border, in the helper above, as a line.
  const auto inArea = [&](auto part) -> void* {
    auto* area = static_cast<AreaInst*>(locateInstance(graph, Family::area, subject, index, create));
    return area ? part(*area) : nullptr;
  };
  switch (family) {
    case Family::colour: {
      // A generic lambda, since the three looks are different types that share only the name of
      // the member.
      const auto colour = [](auto& inst) -> void* { return &inst.color; };
      if (first == Family::area)
        if (void* place = inArea(colour)) return place;
      // The usual order is font, line, area. Subject 12134 is both a line and an area: by default
      // its colour is the line's, and with `first` set to area it is the area's. Changing the
      // order would send the colours of such subjects to another look.
      if (void* place = inFont(colour)) return place;
      if (void* place = inLine(colour)) return place;
      if (void* place = inArea(colour)) return place;
      // Rows of the colour family come after the looks, for colours such as the glow of 2148 that
      // no area, line or font holds.
      if (void* place = locateInstance(graph, Family::colour, subject, index, create)) return place;
      // The colour scheme has no row in the table, so its bounds are tested here and not by
      // accepts. It is a fixed array: an index outside it falls through to null, with or without
      // `create`.
      if (subject == 12150 && index >= 0 && index < KX_COLOR_SCHEME_SIZE) return &graph.aColorScheme[index];
      return nullptr;
    }
    case Family::shadow: {
      const auto shadow = [](auto& inst) -> void* { return &inst.shadow; };
      if (first == Family::area)
        if (void* place = inArea(shadow)) return place;
      // A shadow with a row of its own, like 2236, comes before fonts, and fonts before areas.
      // Lines are not asked for a shadow at all. For 2107, which has a font row and no area row,
      // the answer is the shadow of the wall label's font.
      if (void* place = locateInstance(graph, Family::shadow, subject, index, create)) return place;
      if (void* place = inFont(shadow)) return place;
      return inArea(shadow);
    }
    // Records of this family set members of the graph itself, so subject and index do not matter
    // here.
    case Family::graph: return &graph;
    // Each remaining family has instances of its own in the table and needs no search through
    // other looks.
    default: return locateInstance(graph, family, subject, index, create);
  }
}

}  // namespace kx::doc
