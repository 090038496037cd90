// The description that a chart file carries, read without loading the chart, and the names of the QRVERR_
// codes.
#include <algorithm>
#include <cstring>

#include "document/loader.h"
#include "document/tiff_directory.h"
#include "graph/graph.h"
#include "runtime/streams.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

// ThumbWIN_GetFileDescriptionFromGraph is given no size, so its caller's buffer must hold this
// many bytes, terminator included.
constexpr size_t kHostTextSize = 256;
constexpr uint32_t kFirstNamedCode = 200;

// In alphabetical order: code 200 + i is the i-th.
constexpr const char* kErrorNames[] = {
    "QRVERR_AddDataPtFailed",
    "QRVERR_AssignRealFailed",
    "QRVERR_AssignStringFailed",
    "QRVERR_BadAnode",
    "QRVERR_BadCase",
    "QRVERR_BadCategory",
    "QRVERR_BadComponentID",
    "QRVERR_BadGraphID",
    "QRVERR_BadGraphtype",
    "QRVERR_BadGroup",
    "QRVERR_BadListID",
    "QRVERR_BadLookFile",
    "QRVERR_BadObjectMenu",
    "QRVERR_BadPage",
    "QRVERR_BadRegion",
    "QRVERR_BadSeries",
    "QRVERR_BadSurface",
    "QRVERR_DeleteGroupFailed",
    "QRVERR_DeleteSeriesFailed",
    "QRVERR_DetNodeSearchFailed",
    "QRVERR_GetAttrFailed",
    "QRVERR_InsertGroupFailed",
    "QRVERR_InsertSeriesFailed",
    "QRVERR_MissingMessage",
    "QRVERR_MissingMethod",
    "QRVERR_OutOfMemory",
    "QRVERR_ReadAnnotFailed",
    "QRVERR_ReadCellsFailed",
    "QRVERR_ReadChartFailed",
    "QRVERR_ReadDLookFailed",
    "QRVERR_ReadLookFailed",
    "QRVERR_SetAttrFailed",
    "QRVERR_UnknownAttrCode",
    "QRVERR_UnknownComponentType",
    "QRVERR_WriteAnnotFailed",
    "QRVERR_WriteCellsFailed",
    "QRVERR_WriteChartFailed",
    "QRVERR_WriteDLookFailed",
    "QRVERR_WriteLookFailed",
};
// A name's position is its code, so a name added or dropped in the middle shifts the codes of
// those after it. The 39 names cover codes 200 to 238. This check catches a changed count, not a
// changed order.
static_assert(std::size(kErrorNames) == 39);

// Copies a text into a buffer of `size` bytes, cut at a character boundary and terminated.
void putTerminated(char* buffer, uint16_t size, std::string_view text) {
  // The size must be at least 1, because size - 1u would wrap to a huge limit for 0.
  // ThumbWIN_LoadDescription refuses 0 before either reader runs.
  const std::string_view kept = cutAtCharacter(text, size - 1u);
  std::memcpy(buffer, kept.data(), kept.size());
  buffer[kept.size()] = 0;
}

Result tiffDescription(const char* path, char* buffer, uint16_t size) {
  OpenStream file(path, KX_IO_READ);
  if (!file) return -1;
  // Declared after the stream, so it is freed before the stream it reads from is closed.
  const CHandle<TiffInputInfo, Tiff_FreeInputInfo> tiff(Tiff_AllocInputInfo(file.get()));
  if (!tiff) return E00_MEM_ERROR;
  // The result is kept until the text is terminated, so a failed read also leaves a terminated
  // buffer. If 8 bytes fill a buffer of 8, strnlen stops at 8, at most 7 are kept and the
  // terminator goes no further than index 7.
  const Result result = Vokt_ReadDescription(tiff.get(), buffer, size);
  // The reader leaves a text that fills the buffer unterminated.
  putTerminated(buffer, size, std::string_view(buffer, strnlen(buffer, size)));
  return result;
}

Result documentDescription(const char* path, char* buffer, uint16_t size) {
  buffer[0] = 0;
  // A graph of this call's own, so that two threads can read descriptions at once.
  const GraphHandle scratch(AllocGraphPtr());
  if (!scratch) return E00_MEM_ERROR;
  // Under this mask the record walk stops right after the description record, so the rest of the
  // chart is not read.
  const Result result = Load_TIFFGraph(scratch.get(), kMaskDescription, path);
  putTerminated(buffer, size, scratch->document.description);
  return result;
}

}  // namespace

}  // namespace kx::doc

using namespace kx;
using namespace kx::doc;

KxResult ThumbWIN_LoadDescription(const char* path, char* buffer, uint16_t size) try {
  if (!path || !buffer || size == 0) return E00_INVALID_NULL_ARG;
  uint16_t kind = KX_DOCUMENT_UNKNOWN;
  const Result sniffed = SniffGraphFileType(path, &kind);
  // The kind stays unknown when sniffing fails, so it can be tested before the result. For kinds
  // other than these two the buffer is not written and the sniffing result is returned.
  if (kind == KX_DOCUMENT_TIFF) return tiffDescription(path, buffer, size);
  if (kind == KX_DOCUMENT_CHART) return documentDescription(path, buffer, size);
  return sniffed;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult ThumbWIN_GetFileDescriptionFromGraph(GraphPtr graph, char* buffer) {
  if (!graph || !buffer) return E00_INVALID_NULL_ARG;
  const String& description = graph->document.description;
  // An empty description succeeds without touching the buffer, so the caller must not take E00_OK
  // to mean that a text was written.
  if (description.empty()) return E00_OK;
  const std::string_view kept = cutAtCharacter(description, kHostTextSize - 1);
  std::memset(buffer, 0, kHostTextSize - 1);
  std::memcpy(buffer, kept.data(), kept.size());
  // The fill above zeroes indices 0 to 254, which terminates a text of up to 254 bytes. Only 255
  // kept bytes reach index 255, which is written here; for shorter descriptions that last byte
  // keeps its old value.
  if (description.size() >= kHostTextSize - 1) buffer[kHostTextSize - 1] = 0;
  return E00_OK;
}

KxResult ThumbWIN_SetFileDescriptionIntoGraph(GraphPtr graph, const char* text) try {
  if (!graph) return E00_INVALID_NULL_ARG;
  graph->document.description.clear();
  graph->document.description.assign(text ? text : "");
  return E00_OK;
} catch (const std::bad_alloc&) {
  // A failed assignment leaves the description empty; the previous text is not restored.
  graph->document.description.clear();
  return E00_MEM_ERROR;
}

// These four ignore their arguments and report success, so nothing is written through the pointers
// passed in.
KxResult ThumbWIN_GetThumbnailFromGraph(GraphPtr, void*) { return E00_OK; }
KxResult ThumbWIN_LoadPICTData(void*, void*) { return E00_OK; }
KxResult ThumbWIN_LoadThumbnail(void*, void*) { return E00_OK; }
KxResult ThumbWIN_UpdateInGraph(GraphPtr, uint16_t, uint16_t) { return E00_OK; }

const char* GetQRVErrText(uint32_t code) {
  if (code == 0) return "QRVERR_SUCCESS";
  // The lower bound keeps the unsigned subtraction below from wrapping. Code 203 gives index 3,
  // "QRVERR_BadAnode"; codes outside the table give an empty text, never null.
  if (code >= kFirstNamedCode && code < kFirstNamedCode + std::size(kErrorNames))
    return kErrorNames[code - kFirstNamedCode];
  return "";
}
