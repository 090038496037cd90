// The value formatter with its format record: a format code, a locale, a value and the bytes of a record laid
// over the record of the code's format index, through every formatter a label goes through. Each text must
// end within its buffer.
#include <vector>

#include "support/fuzz.h"

namespace {

constexpr uint16_t kFormatIndexes = 60;

// A heap buffer of exactly the size that the formatter is promised, filled so that a missing end shows.
struct Output {
  explicit Output(size_t size) : bytes(size, '\x7f') {}
  char* data() { return bytes.data(); }
  bool ended() const { return std::memchr(bytes.data(), '\0', bytes.size()) != nullptr; }
  std::vector<char> bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::fuzz::startLibrary();
  kx::fuzz::InputReader input(data, size);
  const auto code = input.take<uint16_t>();
  const auto lcid = input.take<uint32_t>();
  const auto value = input.take<double>();
  const auto labelSize = static_cast<uint16_t>(input.take<uint8_t>() + 1);
  AdvFormatStruct record{};
  GetAdvFormat(code % kFormatIndexes, &record, lcid);
  const std::span<const uint8_t> overlay = input.rest();
  std::memcpy(&record, overlay.data(), std::min(overlay.size(), sizeof record));

  {
    AdvFormatStruct copy = record;
    Output out(KX_TEXT_SIZE);
    StdFormat(value, &copy, code, out.data(), lcid);
    KX_FUZZ_CHECK(out.ended());
  }
  for (auto format : {FormatDate, FormatTime, FormatDateTime}) {
    Output out(KX_FORMAT_VALUE_SIZE);
    if (format(value, out.data(), &record, lcid)) KX_FUZZ_CHECK(out.ended());
  }
  {
    const kx::fuzz::Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1, 1);
    SetGraphLocale(chart.get(), lcid);
    AdvFormatStruct copy = record;
    Output out(labelSize);
    FormatLabelValue(chart.get(), value, out.data(), labelSize, 0, code, &copy, 0, 0, 0, 0, nullptr, nullptr);
    KX_FUZZ_CHECK(out.ended());
  }
  {
    AdvFormatStruct copy = record;
    uint16_t index = 0x7777;
    SetAdvFormat(&index, &copy);
    KX_FUZZ_CHECK(index == 0x7777 || index < kFormatIndexes || index == KX_FORMAT_INDEX_NONE);
  }
  return 0;
}
