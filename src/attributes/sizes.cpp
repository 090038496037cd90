// GetAttrSize: a code's rows give its size; the sizes of codes whose rows other classes keep are listed here.
#include "annotate/attributes.h"
#include "attributes/codes.h"

namespace kx {
namespace {

struct SizeRange {
  int16_t first, last;
  uint16_t size;
};

// Codes of the 3D objects and the text class, and those of the 2D and pie classes that have no row yet.
// Codes not listed have one word.
// Codes that the public header does not name, whose sizes hosts may still ask.
constexpr int16_t kUnnamed518 = 518, kUnnamed521 = 521, kUnnamed529 = 529, kUnnamed532 = 532,
                  kUnnamed536 = 536, kUnnamed738 = 738;

constexpr SizeRange kListedSizes[] = {
    {KX_ATTR_STORED_269, KX_ATTR_STORED_269, 8},
    {KX_ATTR_STORED_272, KX_ATTR_STORED_272, 8},
    {KX_ATTR_SERIES_HIDDEN_3D, KX_ATTR_SERIES_HIDDEN_3D, 4},
    {KX_ATTR_SERIES_RISER_KIND_3D, KX_ATTR_SERIES_RISER_KIND_3D, 4},
    {kUnnamed518, kUnnamed518, 8},
    {kUnnamed521, kUnnamed521, 8},
    {kUnnamed529, kUnnamed529, 8},
    {kUnnamed532, kUnnamed532, KX_ATTR_SIZE_UNKNOWN},
    {kUnnamed536, kUnnamed536, 8},
    {kUnnamed738, kUnnamed738, 12},
};

constexpr bool isSizeList(std::span<const SizeRange> ranges) {
  for (size_t i = 0; i < ranges.size(); ++i)
    if (ranges[i].last < ranges[i].first || (i > 0 && ranges[i].first <= ranges[i - 1].last)) return false;
  return true;
}
static_assert(isSizeList(kListedSizes));

uint16_t rowSize(int code) {
  if (const uint16_t size = annotationCodeSize(code)) return size;
  for (const auto table : {commonGraphCodes(), pieCodes(), graph3DCodes()})
    if (const CodeRow* row = findCode(table, code)) return row->size;
  if (const CodeRow* row = findBarCode(code)) return row->size;
  return instanceCodeSize(code);
}

}  // namespace
}  // namespace kx

using namespace kx;

uint16_t GetAttrSize(int16_t code) {
  if (const uint16_t size = rowSize(code)) return size;
  for (const SizeRange& range : kListedSizes)
    if (code >= range.first && code <= range.last) return range.size;
  return sizeof(uint16_t);
}
