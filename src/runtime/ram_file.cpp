#include "runtime/ram_file.h"

#include <algorithm>
#include <cinttypes>
#include <mutex>

#include "runtime/text.h"

namespace kx {
namespace {

constexpr std::string_view kNamePrefix = "**RAM**";
constexpr uint64_t kCapacityStep = 2048;
constexpr uint64_t kDefaultCapacity = 16384;
constexpr uint64_t kLargestRegularGrowth = 524288;
constexpr uint64_t kLargestCapacity = UINT32_MAX;

constexpr uint64_t roundedUpToStep(uint64_t size) {
  return (size + kCapacityStep - 1) / kCapacityStep * kCapacityStep;
}

constexpr uint64_t growthFor(uint64_t capacity, uint64_t count) {
  const uint64_t regular = std::min(roundedUpToStep(2 * capacity) - capacity, kLargestRegularGrowth);
  return count > regular ? roundedUpToStep(count + 1) : regular;
}

// The live RAM files, chained by the hash of their address. Entering one needs no memory and cannot fail.
struct RegistryBucket {
  std::mutex lock;
  RamFile* first = nullptr;
};

RegistryBucket& bucketOf(uintptr_t address) {
  constexpr size_t kBucketCount = 251;
  static constinit RegistryBucket buckets[kBucketCount];
  return buckets[address % kBucketCount];
}

uintptr_t addressOf(const RamFile* file) { return reinterpret_cast<uintptr_t>(file); }

}  // namespace

RamFile::RamFile(void* buffer, uint32_t capacity)
    : start_(static_cast<uint8_t*>(buffer)), capacity_(buffer ? capacity : 0) {
  std::snprintf(name_, sizeof name_, "%s%016" PRIXPTR, kNamePrefix.data(), addressOf(this));
  RegistryBucket& bucket = bucketOf(addressOf(this));
  const std::lock_guard guard(bucket.lock);
  nextRegistered_ = std::exchange(bucket.first, this);
}

RamFile::RamFile(uint32_t capacity) : RamFile(nullptr, 0) {
  if (!resizeBuffer(capacity)) throw std::bad_alloc();
  capacity_ = capacity;
}

RamFile::~RamFile() {
  RegistryBucket& bucket = bucketOf(addressOf(this));
  const std::lock_guard guard(bucket.lock);
  RamFile** link = &bucket.first;
  while (*link != this) link = &(*link)->nextRegistered_;
  *link = nextRegistered_;
}

RamFile* RamFile::find(const char* name) {
  const std::string_view text = textOrEmpty(name);
  if (!text.starts_with(kNamePrefix)) return nullptr;
  uintptr_t address = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + kNamePrefix.size(), end, address, 16).ptr != end) return nullptr;
  RegistryBucket& bucket = bucketOf(address);
  const std::lock_guard guard(bucket.lock);
  RamFile* file = bucket.first;
  while (file && addressOf(file) != address) file = file->nextRegistered_;
  return file;
}

void RamFile::setSize(uint32_t size) { size_ = std::min(size, capacity_); }

uint32_t RamFile::read(void* target, uint32_t count) {
  if (position_ >= size_) return 0;
  count = std::min(count, size_ - position_);
  std::memmove(target, start_ + position_, count);
  position_ += count;
  return count;
}

bool RamFile::write(const void* source, uint32_t count) {
  if (count == 0) return true;
  if (count > capacity_ - position_) {
    // Bytes of our own buffer move with it.
    const auto from = reinterpret_cast<uintptr_t>(source), start = reinterpret_cast<uintptr_t>(start_);
    const bool ours = owned_ && from >= start && from - start < capacity_;
    if (!grow(count)) return false;
    if (ours) source = start_ + (from - start);
  }
  // The gap in a caller's buffer holds the caller's bytes; in ours it would hold old heap contents.
  if (owned_ && position_ > size_) std::memset(start_ + size_, 0, position_ - size_);
  std::memmove(start_ + position_, source, count);
  position_ += count;
  size_ = std::max(size_, position_);
  return true;
}

uint32_t RamFile::seek(int32_t offset, int32_t origin) {
  if (origin < KX_SEEK_START || origin > KX_SEEK_END) return KX_IO_FAILED;
  const int64_t origins[] = {0, position_, size_};
  const int64_t target = origins[origin] + offset;
  if (target < 0 || target > capacity_) return KX_IO_FAILED;
  return position_ = static_cast<uint32_t>(target);
}

void* RamFile::releaseContents() {
  if (!owned_) return start_;
  if (size_ == 0) return nullptr;
  resizeBuffer(size_);  // A buffer that cannot shrink is still good.
  return owned_.release();
}

bool RamFile::grow(uint32_t count) {
  if (!owned_ || count > kLargestCapacity - position_) return false;
  const uint64_t capacity = std::min(capacity_ + growthFor(capacity_, count), kLargestCapacity);
  const uint64_t reserve = std::clamp(uint64_t{2} * capacity_, capacity, kLargestCapacity);
  if (capacity > SizeOfPtr(start_) && !resizeBuffer(reserve) && !resizeBuffer(capacity)) return false;
  capacity_ = static_cast<uint32_t>(capacity);
  return true;
}

bool RamFile::resizeBuffer(uint64_t size) {
  void* block = _SDK_ReAllocPtr(owned_.get(), size, nullptr, 0);
  if (!block) return false;
  static_cast<void>(owned_.release());
  owned_.reset(start_ = static_cast<uint8_t*>(block));
  return true;
}

}  // namespace kx

using namespace kx;

RamFile* AllocRamFile(uint32_t size) try {
  const uint64_t capacity = size == 0 ? kDefaultCapacity : roundedUpToStep(size) + kCapacityStep;
  return capacity > kLargestCapacity ? nullptr
                                     : makeOwned<RamFile>(static_cast<uint32_t>(capacity)).release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

RamFile* CreateRamFile_FixedBuffer(void* buffer, uint32_t size) try {
  return makeOwned<RamFile>(buffer, size).release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void FreeRamFile(RamFile* file) { const Owned<RamFile> owned(file); }

void FreeRamFilePreservingBuffer(RamFile* file, void** buffer, uint32_t* size) {
  const Owned<RamFile> owned(file);
  void* contents = file ? file->releaseContents() : nullptr;
  if (buffer) *buffer = contents;
  if (size) *size = file ? file->size() : 0;
}

void* GetRamFileBuffer(const RamFile* file) { return file ? file->data() : nullptr; }
const char* GetRamFileName(const RamFile* file) { return file ? file->name() : nullptr; }
RamFile* XlateRamFileName(const char* name) { return RamFile::find(name); }

void SetRamFileSize(RamFile* file, uint32_t size) {
  if (file) file->setSize(size);
}

void RFrewind(RamFile* file) { RFseek(file, 0, KX_SEEK_START); }

uint16_t RFgetc(RamFile* file) {
  uint8_t byte = 0;
  return file && file->read(&byte, 1) ? byte : UINT16_MAX;
}

uint32_t RFseek(RamFile* file, int32_t offset, int32_t origin) {
  return file ? file->seek(offset, origin) : KX_IO_FAILED;
}

uint32_t RFwrite(RamFile* file, const void* source, int32_t count) {
  return file && count >= 0 && (source || count == 0) && file->write(source, count) ? 0 : KX_IO_FAILED;
}
