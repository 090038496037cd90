#include "document/look_hooks.h"

namespace kx::doc {

namespace {

// The bit of a load mask that takes the data's layout with the look.
constexpr int32_t kDataLayoutBit = 32;

// clang-format off
constexpr Field kCorners[] = {
    at<DataLocation, [](DataLocation& l) -> auto& { return l.dataFirst; }>(Wire::i16),
    at<DataLocation, [](DataLocation& l) -> auto& { return l.dataLast; }>(Wire::i16),
};

// Words 0 and 2 of a label record and its text, the fields that the attribute layer reaches.
constexpr Field kStockLabel[] = {
    at<StockPane, [](StockPane& p) -> auto& { return p.shown; }>(Wire::i16),
    at<StockPane, [](StockPane& p) -> auto& { return p.style; }>(Wire::i16),
    at<StockPane, [](StockPane& p) -> auto& { return p.name; }>(Wire::text),
};
// clang-format on

}  // namespace

const RecordHook kDataLocationHook{
    [](RecordReader& reader, Context& context, const RecordRow&, void* place) -> Result {
      if (!(context.loadMask & kDataLayoutBit) && context.loadMask != kMaskFirstData) return E00_OK;
      return readFields(reader, context, kCorners, place);
    },
    [](RecordWriter& writer, Context& context, const RecordRow&, const void* place) -> Result {
      writeFields(writer, context, kCorners, place);
      return writer.result();
    }};

// Older writers saved the panes one by one; this system writes them with the stock look (6068), so the
// record is never written again.
const RecordHook kStockLabelHook{
    [](RecordReader& reader, Context& context, const RecordRow&, void* place) -> Result {
      int16_t index = 0, subject = 0;
      KX_TRY(reader.i16(index));
      KX_TRY(reader.i16(subject));
      auto& panes = static_cast<Graph*>(place)->look.stock.panes;
      StockPane scratch;
      StockPane& pane = index >= 0 && index < static_cast<int>(std::size(panes)) ? panes[index] : scratch;
      return readFields(reader, context, kStockLabel, &pane);
    },
    [](RecordWriter& writer, Context&, const RecordRow&, const void*) -> Result { return writer.result(); }};

}  // namespace kx::doc
