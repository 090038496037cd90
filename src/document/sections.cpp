// The sections of a document as lists of steps: a record of the graph, or the records of a subject's
// instances under their key, or a walk of its own (annotations, data pages). The record table writes each
// record; a row or subject that it does not have is passed over.
#include "document/sections.h"

#include <algorithm>
#include <array>

#include "data/sheet/setting_lists.h"
#include "data/store/cell_reader.h"
#include "data/store/sheet.h"
#include "document/record_hooks.h"
#include "graph/anode.h"
#include "graph/walkers.h"
#include "kxsdk/cells.h"
#include "kxsdk/graph_types.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

// What a step writes under one key: the records `tags` of the subject, or with no tags the whole run of
// its family (a colour, an area, a line, a font with its box looks, an axis with its blocks). With no family
// the subject is looked up in the family of each tag's own row.
struct Part {
  // Key the records go under; its row in the subject table also gives the number of items.
  int16_t subject;
  // Family::graph here means "not fixed": the lookup then goes by each tag's own row, see
  // subjectFor.
  Family family = Family::graph;
  // A view only. The tags must outlive the part, which holds because they come from the static
  // kTags arrays.
  std::span<const int16_t> tags = {};
};

using Condition = bool (*)(const Context&);
using Walk = Result (*)(RecordWriter&, Context&);

// A step writes a record of the graph, or for each item of its first part's subject every part under that
// item, or runs a walk; `when` may leave it out.
struct Step {
  // 0 means the step names no graph record. writeSteps tests walk first, then tag, then parts, so
  // a step should set just one of the three.
  int16_t tag = 0;
  std::span<const Part> parts = {};
  Walk walk = nullptr;
  // Null means the step has no condition and runs on each save.
  Condition when = nullptr;
};

// A variable template gives each tag list its own static array, so a span over kTags<6084, 6067>
// stays valid in constexpr tables and after the expression that names it. The order of the
// arguments is the order of writing.
template <int16_t... tag>
constexpr int16_t kTags[] = {tag...};

// T, K and W build the three kinds of step, so that a section table reads as one short entry per
// step: T for a graph record, K for keyed parts, W for a walk.
constexpr Step T(int16_t tag, Condition when = nullptr) { return {.tag = tag, .when = when}; }
constexpr Step K(std::span<const Part> parts, Condition when = nullptr) {
  return {.parts = parts, .when = when};
}
constexpr Step W(Walk walk, Condition when = nullptr) { return {.walk = walk, .when = when}; }

// The subject row that writes `tag` of the part, or null.
const SubjectRow* subjectFor(const Part& part, int16_t tag) {
  // A part with a family of its own is found by subject and family alone; the tag plays no role
  // here.
  if (part.family != Family::graph) return findSubject(part.subject, part.family);
  // Without a family, the row of the tag decides it. A tag with no row, or one whose row belongs
  // to the graph itself, gives null: graph records go through writeGraphRecord and have no
  // subject.
  const RecordRow* row = findRecord(tag);
  return row && row->family != Family::graph ? findSubject(part.subject, row->family) : nullptr;
}

// Writes one item of one part. A part with a family makes a single call that hands over its whole
// tag list, empty for the full run. A part without one makes a call per tag, because each tag may
// belong to another family and so need another subject row. A missing row writes nothing and is
// not an error.
Result writePart(RecordWriter& writer, Context& context, const Part& part, int item) {
  if (part.tags.empty() || part.family != Family::graph) {
    if (const SubjectRow* subject = subjectFor(part, part.tags.empty() ? int16_t{0} : part.tags[0]))
      KX_TRY(writeSubjectItem(writer, context, *subject, item, part.tags));
    return writer.result();
  }
  // The one-element span points at the loop's own copy of the tag, so it is good only for the
  // duration of the call.
  for (const int16_t tag : part.tags)
    if (const SubjectRow* subject = subjectFor(part, tag))
      KX_TRY(writeSubjectItem(writer, context, *subject, item, std::span(&tag, 1)));
  return writer.result();
}

// Writes a record that is filled from the Graph object itself, without a subject key. An unknown
// tag, a tag of another family and a tag that the save filter leaves out all end the same way:
// nothing is written and the writer's present result is returned.
Result writeGraphRecord(RecordWriter& writer, Context& context, int16_t tag) {
  const RecordRow* row = findRecord(tag);
  // The family test protects the call below: it passes the graph as the source object, which is
  // right only for rows of the graph family.
  if (!row || row->family != Family::graph || !writtenUnder(*row, context.saveFilter)) return writer.result();
  return writeRecord(writer, context, *row, &context.graph);
}

// Runs a section table from top to bottom. Nothing sorts the output, so the order of the entries
// in a table is the order of the records in the document.
Result writeSteps(RecordWriter& writer, Context& context, std::span<const Step> steps) {
  for (const Step& step : steps) {
    // The condition is tested when the step is reached, so it sees the context as any earlier walk
    // has left it.
    if (step.when && !step.when(context)) continue;
    if (step.walk) {
      KX_TRY(step.walk(writer, context));
    } else if (step.tag) {
      KX_TRY(writeGraphRecord(writer, context, step.tag));
    } else if (!step.parts.empty()) {
      // The first part whose subject the table has says how many items there are.
      const SubjectRow* subject = nullptr;
      for (const Part& part : step.parts) {
        // Only the first tag of a part is tried. The leading part of a step, and the first tag in
        // it, should therefore be the one whose subject holds the right number of items.
        subject = subjectFor(part, part.tags.empty() ? int16_t{0} : part.tags[0]);
        if (subject) break;
      }
      // No part has a known subject, so there is no item count and the step is passed over.
      if (!subject) continue;
      // This count drives all the parts of the step, whatever the counts of their own subjects
      // are. Parts belong in one step only when the same item number fits each of them.
      const int count = subjectCount(context.graph, *subject);
      // Items are the outer loop, so the parts interleave. For kGaugeBands with two bands the
      // order is 10029, area, line for band 0, then 10029, area, line for band 1.
      for (int item = 0; item < count; ++item)
        for (const Part& part : step.parts) KX_TRY(writePart(writer, context, part, item));
    }
  }
  return writer.result();
}

// Steps of one part: the whole run of a family (A, L, F, B, M, P, X, N), or records (R).
template <int16_t subject, Family family>
constexpr Part kPart[] = {{subject, family}};
// Leaves the family at graph, so that each tag finds its own subject row; one list may therefore
// mix tags of different families.
template <int16_t subject, int16_t... tag>
constexpr Part kRecordsOf[] = {{subject, Family::graph, kTags<tag...>}};

// The single-letter names below turn the static part arrays into spans, so K(A<2007>) stores a
// view of data that lives as long as the program.
template <int16_t s>
constexpr std::span<const Part> A = kPart<s, Family::area>;
template <int16_t s>
constexpr std::span<const Part> L = kPart<s, Family::line>;
template <int16_t s>
constexpr std::span<const Part> F = kPart<s, Family::font>;
template <int16_t s>
constexpr std::span<const Part> B = kPart<s, Family::box>;
template <int16_t s>
constexpr std::span<const Part> M = kPart<s, Family::placement>;
template <int16_t s>
constexpr std::span<const Part> P = kPart<s, Family::wordPair>;
template <int16_t s>
constexpr std::span<const Part> X = kPart<s, Family::axis>;
template <int16_t s>
constexpr std::span<const Part> N = kPart<s, Family::numberFormat>;
// The subject comes first and the tags after it: R<2068, 6001, 6002> writes 6001 and then 6002 for
// item 0 before it goes on to item 1.
template <int16_t s, int16_t... tag>
constexpr std::span<const Part> R = kRecordsOf<s, tag...>;

// ---- Conditions ----

bool partialLayout(const Context& c) { return (c.saveFilter & KX_SAVE_LAYOUT) != 0; }
// The exact opposite of partialLayout. Two neighbouring steps that carry one condition each are
// alternatives, and just one of them runs in a given save.
bool wholeLayout(const Context& c) { return !partialLayout(c); }
uint16_t typeIndex(const Context& c) { return c.graph.look.type.nGraphType; }
bool waterfall(const Context& c) { return Is2DWaterfall(typeIndex(c)) != 0; }
// 2247 travels only in partial layouts of the types whose index the name alone does not restore.
bool typeIndexTravels(const Context& c) { return partialLayout(c) && isBlockRiserType(typeIndex(c)); }

// ---- The Look ----

constexpr Part kSeriesRecord[] = {
    {2139, Family::graph, kTags<6061>}, {2146, Family::line}, {2147, Family::font},
    {2139, Family::placement},          {2213, Family::line},
};
// One subject named twice: its record first, then its font run, for each item.
constexpr Part kWallLabel[] = {{2107, Family::graph, kTags<6015>}, {2107, Family::font}};
// For whole layouts. A partial layout uses kPieFramePartial in its place, which writes 6080
// instead of these three records.
constexpr Part kPieFrame[] = {{2070, Family::graph, kTags<6079, 14056, 14333>}};
constexpr Part kPieFramePartial[] = {{2070, Family::graph, kTags<6080>}};
// The three placements share one step so that they stay together per item. Three separate steps
// would write all items of 2143 before the first of 2144.
constexpr Part kPieBlocks[] = {
    {2143, Family::placement}, {2144, Family::placement}, {2145, Family::placement}};
// Only a whole layout has 6067 after 6084, and the unkeyed 6091 step that follows in the table has
// the same condition. The three must stay next to each other, since 6091 has no key to tie it to
// them.
constexpr Part kLabelBlock[] = {{2081, Family::graph, kTags<6084, 6067>}};
constexpr Part kLabelBlockPartial[] = {{2081, Family::graph, kTags<6084>}};
// Whole layouts add 6019 after 6082; partial ones write 6082 alone.
constexpr Part kAxisLabels[] = {{2127, Family::graph, kTags<6082, 6019>}};
constexpr Part kAxisLabelsPartial[] = {{2127, Family::graph, kTags<6082>}};

// The numbers do not rise steadily: 4036 and 4046 follow 2046, and 4035 and 4045 follow 2066,
// which puts them beside entries of the same family. Add a new step at its place in the sequence,
// not by its number.
constexpr Step kLookSection[] = {
    T(2000),
    T(2001),
    T(2002),
    T(2003),
    T(2004),
    T(2005),
    T(2006),
    K(A<2007>),
    T(2010),
    K(L<2011>),
    K(B<2012>),
    K(B<2013>),
    K(B<2014>),
    K(F<2015>),
    K(F<2016>),
    K(F<2017>),
    K(F<2018>),
    K(F<2019>),
    K(F<2020>),
    K(F<2021>),
    K(F<2022>),
    K(F<2023>),
    K(F<2024>),
    K(F<2025>),
    K(F<2026>),
    K(F<2027>),
    K(B<2028>),
    T(2030),
    K(M<2031>),
    K(M<2032>),
    K(B<2033>),
    T(2034),
    T(2035),
    T(2036),
    K(B<2040>),
    K(B<2041>),
    K(B<2042>),
    K(B<2043>),
    K(B<2044>),
    K(B<2045>),
    K(B<2046>),
    K(B<4036>),
    K(B<4046>),
    T(2047),
    T(2048),
    T(2049),
    T(2050),
    T(2051),
    T(2052),
    T(4034),
    T(4044),
    T(2053),
    T(2054),
    T(2055),
    T(2056),
    T(2057),
    T(2058),
    T(2059),
    T(2060),
    K(X<2061>),
    K(X<2062>),
    K(X<2063>),
    K(X<2064>),
    K(X<2065>),
    K(X<2066>),
    K(X<4035>),
    K(X<4045>),
    K(P<2149>),
    K(P<2150>),
    K(P<2151>),
    K(P<2152>),
    K(P<2153>),
    K(P<2154>),
    K(P<4037>),
    K(P<4047>),
    K(P<2155>),
    K(P<2156>),
    K(P<2157>),
    K(P<2158>),
    K(P<2159>),
    K(P<2160>),
    K(P<2201>),
    K(P<2202>),
    K(P<2203>),
    K(P<2204>),
    K(P<2205>),
    K(P<2206>),
    K(P<2207>),
    K(P<2208>),
    K(P<2209>),
    K(P<2210>),
    K(P<2211>),
    K(P<2212>),
    K(P<4038>),
    K(P<4048>),
    K(R<2068, 6001, 6002>),
    K(R<2069, 6003>),
    K(kPieFrame, wholeLayout),
    K(kPieFramePartial, partialLayout),
    K(kPieBlocks),
    K(R<2071, 6005>),
    K(R<2072, 6006>),
    K(R<2073, 6007>),
    K(R<2074, 6008>),
    K(kLabelBlock, wholeLayout),
    // The polar settings that follow 6067 carry no key.
    T(6091, wholeLayout),
    K(kLabelBlockPartial, partialLayout),
    K(R<2082, 6068>),
    K(M<2083>),
    T(2084),
    T(2085),
    K(P<2086>),
    T(2087),
    K(B<2088>),
    T(2089),
    T(2090),
    T(2091),
    T(2092),
    T(2093),
    T(2094),
    T(2095),
    T(2096),
    K(R<2097, 6012>),
    K(R<2098, 6013>),
    K(R<2099, 6012>),
    K(R<2100, 6012>),
    T(2101),
    T(2102),
    T(2103),
    T(2104),
    T(2105),
    T(2106),
    K(kWallLabel),
    T(2109),
    K(R<2110, 6016, 6012>),
    T(2111),
    T(2112),
    T(2113),
    T(2114),
    T(2116),
    T(2118),
    T(2119),
    K(kAxisLabels, wholeLayout),
    K(kAxisLabelsPartial, partialLayout),
    T(2128),
    T(2187),
    T(2129),
    T(2130),
    T(2131),
    K(A<2132>),
    K(L<2133>),
    K(R<2134, 6020>),
    K(R<2135, 6020>),
    T(2136),
    T(2137),
    T(2138),
    K(kSeriesRecord),
};

// ---- The data look ----

// Each axis data record is followed by its two number formats.
constexpr Part kAxisData[6][3] = {
    {{3027, Family::graph, kTags<6024>}, {6052, Family::numberFormat}, {6056, Family::numberFormat}},
    {{3028, Family::graph, kTags<6024>}, {6053, Family::numberFormat}, {6057, Family::numberFormat}},
    {{3029, Family::graph, kTags<6024>}, {6054, Family::numberFormat}, {6058, Family::numberFormat}},
    {{3030, Family::graph, kTags<6024>}, {6055, Family::numberFormat}, {6059, Family::numberFormat}},
    {{4053, Family::graph, kTags<6024>}, {4041, Family::numberFormat}, {4042, Family::numberFormat}},
    {{4054, Family::graph, kTags<6024>}, {4051, Family::numberFormat}, {4052, Family::numberFormat}},
};
// Subject 3032 appears five times because its looks stand between its records. Each series gives
// 6063, box, 6083, 6026, number format, 6064, 6070, and then the next series starts.
constexpr Part kDataSeries[] = {
    {3032, Family::graph, kTags<6063>},       {3032, Family::box},
    {3032, Family::graph, kTags<6083, 6026>}, {3032, Family::numberFormat},
    {3032, Family::graph, kTags<6064, 6070>},
};
// The looks of a highlight lie under four different subjects, yet all of them are written with the
// item number of the highlight.
constexpr Part kHighlights[] = {
    {3034, Family::graph, kTags<10017>}, {3034, Family::area}, {3045, Family::line}, {3043, Family::font},
    {3049, Family::numberFormat},
};

// A step may take one row of a two-dimensional table: K(kAxisData[0]) covers the three parts of
// the first axis, so each axis is finished before the next one begins.
constexpr Step kDataLookSection[] = {
    T(3000),
    K(R<3003, 6023>),
    K(R<3001, 6022>),
    T(3004),
    T(3005),
    T(3006),
    T(3007),
    T(3008),
    T(3009),
    T(3010),
    T(3011),
    T(3012),
    T(3013),
    T(3014),
    T(3015),
    T(3016),
    T(3017),
    T(4039),
    T(4040),
    T(4049),
    T(4050),
    T(3018),
    T(3019),
    T(3020),
    T(3021),
    T(3022),
    T(3023),
    T(3024),
    T(3025),
    K(N<6051>),
    T(3026),
    T(3036),
    K(kAxisData[0]),
    K(kAxisData[1]),
    K(kAxisData[2]),
    K(kAxisData[3]),
    K(kAxisData[4]),
    K(kAxisData[5]),
    T(3031),
    K(kDataSeries),
    K(kHighlights),
    K(R<3037, 6028>),
    K(R<12175, 10023>),
    K(R<3170, 14065>),
    K(R<3172, 14064>),
    T(3057),
};

// ---- The graph section ----

// The annotations from the top down, each with its looks and the records of its kind's view.
Result writeAnnotations(RecordWriter& writer, Context& context) {
  // Ends the walk after 32000 nodes, which also keeps the index within the 16 bits it is cast to.
  // Nodes past this limit are not written.
  constexpr int kMaxAnnotations = 32000;
  // Without a row for the node record the whole walk is dropped, looks and view records included.
  const RecordRow* node = findRecord(kAnnotationTag);
  if (!node) return writer.result();
  int k = 0;
  // Starts at the head and follows pPrev. The index is the position in this walk, counted from 0,
  // and is not read from the node.
  for (anode* a = context.graph.anodeMaster.head; a && k < kMaxAnnotations; a = a->pPrev, ++k) {
    // One index for all that belongs to this annotation. The subjects 1014, 1041, 1042, 1043 and
    // 1044 differ, so the shared index is what ties the records together.
    const auto index = static_cast<uint16_t>(k);
    // The filter test covers the node record alone. When it fails, the looks and view records
    // below are still attempted and the index still advances.
    if (writtenUnder(*node, context.saveFilter)) KX_TRY(writeRecord(writer, context, *node, a, 1014, index));
    KX_TRY(writeLook(writer, context, Family::area, 1042, index, a->pArea.get()));
    KX_TRY(writeLook(writer, context, Family::font, 1044, index, a->pFont.get()));
    KX_TRY(writeLook(writer, context, Family::line, 1043, index, a->pLine.get()));
    std::span<const int16_t> view;
    // The first match wins, so exact kinds and view classes are tested in a fixed order. A kind
    // that matches no branch keeps the empty span, and the loop below writes nothing for it.
    const int kind = a->nodeType;
    if (kind == KX_NODE_ARROW) {
      view = kTags<kArrowPartTag>;
    } else if (isPolygonKind(kind)) {
      // The closed record goes out ahead of the points.
      view = kTags<kPolygonClosedTag, kPolygonPointsTag>;
    } else if (anodeKind(kind).view == AnodeView::group) {
      view = kTags<kGroupPartTag>;
    } else if (kind == KX_NODE_LINE) {
      view = kTags<kLinePartTag>;
    } else if (anodeKind(kind).view == AnodeView::region) {
      view = kTags<kRegionPartTag>;
    } else if (isTextKind(kind)) {
      view = kTags<kTextPartTag, kFreeTextTag>;
    } else if (anodeKind(kind).view == AnodeView::wedge) {
      view = kTags<kWedgePartTag>;
    }
    for (const int16_t tag : view) {
      const RecordRow* row = findRecord(tag);
      if (row && writtenUnder(*row, context.saveFilter))
        KX_TRY(writeRecord(writer, context, *row, a, 1014, index));
    }
    // Text annotations have a second area and line. Both use subject 1041 and are told apart by
    // family only, while the main ones went out under 1042 and 1043.
    if (isTextKind(kind)) {
      KX_TRY(writeLook(writer, context, Family::area, 1041, index, a->text.pArea2.get()));
      KX_TRY(writeLook(writer, context, Family::line, 1041, index, a->text.pLine2.get()));
    }
  }
  return writer.result();
}

// The 32 colours of the scheme.
Result writeColourScheme(RecordWriter& writer, Context& context) {
  // The key shared by all the scheme colours; the position in the array is the item number.
  constexpr uint16_t kSchemeOwner = 12150;
  for (uint16_t i = 0; i < KX_COLOR_SCHEME_SIZE; ++i)
    KX_TRY(WriteColorRecords(writer, context, &context.graph.aColorScheme[i], i, kSchemeOwner));
  return writer.result();
}

// One non-zero edge is enough: x from 0 to 0 with y from 0 to 5 counts as set, and so does a range
// from 3 to 3.
bool hasUserArea(const UserArea& a) { return a.x1 != 0 || a.x2 != 0 || a.y1 != 0 || a.y2 != 0; }

// A user area is written when either of its ranges is not 0 to 0.
Result writeUserAreas(RecordWriter& writer, Context& context) {
  // Looked up once for all areas. If the row is missing only the range record is lost; the area
  // and line looks are still written.
  const RecordRow* row = findRecord(14059);
  for (uint16_t i = 0; i < kUserAreaCount; ++i) {
    const UserArea& a = context.graph.userAreas[i];
    // Skipping does not renumber. With areas 0 and 2 set, the keys are 0 and 2, so each area keeps
    // its slot.
    if (!hasUserArea(a)) continue;
    if (row && writtenUnder(*row, context.saveFilter))
      KX_TRY(writeRecord(writer, context, *row, &a, 14330, i));
    KX_TRY(writeLook(writer, context, Family::area, 14331, i, &a.area));
    KX_TRY(writeLook(writer, context, Family::line, 14332, i, &a.line));
  }
  return writer.result();
}

constexpr Part kVisualEffects[] = {{2148, Family::graph, kTags<9011>}, {2148, Family::colour}};
constexpr Part kUserLines[] = {{12135, Family::graph, kTags<10015>}, {12135, Family::line}};
// Not a step of its own: writeQualityBlocks runs these parts with the block number as the item,
// because a switch record has to come after each block.
constexpr Part kQualityBlocks[] = {
    {12153, Family::graph, kTags<10125, 10126>},
    {12154, Family::area},
    {12155, Family::area},
    {12156, Family::area},
    {12179, Family::area},
    {12180, Family::area},
    {12181, Family::area},
    {12182, Family::area},
    {12183, Family::area},
    {12184, Family::area},
    {12185, Family::area},
    {12153, Family::line},
    {12157, Family::font},
};
constexpr Part kQualityObjects[] = {{12160, Family::graph, kTags<10022>}, {12160, Family::line}};
// The looks are spread over many subjects, and the first part, 12264, is the first candidate for
// the item count.
constexpr Part kEqualizer[] = {
    {12264, Family::graph, kTags<10122>},
    {3155, Family::fancyBox},
    {3154, Family::box},
    {12269, Family::area},
    {12270, Family::area},
    {12267, Family::line},
    {12268, Family::line},
    {12265, Family::line},
    {12266, Family::line},
    {12271, Family::font},
};
constexpr Part kEqualizerSliders[] = {{12273, Family::graph, kTags<10121>}, {12273, Family::numberFormat}};
// The rest of the gauge is in kGaugeMore. They are two lists because the bands and the records
// 19200 and 19201 are written between them.
constexpr Part kGauge[] = {
    {12173, Family::graph, kTags<10020, 10027, 14054>},
    {12167, Family::line},
    {12168, Family::line},
    {12169, Family::area},
    {12170, Family::area},
    {12275, Family::area},
    {12276, Family::area},
    {12277, Family::line},
    {3055, Family::fancyBox},
};
constexpr Part kGaugeBands[] = {
    {12172, Family::graph, kTags<10029>}, {12172, Family::area}, {12278, Family::line}};
constexpr Part kGaugeMore[] = {
    {12174, Family::numberFormat}, {3054, Family::box},   {12165, Family::line},
    {12166, Family::line},         {12171, Family::font},
};

// The range bars of a waterfall and the panes of a stock chart: an area and a line each, under the subjects
// that name them for the writer. They are written for every type, so that a graph keeps them when a host
// styles them and then changes the type.
Result writeExtraLooks(RecordWriter& writer, Context& context) {
  // Takes its bound from the array itself, so a longer extraLooks is written in full with no
  // change here.
  for (size_t k = 0; k < std::size(context.graph.extraLooks); ++k) {
    const auto i = static_cast<uint16_t>(k);
    const LookPair& pair = context.graph.extraLooks[k];
    // Area before line, both with the same index, so a pair can be put together again from its two
    // subjects.
    KX_TRY(writeLook(writer, context, Family::area, 12137, i, &pair.area));
    KX_TRY(writeLook(writer, context, Family::line, 12136, i, &pair.line));
  }
  return writer.result();
}

// Each quality block with its looks, then its switch.
Result writeQualityBlocks(RecordWriter& writer, Context& context) {
  // The position is the block number: block 0 ends with 1062, block 1 with 1063 and block 2 with
  // 1064.
  constexpr int16_t kSwitches[] = {1062, 1063, 1064};
  // Stops the build when the number of blocks changes without a matching switch tag.
  static_assert(std::size(kSwitches) == kQualityAxisCount);
  for (int block = 0; block < static_cast<int>(std::size(kSwitches)); ++block) {
    for (const Part& part : kQualityBlocks) KX_TRY(writePart(writer, context, part, block));
    // The switch is a graph record without a key, so only its tag says which block it belongs to.
    KX_TRY(writeGraphRecord(writer, context, kSwitches[block]));
  }
  return writer.result();
}

// Writes one 9008 record per entry of the font table in the context, keyed 1021 with the position
// in the table. The table has to be filled before the graph section runs. A context without one
// writes no font entries, and the section goes on.
Result writeFontMaster(RecordWriter& writer, Context& context) {
  const RecordRow* row = findRecord(9008);
  const FontMasterRec* master = context.fontMaster;
  if (!row || !master || !writtenUnder(*row, context.saveFilter)) return writer.result();
  for (uint32_t i = 0; i < master->fontInfoCount; ++i)
    KX_TRY(writeRecord(writer, context, *row, &master->entries[i], 1021, static_cast<uint16_t>(i)));
  return writer.result();
}

// Walks stand among the plain steps where their records belong in the sequence. The order is fixed
// here too, even where numbers step back, as with 2176 before 2175.
constexpr Step kGraphSection[] = {
    T(1000),
    T(1001),
    K(R<1002, 9007>),
    T(1003),
    T(1011),
    T(1012),
    T(1013),
    W(&writeAnnotations),
    T(1015),
    K(A<1017>),
    K(L<1018>),
    K(F<1019>),
    W(&writeFontMaster),
    K(R<1035, 6030, 9006, 6037>),
    T(1038),
    T(1045),
    T(1046),
    T(1047),
    T(1048),
    K(kVisualEffects),
    K(R<2186, 6048>),
    K(R<2235, 6048>),
    K(B<2244>),
    K(B<2241>),
    K(B<2242>),
    K(B<2243>),
    T(19005),
    T(1049),
    K(F<1050>),
    T(1051),
    T(1052),
    T(1053),
    T(2161),
    T(2162),
    T(2163),
    T(2164),
    K(R<2165, 6046>),
    K(R<2166, 6046>),
    K(R<2167, 6047>),
    K(R<2168, 6047>),
    K(R<2169, 6047>),
    K(R<2170, 6047>),
    T(2171),
    T(2172),
    T(2173),
    T(2174),
    T(2176),
    T(2175),
    T(2177),
    T(2178),
    T(2179),
    T(2180),
    T(2181),
    T(2190),
    T(2191),
    T(2192),
    T(2193),
    T(2194),
    T(2195),
    T(2196),
    T(2197),
    T(2198),
    T(2199),
    T(2200),
    T(1054),
    K(kUserLines),
    T(1055),
    T(14057),
    T(1056),
    T(1057),
    T(1058),
    T(1059),
    T(1068),
    T(1060),
    K(R<12133, 10013>, waterfall),
    W(&writeExtraLooks),
    W(&writeColourScheme),
    K(R<12152, 12151>),
    T(1061),
    T(1065),
    K(L<12158>),
    K(R<12176, 10025>),
    K(F<4033>),
    K(F<4043>),
    K(F<2225>),
    K(F<2226>),
    T(19002),
    T(19003),
    T(19004),
    K(B<4059>),
    K(R<2236, 9023>),
    T(2237),
    T(2238),
    T(2239),
    T(2240),
    T(2245),
    T(2246),
    T(2247, typeIndexTravels),
    T(12483),
    T(12500),
    T(19202),
    T(19203),
    T(19204),
    T(12505),
    T(14080),
    T(14081),
    T(19205),
    K(R<4105, 9008>),
    K(kGauge),
    K(kGaugeBands),
    T(19200),
    T(19201),
    K(kGaugeMore),
    W(&writeUserAreas),
    T(14060),
    K(A<12186>),
    // Settings that a host can set and the loader reads.
    W(&writeQualityBlocks),
    K(kQualityObjects),
    K(kEqualizer),
    K(kEqualizerSliders),
    T(1066),
    T(1067),
    T(12162),
    T(12163),
    T(12164),
    T(19006),
    T(19007),
    T(10123),
    K(B<3053>),
    K(L<12159>),
    K(A<12161>),
    K(F<3160>),
    K(R<2182, 9012>),
};

// ---- The table-chart look ----

constexpr Step kTableLookSection[] = {
    T(4000),          T(4001),          T(4002),          K(M<4003>),       K(M<4004>),
    K(M<4005>),       T(4006),          T(4007),          T(4008),          T(4009),
    K(R<4012, 6045>), K(R<4013, 6045>), K(R<4014, 6045>), K(R<4015, 6045>), K(R<4016, 6045>),
    K(R<4017, 6045>), K(R<4018, 6045>), K(R<4019, 6045>), K(R<4020, 6045>), K(R<4021, 6045>),
    K(R<4022, 6045>), K(R<4023, 6045>), K(R<4024, 6045>), K(R<4025, 6045>), K(R<4026, 6045>),
    K(R<4027, 6045>), T(4028),          T(4029),          K(M<4030>),       K(M<4031>),
    K(M<4032>),
};

// ---- Data pages ----

constexpr int16_t kDataVersion = 3;
// The fixed number of words in a level array record, whatever the number of levels in use.
constexpr int kLevelWords = 32;

// The filter test for records that this part of the code writes directly. They are not looked up
// with findRecord, so the test goes by tag number and not through writtenUnder.
bool passes(const Context& context, int16_t tag) {
  return IsTagInSaveFilter(context.saveFilter, static_cast<uint16_t>(tag), DocumentPass::writing);
}

// Writes a record that holds a single 16-bit word. A filtered tag returns before begin, so no
// half-open record is left behind.
Result word(RecordWriter& writer, const Context& context, int16_t tag, int16_t value) {
  if (!passes(context, tag)) return writer.result();
  writer.begin(tag);
  writer.i16(value);
  return writer.end();
}

// A level array as one word per level and zeros after them; the host's array holds only its levels.
Result levelArray(RecordWriter& writer, const Context& context, int16_t tag, const uint16_t* words,
                  int levels) {
  // A null array leaves the record out altogether; it is not written as 32 zeros.
  if (!words || !passes(context, tag)) return writer.result();
  // An array that a load gave the graph holds every word of the record; a host's may hold only a word for
  // each level.
  const LoadedLevels& own = context.graph.loadedLevels;
  // Compares addresses, not contents: the graph's own arrays are recognised by being the very same
  // memory.
  const bool loaded = words == own.levelSizes || words == own.currentMembers || words == own.membersInUse;
  // With 3 levels, a host array gives words 0 to 2 and then 29 zeros, while a loaded array gives
  // all 32 of its words, those beyond the third included.
  const int count = loaded ? kLevelWords : levels;
  writer.begin(tag);
  // The bound is checked before the element is read, so a short host array is not read past its
  // levels.
  for (int k = 0; k < kLevelWords; ++k) writer.i16(static_cast<int16_t>(k < count ? words[k] : 0));
  return writer.end();
}

// Opens a cell record and writes the position in the order page, row, column. The record is left
// open: the caller must add the payload and call end.
Result cellHead(RecordWriter& writer, int16_t tag, int16_t page, int row, int column) {
  writer.begin(tag);
  writer.i16(page);
  writer.i16(static_cast<int16_t>(row));
  writer.i16(static_cast<int16_t>(column));
  return writer.result();
}

// A stored cell as its value record and its suppress record; empty and formula cells write nothing.
Result writeCell(RecordWriter& writer, const Context& context, int16_t page, int row, int column,
                 const VDMCell& cell) {
  // These hold record tags, not cell contents: each stored type has one tag for its value record
  // and one for its suppress record.
  int16_t value = 0, suppress = 0;
  switch (cell.type) {
    case ColDataC: value = kColumnDataCellTag, suppress = kColumnDataSuppressTag; break;
    case LongC: value = kLongCellTag, suppress = kLongSuppressTag; break;
    case RealC: value = kRealCellTag, suppress = kRealSuppressTag; break;
    case TextC: value = kTextCellTag, suppress = kTextSuppressTag; break;
    default: return writer.result();
  }
  // The two records pass the filter separately, so a save may hold either one without the other.
  if (passes(context, value)) {
    KX_TRY(cellHead(writer, value, page, row, column));
    // A column data cell has only its one word after the head. The other types start with format
    // and alignment, followed by a 32-bit integer, a 64-bit real or a sized text.
    if (cell.type == ColDataC) {
      writer.i16(static_cast<int16_t>(cell.value.columnData));
    } else {
      writer.bytes(std::array{cell.format, cell.alignment});
      if (cell.type == LongC) writer.i32(cell.value.integer);
      if (cell.type == RealC) writer.f64(cell.value.real);
      if (cell.type == TextC) writer.sizedText(textOrEmpty(cell.value.text));
    }
    KX_TRY(writer.end());
  }
  // A record of its own, so the page, row and column are written again.
  if (passes(context, suppress)) {
    KX_TRY(cellHead(writer, suppress, page, row, column));
    writer.bytes(std::array{cell.suppress});
    KX_TRY(writer.end());
  }
  return writer.result();
}

// Every stored cell of the page, row by row from row 0, whose column data the scan does not count.
Result writePage(RecordWriter& writer, const Context& context, int16_t page, CellReader& reader) {
  int16_t lastRow = 0, lastColumn = 0;
  // The last row and column from this scan bound the walk below. usedRows is filled by the second
  // call but not needed.
  ScanVMax(page, &lastRow, &lastColumn);
  uint16_t usedRows = 0, usedColumns = 0;
  GetVMax(page, &usedRows, &usedColumns);
  // Row 0 may reach further than the other rows. With a last scanned column of 4 and 7 used
  // columns, row 0 is walked to column 7 and the rest to column 4.
  const int rowZeroEnd = std::max<int>(lastColumn, usedColumns);
  // One cell far out would make a walk over every cell up to it take minutes. An empty cell writes nothing,
  // and every cell outside the chunks is empty: the chunks of each band of rows are walked row by row.
  const Vector<CellPos> chunks = chunkOrigins(static_cast<PageId>(page));
  // Relies on chunks with the same starting row standing next to each other, and in column order
  // within the band. In another order the cells would no longer come out row by row.
  for (auto band = chunks.begin(); band != chunks.end();) {
    // The search starts at band itself, which never matches, so bandEnd is at least one further
    // and the outer loop always advances.
    const auto bandEnd = std::find_if(band, chunks.end(), [&](CellPos c) { return c.row != band->row; });
    // The last band is cut at lastRow, and a band that starts below lastRow's row number plus one
    // is the only kind that yields any rows.
    for (int row = band->row; row <= std::min<int>(lastInChunk(band->row), lastRow); ++row) {
      const int end = row == 0 ? rowZeroEnd : lastColumn;
      // Each row crosses all chunks of the band before the next row starts. With two chunks side
      // by side, row 5 is written from both before row 6.
      for (auto chunk = band; chunk != bandEnd; ++chunk)
        for (int column = chunk->column; column <= std::min(lastInChunk(chunk->column), end); ++column) {
          const VDMCell cell = reader.read(static_cast<PageId>(page), CellPos{row, column});
          KX_TRY(writeCell(writer, context, page, row, column, cell));
        }
    }
    band = bandEnd;
  }
  // The end mark closes the page even when no cell was written, subject only to the filter.
  if (!passes(context, kPageEndTag)) return writer.result();
  return writer.empty(kPageEndTag);
}

// Writes one record per entry: its position in the list, its value, then the edges of its cell
// range. All entries share the tag, so a single filter test covers the list, and an empty list
// writes nothing.
Result writeList(RecordWriter& writer, const Context& context, int16_t tag, const CellSettingList& list) {
  if (!passes(context, tag)) return writer.result();
  for (size_t i = 0; i < list.size(); ++i) {
    const CellSetting& entry = list[i];
    writer.begin(tag);
    writer.i16(static_cast<int16_t>(i));
    writer.i16(static_cast<int16_t>(entry.value));
    // The edges go out as left, right, top, bottom, so both column edges come before the row
    // edges.
    for (const int32_t edge : {entry.cells.left, entry.cells.right, entry.cells.top, entry.cells.bottom})
      writer.i16(static_cast<int16_t>(edge));
    KX_TRY(writer.end());
  }
  return writer.result();
}

}  // namespace

// The four section writers differ only in their table. A change to what a section holds or to its
// order belongs in the table, not here.
Result WriteLookSection(RecordWriter& writer, Context& context) {
  return writeSteps(writer, context, kLookSection);
}

Result WriteDataLookSection(RecordWriter& writer, Context& context) {
  return writeSteps(writer, context, kDataLookSection);
}

Result WriteGraphSection(RecordWriter& writer, Context& context) {
  return writeSteps(writer, context, kGraphSection);
}

Result WriteTableLookSection(RecordWriter& writer, Context& context) {
  return writeSteps(writer, context, kTableLookSection);
}

// Writes the version and page count, then the level records if there are levels, then the pages in
// the order of pageIds.
Result WriteDataPages(RecordWriter& writer, Context& context) {
  const Storage& storage = context.graph.storage;
  const GraphDataInfo& info = storage.info;
  KX_TRY(word(writer, context, kDataStartTag, kDataVersion));
  KX_TRY(word(writer, context, kPageCountTag, storage.pageCount));
  // With no levels, none of the five level records is written.
  if (info.levelCount > 0) {
    // Keeps the array reads within the 32 words of the record.
    const int levels = std::min<int>(info.levelCount, kLevelWords);
    KX_TRY(word(writer, context, kLevelCountTag, info.levelCount));
    KX_TRY(word(writer, context, kLevelWordTag, info.stored76));
    KX_TRY(levelArray(writer, context, kLevelSizesTag, info.levelSizes, levels));
    KX_TRY(levelArray(writer, context, kCurrentMembersTag, info.currentMembers, levels));
    KX_TRY(levelArray(writer, context, kMembersInUseTag, info.membersInUse, levels));
  }
  CellReader reader;
  // Cells carry the page's id, not its position: with pageIds of 0 and 5, the cells of the second
  // page are written with page 5. A null pageIds writes no pages.
  for (int16_t p = 0; p < storage.pageCount && storage.pageIds; ++p)
    KX_TRY(writePage(writer, context, static_cast<int16_t>(storage.pageIds[p]), reader));
  return writer.result();
}

// Writes the alignment and format lists between a start and an end mark. This can change the
// graph: a list that is empty is first initialised in place, and the graph keeps the result after
// the save.
Result WriteCellListRecords(RecordWriter& writer, Context& context) {
  DLObj& look = context.graph.dataLook;
  // Only an empty list is initialised, so entries that are already there are written as they
  // stand.
  if (look.alignmentList.empty()) VDM_AlignInitialize(look.alignmentList);
  if (look.formatList.empty()) VDM_FormatInitialize(look.formatList);
  if (passes(context, kListsStartTag)) KX_TRY(writer.empty(kListsStartTag));
  KX_TRY(writeList(writer, context, kAlignmentEntryTag, look.alignmentList));
  KX_TRY(writeList(writer, context, kFormatEntryTag, look.formatList));
  if (passes(context, kListsEndTag)) KX_TRY(writer.empty(kListsEndTag));
  return writer.result();
}

// Offers two entries per font to the master, the main face and then the second face. The master is
// not cleared first, so entries from an earlier call stay in it.
void CollectFontMaster(Graph& graph, FontMasterRec& master) {
  forEachFont(graph, [&](FontInst& font) {
    const FontNameInfo first = FaceEntry(font.faceName, font.family, font.charSet, font.orientation);
    AddFontToFontMaster(&master, &first);
    // The second face is looked up with its own name, family and character set but takes the
    // orientation of the font it belongs to.
    const SecondFace& face = font.secondFace;
    const FontNameInfo second = FaceEntry(face.name, face.family, face.charSet, font.orientation);
    AddFontToFontMaster(&master, &second);
  });
}

}  // namespace kx::doc
