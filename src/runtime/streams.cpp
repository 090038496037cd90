#include "runtime/streams.h"

#include <cerrno>

#include "platform/files.h"
#include "runtime/numeric.h"
#include "runtime/ram_file.h"
#include "runtime/text.h"

using namespace kx;

namespace {

static_assert(sizeof(IOStream) == 24);
static_assert(KX_SEEK_START == SEEK_SET && KX_SEEK_CURRENT == SEEK_CUR && KX_SEEK_END == SEEK_END);

constexpr int32_t kFailed = -1;
constexpr int16_t kEndOfStream = -1;

// Read by the writer that owns the stream, which knows only that a write fell short.
thread_local int tShortWriteError = 0;

RamFile* ramFileOf(const IOStream* stream) { return stream && stream->isRamFile ? stream->ramFile : nullptr; }
FILE* diskFileOf(const IOStream* stream) { return stream && !stream->isRamFile ? stream->file : nullptr; }

uint32_t seekDiskFile(FILE* file, int32_t offset, int32_t origin) {
  if (!file || origin < KX_SEEK_START || origin > KX_SEEK_END) return KX_IO_FAILED;
  // A mere question must not cost the file its buffer.
  const bool moves = offset != 0 || origin != KX_SEEK_CURRENT;
  if (moves && std::fseek(file, offset, origin) != 0) return KX_IO_FAILED;
  const long position = std::ftell(file);
  return position < 0 ? KX_IO_FAILED : saturate<uint32_t>(position);
}

}  // namespace

int32_t IOopen(IOStream* stream, const char* name, int32_t, uint16_t forWriting) {
  if (!stream) return kFailed;
  if (RamFile* file = XlateRamFileName(name)) {
    *stream = {.isRamFile = 1, .ramFile = file};
    RFrewind(file);
    return 0;
  }
  *stream = {.file = openDiskFile(name, forWriting)};
  return stream->file ? 0 : kFailed;
}

int32_t IOconnect(IOStream* stream, FILE* file) {
  if (!stream) return kFailed;
  *stream = {.file = file};
  return 0;
}

int32_t IOclose(IOStream* stream) {
  if (ramFileOf(stream)) return 0;
  return diskFileOf(stream) && std::fclose(std::exchange(stream->file, nullptr)) == 0 ? 0 : kFailed;
}

int32_t IOread(IOStream* stream, void* buffer, int32_t count) {
  if (!buffer || count <= 0) return 0;
  if (RamFile* file = ramFileOf(stream)) return wrap32(file->read(buffer, count));
  FILE* file = diskFileOf(stream);
  return file ? wrap32(std::fread(buffer, 1, count, file)) : 0;
}

int32_t IOwrite(IOStream* stream, const void* buffer, int32_t count) {
  if (!buffer || count <= 0) return 0;
  if (RamFile* file = ramFileOf(stream)) return file->write(buffer, count) ? count : 0;
  FILE* file = diskFileOf(stream);
  if (!file) return 0;
  const size_t written = std::fwrite(buffer, 1, count, file);
  if (std::cmp_less(written, count)) tShortWriteError = errno;
  return wrap32(written);
}

uint32_t IOseek(IOStream* stream, int32_t offset, int32_t origin) {
  RamFile* file = ramFileOf(stream);
  return file ? file->seek(offset, origin) : seekDiskFile(diskFileOf(stream), offset, origin);
}

uint32_t IOtell(IOStream* stream) { return IOseek(stream, 0, KX_SEEK_CURRENT); }

int16_t IOgetc(IOStream* stream) {
  uint8_t byte = 0;
  return IOread(stream, &byte, 1) == 1 ? int16_t{byte} : kEndOfStream;
}

char* IOgets(IOStream* stream, char* buffer, int32_t size) {
  if (!buffer || size < 1) return nullptr;
  int32_t length = 0;
  for (int32_t taken = 0; taken < size - 1; ++taken) {
    const int16_t byte = IOgetc(stream);
    if (byte == kEndOfStream && length == 0) return nullptr;
    if (byte == kEndOfStream) break;
    if (byte != '\n') buffer[length++] = static_cast<char>(byte);
    if (byte == '\r') break;
  }
  buffer[length] = '\0';
  return buffer;
}

KxResult IOdelete(const char* path) { return deleteDiskFile(path) ? E00_OK : E00_FILE_DELETE_ERROR; }

int kx::lastShortWriteError() { return tShortWriteError; }

ReplacingStream::ReplacingStream(const char* name) : target_(XlateRamFileName(name)) {
  tShortWriteError = 0;
  // A RAM file, and a disk file that can only be written in place, get their contents when they are whole.
  const auto buildApart = [this] {
    built_.reset(AllocRamFile(0));
    return built_ && IOopen(&stream_, GetRamFileName(built_.get()), 0, KX_IO_WRITE) == 0;
  };
  if (target_) {
    open_ = buildApart();
    return;
  }
  open_ = beginReplacement(name, disk_);
  if (open_ && disk_.held >= 0) {
    open_ = buildApart();
  } else if (open_) {
    stream_ = {.file = disk_.file};
  }
}

ReplacingStream::~ReplacingStream() { abandon(); }

void ReplacingStream::abandon() {
  if (!target_) abandonReplacement(disk_);
  stream_ = {};
  open_ = false;
}

Result ReplacingStream::openFailure(Result otherwise) const {
  if ((target_ || disk_.held >= 0) && !built_) return E00_MEM_ERROR;
  if (disk_.refused) return E00_FILE_WRITE_ERROR;
  return isOutOfSpace(disk_.error) ? Result{E00_DISK_FULL} : otherwise;
}

Result ReplacingStream::finish(Result written) {
  if (!open_) return openFailure();
  const auto failure = [&](Result code) {
    const int error = lastShortWriteError() != 0 ? lastShortWriteError() : disk_.error;
    abandon();
    if (code != E00_FILE_WRITE_ERROR) return code;
    if (isOutOfSpace(error)) return Result{E00_DISK_FULL};
    return writtenToMemory(code, memory_);
  };
  if (written != E00_OK) return failure(written);
  if (!target_ && built_) {
    if (!writeHeldFile(disk_, built_->data(), built_->size())) return failure(E00_FILE_WRITE_ERROR);
    abandon();
    return E00_OK;
  }
  if (!target_) {
    const bool placed = commitReplacement(disk_);
    stream_ = {};
    open_ = false;
    return placed ? Result{E00_OK} : failure(E00_FILE_WRITE_ERROR);
  }
  // The whole contents or nothing: a RAM file takes a write whole or not at all.
  RamFile& built = *built_;
  RFrewind(target_);
  if (built.size() != 0 && !target_->write(built.data(), built.size())) return failure(E00_FILE_WRITE_ERROR);
  target_->setSize(built.size());
  abandon();
  return E00_OK;
}

Result kx::GetFileNameFromPath(std::span<char> name, const char* path) {
  if (name.empty() || !path) return E00_INVALID_NULL_ARG;
  copyText(name, fileNameOf(path));
  return E00_OK;
}

Result kx::ReadFileToMemory(void** block, uint32_t* size, FILE* file, uint32_t skip) {
  if (!block || !size) return E00_INVALID_NULL_ARG;
  *block = nullptr;
  *size = 0;
  const auto fileSize = diskFileSize(file);
  if (!fileSize || skip > *fileSize) return E00_FILE_READ_ERROR;
  if (*fileSize > UINT32_MAX) return E00_MEM_ERROR;
  OwnedBlock<> bytes(_SDK_AllocPtr(*fileSize, nullptr, 0));
  if (!bytes) return E00_MEM_ERROR;
  if (skip != 0 && std::fseek(file, skip, SEEK_CUR) != 0) return E00_FILE_READ_ERROR;
  const uint32_t count = wrap<uint32_t>(*fileSize - skip);
  if (std::fread(bytes.get(), 1, count, file) != count) return E00_FILE_READ_ERROR;
  *block = bytes.release();
  *size = count;
  return E00_OK;
}
