// The kind of a chart file by its first bytes, and the two texts that older TIFF-based chart files carry.
#include <cstring>
#include <string_view>

#include "document/loader.h"
#include "document/tiff_directory.h"
#include "runtime/streams.h"

namespace kx::doc {

namespace {

constexpr size_t kSniffBytes = 7;
// Tag 270 is ImageDescription in the TIFF standard; 49153 lies in the range that TIFF leaves to
// private tags.
constexpr uint16_t kDescriptionTag = 270, kMasterNameTag = 49153;

struct KindByBytes {
  std::string_view bytes;
  uint16_t kind;
};
// The seven-byte kinds come before the two-byte ones.
constexpr KindByBytes kKinds[] = {{"TIFFGRA", KX_DOCUMENT_CHART},
                                  {"TIFFCAN", KX_DOCUMENT_CANVAS},
                                  {"ZMKGRAP", KX_DOCUMENT_OLDER_CHART},
                                  {"MM", KX_DOCUMENT_TIFF},
                                  {"II", KX_DOCUMENT_TIFF}};

KxResult readTiffText(TiffInputInfo* info, uint16_t tag, char* buffer, uint16_t size) {
  if (!info || !buffer) return E00_INVALID_NULL_ARG;
  // Emptied first, so that a read that stores nothing leaves an empty text; a buffer of size 0 is
  // not touched.
  if (size) buffer[0] = 0;
  // The tag reader takes the addresses of the pointer and the length, so it gets local copies of
  // both.
  void* target = buffer;
  uint32_t length = size;
  return Tiff_ReadArrayTag(info, tag, &target, &length);
}

}  // namespace

uint16_t ClassifyDocumentBytes(std::span<const char, 7> bytes) {
  // A NUL ends the compared text, as it would end a string.
  const std::string_view text(bytes.data(), strnlen(bytes.data(), bytes.size()));
  for (const KindByBytes& known : kKinds) {
    // A text shorter than the known bytes is compared whole and cannot match. A little-endian TIFF
    // starts with "II*" and a NUL: the text is "II*", which fails against the seven-byte kinds,
    // and its first two bytes then match "II".
    const std::string_view compared = text.substr(0, std::min(text.size(), known.bytes.size()));
    if (compared == known.bytes) return known.kind;
  }
  return KX_DOCUMENT_UNKNOWN;
}

}  // namespace kx::doc

using namespace kx;

// Reads from where the stream stands but on success leaves it at offset 0, so a caller whose
// document starts elsewhere must seek back itself, as loadChartKind does. A stream with fewer than
// seven bytes left is a read error, and the kind stays unknown on every failure.
KxResult SniffGraphStreamType(IOStream* stream, uint16_t* kind) {
  if (!stream || !kind) return E00_INVALID_NULL_ARG;
  *kind = KX_DOCUMENT_UNKNOWN;
  char bytes[doc::kSniffBytes] = {};
  if (IOread(stream, bytes, doc::kSniffBytes) != doc::kSniffBytes) return E00_FILE_READ_ERROR;
  if (IOseek(stream, 0, KX_SEEK_START) == KX_IO_FAILED) return E00_FILE_SEEK_ERROR;
  *kind = doc::ClassifyDocumentBytes(bytes);
  return E00_OK;
}

KxResult SniffGraphFileType(const char* path, uint16_t* kind) {
  if (!path || !kind) return E00_INVALID_NULL_ARG;
  *kind = KX_DOCUMENT_UNKNOWN;
  OpenStream file(path, KX_IO_READ);
  if (!file) return -1;
  return SniffGraphStreamType(file.get(), kind);
}

// The text may come back without a terminator when it fills the buffer; tiffDescription adds one
// after this call.
KxResult Vokt_ReadDescription(TiffInputInfo* info, char* buffer, uint16_t size) {
  return doc::readTiffText(info, doc::kDescriptionTag, buffer, size);
}

KxResult Vokt_ReadMasterName(TiffInputInfo* info, char* buffer, uint16_t size) {
  return doc::readTiffText(info, doc::kMasterNameTag, buffer, size);
}

// Both succeed without touching the graph or the file, so success does not show that anything was
// read or written.
KxResult Vokt_ReadGraph(TiffInputInfo*, GraphPtr, uint32_t) { return E00_OK; }
KxResult Vokt_WriteGraph(TiffOutputInfo*, GraphPtr, uint32_t) { return E00_OK; }
