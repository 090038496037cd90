// Records of the lists and arrays that a document grows element by element: highlights, stored labels, the
// word lists of the Look and the blocks whose place depends on the subject.
#include <algorithm>
#include <cstring>

#include "document/load_utilities.h"
#include "document/record_hooks.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

template <auto field>
constexpr Field slice(Wire wire) {
  return at<SliceLook, field>(wire);
}

// clang-format off
constexpr Field kSliceFields[] = {
    slice<[](SliceLook& s) -> auto& { return s.wDataTextFlags; }>(Wire::i16),
    slice<[](SliceLook& s) -> auto& { return s.bFeeler; }>(Wire::i16),
    slice<[](SliceLook& s) -> auto& { return s.bHideSlice; }>(Wire::i16),
    slice<[](SliceLook& s) -> auto& { return s.stored; }>(Wire::i32),
    slice<[](SliceLook& s) -> auto& { return s.nExplode; }>(Wire::i32),
    slice<[](SliceLook& s) -> auto& { return s.storedLast; }>(Wire::i32),
};
// clang-format on

constexpr int16_t kStoredItemsSubject = 3042;

SliceLook& sliceOf(void* place, const Context& context) {
  return context.subject == kStoredItemsSubject ? static_cast<StoredDataItem*>(place)->slice
                                                : static_cast<DataSerDepLook*>(place)->slice;
}

// A run of `count` words at `words`, as the wire has them.
Result readWords(RecordReader& reader, uint16_t* words, int32_t count) {
  for (int32_t k = 0; k < count; ++k) {
    int16_t word = 0;
    KX_TRY(reader.i16(word));
    words[k] = static_cast<uint16_t>(word);
  }
  return E00_OK;
}
void writeWords(RecordWriter& writer, const uint16_t* words, int32_t count) {
  for (int32_t k = 0; k < count; ++k) writer.i16(static_cast<int16_t>(words[k]));
}

// ---- Highlights ----

template <auto field>
constexpr Field highlight(Wire wire) {
  return at<HiLiteItem, field>(wire);
}

// The ten words of 10017; the older records carry the first 4, 8 or 9. The label offsets travel as words.
// clang-format off
constexpr Field kHighlightFields[] = {
    highlight<[](HiLiteItem& h) -> auto& { return h.ser; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.grp; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.nFontSize; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.nShape; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.obj; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.nDX; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.nDY; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.nMode; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.nDataTextPlace; }>(Wire::i16),
    highlight<[](HiLiteItem& h) -> auto& { return h.nLabelWidth; }>(Wire::i16),
};
// clang-format on

size_t highlightWords(int16_t tag) {
  switch (tag) {
    case 6027: return 4;
    case 10016: return 9;
    case 10017: return 10;
    default: return 8;
  }
}

// ---- Stored labels ----

template <auto field>
constexpr Field label(Wire wire) {
  return at<StoredValueLabel, field>(wire);
}

// clang-format off
constexpr Field kLabelFields[] = {
    label<[](StoredValueLabel& l) -> auto& { return l.series; }>(Wire::i16),
    label<[](StoredValueLabel& l) -> auto& { return l.group; }>(Wire::i16),
    label<[](StoredValueLabel& l) -> auto& { return l.object; }>(Wire::i16),
    label<[](StoredValueLabel& l) -> auto& { return l.item; }>(Wire::i32),
    label<[](StoredValueLabel& l) -> auto& { return l.text; }>(Wire::text),
};
// clang-format on
constexpr auto kOldLabelFields = pick<kLabelFields, Run{0, 2}, Run{4, 4}>();

// A record of a keyed store: the one at the index, or one more at the end for an index beyond it, so that a
// document cannot make the store hold more records than it has records for.
template <class Store, class Record>
void putRecord(Store& store, int16_t index, const Record& record) {
  if (index < store.count())
    store.replace(index, record);
  else
    store.append(record);
}

constexpr int32_t kTextField = KX_TEXT_SIZE;

}  // namespace

const RecordHook kSliceOfSubject{
    [](RecordReader& reader, Context& context, const RecordRow& row, void* place) -> Result {
      const auto fields = std::span(kSliceFields).last(row.fields.size());
      return readFields(reader, context, fields, &sliceOf(place, context));
    },
    [](RecordWriter& writer, Context& context, const RecordRow& row, const void* place) -> Result {
      const auto fields = std::span(kSliceFields).last(row.fields.size());
      writeFields(writer, context, fields, &sliceOf(const_cast<void*>(place), context));
      return writer.result();
    }};

const RecordHook kHostRange{
    [](RecordReader& reader, Context&, const RecordRow&, void* place) -> Result {
      auto* range = static_cast<uint16_t*>(place);
      KX_TRY(readWords(reader, range, 4));
      if (reader.left() < 2) return E00_OK;
      return readWords(reader, range + 4, 1);
    },
    [](RecordWriter& writer, Context&, const RecordRow&, const void* place) -> Result {
      writeWords(writer, static_cast<const uint16_t*>(place), 5);
      return writer.result();
    }};

// The list is grown to hold the payload's words; a list of 16,380 words fills a record.
constexpr int32_t kWordListLimit = 16380;
const RecordHook kWordList{[](RecordReader& reader, Context&, const RecordRow&, void* place) -> Result {
                             auto& list = *static_cast<VarArray<uint16_t>*>(place);
                             const int32_t count = reader.left() / 2;
                             if (list.count() < count) list.resize(static_cast<size_t>(count));
                             return readWords(reader, list.data(), count);
                           },
                           [](RecordWriter& writer, Context&, const RecordRow&, const void* place) -> Result {
                             const auto& list = *static_cast<const VarArray<uint16_t>*>(place);
                             writeWords(writer, list.data(), std::min(list.count(), kWordListLimit));
                             return writer.result();
                           }};

const RecordHook kHighlight{
    [](RecordReader& reader, Context& context, const RecordRow& row, void* place) -> Result {
      auto& item = *static_cast<HiLiteItem*>(place);
      HiLiteItem ids;
      ids.ser = item.ser;
      ids.grp = item.grp;
      const Result read =
          readFields(reader, context, std::span(kHighlightFields).first(highlightWords(row.tag)), place);
      // The list is indexed by the ids, so they change through it.
      std::swap(ids.ser, item.ser);
      std::swap(ids.grp, item.grp);
      HighlightList& list = context.graph.dataLook.vaHighLight;
      if (ids.ser != item.ser || ids.grp != item.grp) list.setIds(list.indexOf(item), ids.ser, ids.grp);
      return read;
    },
    [](RecordWriter& writer, Context& context, const RecordRow& row, const void* place) -> Result {
      writeFields(writer, context, std::span(kHighlightFields).first(highlightWords(row.tag)), place);
      return writer.result();
    }};

const RecordHook kStoredLabel{
    [](RecordReader& reader, Context& context, const RecordRow& row, void* place) -> Result {
      StoredValueLabel record;
      if (row.tag == 14062)
        KX_TRY(readFields(reader, context, kOldLabelFields, &record));
      else
        KX_TRY(readFields(reader, context, kLabelFields, &record));
      putRecord(*static_cast<ValueLabelStore*>(place), context.index, record);
      return E00_OK;
    },
    [](RecordWriter& writer, Context& context, const RecordRow&, const void* place) -> Result {
      const auto& store = *static_cast<const ValueLabelStore*>(place);
      if (!store.count() || context.index >= store.count()) return writer.result();
      writeFields(writer, context, kLabelFields, &store[context.index]);
      return writer.result();
    }};

// Each of at most 32 labels: its word, the text's length without NUL, the text. A text of 256 bytes or more
// keeps 255 of them.
const RecordHook kLevelLabels{
    [](RecordReader& reader, Context& context, const RecordRow&, void* place) -> Result {
      StoredLevelLabels record;
      int16_t group = 0, count = 0;
      KX_TRY(reader.i16(group));
      KX_TRY(reader.i16(count));
      record.group = static_cast<uint16_t>(group);
      const int16_t kept = std::clamp<int16_t>(count, 0, KX_MAX_GROUP_LEVELS);
      record.info.count = static_cast<uint16_t>(kept);
      for (int16_t k = 0; k < kept; ++k) {
        GroupLevelLabel& level = record.info.levels[k];
        int16_t word = 0, length = 0;
        KX_TRY(reader.i16(word));
        KX_TRY(reader.i16(length));
        if (length < 0) return E00_FILE_INVALIDTYPE_ERROR;
        level.word = static_cast<uint16_t>(word);
        String text;
        KX_TRY(reader.sizedText(text, length));
        copyText(level.text, text);
      }
      putRecord(*static_cast<LevelLabelStore*>(place), context.index, record);
      return E00_OK;
    },
    [](RecordWriter& writer, Context& context, const RecordRow&, const void* place) -> Result {
      const auto& store = *static_cast<const LevelLabelStore*>(place);
      if (context.index >= store.count()) return writer.result();
      const StoredLevelLabels& record = store[context.index];
      const int16_t count = std::min<int16_t>(static_cast<int16_t>(record.info.count), KX_MAX_GROUP_LEVELS);
      writer.i16(static_cast<int16_t>(record.group));
      writer.i16(count);
      for (int16_t k = 0; k < count; ++k) {
        const GroupLevelLabel& level = record.info.levels[k];
        const std::string_view text = fieldText(level.text);
        writer.i16(static_cast<int16_t>(level.word));
        writer.i16(static_cast<int16_t>(text.size()));
        writer.bytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
      }
      return writer.result();
    }};

// Five words and a text of 256 bytes, into the node at the position or one appended at the tail.
const RecordHook kTextItem{
    [](RecordReader& reader, Context& context, const RecordRow&, void* place) -> Result {
      auto& items = *static_cast<VarArray<StoredTextItem>*>(place);
      if (context.index < 0) return E00_OK;
      StoredTextItem& item = GetOrAppendListNode(items, context.index);
      KX_TRY(readWords(reader, item.words, 5));
      return reader.text(item.text, kTextField);
    },
    [](RecordWriter& writer, Context&, const RecordRow&, const void*) -> Result { return writer.result(); }};

}  // namespace kx::doc
