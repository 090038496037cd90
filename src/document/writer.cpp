// Saving a graph: the header, the stream's own records, the sections in their order and the end record.
#include <algorithm>

#include "data/access/look_arrays.h"
#include "document/record_hooks.h"
#include "document/sections.h"
#include "graph/font_master.h"
#include "kxsdk/documents.h"
#include "runtime/refusals.h"
#include "runtime/scope.h"
#include "runtime/streams.h"

using namespace kx;
using namespace kx::doc;

namespace {

constexpr uint32_t kPictureBit = 0x400;
constexpr int16_t kOpenFailed = -1;

// A save of a graph without data pages writes a look whatever it was asked for.
uint32_t effectiveMask(const Graph& graph, uint32_t mask) {
  const bool hasData = graph.storage.pageCount > 0;
  return !hasData && (mask == kMaskWhole || mask == kMaskFirstData || mask == kMaskWholeToo)
             ? static_cast<uint32_t>(kMaskLook)
             : mask;
}

// A chart document of this version in the host's byte order. The option is 1 or 2 and the marker flag 0 or 1;
// any other value counts as 1.
void InitDocumentHeader(uint16_t option, uint16_t markers, DocumentHeader& header) {
  constexpr uint16_t kFirstOption = 1, kLastOption = 2;
  constexpr char kGraphSignature[] = "TIFFGRAPH";
  std::copy(std::begin(kGraphSignature), std::end(kGraphSignature), header.signature);
  header.major = kWrittenMajor;
  header.minor = kWrittenMinor;
  header.byteOrder = GetHostByteOrder();
  header.option =
      static_cast<int16_t>(option >= kFirstOption && option <= kLastOption ? option : kFirstOption);
  header.markers = static_cast<int16_t>(markers == 0 ? 0 : 1);
}

// The highest index of a set slot, plus one.
template <class Slots>
uint16_t slotsInUse(const Slots& slots) {
  uint16_t count = 0;
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i]) count = static_cast<uint16_t>(i + 1);
  return count;
}

// What a save brings up to date in the living graph before it writes.
Result prepare(Graph& graph, bool trim) {
  for (size_t i = 0; i < graph.pictures.size(); ++i) graph.pictures[i].used = 0;
  // The axis titles are placed by their offsets from the plot frame's top-left corner.
  const Box& frame = graph.look.boxPlotFrame;
  TitleLook& titles = graph.look.titles;
  for (TitlePlace* title : {&titles.x, &titles.y1, &titles.y2, &titles.y3, &titles.y4}) {
    title->box.left = static_cast<int16_t>(frame.left + title->offsetX);
    title->box.top = static_cast<int16_t>(frame.top + title->offsetY);
  }
  graph.look.areaSlotCount = slotsInUse(graph.look.apAreaSlot);
  graph.look.lineSlotCount = slotsInUse(graph.look.apLineSlot);
  // A save from a host's callback in the middle of a drawing leaves the arrays that the drawing reads as
  // they are.
  if (trim && graph.work.drawings == 0) KX_TRY(TrimVARARRAYS(graph));
  return E00_OK;
}

// 1069, 1070 and 14055 describe the stream; the locale goes with them into every document, partial or not.
Result writeStreamRecords(RecordWriter& writer, Context& context) {
  for (const int16_t tag : {int16_t{1069}, int16_t{1070}, int16_t{14055}, int16_t{14063}}) {
    if (const RecordRow* row = findRecord(tag)) KX_TRY(writeRecord(writer, context, *row, &context.graph));
  }
  return writeDescription(writer, context);
}

Result writeSections(RecordWriter& writer, Context& context, uint32_t mask) {
  KX_TRY(WriteLookSection(writer, context));
  KX_TRY(WriteDataLookSection(writer, context));
  KX_TRY(WriteGraphSection(writer, context));
  if (mask != static_cast<uint32_t>(kMaskLook) && context.graph.storage.pageCount > 0) {
    KX_TRY(WriteDataPages(writer, context));
    KX_TRY(WriteCellListRecords(writer, context));
  }
  KX_TRY(WriteTableLookSection(writer, context));
  if (mask & kPictureBit) KX_TRY(WritePictures(writer, context));
  return writer.result();
}

}  // namespace

KxResult Save_TIFFGraphPathTrim(IOStream* stream, GraphPtr graph, uint32_t mask, uint16_t option,
                                uint16_t markers, uint16_t trim) try {
  if (!stream || !graph) return E00_INVALID_NULL_ARG;
  // A list that could not be made is a record written empty.
  const RefusalWatch memory;
  KX_TRY(AllocFontMasters(graph));
  const ScopeExit freeMasters([graph] { FreeFontMasters(graph); });
  Graph& g = *graph;
  mask = effectiveMask(g, mask);

  DocumentHeader header;
  header.saveMask = static_cast<int32_t>(mask);
  header.outputInfo = static_cast<int32_t>(g.document.outputInfo);
  header.saveFilter = static_cast<int32_t>(g.document.saveFilter);
  InitDocumentHeader(option, markers, header);
  KX_TRY(WriteDocumentHeader(stream, header));

  if (mask != static_cast<uint32_t>(kMaskLook) && mask != static_cast<uint32_t>(kMaskWhole) &&
      mask != static_cast<uint32_t>(kMaskFirstData) && g.document.saveFilter == 0) {
    g.document.thumbnailWidth = 80;
    g.document.thumbnailHeight = 60;
  }
  KX_TRY(prepare(g, trim == 1));
  FontMasterRec& master = *g.document.fontMaster;
  CollectFontMaster(g, master);

  RecordWriter writer(stream, markers != 0);
  Context context{
      .graph = g, .saveFilter = static_cast<uint16_t>(g.document.saveFilter), .fontMaster = &master};
  // A section's own failure, such as a record that cannot be held, sticks like a failed write.
  if (writeStreamRecords(writer, context) == E00_OK) writer.fail(writeSections(writer, context, mask));
  static_cast<void>(writer.empty(kEndTag));  // A failure shows in the writer's result.
  return memory.answer(writer.result());
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult Save_TIFFGraphPath(IOStream* stream, GraphPtr graph, uint32_t, uint16_t option, uint16_t markers) {
  return Save_TIFFGraphPathTrim(stream, graph, kMaskWhole, option, markers, 1);
}

KxResult Save_TIFFGraph(GraphPtr graph, uint32_t mask, uint16_t option, uint16_t markers,
                        const char* name) try {
  if (!graph || !name) return E00_INVALID_NULL_ARG;
  const CHandle<RamFile, FreeRamFile> document(AllocRamFile(0));
  if (!document) return E00_MEM_ERROR;
  uint32_t length = 0;
  {
    OpenStream building(GetRamFileName(document.get()), KX_IO_WRITE);
    if (!building) return kOpenFailed;
    KX_TRY(Save_TIFFGraphPath(building.get(), graph, mask, option, markers));
    length = IOtell(building.get());
  }
  // Only a document that is whole replaces the file, and a failure leaves an earlier one as it was.
  ReplacingStream target(name);
  if (!target) return target.openFailure(kOpenFailed);
  const auto* bytes = GetRamFileBuffer(document.get());
  const bool written = length == 0 || IOwrite(target.get(), bytes, static_cast<int32_t>(length)) ==
                                          static_cast<int32_t>(length);
  return target.finish(written ? E00_OK : E00_FILE_WRITE_ERROR);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

void BuildFontMaster(void*, const FontInst* font, FontMasterRec* master) try {
  if (!font || !master) return;
  const FontNameInfo entry = FaceEntry(font->faceName, font->family, font->charSet, font->orientation);
  AddFontToFontMaster(master, &entry);
} catch (const std::bad_alloc&) {
}
