// The walk of one row: the same fields in the same order, read into their places or written from them.
#include "document/record_table.h"

#include <algorithm>
#include <cstring>

#include "document/record_hooks.h"
#include "graph/graph_settings.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

// width is the member's size in bytes, and anything but 1 and 2 counts as 4. Bits that do not fit
// are dropped, so -1 goes into one byte as 255.
void storeInt(void* at, uint8_t width, int32_t value) {
  if (width == 1) {
    const auto narrow = static_cast<uint8_t>(value);
    std::memcpy(at, &narrow, 1);
  } else if (width == 2) {
    const auto narrow = static_cast<int16_t>(value);
    std::memcpy(at, &narrow, 2);
  } else {
    std::memcpy(at, &value, 4);
  }
}

// One byte comes back unsigned, two bytes signed: a byte of 255 loads as 255, a word of 0xFFFF as
// -1. Storing the result again yields the same bits.
int32_t loadInt(const void* at, uint8_t width) {
  if (width == 1) return *static_cast<const uint8_t*>(at);
  if (width == 2) {
    int16_t narrow;
    std::memcpy(&narrow, at, 2);
    return narrow;
  }
  int32_t wide;
  std::memcpy(&wide, at, 4);
  return wide;
}

Result readInt(RecordReader& reader, Wire wire, int32_t& value) {
  if (wire == Wire::i32) return reader.i32(value);
  int16_t narrow = 0;
  KX_TRY(reader.i16(narrow));
  value = narrow;
  return E00_OK;
}

void writeInt(RecordWriter& writer, Wire wire, int32_t value) {
  if (wire == Wire::i32)
    writer.i32(value);
  else
    writer.i16(static_cast<int16_t>(value));
}

// Tries the ways a field can be described in a fixed order: padding, a text accessor, an integer
// accessor, and last a plain address inside the instance. writeField must keep the same order and
// widths, or the fields behind would shift.
Result readField(RecordReader& reader, Context& context, const Field& field, void* place) {
  if (field.wire == Wire::pad) return reader.skip(field.count);
  if (field.text) {
    String text;
    if (field.wire == Wire::sizedText) {
      // A sized text takes all that is left of the payload, so such a field has to be the last of
      // its row.
      KX_TRY(reader.sizedText(text, reader.left()));
    } else {
      Vector<char> buffer(field.count + 1u);
      KX_TRY(reader.text(std::span(buffer).first(field.count), field.count));
      text.assign(buffer.data());
    }
    field.text->put(place, text);
    return E00_OK;
  }
  if (field.ints) {
    int32_t value = 0;
    KX_TRY(readInt(reader, field.wire, value));
    field.ints->put(place, value, context);
    return E00_OK;
  }
  auto* at = static_cast<uint8_t*>(field.place(place));
  switch (field.wire) {
    case Wire::text:
      return reader.text(std::span(reinterpret_cast<char*>(at), field.count), field.count, field.fillsField);
    // Here count is in bytes even in a document with wide texts: 32 takes 32 bytes, or 16 UTF-16
    // units, where Wire::text would take 32 units in 64 bytes.
    case Wire::byteText: {
      String text;
      KX_TRY(reader.sizedText(text, field.count));
      copyText(std::span(reinterpret_cast<char*>(at), field.count), text);
      return E00_OK;
    }
    case Wire::bytes: return reader.bytes(std::span(at, field.count));
    case Wire::f64:
      for (uint16_t k = 0; k < field.count; ++k) {
        double value = 0;
        KX_TRY(reader.f64(value));
        std::memcpy(at + k * sizeof value, &value, sizeof value);
      }
      return E00_OK;
    // The remaining kinds are integers. Their width on the wire and in memory are independent: a
    // 16-bit word may fill a one-byte or a four-byte member.
    default:
      for (uint16_t k = 0; k < field.count; ++k) {
        int32_t value = 0;
        KX_TRY(readInt(reader, field.wire, value));
        storeInt(at + ptrdiff_t{k} * field.width, field.width, value);
      }
      return E00_OK;
  }
}

void writeField(RecordWriter& writer, Context& context, const Field& field, const void* place) {
  if (field.wire == Wire::pad) return writer.zeros(field.count);
  if (field.text) {
    const std::string_view text = field.text->get(place);
    return field.wire == Wire::sizedText ? writer.sizedText(text) : writer.text(text, field.count);
  }
  if (field.ints) return writeInt(writer, field.wire, field.ints->get(place, context));
  const auto* at = static_cast<const uint8_t*>(field.place(const_cast<void*>(place)));
  switch (field.wire) {
    // Both text kinds come out as bytes, since the writer stores no UTF-16. strnlen bounds the
    // scan, as a text that fills its member has no NUL.
    case Wire::text:
    case Wire::byteText:
      return writer.text(std::string_view(reinterpret_cast<const char*>(at),
                                          strnlen(reinterpret_cast<const char*>(at), field.count)),
                         field.count, field.fillsField);
    case Wire::bytes: return writer.bytes(std::span(at, field.count));
    case Wire::f64:
      for (uint16_t k = 0; k < field.count; ++k) {
        double value;
        std::memcpy(&value, at + k * sizeof value, sizeof value);
        writer.f64(value);
      }
      return;
    default:
      for (uint16_t k = 0; k < field.count; ++k)
        writeInt(writer, field.wire, loadInt(at + ptrdiff_t{k} * field.width, field.width));
  }
}

// The records of the instances that have no writer of their own, in the order the loader relies on.
constexpr int16_t kAxisRecords[] = {6086, 6087};
constexpr int16_t kPartialAxisRecords[] = {6088};
constexpr int16_t kFormatRecords[] = {6050};
constexpr int16_t kShortFormatRecords[] = {6089};
constexpr int16_t kBoxRecords[] = {9006};
constexpr int16_t kPlacementRecords[] = {1039};
constexpr int16_t kPairRecords[] = {6011};
constexpr int16_t kFrameRecords[] = {6048};

// Colour, line, area and font get an empty list; writeLook hands them to their own writers before
// it asks here.
std::span<const int16_t> recordsOf(Family family, uint16_t filter) {
  switch (family) {
    case Family::axis:
      return filter & KX_SAVE_LAYOUT ? std::span<const int16_t>(kPartialAxisRecords) : kAxisRecords;
    case Family::numberFormat: return kFormatRecords;  // writeLook picks the short form where it fits
    case Family::box: return kBoxRecords;
    case Family::placement: return kPlacementRecords;
    case Family::wordPair: return kPairRecords;
    case Family::fancyBox: return kFrameRecords;
    default: return {};
  }
}

// A number format without affixes, names and pattern text goes into the short record.
bool fitsShortFormat(const AdvFormatStruct& f) {
  // One filled text among the eight is enough to need the long record 6050; only with all of them
  // blank does 6089 do.
  const auto blank = [](const char* text) { return text[0] == '\0'; };
  return std::ranges::all_of(
      std::initializer_list<const char*>{f.timePattern, f.datePattern, f.prefix, f.suffix, f.storedText1,
                                         f.negativeInRed, f.storedText2, f.storedLongText},
      blank);
}

}  // namespace

// Tells whether a group's records are taken under a load mask. kMaskLookOnly passes the look group
// and the end, while kMaskLook passes all but the data. hasData matters only for masks without a
// case of their own.
bool readUnderMask(MaskGroup group, int32_t mask, bool hasData) {
  if (group == MaskGroup::end) return true;
  switch (mask) {
    case kMaskThumbnail: return group == MaskGroup::description || group == MaskGroup::thumbnail;
    case kMaskDescription: return group == MaskGroup::description;
    case kMaskLookOnly: return group == MaskGroup::look;
    case kMaskLook: return group != MaskGroup::data;
    default: return hasData || group != MaskGroup::data;
  }
}

Result readFields(RecordReader& reader, Context& context, std::span<const Field> fields, void* place) {
  for (const Field& field : fields) KX_TRY(readField(reader, context, field, place));
  return E00_OK;
}

void writeFields(RecordWriter& writer, Context& context, std::span<const Field> fields, const void* place) {
  for (const Field& field : fields) writeField(writer, context, field, place);
}

namespace {

constexpr int16_t kSchemeSubject = 12150;
constexpr uint16_t kDefaultEffectHeader = 1;

// An effect record's colour, found as the colour records find theirs, but never an entry of the scheme.
ColorInst* effectColour(Context& context, int16_t subject, int16_t index, Family first, bool create) {
  if (subject == kSchemeSubject) return nullptr;
  return static_cast<ColorInst*>(locate(context.graph, Family::colour, subject, index, create, first));
}

// The effect block of a colour that a document's effect records fill; a colour without one gets a block of
// the default effect, one entry under the first header kind.
EffectBlock& EnsureEffectHandle(ColorInst& colour) {
  // Has to be asked before ensureEffect, which gives the colour its block. A block that was
  // already there keeps its header kind.
  const bool made = !colour.effect;
  EffectBlock& block = ensureEffect(colour);
  if (made) block.headerKind = kDefaultEffectHeader;
  return block;
}

EffectBlock& effectOfColour(ColorInst& colour) {
  EffectBlock& block = EnsureEffectHandle(colour);
  // WriteColorRecords saves a block only for a colour of this kind, so without this line a loaded
  // effect could be lost at the next save.
  colour.kind = KX_COLOR_EFFECT;
  return block;
}

}  // namespace

// Reads one record's payload, with the reader at its start as next() leaves it. Records that do
// not apply (no row, another size, a refused subject, no instance) return E00_OK without being
// read to their end, so the caller has to go on with finishRecord().
Result readRecord(RecordReader& reader, Context& context, int16_t tag) {
  const RecordRow* row = findRecord(tag);
  if (!row) return E00_OK;
  const ScopedValue current(currentContext(), &context);
  // Has to come before any read: only at the payload's start does left() give the record's whole
  // size.
  if (row->onlySize && reader.left() != row->onlySize) return E00_OK;
  void* place = &context.graph;
  if (row->family != Family::graph) {
    int16_t index = 0, subject = 0;
    KX_TRY(reader.i16(index));
    KX_TRY(reader.i16(subject));
    // The context keeps the subject as the document has it; the replacement by subjectAs affects
    // only the local checks and the lookup that follow.
    context.subject = subject;
    context.index = index;
    if (row->subjectAs) subject = row->subjectAs;
    if (row->takes && !row->takes(subject)) return E00_OK;
    auto& last = context.lastLook;
    // With a save filter set, the look of an annotation is looked up without leave to create it.
    // Where nothing is found, the record is skipped.
    const bool create = !(context.saveFilter && isAnnotationLook(subject));
    // A colour record has the same key as the area or line record it belongs to. If the key
    // matches the last such record, its family is passed on, so that locate knows which of them
    // the colour follows.
    const Family first = last.subject == subject && last.index == index ? last.family : Family::graph;
    if (row->family == Family::effectBlock || row->family == Family::effectEntry) {
      int16_t entry = 0;
      if (row->family == Family::effectEntry) {
        KX_TRY(reader.i16(entry));
        // Tested before the colour is fetched, as effectOfColour would already have turned it into
        // an effect fill. It also keeps the index into block.entries below KX_EFFECT_MAX_ENTRIES.
        if (entry < 0 || entry >= KX_EFFECT_MAX_ENTRIES) return E00_OK;
      }
      ColorInst* colour = effectColour(context, subject, index, first, create);
      if (!colour) return E00_OK;
      EffectBlock& block = effectOfColour(*colour);
      place = row->family == Family::effectBlock ? static_cast<void*>(&block) : &block.entries[entry];
    } else {
      place = locate(context.graph, row->family, subject, index, create, first);
    }
    if (!place) return E00_OK;
    // Noted only for an instance that was found. Records of other families leave it unchanged, so
    // it serves all the colour and effect records that follow under the same key.
    if (row->family == Family::area || row->family == Family::line) last = {subject, index, row->family};
  }
  // A hook takes over the rest of the payload, so neither the row's fields nor afterRead run for
  // it.
  if (row->hook) return row->hook->read(reader, context, *row, place);
  KX_TRY(readFields(reader, context, row->fields, place));
  if (row->afterRead) row->afterRead(place, context);
  return E00_OK;
}

// Puts the key in the order in which readRecord takes it: index, subject, and for an effect entry
// the entry number. A null place writes no record and answers the writer's state.
Result writeRecord(RecordWriter& writer, Context& context, const RecordRow& row, const void* place,
                   int16_t subject, uint16_t index, int16_t entry) {
  if (!place) return writer.result();
  writer.begin(row.tag);
  context.subject = subject;
  context.index = static_cast<int16_t>(index);
  if (row.family != Family::graph) {
    writer.i16(static_cast<int16_t>(index));
    writer.i16(subject);
  }
  if (row.family == Family::effectEntry) writer.i16(entry);
  if (row.hook) {
    // Leaves before end(), so nothing of this record reaches the stream, and the next begin()
    // drops what was collected.
    if (const Result failure = row.hook->write(writer, context, row, place)) return failure;
  } else {
    writeFields(writer, context, row.fields, place);
  }
  return writer.end();
}

namespace {

constexpr int16_t kEffectBlockTag = 10000, kEffectEntryTag = 10001;

// A fill that names a picture file keeps its picture in the save.
void markPicture(Graph& graph, const EffectEntry& entry) {
  // The kind decides which member of settings holds the name. documentEntry goes by the same
  // cases, so the two must change together.
  if (entry.kind == 4 || entry.kind == 12) MarkPictureFileUsed(&graph.pictures, entry.settings.picture.name);
  if (entry.kind == 16) MarkPictureFileUsed(&graph.pictures, entry.settings.longNamePicture.name);
}

// The layer as the document keeps it: a fill names its picture as the picture records do.
EffectEntry documentEntry(const Graph& graph, const EffectEntry& entry) {
  EffectEntry stored = entry;
  if (entry.kind == 4 || entry.kind == 12) {
    const String name(fieldText(entry.settings.picture.name));
    copyText(stored.settings.picture.name, DocumentPictureName(graph.pictures, name.c_str()));
  } else if (entry.kind == 16) {
    const String name(fieldText(entry.settings.longNamePicture.name));
    copyText(stored.settings.longNamePicture.name, DocumentPictureName(graph.pictures, name.c_str()));
  }
  return stored;
}

}  // namespace

// Writes the block record, then for each layer its entry record and, where the kind has one, a
// settings record, all under the colour's key. Each record passes the save filter by itself.
Result writeEffect(RecordWriter& writer, Context& context, const EffectBlock& block, int16_t subject,
                   uint16_t index) {
  const RecordRow& head = *findRecord(kEffectBlockTag);
  if (writtenUnder(head, context.saveFilter))
    KX_TRY(writeRecord(writer, context, head, &block, subject, index));
  const int16_t entries = std::min<int16_t>(static_cast<int16_t>(block.entryCount), KX_EFFECT_MAX_ENTRIES);
  for (int16_t k = 0; k < entries; ++k) {
    const EffectEntry& entry = block.entries[k];
    const EffectEntry stored = documentEntry(context.graph, entry);
    // A tag of 0 stands for a kind without a settings record; only the entry record is written
    // then.
    for (const int16_t tag : {kEffectEntryTag, effectSettingsTag(entry.kind)}) {
      const RecordRow* row = tag ? findRecord(tag) : nullptr;
      if (!row || !writtenUnder(*row, context.saveFilter)) continue;
      KX_TRY(writeRecord(writer, context, *row, &stored, subject, index, k));
      // Marked by the entry as the graph has it, not by stored, whose name is the document's. This
      // waits until the settings record has been written, so a filter that holds that record back
      // leaves the picture unmarked.
      if (tag != kEffectEntryTag) markPicture(context.graph, entry);
    }
  }
  return writer.result();
}

namespace {

constexpr int16_t kColourTag = 9001, kOpacityTag = 9020, kLineTag = 9003, kGlowTag = 9019, kAreaTag = 9004,
                  kShadowTag = 9023, kBevelTag = 9051, kFontTag = 9017, kInlineFontTag = 9026;

// One record of an instance under its key, where the table has its row and the save filter lets it through.
Result writeKeyed(RecordWriter& writer, Context& context, int16_t tag, const void* place, uint16_t index,
                  uint16_t owner) {
  const RecordRow* row = findRecord(tag);
  if (!row || !writtenUnder(*row, context.saveFilter)) return writer.result();
  return writeRecord(writer, context, *row, place, static_cast<int16_t>(owner), index);
}

}  // namespace

Result WriteColorRecords(RecordWriter& writer, Context& context, const ColorInst* colour, uint16_t index,
                         uint16_t owner) {
  if (!colour) return E00_OK;
  const auto subject = static_cast<int16_t>(owner);
  // The opacity goes with the colour words, which set it to opaque on reading.
  const RecordRow& words = *findRecord(kColourTag);
  // The opacity goes by the filter of the colour words, not by its own row, so a filter cannot
  // split the pair. The effect below is filtered separately.
  if (writtenUnder(words, context.saveFilter)) {
    KX_TRY(writeRecord(writer, context, words, colour, subject, index));
    KX_TRY(writeRecord(writer, context, *findRecord(kOpacityTag), colour, subject, index));
  }
  // Only an effect fill writes its block; a plain colour's leftover block is not saved.
  if (colour->kind == KX_COLOR_EFFECT && colour->effect)
    KX_TRY(writeEffect(writer, context, *colour->effect, subject, index));
  return writer.result();
}

Result WriteLineRecords(RecordWriter& writer, Context& context, const LineInst* line, uint16_t index,
                        uint16_t owner) {
  if (!line) return E00_OK;
  KX_TRY(writeKeyed(writer, context, kLineTag, line, index, owner));
  // The colour has the line's own key, so it must follow the line record: readRecord then passes
  // Family::line to the lookup.
  KX_TRY(WriteColorRecords(writer, context, &line->color, index, owner));
  return writeKeyed(writer, context, kGlowTag, line, index, owner);
}

Result WriteAreaRecords(RecordWriter& writer, Context& context, const AreaInst* area, uint16_t index,
                        uint16_t owner) {
  if (!area) return E00_OK;
  KX_TRY(writeKeyed(writer, context, kAreaTag, area, index, owner));
  KX_TRY(WriteColorRecords(writer, context, &area->color, index, owner));
  KX_TRY(writeKeyed(writer, context, kShadowTag, &area->shadow, index, owner));
  return writeKeyed(writer, context, kBevelTag, area, index, owner);
}

Result WriteFontRecords(RecordWriter& writer, Context& context, const FontInst* font, uint16_t index,
                        uint16_t owner) {
  if (!font) return E00_OK;
  // With KX_SAVE_FONTS the font goes into record 9026, and the font master is neither asked nor
  // extended. Otherwise record 9017 is written with the face's index in the master at hand.
  if (context.saveFilter & KX_SAVE_FONTS) {
    KX_TRY(writeKeyed(writer, context, kInlineFontTag, font, index, owner));
  } else {
    // The master compares the face name and the two style bytes; a face that it lacks is entered here.
    const FontNameInfo key = FaceEntry(font->faceName, font->family, font->charSet, 0);
    uint16_t entry = GetIndexFromFontInfo(context.fontMaster, &key);
    if (entry == kNoFontIndex) entry = AddFontToFontMaster(context.fontMaster, &key);
    // Set before record 9017 is written, since the context is the only way for the index to get to
    // writeRecord.
    context.primaryFaceIndex = static_cast<int16_t>(entry);
    KX_TRY(writeKeyed(writer, context, kFontTag, font, index, owner));
  }
  KX_TRY(WriteColorRecords(writer, context, &font->color, index, owner));
  KX_TRY(writeKeyed(writer, context, kShadowTag, &font->shadow, index, owner));
  // The box looks go under owners of their own, which the font's subject row names.
  const SubjectRow* subject = findSubject(static_cast<int16_t>(owner), Family::font);
  const auto boxArea = static_cast<uint16_t>(subject ? subject->boxArea : 0);
  const auto boxLine = static_cast<uint16_t>(subject ? subject->boxLine : 0);
  // The box parts keep the font's index; the separate owners are what tells their colour and
  // shadow records from the font's own.
  KX_TRY(WriteAreaRecords(writer, context, &font->background, index, boxArea));
  return WriteLineRecords(writer, context, &font->border, index, boxLine);
}

FontNameInfo FaceEntry(const char* name, uint16_t family, uint16_t charSet, uint16_t orientation) {
  FontNameInfo info{};
  copyText(info.name, textOrEmpty(name));
  info.family = static_cast<uint8_t>(family);
  info.charSet = static_cast<uint8_t>(charSet);
  info.orientation = static_cast<uint8_t>(orientation);
  return info;
}

// Colour, line, area and font consist of several parts and have their own writers; other families
// go by the tags of recordsOf. A null instance writes nothing on either path.
Result writeLook(RecordWriter& writer, Context& context, Family family, int16_t subject, uint16_t index,
                 const void* instance) {
  const auto owner = static_cast<uint16_t>(subject);
  switch (family) {
    case Family::colour:
      return WriteColorRecords(writer, context, static_cast<const ColorInst*>(instance), index, owner);
    case Family::line:
      return WriteLineRecords(writer, context, static_cast<const LineInst*>(instance), index, owner);
    case Family::area:
      return WriteAreaRecords(writer, context, static_cast<const AreaInst*>(instance), index, owner);
    case Family::font:
      return WriteFontRecords(writer, context, static_cast<const FontInst*>(instance), index, owner);
    default: break;
  }
  if (!instance) return writer.result();
  std::span<const int16_t> tags = recordsOf(family, context.saveFilter);
  if (family == Family::numberFormat && fitsShortFormat(*static_cast<const AdvFormatStruct*>(instance)))
    tags = kShortFormatRecords;
  for (const int16_t tag : tags)
    KX_TRY(writeKeyed(writer, context, tag, instance, index, static_cast<uint16_t>(subject)));
  // An axis record is followed by its placement block and its base line's pair, under the axis's subject.
  if (family == Family::axis) {
    // The recursion goes only one level deeper, as neither part is an axis. A part is located
    // without being created, and a null one writes nothing.
    for (const Family part : {Family::placement, Family::wordPair}) {
      const SubjectRow* row = findSubject(subject, part);
      if (row) KX_TRY(writeLook(writer, context, part, subject, index, row->locate(context.graph, 0, false)));
    }
  }
  return writer.result();
}

int subjectCount(const Graph& graph, const SubjectRow& subject) {
  return subject.count ? subject.count(graph) : 1;
}

Result writeSubjectItem(RecordWriter& writer, Context& context, const SubjectRow& subject, int item,
                        std::span<const int16_t> tags) {
  // A key's index is read as a signed word.
  if (subject.count && item > kMaxPayload) return writer.fail(E00_RANGE_ERROR);
  // An item that does not exist leaves a gap in the indices instead of moving the later ones down,
  // so each keeps its number on reading.
  const void* instance = subject.locate(context.graph, static_cast<int16_t>(item), false);
  if (!instance) return writer.result();
  // A single instance is keyed with 65535, which readRecord gets as the signed index -1.
  const uint16_t index = subject.count ? static_cast<uint16_t>(item) : kSingleInstance;
  if (tags.empty()) return writeLook(writer, context, subject.family, subject.subject, index, instance);
  // The rows of the tags are of the subject's own family.
  for (const int16_t tag : tags)
    KX_TRY(writeKeyed(writer, context, tag, instance, index, static_cast<uint16_t>(subject.subject)));
  return writer.result();
}

Result writeSubject(RecordWriter& writer, Context& context, const SubjectRow& subject,
                    std::span<const int16_t> tags) {
  const int count = subjectCount(context.graph, subject);
  // Stops at the first failure. If a counted subject has more than 32768 items, those from 0 to
  // 32767 are handled before item 32768 fails the save.
  for (int i = 0; i < count; ++i) KX_TRY(writeSubjectItem(writer, context, subject, i, tags));
  return writer.result();
}

}  // namespace kx::doc
