// TIFF headers and directories, in either byte order, with the five basic field types.
#include "document/tiff_directory.h"

#include <algorithm>
#include <cstring>

#include "runtime/byte_order.h"
#include "runtime/result.h"

namespace kx {

namespace {

// Reads a TIFF stream into one tag-sorted list of entries and builds such a list for writing.
// Reading takes the byte-order marker first, since it decides whether later values are swapped to
// the host's order, then follows the chain of directories; the tag readers search the sorted list
// and fetch values on demand, reading the header first if that has not been done. Writing runs the
// other way: values go out as entries are added, moving a shared data position forward, and the
// header and directory come last, once their positions are known. Output is in the host's byte
// order, so nothing is swapped there.
constexpr uint16_t kLittleEndian = 0x4949, kBigEndian = 0x4D4D, kMagic = 42;
constexpr uint16_t kStripOffsetsTag = 273;
constexpr uint32_t kChunkBytes = 32768;
constexpr uint32_t kInlineBytes = 4;
constexpr uint32_t kEntryBytes = 12;

// Reverses the bytes of every unit; from the last unit back when the destination starts inside the source.
template <size_t unit>
void swapUnits(void* destination, const void* source, size_t count) {
  // The count is in bytes, not units, and a remainder shorter than a unit is left alone: 7 bytes
  // in units of 2 swap three pairs and skip the last byte.
  if (!destination || !source) return;
  auto* to = static_cast<uint8_t*>(destination);
  const auto* from = static_cast<const uint8_t*>(source);
  const size_t units = count / unit;
  // With the destination 2 bytes past the source, going forwards would overwrite the second unit
  // before it was read. Equal pointers go forwards, which works because a unit is copied out
  // before its place is written.
  const bool backwards = to > from && to < from + count;
  for (size_t k = 0; k < units; ++k) {
    const size_t at = (backwards ? units - 1 - k : k) * unit;
    uint8_t bytes[unit];
    std::memcpy(bytes, from + at, unit);
    for (size_t b = 0; b < unit; ++b) to[at + b] = bytes[unit - 1 - b];
  }
}

Result readRaw(TiffInputInfo& info, void* target, uint32_t count) {
  if (count == 0) return E00_OK;
  // A short read counts as a failure, so callers get either the full count or an error.
  return IOread(info.stream, target, static_cast<int32_t>(count)) == static_cast<int32_t>(count)
             ? E00_OK
             : E00_FILE_READ_ERROR;
}

// Goes through Tiff_ReadData for the swap, so info.swap must be set before the first call.
Result readShort(TiffInputInfo& info, uint16_t& value) {
  return Tiff_ReadData(&info, KX_TIFF_SHORT, 1, &value);
}
Result readLong(TiffInputInfo& info, uint32_t& value) {
  return Tiff_ReadData(&info, KX_TIFF_LONG, 1, &value);
}

Result seekTo(IOStream* stream, uint32_t offset) {
  // The seek takes a signed 32-bit position; a larger offset would turn negative in the cast.
  if (offset > static_cast<uint32_t>(INT32_MAX)) return E00_FILE_SEEK_ERROR;
  return IOseek(stream, static_cast<int32_t>(offset), KX_SEEK_START) == offset ? E00_OK : E00_FILE_SEEK_ERROR;
}

// The stream's length; its position is kept.
uint64_t streamLength(IOStream* stream) {
  const uint32_t at = IOtell(stream);
  const uint32_t end = IOseek(stream, 0, KX_SEEK_END);
  if (at != KX_IO_FAILED) IOseek(stream, static_cast<int32_t>(at), KX_SEEK_START);
  // A failed seek counts as an empty stream, which makes the callers' bounds checks refuse the
  // read.
  return end == KX_IO_FAILED ? 0 : end;
}

Result readDirectories(TiffInputInfo& info) {
  uint16_t order = 0;
  // Read raw because the swap flag is not known yet. Both markers consist of two equal bytes, so
  // they read the same on either kind of host.
  KX_TRY(readRaw(info, &order, sizeof order));
  info.byteOrder = order;
  info.swap = order != Tiff_GetByteOrder();
  KX_TRY(readShort(info, info.magic));
  if ((order != kLittleEndian && order != kBigEndian) || info.magic != kMagic) return ETF_FORMAT_ERROR;
  KX_TRY(readLong(info, info.firstDirectory));
  // The entries of a real file lie in bytes of their own, so directories that overlap to hold more of them
  // than the file has room for are refused, as is a chain that comes back to a directory and would never
  // end. Both are found in time that grows with the file, not with its square.
  const uint64_t length = streamLength(info.stream);
  const uint64_t room = length / kEntryBytes;
  // One bit for each byte position in the file: a directory at offset 13 is bit 5 of byte 1.
  Vector<uint8_t> visited(length / 8 + 1);
  // The offset is replaced at the end of the loop by the link that follows the entries; a link of
  // zero ends the chain.
  for (uint32_t offset = info.firstDirectory; offset != 0;) {
    if (offset >= length) return E00_FILE_READ_ERROR;
    const auto bit = static_cast<uint8_t>(1u << (offset % 8));
    if (visited[offset / 8] & bit) return ETF_FORMAT_ERROR;
    visited[offset / 8] |= bit;
    KX_TRY(seekTo(info.stream, offset));
    uint16_t count = 0;
    // A directory takes 2 bytes of count, 12 per entry and 4 of link, so one at offset 8 with 3
    // entries ends at 50. The sum is made in 64 bits so that it cannot wrap.
    KX_TRY(readShort(info, count));
    // A directory cut by the end of the file fails as a read; one that fits but overlaps others to hold
    // more entries than the file has room for is no TIFF file.
    if (offset + uint64_t{2} + uint64_t{kEntryBytes} * count + 4 > length) return E00_FILE_READ_ERROR;
    if (info.entries.size() + count > room) return ETF_FORMAT_ERROR;
    reserveFor(info.entries, count);
    for (uint16_t k = 0; k < count; ++k) {
      TiffDirEntry entry{};
      KX_TRY(Tiff_ReadDirEntry(&info, &entry));
      info.entries.push_back(entry);
    }
    KX_TRY(readLong(info, offset));
  }
  // The entries of all directories share one list. A stable sort keeps equal tags in the order
  // read, so a lookup finds the one from the earliest directory in the chain.
  std::stable_sort(info.entries.begin(), info.entries.end(),
                   [](const TiffDirEntry& a, const TiffDirEntry& b) { return a.tag < b.tag; });
  return E00_OK;
}

Result writeRaw(TiffOutputInfo& info, const void* data, uint32_t count) {
  if (count == 0) return E00_OK;
  if (count > static_cast<uint32_t>(INT32_MAX)) return E00_DISK_FULL;
  return IOwrite(info.stream, data, static_cast<int32_t>(count)) == static_cast<int32_t>(count)
             ? E00_OK
             : E00_DISK_FULL;
}

// Zero marks a type outside the five; callers take it to mean that there are no values to read or
// write.
uint16_t writtenSize(uint16_t type) {
  switch (type) {
    case KX_TIFF_BYTE:
    case KX_TIFF_ASCII: return 1;
    case KX_TIFF_SHORT: return 2;
    case KX_TIFF_LONG: return 4;
    case KX_TIFF_RATIONAL: return 8;
    default: return 0;
  }
}

}  // namespace

}  // namespace kx

using namespace kx;

uint16_t Tiff_GetByteOrder(void) {
  if constexpr (std::endian::native == std::endian::little) return kLittleEndian;
  if constexpr (std::endian::native == std::endian::big) return kBigEndian;
  return 0;
}

// As in the two functions below, the count is in bytes, and the destination may be the source
// itself.
void Tiff_SwapBytes(void* destination, const void* source, uint16_t count) {
  swapUnits<2>(destination, source, count);
}
void Tiff_SwapWords(void* destination, const void* source, uint16_t count) {
  swapUnits<4>(destination, source, count);
}
void Tiff_SwapDoubles(void* destination, const void* source, uint16_t count) {
  swapUnits<8>(destination, source, count);
}

int32_t Tiff_CompareTags(const void* first, const void* second) {
  const uint16_t a = static_cast<const TiffDirEntry*>(first)->tag;
  const uint16_t b = static_cast<const TiffDirEntry*>(second)->tag;
  return a < b ? -1 : a > b ? 1 : 0;
}

uint16_t Tiff_TypeSize(uint16_t type) { return writtenSize(type); }

// The caller owns the result and gives it back through Tiff_FreeInputInfo. Nothing is read from
// the stream here.
TiffInputInfo* Tiff_AllocInputInfo(IOStream* stream) try {
  Owned<TiffInputInfo> info = makeOwned<TiffInputInfo>();
  info->stream = stream;
  info->entries.reserve(32);
  return info.release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void Tiff_FreeInputInfo(TiffInputInfo* info) { Owned<TiffInputInfo> released(info); }

// Reading starts where the stream stands, so it must be at the header. On failure the list is left
// empty and headerRead stays 0, so no half-read directory can be searched.
KxResult Tiff_ReadHeader(TiffInputInfo* info) try {
  if (!info || !info->stream) return E00_INVALID_NULL_ARG;
  info->headerRead = 0;
  info->entries.clear();
  const Result result = readDirectories(*info);
  if (result) {
    info->entries.clear();
    return result;
  }
  info->headerRead = 1;
  return E00_OK;
} catch (const std::bad_alloc&) {
  info->entries.clear();
  return E00_MEM_ERROR;
}

// Consumes 12 bytes for an entry of whatever type, which leaves the stream at the next one. The
// last four hold either the values or their position in the file, and type and count decide which,
// and so how they are swapped.
KxResult Tiff_ReadDirEntry(TiffInputInfo* info, TiffDirEntry* entry) {
  if (!info || !entry) return E00_INVALID_NULL_ARG;
  KX_TRY(readShort(*info, entry->tag));
  KX_TRY(readShort(*info, entry->type));
  KX_TRY(readLong(*info, entry->count));
  const uint16_t type = entry->type;
  if ((type == KX_TIFF_BYTE || type == KX_TIFF_ASCII) && entry->count <= 4)
    return readRaw(*info, entry->field.bytes, 4);
  // Two shorts are read even for a count of 1, to use up the field. They must be swapped one by
  // one: a big-endian 00 05 00 00 gives 5 in the first short, where a swap as one long would leave
  // 0 there on a little-endian host.
  if (type == KX_TIFF_SHORT && entry->count <= 2)
    return Tiff_ReadData(info, KX_TIFF_SHORT, 2, entry->field.shorts);
  // For a single LONG this is the value itself; for values too big for the field it is their file
  // position.
  if (type >= KX_TIFF_BYTE && type <= KX_TIFF_RATIONAL) return readLong(*info, entry->field.offset);
  // The unit of an unknown type is not known, so its bytes stay as they are in the file.
  return readRaw(*info, entry->field.bytes, 4);
}

// The binary search relies on the sort done by the header read. The pointer leads into the list
// and is good until the header is read again.
TiffDirEntry* Tiff_FindEntry(TiffInputInfo* info, uint16_t tag) {
  if (!info) return nullptr;
  auto& entries = info->entries;
  const auto found = std::lower_bound(entries.begin(), entries.end(), tag,
                                      [](const TiffDirEntry& entry, uint16_t t) { return entry.tag < t; });
  return found != entries.end() && found->tag == tag ? &*found : nullptr;
}

KxResult Tiff_ReadData(TiffInputInfo* info, uint16_t type, uint16_t count, void* destination) {
  if (!info) return E00_INVALID_NULL_ARG;
  const uint32_t bytes = uint32_t{Tiff_TypeSize(type)} * count;
  // An unknown type or a zero count succeeds without touching the destination, which may then be
  // null.
  if (bytes == 0) return E00_OK;
  if (!destination) return E00_INVALID_NULL_ARG;
  KX_TRY(readRaw(*info, destination, bytes));
  if (!info->swap) return E00_OK;
  // Calls the template directly because the byte count can exceed the 16 bits the exported swap
  // functions take: 65535 shorts are 131070 bytes.
  switch (type) {
    case KX_TIFF_SHORT: swapUnits<2>(destination, destination, bytes); break;
    case KX_TIFF_LONG: swapUnits<4>(destination, destination, bytes); break;
    case KX_TIFF_RATIONAL: swapUnits<8>(destination, destination, bytes); break;
    default: break;
  }
  return E00_OK;
}

KxResult Tiff_ReadHugeData(TiffInputInfo* info, uint16_t type, uint32_t count, void* destination) {
  if (!info) return E00_INVALID_NULL_ARG;
  const uint16_t size = Tiff_TypeSize(type);
  if (size == 0) return E00_OK;
  // Whole elements per chunk, at most 32768, so the count fits the 16 bits of Tiff_ReadData. 40000
  // shorts are read as 16384, 16384 and 7232.
  const uint32_t chunk = kChunkBytes / size;
  auto* at = static_cast<uint8_t*>(destination);
  for (uint32_t done = 0; done < count;) {
    const uint32_t now = std::min(chunk, count - done);
    KX_TRY(Tiff_ReadData(info, type, static_cast<uint16_t>(now), at));
    at += uint64_t{now} * size;
    done += now;
  }
  return E00_OK;
}

// With *buffer null, a block is allocated and handed to the caller with its size in bytes.
// Otherwise the caller's buffer is filled up to *size bytes, and *size is left as it was.
KxResult Tiff_ReadArrayTag(TiffInputInfo* info, uint16_t tag, void** buffer, uint32_t* size) try {
  if (!info || !buffer || !size) return E00_INVALID_NULL_ARG;
  if (!info->headerRead) KX_TRY(Tiff_ReadHeader(info));
  const TiffDirEntry* entry = Tiff_FindEntry(info, tag);
  if (!entry) return ETF_TAG_NOT_FOUND;
  const uint16_t elementSize = Tiff_TypeSize(entry->type);
  const uint64_t whole = uint64_t{elementSize} * entry->count;
  uint64_t elements = elementSize ? entry->count : 0;
  // Cuts to whole elements: four LONGs into a 10-byte buffer give two, or 8 bytes. The division is
  // sound because *size can be below whole only if the element size is not zero.
  if (*buffer && *size < whole) elements = *size / elementSize;
  const uint64_t bytes = elements * elementSize;
  // Judged by the tag's full size, not the cut one: 16 bytes of values cut to 4 still lie
  // elsewhere in the file, and the field holds their position.
  const bool inlineValues = whole <= kInlineBytes;
  if (!inlineValues && bytes > 0) {
    // Nothing is allocated or read that the file cannot hold.
    if (entry->field.offset + bytes > streamLength(info->stream)) return E00_FILE_READ_ERROR;
  }
  OwnedBlock<uint8_t> made;
  void* target = *buffer;
  if (!target) {
    if (bytes > UINT32_MAX) return E00_FILE_READ_ERROR;
    // At least one byte is requested, so a tag without values also gets a block. The local owner
    // frees it if the seek or read fails, and the caller's pointer and size stay unchanged.
    made.reset(static_cast<uint8_t*>(allocateBlock(std::max<uint64_t>(bytes, 1))));
    target = made.get();
  }
  if (inlineValues) {
    // The values are already in the host's order, since Tiff_ReadDirEntry swapped them by type.
    std::memcpy(target, entry->field.bytes, std::min<uint64_t>(bytes, kInlineBytes));
  } else if (bytes > 0) {
    KX_TRY(seekTo(info->stream, entry->field.offset));
    KX_TRY(Tiff_ReadHugeData(info, entry->type, static_cast<uint32_t>(elements), target));
  }
  if (made) {
    *size = static_cast<uint32_t>(bytes);
    *buffer = made.release();
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Serves tags with one SHORT or LONG, whose value lies in the entry itself; arrays go through
// Tiff_ReadArrayTag.
KxResult Tiff_ReadScalarTag(TiffInputInfo* info, uint16_t tag, uint32_t* value) {
  if (!info || !value) return E00_INVALID_NULL_ARG;
  if (!info->headerRead) KX_TRY(Tiff_ReadHeader(info));
  const TiffDirEntry* entry = Tiff_FindEntry(info, tag);
  if (!entry) return ETF_TAG_NOT_FOUND;
  *value = entry->type == KX_TIFF_SHORT ? entry->field.shorts[0] : entry->field.offset;
  return E00_OK;
}

TiffOutputInfo* Tiff_AllocOutputInfo(IOStream* stream) try {
  if (!stream) return nullptr;
  Owned<TiffOutputInfo> info = makeOwned<TiffOutputInfo>();
  info->stream = stream;
  info->entries.reserve(32);
  const uint32_t at = IOtell(stream);
  info->headerPosition = at == KX_IO_FAILED ? 0 : at;
  // Leaves 8 bytes for the header, which Tiff_WriteDir fills in at the end.
  info->dataPosition = info->headerPosition + 8;
  info->byteOrder = Tiff_GetByteOrder();
  return info.release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void Tiff_FreeOutputInfo(TiffOutputInfo* info) { Owned<TiffOutputInfo> released(info); }

// Appends at the data position and reports where the data began. The position moves on only after
// success, so a later write goes over the remains of a failed one.
KxResult Tiff_WriteData(TiffOutputInfo* info, const void* data, uint32_t count, uint32_t* offset) {
  if (!info || (!data && count)) return E00_INVALID_NULL_ARG;
  KX_TRY(seekTo(info->stream, info->dataPosition));
  KX_TRY(writeRaw(*info, data, count));
  // TIFF wants values at even offsets. Five bytes written at 8 get a zero at 13, and the next data
  // starts at 14.
  if (count % 2) {
    const uint8_t zero = 0;
    KX_TRY(writeRaw(*info, &zero, 1));
  }
  if (offset) *offset = info->dataPosition;
  const uint32_t at = IOtell(info->stream);
  if (at == KX_IO_FAILED) return E00_FILE_SEEK_ERROR;
  info->dataPosition = at;
  return E00_OK;
}

KxResult Tiff_WriteEntryValue(TiffOutputInfo* info, TiffDirEntry* entry, uint16_t size, const void* values) {
  if (!info || !entry) return E00_INVALID_NULL_ARG;
  const uint64_t bytes = uint64_t{size} * entry->count;
  if (bytes && !values) return E00_INVALID_NULL_ARG;
  // Two shorts fill the field exactly and stay in the entry; three make 6 bytes, which go to the
  // data area with their position stored instead.
  if (bytes > kInlineBytes) {
    if (bytes > UINT32_MAX) return E00_RANGE_ERROR;
    return Tiff_WriteData(info, values, static_cast<uint32_t>(bytes), &entry->field.offset);
  }
  // Clears the field first, so the bytes that a short value leaves unused are zero in the file.
  entry->field.offset = 0;
  if (bytes) std::memcpy(entry->field.bytes, values, bytes);
  return E00_OK;
}

KxResult Tiff_WriteEntry(TiffOutputInfo* info, uint16_t tag, uint16_t type, uint32_t count,
                         const void* values) try {
  if (!info) return E00_INVALID_NULL_ARG;
  info->entries.push_back(TiffDirEntry{.tag = tag, .type = type, .count = count, .field = {}});
  const uint16_t size = writtenSize(type);
  // An entry of unknown type stays in the list with a zero field, and its values are not looked
  // at.
  if (size == 0) return E00_OK;
  const Result result = Tiff_WriteEntryValue(info, &info->entries.back(), size, values);
  // Takes the entry back out, so the directory does not list a tag whose values were not stored.
  if (result) info->entries.pop_back();
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult Tiff_WriteImageData(TiffOutputInfo* info, const void* data, uint16_t width, uint16_t height) {
  if (!info) return E00_INVALID_NULL_ARG;
  uint32_t offset = 0;
  // Width is in bytes per row, and the image forms a single strip. It is written before its tag
  // because the tag's value is the offset this call returns.
  KX_TRY(Tiff_WriteData(info, data, uint32_t{width} * height, &offset));
  return Tiff_WriteEntry(info, kStripOffsetsTag, KX_TIFF_LONG, 1, &offset);
}

// Call it after the last value is written: the directory goes at the data position, which is not
// moved on, so later data would overwrite it.
KxResult Tiff_WriteDir(TiffOutputInfo* info) {
  if (!info) return E00_INVALID_NULL_ARG;
  if (info->entries.size() > UINT16_MAX) return E00_RANGE_ERROR;
  // TIFF requires entries in ascending tag order; equal tags keep the order in which they were
  // added.
  std::stable_sort(info->entries.begin(), info->entries.end(),
                   [](const TiffDirEntry& a, const TiffDirEntry& b) { return a.tag < b.tag; });
  KX_TRY(seekTo(info->stream, info->headerPosition));
  info->firstDirectory = info->dataPosition;
  uint8_t header[8];
  std::memcpy(header, &info->byteOrder, 2);
  std::memcpy(header + 2, &info->magic, 2);
  std::memcpy(header + 4, &info->firstDirectory, 4);
  KX_TRY(writeRaw(*info, header, sizeof header));
  KX_TRY(seekTo(info->stream, info->dataPosition));
  const auto count = static_cast<uint16_t>(info->entries.size());
  KX_TRY(writeRaw(*info, &count, sizeof count));
  // Entries go out as they lie in memory, so TiffDirEntry must match the 12-byte file layout
  // without padding.
  KX_TRY(writeRaw(*info, info->entries.data(), static_cast<uint32_t>(count * sizeof(TiffDirEntry))));
  // A zero link marks this as the last directory, which is where the reading loop stops.
  const uint32_t next = 0;
  return writeRaw(*info, &next, sizeof next);
}
