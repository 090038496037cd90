// Nested groups: the sizes of their levels, linear member indexes, and the labels of levels and members.
#include <algorithm>
#include <cstring>

#include "data/access/accessor.h"
#include "data/host_callbacks.h"
#include "data/sheet/cell_text.h"
#include "data/sheet/graph_sheet.h"

namespace kx {
namespace {

// Answers the host's group index of the current group: its label line on the sheet, from the first group.
uint16_t hostGroupIndex(const DataAccessor& acc) {
  const bool sent = !isPulled(acc);
  const Cell origin = sent ? kStandardLocation.dataFirst : Cell{0, 0};
  const int line =
      acc.seriesInColumns ? acc.groupLabel.row - origin.row : acc.groupLabel.column - origin.column;
  return static_cast<uint16_t>(line);
}

// The current level counts only up to here.
constexpr int kMostCurrentLevel = KX_MAX_GROUP_LEVELS - 1;

uint16_t memberAt(const uint16_t* members, int level) { return members ? members[level - 1] : 0; }

}  // namespace

// A count from a host or a file: at most the levels that the arrays have.
int AccNumDims(const DataAccessor& acc) {
  return std::clamp<int>(hostOf(acc).levelCount, 0, KX_MAX_GROUP_LEVELS);
}

// A level outside 1 to the count, or without sizes, has size 0.
int AccGetDimSize(const DataAccessor& acc, int level) {
  const uint16_t* sizes = hostOf(acc).levelSizes;
  return sizes && level >= 1 && level <= AccNumDims(acc) ? sizes[level - 1] : 0;
}

int AccGetCurDim(const DataAccessor& acc) { return acc.level; }

Result AccSetCurDim(DataAccessor& acc, uint16_t level) {
  acc.level = level;
  return E00_OK;
}

int AccGetCurDimSize(const DataAccessor& acc) {
  return acc.level >= 1 && acc.level <= kMostCurrentLevel ? AccGetDimSize(acc, acc.level) : 0;
}

// In 16 bits, as hosts count.
uint16_t SumDims(const DataAccessor& acc, int fromLevel, int toLevel) {
  if (fromLevel < toLevel) return 1;
  uint16_t product = 1;
  for (int level = fromLevel; level >= toLevel; --level)
    product = static_cast<uint16_t>(product * AccGetDimSize(acc, level));
  return product;
}

uint16_t AccMDProductBelow(const DataAccessor& acc) { return SumDims(acc, AccNumDims(acc), acc.level); }

// From 1.
uint16_t AccMDMemberIndex(const DataAccessor& acc) {
  const uint16_t* members = hostOf(acc).currentMembers;
  if (!members) return 1;
  const int current = acc.level;
  if (current < 1 || current > AccNumDims(acc)) return 0;
  uint16_t index = 0;
  for (int n = AccNumDims(acc); n > current; --n)
    index = static_cast<uint16_t>(index + (memberAt(members, n) - 1) * SumDims(acc, n - 1, current));
  return static_cast<uint16_t>(index + memberAt(members, current));
}

uint16_t AccMDCountBelow(const DataAccessor& acc) {
  const uint16_t* inUse = hostOf(acc).membersInUse;
  if (!inUse) return AccMDProductBelow(acc);
  const int current = acc.level;
  if (current < 1 || current > AccNumDims(acc)) return 0;
  uint16_t product = 1;
  for (int n = AccNumDims(acc); n > current; --n)
    product = static_cast<uint16_t>(product * memberAt(inUse, n));
  const int size = AccGetDimSize(acc, current);
  return static_cast<uint16_t>(product * size - size + memberAt(inUse, current));
}

bool IsTesmarMDData(const DataAccessor& acc) { return AccNumDims(acc) >= 1 && hostOf(acc).levelInfo; }

Result AccTesmarMDInfo(const DataAccessor& acc, GroupLevelInfo* record, uint16_t) {
  if (!record) return EAC_NULLITEM;
  const GraphDataInfo& host = hostOf(acc);
  const uint16_t group = hostGroupIndex(acc);
  const bool given = host.levelInfoByCount ? host.levelInfoByCount(group, record, host.levelCount) != 0
                     : host.levelInfo      ? host.levelInfo(group, record, hostUserData(host), nullptr) != 0
                                           : false;
  char* text = record->levels[0].text;
  text[KX_TEXT_SIZE - 1] = '\0';
  if (!given) return EAC_NULLITEM;
  TruncateString(acc.groupTruncation.length, text, acc.groupTruncation.suffix);
  return E00_OK;
}

// The host writes a whole record, whatever it is told.
Result AccTesmarMDBaseGroupsItemAsString(const DataAccessor& acc, char* text, uint16_t, void* extra) {
  text[0] = '\0';
  const GraphDataInfo& host = hostOf(acc);
  GroupLevelInfo record{};
  if (!host.levelInfo || !host.levelInfo(hostGroupIndex(acc), &record, hostUserData(host), extra))
    return EAC_NULLITEM;
  std::memcpy(text, record.levels[0].text, KX_TEXT_SIZE - 1);
  text[KX_TEXT_SIZE - 1] = '\0';
  return E00_OK;
}

// The host is asked for the level as a negative row: level 1 is 65535.
Result AccMDGroupsItemAsString(const DataAccessor& acc, char* text, uint16_t, uint32_t lcid) {
  text[0] = '\0';
  if (isPulled(acc)) {
    const bool given = askLabel(hostOf(acc), acc.groupLabel.column, -acc.level, text);
    return given && text[0] ? E00_OK : EAC_NULLITEM;
  }
  const PageId page = pageIdOf(acc, acc.groupLabel.page);
  if (page && CellPos{acc.groupLabel.row, acc.groupLabel.column}.onSheet())
    GetCellAsFormattedString(&acc.dataLook->formatList, page, acc.groupLabel.row, acc.groupLabel.column, text,
                             lcid);
  return text[0] ? E00_OK : EAC_NULLITEM;
}

// Answers 1 when a text was produced.
int AccMDCellAsString(const DataAccessor& acc, uint16_t* members, char* text, uint16_t, uint32_t lcid) {
  text[0] = '\0';
  const GraphDataInfo& host = hostOf(acc);
  if (isPulled(acc)) {
    return askText(text, [&] {
      return host.getMemberLabel &&
             host.getMemberLabel(members, acc.level, text, KX_TEXT_SIZE, hostUserData(host)) != 0;
    });
  }
  const std::optional<CellPos> at = locateMemberLabel(host, acc.level, members);
  const PageId page = pageIdOf(acc, acc.groupLabel.page);
  if (!at || !page) return 0;
  GetCellAsFormattedString(&acc.dataLook->formatList, page, at->row, at->column, text, lcid);
  return text[0] != '\0';
}

}  // namespace kx
