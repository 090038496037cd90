// The 2D codes of the table-chart look, the gauge and the blocks of the graph record behind the data look.
#include <cstddef>

#include "attributes/codes.h"
#include "data/access/look_arrays.h"
#include "kxsdk/accessor.h"
#include "kxsdk/chart_drawers.h"
#include "runtime/text.h"

namespace kx {
namespace {

// These sizes belong to the records that hosts exchange with the graph. A changed field stops the
// build here before it could shift what a host reads. The seven stored words also matter to the
// equalizer codes, which send one ahead of the text and six behind it.
static_assert(sizeof(QualitySettings) == 424 && sizeof(EqualizerLook::storedWords) == 7 * sizeof(uint16_t));
// The 16 bytes of a list fit two 2-byte words or one, the padding up to 8, and an 8-byte pointer.
static_assert(sizeof(SplitMarker) == 288 && sizeof(SplitMarkerList) == 16 &&
              sizeof(LegendExtraItemList) == 16);
// The two offsets pin the gauge's bands between bytes 16 and 136, which leaves them 120 bytes.
static_assert(sizeof(TableBorders) == 32 && sizeof(LayoutFontSizes) == 16 && sizeof(GaugeSettings) == 144 &&
              offsetof(GaugeSettings, bands) == 16 && offsetof(GaugeSettings, bandsAsFractions) == 136);
// The extra legend items are passed between the host's type and the graph's type by a pointer
// cast, so both must have the same size and hold the name at the same place. Change one type and
// the other has to follow.
static_assert(sizeof(UserAreaSettings) == 168 && sizeof(LegendExtraItem) == sizeof(ExtraLegendItem) &&
              offsetof(LegendExtraItem, name) == offsetof(ExtraLegendItem, name));

// The auto-fonts switch is held as the host sees it: any nonzero value turns it on, and a get answers 0 or 1.
int16_t getAutoFonts(Graph& graph, const Target&, void* value) {
  // The word is brought to 0 or 1 here as well as in the set, so a different nonzero value that
  // got into the field some other way still reads as 1.
  writeValue(value, static_cast<uint16_t>(graph.tableLook.autoFonts != 0 ? 1 : 0));
  return kDone;
}

int16_t setAutoFonts(Graph& graph, const Target&, const void* value) {
  // A host's 7 is stored as 1, so a later get does not give the 7 back.
  graph.tableLook.autoFonts = readValue<uint16_t>(value) != 0 ? 1 : 0;
  return kDone;
}

// A negative reference value is stored as 0.
int16_t setReferenceValue(Graph& graph, const Target&, const void* value) {
  const auto reference = readValue<double>(value);
  // A reference of -2.5 becomes 0.0. A NaN is not less than 0 and is therefore stored as it came.
  graph.resourceReturn.referenceValue = reference < 0 ? 0.0 : reference;
  return kDone;
}

// ---- Table-chart stripes and borders ----

// The Look-side records that stand for stripes: those below both the stripe count and the record count.
template <class Visit>
void eachStripeRecord(Graph& graph, Visit visit) {
  VarArray<LookSerDepLook>& records = graph.look.series.records;
  // The stripe count is a setting and may be larger than the number of series records. With 5
  // stripes and 3 records, records 0 to 2 are visited; with a count of 0, none is.
  const int rows = std::min<int>(graph.tableLook.stripeCount, GetSeriesMemoryObjectCount(graph));
  for (int i = 0; i < rows; ++i) visit(records[i]);
}

// The headers, the cells and every stripe take one autofit switch.
int16_t setTableAutofitAll(Graph& graph, const Target&, const void* value) {
  // Sets both header fits, the cell fit and the fit of every stripe record. The row has no get,
  // because each of these switches can also be set alone and they need not agree.
  const auto autofit = readValue<int16_t>(value);
  TCLook& table = graph.tableLook;
  table.seriesHeaderFit.autofit = autofit;
  table.groupHeaderFit.autofit = autofit;
  table.cellFit.autofit = autofit;
  eachStripeRecord(graph, [&](LookSerDepLook& record) { record.storedFit.autofit = autofit; });
  return kDone;
}

// The word is a stripe's number, and on a set also its switch; without such a stripe a set writes all.
LookSerDepLook* stripeRecord(Graph& graph, int16_t index) {
  // Two tests are needed: the index must name a stripe of the table and must also lie below the
  // number of records, or the access would run past the array. The pointer leads into the graph's
  // own records, so it is good just until that array changes.
  return isStripe(graph.tableLook, index) && index < GetSeriesMemoryObjectCount(graph)
             ? &graph.look.series.records[index]
             : nullptr;
}

// The host's word is used in both directions: it brings the stripe's number in and takes the
// autofit switch out. The number is therefore read before the answer is written over it. On a
// range error the word still holds the number.
int16_t getStripeAutofit(Graph& graph, const Target&, void* value) {
  const LookSerDepLook* record = stripeRecord(graph, readValue<int16_t>(value));
  if (!record) return E00_RANGE_ERROR;
  writeValue(value, record->storedFit.autofit);
  return kDone;
}

int16_t setStripeAutofit(Graph& graph, const Target&, const void* value) {
  // One word plays both parts. If 2 names a stripe, record 2 gets the autofit value 2 and the
  // others stay. If 7 names none, every stripe record gets the value 7. Unlike the get, the set
  // has no range error.
  const auto word = readValue<int16_t>(value);
  if (LookSerDepLook* record = stripeRecord(graph, word))
    record->storedFit.autofit = word;
  else
    eachStripeRecord(graph, [&](LookSerDepLook& each) { each.storedFit.autofit = word; });
  return kDone;
}

int16_t getStripes(Graph& graph, const Target&, void* value) {
  const TCLook& table = graph.tableLook;
  // The values stand in the member order of TableStripes; setStripes takes the same five apart
  // again.
  writeValue(value, TableStripes{static_cast<int16_t>(table.stripeDirection), table.separatorInterval,
                                 table.stripeWidth, table.stripeCount, table.stripeHeaders});
  return kDone;
}

// Stripes along rows or columns take turns among at most so many looks as there are series or groups.
int16_t setStripes(Graph& graph, const Target&, const void* value) {
  const auto stripes = readValue<TableStripes>(value);
  int16_t series = 0, groups = 0;
  // Both counts start at 0 and are filled by the call. They are fetched on each set, since the
  // limit depends on the data the graph holds at that moment.
  GetSGCount(&graph, 1, &series, &groups);
  const auto direction = static_cast<StripeDirection>(stripes.direction);
  // For a direction along neither rows nor columns, the limit is the given count itself, so the
  // test below cannot fail. Along rows with 4 series, a count of 4 passes and 5 is refused.
  const int16_t limit = direction == StripeDirection::alongRows      ? series
                        : direction == StripeDirection::alongColumns ? groups
                                                                     : stripes.count;
  // Refusal comes before the first store, so a range error leaves the old stripes complete.
  if (stripes.count > limit) return E00_RANGE_ERROR;
  TCLook& table = graph.tableLook;
  table.stripeDirection = direction;
  table.separatorInterval = stripes.separatorInterval;
  table.stripeWidth = stripes.width;
  table.stripeCount = stripes.count;
  table.stripeHeaders = stripes.headers;
  return kDone;
}

// MoveTCBorders works in both directions: with 1 as its last argument it fills the record from the
// graph, with 0 it fills the graph from the record. The record starts zeroed, so a field that the
// call does not fill goes out as 0.
int16_t getBorders(Graph& graph, const Target&, void* value) {
  TableBorders record{};
  MoveTCBorders(&graph, &record, 1);
  writeValue(value, record);
  return kDone;
}

int16_t setBorders(Graph& graph, const Target&, const void* value) {
  // A local copy is needed because MoveTCBorders takes a pointer it may write through, while the
  // host's value is const here.
  TableBorders record = readValue<TableBorders>(value);
  MoveTCBorders(&graph, &record, 0);
  return kDone;
}

// ---- Stored words of the graph record ----

// Two codes name one 8-byte value, kept in four stored words of the time series.
using StoredBytes = std::array<uint8_t, 8>;
// Ties the 8 bytes to exactly four words; the copies below run over stored[2] to stored[5] as one
// block and would reach into a neighbouring word if the size grew.
static_assert(sizeof(StoredBytes) == 4 * sizeof(uint16_t));

// Serves two codes, so a value set through one of them is read back through the other. The bytes
// are copied as they are, without regard to what type the host keeps in them. The words stored[0],
// stored[1] and stored[10] have codes of their own.
int16_t getTimeSeriesBytes(Graph& graph, const Target&, void* value) {
  std::memcpy(value, &graph.timeSeries.stored[2], sizeof(StoredBytes));
  return kDone;
}

int16_t setTimeSeriesBytes(Graph& graph, const Target&, const void* value) {
  std::memcpy(&graph.timeSeries.stored[2], value, sizeof(StoredBytes));
  return kDone;
}

// Five font sizes and three stored words make up the 16 bytes of the record. The layout's
// stored[3] is not among them: it has its own code, KX_ATTR_STORED_755.
int16_t getLayoutFontSizes(Graph& graph, const Target&, void* value) {
  const LayoutSettings& layout = graph.layout;
  writeValue(value, LayoutFontSizes{layout.titlePoints,
                                    layout.subtitlePoints,
                                    layout.footnotePoints,
                                    layout.labelPoints,
                                    layout.otherPoints,
                                    {layout.stored[0], layout.stored[1], layout.stored[2]}});
  return kDone;
}

int16_t setLayoutFontSizes(Graph& graph, const Target&, const void* value) {
  const auto sizes = readValue<LayoutFontSizes>(value);
  LayoutSettings& layout = graph.layout;
  layout.titlePoints = sizes.title;
  layout.subtitlePoints = sizes.subtitle;
  layout.footnotePoints = sizes.footnote;
  layout.labelPoints = sizes.labels;
  layout.otherPoints = sizes.other;
  // Copies as many words as the record holds, into the front of the layout's stored words. If the
  // record's array grew, this would start to overwrite stored[3].
  std::copy(std::begin(sizes.stored), std::end(sizes.stored), layout.stored);
  return kDone;
}

// ---- Blocks that hosts hand over whole ----
//
// A set builds the new array from the host's records before the old one goes, so that a host may pass back
// the very array that a get lent it. A failed allocation throws before anything is changed.

template <class Record, size_t TextBytes>
VarArray<Record> copyRecords(const Record* records, uint16_t count, char (Record::*text)[TextBytes]) {
  // Copies the records whole, numbers and texts alike; the loop then redoes just the texts.
  VarArray<Record> copy(records, records + count);
  for (size_t i = 0; i < count; ++i) {
    char(&field)[TextBytes] = copy[i].*text;
    // The view points into the host's record and not into the copy. Taken from the copy, it would
    // be wiped by the fill on the next line. The fill also clears what stood behind the end of the
    // host's text.
    const std::string_view given = fieldText(records[i].*text);
    std::ranges::fill(field, '\0');
    copyText(field, given);
  }
  return copy;
}

// Lends the host a pointer to the graph's own markers; nothing is copied. The graph remains the
// owner, and the pointer dies with the next change of the array, for example a later set of this
// code. The const_cast is needed because the host's list type holds a plain pointer.
int16_t getSplitMarkers(Graph& graph, const Target&, void* value) {
  const SplitMarkers& markers = graph.splitMarkers;
  writeValue(value, SplitMarkerList{static_cast<uint16_t>(markers.items.size()),
                                    static_cast<uint16_t>(markers.labelMode),
                                    const_cast<SplitMarker*>(markers.items.data())});
  return kDone;
}

int16_t setSplitMarkers(Graph& graph, const Target&, const void* value) {
  const auto list = readValue<SplitMarkerList>(value);
  // A null pointer is accepted together with a count of 0, which is the way to remove every
  // marker. A count above 0 needs an array.
  if (list.count > 0 && !list.markers) return E00_RANGE_ERROR;
  VarArray<SplitMarker> copy = copyRecords(list.markers, list.count, &SplitMarker::text);
  // After the swap `copy` holds the old markers and frees them when the function returns. By then
  // the host's records have been read to the end, also when they were the old markers themselves.
  // A bad_alloc thrown one line earlier becomes kRefused in SetBarAttr.
  graph.splitMarkers.items.swap(copy);
  graph.splitMarkers.labelMode = static_cast<SplitMarkerLabels>(list.labelMode);
  return kDone;
}

// Like the split markers, the items are lent and not copied. The cast to the host's type rests on
// the size and offset checks at the top.
int16_t getExtraItems(Graph& graph, const Target&, void* value) {
  VarArray<ExtraLegendItem>& items = graph.legend.extraItems;
  writeValue(value, LegendExtraItemList{static_cast<uint16_t>(items.size()),
                                        reinterpret_cast<LegendExtraItem*>(items.data())});
  return kDone;
}

int16_t setExtraItems(Graph& graph, const Target&, const void* value) {
  const auto list = readValue<LegendExtraItemList>(value);
  if (list.count > 0 && !list.items) return E00_RANGE_ERROR;
  // The host's records are viewed as the graph's item type before copying, so copyRecords can work
  // on one type. The list is replaced as a whole: items that the host leaves out are gone.
  VarArray<ExtraLegendItem> copy =
      copyRecords(reinterpret_cast<const ExtraLegendItem*>(list.items), list.count, &ExtraLegendItem::name);
  graph.legend.extraItems.swap(copy);
  return kDone;
}

// The effect blocks of a user area's looks stay the graph's own: they never travel in the record.
int16_t getUserArea(Graph& graph, const Target& target, void* value) {
  // The series of the call is used as the number of the user area, from 0 to kUserAreaCount - 1.
  if (target.series < 0 || target.series >= kUserAreaCount) return E00_RANGE_ERROR;
  const UserArea& stored = graph.userAreas[target.series];
  UserAreaSettings record{stored.x1,           stored.x2,           stored.y1,
                          stored.y2,           stored.shown,        stored.xAsFractions,
                          stored.yAsFractions, stored.area.plain(), stored.line.plain()};
  // The copied area and line still carry the graph's effect pointers at this point. They are
  // cleared so that the host does not hold a pointer to something the graph owns and may free.
  record.area.color.effect = nullptr;
  record.line.color.effect = nullptr;
  writeValue(value, record);
  return kDone;
}

// Takes over a host's look but keeps the effect block that the graph owns. `given` is passed by
// value, so the changes here stay out of the caller's record.
template <class Inst>
void keepOwnEffect(Owning<Inst>& stored, Inst given) {
  // The host's pointer is replaced by the stored one before the assignment. The assignment then
  // writes the graph's own pointer back onto itself, so nothing is lost and no foreign pointer is
  // taken over.
  given.color.effect = stored.color.effect;
  // Without an effect block the kind is set to 0, whatever the host asked for. With one, the
  // host's kind is kept.
  if (!given.color.effect) given.color.kind = 0;
  stored.plain() = given;
}

// The area number is tested before anything is read or stored. Coordinates and switches are taken
// as given; the two looks go through keepOwnEffect, because a plain assignment would bring in the
// host's effect pointers.
int16_t setUserArea(Graph& graph, const Target& target, const void* value) {
  if (target.series < 0 || target.series >= kUserAreaCount) return E00_RANGE_ERROR;
  const auto record = readValue<UserAreaSettings>(value);
  UserArea& stored = graph.userAreas[target.series];
  stored.x1 = record.x1;
  stored.x2 = record.x2;
  stored.y1 = record.y1;
  stored.y2 = record.y2;
  stored.shown = record.shown;
  stored.xAsFractions = record.xAsFractions;
  stored.yAsFractions = record.yAsFractions;
  keepOwnEffect(stored.area, record.area);
  keepOwnEffect(stored.line, record.line);
  return kDone;
}

// ---- Records with texts ----
//
// A text is read no further than the host's field and cut to the stored one at a whole character.

template <size_t To, size_t From>
void copyField(char (&to)[To], const char (&from)[From]) {
  // The whole target is cleared first, so a shorter text leaves no old characters behind it, and a
  // record on its way to the host has zeros there.
  std::ranges::fill(to, '\0');
  copyText(to, fieldText(from));
}

// Each field of an axis's quality object beside its place in the host's record. `move` copies one field
// in the direction of the call: (stored, record).
template <class Stored, class Record, class Move>
void eachQualityField(Stored& q, Record& r, Move move) {
  // The graph keeps five labels in one array, the host's record splits them in two. The first loop
  // pairs places 0 to 2 directly; the second pairs outer label 0 with place 3 and outer label 1
  // with place 4.
  constexpr size_t kInner = 3;  // the zones' labels come first, the two outer bands' after them
  for (size_t i = 0; i < kInner; ++i) {
    move(q.showLabel[i], r.showLabel[i]);
    move(q.labelText[i], r.labelText[i]);
  }
  for (size_t i = 0; i < std::size(r.showOuterLabel); ++i) {
    move(q.showLabel[kInner + i], r.showOuterLabel[i]);
    move(q.labelText[kInner + i], r.outerLabelText[i]);
  }
  // Get and set share this list, so a field added here travels in both directions at once, and one
  // left out travels in neither.
  move(q.lowerLimit, r.lowerLimit);
  move(q.upperLimit, r.upperLimit);
  move(q.lowerOn, r.lowerOn);
  move(q.upperOn, r.upperOn);
  move(q.lowerExplicit, r.lowerExplicit);
  move(q.upperExplicit, r.upperExplicit);
  move(q.blendZones, r.blendZones);
  move(q.enabled, r.enabled);
  move(q.arrowLow, r.arrowLow);
  move(q.arrowHigh, r.arrowHigh);
  move(q.barWidth, r.barWidth);
  move(q.barGap, r.barGap);
  move(q.labelPosition, r.labelPosition);
  move(q.labelSide, r.labelSide);
  move(q.limitsOnly, r.limitsOnly);
  move(q.barSide, r.barSide);
  move(q.lowerOuterLimit, r.lowerOuterLimit);
  move(q.upperOuterLimit, r.upperOuterLimit);
  move(q.lowerOuterOn, r.lowerOuterOn);
  move(q.upperOuterOn, r.upperOuterOn);
  move(q.lowerOuterExplicit, r.lowerOuterExplicit);
  move(q.upperOuterExplicit, r.upperOuterExplicit);
  move(q.range1, r.range1);
  move(q.range2, r.range2);
  move(q.shadeBands, r.shadeBands);
}

// Copies `from` into `to`: a text within both fields, a word or real as the target's type.
template <class To, class From>
void moveField(To& to, const From& from) {
  // Arrays cannot be assigned, so texts need their own branch, and `if constexpr` keeps the cast
  // from being compiled for them. The cast follows the target's type: a 32-bit 0x12345 moved into
  // a 16-bit word arrives as 0x2345.
  if constexpr (std::is_array_v<To>)
    copyField(to, from);
  else
    to = static_cast<To>(from);
}

// The axis is a template argument because a code row holds plain function pointers. The table
// makes one pair each for Y1, Y2 and X.
template <int axis>
struct QualityCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    QualitySettings record{};
    // The walk hands over (stored, record) in both directions, so the get has to turn the two
    // round in its lambda: the record is the target. The const on `stored` makes the compiler
    // reject a mix-up.
    eachQualityField(graph.axisQuality[axis], record,
                     [](const auto& stored, auto& given) { moveField(given, stored); });
    writeValue(value, record);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    // The record is const here, so the walk can only write to the graph's side. Every field is
    // replaced; a host that wants to change one should get the record first.
    const auto record = readValue<QualitySettings>(value);
    eachQualityField(graph.axisQuality[axis], record,
                     [](auto& stored, const auto& given) { moveField(stored, given); });
    return kDone;
  }
};

// The gauge's layout in one record. The needle style is a 32-bit field: it leaves as its low word and comes
// back sign-extended.
template <class Gauge, class Record, class Move>
void eachGaugeField(Gauge& g, Record& r, Move move) {
  move(g.startAngle, r.startAngle);
  move(g.stopAngle, r.stopAngle);
  move(g.ringThickness, r.ringThickness);
  move(g.style, r.style);
  // A style of 40000 leaves as the word 0x9C40 and comes back as -25536, since the top bit of the
  // word is taken as a sign. Values from -32768 to 32767 survive the round trip.
  move(g.needleStyle, r.needleStyle);
  // The graph's band count drives the loop, so the host's record must have room for as many bands.
  for (int i = 0; i < GaugeLook::kBandCount; ++i) {
    move(g.bands[i].shown, r.bands[i].shown);
    move(g.bands[i].lower, r.bands[i].lower);
    move(g.bands[i].upper, r.bands[i].upper);
  }
  move(g.bandsAsFractions, r.bandsAsFractions);
}

int16_t getGaugeSettings(Graph& graph, const Target&, void* value) {
  GaugeSettings record;
  std::memset(&record, 0, sizeof record);  // the host sees the padding too
  eachGaugeField(graph.gauge, record, [](const auto& stored, auto& given) { moveField(given, stored); });
  writeValue(value, record);
  return kDone;
}

// Replaces the angles, ring, styles and bands together. Some of them, such as the start angle and
// the ring thickness, also have codes of their own that write the same fields.
int16_t setGaugeSettings(Graph& graph, const Target&, const void* value) {
  const auto record = readValue<GaugeSettings>(value);
  eachGaugeField(graph.gauge, record, [](auto& stored, const auto& given) { moveField(stored, given); });
  return kDone;
}

// Only this much of the equalizer record travels: its tail is padding.
constexpr size_t kEqualizerBytes =
    offsetof(EqualizerSettings, storedWords) + sizeof(EqualizerSettings::storedWords);

// Builds the complete record on the side and sends only its used front part. The slider values and
// number formats are not in it: they go through GetEqualizerSliderValue and the slider format
// code.
int16_t getEqualizer(Graph& graph, const Target&, void* value) {
  const EqualizerLook& eq = graph.equalizer;
  EqualizerSettings r{};
  for (size_t i = 0; i < std::size(r.sliders); ++i) {
    const EqualizerSlider& slider = eq.sliders[i];
    r.sliders[i].shown = slider.shown;
    copyField(r.sliders[i].label, slider.label);
    std::ranges::copy(slider.storedReals, r.sliders[i].storedReals);
    std::ranges::copy(slider.storedWords, r.sliders[i].storedWords);
  }
  // The seven stored words are split in the host's record: the first stands before the text, the
  // other six after it.
  r.firstWord = eq.storedWords[0];
  copyField(r.text, eq.text);
  std::copy(eq.storedWords + 1, eq.storedWords + std::size(eq.storedWords), r.storedWords);
  // writeValue would copy the whole type with its tail. The row promises kEqualizerBytes, so a
  // host's buffer may end there and no more may be written.
  std::memcpy(value, &r, kEqualizerBytes);
  return kDone;
}

int16_t setEqualizer(Graph& graph, const Target&, const void* value) {
  // Starts zeroed because the copy below stops at kEqualizerBytes; the tail would otherwise stay
  // undefined.
  EqualizerSettings r{};
  std::memcpy(&r, value, kEqualizerBytes);
  EqualizerLook& eq = graph.equalizer;
  for (size_t i = 0; i < std::size(r.sliders); ++i) {
    EqualizerSlider& slider = eq.sliders[i];
    slider.shown = r.sliders[i].shown;
    copyField(slider.label, r.sliders[i].label);
    std::ranges::copy(r.sliders[i].storedReals, slider.storedReals);
    std::ranges::copy(r.sliders[i].storedWords, slider.storedWords);
  }
  eq.storedWords[0] = r.firstWord;
  copyField(eq.text, r.text);
  // Puts the words behind the text back at places 1 to 6; place 0 came from firstWord. The
  // record's array must not hold more than six words, or the copy would run past the stored ones.
  std::ranges::copy(r.storedWords, eq.storedWords + 1);
  return kDone;
}

// The number format does not travel as a plain field: formatOut and formatIn carry it between the
// graph and the host's AdvFormatStruct, and both need the graph for it. The slider formats below
// go the same way.
int16_t getGaugeFormat(Graph& graph, const Target&, void* value) {
  formatOut(graph, value, graph.gauge.format);
  return kDone;
}

int16_t setGaugeFormat(Graph& graph, const Target&, const void* value) {
  formatIn(graph, graph.gauge.format, value);
  return kDone;
}

// The series id of the call names the slider; only five exist.
EqualizerSlider* sliderOf(Graph& graph, const Target& target) {
  // Null stands for a series id outside the sliders, negative ones included. Both callers must
  // test for it and answer E00_RANGE_ERROR before they touch the format.
  return target.series >= 0 && target.series < EqualizerLook::kSliderCount
             ? &graph.equalizer.sliders[target.series]
             : nullptr;
}

int16_t getSliderFormat(Graph& graph, const Target& target, void* value) {
  EqualizerSlider* slider = sliderOf(graph, target);
  if (!slider) return E00_RANGE_ERROR;
  formatOut(graph, value, slider->format);
  return kDone;
}

int16_t setSliderFormat(Graph& graph, const Target& target, const void* value) {
  EqualizerSlider* slider = sliderOf(graph, target);
  if (!slider) return E00_RANGE_ERROR;
  formatIn(graph, slider->format, value);
  return kDone;
}

// ---- The four fixed user lines, named by the object of the call ----

// Another object is answered as done, with nothing read or written.
template <auto field>
struct UserLineCode {
  using T = std::remove_reference_t<decltype(field(std::declval<UserLine&>()))>;
  // The object ids of the lines are taken as consecutive: KX_OBJ_USER_LINE1 gives index 0, the
  // next id 1. An object below the first gives a negative index, which is why the lower bound is
  // tested too.
  static UserLine* lineOf(Graph& graph, const Target& target) {
    const int index = target.object - KX_OBJ_USER_LINE1;
    return index >= 0 && index < kUserLineCount ? &graph.aUserLine[index] : nullptr;
  }
  // A host cannot tell from the answer whether the object was a user line: in both cases it is
  // kDone, and for another object the buffer keeps its old content.
  static int16_t get(Graph& graph, const Target& target, void* value) {
    if (UserLine* line = lineOf(graph, target)) writeValue(value, field(*line));
    return kDone;
  }
  static int16_t set(Graph& graph, const Target& target, const void* value) {
    if (UserLine* line = lineOf(graph, target)) field(*line) = readValue<T>(value);
    return kDone;
  }
};

template <auto field>
constexpr CodeRow userLineCode(int16_t code) {
  using C = UserLineCode<field>;
  // The size comes from the field's own type, the same T that the set reads, so the row and the
  // copy cannot disagree. It also lets one template serve the flags, the value and the axis of a
  // line.
  return {code, sizeof(typename C::T), &C::get, &C::set};
}

// clang-format off
constexpr CodeRow kBlockCodes[] = {
    {KX_ATTR_TABLE_AUTOFIT_ALL, sizeof(int16_t), nullptr, setTableAutofitAll},
    ownCode<int16_t, getStripeAutofit, setStripeAutofit>(KX_ATTR_STORED_230),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.seriesHeaderFit.autofit; }>(KX_ATTR_TABLE_SERIES_HEADER_AUTOFIT),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.groupHeaderFit.autofit; }>(KX_ATTR_TABLE_GROUP_HEADER_AUTOFIT),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.cellFit.autofit; }>(KX_ATTR_TABLE_CELL_AUTOFIT),
    ownCode<TableStripes, getStripes, setStripes>(KX_ATTR_TABLE_STRIPES),
    ownCode<TableBorders, getBorders, setBorders>(KX_ATTR_TABLE_BORDERS),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.colSizing; }>(KX_ATTR_TABLE_COLUMN_SIZING),
    fieldCode<[](Graph& g) -> auto& { return g.tableLook.rowSizing; }>(KX_ATTR_TABLE_ROW_SIZING),
    ownCode<uint16_t, getAutoFonts, setAutoFonts>(KX_ATTR_TABLE_AUTO_FONTS),
    wideFieldCode<[](Graph& g) -> auto& { return g.levelAxis.flags; }>(KX_ATTR_CATEGORY_LEVEL_FLAGS),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.stackConnectors; }>(KX_ATTR_STACK_CONNECTORS),
    fieldCode<[](Graph& g) -> auto& { return g.legend.frame; }>(KX_ATTR_LEGEND_FRAME),
    userLineCode<[](UserLine& l) -> auto& { return l.flags; }>(KX_ATTR_USER_LINE_FLAGS),
    userLineCode<[](UserLine& l) -> auto& { return l.value; }>(KX_ATTR_USER_LINE_VALUE),
    userLineCode<[](UserLine& l) -> auto& { return l.axis; }>(KX_ATTR_USER_LINE_AXIS),
    fieldCode<[](Graph& g) -> auto& { return g.legend.swatchPosition; }>(KX_ATTR_LEGEND_SWATCH_POSITION),
    fieldCode<[](Graph& g) -> auto& { return g.labelOptions.seriesNames; }>(KX_ATTR_SERIES_LABELS_ON_CHART),
    fieldCode<[](Graph& g) -> auto& { return g.plot.axesInFront; }>(KX_ATTR_AXES_IN_FRONT),
    fieldCode<[](Graph& g) -> auto& { return g.legend.nLegendLayout; }>(KX_ATTR_LEGEND_PLACEMENT),
    ownCode<QualitySettings, QualityCode<kQualityY1>::get, QualityCode<kQualityY1>::set>(KX_ATTR_Y1_QUALITY),
    ownCode<QualitySettings, QualityCode<kQualityY2>::get, QualityCode<kQualityY2>::set>(KX_ATTR_Y2_QUALITY),
    ownCode<QualitySettings, QualityCode<kQualityX>::get, QualityCode<kQualityX>::set>(KX_ATTR_X_QUALITY),
    fieldCode<[](Graph& g) -> auto& { return g.labelOptions.showLeaders; }>(KX_ATTR_DATA_LABEL_LEADER_LINES),
    fieldCode<[](Graph& g) -> auto& { return g.qualityInfo.storedWords[0]; }>(KX_ATTR_STORED_653),
    fieldCode<[](Graph& g) -> auto& { return g.qualityInfo.storedWords[1]; }>(KX_ATTR_STORED_654),
    fieldCode<[](Graph& g) -> auto& { return g.qualityInfo.box; }>(KX_ATTR_STORED_655),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.segmentValue; }>(KX_ATTR_BAR_SEGMENT_VALUE),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.useSegmentValue; }>(KX_ATTR_BAR_SEGMENT_VALUE_GIVEN),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.box; }>(KX_ATTR_STORED_667),
    ownCode<GaugeSettings, getGaugeSettings, setGaugeSettings>(KX_ATTR_GAUGE_SETTINGS),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.cellFrame; }>(KX_ATTR_GAUGE_FRAME),
    ownCode<AdvFormatStruct, getGaugeFormat, setGaugeFormat>(KX_ATTR_STORED_670),
    fieldCode<[](Graph& g) -> auto& { return g.timeSeries.showHistory; }>(KX_ATTR_TIME_SERIES_HISTORY_BAND),
    fieldCode<[](Graph& g) -> auto& { return g.timeSeries.showForecast; }>(KX_ATTR_TIME_SERIES_FORECAST_BAND),
    fieldCode<[](Graph& g) -> auto& { return g.timeSeries.stored[0]; }>(KX_ATTR_STORED_674),
    fieldCode<[](Graph& g) -> auto& { return g.timeSeries.stored[1]; }>(KX_ATTR_STORED_675),
    ownCode<StoredBytes, getTimeSeriesBytes, setTimeSeriesBytes>(KX_ATTR_STORED_676),
    ownCode<StoredBytes, getTimeSeriesBytes, setTimeSeriesBytes>(KX_ATTR_STORED_677),
    fieldCode<[](Graph& g) -> auto& { return g.timeSeries.stored[10]; }>(KX_ATTR_STORED_678),
    fieldCode<[](Graph& g) -> auto& { return g.equalizer.box; }>(KX_ATTR_STORED_679),
    {KX_ATTR_EQUALIZER_SETTINGS, kEqualizerBytes, getEqualizer, setEqualizer},
    fieldCode<[](Graph& g) -> auto& { return g.equalizer.frame; }>(KX_ATTR_STORED_681),
    ownCode<AdvFormatStruct, getSliderFormat, setSliderFormat>(KX_ATTR_STORED_682),
    {KX_ATTR_RESOURCE_RETURN_REFERENCE, sizeof(double), FieldCode<[](Graph& g) -> auto& { return g.resourceReturn.referenceValue; }>::get, setReferenceValue},
    fieldCode<[](Graph& g) -> auto& { return g.resourceReturn.stored[0]; }>(KX_ATTR_STORED_687),
    fieldCode<[](Graph& g) -> auto& { return g.resourceReturn.stored[1]; }>(KX_ATTR_STORED_688),
    fieldCode<[](Graph& g) -> auto& { return g.resourceReturn.stored[2]; }>(KX_ATTR_STORED_689),
    {KX_ATTR_SPLIT_MARKERS, KX_ATTR_SIZE_BLOCK, getSplitMarkers, setSplitMarkers},
    fieldCode<[](Graph& g) -> auto& { return g.layout.showTableBox; }>(KX_ATTR_TABLE_BOX_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.layout.tableBox; }>(KX_ATTR_TABLE_BOX),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.bSeriesOutline; }>(KX_ATTR_RISERS_AS_MARKERS),
    fieldCode<[](Graph& g) -> auto& { return g.layout.tableFrame; }>(KX_ATTR_STORED_754),
    fieldCode<[](Graph& g) -> auto& { return g.layout.stored[3]; }>(KX_ATTR_STORED_755),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.seriesShadow; }>(KX_ATTR_MARKER_SHADOW),
    ownCode<LayoutFontSizes, getLayoutFontSizes, setLayoutFontSizes>(KX_ATTR_LAYOUT_FONT_SIZES),
    fieldCode<[](Graph& g) -> auto& { return g.plot.showDivider[0]; }>(KX_ATTR_Y2_DIVIDER_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.plot.showDivider[1]; }>(KX_ATTR_Y3_DIVIDER_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.plot.showDivider[2]; }>(KX_ATTR_Y4_DIVIDER_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.legend.listStatisticLines; }>(KX_ATTR_LEGEND_STATISTIC_LINES),
    fieldCode<[](Graph& g) -> auto& { return g.plot.moreDataHints; }>(KX_ATTR_MORE_DATA_HINTS),
    fieldCode<[](Graph& g) -> auto& { return g.legend.moreEntriesHints; }>(KX_ATTR_LEGEND_MORE_HINTS),
    {KX_ATTR_LEGEND_EXTRA_ITEMS, KX_ATTR_SIZE_BLOCK, getExtraItems, setExtraItems},
    fieldCode<[](Graph& g) -> auto& { return g.gauge.labelsOutside; }>(KX_ATTR_GAUGE_LABELS_OUTSIDE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.markerNeedles; }>(KX_ATTR_GAUGE_MARKER_POINTERS),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.hingeStyle; }>(KX_ATTR_BOX_PLOT_HINGE_STYLE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.style; }>(KX_ATTR_GAUGE_STYLE),
    wideFieldCode<[](Graph& g) -> auto& { return g.gauge.faceStyle; }>(KX_ATTR_GAUGE_BEZEL_STYLE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.rimWidth; }>(KX_ATTR_GAUGE_BEZEL_WIDTH),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.ringThickness; }>(KX_ATTR_GAUGE_RING_THICKNESS),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.startAngle; }>(KX_ATTR_GAUGE_START_ANGLE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.stopAngle; }>(KX_ATTR_GAUGE_STOP_ANGLE),
    wideFieldCode<[](Graph& g) -> auto& { return g.gauge.needleStyle; }>(KX_ATTR_GAUGE_NEEDLE_STYLE),
    fieldCode<[](Graph& g) -> auto& { return g.plot.categoryInset; }>(KX_ATTR_CATEGORY_INSET),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.smoothAll; }>(KX_ATTR_SMOOTH_CURVES),
    wideFieldCode<[](Graph& g) -> auto& { return g.gauge.storedLong; }>(KX_ATTR_STORED_805),
    ownCode<UserAreaSettings, getUserArea, setUserArea>(KX_ATTR_USER_AREA),
    fieldCode<[](Graph& g) -> auto& { return g.gridBands.mode; }>(KX_ATTR_GRID_BAND_MODE),
    fieldCode<[](Graph& g) -> auto& { return g.gauge.bandsAsFractions; }>(KX_ATTR_GAUGE_BANDS_AS_FRACTIONS),
    wideFieldCode<[](Graph& g) -> auto& { return g.gauge.bandPosition; }>(KX_ATTR_GAUGE_BAND_POSITION),
};
// clang-format on
static_assert(isCodeTable(kBlockCodes));

}  // namespace

// findBarCode searches this table last, after the word, axis, data text and series codes.
std::span<const CodeRow> blockCodes() { return kBlockCodes; }

}  // namespace kx

using namespace kx;

// The accessors answer 0 in every case; an index outside the entries, a null graph or value does nothing.
namespace {
// Taken from the array itself, so the bounds in the two accessors follow when its length changes.
constexpr int kQualityObjectCount =
    static_cast<int>(sizeof(QualityInfo::aQualityObject) / sizeof(QualityObject));
}

// The index counts from 1: index 1 reads entry 0, and index 0 is turned away. As the answer is 0
// either way, a host sees no difference between a filled record and an untouched one.
int16_t GetQualityObjectInfo(GraphPtr graph, uint16_t index, QualityObjectInfo* value) {
  if (!graph || !value || index < 1 || index > kQualityObjectCount) return 0;
  const QualityObject& entry = graph->qualityInfo.aQualityObject[index - 1];
  value->shown = entry.shown;
  copyField(value->label, entry.label);
  return 0;
}

// Takes the same 1-based index as the get. The label is cut to the stored field by copyField, so a
// longer one reads back shorter.
int16_t SetQualityObjectInfo(GraphPtr graph, uint16_t index, const QualityObjectInfo* value) {
  if (!graph || !value || index < 1 || index > kQualityObjectCount) return 0;
  QualityObject& entry = graph->qualityInfo.aQualityObject[index - 1];
  entry.shown = value->shown;
  copyField(entry.label, value->label);
  return 0;
}

// The needle's value has its own accessors and is not part of the gauge settings record, so a host
// can move the needle without sending the layout again.
int16_t GetGaugeNeedleValue(GraphPtr graph, double* value) {
  if (graph && value) *value = graph->gauge.needleValue;
  return 0;
}

// The value is stored as given, without being held to the gauge's scale or bands.
int16_t SetGaugeNeedleValue(GraphPtr graph, const double* value) {
  if (graph && value) graph->gauge.needleValue = *value;
  return 0;
}

int16_t GetEqualizerSliderValue(GraphPtr graph, uint16_t index, double* value) {
  // The index is read as a signed word, so 65535 becomes -1 and fails the lower bound. It counts
  // from 0, unlike the index of the quality objects.
  const auto slider = static_cast<int16_t>(index);
  if (graph && value && slider >= 0 && slider < EqualizerLook::kSliderCount)
    *value = graph->equalizer.sliders[slider].value;
  return 0;
}

// Changes one slider's value and nothing else; its label, switch and stored words are left to the
// settings code. An index past the last slider is dropped without a sign to the host.
int16_t SetEqualizerSliderValue(GraphPtr graph, uint16_t index, const double* value) {
  const auto slider = static_cast<int16_t>(index);
  if (graph && value && slider >= 0 && slider < EqualizerLook::kSliderCount)
    graph->equalizer.sliders[slider].value = *value;
  return 0;
}
