// Loading a chart document or look file into an existing graph, and the clones and colour transfers that go
// through one in memory.
#include "document/loader.h"
#include "graph/drawing_guard.h"

#include <algorithm>

#include "document/record_hooks.h"
#include "graph/font_master.h"
#include "graph/graph.h"
#include "graph/save_filter.h"
#include "graph/type_table.h"
#include "kxsdk/annotations.h"
#include "kxsdk/callback_storage.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/highlights.h"
#include "kxsdk/user_marks.h"
#include "platform/files.h"
#include "runtime/refusals.h"
#include "runtime/scope.h"
#include "runtime/streams.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

constexpr int16_t kFirstTag = 1000;
constexpr int16_t kStampTag = 14055, kNumberFormatTag = 6050, kOldNumberFormatTag = 6089;
constexpr int16_t kFirstDataTag = 7000, kLastDataTag = 7999;
// Documents before 2.9 end without error where a record is cut; this library writes 2.9, whose documents end
// with record 9999, so from 2.9 on a cut or a broken marker is a failed load.
constexpr int kEndRecordFrom = documentVersion(2, 9);
constexpr int16_t kNewestMajor = 2;  // The documents of every 2.x version are read; a later major is not.
constexpr uint32_t kCloneFileSize = 65535;
constexpr Result kUnloadableKind = 1111;

// Which records a load mask reads, by their tag alone.
MaskGroup groupOfTag(int16_t tag) {
  if (tag == kEndTag) return MaskGroup::end;
  if (tag >= kFirstDataTag && tag <= kLastDataTag) return MaskGroup::data;
  if (tag == kDescriptionTag) return MaskGroup::description;
  if (tag > kDescriptionTag && tag <= kLastThumbnailTag) return MaskGroup::thumbnail;
  return MaskGroup::look;
}

bool readsTheType(uint32_t mask) { return mask != kMaskThumbnail && mask != kMaskDescription; }

// What a load reads under the mask: a mask that names no use of its own reads as kMaskWhole does. Only the
// clearing bits, KX_LOAD_FREE_HIGHLIGHTS and KX_LOAD_FREE_ANNOTATIONS, are read from the mask itself.
uint32_t readingMask(uint32_t mask) {
  for (const int32_t listed : {kMaskWhole, kMaskFirstData, kMaskWholeToo, kMaskLook, kMaskLookOnly,
                               kMaskThumbnail, kMaskDescription})
    if (mask == static_cast<uint32_t>(listed)) return mask;
  return kMaskWhole;
}

bool readsWholeDocument(uint32_t mask) {
  return mask == kMaskWhole || mask == kMaskFirstData || mask == kMaskWholeToo;
}

// What a record asks of the walk after it was read.
Result afterRecord(int16_t tag, Context& context, RecordReader& reader) {
  if (tag == kStampTag && writerVersion(context) > kThisWriterVersion) return E00_VERSION_NOT_SUPPORTED;
  if (tag == kNumberFormatTag || tag == kOldNumberFormatTag) reader.format().sawNumberFormat();
  return E00_OK;
}

// A partial document starts the background afresh as plain white; its colour index and opacity stay.
void resetBackground(Graph& graph) {
  AreaInst* background = findAreaSlot(graph.look, AreaSlot::background);
  if (!background) return;
  clearEffect(background->color);
  background->color.kind = KX_COLOR_PLAIN;
  setRgb(background->color, kWhite);
}

// The counts of the data range, as many as a sheet holds at most: a range over whole rows or columns, which
// the drawing ends at the cells that hold something, counts no more lines than the sheet has, where its
// 32,768 columns wrapped to a negative count that no drawing takes.
void recountData(Graph& graph) {
  const DataLocation& location = graph.dataLook.location;
  GraphDataInfo& info = graph.storage.info;
  const auto lines = [](int first, int last, int most) {
    return static_cast<int16_t>(std::min(last + 1 - first, most));
  };
  info.seriesCount = lines(location.dataFirst.row, location.dataLast.row, KX_LAST_SERIES + 1);
  info.groupCount = lines(location.dataFirst.column, location.dataLast.column, KX_LAST_GROUP + 1);
}

struct LoadOutcome {
  Result result = E00_OK;
  bool headerRead = false;
  bool partial = false;
};

// A whole document names the type by its name; one that names no type leaves a graph that cannot be drawn.
bool drawableType(const Graph& graph) {
  return findGraphType(graphTypeIndexOf(fieldText(graph.look.type.name))) != nullptr;
}

// The document from its header on: the header read, what the mask and a partial document clear, the record
// loop and the fix-ups after it. With `trial` the records are read as a load reads them, but no cell is
// stored and nothing is derived after them: the outcome says only whether the document loads.
LoadOutcome readHeaderAndRecords(IOStream* stream, Graph& graph, uint32_t clearing, bool trial) {
  const uint32_t mask = readingMask(clearing);
  LoadOutcome outcome;
  DocumentHeader header;
  outcome.result = ReadDocumentHeader(stream, header);
  if (outcome.result) return outcome;
  if (header.major > kNewestMajor) {
    outcome.result = E00_VERSION_NOT_SUPPORTED;
    return outcome;
  }
  outcome.headerRead = true;
  outcome.partial = header.saveFilter != 0;
  if (clearing & KX_LOAD_FREE_HIGHLIGHTS) {
    FreeAllHighLights(&graph);
    FreeAllCallbackStorage(&graph);
  }
  if (outcome.partial) {
    resetBackground(graph);
    FreeAllHighLights(&graph);
  }
  int32_t readMask = static_cast<int32_t>(mask);
  if (graph.storage.info.sendFlag == 0 && readsWholeDocument(mask)) readMask = kMaskLook;
  if ((clearing & KX_LOAD_FREE_ANNOTATIONS) && !outcome.partial) FreeAllAnodes(&graph);

  RecordReader reader(stream, header.format());
  Context context{.graph = graph,
                  .format = &reader.format(),
                  .saveFilter = static_cast<uint16_t>(header.saveFilter),
                  .loadMask = static_cast<int32_t>(mask),
                  .fontMaster = graph.document.fontMaster.get(),
                  .trial = trial};
  outcome.result = ReadGraphRecords(reader, context, readMask);
  finishRecords(context);
  if (outcome.result == E00_OK && !outcome.partial && readsTheType(mask) && !drawableType(graph))
    outcome.result = EAC_UNKNOWNCHART;
  if (trial) return outcome;
  if (outcome.result == E00_OK && !outcome.partial) outcome.result = FinishGraphLoad(reader, context, mask);
  SettleLoadedLooks(graph);
  return outcome;
}

// The font master and the old-font-name table, which exist only while a load reads the document.
LoadOutcome readWithFontMasters(IOStream* stream, Graph& graph, uint32_t mask, bool trial) {
  LoadOutcome outcome;
  if (AllocFontMasters(&graph)) {
    outcome.result = E00_MEM_ERROR;
    return outcome;
  }
  const ScopeExit freeMasters([&graph] { FreeFontMasters(&graph); });
  return readHeaderAndRecords(stream, graph, mask, trial);
}

// A load has no undo, so the document is first loaded into a graph of the library's own that reads the same
// records: only a document that loads there without failure is loaded into the host's graph, which is thus
// left as it was by any failure that the document holds.
Result trialLoad(IOStream* stream, uint32_t start, const Graph& target, uint32_t mask) {
  const GraphHandle trial(AllocGraphPtr());
  if (!trial) return E00_MEM_ERROR;
  trial->storage.info.sendFlag = target.storage.info.sendFlag;
  const Result result = readWithFontMasters(stream, *trial, mask, true).result;
  if (IOseek(stream, static_cast<int32_t>(start), KX_SEEK_START) != start && result == E00_OK)
    return E00_FILE_SEEK_ERROR;
  return result;
}

}  // namespace

bool AcceptRecordTag(int16_t tag, int32_t mask, uint16_t filter, bool& endAfter) {
  endAfter = (mask == kMaskThumbnail && tag == kLastThumbnailTag) ||
             (mask == kMaskDescription && tag == kDescriptionTag);
  const MaskGroup group = groupOfTag(tag);
  if (group == MaskGroup::end) return true;
  if (!readUnderMask(group, mask, true)) return false;
  return !maskConsultsFilter(mask) ||
         IsTagInSaveFilter(filter, static_cast<uint16_t>(tag), DocumentPass::reading);
}

Result ReadGraphRecords(RecordReader& reader, Context& context, int32_t mask) {
  const DocumentFormat& format = reader.format();
  const bool quietEnd = format.version() < kEndRecordFrom;
  for (;;) {
    int16_t tag = 0;
    int32_t size = 0;
    Result result = reader.next(tag, size);
    // The record reader refuses a missing marker as no chart file; the walk calls it a read error.
    if (result == E00_FILE_INVALIDTYPE_ERROR) result = E00_FILE_READ_ERROR;
    if (result == E00_OK && tag < kFirstTag) result = E00_FILE_INVALIDTYPE_ERROR;
    if (result) return quietEnd ? Result{E00_OK} : result;
    // A record whose size cannot be passed over, or that the stream ends inside, is damage, in every version.
    KX_TRY(reader.checkSize());
    bool endAfter = false;
    if (!AcceptRecordTag(tag, mask, context.saveFilter, endAfter)) {
      KX_TRY(reader.finishRecord());
      if (endAfter) return E00_OK;
      continue;
    }
    if (tag == kEndTag) return E00_OK;
    result = readRecord(reader, context, tag);
    if (result == E00_NOT_IMPLEMENTED || result == E00_RANGE_ERROR) result = E00_OK;
    KX_TRY(result);
    KX_TRY(afterRecord(tag, context, reader));
    // Whatever the record read or left, the next one starts where its size says, never before.
    KX_TRY(reader.finishRecord());
    if (endAfter) return E00_OK;
  }
}

}  // namespace kx::doc

using namespace kx;
using namespace kx::doc;

namespace {

using RamFileHandle = CHandle<RamFile, FreeRamFile>;

// The kind test before the document and what a load derives after it: only a chart document is read, the
// description of any other kind is emptied, and a whole document recounts the series and groups from its
// data range. With `tryFirst` the document is read on trial first, so that a failed load leaves the graph as
// it was; without, it keeps the records read.
KxResult loadChartKind(IOStream* stream, GraphPtr graph, uint32_t mask, bool tryFirst) try {
  if (!graph) return E00_MEM_ERROR;
  if (!stream) return E00_INVALID_NULL_ARG;
  // A cell or a text that could not be stored is a record lost.
  const RefusalWatch memory;

  // The document starts where the stream stands, which the kind test does not keep.
  const uint32_t start = IOtell(stream);
  uint16_t kind = KX_DOCUMENT_UNKNOWN;
  Result result = SniffGraphStreamType(stream, &kind);
  if (result == E00_OK &&
      (start == KX_IO_FAILED || IOseek(stream, static_cast<int32_t>(start), KX_SEEK_START) != start))
    result = E00_FILE_SEEK_ERROR;
  if (kind == KX_DOCUMENT_UNKNOWN) {
    result = E00_FILE_INVALIDTYPE_ERROR;
  } else if (result == E00_OK && kind != KX_DOCUMENT_CHART) {
    result = kUnloadableKind;
  }
  if (result == E00_OK && tryFirst) result = memory.answer(trialLoad(stream, start, *graph, mask));
  if (result && kind == KX_DOCUMENT_CHART) return result;
  LoadOutcome outcome;
  if (result == E00_OK) {
    outcome = readWithFontMasters(stream, *graph, mask, false);
    result = outcome.result;
  }
  if (kind != KX_DOCUMENT_CHART) graph->document.description.clear();
  if (outcome.headerRead && readsWholeDocument(readingMask(mask)) && !outcome.partial) recountData(*graph);
  return memory.answer(result);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// The rest of a regular disk file from where the stream stands, read in one piece; null, with the stream
// where it stood, for any other stream, a rest of more than kMostCopied bytes or where the memory is not
// there.
constexpr uint64_t kMostCopied = uint64_t{64} << 20;
RamFileHandle copyOfRest(IOStream* stream, uint32_t start) {
  const std::optional<uint64_t> size = stream->isRamFile ? std::nullopt : diskFileSize(stream->file);
  if (!size || start == KX_IO_FAILED || *size < start || *size - start > kMostCopied) return {};
  const auto length = static_cast<int32_t>(*size - start);
  RamFileHandle copy(AllocRamFile(static_cast<uint32_t>(length)));
  if (!copy) return {};
  if (IOread(stream, GetRamFileBuffer(copy.get()), length) != length) {
    IOseek(stream, static_cast<int32_t>(start), KX_SEEK_START);
    return {};
  }
  SetRamFileSize(copy.get(), static_cast<uint32_t>(length));
  return copy;
}

// A load reads its document twice, and a disk file read a few bytes at a time costs most of each reading:
// the document is read from the disk once, and both readings go through that copy. The stream is then left
// where a reading of the file itself would have left it. Without the memory for the copy the file is read
// as it stands.
KxResult loadFromDiskCopy(IOStream* stream, GraphPtr graph, uint32_t mask, bool tryFirst) {
  if (!graph || !stream) return loadChartKind(stream, graph, mask, tryFirst);
  const uint32_t start = IOtell(stream);
  if (const RamFileHandle copy = copyOfRest(stream, start)) {
    OpenStream inMemory(GetRamFileName(copy.get()), KX_IO_READ);
    if (inMemory) {
      const KxResult result = loadChartKind(inMemory.get(), graph, mask, tryFirst);
      const uint32_t read = IOtell(inMemory.get());
      IOseek(stream, static_cast<int32_t>(start + read), KX_SEEK_START);
      return result;
    }
    IOseek(stream, static_cast<int32_t>(start), KX_SEEK_START);
  }
  return loadChartKind(stream, graph, mask, tryFirst);
}

}  // namespace

KxResult Load_TIFFGraphPath(IOStream* stream, GraphPtr graph, uint32_t mask) {
  if (refusedWhileDrawn(graph)) return kBusyGraph;
  return loadFromDiskCopy(stream, graph, mask, true);
}

KxResult Load_TIFFGraph(GraphPtr graph, uint32_t mask, const char* path) {
  if (!path) return E00_INVALID_NULL_ARG;
  if (refusedWhileDrawn(graph)) return kBusyGraph;
  OpenStream file(path, KX_IO_READ);
  if (!file) return -1;
  return Load_TIFFGraphPath(file.get(), graph, mask);
}

KxResult Load_TIFFGraphHeaderPath(IOStream* stream, GraphPtr, TIFFGraphHeaderInfo* info) {
  if (!stream || !info) return E00_INVALID_NULL_ARG;
  DocumentHeader header;
  Result result = ReadDocumentHeader(stream, header);
  // Only a chart or canvas document has this header; the fields of other bytes mean nothing.
  const uint16_t kind = ClassifyDocumentBytes(std::span<const char, 7>(header.signature, 7));
  if (result == E00_OK && kind != KX_DOCUMENT_CHART && kind != KX_DOCUMENT_CANVAS)
    result = E00_FILE_INVALIDTYPE_ERROR;
  *info = {.major = header.major,
           .minor = header.minor,
           .byteOrder = header.byteOrder,
           .swap = static_cast<int16_t>(header.format().swap ? 1 : 0),
           .option = header.option,
           .markers = header.markers,
           .saveMask = header.saveMask,
           .outputInfo = header.outputInfo,
           .saveFilter = header.saveFilter};
  return result;
}

KxResult Load_TIFFGraphHeader(GraphPtr graph, const char* path, TIFFGraphHeaderInfo* info) {
  if (!path) return E00_INVALID_NULL_ARG;
  OpenStream file(path, KX_IO_READ);
  if (!file) return -1;
  return Load_TIFFGraphHeaderPath(file.get(), graph, info);
}

namespace {

// Saves the graph into a new RAM file with the save filter given, and puts the graph's own filter back.
Result saveToMemory(Graph& graph, uint32_t mask, uint32_t filter, RamFileHandle& file) {
  file.reset(AllocRamFile(kCloneFileSize));
  if (!file) return E00_MEM_ERROR;
  const ScopedValue keepFilter(graph.document.saveFilter, filter);
  OpenStream out(GetRamFileName(file.get()), KX_IO_WRITE);
  if (!out) return E00_FILE_WRITE_ERROR;
  const Result result = Save_TIFFGraphPathTrim(out.get(), &graph, mask, 1, 0, 0);
  if (!out.close() && result == E00_OK) return E00_FILE_WRITE_ERROR;
  return result;
}

// A clone is freed when its load fails and needs no trial; a colour transfer goes into the host's graph.
Result loadFromMemory(RamFile* file, Graph& graph, uint32_t mask, bool tryFirst) {
  OpenStream in(GetRamFileName(file), KX_IO_READ);
  if (!in) return E00_FILE_READ_ERROR;
  return loadFromDiskCopy(in.get(), &graph, mask, tryFirst);
}

}  // namespace

GraphPtr Clone_TIFFGraph(GraphPtr graph) try {
  if (!graph) return nullptr;
  const uint32_t mask = graph->storage.info.sendFlag > 0 ? kMaskWhole : kMaskLook;
  RamFileHandle file;
  if (saveToMemory(*graph, mask, 0, file)) return nullptr;
  GraphHandle clone(AllocGraphPtr());
  if (!clone) return nullptr;
  GraphDataInfo info{};
  GetGraphDataInfo(graph, &info);
  SetGraphDataInfo(clone.get(), &info);
  GraphResizeDataInfo resize{};
  GetGraphResizeDataInfo(graph, &resize);
  SetGraphResizeDataInfo(clone.get(), &resize);
  RegisterCallback_Alert(clone.get(), graph->alerts.callback);
  CloneCallbackClientData(graph, clone.get());
  if (loadFromMemory(file.get(), *clone, mask, false)) return nullptr;
  CopyUnstoredLayout(*graph, *clone);
  return clone.release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

KxResult Apply_TIFF_ColorScheme(GraphPtr source, GraphPtr target) try {
  if (!source || !target) return E00_INVALID_NULL_ARG;
  RamFileHandle file;
  KX_TRY(saveToMemory(*source, kMaskLook, KX_SAVE_COLORS, file));
  return loadFromMemory(file.get(), *target, kMaskLook, true);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
