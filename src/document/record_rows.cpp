// The rows of the record table, group by group, in tag order.
#include <algorithm>
#include <cstring>
#include <utility>

#include "document/look_hooks.h"
#include "document/record_hooks.h"
#include "document/record_table.h"
#include "graph/font_master.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/utf8.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

using W = Wire;

// Makes a field whose place is the Graph itself. The lambda passed as template argument answers a
// reference to one member, so the same expression serves reading and writing, and the member's own
// type settles how many values are stored: a field over an array member covers the whole array. A
// row that uses such fields must belong to a family that hands over the Graph, as the rows with
// Family::graph do; with another place pointer the cast would address foreign memory.
template <auto field>
constexpr Field g(Wire wire) {
  return at<Graph, field>(wire);
}

// ---- Fields with a rule ----

// A type index outside the type table is stored as unknown, which an unknown type name also gives.
constexpr IntAccess kTypeIndex{[](const void* graph, Context&) -> int32_t {
                                 // The index goes out without a check, because the range rule is
                                 // applied on the way in. An unknown type, 65535, fills the 16-bit
                                 // word and is outside the type table again when it is read, so it
                                 // survives a round trip as unknown.
                                 return static_cast<const Graph*>(graph)->look.type.nGraphType;
                               },
                               [](void* graph, int32_t value, Context&) {
                                 // The number is compared while it is still a signed 32-bit value,
                                 // before it is narrowed, so a negative one cannot wrap into a
                                 // valid index. KX_TYPE_COUNT - 1 is the last index kept;
                                 // KX_TYPE_COUNT itself and -1 both become 65535.
                                 static_cast<Graph*>(graph)->look.type.nGraphType =
                                     value >= 0 && value < KX_TYPE_COUNT ? static_cast<uint16_t>(value)
                                                                         : 65535;
                               }};

// The accessor for a slot count of the Look, with the member as a parameter so that the area and
// the line count (2006 and 2010) share one rule.
template <uint16_t Look::*count>
constexpr IntAccess kSlotCountOf{
    [](const void* graph, Context&) -> int32_t { return static_cast<const Graph*>(graph)->look.*count; },
    [](void* graph, int32_t value, Context&) {
      // A count from a document is forced into 0 to kSlotCount: -3 gives 0 and kSlotCount + 5
      // gives kSlotCount. Without the clamp, code that walks the slots by this count could leave
      // the slot arrays. The clamp comes before the cast, because a negative number cast to
      // uint16_t would turn into a large count.
      static_cast<Graph*>(graph)->look.*count = static_cast<uint16_t>(std::clamp(value, 0, kSlotCount));
    }};

// Record 2247: the 3D riser shape replaces the type index of the seven block-riser types and is dropped for
// any other. It is written as the type index itself.
constexpr IntAccess kRiserShape{[](const void* graph, Context&) -> int32_t {
                                  // The plain type index is written whatever the type is, so the
                                  // record may also appear for a type that is not a block riser.
                                  // That does no harm, since the reading side tests the type
                                  // before it takes the value.
                                  return static_cast<const Graph*>(graph)->look.type.nGraphType;
                                },
                                [](void* graph, int32_t value, Context& context) {
                                  // The test looks at the type that the graph holds at this
                                  // moment, so the type index (2001) and the type name (2002) must
                                  // have been applied before 2247 arrives; read earlier, the shape
                                  // would be judged by the graph's former type. The value goes
                                  // through kTypeIndex.put, so the range rule of 2001 holds here
                                  // too and a shape outside the type table ends as unknown.
                                  if (isBlockRiserType(static_cast<Graph*>(graph)->look.type.nGraphType))
                                    kTypeIndex.put(graph, value, context);
                                }};

// Record 1069: texts are bytes from here on. The writer always says so.
constexpr IntAccess kTextAsBytes{[](const void*, Context&) -> int32_t { return 1; },
                                 [](void*, int32_t value, Context& context) {
                                   // Only the value 1 switches byte texts on; 0 or another number
                                   // switches them off again. Without a format in the context the
                                   // record has no effect. repairFormat asks for this flag, so it
                                   // must be set before the number formats are read, or their
                                   // texts go uncleaned.
                                   if (context.format) context.format->textAsBytes = value == 1;
                                 }};

// The writer stores the constant kFormatBits; the reader parks the document's word in the context,
// not in the graph, because it describes the texts of the document and not the chart. repairFormat
// tests its bits when a number format is read, so like 1069 this record counts only for the
// formats that follow it.
constexpr IntAccess kFormatBitsOf{
    [](const void*, Context&) -> int32_t { return kFormatBits; },
    [](void*, int32_t value, Context& context) { context.formatBits = static_cast<uint32_t>(value); }};

// One accessor for one word of the build stamp. An accessor function gets no index, only the place
// and the context, so the position of the word has to be a template argument and each word needs
// an instance of its own.
template <int word>
constexpr IntAccess kStampWord{[](const void*, Context&) -> int32_t { return kBuildStamp[word]; },
                               [](void*, int32_t value, Context& context) {
                                 // The word goes to the context and not into the graph: it tells
                                 // about the writer of this document, and a later save stores
                                 // kBuildStamp again, whatever was read here.
                                 context.stamp[word] = static_cast<int16_t>(value);
                                 // Set beside the words, so that a stamp whose words are all 0 can
                                 // still be told from a document without a stamp.
                                 context.stampRead = true;
                               }};

// Turns the sequence 0, 1, 2 and so on into an array with one field for each number, each bound to
// its own kStampWord. The array is as long as the sequence, so the record grows with the stamp and
// needs no list to be kept by hand.
template <size_t... word>
constexpr std::array<Field, sizeof...(word)> stampFields(std::index_sequence<word...>) {
  return {accessed(W::i16, kStampWord<word>)...};
}

// clang-format off
// ---- Graph-wide settings ----

constexpr Field k1000[] = {g<[](Graph& x) -> auto& { return x.lastResult; }>(W::i16)};
constexpr Field k1001[] = {g<[](Graph& x) -> auto& { return x.lastSeverity; }>(W::i16)};
// The field covers the whole of wordTriples, so the size of this record follows the size of that
// member; a change of the array changes the stored layout.
constexpr Field k1003[] = {g<[](Graph& x) -> auto& { return x.stored.wordTriples; }>(W::i16)};
constexpr Field k1011[] = {g<[](Graph& x) -> auto& { return x.anodeMaster.storedReal; }>(W::f64)};
constexpr Field k1012[] = {g<[](Graph& x) -> auto& { return x.anodeMaster.storedWords[0]; }>(W::i16)};
constexpr Field k1013[] = {g<[](Graph& x) -> auto& { return x.anodeMaster.storedWords[1]; }>(W::i16)};
constexpr Field k1015[] = {g<[](Graph& x) -> auto& { return x.anodeMaster.wUpdateMask3D; }>(W::i16)};
constexpr Field k1038[] = {g<[](Graph& x) -> auto& { return x.editing.nRiserDetLimit; }>(W::i16)};
// A width of exactly 0.0 does not last: after a load of the whole document fixWholeDocument puts
// kDefaultWidth in its place. The height in 1046 is treated alike.
constexpr Field k1045[] = {g<[](Graph& x) -> auto& { return x.document.width; }>(W::f64)};
constexpr Field k1046[] = {g<[](Graph& x) -> auto& { return x.document.height; }>(W::f64)};
// A stored 0 stands until the end of the load, when FinishGraphLoad replaces it by 96. Unlike the
// page size this is done for partial loads as well.
constexpr Field k1047[] = {g<[](Graph& x) -> auto& { return x.document.dpi; }>(W::i16)};
constexpr Field k1048[] = {g<[](Graph& x) -> auto& { return x.document.resolutionUnit; }>(W::i16)};
constexpr Field k1049[] = {g<[](Graph& x) -> auto& { return x.levelAxis.flags; }>(W::i32)};
constexpr Field k1051[] = {g<[](Graph& x) -> auto& { return x.riserOptions.groupColorSwitch; }>(W::i16)};
constexpr Field k1052[] = {g<[](Graph& x) -> auto& { return x.levelAxis.roomForY1Title; }>(W::i16)};
constexpr Field k1053[] = {g<[](Graph& x) -> auto& { return x.riserOptions.stackConnectors; }>(W::i16)};
constexpr Field k1054[] = {g<[](Graph& x) -> auto& { return x.plot.horizontalSplitPercent; }>(W::i16)};
constexpr Field k1055[] = {g<[](Graph& x) -> auto& { return x.document.sizesInPoints; }>(W::i16)};
constexpr Field k1056[] = {g<[](Graph& x) -> auto& { return x.legend.swatchPosition; }>(W::i16)};
constexpr Field k1057[] = {g<[](Graph& x) -> auto& { return x.legend.rows; }>(W::i16)};
constexpr Field k1058[] = {g<[](Graph& x) -> auto& { return x.labelOptions.seriesNames; }>(W::i16)};
constexpr Field k1059[] = {g<[](Graph& x) -> auto& { return x.plot.axesInFront; }>(W::i16)};
// More than a stored setting: when this writer's whole document is loaded with a value other than
// 0 here, FinishGraphLoad marks the placed legend names as unknown, so that the first drawing
// finds them again from the cells.
constexpr Field k1060[] = {g<[](Graph& x) -> auto& { return x.legend.laidOut; }>(W::i16)};
constexpr Field k1061[] = {g<[](Graph& x) -> auto& { return x.legend.nLegendLayout; }>(W::i16)};
constexpr Field k1065[] = {g<[](Graph& x) -> auto& { return x.labelOptions.showLeaders; }>(W::i16)};
constexpr Field k1068[] = {g<[](Graph& x) -> auto& { return x.plot.axisLinesInFront; }>(W::i16)};
// Reads into the context, not into the graph, hence an accessor instead of a member. Its row is
// marked as always written, as is that of 1070, because the pair decides how texts that come later
// are treated.
constexpr Field k1069[] = {accessed(W::i16, kTextAsBytes)};
constexpr Field k1070[] = {accessed(W::i32, kFormatBitsOf)};
// The sequence is made from the size of kBuildStamp itself, so the number of fields and the number
// of words in the stamp cannot drift apart.
constexpr auto k14055 = stampFields(std::make_index_sequence<std::size(kBuildStamp)>{});

// ---- The Look ----

constexpr Field k2000[] = {g<[](Graph& x) -> auto& { return x.look.type.engineClass; }>(W::i16)};
// Uses the accessor and not the member, so that an index beyond the type table cannot reach code
// that looks the type up.
constexpr Field k2001[] = {accessed(W::i16, kTypeIndex)};
constexpr Field k2002[] = {fullText<Graph, [](Graph& x) -> auto& { return x.look.type.name; }>()};
constexpr Field k2003[] = {g<[](Graph& x) -> auto& { return x.look.type.nRiserLayout; }>(W::i16)};
constexpr Field k2004[] = {g<[](Graph& x) -> auto& { return x.look.type.bDualAxes; }>(W::i16)};
constexpr Field k2005[] = {g<[](Graph& x) -> auto& { return x.look.type.bipolar; }>(W::i16)};
// The clamped accessor serves this record and 2010; the two differ only in the member they are
// bound to.
constexpr Field k2006[] = {accessed(W::i16, kSlotCountOf<&Look::areaSlotCount>)};
constexpr Field k2010[] = {accessed(W::i16, kSlotCountOf<&Look::lineSlotCount>)};
constexpr Field k2047[] = {g<[](Graph& x) -> auto& { return x.look.titles.title.show; }>(W::i16)};
constexpr Field k2048[] = {g<[](Graph& x) -> auto& { return x.look.titles.subtitle.show; }>(W::i16)};
constexpr Field k2049[] = {g<[](Graph& x) -> auto& { return x.look.titles.footnote.show; }>(W::i16)};
constexpr Field k2050[] = {g<[](Graph& x) -> auto& { return x.look.titles.x.show; }>(W::i16)};
constexpr Field k2051[] = {g<[](Graph& x) -> auto& { return x.look.titles.y1.show; }>(W::i16)};
constexpr Field k2052[] = {g<[](Graph& x) -> auto& { return x.look.titles.y2.show; }>(W::i16)};
// The word is stored in full, but fixWholeDocument keeps only its lowest bit for documents of
// other writers: a word of 5 ends as 1 and a word of 4 as 0. For this writer's documents the whole
// word stays.
constexpr Field k2030[] = {g<[](Graph& x) -> auto& { return x.look.legend.wLegendFlags; }>(W::i16)};
constexpr Field k2034[] = {g<[](Graph& x) -> auto& { return x.look.legend.pieTotalMode; }>(W::i16)};
constexpr Field k2035[] = {g<[](Graph& x) -> auto& { return x.look.legend.columns; }>(W::i16)};
constexpr Field k2036[] = {g<[](Graph& x) -> auto& { return x.look.legend.listsSeries; }>(W::i16)};
// A value other than 0 also stops moveLoneSeriesTitle after the load, which then leaves the series
// title where the document has it.
constexpr Field k2053[] = {g<[](Graph& x) -> auto& { return x.look.legend.showTitle; }>(W::i16)};
constexpr Field k2056[] = {g<[](Graph& x) -> auto& { return x.look.view3D.nRiserSizePct; }>(W::i16)};
constexpr Field k2057[] = {g<[](Graph& x) -> auto& { return x.look.risers.overlapPercent; }>(W::i16)};
constexpr Field k2058[] = {g<[](Graph& x) -> auto& { return x.look.risers.groupGapPercent; }>(W::i16)};
constexpr Field k2059[] = {g<[](Graph& x) -> auto& { return x.look.risers.storedHalfOverlap; }>(W::i16)};
constexpr Field k2060[] = {g<[](Graph& x) -> auto& { return x.look.risers.nMarkerSize; }>(W::i16)};
constexpr Field k2087[] = {g<[](Graph& x) -> auto& { return x.look.shadow.bDropShadow; }>(W::i16)};
constexpr Field k2090[] = {g<[](Graph& x) -> auto& { return x.look.risers.bRisersFromMin; }>(W::i16)};
constexpr Field k2091[] = {g<[](Graph& x) -> auto& { return x.look.trend.sampleCount; }>(W::i16)};
constexpr Field k2092[] = {g<[](Graph& x) -> auto& { return x.look.trend.nMovAvgPeriod; }>(W::i16)};
constexpr Field k2094[] = {g<[](Graph& x) -> auto& { return x.look.trend.followSeriesColor; }>(W::i16)};
constexpr Field k2095[] = {g<[](Graph& x) -> auto& { return x.look.trend.movAvgAtMean; }>(W::i16)};
constexpr Field k2101[] = {g<[](Graph& x) -> auto& { return x.look.view3D.bShowWall; }>(W::i16)};
constexpr Field k2102[] = {g<[](Graph& x) -> auto& { return x.look.view3D.bWireframeShown; }>(W::i16)};
constexpr Field k2103[] = {g<[](Graph& x) -> auto& { return x.look.view3D.wWallGrid; }>(W::i16)};
constexpr Field k2104[] = {g<[](Graph& x) -> auto& { return x.look.view3D.ptScreenOffset.x; }>(W::i16)};
constexpr Field k2105[] = {g<[](Graph& x) -> auto& { return x.look.view3D.ptScreenOffset.y; }>(W::i16)};
constexpr Field k2106[] = {g<[](Graph& x) -> auto& { return x.look.view3D.stored; }>(W::i16)};
constexpr Field k2109[] = {g<[](Graph& x) -> auto& { return x.look.view3D.bStandardView; }>(W::i16)};
constexpr Field k2111[] = {g<[](Graph& x) -> auto& { return x.look.view3D.wRiserKindMode; }>(W::i16)};
constexpr Field k2112[] = {g<[](Graph& x) -> auto& { return x.look.view3D.nPerspective; }>(W::i32)};
constexpr Field k2113[] = {g<[](Graph& x) -> auto& { return x.look.view3D.wObjectPass3D; }>(W::i16)};
constexpr Field k2114[] = {g<[](Graph& x) -> auto& { return x.look.view3D.bAutoFit3D; }>(W::i16)};
constexpr Field k2116[] = {g<[](Graph& x) -> auto& { return x.look.view3D.bSkipEffectFaces3D; }>(W::i16)};
constexpr Field k2118[] = {g<[](Graph& x) -> auto& { return x.look.view3D.bOneWallLook; }>(W::i16)};
constexpr Field k2119[] = {g<[](Graph& x) -> auto& { return x.look.view3D.bShadeRisers3D; }>(W::i16)};
constexpr Field k2128[] = {g<[](Graph& x) -> auto& { return x.look.errorBars.showY; }>(W::i16)};
constexpr Field k2129[] = {g<[](Graph& x) -> auto& { return x.look.dataLabels.stored; }>(W::i16)};
constexpr Field k2130[] = {g<[](Graph& x) -> auto& { return x.look.dataLabels.wDataTextShow; }>(W::i16)};
constexpr Field k2131[] = {g<[](Graph& x) -> auto& { return x.look.dataLabels.bFitTextToBox; }>(W::i16)};
constexpr Field k2136[] = {g<[](Graph& x) -> auto& { return x.look.nHighlightCursor; }>(W::i16)};
constexpr Field k2137[] = {g<[](Graph& x) -> auto& { return x.look.risers.oneBorder; }>(W::i16)};
constexpr Field k2138[] = {g<[](Graph& x) -> auto& { return x.look.risers.bOneMarkerShape; }>(W::i16)};
// Of the settings3D records only this one goes to a member with a name of its own. The others are
// spread over storedWords, storedReals and storedBytes, where the engine keeps them for the next
// save.
constexpr Field k2161[] = {g<[](Graph& x) -> auto& { return x.settings3D.bAlt3DObjects; }>(W::i16)};
// The words of settings3D that travel in single records are numbered in tag order, not by distance
// between tags: indices 0 to 2 are 2162 to 2164, 3 and 4 are 2178 and 2179, 5 is 2181, 6 is 2190,
// 7 to 9 are 2194 to 2196 and 10 is 2198. Two records on one index would overwrite each other, so
// a new word needs a new index at the end.
constexpr Field k2162[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[0]; }>(W::i16)};
constexpr Field k2163[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[1]; }>(W::i16)};
constexpr Field k2164[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[2]; }>(W::i16)};
// The reals are numbered the same way in an array of their own: indices 0 to 6 are 2171 to 2177, 7
// to 9 are 2191 to 2193, 10 is 2197, 11 and 12 are 2199 and 2200. The wire type must stay f64 here
// while the neighbours with word indices use i16.
constexpr Field k2171[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[0]; }>(W::f64)};
constexpr Field k2172[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[1]; }>(W::f64)};
constexpr Field k2173[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[2]; }>(W::f64)};
constexpr Field k2174[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[3]; }>(W::f64)};
constexpr Field k2175[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[4]; }>(W::f64)};
constexpr Field k2176[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[5]; }>(W::f64)};
constexpr Field k2177[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[6]; }>(W::f64)};
constexpr Field k2178[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[3]; }>(W::i16)};
constexpr Field k2179[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[4]; }>(W::i16)};
// The whole byte array travels in this one record, without a length in front, so the size of the
// member is part of the stored layout.
constexpr Field k2180[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedBytes; }>(W::bytes)};
constexpr Field k2181[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[5]; }>(W::i16)};
constexpr Field k2187[] = {g<[](Graph& x) -> auto& { return x.look.errorBars.showX; }>(W::i16)};
constexpr Field k2190[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[6]; }>(W::i16)};
constexpr Field k2191[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[7]; }>(W::f64)};
constexpr Field k2192[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[8]; }>(W::f64)};
constexpr Field k2193[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[9]; }>(W::f64)};
constexpr Field k2194[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[7]; }>(W::i16)};
constexpr Field k2195[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[8]; }>(W::i16)};
constexpr Field k2196[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[9]; }>(W::i16)};
constexpr Field k2197[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[10]; }>(W::f64)};
constexpr Field k2198[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedWords[10]; }>(W::i16)};
constexpr Field k2199[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[11]; }>(W::f64)};
constexpr Field k2200[] = {g<[](Graph& x) -> auto& { return x.settings3D.storedReals[12]; }>(W::f64)};
constexpr Field k2238[] = {
    g<[](Graph& x) -> auto& { return x.document.gradientsFollowOrientation; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.document.gradientOrientation; }>(W::i16),
};
constexpr Field k12162[] = {g<[](Graph& x) -> auto& { return x.stored.word; }>(W::i16)};
constexpr Field k12163[] = {g<[](Graph& x) -> auto& { return x.riserOptions.useSegmentValue; }>(W::i16)};
constexpr Field k12164[] = {g<[](Graph& x) -> auto& { return x.riserOptions.segmentValue; }>(W::f64)};
constexpr Field k12483[] = {g<[](Graph& x) -> auto& { return x.plot.ignoreFrameDepth; }>(W::i16)};
constexpr Field k12500[] = {g<[](Graph& x) -> auto& { return x.pieExtras.bObliqueDepth; }>(W::i16)};
constexpr Field k12505[] = {g<[](Graph& x) -> auto& { return x.pieExtras.stored; }>(W::i16)};
constexpr Field k14057[] = {g<[](Graph& x) -> auto& { return x.document.textAntialias; }>(W::i16)};
constexpr Field k14060[] = {g<[](Graph& x) -> auto& { return x.gridBands.mode; }>(W::i16)};
// Stored as 32 bits, unlike most settings around it; the wire type fixes the size of the payload,
// so it cannot be changed without a new tag.
constexpr Field k14063[] = {g<[](Graph& x) -> auto& { return x.document.locale; }>(W::i32)};
constexpr Field k14080[] = {g<[](Graph& x) -> auto& { return x.host.highlightPermissions; }>(W::i16)};
// The boxes of the chart titles as the layout fitted them, with the pixels kept beside their texts: a loaded
// title widens its box on another page as its source does.
constexpr Field k14081[] = {
    g<[](Graph& x) -> auto& { return x.look.titles.title.fitted; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.look.titles.title.fittedGapPixels; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.look.titles.subtitle.fitted; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.look.titles.subtitle.fittedGapPixels; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.look.titles.footnote.fitted; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.look.titles.footnote.fittedGapPixels; }>(W::i16)};
constexpr Field k19002[] = {g<[](Graph& x) -> auto& { return x.layout.showTableBox; }>(W::i16)};
constexpr Field k19003[] = {g<[](Graph& x) -> auto& { return x.riserOptions.bSeriesOutline; }>(W::i16)};
constexpr Field k19006[] = {g<[](Graph& x) -> auto& { return x.plot.showDivider; }>(W::i16)};
constexpr Field k19007[] = {g<[](Graph& x) -> auto& { return x.plot.stored; }>(W::i16)};
constexpr Field k19200[] = {g<[](Graph& x) -> auto& { return x.gauge.labelsOutside; }>(W::i16)};
constexpr Field k19201[] = {g<[](Graph& x) -> auto& { return x.gauge.markerNeedles; }>(W::i16)};
constexpr Field k19202[] = {g<[](Graph& x) -> auto& { return x.look.boxPlot.hingeStyle; }>(W::i16)};
constexpr Field k19204[] = {g<[](Graph& x) -> auto& { return x.layout.externalFlag; }>(W::i16)};
constexpr Field k19205[] = {g<[](Graph& x) -> auto& { return x.riserOptions.smoothAll; }>(W::i16)};
// The five layout measures of the legend share one record, so they are replaced together and a
// reader never mixes cells of two layouts. The order of the fields is the order in the payload.
constexpr Field k19203[] = {
    g<[](Graph& x) -> auto& { return x.legend.marginX; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.legend.marginY; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.legend.cellWidth; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.legend.cellHeight; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.legend.titleHeight; }>(W::i16),
};
constexpr Field k2237[] = {
    g<[](Graph& x) -> auto& { return x.document.bevelDepth; }>(W::f64),
    g<[](Graph& x) -> auto& { return x.document.bevelAngle; }>(W::f64),
};
constexpr Field k2239[] = {g<[](Graph& x) -> auto& { return x.riserOptions.lineThickness; }>(W::i16)};
// The member is a structure and the field covers all of it, four 32-bit distances in one record.
// Its row then runs raiseFourthDistance, which needs the fourth one to be in place already.
constexpr Field k2240[] = {g<[](Graph& x) -> auto& { return x.plot.labelDistances; }>(W::i32)};
constexpr Field k2245[] = {g<[](Graph& x) -> auto& { return x.plot.frameInset; }>(W::i32)};
constexpr Field k2246[] = {g<[](Graph& x) -> auto& { return x.plot.lockCategoryLabelSize; }>(W::i16)};

// The array index comes from a named constant because tags and array need not run alike: 1062 is
// the first Y axis, 1063 the second and 1064 the X axis. Only the switch of a quality block is
// stored here; the block's content comes with records 10018 and 10124 to 10126.
constexpr Field k1062[] = {g<[](Graph& x) -> auto& { return x.axisQuality[kQualityY1].enabled; }>(W::i16)};
constexpr Field k1063[] = {g<[](Graph& x) -> auto& { return x.axisQuality[kQualityY2].enabled; }>(W::i16)};
constexpr Field k1064[] = {g<[](Graph& x) -> auto& { return x.axisQuality[kQualityX].enabled; }>(W::i16)};
constexpr Field k1066[] = {g<[](Graph& x) -> auto& { return x.qualityInfo.storedWords[0]; }>(W::i16)};
constexpr Field k1067[] = {g<[](Graph& x) -> auto& { return x.qualityInfo.storedWords[1]; }>(W::i16)};
// Kept under a neutral name, yet it has an effect: for a 3D graph moveLoneSeriesTitle does nothing
// when this word is 0.
constexpr Field k2054[] = {g<[](Graph& x) -> auto& { return x.look.storedWords[0]; }>(W::i16)};
constexpr Field k2055[] = {g<[](Graph& x) -> auto& { return x.look.storedWords[1]; }>(W::i16)};
// The five stored words of the trend look are spread over tags that do not follow each other:
// indices 0 to 4 are 2084, 2085, 2089, 2093 and 2096. The tags between them belong to other
// members.
constexpr Field k2084[] = {g<[](Graph& x) -> auto& { return x.look.trend.stored[0]; }>(W::i16)};
constexpr Field k2085[] = {g<[](Graph& x) -> auto& { return x.look.trend.stored[1]; }>(W::i16)};
constexpr Field k2089[] = {g<[](Graph& x) -> auto& { return x.look.trend.stored[2]; }>(W::i16)};
constexpr Field k2093[] = {g<[](Graph& x) -> auto& { return x.look.trend.stored[3]; }>(W::i16)};
constexpr Field k2096[] = {g<[](Graph& x) -> auto& { return x.look.trend.stored[4]; }>(W::i16)};
// The second record that can set the type index, beside 2001. Which of the two wins depends on the
// order of reading and on the type that is in place when this one comes.
constexpr Field k2247[] = {accessed(W::i16, kRiserShape)};

// ---- The data look: where titles and headers sit in the sheet, and how it is read ----

constexpr Field k3000[] = {g<[](Graph& x) -> auto& { return x.dataLook.rangeOverridden; }>(W::i16)};
// Row and column of a cell are two records, so a document may bring one without the other; the
// missing half then keeps the value that the graph had. The pairs that follow work the same way.
constexpr Field k3004[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.title.row; }>(W::i16)};
constexpr Field k3005[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.title.column; }>(W::i16)};
constexpr Field k3006[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.subtitle.row; }>(W::i16)};
constexpr Field k3007[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.subtitle.column; }>(W::i16)};
constexpr Field k3008[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.footnote.row; }>(W::i16)};
constexpr Field k3009[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.footnote.column; }>(W::i16)};
constexpr Field k3010[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.seriesTitle.row; }>(W::i16)};
constexpr Field k3011[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.seriesTitle.column; }>(W::i16)};
constexpr Field k3012[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.groupsTitle.row; }>(W::i16)};
constexpr Field k3013[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.groupsTitle.column; }>(W::i16)};
constexpr Field k3014[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y1Title.row; }>(W::i16)};
constexpr Field k3015[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y1Title.column; }>(W::i16)};
constexpr Field k3016[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y2Title.row; }>(W::i16)};
constexpr Field k3017[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y2Title.column; }>(W::i16)};
constexpr Field k3018[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.seriesLabels.row; }>(W::i16)};
constexpr Field k3019[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.seriesLabels.column; }>(W::i16)};
constexpr Field k3020[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.groupLabels.row; }>(W::i16)};
constexpr Field k3021[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.groupLabels.column; }>(W::i16)};
// Besides steering how the sheet is read, this switch decides whether moveLoneSeriesTitle runs at
// all: with 0 the series title is never moved to the groups.
constexpr Field k3022[] = {g<[](Graph& x) -> auto& { return x.dataLook.seriesInColumns; }>(W::i16)};
constexpr Field k3023[] = {g<[](Graph& x) -> auto& { return x.dataLook.seriesReversed; }>(W::i16)};
constexpr Field k3024[] = {g<[](Graph& x) -> auto& { return x.dataLook.groupsReversed; }>(W::i16)};
constexpr Field k3025[] = {g<[](Graph& x) -> auto& { return x.dataLook.storedTotalFormat; }>(W::i16)};
constexpr Field k3026[] = {g<[](Graph& x) -> auto& { return x.dataLook.stored; }>(W::i16)};
constexpr Field k3031[] = {g<[](Graph& x) -> auto& { return x.dataLook.valuesInRows; }>(W::i16)};
constexpr Field k3036[] = {g<[](Graph& x) -> auto& { return x.dataLook.wDataFormat; }>(W::i16)};
constexpr Field k3057[] = {g<[](Graph& x) -> auto& { return x.dataLook.xyy; }>(W::i16)};

// ---- The table-chart look, and the titles of the third and fourth stock panes ----

constexpr Field k4000[] = {g<[](Graph& x) -> auto& { return x.tableLook.stripeDirection; }>(W::i16)};
constexpr Field k4001[] = {g<[](Graph& x) -> auto& { return x.tableLook.colSizing; }>(W::i16)};
constexpr Field k4002[] = {g<[](Graph& x) -> auto& { return x.tableLook.rowSizing; }>(W::i16)};
constexpr Field k4006[] = {g<[](Graph& x) -> auto& { return x.tableLook.stripeCount; }>(W::i16)};
constexpr Field k4007[] = {g<[](Graph& x) -> auto& { return x.tableLook.stripeWidth; }>(W::i16)};
constexpr Field k4008[] = {g<[](Graph& x) -> auto& { return x.tableLook.separatorInterval; }>(W::i16)};
constexpr Field k4009[] = {g<[](Graph& x) -> auto& { return x.tableLook.stripeHeaders; }>(W::i16)};
constexpr Field k4028[] = {g<[](Graph& x) -> auto& { return x.tableLook.seriesLabelMarkers; }>(W::i16)};
constexpr Field k4029[] = {g<[](Graph& x) -> auto& { return x.tableLook.groupLabelMarkers; }>(W::i16)};
constexpr Field k4034[] = {g<[](Graph& x) -> auto& { return x.look.titles.y3.show; }>(W::i16)};
constexpr Field k4039[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y3Title.row; }>(W::i16)};
constexpr Field k4040[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y3Title.column; }>(W::i16)};
constexpr Field k4044[] = {g<[](Graph& x) -> auto& { return x.look.titles.y4.show; }>(W::i16)};
constexpr Field k4049[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y4Title.row; }>(W::i16)};
constexpr Field k4050[] = {g<[](Graph& x) -> auto& { return x.dataLook.location.y4Title.column; }>(W::i16)};

// ---- Later single settings ----

constexpr Field k6091[] = {
    g<[](Graph& x) -> auto& { return x.look.polar.bClockwise; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.look.polar.bCurvedRadarLines; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.look.polar.bRadialLabelColumn; }>(W::i16),
};
// The same member is the last of the eight stock words in 6066 and 6068, while 6010 ends before
// it. When a document holds this record and one of those two, the one that is read last decides.
constexpr Field k12477[] = {g<[](Graph& x) -> auto& { return x.look.stock.subType; }>(W::i16)};
// The stored array of the layout is split over two records: index 3 stands here alone and indices
// 0 to 2 close record 19005. Reordering the array would have to respect both.
constexpr Field k19004[] = {g<[](Graph& x) -> auto& { return x.layout.stored[3]; }>(W::i16)};
constexpr Field k19005[] = {
    g<[](Graph& x) -> auto& { return x.layout.titlePoints; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.layout.subtitlePoints; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.layout.footnotePoints; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.layout.labelPoints; }>(W::i16),
    g<[](Graph& x) -> auto& { return x.layout.otherPoints; }>(W::i16),
    first<Graph, [](Graph& x) -> auto& { return x.layout.stored; }>(W::i16, 3),
};

// A fourth label distance below 301, the default of 300 included, becomes 450 in the documents of older
// writers; this one stores the distance that the graph had, which a new graph's 274 is below.
constexpr int32_t kLeastKeptFourthDistance = 301, kRaisedFourthDistance = 450;
// Runs after the four distances of record 2240 have been read and corrects only the fourth, named
// bottom. In an older document 300 becomes 450, and so does 0, while 301 and more stay.
void raiseFourthDistance(void* graph, Context& context) {
  // This test must come first. A new graph's fourth distance of 274 is below the limit, so without
  // the test a document saved here would come back with 450 and change its look by being saved and
  // loaded.
  if (writtenByThisVersion(context)) return;
  // Bound by reference, so that the assignment below reaches the graph and not a copy.
  int32_t& fourth = static_cast<Graph*>(graph)->plot.labelDistances.bottom;
  if (fourth < kLeastKeptFourthDistance) fourth = kRaisedFourthDistance;
}

// ---- Colour, area, line and shadow ----

template <auto field>
constexpr Field colour(Wire wire) {
  // This helper and the three below fix the type that the place pointer is cast to. A field made
  // by one of them may only be used in rows whose family or subject yields that type; nothing
  // checks this when the program runs.
  return at<ColorInst, field>(wire);
}
template <auto field>
constexpr Field area(Wire wire) {
  return at<AreaInst, field>(wire);
}
template <auto field>
constexpr Field line(Wire wire) {
  return at<LineInst, field>(wire);
}
template <auto field>
constexpr Field shadow(Wire wire) {
  return at<DropShadowInst, field>(wire);
}

// The words of a colour in file order. The records 9001, 9018 and 9020 are cuts of this list by
// position, so a new field belongs at the end; one put in the middle would shift the runs and
// change what old tags mean.
constexpr Field kColourFields[] = {
    colour<[](ColorInst& c) -> auto& { return c.kind; }>(W::i16),
    colour<[](ColorInst& c) -> auto& { return c.shadeState; }>(W::i16),
    colour<[](ColorInst& c) -> auto& { return c.colorIndex; }>(W::i16),
    colour<[](ColorInst& c) -> auto& { return c.red; }>(W::i16),
    colour<[](ColorInst& c) -> auto& { return c.green; }>(W::i16),
    colour<[](ColorInst& c) -> auto& { return c.blue; }>(W::i16),
    colour<[](ColorInst& c) -> auto& { return c.opacity; }>(W::i16),
};
// A run names its first and its last position, both included: positions 0 to 5 are the kind, the
// shade state, the index and the three colour parts, six words without the opacity. The row
// therefore sets the opacity itself, with the step named opaque.
constexpr auto k9001 = pick<kColourFields, Run{0, 5}>();
// The same six words and the opacity at position 6, so nothing has to be filled in afterwards
// except that a plain colour gives up its effect block.
constexpr auto k9018 = pick<kColourFields, Run{0, 6}>();
// The opacity alone. The record changes no kind, so its row needs no step after reading.
constexpr auto k9020 = pick<kColourFields, Run{6, 6}>();

// The four words of a line without its glow. A line read from this record alone keeps the glow
// that it had, because the glow travels in 9019.
constexpr Field k9003[] = {
    line<[](LineInst& l) -> auto& { return l.width; }>(W::i16),
    line<[](LineInst& l) -> auto& { return l.dashStyle; }>(W::i16),
    line<[](LineInst& l) -> auto& { return l.pointWidth; }>(W::i16),
    line<[](LineInst& l) -> auto& { return l.endStyle; }>(W::i16),
};
constexpr Field k9019[] = {line<[](LineInst& l) -> auto& { return l.glow; }>(W::i16)};
// Pattern and background only. The row clears the bevel afterwards, and 9051 brings it back if the
// document has one.
constexpr Field k9004[] = {
    area<[](AreaInst& a) -> auto& { return a.pattern; }>(W::i16),
    area<[](AreaInst& a) -> auto& { return a.patternBackground; }>(W::i16),
};
// The kind travels as a word and is sign-extended into its 32 bits.
constexpr Field k9051[] = {
    area<[](AreaInst& a) -> auto& { return a.bevel.lightAngle; }>(W::i16),
    area<[](AreaInst& a) -> auto& { return a.bevel.intensity; }>(W::i16),
    area<[](AreaInst& a) -> auto& { return a.bevel.depth; }>(W::i16),
    area<[](AreaInst& a) -> auto& { return a.bevel.kind; }>(W::i16),
};
// The lambda answers the whole structure, so it travels as one run of 16-bit words. A member added
// to DropShadowInst would lengthen record 9023, and one that is not a word wide would be cut into
// words.
constexpr Field kShadowFields[] = {shadow<[](DropShadowInst& s) -> auto& { return s; }>(W::i16)};
// The older, shorter form of a shadow: two offsets and three colour parts. The members that it
// does not name are set by oldShadow, or a shadow read over an existing one would be a mixture of
// both.
constexpr Field k9002[] = {
    shadow<[](DropShadowInst& s) -> auto& { return s.offsetX; }>(W::i16),
    shadow<[](DropShadowInst& s) -> auto& { return s.offsetY; }>(W::i16),
    shadow<[](DropShadowInst& s) -> auto& { return s.red; }>(W::i16),
    shadow<[](DropShadowInst& s) -> auto& { return s.green; }>(W::i16),
    shadow<[](DropShadowInst& s) -> auto& { return s.blue; }>(W::i16),
};

// A plain colour keeps no effect block, so that a removed gradient does not come back with the next save.
void plainFreesEffect(void* colour, Context&) {
  // The place handed to a step after reading is untyped; the row's family, here the colour,
  // vouches for the cast.
  auto& c = *static_cast<ColorInst*>(colour);
  // The counterpart of settleColour, which runs after the load: there a fill of the effect kind
  // without a block becomes plain, here a plain one loses its block. Together they keep kind and
  // block in step. A colour of another kind is left alone, since its block may still be needed or
  // may be about to be read.
  if (c.kind == KX_COLOR_PLAIN) clearEffect(c);
}
// The step for 9001, which has no word for the opacity. Without it the colour would keep whatever
// opacity the look had before the load. It ends with plainFreesEffect, so the rule for plain
// colours holds for the short record as well as for 9018.
void opaque(void* colour, Context& context) {
  static_cast<ColorInst*>(colour)->opacity = KX_OPAQUE_ALPHA;
  plainFreesEffect(colour, context);
}
// A document that has 9004 but no 9051 means an area without a bevel, so the one left from before
// the load must go. This requires 9051 to follow 9004; read the other way round, the bevel just
// loaded would be wiped.
void clearBevel(void* area, Context&) { static_cast<AreaInst*>(area)->bevel = {}; }
// Fills in what 9002 does not carry, so that the result depends on the document alone and not on
// the shadow that was there before.
void oldShadow(void* place, Context&) {
  auto& s = *static_cast<DropShadowInst*>(place);
  // Three members start from 0, but the effect size does not: it gets 500, set on its own line.
  s.effectWord = s.opacity = s.storedPercent = 0;
  s.effectSize = 500;
}

// ---- Fonts: the ten font records are selections of one list ----

// M1 is the index that WriteFontRecords found for the first face; M2 names the second face by its entry, which
// the master holds from the collection before the save.
constexpr IntAccess kPrimaryFace{
    [](const void*, Context& context) -> int32_t { return context.primaryFaceIndex; },
    [](void*, int32_t value, Context& context) { context.primaryFaceIndex = static_cast<int16_t>(value); }};
// Writing looks the second face up in the font master, by a key made from its name, family and
// character set with 0 as the style word. The entry must therefore be in the master already when
// the font is written; the look-up itself adds nothing.
constexpr IntAccess kSecondFace{[](const void* place, Context& context) -> int32_t {
                                  const auto& face = static_cast<const FontInst*>(place)->secondFace;
                                  const FontNameInfo key = FaceEntry(face.name, face.family, face.charSet, 0);
                                  // The index is narrowed to the 16 bits of the field. It is taken
                                  // from the master of the context, the one that is saved with
                                  // this document, so that the index and the entries stored under
                                  // 9008 belong together.
                                  return static_cast<int16_t>(GetIndexFromFontInfo(context.fontMaster, &key));
                                },
                                [](void* place, int32_t value, Context&) {
                                  // The index is parked in the family. When the name is empty,
                                  // resolveFaces takes the family for a position in the master and
                                  // replaces both by the entry found. Writing it at once is
                                  // possible because the records that carry M2 do not carry the
                                  // real second family, S1, which would overwrite it.
                                  static_cast<FontInst*>(place)->secondFace.family =
                                      static_cast<uint16_t>(value);
                                }};
// The two names are reached through functions because they are not plain arrays in the font:
// setFaceName and setSecondFaceName replace them, and reading a name gives a view that the caller
// must use before the font changes.
constexpr TextAccess kPrimaryName{
    [](const void* place) -> std::string_view {
      // The first name goes through storedFaceName, which chooses the name to be stored, while the
      // second is taken from the font as it is.
      return storedFaceName(*static_cast<const FontInst*>(place));
    },
    [](void* place, std::string_view name) { setFaceName(*static_cast<FontInst*>(place), name); }};
constexpr TextAccess kSecondName{
    [](const void* place) -> std::string_view {
      // textOrEmpty turns a second face without a name into an empty text, so no null pointer gets
      // into the view.
      return textOrEmpty(static_cast<const FontInst*>(place)->secondFace.name);
    },
    [](void* place, std::string_view name) { setSecondFaceName(*static_cast<FontInst*>(place), name); }};

template <auto field>
constexpr Field font(Wire wire) {
  // Place is a FontInst, as the rows of Family::font provide it.
  return at<FontInst, field>(wire);
}

// M1, A1 to A12, B1 to B4, the fancy box, C1, C2, M2, both faces inline, S1 to S3.
constexpr Field kFontFields[] = {
    accessed(W::i16, kPrimaryFace),  // M1
    font<[](FontInst& f) -> auto& { return f.fitMode; }>(W::i16),  // A1
    font<[](FontInst& f) -> auto& { return f.size; }>(W::i16),  // A2
    font<[](FontInst& f) -> auto& { return f.angle; }>(W::i16),  // A3
    font<[](FontInst& f) -> auto& { return f.hAlign; }>(W::i16),  // A4
    font<[](FontInst& f) -> auto& { return f.vAlign; }>(W::i16),  // A5
    font<[](FontInst& f) -> auto& { return f.storedA6; }>(W::i16),  // A6
    font<[](FontInst& f) -> auto& { return f.sizeLimit; }>(W::i16),  // A7
    font<[](FontInst& f) -> auto& { return f.style; }>(W::i16),  // A8
    font<[](FontInst& f) -> auto& { return f.changed; }>(W::i16),  // A9
    font<[](FontInst& f) -> auto& { return f.orientation; }>(W::i16),  // A10
    font<[](FontInst& f) -> auto& { return f.family; }>(W::i16),  // A11
    font<[](FontInst& f) -> auto& { return f.charSet; }>(W::i16),  // A12
    font<[](FontInst& f) -> auto& { return f.stored580; }>(W::i16),  // B1
    font<[](FontInst& f) -> auto& { return f.stored600; }>(W::i16),  // B2 to B4
    font<[](FontInst& f) -> auto& { return f.fancyBox; }>(W::i16),  // fancy box
    font<[](FontInst& f) -> auto& { return f.pointSize; }>(W::i16),  // C1
    font<[](FontInst& f) -> auto& { return f.stored606; }>(W::i16),  // C2
    accessed(W::i16, kSecondFace),  // M2
    accessedText(32, kPrimaryName),  // primary face
    accessedText(32, kSecondName),  // second face
    font<[](FontInst& f) -> auto& { return f.secondFace.family; }>(W::i16),  // S1
    font<[](FontInst& f) -> auto& { return f.secondFace.charSet; }>(W::i16),  // S2
    font<[](FontInst& f) -> auto& { return f.secondFace.flags; }>(W::i16),  // S3
};

// Positions in kFontFields, counted in fields and not in words. B2 to B4 are one field at position
// 14, which is why the fancy box has 15 and not 17. kFaces is the first of the two names, 19 and
// 20, and S1 to S3 follow at 21 to 23. The names must be renumbered when the list changes, or the
// records below silently select other fields.
constexpr uint8_t kM1 = 0, kA1 = 1, kA4 = 4, kA5 = 5, kA6 = 6, kA8 = 8, kA11 = 11, kA12 = 12, kB1 = 13,
                  kBox = 15, kC1 = 16, kC2 = 17, kM2 = 18, kFaces = 19, kS3 = 23;

// The shortest of the growing font records: M1 and A1 to A12, positions 0 to 12. The next five
// each go a little further along the same list, and fields beyond the end of the record keep the
// value the font had.
constexpr auto k9005 = pick<kFontFields, Run{kM1, kA12}>();
// Ends one past B1, at position 14, which takes in the single field that holds B2 to B4.
constexpr auto k9013 = pick<kFontFields, Run{kM1, kB1 + 1}>();
// One field more than 9013, the fancy box at position 15, which is a pair of words.
constexpr auto k9014 = pick<kFontFields, Run{kM1, kBox}>();
constexpr auto k9015 = pick<kFontFields, Run{kM1, kC1}>();
constexpr auto k9016 = pick<kFontFields, Run{kM1, kC2}>();
// The first record of this series with the second face, as index M2. Its row uses bothFromMaster
// instead of primaryFromMaster, because now both faces are to be found in the master.
constexpr auto k9017 = pick<kFontFields, Run{kM1, kM2}>();
// A selection that leaves out the fit mode, the size, the angle, both alignments, A7, A9, A10, C1
// and C2. Those members stay as they are in the font, so this record can only refine a font and
// not define one.
constexpr auto k9021 = pick<kFontFields, Run{kM1, kM1}, Run{kA6, kA6}, Run{kA8, kA8}, Run{kA11, kA12},
                            Run{kB1, kBox}, Run{kM2, kM2}>();
// The fields of 9021 with the alignments A4 and A5 added at the end, after M2 and not at their
// place in the list. The runs are stored in the order in which they are named here, so sorting
// them would break the layout.
constexpr auto k9024 = pick<kFontFields, Run{kM1, kM1}, Run{kA6, kA6}, Run{kA8, kA8}, Run{kA11, kA12},
                            Run{kB1, kBox}, Run{kM2, kM2}, Run{kA4, kA5}>();
// Carries no master index: M1 and M2 are left out and both names are stored in place, with S1 to
// S3 for the second face. The row needs no step after reading, because the family read from A11 is
// already the real one.
constexpr auto k9025 = pick<kFontFields, Run{kA1, kC2}, Run{kFaces, kS3}>();
// The short selection with both names in place of the indices. As in 9024 the alignments come
// after the box, here followed by the names and S1 to S3.
constexpr auto k9026 = pick<kFontFields, Run{kA6, kA6}, Run{kA8, kA8}, Run{kA11, kA12}, Run{kB1, kBox},
                            Run{kA4, kA5}, Run{kFaces, kS3}>();

// While a document is read, A11 holds the primary face's master index; the fix-up after the load resolves it.
void primaryFromMaster(void* place, Context& context) {
  // This has to wait until the record is complete. M1 is the first field and A11 a later one of
  // the same record, so an index put into the family at once would be overwritten by A11;
  // kPrimaryFace therefore parks it in the context and this step moves it over. An index of -1
  // becomes 65535 here and is -1 again when masterEntry casts it back.
  static_cast<FontInst*>(place)->family = static_cast<uint16_t>(context.primaryFaceIndex);
}
// The step for 9017, after which both faces are known by index only: the first through the
// context, the second already placed by kSecondFace.
void bothFromMaster(void* place, Context& context) {
  primaryFromMaster(place, context);
  // resolveFaces looks an index up only for a face without a name. A name left over from the font
  // before the load would win over the index just read, so both are dropped.
  releaseFaceNames(*static_cast<FontInst*>(place));
}

// A face entry of the font master: its name, which keeps a terminator inside its 32 bytes, the two style
// bytes and the style word.
constexpr Field kFaceEntry[] = {
    at<FontNameInfo, [](FontNameInfo& f) -> auto& { return f.name; }>(W::text),
    at<FontNameInfo, [](FontNameInfo& f) -> auto& { return f.family; }>(W::bytes),
    at<FontNameInfo, [](FontNameInfo& f) -> auto& { return f.charSet; }>(W::bytes),
    at<FontNameInfo, [](FontNameInfo& f) -> auto& { return f.orientation; }>(W::i16),
};

// ---- Numeric axes: the nine axis records are selections of one list ----

// 6000 and 6049 carry a display mode where later records carry the show flags.
constexpr IntAccess kDisplayMode{
    [](const void* axis, Context&) -> int32_t {
      // Only the exact set of flags for a whole axis counts as mode 1; a set with one flag more or
      // less is written as 0.
      return static_cast<const AxisRecord*>(axis)->wFlags == kShowWholeAxis ? 1 : 0;
    },
    [](void* axis, int32_t mode, Context&) {
      // The modes by position: 0 shows the labels only, 1 the whole axis, 2 the whole axis without
      // its labels.
      constexpr uint32_t kFlags[] = {kShowAxisLabels, kShowWholeAxis, kShowWholeAxis & ~kShowAxisLabels};
      // A mode outside 0 to 2 leaves the flags as they are, and the test keeps the look-up inside
      // the table of three.
      if (mode >= 0 && mode < 3) static_cast<AxisRecord*>(axis)->wFlags = kFlags[mode];
    }};

template <auto field>
constexpr Field axis(Wire wire) {
  // Place is an AxisRecord, as the rows of Family::axis provide it.
  return at<AxisRecord, field>(wire);
}

// The axis fields in file order, shared by nine records. The first two are alternatives: a record
// takes either the display mode or the show flags, never both, and both end in wFlags. The
// position of a field is what the runs below refer to, so a new field goes to the end.
constexpr Field kAxisFields[] = {
    accessed(W::i16, kDisplayMode),  // display mode
    axis<[](AxisRecord& a) -> auto& { return a.wFlags; }>(W::i32),  // show flags
    axis<[](AxisRecord& a) -> auto& { return a.bOddSteps; }>(W::i16),  // W1
    axis<[](AxisRecord& a) -> auto& { return a.nMajor; }>(W::i16),  // W2
    axis<[](AxisRecord& a) -> auto& { return a.majorPlacement; }>(W::i16),  // W3
    axis<[](AxisRecord& a) -> auto& { return a.nMinor; }>(W::i16),  // W4
    axis<[](AxisRecord& a) -> auto& { return a.minorPlacement; }>(W::i16),  // W5
    axis<[](AxisRecord& a) -> auto& { return a.superInterval; }>(W::i16),  // W6
    axis<[](AxisRecord& a) -> auto& { return a.fMajorStep; }>(W::f64),  // R1
    axis<[](AxisRecord& a) -> auto& { return a.fFirstStep; }>(W::f64),  // R2
    axis<[](AxisRecord& a) -> auto& { return a.lastStep; }>(W::f64),  // R3
    axis<[](AxisRecord& a) -> auto& { return a.nAxisLineSlot; }>(W::i16),  // W7
    axis<[](AxisRecord& a) -> auto& { return a.side; }>(W::i16),  // W8
    axis<[](AxisRecord& a) -> auto& { return a.bDescending; }>(W::i16),  // descending
    axis<[](AxisRecord& a) -> auto& { return a.fScaleMin; }>(W::f64),  // R4
    axis<[](AxisRecord& a) -> auto& { return a.fScaleMax; }>(W::f64),  // R5
    axis<[](AxisRecord& a) -> auto& { return a.idLabels; }>(W::i16),  // W9
    axis<[](AxisRecord& a) -> auto& { return a.idAxisLine; }>(W::i16),  // W10
    axis<[](AxisRecord& a) -> auto& { return a.staggerRows; }>(W::i16),  // W11
    axis<[](AxisRecord& a) -> auto& { return a.fFrom; }>(W::f64),  // R6
    axis<[](AxisRecord& a) -> auto& { return a.fTo; }>(W::f64),  // R7
    axis<[](AxisRecord& a) -> auto& { return a.dataLabelPlacement; }>(W::i16),  // W12
    axis<[](AxisRecord& a) -> auto& { return a.nEndLabels; }>(W::i16),  // W13
    axis<[](AxisRecord& a) -> auto& { return a.nLabelStep; }>(W::i16),  // W14
    axis<[](AxisRecord& a) -> auto& { return a.nSkipFirst; }>(W::i16),  // W15
    axis<[](AxisRecord& a) -> auto& { return a.skipLast; }>(W::i16),  // W16
    axis<[](AxisRecord& a) -> auto& { return a.name; }>(W::text),  // label text
    axis<[](AxisRecord& a) -> auto& { return a.labelsOff; }>(W::i16),  // W17
    axis<[](AxisRecord& a) -> auto& { return a.isCategory; }>(W::i16),  // W18
    axis<[](AxisRecord& a) -> auto& { return a.nLabelLayout; }>(W::i16),  // W19
    axis<[](AxisRecord& a) -> auto& { return a.spacingMode; }>(W::i16),  // W20
    axis<[](AxisRecord& a) -> auto& { return a.splitAtWords; }>(W::i16),  // W21
    axis<[](AxisRecord& a) -> auto& { return a.storedOption; }>(W::i16),  // W22
    axis<[](AxisRecord& a) -> auto& { return a.userStep; }>(W::f64),  // R8
    axis<[](AxisRecord& a) -> auto& { return a.useUserStep; }>(W::i16),  // W23
    axis<[](AxisRecord& a) -> auto& { return a.bandStart; }>(W::i16),  // pane start
    axis<[](AxisRecord& a) -> auto& { return a.bandEnd; }>(W::i16),  // pane end
    axis<[](AxisRecord& a) -> auto& { return a.baseValue; }>(W::f64),  // R9
    axis<[](AxisRecord& a) -> auto& { return a.gridAtMin; }>(W::i16),  // W24
    axis<[](AxisRecord& a) -> auto& { return a.gridAtMax; }>(W::i16),  // W25
    axis<[](AxisRecord& a) -> auto& { return a.titleAtTop; }>(W::i16),  // W26
    axis<[](AxisRecord& a) -> auto& { return a.fractionalSteps; }>(W::i16),  // fractional grid flag
};

// Positions in kAxisFields. kPane is the pane's end at 36, so a run up to it includes the start at
// 35. kW22 is 32 and kW23 is 34, because the user's step, R8, lies between them.
constexpr uint8_t kMode = 0, kFlags = 1, kW1 = 2, kW8 = 12, kDescending = 13, kR4 = 14, kW22 = 32, kW23 = 34,
                  kPane = 36, kR9 = 37, kW24 = 38, kW26 = 40, kFractional = 41;

// The mode at position 0, then a jump over the flags to W1 and on to W22: 32 fields. The user's
// step and its switch are not part of it.
constexpr auto k6000 = pick<kAxisFields, Run{kMode, kMode}, Run{kW1, kW22}>();
// Two fields more than 6000: R8, the user's step, and W23, which switches it on.
constexpr auto k6049 = pick<kAxisFields, Run{kMode, kMode}, Run{kW1, kW23}>();
// From here on the 32-bit flags replace the mode, so sets of flags that no mode can express
// survive. Otherwise the fields are those of 6049.
constexpr auto k6060 = pick<kAxisFields, Run{kFlags, kW23}>();
// Adds the two ends of the pane. This is also the first record in the series whose row takes axes
// other than the first six.
constexpr auto k6065 = pick<kAxisFields, Run{kFlags, kPane}>();
constexpr auto k6085 = pick<kAxisFields, Run{kFlags, kR9}>();
constexpr auto k6086 = pick<kAxisFields, Run{kFlags, kW26}>();
// The complete list without the mode, 41 fields. Since the fractional flag is stored here, the row
// has no step that would set it.
constexpr auto k6087 = pick<kAxisFields, Run{kFlags, kFractional}>();
// Leaves a gap at position 13, the descending flag, and stops before the pane. An axis read from
// it keeps its direction, its pane and its base value. The row does not set the fractional flag
// either, so that stays too.
constexpr auto k6081 = pick<kAxisFields, Run{kFlags, kW8}, Run{kR4, kW23}>();
// The fields of 6081 and the three switches W24 to W26, with R9 skipped between them. Direction,
// pane, base value and the fractional flag are again those that the axis had.
constexpr auto k6088 = pick<kAxisFields, Run{kFlags, kW8}, Run{kR4, kW23}, Run{kW24, kW26}>();
// Guards the positions above: the last name must point to the last field, and the descending flag
// must be a 16-bit field. It catches a field added at the end without a new name, but two fields
// exchanged in the middle would pass.
static_assert(std::size(kAxisFields) == kFractional + 1 && kAxisFields[kDescending].wire == W::i16);

// Runs after 6000, 6049, 6060, 6065, 6085 and 6086, none of which carries the flag. They mean an
// axis with fractional steps, so it is set to 1; left alone, it would depend on the axis before
// the load. 6087 brings its own value.
void fractionalGrids(void* axis, Context&) { static_cast<AxisRecord*>(axis)->fractionalSteps = 1; }
// The first records knew only the first six axes.
bool firstSixAxes(int16_t subject) { return subject >= 2061 && subject <= 2066; }

// ---- Number formats ----

template <auto field>
constexpr Field format(Wire wire) {
  // Place is an AdvFormatStruct, as the rows of Family::numberFormat provide it.
  return at<AdvFormatStruct, field>(wire);
}

// Written as -1 after the pattern word, and dropped on reading.
constexpr IntAccess kFormatMarker{[](const void*, Context&) -> int32_t { return -1; },
                                  [](void*, int32_t, Context&) {}};

// The 27 fields of a number format in the order of 6050. Positions 0 to 14 are numbers, separators
// and the currency, 15 to 21 the pattern and affix texts, 22 to 26 the closing part whose length
// varies between writers. Both records and the two halves of the hook below are cut from this one
// list.
constexpr Field kFormatFields[] = {
    format<[](AdvFormatStruct& f) -> auto& { return f.category; }>(W::i32),  // 0
    format<[](AdvFormatStruct& f) -> auto& { return f.leadingZero; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.decimals; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.grouping; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.negativeOrder; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.exponent; }>(W::text),  // 5 exponent
    format<[](AdvFormatStruct& f) -> auto& { return f.decimalSeparator; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.thousandsSeparator; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.currencyDecimals; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.currencyGrouping; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.negativeCurrencyOrder; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.positiveCurrencyOrder; }>(W::i32),
    format<[](AdvFormatStruct& f) -> auto& { return f.currencySymbol; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.currencyDecimalSeparator; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.currencyThousandsSeparator; }>(W::text),  // 14
    format<[](AdvFormatStruct& f) -> auto& { return f.timePattern; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.datePattern; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.prefix; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.suffix; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.storedText1; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.negativeInRed; }>(W::text),
    format<[](AdvFormatStruct& f) -> auto& { return f.storedText2; }>(W::text),  // 21
    format<[](AdvFormatStruct& f) -> auto& { return f.percentSign; }>(W::i32),  // 22 format word
    format<[](AdvFormatStruct& f) -> auto& { return f.divisor; }>(W::f64),  // 23 scale
    format<[](AdvFormatStruct& f) -> auto& { return f.absolute; }>(W::i32),  // 24 pattern word
    accessed(W::i32, kFormatMarker),  // 25 marker
    format<[](AdvFormatStruct& f) -> auto& { return f.storedLongText; }>(W::text),  // 26 pattern text
};

// Named by the last field of each part: kSeparators ends the first part and kAffixes the texts, so
// kAffixes + 1 is position 22, where the closing part begins.
constexpr uint8_t kSeparators = 14, kAffixes = 21, kDivisor = 23, kPatternWord = 24, kMarker = 25,
                  kPattern = 26;

// What a 6050 has in common whatever its writer: positions 0 to 23, up to the divisor. The tail is
// read apart because it may be missing.
constexpr auto k6050Body = pick<kFormatFields, Run{0, kDivisor}>();
// The pattern word, the marker and the pattern text, in this order. The hook may take only the
// first two, so their order matters beyond the layout.
constexpr auto k6050Tail = pick<kFormatFields, Run{kPatternWord, kPattern}>();
// Body and tail in one piece, for writing: the writer stores the full form and never a shortened
// one.
constexpr auto k6050 = pick<kFormatFields, Run{0, kPattern}>();
// The short format: positions 0 to 14 and 22 to 25, without the seven texts between and without
// the pattern text at the end. shortFormat empties what is left out.
constexpr auto k6089 = pick<kFormatFields, Run{0, kSeparators}, Run{kAffixes + 1, kMarker}>();

// Bits of record 1070: the texts of number formats are in the engine's encoding already.
constexpr uint32_t kNoEuroFix = 1, kNoTextCleaning = 2;
// The byte that stands for the euro sign in the western Windows code page. In UTF-8 a byte of this
// value can only continue a character, so standing alone it is not valid text.
constexpr uint8_t kWindowsEuro = 128;
// Three bytes where the code page needs one. That growth is what the length test in fixEuro has to
// allow for.
constexpr char kEuroSign[] = "\xE2\x82\xAC";  // in UTF-8

// A currency symbol of fewer than 3 bytes with the euro of the western code page gets the UTF-8 euro.
void fixEuro(char (&symbol)[5]) {
  // The symbol may fill all five bytes without a terminator, so the length is looked for within
  // the array only.
  const size_t length = strnlen(symbol, sizeof symbol);
  // The cast matters where char is signed: the stored byte is then -128 and would never equal the
  // number 128.
  const char* euro = std::find(symbol, symbol + length, static_cast<char>(kWindowsEuro));
  // Replacing one byte by three adds two. A symbol of 2 bytes becomes 4, which with its terminator
  // just fills the array of 5; from 3 bytes on there would be no room. The limit also leaves a
  // euro that is already in UTF-8 alone, since that has 3 bytes.
  if (length >= 3 || euro == symbol + length) return;
  char fixed[5] = {};
  if (euro == symbol) {
    std::copy_n(kEuroSign, 3, fixed);
    // With the euro in front, the character behind it moves to the fourth place: the bytes 80 20
    // become E2 82 AC 20. A symbol that is the euro alone gets its terminator here.
    fixed[3] = length > 1 ? symbol[1] : '\0';
  } else {
    // The euro is the second of two bytes, so the first stays and the sign follows it: 6B 80
    // becomes 6B E2 82 AC. The terminator comes from the zeros that the buffer starts with.
    fixed[0] = symbol[0];
    std::copy_n(kEuroSign, 3, fixed + 1);
  }
  // All five bytes are copied, terminator and zeros included, so nothing of the old symbol is left
  // behind the new one.
  std::memcpy(symbol, fixed, sizeof fixed);
}

// Cleans the texts of a format that has just been read, as bits 1 and 2 of the context and the
// byte-text flag allow. With bits 0 and byte texts everything is done; with bit 1 alone the
// currency symbol is left out but the other texts are cleaned; with bit 2 nothing is touched.
// withAffixes is for 6050, which carries the pattern and affix texts; 6089 has none.
void repairFormat(AdvFormatStruct& f, Context& context, bool withAffixes) {
  // Without a format in the context the texts do not count as bytes. Then they are not stripped,
  // though the euro may still be replaced.
  const bool byteTexts = context.format && context.format->textAsBytes;
  // The currency symbol is cleaned together with its euro, and only then.
  if (!(context.formatBits & (kNoEuroFix | kNoTextCleaning))) {
    // The euro must be replaced before the invalid bytes are stripped. A lone 128 is invalid in
    // UTF-8, so the other order would delete the sign instead of translating it.
    fixEuro(f.currencySymbol);
    if (byteTexts) StripInvalidUtf8(f.currencySymbol);
  }
  // The bit test binds tighter than the or: cleaning ends here if the document says that its texts
  // need none, or if they are not bytes. The bit against the euro fix alone does not end it.
  if (context.formatBits & kNoTextCleaning || !byteTexts) return;
  // The currency symbol is missing from this list on purpose of the rule above: it was cleaned
  // together with its euro or is not to be cleaned.
  for (char* text : {f.exponent, f.decimalSeparator, f.thousandsSeparator, f.currencyDecimalSeparator,
                     f.currencyThousandsSeparator})
    StripInvalidUtf8(text);
  // After 6089 the remaining texts are empty, so there is nothing to clean in them.
  if (!withAffixes) return;
  for (char* text :
       {f.timePattern, f.datePattern, f.prefix, f.suffix, f.storedText1, f.negativeInRed, f.storedText2})
    StripInvalidUtf8(text);
}

void raiseMinorVersion(Context& context) {
  // Tells the format that a number format has been met. Both format records, 6050 and 6089, end
  // with this, so that later decisions by the document's version can count on it; without a format
  // in the context nothing happens.
  if (context.format) context.format->sawNumberFormat();
}

// The step for 6089, which carries neither the pattern and affix texts nor the long text.
void shortFormat(void* place, Context& context) {
  auto& f = *static_cast<AdvFormatStruct*>(place);
  // The eight texts that the record leaves out are emptied, or those of the format held before the
  // load would go on applying, for instance an old suffix behind the new number.
  for (char* text : {f.timePattern, f.datePattern, f.prefix, f.suffix, f.storedText1, f.negativeInRed,
                     f.storedText2, f.storedLongText})
    text[0] = 0;
  // False, because the affix texts have just been emptied; the separators and the currency symbol
  // did come with the record and are repaired.
  repairFormat(f, context, false);
  raiseMinorVersion(context);
}

// 6050 has its tail by the payload's size: older writers left out the pattern, or pattern and marker.
constexpr int32_t kHeadSize = 4;
// A hook instead of a list of fields, because only the size tells how much of the tail is there.
// Reading takes the body, then as much tail as the size promises, then repairs the texts. A failed
// read returns at once, before the repair and before the format is told.
constexpr RecordHook kWholeFormat{
    [](RecordReader& reader, Context& context, const RecordRow&, void* place) -> Result {
      // The size has to be taken before the first field is read, since reading lowers what is
      // left. The reader's count is without the head of 4 bytes, while the sizes compared below
      // include it.
      const int32_t size = reader.left() + kHeadSize;
      KX_TRY(readFields(reader, context, k6050Body, place));
      std::span<const Field> tail;
      // A payload of 508, 956 or 504 has the complete tail. One of 248 has the pattern word and
      // the marker but no pattern text. With another size the tail stays empty, and the three
      // fields keep what the format had before.
      if (size == 508 || size == 956 || size == 504)
        tail = k6050Tail;
      else if (size == 248)
        tail = std::span(k6050Tail).first(2);
      // With an empty span this reads nothing, so the short form needs no branch of its own.
      KX_TRY(readFields(reader, context, tail, place));
      // The last argument is true because the body has brought the pattern and affix texts.
      repairFormat(*static_cast<AdvFormatStruct*>(place), context, true);
      raiseMinorVersion(context);
      return E00_OK;
    },
    [](RecordWriter& writer, Context& context, const RecordRow&, const void* place) -> Result {
      // Writes the whole list in one go. Failures are not checked field by field: the writer
      // remembers them and its result is answered at the end.
      writeFields(writer, context, k6050, place);
      return writer.result();
    }};

// ---- Boxes, placement blocks, word pairs and frames ----

static_assert(sizeof(Box) == 4 * sizeof(int16_t) && sizeof(MarginRecord) == 5 * sizeof(int16_t) &&
              sizeof(FancyBoxInfo) == 2 * sizeof(uint16_t));
// Four words laid straight over the Box at the place. The assertion above makes sure that the
// structure is nothing but these words, which such a raw field depends on.
constexpr Field k9006[] = {words(4)};
// The five words of a MarginRecord, again as a raw run; its size is asserted above.
constexpr Field k1039[] = {words(5)};
// Two raw words for structures of different types: it serves the rows 6011, 6045, 6048, 9007 and
// 9012. Whatever lies at their places must begin with two 16-bit members.
constexpr Field kPair[] = {words(2)};

// ---- Effect blocks and their entries ----

template <auto field>
constexpr Field effect(Wire wire) {
  // Place is an EffectEntry, one layer of an effect block.
  return at<EffectEntry, field>(wire);
}
// Takes only the first count words of a longer array. The settings of an entry are shared by fills
// of different kinds, and each kind's record stores just as many words as it uses.
template <auto field>
constexpr Field effectWords(uint16_t count) {
  return first<EffectEntry, field>(W::i16, count);
}

// The head of a block. Its entries travel in records of their own, so the count read here has to
// be usable before they come.
constexpr Field k10000[] = {
    at<EffectBlock, [](EffectBlock& b) -> auto& { return b.headerKind; }>(W::i16),
    at<EffectBlock, [](EffectBlock& b) -> auto& { return b.entryCount; }>(W::i16),
};
// A block has between one and six layers.
void layerCount(void* block, Context&) {
  // Runs as soon as the head is read, so that code which goes through the entries by this count
  // stays inside the block's array.
  auto& b = *static_cast<EffectBlock*>(block);
  // The count is first seen as a signed word: 65535 is -1 and becomes 1, not the upper limit. 0
  // also becomes 1, and 9 becomes 6. The clamp is done on int, and the result is cast back to the
  // member's own type.
  b.entryCount = static_cast<decltype(b.entryCount)>(std::clamp<int>(static_cast<int16_t>(b.entryCount), 1, KX_EFFECT_MAX_ENTRIES));
}

// The kind decides which view of the shared settings is valid and, through effectSettingsTag,
// which settings record is written. The rest are words that are kept as they were read.
constexpr Field k10001[] = {
    effect<[](EffectEntry& e) -> auto& { return e.kind; }>(W::i16),
    effect<[](EffectEntry& e) -> auto& { return e.storedWords; }>(W::i16),
    effect<[](EffectEntry& e) -> auto& { return e.storedLayerWords; }>(W::i16),
};
// Two words, the stored part, the name and then the mode. The record is used for both tags of a
// short picture name, 10003 and 10009, which differ only in whether the picture is registered.
constexpr Field kPictureFields[] = {
    effect<[](EffectEntry& e) -> auto& { return e.settings.picture.placement; }>(W::i16),
    effect<[](EffectEntry& e) -> auto& { return e.settings.picture.mirror; }>(W::i16),
    effect<[](EffectEntry& e) -> auto& { return e.settings.picture.stored; }>(W::i16),
    effect<[](EffectEntry& e) -> auto& { return e.settings.picture.name; }>(W::text),
    effect<[](EffectEntry& e) -> auto& { return e.settings.picture.mode; }>(W::i16),
};
// One word is enough for the fills of 10005, 10006, 10008 and 10010, so they share this list. The
// remaining words of the settings are not touched.
constexpr Field kFirstWord[] = {effectWords<[](EffectEntry& e) -> auto& { return e.settings.words; }>(1)};
constexpr Field k10002[] = {effectWords<[](EffectEntry& e) -> auto& { return e.settings.words; }>(11)};
// A single word from the middle, the fifth of the settings. The four before it are not stored and
// stay as they are in the entry.
constexpr Field k10004[] = {effect<[](EffectEntry& e) -> auto& { return e.settings.words[4]; }>(W::i16)};
constexpr Field k10007[] = {effectWords<[](EffectEntry& e) -> auto& { return e.settings.words; }>(4)};
constexpr Field k10011[] = {effectWords<[](EffectEntry& e) -> auto& { return e.settings.words; }>(12)};
// The three words in front of the name. The name in between has a length that varies, so the
// record is read in three steps by kLongNamePicture, and the list is cut in two.
constexpr Field kLongNameWords[] = {
    effect<[](EffectEntry& e) -> auto& { return e.settings.longNamePicture.placement; }>(W::i16),
    effect<[](EffectEntry& e) -> auto& { return e.settings.longNamePicture.mirror; }>(W::i16),
    effect<[](EffectEntry& e) -> auto& { return e.settings.longNamePicture.stored; }>(W::i16),
};
// The mode stands behind the name, so it can only be read after exactly as many bytes as the
// stored length says.
constexpr Field kLongNameMode[] = {
    effect<[](EffectEntry& e) -> auto& { return e.settings.longNamePicture.mode; }>(W::i16),
};

// The settings of an entry share their bytes, so a long name lies where a shorter fill keeps the address of
// its picture's bytes. A loaded fill keeps no address, whatever order its records come in.
void noPictureAddress(void* place, Context&) {
  // Besides the row steps, registeredPicture, unregisteredPicture and the hook of 14058 call this,
  // so that an entry's picture address is cleared after whichever of its records comes last.
  auto& entry = *static_cast<EffectEntry*>(place);
  // The kind has to be asked because the settings share their bytes: clearing an address in a fill
  // of another kind would wipe some of its words. If the settings come before the kind, the call
  // after 10001 does the clearing once the kind is known.
  switch (entry.kind) {
    case KX_EFFECT_PICTURE:
    case KX_EFFECT_LINKED_PICTURE:
    case KX_EFFECT_STORED_PICTURE:
      // The three kinds with a short name share one layout, so one branch serves them. Address and
      // size are cleared together; a size without an address would promise bytes that are not
      // there.
      entry.settings.picture.data = nullptr;
      entry.settings.picture.size = 0;
      break;
    case KX_EFFECT_LONG_NAME_PICTURE:
      // The long name is a layout of its own, with address and size at another offset, hence the
      // separate branch.
      entry.settings.longNamePicture.data = nullptr;
      entry.settings.longNamePicture.size = 0;
      break;
    // Other fills hold no address, so their words stay untouched.
    default: break;
  }
}

// 14058: a picture name of any length before the last word; the entry keeps at most 511 bytes of it.
constexpr RecordHook kLongNamePicture{
    [](RecordReader& reader, Context& context, const RecordRow&, void* place) -> Result {
      auto& fill = static_cast<EffectEntry*>(place)->settings.longNamePicture;
      // Answers with the first failed read, as do the steps below. The entry may then be filled in
      // part.
      KX_TRY(readFields(reader, context, kLongNameWords, place));
      int16_t length = 0;
      KX_TRY(reader.i16(length));
      String name;
      // The name is read in its full stored length, even if the entry cannot hold it. Only so does
      // the reader stand at the mode afterwards.
      KX_TRY(reader.sizedText(name, length));
      // Limits the copy to the first 512 bytes of the field, one of them for the terminator: a
      // name of 600 bytes is cut to 511.
      copyText(std::span(fill.name).first(512), name);
      // Shortens the copied name to its last component in place and queues it for the picture
      // table. It must follow the copy, and the queue is worked off only after the record loop,
      // when the picture records have been read as well.
      documentPictureName(context, fill.name, true);
      KX_TRY(readFields(reader, context, kLongNameMode, place));
      noPictureAddress(place, context);
      return E00_OK;
    },
    [](RecordWriter& writer, Context& context, const RecordRow&, const void* place) -> Result {
      const auto& fill = static_cast<const EffectEntry*>(place)->settings.longNamePicture;
      // The view ends at the terminator, so only the used part of the field is stored and no
      // leftover bytes behind it.
      const std::string_view name = fieldText(fill.name);
      writeFields(writer, context, kLongNameWords, place);
      // The length is a signed word in the file. The name has at most as many bytes as its field,
      // which is far below the limit of that word; an empty name is stored as length 0 with no
      // bytes.
      writer.i16(static_cast<int16_t>(name.size()));
      writer.bytes(std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
      writeFields(writer, context, kLongNameMode, place);
      return writer.result();
    }};

// ---- Regions of the look: each row takes the one subject whose region its fields describe ----

template <class Region, auto field>
constexpr Field in(Wire wire) {
  // Like the helpers above, but the type of the region is named with each field. The cast is only
  // right for the subject that has this region, so each row needs a test of the subject.
  return at<Region, field>(wire);
}

// The stored words of the box plot are split: 3, 4 and 5 lie between named members here, and 0 to
// 2 make up record 6002.
constexpr Field k6001[] = {
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.stored[3]; }>(W::i16),
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.tableNearPercent; }>(W::i16),
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.tableFarPercent; }>(W::i16),
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.showStatsTable; }>(W::i16),
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.summaryHasStatsRows; }>(W::i16),
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.stored[4]; }>(W::i16),
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.tickGapPercent; }>(W::i16),
    in<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.stored[5]; }>(W::i16),
};
// Only the first three of the stored words; the others belong to 6001, and reading them here would
// shift the layout.
constexpr Field k6002[] = {first<BoxPlotLook, [](BoxPlotLook& b) -> auto& { return b.stored; }>(W::i16, 3)};
// The settings from which the shear is made. The shear itself is not stored: FinishGraphLoad calls
// SetIMShear for whole documents, after this record has been read.
constexpr Field k6007[] = {
    in<DepthLook, [](DepthLook& d) -> auto& { return d.bDepthLook; }>(W::i16),
    in<DepthLook, [](DepthLook& d) -> auto& { return d.angle; }>(W::i16),
    in<DepthLook, [](DepthLook& d) -> auto& { return d.percent; }>(W::i16),
    in<DepthLook, [](DepthLook& d) -> auto& { return d.storedWords; }>(W::i16),
    in<DepthLook, [](DepthLook& d) -> auto& { return d.storedValues; }>(W::i32),
    in<DepthLook, [](DepthLook& d) -> auto& { return d.storedLast; }>(W::i16),
};
constexpr Field k6008[] = {
    in<BubbleLook, [](BubbleLook& b) -> auto& { return b.minHalfSize; }>(W::i16),
    in<BubbleLook, [](BubbleLook& b) -> auto& { return b.maxHalfSize; }>(W::i16),
    in<BubbleLook, [](BubbleLook& b) -> auto& { return b.showQuadrantLines; }>(W::i16),
};
// The stored words of a label record are spread around the named members, so the order here is
// that of the file and not of the structure's meaning. FinishGraphLoad saves nOffset before it
// resets the look and puts it back for this writer's documents.
constexpr Field k6015[] = {
    first<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.stored; }>(W::i16, 3),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.nOffset; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.stored[3]; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.stored[4]; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.stored[5]; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.stored[6]; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.bAutoSize; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.stored[7]; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.bShow; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.bThisSide; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.bCommonSize; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.nFittedSize; }>(W::i16),
    in<WallLabelRec, [](WallLabelRec& w) -> auto& { return w.stored[8]; }>(W::i16),
};
constexpr Field k6046[] = {
    in<Rendering3D, [](Rendering3D& r) -> auto& { return r.values; }>(W::f64),
    in<Rendering3D, [](Rendering3D& r) -> auto& { return r.bytes; }>(W::bytes),
};
// One light: its switch, its reals and its bytes. The same list serves the subjects 2167 to 2170,
// each of which leads to a light of its own.
constexpr Field k6047[] = {
    in<Light3D, [](Light3D& l) -> auto& { return l.on; }>(W::i16),
    in<Light3D, [](Light3D& l) -> auto& { return l.values; }>(W::f64),
    in<Light3D, [](Light3D& l) -> auto& { return l.bytes; }>(W::bytes),
};

// A picture fill's name keeps its last component; 4 and 12 register it after the record loop, 6 does not.
void registeredPicture(void* entry, Context& context) {
  // The name is shortened first and the address cleared afterwards; both act on the same shared
  // settings, and the second step depends on the entry's kind.
  documentPictureName(context, static_cast<EffectEntry*>(entry)->settings.picture.name, true);
  noPictureAddress(entry, context);
}
// For 10009. The name is cut in the same way, but false keeps it out of the queue for the picture
// table.
void unregisteredPicture(void* entry, Context& context) {
  documentPictureName(context, static_cast<EffectEntry*>(entry)->settings.picture.name, false);
  noPictureAddress(entry, context);
}

constexpr Field k6003[] = {
    in<StoredLook::Block, [](StoredLook::Block& b) -> auto& { return b.reals; }>(W::f64),
    in<StoredLook::Block, [](StoredLook::Block& b) -> auto& { return b.firstWords; }>(W::i16),
    in<StoredLook::Block, [](StoredLook::Block& b) -> auto& { return b.value; }>(W::i32),
    in<StoredLook::Block, [](StoredLook::Block& b) -> auto& { return b.lastWords; }>(W::i16),
};
constexpr Field k6005[] = {in<RiserLook, [](RiserLook& r) -> auto& { return r.segmentedBars; }>(W::i16)};
constexpr Field k6006[] = {
    in<GanttLook, [](GanttLook& l) -> auto& { return l.labelMode; }>(W::i16),
    in<GanttLook, [](GanttLook& l) -> auto& { return l.trendValueIndex; }>(W::i16),
};
// The colour-by block: its mode, the level count and the two ends of the ramp.
constexpr Field kColorByFields[] = {
    in<ColorByLook, [](ColorByLook& c) -> auto& { return c.wColorByMode; }>(W::i16),
    in<ColorByLook, [](ColorByLook& c) -> auto& { return c.nColorLevels; }>(W::i16),
    in<ColorByLook, [](ColorByLook& c) -> auto& { return c.rampStart; }>(W::i16),
    in<ColorByLook, [](ColorByLook& c) -> auto& { return c.rampEnd; }>(W::i16),
};
// The whole colour-by block, positions 0 to 3.
constexpr auto k6019 = pick<kColorByFields, Run{0, 3}>();
// Without the mode, so a block read from this record keeps the mode that the look had and takes
// only the level count and the ramp's ends.
constexpr auto k6082 = pick<kColorByFields, Run{1, 3}>();
constexpr Field k6029[] = {words(3)};

// The pie look in the order of its longest record, 14333: words 0 to 23, the others label and threshold, a
// dropped word and the total's source.
template <auto field>
constexpr Field pie(Wire wire) {
  // Place is a PieLook, which the test pieLook grants by admitting only subject 2070.
  return at<PieLook, field>(wire);
}

// Read and dropped, written as 0.
constexpr IntAccess kDroppedWord{[](const void*, Context&) -> int32_t { return 0; },
                                 [](void*, int32_t, Context&) {}};

// One list for six records that end at different positions. The start angle, the direction and the
// ring's hole lie near the front and are therefore in all six. Positions 24 and 25 are the label
// and the threshold of the others slice, 26 is a word without a member and 27 the source of the
// total.
constexpr Field kPieFields[] = {
    pie<[](PieLook& p) -> auto& { return p.nPieTilt; }>(W::i16),  // 0
    pie<[](PieLook& p) -> auto& { return p.nPieStartAngle; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.nPieDepth; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.nPiesPerRow; }>(W::i16),  // 3
    pie<[](PieLook& p) -> auto& { return p.wPieReserved1; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bPieClockwise; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.nRingHole; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bGroupTitle; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bPieTotalLabel; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bPieAspectFit; }>(W::i16),  // 9
    pie<[](PieLook& p) -> auto& { return p.nValuePlace; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.nNamePlace; }>(W::i16),  // 11
    pie<[](PieLook& p) -> auto& { return p.nBreakoutSlice; }>(W::i16),  // 12
    pie<[](PieLook& p) -> auto& { return p.nFitFontSteps; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.wPieReserved2; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.nWrapFromStep; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.nLabelReach; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bSortSlices; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.wPieReserved3; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bShrinkPieFirst; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.nLabelSpacing; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bKeepInside; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bFeelerWedge; }>(W::i16),
    pie<[](PieLook& p) -> auto& { return p.bOthersDetail; }>(W::i16),  // 23
    pie<[](PieLook& p) -> auto& { return p.szOthersLabel; }>(W::byteText),  // 24: 256 bytes, UTF-16 or not
    pie<[](PieLook& p) -> auto& { return p.fOthersThreshold; }>(W::f64),  // 25
    accessed(W::i16, kDroppedWord),  // 26
    pie<[](PieLook& p) -> auto& { return p.bTotalIsFirstValue; }>(W::i16),  // 27
};
// Positions 0 to 9. The places of the values and names and the slice that is broken out are not
// stored, so they keep the values of the look.
constexpr auto k6004 = pick<kPieFields, Run{0, 9}>();
// Adds the places of the values and the names, positions 10 and 11.
constexpr auto k6062 = pick<kPieFields, Run{0, 11}>();
// Adds position 12, the broken-out slice. The direction of the slices is in here as well, but
// fixWholeDocument sets it to clockwise for documents of other writers.
constexpr auto k6079 = pick<kPieFields, Run{0, 12}>();
// The fields of 6079 except position 3, the number of pies in a row. The row has no step after
// reading, so a look that takes this record keeps both that number and its source of the total.
constexpr auto k6080 = pick<kPieFields, Run{0, 2}, Run{4, 12}>();
// Goes up to the dropped word at position 26. Only the last field is missing compared with 14333,
// and totalIsSum supplies it.
constexpr auto k14056 = pick<kPieFields, Run{0, 26}>();
constexpr auto k14333 = pick<kPieFields, Run{0, 27}>();
// Checks the length of the list, on which the positions depend, and that the label of the others
// slice takes its full KX_TEXT_SIZE bytes, whichever encoding they hold.
static_assert(std::size(kPieFields) == 28 && kPieFields[24].count == KX_TEXT_SIZE);

// Records older than 14333 know no source of the total: it is the sum.
void totalIsSum(void* pie, Context&) { static_cast<PieLook*>(pie)->bTotalIsFirstValue = 0; }

// The polar look in file order. The two fields that matter for the cuts are the start angle at 11
// and the polygon grid at 12; the flags for direction, curved lines and radial labels come with
// 6091.
constexpr Field kPolarFields[] = {
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[0]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[1]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.ringCount; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.spokeStepDegrees; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[2]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[3]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[4]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[5]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[6]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[7]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.stored[8]; }>(W::i16),
    in<PolarLook, [](PolarLook& p) -> auto& { return p.nStartAngle; }>(W::i16),  // 11
    in<PolarLook, [](PolarLook& p) -> auto& { return p.bPolyGrid; }>(W::i16),  // 12
};
// Without the polygon grid, which then keeps its value. The list serves two tags, 6009 and 6084.
constexpr auto k6009 = pick<kPolarFields, Run{0, 11}>();
// The complete list, one field more than 6009.
constexpr auto k6067 = pick<kPolarFields, Run{0, 12}>();

// The stock look: eight words, then its three label records, each in the file as its words 0, 3, 1, 2 and
// its text, which is the order of StockPane.
template <int pane>
constexpr std::array<Field, 4> stockPane() {
  // The pane is a template argument because a lambda used as a template argument cannot capture
  // it. So each pane has its own four fields, though the layout is the same.
  return {
      in<StockLook, [](StockLook& s) -> auto& { return s.panes[pane].shown; }>(W::i16),
      in<StockLook, [](StockLook& s) -> auto& { return s.panes[pane].stored; }>(W::i16),
      in<StockLook, [](StockLook& s) -> auto& { return s.panes[pane].style; }>(W::i16),
      in<StockLook, [](StockLook& s) -> auto& { return s.panes[pane].name; }>(W::text),
  };
}
// Eight words at positions 0 to 7. The last one, the sub type, is left out by 6010 and has record
// 12477 for itself.
constexpr Field kStockWords[] = {
    in<StockLook, [](StockLook& s) -> auto& { return s.barWidth; }>(W::i16),
    in<StockLook, [](StockLook& s) -> auto& { return s.tickThickness; }>(W::i16),
    in<StockLook, [](StockLook& s) -> auto& { return s.tickLength; }>(W::i16),
    in<StockLook, [](StockLook& s) -> auto& { return s.showOpen; }>(W::i16),
    in<StockLook, [](StockLook& s) -> auto& { return s.showClose; }>(W::i16),
    in<StockLook, [](StockLook& s) -> auto& { return s.labelItem; }>(W::i16),
    in<StockLook, [](StockLook& s) -> auto& { return s.positionItem; }>(W::i16),
    in<StockLook, [](StockLook& s) -> auto& { return s.subType; }>(W::i16),
};
constexpr auto kPane0 = stockPane<0>();
constexpr auto kPane1 = stockPane<1>();
constexpr auto kPane2 = stockPane<2>();
// Seven words, up to the position item. A document with this record alone does not change the sub
// type or the panes.
constexpr auto k6010 = pick<kStockWords, Run{0, 6}>();
constexpr auto k6066Words = pick<kStockWords, Run{0, 7}>();
// Joins four lists into one while compiling. pick can only select from a single list, and the
// stock records put together words and panes from several. There are always four parts; a record
// with fewer passes kNothing.
template <size_t A, size_t B, size_t C, size_t D>
constexpr auto chain(const std::array<Field, A>& a, const std::array<Field, B>& b, const std::array<Field, C>& c,
                     const std::array<Field, D>& d) {
  // The size is the sum of the parts, so the copies below fill the array exactly and no empty
  // field remains, which would otherwise be taken for a part of the record.
  std::array<Field, A + B + C + D> all{};
  // Each copy answers the position behind its last field, where the next one goes on. Within this
  // function the name hides the helper of the same name.
  auto at = std::copy(a.begin(), a.end(), all.begin());
  at = std::copy(b.begin(), b.end(), at);
  at = std::copy(c.begin(), c.end(), at);
  std::copy(d.begin(), d.end(), at);
  return all;
}
// Stands in for a missing part in chain and adds no field.
constexpr std::array<Field, 0> kNothing{};
// Eight words and two panes with four fields each: 16 fields. The third pane is not stored and
// stays as it was.
constexpr auto k6066 = chain(k6066Words, kPane0, kPane1, kNothing);
// The same with the third pane, 20 fields. The order of the panes is the order in the file.
constexpr auto k6068 = chain(k6066Words, kPane0, kPane1, kPane2);

// Three 32-bit numbers at the place itself, without a structure to name them, so count and width
// are given by hand and must match what lies there.
constexpr Field k6012[] = {{.wire = W::i32, .count = 3, .width = 4, .place = &itself}};
// The view matrix, row by row: four rows of three.
constexpr Field k6013[] = {{.wire = W::f64, .count = 12, .width = 8, .place = &itself}};
// The layout of the 3D scatter look, for subject 2110 alone; the stored part closes it and is only
// carried along.
constexpr Field k6016[] = {
    in<Scatter3DLook, [](Scatter3DLook& s) -> auto& { return s.bScatterDrop; }>(W::i16),
    in<Scatter3DLook, [](Scatter3DLook& s) -> auto& { return s.bScatterLine; }>(W::i16),
    in<Scatter3DLook, [](Scatter3DLook& s) -> auto& { return s.nCommonShape3D; }>(W::i16),
    in<Scatter3DLook, [](Scatter3DLook& s) -> auto& { return s.nScatterPoints; }>(W::i16),
    in<Scatter3DLook, [](Scatter3DLook& s) -> auto& { return s.stored; }>(W::i16),
};
// One request for a riser effect. It is not applied when it is read: ReplayRiserEffects goes
// through the collected requests after the load, when the risers can be measured. The two by-flags
// widen a request to a whole series or group there. The colour of the glow is not among these
// fields.
constexpr Field k9011[] = {
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.nSeries; }>(W::i16),
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.bBySeries; }>(W::i16),
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.nGroup; }>(W::i16),
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.bByGroup; }>(W::i16),
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.wEffects; }>(W::i16),
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.nTransparency; }>(W::i16),
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.nSuppress; }>(W::i16),
    in<VisualizeInst, [](VisualizeInst& v) -> auto& { return v.nGlow; }>(W::i16),
};

// The tests from here on guard the casts of the region rows. A region row is reached by a key with
// a subject, and its fields are right only for the structure of that subject; a row without such a
// test names its subject in subjectAs instead.
bool pieLook(int16_t subject) { return subject == 2070; }
bool storedBlock(int16_t subject) { return subject == 2069; }
bool riserLook(int16_t subject) { return subject == 2071; }
bool gantt(int16_t subject) { return subject == 2072; }
bool polarLook(int16_t subject) { return subject == 2081; }
bool stockLook(int16_t subject) { return subject == 2082; }
bool viewMatrix(int16_t subject) { return subject == 2098; }
bool scatter3D(int16_t subject) { return subject == 2110; }
bool colourBy(int16_t subject) { return subject == 2127; }
bool layerWords(int16_t subject) { return subject == 1029; }
bool dataLocation(int16_t subject) { return subject == 3003; }
// Sixteen subjects, 4012 to 4027, share the pair of words in record 6045.
bool tableBorders(int16_t subject) { return subject >= 4012 && subject <= 4027; }
bool washBands(int16_t subject) { return subject == 1002; }
bool visualize(int16_t subject) { return subject == 2148; }
bool groupPieFlags(int16_t subject) { return subject == 2182; }
bool boxPlot(int16_t subject) { return subject == 2068; }
bool depth(int16_t subject) { return subject == 2073; }
bool bubble(int16_t subject) { return subject == 2074; }
bool labelLooks(int16_t subject) { return subject == 2107; }
// Two subjects with the same structure, so one row serves both.
bool renderings(int16_t subject) { return subject == 2165 || subject == 2166; }
bool lights(int16_t subject) { return subject >= 2167 && subject <= 2170; }

// ---- Blocks of the data look: page ranges, axis data records, per-series records ----

template <class Region, auto field>
constexpr Field of(Wire wire) {
  // The same as the helper named in, used for the blocks of the data look and the chart settings.
  return at<Region, field>(wire);
}

// A page range as five raw words; the assertion below fails if the structure grows or gets
// padding.
constexpr Field k6022[] = {words(5)};
static_assert(sizeof(PageRange) == 5 * sizeof(uint16_t));

// The data side of an axis. For writers before 3.1.43 the label format of the first Y axis counts
// for the entire graph, and takeGraphWideLabelFormat copies it to the series after the load.
constexpr Field k6024[] = {
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.nScaleMode; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.fManualMin; }>(W::f64),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.fManualMax; }>(W::f64),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.bManualDivisions; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.nManualDivisions; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.manualMinor; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.minorCount; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.bLogScale; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.fRawMin; }>(W::f64),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.fRawMax; }>(W::f64),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.nLabelFormat; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.nDataTextFormat; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.wOffScaleMode; }>(W::i16),
    of<AxisDataRecord, [](AxisDataRecord& a) -> auto& { return a.excludeZero; }>(W::i16),
};

// One raw word for each element that subject 3037 leads to.
constexpr Field k6028[] = {words(1)};

template <auto field>
constexpr Field series(Wire wire) {
  // Place is a DataSerDepLook, the record of one series in the data look.
  return at<DataSerDepLook, field>(wire);
}

// Words 0 to 30 of a data-side series record, in the order of 6063; 6025 leaves out word 20.
constexpr Field kSeriesWords[] = {
    series<[](DataSerDepLook& s) -> auto& { return s.smoothLine; }>(W::i16),  // 0
    series<[](DataSerDepLook& s) -> auto& { return s.linearFit; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.movingAverage; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.connectLine; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.meanLine; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.deviationLines; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.riserType; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.markerSize; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.yAxis; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.bSeriesDataText; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.naturalLogFit; }>(W::i16),  // 10
    series<[](DataSerDepLook& s) -> auto& { return s.powerFit; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.exponentialFit; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.polynomialFit; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.polynomialOrder; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.wRiserKind; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.wSeriesAlt3D; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.stored; }>(W::i16),  // 17, 18
    series<[](DataSerDepLook& s) -> auto& { return s.bSeriesHidden; }>(W::i16),  // 19
    series<[](DataSerDepLook& s) -> auto& { return s.stackClass; }>(W::i16),  // 20
    series<[](DataSerDepLook& s) -> auto& { return s.underLine; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.underLineBroken; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.stepLine; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.stepLineBroken; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.stepVerticalFirst; }>(W::i16),  // 25
    series<[](DataSerDepLook& s) -> auto& { return s.nDataTextFormat; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.curveFits; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.showCorrelation; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.showFormula; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.storedLast; }>(W::i16),  // 30
};
// Word numbers and positions differ by one from word 19 on, because words 17 and 18 are a single
// field at position 17. So word 19 is at 18, word 21 at 20 and word 30 at 29.
constexpr uint8_t kWord19 = 18, kWord21 = 20, kWord30 = 29;  // Words 17 and 18 are one field.
// All 30 fields, which are 31 words in the file.
constexpr auto k6063 = pick<kSeriesWords, Run{0, kWord30}>();
// Jumps over position 19, the stack class: positions 0 to 18 are 19 fields and 20 to 29 are 10,
// together 29.
constexpr auto k6025 = pick<kSeriesWords, Run{0, kWord19}, Run{kWord21, kWord30}>();
// Catches a field added to or removed from kSeriesWords without a change of the positions, which
// would otherwise shift every later word of stored documents.
static_assert(k6063.size() == 30 && k6025.size() == 29);

// 6025 has no word for the stack class. It is set to 0, so that a series does not stay in a class
// that it had before the load.
void noStackClass(void* series, Context&) { static_cast<DataSerDepLook*>(series)->stackClass = 0; }

constexpr Field k6064[] = {series<[](DataSerDepLook& s) -> auto& { return s.storedReals; }>(W::f64)};

// No record names the fifth word; it is written as 0.
constexpr Field k6070[] = {
    series<[](DataSerDepLook& s) -> auto& { return s.minimumLine; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.maximumLine; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.hiddenInLegend; }>(W::i16),
    series<[](DataSerDepLook& s) -> auto& { return s.bForceOthers; }>(W::i16),
    pad(2),
};

// The embedded block of a series record or of an element of the subject-3042 table: the slice look.
constexpr Field k6026[] = {
    of<SliceLook, [](SliceLook& s) -> auto& { return s.wDataTextFlags; }>(W::i16),
    of<SliceLook, [](SliceLook& s) -> auto& { return s.bFeeler; }>(W::i16),
    of<SliceLook, [](SliceLook& s) -> auto& { return s.bHideSlice; }>(W::i16),
    of<SliceLook, [](SliceLook& s) -> auto& { return s.stored; }>(W::i32),
    of<SliceLook, [](SliceLook& s) -> auto& { return s.nExplode; }>(W::i32),
    of<SliceLook, [](SliceLook& s) -> auto& { return s.storedLast; }>(W::i32),
};
// The last member of the slice look alone, for documents that store the rest elsewhere or not at
// all. The hook finds the slice look inside the series record or the stored item, depending on the
// subject.
constexpr Field k6083[] = {of<SliceLook, [](SliceLook& s) -> auto& { return s.storedLast; }>(W::i32)};

// Four single-byte fields after the first two words, then four words: the words of the table's element.
constexpr Field k6044[] = {of<StoredDataItem, [](StoredDataItem& s) -> auto& { return s.words; }>(W::i16)};

// ---- Per-series looks of the Look ----

template <auto field>
constexpr Field lookSeries(Wire wire) {
  // Place is a LookSerDepLook, the Look's record of one series. A test further down has the same
  // name as this template.
  return at<LookSerDepLook, field>(wire);
}

// Two switches and the line mode, then the Y error bar and the X error bar with the same six
// members each. The reals come before the words within a bar.
constexpr Field k6061[] = {
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.showYErrorBars; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.showXErrorBars; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.nSeriesLineMode; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.yErrorBar.plus; }>(W::f64),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.yErrorBar.minus; }>(W::f64),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.yErrorBar.kind; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.yErrorBar.side; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.yErrorBar.capWidth; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.yErrorBar.deviationMultiple; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.xErrorBar.plus; }>(W::f64),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.xErrorBar.minus; }>(W::f64),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.xErrorBar.kind; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.xErrorBar.side; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.xErrorBar.capWidth; }>(W::i16),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.xErrorBar.deviationMultiple; }>(W::i16),
};

// A Y error bar's cap width of 0 becomes 50 in the documents of older writers (this one stores the 0 of a
// new series), and a display mode of 0 both markers and line.
void seriesLookDefaults(void* place, Context& context) {
  auto& s = *static_cast<LookSerDepLook*>(place);
  // The writer is asked because 0 means different things: in an older document the cap width was
  // not set and becomes 50, while this writer stores the 0 of a new series, which must come back
  // as 0.
  if (s.yErrorBar.capWidth == 0 && !writtenByThisVersion(context)) s.yErrorBar.capWidth = 50;
  // Holds for documents of this writer too: a mode of 0 never remains after reading, since a
  // series without markers and line would not be seen.
  if (s.nSeriesLineMode == 0) s.nSeriesLineMode = kSeriesLineAndMarkers;
}

// 6021 knew only the display mode, after a word that is dropped.
constexpr Field k6021[] = {
    pad(2),
    lookSeries<[](LookSerDepLook& s) -> auto& { return s.nSeriesLineMode; }>(W::i16),
};
// The step for 6021, which carries nothing but the line mode.
void onlyLineMode(void* place, Context& context) {
  auto& s = *static_cast<LookSerDepLook*>(place);
  // The record says nothing about error bars, so both are switched off; otherwise those shown
  // before the load would stay. Then the common rules for the cap width and the mode are applied.
  s.showYErrorBars = s.showXErrorBars = 0;
  seriesLookDefaults(place, context);
}

// ---- Gauge, equalizer and per-axis quality blocks ----

template <auto field>
constexpr Field gauge(Wire wire) {
  return at<GaugeLook, field>(wire);
}

// The older, full gauge record. The stored words are scattered: index 2 is first, 0, 3 and 1
// follow in other places, and indices 4 to 8 make one field of five words. The order is that of
// the file and must not be sorted.
constexpr Field k10020[] = {
    gauge<[](GaugeLook& x) -> auto& { return x.storedWords[2]; }>(W::i16),  // G1
    gauge<[](GaugeLook& x) -> auto& { return x.startAngle; }>(W::i16),
    gauge<[](GaugeLook& x) -> auto& { return x.stopAngle; }>(W::i16),
    gauge<[](GaugeLook& x) -> auto& { return x.storedWords[0]; }>(W::i16),  // G2
    gauge<[](GaugeLook& x) -> auto& { return x.bandPosition; }>(W::i16),  // G3
    gauge<[](GaugeLook& x) -> auto& { return x.storedWords[3]; }>(W::i16),  // G4
    gauge<[](GaugeLook& x) -> auto& { return x.ringThickness; }>(W::i16),
    gauge<[](GaugeLook& x) -> auto& { return x.style; }>(W::i16),
    gauge<[](GaugeLook& x) -> auto& { return x.needleStyle; }>(W::i16),  // G11
    first<GaugeLook, [](GaugeLook& x) -> auto& { return x.storedWords[4]; }>(W::i16, 5),  // G5 to G9
    gauge<[](GaugeLook& x) -> auto& { return x.storedWords[1]; }>(W::i16),  // G10
    gauge<[](GaugeLook& x) -> auto& { return x.needleValue; }>(W::f64),
    gauge<[](GaugeLook& x) -> auto& { return x.storedReals; }>(W::f64),
    gauge<[](GaugeLook& x) -> auto& { return x.caption; }>(W::text),
};
// Positions in the list above, again counted in fields: G5 to G9 are one field at 9, so G10 is at
// 10.
constexpr uint8_t kStart = 1, kG3 = 4, kRing = 6, kG11 = 8, kG10 = 10;
// The shorter gauge record: positions 1 to 4, 6 to 8 and 10, which are 4, 3 and 1 fields. It
// leaves out the needle's value, the reals and the caption, so these keep what the gauge had.
constexpr auto k10027 = pick<k10020, Run{kStart, kG3}, Run{kRing, kG11}, Run{kG10, kG10}>();
static_assert(k10027.size() == 8);

// 10020 and 10027 set the later gauge words back; 14052 to 14054 follow them.
void resetGaugeTail(GaugeLook& g) {
  // The face, the stored number and the rim go back to their starting values, since neither gauge
  // record carries them. The records 14052 to 14054 must come afterwards, or this would wipe what
  // they brought. The unit of the bands is not reset here.
  g.faceStyle = BezelStyle::flat;
  g.storedLong = 0;
  g.rimWidth = 15;
}
// After 10020 only the tail is reset; the repair of the half dial belongs to 10027.
void afterOldGauge(void* place, Context&) { resetGaugeTail(*static_cast<GaugeLook*>(place)); }

// Writers before 3.1.52 saved a half dial with a stop angle of 0.
constexpr int64_t kHalfDialStopAngleFrom = writerVersionNumber(3, 1, 52);
// First repairs a half dial of an older writer, then resets the tail in every case.
void afterGauge(void* place, Context& context) {
  auto& g = *static_cast<GaugeLook*>(place);
  // All three conditions must hold. A document of 3.1.51 with a stop angle of 0 is turned into a
  // half dial unless its style is the shaded dial; the same angle in a document of 3.1.52 is taken
  // as it is stored.
  if (writerVersion(context) < kHalfDialStopAngleFrom && g.stopAngle == 0 && g.style != GaugeStyle::shadedDial) {
    // A full set of values and not just the angle: the dial runs from 0 to 180, and ring, style,
    // needle, band position and two stored words are given the values that go with it. What the
    // record held for them is discarded.
    g.startAngle = 0;
    g.stopAngle = 180;
    g.ringThickness = 1;
    g.style = GaugeStyle::classicDial;
    g.needleStyle = NeedleStyle::tailedTriangle;
    g.bandPosition = GaugeBandPosition::insideFirstEdge;
    g.storedWords[1] = 0;
    g.storedWords[0] = 1;
  }
  // Outside the condition, because 10027 never carries the tail, whichever writer made it.
  resetGaugeTail(g);
}

// The band unit switch of -1 loads as 0.
constexpr IntAccess kBandUnits{
    [](const void* g, Context&) -> int32_t { return static_cast<const GaugeLook*>(g)->bandsAsFractions; },
    [](void* g, int32_t value, Context&) {
      // Only -1 is translated; other values, 1 for example, are kept as they are. Writing stores
      // the member unchanged, so -1 does not come back from a document saved here.
      static_cast<GaugeLook*>(g)->bandsAsFractions = static_cast<int16_t>(value == -1 ? 0 : value);
    }};
// The later gauge words, stored by three tags that reach further each time. The last two bytes are
// padding without a member.
constexpr Field kGaugeTail[] = {
    gauge<[](GaugeLook& x) -> auto& { return x.faceStyle; }>(W::i16),  // G12
    gauge<[](GaugeLook& x) -> auto& { return x.storedLong; }>(W::i16),  // G13
    gauge<[](GaugeLook& x) -> auto& { return x.rimWidth; }>(W::i16),  // G14
    accessed(W::i16, kBandUnits),  // G15
    pad(2),
};
// The face style alone. Rim and stored number then remain as resetGaugeTail left them.
constexpr auto k14052 = pick<kGaugeTail, Run{0, 0}>();
// Face style and stored number; the rim keeps its 15 from the reset.
constexpr auto k14053 = pick<kGaugeTail, Run{0, 1}>();

constexpr Field k10029[] = {
    of<GaugeBand, [](GaugeBand& b) -> auto& { return b.shown; }>(W::i16),
    of<GaugeBand, [](GaugeBand& b) -> auto& { return b.lower; }>(W::f64),
    of<GaugeBand, [](GaugeBand& b) -> auto& { return b.upper; }>(W::f64),
};

// Stores the whole array of words, while 10120 below stores the first six only. The text follows
// directly in both, so its position in the payload differs.
constexpr Field k10122[] = {
    of<EqualizerLook, [](EqualizerLook& e) -> auto& { return e.storedWords; }>(W::i16),
    of<EqualizerLook, [](EqualizerLook& e) -> auto& { return e.text; }>(W::text),
};
// Words beyond the sixth are not touched when this record is read.
constexpr Field k10120[] = {
    first<EqualizerLook, [](EqualizerLook& e) -> auto& { return e.storedWords; }>(W::i16, 6),
    of<EqualizerLook, [](EqualizerLook& e) -> auto& { return e.text; }>(W::text),
};

// Of the label only the first 64 bytes are stored, whatever the size of the member is.
constexpr Field k10121[] = {
    of<EqualizerSlider, [](EqualizerSlider& s) -> auto& { return s.shown; }>(W::i16),
    of<EqualizerSlider, [](EqualizerSlider& s) -> auto& { return s.value; }>(W::f64),
    of<EqualizerSlider, [](EqualizerSlider& s) -> auto& { return s.storedReals; }>(W::f64),
    of<EqualizerSlider, [](EqualizerSlider& s) -> auto& { return s.storedWords; }>(W::i16),
    first<EqualizerSlider, [](EqualizerSlider& s) -> auto& { return s.label; }>(W::text, 64),
};

template <auto field>
constexpr Field quality(Wire wire) {
  // Place is an AxisQuality, the quality block of one axis.
  return at<AxisQuality, field>(wire);
}
// The older and the newer records give a label 64 bytes, so the length is fixed here and does not
// follow the member.
template <auto field>
constexpr Field qualityText() {
  return first<AxisQuality, field>(W::text, 64);
}

// A per-axis quality block: Q1 to Q22 and the five texts in the order of 10126, then the reals and the
// closing word that the older records carry.
constexpr Field kQualityFields[] = {
    first<AxisQuality, [](AxisQuality& q) -> auto& { return q.showLabel; }>(W::i16, 3),  // 0 Q1-Q3
    quality<[](AxisQuality& q) -> auto& { return q.lowerOn; }>(W::i16),  // 1 Q4-Q7
    quality<[](AxisQuality& q) -> auto& { return q.upperOn; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.lowerExplicit; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.upperExplicit; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.blendZones; }>(W::i16),  // 5 Q8
    quality<[](AxisQuality& q) -> auto& { return q.arrowLow; }>(W::i16),  // 6 Q9-Q16
    quality<[](AxisQuality& q) -> auto& { return q.arrowHigh; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.barWidth; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.barGap; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.labelPosition; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.labelSide; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.limitsOnly; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.barSide; }>(W::i16),  // 13
    qualityText<[](AxisQuality& q) -> auto& { return q.labelText[0]; }>(),  // 14
    qualityText<[](AxisQuality& q) -> auto& { return q.labelText[1]; }>(),
    qualityText<[](AxisQuality& q) -> auto& { return q.labelText[2]; }>(),  // 16
    first<AxisQuality, [](AxisQuality& q) -> auto& { return q.showLabel[3]; }>(W::i16, 2),  // 17 Q17, Q18
    quality<[](AxisQuality& q) -> auto& { return q.lowerOuterOn; }>(W::i16),  // 18 Q19-Q22
    quality<[](AxisQuality& q) -> auto& { return q.upperOuterOn; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.lowerOuterExplicit; }>(W::i16),
    quality<[](AxisQuality& q) -> auto& { return q.upperOuterExplicit; }>(W::i16),  // 21
    qualityText<[](AxisQuality& q) -> auto& { return q.labelText[3]; }>(),  // 22
    qualityText<[](AxisQuality& q) -> auto& { return q.labelText[4]; }>(),  // 23
    quality<[](AxisQuality& q) -> auto& { return q.lowerLimit; }>(W::f64),  // 24 the two doubles
    quality<[](AxisQuality& q) -> auto& { return q.upperLimit; }>(W::f64),
    quality<[](AxisQuality& q) -> auto& { return q.lowerOuterLimit; }>(W::f64),  // 26 the first pair
    quality<[](AxisQuality& q) -> auto& { return q.upperOuterLimit; }>(W::f64),
    quality<[](AxisQuality& q) -> auto& { return q.range2; }>(W::f64),  // 28 the second pair, second first
    quality<[](AxisQuality& q) -> auto& { return q.range1; }>(W::f64),
    quality<[](AxisQuality& q) -> auto& { return q.shadeBands; }>(W::i16),  // 30 the closing word
};
// Positions in kQualityFields. Some fields hold several words: Q1 to Q3 are position 0, and Q17
// and Q18 are position 17, so the numbers after Q are not positions. kLimits, kOuter and kRange
// name the first of two reals each.
constexpr uint8_t kQ1 = 0, kQ8 = 5, kQ9 = 6, kQ16 = 13, kTexts = 14, kText3 = 16, kQ17 = 17, kQ22 = 21,
                  kText4 = 22, kText5 = 23, kLimits = 24, kOuter = 26, kRange = 28, kClosing = 30;
// Positions 0 to 23, all words and texts but no real. The limits and ranges of the axis are not
// part of this record and keep their values.
constexpr auto k10126 = pick<kQualityFields, Run{kQ1, kText5}>();
// The limits stand after Q8 in this layout, before the arrows, although the list has them further
// back. Three texts close it: 6, 2, 8 and 3 fields make 19.
constexpr auto k10018 = pick<kQualityFields, Run{kQ1, kQ8}, Run{kLimits, kLimits + 1}, Run{kQ9, kQ16},
                             Run{kTexts, kText3}>();
// Begins exactly as 10018 and appends the outer zones: their switches, the outer limits, two more
// texts and the range pair, 30 fields in all. The words of 10018 thus keep their place.
constexpr auto k10124 = pick<kQualityFields, Run{kQ1, kQ8}, Run{kLimits, kLimits + 1}, Run{kQ9, kQ16},
                             Run{kTexts, kText3}, Run{kQ17, kQ22}, Run{kOuter, kOuter + 1},
                             Run{kText4, kText5}, Run{kRange, kRange + 1}>();
// The fields of 10124 with the closing word for the shaded bands as the 31st.
constexpr auto k10125 = pick<kQualityFields, Run{kQ1, kQ8}, Run{kLimits, kLimits + 1}, Run{kQ9, kQ16},
                             Run{kTexts, kText3}, Run{kQ17, kQ22}, Run{kOuter, kOuter + 1},
                             Run{kText4, kText5}, Run{kRange, kRange + 1}, Run{kClosing, kClosing}>();
// The three sums are checked against the lengths that the runs should give, so a position that was
// moved by mistake shows when compiling.
static_assert(k10126.size() == 24 && k10018.size() == 19 && k10125.size() == 31);

// ---- Chart setting blocks ----

constexpr Field k10013[] = {words(1)};
static_assert(sizeof(WaterfallGroupType) == sizeof(uint16_t));

constexpr Field k10015[] = {
    of<UserLine, [](UserLine& u) -> auto& { return u.value; }>(W::f64),
    of<UserLine, [](UserLine& u) -> auto& { return u.flags; }>(W::i16),
    of<UserLine, [](UserLine& u) -> auto& { return u.axis; }>(W::i16),
};

// The label in the full size of the member, while 10019 stores only its first 64 bytes. Both are
// for subject 12160, so the tag alone tells the reader how long the text is.
constexpr Field k10022[] = {
    of<QualityObject, [](QualityObject& q) -> auto& { return q.shown; }>(W::i16),
    of<QualityObject, [](QualityObject& q) -> auto& { return q.label; }>(W::text),
};
constexpr Field k10019[] = {
    of<QualityObject, [](QualityObject& q) -> auto& { return q.shown; }>(W::i16),
    first<QualityObject, [](QualityObject& q) -> auto& { return q.label; }>(W::text, 64),
};

// Four raw words over a TimeSeriesRange, whose size is asserted below.
constexpr Field k10023[] = {words(4)};
static_assert(sizeof(TimeSeriesRange) == 4 * sizeof(int16_t));

constexpr Field k10025[] = {
    of<TimeSeriesLook, [](TimeSeriesLook& t) -> auto& { return t.showHistory; }>(W::i16),
    of<TimeSeriesLook, [](TimeSeriesLook& t) -> auto& { return t.showForecast; }>(W::i16),
    of<TimeSeriesLook, [](TimeSeriesLook& t) -> auto& { return t.stored; }>(W::i16),
};
// The two switches without the stored member, which stays as it is.
constexpr auto k10024 = pick<k10025, Run{0, 1}>();

// A key that no reader uses, and the block of the graph.
constexpr Field k10123[] = {
    pad(4),
    g<[](Graph& x) -> auto& { return x.resourceReturn.referenceValue; }>(W::f64),
    g<[](Graph& x) -> auto& { return x.resourceReturn.stored; }>(W::i16),
};

// Four reals for the corners and three words. The switches for fractions are stored after the
// numbers, so the corners are read before it is known how they are meant.
constexpr Field k14059[] = {
    of<UserArea, [](UserArea& u) -> auto& { return u.x1; }>(W::f64),
    of<UserArea, [](UserArea& u) -> auto& { return u.x2; }>(W::f64),
    of<UserArea, [](UserArea& u) -> auto& { return u.y1; }>(W::f64),
    of<UserArea, [](UserArea& u) -> auto& { return u.y2; }>(W::f64),
    of<UserArea, [](UserArea& u) -> auto& { return u.shown; }>(W::i16),
    of<UserArea, [](UserArea& u) -> auto& { return u.xAsFractions; }>(W::i16),
    of<UserArea, [](UserArea& u) -> auto& { return u.yAsFractions; }>(W::i16),
};

// States five words, but the hook reads the payload: older ones end after four, and then the fifth
// is not read.
constexpr Field k12151[] = {words(5)};

// The subjects of the data look's blocks.
bool pageRanges(int16_t subject) { return subject == 3001; }
// The axis data records do not lie together: 3027 to 3030 are four, 4053 and 4054 two more, with
// the same structure.
bool axisData(int16_t subject) { return (subject >= 3027 && subject <= 3030) || subject == 4053 || subject == 4054; }
bool groupWords(int16_t subject) { return subject == 3037; }
bool dataSeries(int16_t subject) { return subject == 3032; }
bool storedItems(int16_t subject) { return subject == 3042; }
// Two different owners for one block: a series record or a stored item holds the slice look
// somewhere inside. That is why its rows use a hook and do not apply the fields to the place
// directly.
bool slices(int16_t subject) { return subject == 3032 || subject == 3042; }
// Has the same name as the field template above. The address taken in the rows can only mean this
// function, since the template's argument cannot be deduced.
bool lookSeries(int16_t subject) { return subject == 2139; }
bool highlights(int16_t subject) { return subject == 3034; }
bool valueLabels(int16_t subject) { return subject == 3170; }
bool levelLabels(int16_t subject) { return subject == 3172; }
bool textItems(int16_t subject) { return subject == 12481; }
bool hostRange(int16_t subject) { return subject == 12152; }
bool annotations(int16_t subject) { return subject == 1014; }
bool note(int16_t subject) { return subject == 1035; }
// Used by the two rows of free texts, 6037 and 11000. The subject says whose text it is: an
// annotation's, a note's or the graph's description.
bool freeTexts(int16_t subject) { return subject == 1014 || subject == 1035 || subject == 11001; }

constexpr Field k6030[] = {
    at<StoredNote, [](StoredNote& n) -> auto& { return n.words; }>(W::i16),
    at<StoredNote, [](StoredNote& n) -> auto& { return n.texts[0]; }>(W::text),
    at<StoredNote, [](StoredNote& n) -> auto& { return n.texts[1]; }>(W::text),
};
// Gives the wire type only. There is no place, as the hook kFreeText finds the target by the key
// and reads the text itself.
constexpr Field kSizedText[] = {{.wire = W::sizedText}};
// A member of the document settings like others, but its row is in the thumbnail group, so the
// mask of a load or save decides whether it is taken.
constexpr Field k11002[] = {g<[](Graph& x) -> auto& { return x.document.thumbnailWidth; }>(W::i16)};
constexpr Field k11003[] = {g<[](Graph& x) -> auto& { return x.document.thumbnailHeight; }>(W::i16)};
constexpr Field k11004[] = {g<[](Graph& x) -> auto& { return x.document.thumbnailPalette; }>(W::i16)};

// The two subjects whose lists of words are read by the hook of 6020.
bool wordLists(int16_t subject) { return subject == 2134 || subject == 2135; }

// The fields of records that a hook reads, by their widths: words, then reals, then texts.
constexpr Field kOneWord[] = {words(1)};
// One word stands for a list of any length; the hook reads as many as the payload holds.
constexpr Field k6020[] = {kOneWord[0]};
// The highlight records share one hook and differ in their size: four words here, eight in 10012
// and 10014, nine in 10016 and ten in 10017.
constexpr Field k6027[] = {words(4)};
constexpr Field k10012[] = {words(8)};
constexpr Field k10016[] = {words(9)};
constexpr Field k10017[] = {words(10)};
// Three words and a text. The text is described as padding of its length because the hook and not
// the field list moves it.
constexpr Field k14062[] = {words(3), pad(KX_TEXT_SIZE)};
// The layout of 14062 with four more bytes between the words and the text, read by the same hook.
constexpr Field k14065[] = {words(3), pad(4), pad(KX_TEXT_SIZE)};
constexpr Field k12482[] = {words(5), pad(KX_TEXT_SIZE)};

// The table from which reading and writing are driven, one row for each tag. Tags must rise
// without repeats, as findRecord searches by halving. A row has a list of fields, a hook for
// layouts that a list cannot describe, or both; afterRead supplies what a record lacks. Rows with
// an empty list and no hook, such as 9009 or 19001, only make the tag known.
constexpr RecordRow kRows[] = {
    {1000, Family::graph, k1000},
    {1001, Family::graph, k1001},
    {1003, Family::graph, k1003},
    {1011, Family::graph, k1011},
    {1012, Family::graph, k1012},
    {1013, Family::graph, k1013},
    {1015, Family::graph, k1015},
    {1038, Family::graph, k1038},
    {1039, Family::placement, k1039},
    {1045, Family::graph, k1045},
    {1046, Family::graph, k1046},
    {1047, Family::graph, k1047},
    {1048, Family::graph, k1048},
    {1049, Family::graph, k1049},
    {1051, Family::graph, k1051},
    {1052, Family::graph, k1052},
    {.tag = 1053, .family = Family::graph, .fields = k1053, .onlySize = 2},
    {.tag = 1054, .family = Family::graph, .fields = k1054, .onlySize = 2},
    {1055, Family::graph, k1055},
    {1056, Family::graph, k1056},
    {1057, Family::graph, k1057},
    {1058, Family::graph, k1058},
    {1059, Family::graph, k1059},
    {1060, Family::graph, k1060},
    {1061, Family::graph, k1061},
    {1062, Family::graph, k1062},
    {1063, Family::graph, k1063},
    {1064, Family::graph, k1064},
    {1065, Family::graph, k1065},
    {1066, Family::graph, k1066},
    {1067, Family::graph, k1067},
    {1068, Family::graph, k1068},
    {.tag = 1069, .family = Family::graph, .fields = k1069, .always = true},
    {.tag = 1070, .family = Family::graph, .fields = k1070, .always = true},
    {2000, Family::graph, k2000},
    {2001, Family::graph, k2001},
    {2002, Family::graph, k2002},
    {2003, Family::graph, k2003},
    {2004, Family::graph, k2004},
    {2005, Family::graph, k2005},
    {2006, Family::graph, k2006},
    {2010, Family::graph, k2010},
    {2030, Family::graph, k2030},
    {2034, Family::graph, k2034},
    {2035, Family::graph, k2035},
    {2036, Family::graph, k2036},
    {2047, Family::graph, k2047},
    {2048, Family::graph, k2048},
    {2049, Family::graph, k2049},
    {2050, Family::graph, k2050},
    {2051, Family::graph, k2051},
    {2052, Family::graph, k2052},
    {2053, Family::graph, k2053},
    {2054, Family::graph, k2054},
    {2055, Family::graph, k2055},
    {2056, Family::graph, k2056},
    {2057, Family::graph, k2057},
    {2058, Family::graph, k2058},
    {2059, Family::graph, k2059},
    {2060, Family::graph, k2060},
    {2084, Family::graph, k2084},
    {2085, Family::graph, k2085},
    {2087, Family::graph, k2087},
    {2089, Family::graph, k2089},
    {2090, Family::graph, k2090},
    {2091, Family::graph, k2091},
    {2092, Family::graph, k2092},
    {2093, Family::graph, k2093},
    {2094, Family::graph, k2094},
    {2095, Family::graph, k2095},
    {2096, Family::graph, k2096},
    {2101, Family::graph, k2101},
    {2102, Family::graph, k2102},
    {2103, Family::graph, k2103},
    {2104, Family::graph, k2104},
    {2105, Family::graph, k2105},
    {2106, Family::graph, k2106},
    {2109, Family::graph, k2109},
    {2111, Family::graph, k2111},
    {2112, Family::graph, k2112},
    {2113, Family::graph, k2113},
    {2114, Family::graph, k2114},
    {2116, Family::graph, k2116},
    {2118, Family::graph, k2118},
    {2119, Family::graph, k2119},
    {2128, Family::graph, k2128},
    {2129, Family::graph, k2129},
    {2130, Family::graph, k2130},
    {2131, Family::graph, k2131},
    {2136, Family::graph, k2136},
    {2137, Family::graph, k2137},
    {2138, Family::graph, k2138},
    {2161, Family::graph, k2161},
    {2162, Family::graph, k2162},
    {2163, Family::graph, k2163},
    {2164, Family::graph, k2164},
    {2171, Family::graph, k2171},
    {2172, Family::graph, k2172},
    {2173, Family::graph, k2173},
    {2174, Family::graph, k2174},
    {2175, Family::graph, k2175},
    {2176, Family::graph, k2176},
    {2177, Family::graph, k2177},
    {2178, Family::graph, k2178},
    {2179, Family::graph, k2179},
    {2180, Family::graph, k2180},
    {2181, Family::graph, k2181},
    {2187, Family::graph, k2187},
    {2190, Family::graph, k2190},
    {2191, Family::graph, k2191},
    {2192, Family::graph, k2192},
    {2193, Family::graph, k2193},
    {2194, Family::graph, k2194},
    {2195, Family::graph, k2195},
    {2196, Family::graph, k2196},
    {2197, Family::graph, k2197},
    {2198, Family::graph, k2198},
    {2199, Family::graph, k2199},
    {2200, Family::graph, k2200},
    {2237, Family::graph, k2237},
    {2238, Family::graph, k2238},
    {2239, Family::graph, k2239},
    {.tag = 2240, .family = Family::graph, .fields = k2240, .afterRead = &raiseFourthDistance},
    {2245, Family::graph, k2245},
    {2246, Family::graph, k2246},
    {2247, Family::graph, k2247},
    {3000, Family::graph, k3000},
    {3004, Family::graph, k3004},
    {3005, Family::graph, k3005},
    {3006, Family::graph, k3006},
    {3007, Family::graph, k3007},
    {3008, Family::graph, k3008},
    {3009, Family::graph, k3009},
    {3010, Family::graph, k3010},
    {3011, Family::graph, k3011},
    {3012, Family::graph, k3012},
    {3013, Family::graph, k3013},
    {3014, Family::graph, k3014},
    {3015, Family::graph, k3015},
    {3016, Family::graph, k3016},
    {3017, Family::graph, k3017},
    {3018, Family::graph, k3018},
    {3019, Family::graph, k3019},
    {3020, Family::graph, k3020},
    {3021, Family::graph, k3021},
    {3022, Family::graph, k3022},
    {3023, Family::graph, k3023},
    {3024, Family::graph, k3024},
    {3025, Family::graph, k3025},
    {3026, Family::graph, k3026},
    {3031, Family::graph, k3031},
    {3036, Family::graph, k3036},
    {3057, Family::graph, k3057},
    {4000, Family::graph, k4000},
    {4001, Family::graph, k4001},
    {4002, Family::graph, k4002},
    {4006, Family::graph, k4006},
    {4007, Family::graph, k4007},
    {4008, Family::graph, k4008},
    {4009, Family::graph, k4009},
    {4028, Family::graph, k4028},
    {4029, Family::graph, k4029},
    {4034, Family::graph, k4034},
    {4039, Family::graph, k4039},
    {4040, Family::graph, k4040},
    {4044, Family::graph, k4044},
    {4049, Family::graph, k4049},
    {4050, Family::graph, k4050},
    {.tag = 6000, .family = Family::axis, .fields = k6000, .afterRead = &fractionalGrids, .takes = &firstSixAxes},
    {.tag = 6001, .family = Family::region, .fields = k6001, .takes = &boxPlot},
    {.tag = 6002, .family = Family::region, .fields = k6002, .takes = &boxPlot},
    {.tag = 6003, .family = Family::region, .fields = k6003, .takes = &storedBlock},
    {.tag = 6004, .family = Family::region, .fields = k6004, .afterRead = &totalIsSum, .takes = &pieLook},
    {.tag = 6005, .family = Family::region, .fields = k6005, .takes = &riserLook},
    {.tag = 6006, .family = Family::region, .fields = k6006, .takes = &gantt},
    {.tag = 6007, .family = Family::region, .fields = k6007, .takes = &depth},
    {.tag = 6008, .family = Family::region, .fields = k6008, .takes = &bubble},
    {.tag = 6009, .family = Family::region, .fields = k6009, .takes = &polarLook},
    {.tag = 6010, .family = Family::region, .fields = k6010, .takes = &stockLook},
    {6011, Family::wordPair, kPair},
    {6012, Family::triple, k6012},
    {.tag = 6013, .family = Family::region, .fields = k6013, .takes = &viewMatrix},
    {.tag = 6015, .family = Family::region, .fields = k6015, .takes = &labelLooks},
    {.tag = 6016, .family = Family::region, .fields = k6016, .takes = &scatter3D},
    {.tag = 6019, .family = Family::region, .fields = k6019, .takes = &colourBy},
    {.tag = 6020, .family = Family::region, .fields = k6020, .hook = &kWordList, .takes = &wordLists},
    {.tag = 6021, .family = Family::region, .fields = k6021, .afterRead = &onlyLineMode, .takes = &lookSeries},
    {.tag = 6022, .family = Family::region, .fields = k6022, .takes = &pageRanges},
    {.tag = 6023, .family = Family::region, .hook = &kDataLocationHook, .takes = &dataLocation},
    {.tag = 6024, .family = Family::region, .fields = k6024, .takes = &axisData},
    {.tag = 6025, .family = Family::region, .fields = k6025, .afterRead = &noStackClass, .takes = &dataSeries},
    {.tag = 6026, .family = Family::region, .fields = k6026, .hook = &kSliceOfSubject, .takes = &slices},
    {.tag = 6027, .family = Family::region, .fields = k6027, .hook = &kHighlight, .takes = &highlights},
    {.tag = 6028, .family = Family::region, .fields = k6028, .takes = &groupWords},
    {.tag = 6029, .family = Family::region, .fields = k6029, .takes = &layerWords},
    {.tag = 6030, .family = Family::region, .fields = k6030, .takes = &note},
    {.tag = 6031, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationNode, .takes = &annotations},
    {.tag = 6032, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationNode, .takes = &annotations},
    {.tag = 6033, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationShape, .takes = &annotations},
    {.tag = 6034, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationShape, .takes = &annotations},
    {.tag = 6035, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationShape, .takes = &annotations},
    {.tag = 6036, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationShape, .takes = &annotations},
    {.tag = 6037, .family = Family::region, .fields = kSizedText, .hook = &kFreeText, .takes = &freeTexts},
    {.tag = 6038, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationNode, .takes = &annotations},
    {.tag = 6039, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationNode, .takes = &annotations},
    {.tag = 6040, .family = Family::region, .fields = kOneWord, .hook = &kAnnotationNode, .takes = &annotations},
    {.tag = 6044, .family = Family::region, .fields = k6044, .takes = &storedItems},
    {.tag = 6045, .family = Family::region, .fields = kPair, .takes = &tableBorders},
    {.tag = 6046, .family = Family::region, .fields = k6046, .takes = &renderings},
    {.tag = 6047, .family = Family::region, .fields = k6047, .takes = &lights},
    {6048, Family::fancyBox, kPair},
    {.tag = 6049, .family = Family::axis, .fields = k6049, .afterRead = &fractionalGrids, .takes = &firstSixAxes},
    {.tag = 6050, .family = Family::numberFormat, .fields = k6050, .hook = &kWholeFormat},
    {.tag = 6060, .family = Family::axis, .fields = k6060, .afterRead = &fractionalGrids, .takes = &firstSixAxes},
    {.tag = 6061, .family = Family::region, .fields = k6061, .afterRead = &seriesLookDefaults, .takes = &lookSeries},
    {.tag = 6062, .family = Family::region, .fields = k6062, .afterRead = &totalIsSum, .takes = &pieLook},
    {.tag = 6063, .family = Family::region, .fields = k6063, .takes = &dataSeries},
    {.tag = 6064, .family = Family::region, .fields = k6064, .takes = &dataSeries},
    {.tag = 6065, .family = Family::axis, .fields = k6065, .afterRead = &fractionalGrids},
    {.tag = 6066, .family = Family::region, .fields = k6066, .takes = &stockLook},
    {.tag = 6067, .family = Family::region, .fields = k6067, .takes = &polarLook},
    {.tag = 6068, .family = Family::region, .fields = k6068, .takes = &stockLook},
    {.tag = 6070, .family = Family::region, .fields = k6070, .takes = &dataSeries},
    {.tag = 6079, .family = Family::region, .fields = k6079, .afterRead = &totalIsSum, .takes = &pieLook},
    {.tag = 6080, .family = Family::region, .fields = k6080, .takes = &pieLook},
    {6081, Family::axis, k6081},
    {.tag = 6082, .family = Family::region, .fields = k6082, .takes = &colourBy},
    {.tag = 6083, .family = Family::region, .fields = k6083, .hook = &kSliceOfSubject, .takes = &slices},
    {.tag = 6084, .family = Family::region, .fields = k6009, .takes = &polarLook},
    {.tag = 6085, .family = Family::axis, .fields = k6085, .afterRead = &fractionalGrids},
    {.tag = 6086, .family = Family::axis, .fields = k6086, .afterRead = &fractionalGrids},
    {6087, Family::axis, k6087},
    {6088, Family::axis, k6088},
    {.tag = 6089, .family = Family::numberFormat, .fields = k6089, .afterRead = &shortFormat},
    {6091, Family::graph, k6091},
    {.tag = 7000, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7001, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7002, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7003, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7004, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7005, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7006, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7007, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7008, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7009, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7010, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7012, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7013, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7014, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7015, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7016, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7017, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7018, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7019, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7020, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7021, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7022, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7023, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7024, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7025, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7026, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 7027, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::data, .hook = &kDataRecord},
    {.tag = 9001, .family = Family::colour, .fields = k9001, .afterRead = &opaque},
    {.tag = 9002, .family = Family::shadow, .fields = k9002, .afterRead = &oldShadow},
    {9003, Family::line, k9003},
    {.tag = 9004, .family = Family::area, .fields = k9004, .afterRead = &clearBevel},
    {.tag = 9005, .family = Family::font, .fields = k9005, .afterRead = &primaryFromMaster},
    {9006, Family::box, k9006},
    {.tag = 9007, .family = Family::region, .fields = kPair, .takes = &washBands},
    {9008, Family::fontMaster, kFaceEntry},
    {9009, Family::graph, {}},
    {9010, Family::graph, {}},
    {.tag = 9011, .family = Family::region, .fields = k9011, .takes = &visualize},
    {.tag = 9012, .family = Family::region, .fields = kPair, .takes = &groupPieFlags},
    {.tag = 9013, .family = Family::font, .fields = k9013, .afterRead = &primaryFromMaster},
    {.tag = 9014, .family = Family::font, .fields = k9014, .afterRead = &primaryFromMaster},
    {.tag = 9015, .family = Family::font, .fields = k9015, .afterRead = &primaryFromMaster},
    {.tag = 9016, .family = Family::font, .fields = k9016, .afterRead = &primaryFromMaster},
    {.tag = 9017, .family = Family::font, .fields = k9017, .afterRead = &bothFromMaster},
    {.tag = 9018, .family = Family::colour, .fields = k9018, .afterRead = &plainFreesEffect},
    {9019, Family::line, k9019},
    {9020, Family::colour, k9020},
    {.tag = 9021, .family = Family::font, .fields = k9021, .afterRead = &primaryFromMaster},
    {9023, Family::shadow, kShadowFields},
    {.tag = 9024, .family = Family::font, .fields = k9024, .afterRead = &primaryFromMaster},
    {9025, Family::font, k9025},
    {9026, Family::font, k9026},
    {.tag = 9051, .family = Family::area, .fields = k9051, .always = true},
    {.tag = 10000, .family = Family::effectBlock, .fields = k10000, .afterRead = &layerCount},
    {.tag = 10001, .family = Family::effectEntry, .fields = k10001, .afterRead = &noPictureAddress},
    {.tag = 10002, .family = Family::effectEntry, .fields = k10002, .afterRead = &noPictureAddress},
    {.tag = 10003, .family = Family::effectEntry, .fields = kPictureFields, .afterRead = &registeredPicture},
    {.tag = 10004, .family = Family::effectEntry, .fields = k10004, .afterRead = &noPictureAddress},
    {.tag = 10005, .family = Family::effectEntry, .fields = kFirstWord, .afterRead = &noPictureAddress},
    {.tag = 10006, .family = Family::effectEntry, .fields = kFirstWord, .afterRead = &noPictureAddress},
    {.tag = 10007, .family = Family::effectEntry, .fields = k10007, .afterRead = &noPictureAddress},
    {.tag = 10008, .family = Family::effectEntry, .fields = kFirstWord, .afterRead = &noPictureAddress},
    {.tag = 10009, .family = Family::effectEntry, .fields = kPictureFields, .afterRead = &unregisteredPicture},
    {.tag = 10010, .family = Family::effectEntry, .fields = kFirstWord, .afterRead = &noPictureAddress},
    {.tag = 10011, .family = Family::effectEntry, .fields = k10011, .afterRead = &noPictureAddress},
    {.tag = 10012, .family = Family::region, .fields = k10012, .hook = &kHighlight, .takes = &highlights},
    {.tag = 10013, .family = Family::region, .fields = k10013, .subjectAs = 12133},
    {.tag = 10014, .family = Family::region, .fields = k10012, .hook = &kHighlight, .takes = &highlights},
    {.tag = 10015, .family = Family::region, .fields = k10015, .subjectAs = 12135},
    {.tag = 10016, .family = Family::region, .fields = k10016, .hook = &kHighlight, .takes = &highlights},
    {.tag = 10017, .family = Family::region, .fields = k10017, .hook = &kHighlight, .takes = &highlights},
    {.tag = 10018, .family = Family::region, .fields = k10018, .subjectAs = 12153},
    {.tag = 10019, .family = Family::region, .fields = k10019, .subjectAs = 12160},
    {.tag = 10020, .family = Family::region, .fields = k10020, .afterRead = &afterOldGauge, .subjectAs = 12173},
    {.tag = 10022, .family = Family::region, .fields = k10022, .subjectAs = 12160},
    {.tag = 10023, .family = Family::region, .fields = k10023, .subjectAs = 12175},
    {.tag = 10024, .family = Family::region, .fields = k10024, .subjectAs = 12176},
    {.tag = 10025, .family = Family::region, .fields = k10025, .subjectAs = 12176},
    {.tag = 10027, .family = Family::region, .fields = k10027, .afterRead = &afterGauge, .subjectAs = 12173},
    {.tag = 10029, .family = Family::region, .fields = k10029, .subjectAs = 12172},
    {.tag = 10120, .family = Family::region, .fields = k10120, .subjectAs = 12264},
    {.tag = 10121, .family = Family::region, .fields = k10121, .subjectAs = 12273},
    {.tag = 10122, .family = Family::region, .fields = k10122, .subjectAs = 12264},
    {10123, Family::graph, k10123},
    {.tag = 10124, .family = Family::region, .fields = k10124, .subjectAs = 12153},
    {.tag = 10125, .family = Family::region, .fields = k10125, .subjectAs = 12153},
    {.tag = 10126, .family = Family::region, .fields = k10126, .subjectAs = 12153},
    {.tag = 11000, .family = Family::region, .fields = kSizedText, .group = MaskGroup::description, .hook = &kFreeText, .takes = &freeTexts},
    {.tag = 11002, .family = Family::graph, .fields = k11002, .group = MaskGroup::thumbnail},
    {.tag = 11003, .family = Family::graph, .fields = k11003, .group = MaskGroup::thumbnail},
    {.tag = 11004, .family = Family::graph, .fields = k11004, .group = MaskGroup::thumbnail},
    {.tag = 11005, .family = Family::graph, .fields = kOneWord, .group = MaskGroup::thumbnail, .hook = &kThumbnail},
    {.tag = 11006, .family = Family::graph, .fields = kOneWord, .hook = &kOldPicture},
    {.tag = 11007, .family = Family::graph, .fields = kOneWord, .hook = &kPicture},
    {.tag = 11008, .family = Family::graph, .fields = kOneWord, .hook = &kPicture},
    {.tag = 11009, .family = Family::graph, .fields = kOneWord, .hook = &kPicture},
    {.tag = 12151, .family = Family::region, .fields = k12151, .hook = &kHostRange, .takes = &hostRange},
    {12162, Family::graph, k12162},
    {12163, Family::graph, k12163},
    {12164, Family::graph, k12164},
    {12477, Family::graph, k12477},
    {.tag = 12480, .family = Family::graph, .hook = &kStockLabelHook},
    {.tag = 12482, .family = Family::region, .fields = k12482, .hook = &kTextItem, .takes = &textItems},
    {12483, Family::graph, k12483},
    {12500, Family::graph, k12500},
    {12505, Family::graph, k12505},
    {.tag = 14052, .family = Family::region, .fields = k14052, .subjectAs = 12173},
    {.tag = 14053, .family = Family::region, .fields = k14053, .subjectAs = 12173},
    {.tag = 14054, .family = Family::region, .fields = kGaugeTail, .subjectAs = 12173},
    {.tag = 14055, .family = Family::graph, .fields = k14055, .always = true},
    {.tag = 14056, .family = Family::region, .fields = k14056, .afterRead = &totalIsSum, .takes = &pieLook},
    {14057, Family::graph, k14057},
    {.tag = 14058, .family = Family::effectEntry, .fields = kLongNameWords, .hook = &kLongNamePicture},
    {.tag = 14059, .family = Family::region, .fields = k14059, .subjectAs = 14330},
    {14060, Family::graph, k14060},
    {.tag = 14062, .family = Family::region, .fields = k14062, .hook = &kStoredLabel, .takes = &valueLabels},
    {14063, Family::graph, k14063},
    {.tag = 14064, .family = Family::region, .fields = kOneWord, .always = true, .hook = &kLevelLabels, .takes = &levelLabels},
    {.tag = 14065, .family = Family::region, .fields = k14065, .always = true, .hook = &kStoredLabel, .takes = &valueLabels},
    {14080, Family::graph, k14080},
    {14081, Family::graph, k14081},
    {.tag = 14333, .family = Family::region, .fields = k14333, .takes = &pieLook},
    {19001, Family::graph, {}},
    {19002, Family::graph, k19002},
    {19003, Family::graph, k19003},
    {19004, Family::graph, k19004},
    {19005, Family::graph, k19005},
    {19006, Family::graph, k19006},
    {19007, Family::graph, k19007},
    {19200, Family::graph, k19200},
    {19201, Family::graph, k19201},
    {19202, Family::graph, k19202},
    {19203, Family::graph, k19203},
    {19204, Family::graph, k19204},
    {19205, Family::graph, k19205},
};

// Compares each row with its successor while compiling, so a row put in the wrong place stops the
// build instead of making records impossible to find.
constexpr bool inTagOrder() {
  return std::adjacent_find(std::begin(kRows), std::end(kRows), [](const RecordRow& a, const RecordRow& b) {
           // Equal tags count as a mistake as well, hence greater or equal: of two rows with one
           // tag the search would only ever find the first. Reaching the end means that no such
           // pair exists.
           return a.tag >= b.tag;
         }) == std::end(kRows);
}
// clang-format on

static_assert(inTagOrder());

// Which settings record belongs to which kind of fill. Kinds 4 and 12 share 10003. Kinds that are
// not listed, 7 or 9 for instance, have no settings record.
constexpr struct {
  uint16_t kind;
  int16_t tag;
} kEffectSettings[] = {{1, 10005}, {2, 10006},  {3, 10002},  {4, 10003},  {5, 10008},  {6, 10009},
                       {8, 10010}, {11, 10007}, {12, 10003}, {13, 10004}, {14, 10011}, {16, 14058}};

}  // namespace

// Answers the tag for the settings of an entry of this kind: 12 gives 10003 and 16 gives 14058.
int16_t effectSettingsTag(uint16_t kind) {
  for (const auto& row : kEffectSettings)
    if (row.kind == kind) return row.tag;
  // No row of the table has the tag 0, so a caller can take it as the sign that nothing is to be
  // stored beyond the entry itself.
  return 0;
}

// A view of the constant table; it stays valid for as long as the program runs, and the rows
// cannot be changed through it.
std::span<const RecordRow> recordRows() { return kRows; }

// Answers the row of a tag, or null for a tag that the table does not know. Callers must test for
// null, since a document may hold tags from other writers.
const RecordRow* findRecord(int16_t tag) {
  // Finds the first row whose tag is not below the one sought, which relies on the order asserted
  // above.
  const auto row = std::lower_bound(std::begin(kRows), std::end(kRows), tag,
                                    [](const RecordRow& r, int16_t t) { return r.tag < t; });
  // The end must be tested before the row is looked at. For 9022 the search stops at 9023, the
  // tags differ and the answer is null; for 20000 it stops at the end, where there is no row to
  // compare.
  return row != std::end(kRows) && row->tag == tag ? &*row : nullptr;
}

// Used when 2247 is read, to decide whether the stored shape may replace the type index.
bool isBlockRiserType(uint16_t typeIndex) {
  constexpr uint16_t kBlockRisers[] = {KX_TYPE_3D_BARS,    KX_TYPE_3D_CUBE,    KX_TYPE_3D_CUT_CORNER,
                                       KX_TYPE_3D_DIAMOND, KX_TYPE_3D_OCTAGON, KX_TYPE_3D_PYRAMID,
                                       KX_TYPE_3D_SQUARE};
  // Compared with the end of the array, as the search answers a position. A type of 65535,
  // unknown, is not in the list, so the riser shape is dropped for it.
  return std::ranges::find(kBlockRisers, typeIndex) != std::end(kBlockRisers);
}

}  // namespace kx::doc
