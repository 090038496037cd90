/*
 * Decides, record by record, what a filtered save writes and what a read accepts. Each filter bit
 * is paired with an ascending table of tags, and a writer's question is put to the tables whose
 * bits are set. A reader does not look at the single bits: it asks only whether the filter is
 * zero.
 */
#include "graph/save_filter.h"

#include <algorithm>
#include <span>

#include "kxsdk/chart_records.h"

namespace kx {
namespace {

using Tags = std::span<const uint16_t>;

// Short forms of other records, which mean nothing in a whole document.
constexpr uint16_t kPartialOnlyTags[] = {6080, 6081, 6083, 6084, 6088, 9021};
// The annotations themselves, which the records of their looks refer to.
constexpr uint16_t kAlwaysWrittenTags[] = {6031, 6032};

constexpr uint16_t kFontTags[] = {6015, 9008, 9024, 9026};
constexpr uint16_t kLineTags[] = {9003};
constexpr uint16_t kLayoutTags[] = {1051, 1056, 1061, 2056, 2057, 2058, 2059, 2060, 2087,  2094, 2101,
                                    2102, 2103, 2104, 2105, 2106, 2118, 2119, 2137, 2138,  2237, 2240,
                                    2245, 2246, 6005, 6007, 6008, 6011, 6012, 6013, 6016,  6019, 6048,
                                    6061, 6068, 6080, 6081, 6083, 6084, 6088, 9006, 12483, 12500};
constexpr uint16_t kColorTags[] = {1013,  6020,  9001,  9002,  9004,  9011,  9018,  9019,  9020,  9023, 10000,
                                   10001, 10002, 10003, 10009, 10011, 10022, 10126, 11006, 11007, 14058};

struct TagGroup {
  uint32_t bit;
  Tags tags;  // ascending
};

constexpr TagGroup kGroups[] = {
    {KX_SAVE_FONTS, kFontTags},
    {KX_SAVE_LINES, kLineTags},
    {KX_SAVE_LAYOUT, kLayoutTags},
    {KX_SAVE_COLORS, kColorTags},
};
static_assert(std::ranges::all_of(kGroups, std::ranges::is_sorted, &TagGroup::tags));

// Binary search needs ascending tags. The assertion above checks the tables in kGroups; the
// partial-only and always-written lists have to be kept in order by hand.
bool holds(Tags tags, uint32_t tag) { return std::ranges::binary_search(tags, tag); }

}  // namespace

bool IsTagInSaveFilter(uint32_t filter, uint32_t tag, DocumentPass pass) {
  if (pass == DocumentPass::reading) return filter != 0 || !holds(kPartialOnlyTags, tag);
  if (filter == 0 || holds(kAlwaysWrittenTags, tag)) return true;
  // A tag in no chosen table is left out: with KX_SAVE_FONTS alone, 9008 is written and 9003 is
  // not.
  return std::ranges::any_of(
      kGroups, [&](const TagGroup& group) { return (filter & group.bit) && holds(group.tags, tag); });
}

}  // namespace kx
