// Which values an item of each graph type has, and how the data-point format rows choose among them.
#include <algorithm>

#include "data/access/accessor.h"
#include "graph/graph.h"

namespace kx {
namespace {

// Decides which values of an item are present, from two sources: the layout of the graph type,
// which lists the possible values and marks the required ones, and a table of format rows, which
// flags further ones by position. The data look's format number picks the row, and a value is
// present if the layout has it and either source asks for it. The exported functions at the end
// answer questions about a type or graph from the same two sources and treat an unknown type as
// having no values.
constexpr DataFormatRow row(std::initializer_list<int> present) {
  DataFormatRow flags{};
  // Flags keep their positions: {0, 2, 3} sets flags 0, 2 and 3 and leaves flag 1 at 0.
  for (const int k : present) flags[static_cast<size_t>(k)] = 1;
  return flags;
}

// Row 5 is that of data-driven error bars, row 29 the same with a median.
constexpr DataFormatRow kDataFormatTable[kDataFormatRows] = {row({0}),
                                                             row({0, 1}),
                                                             row({0, 1, 2}),
                                                             row({0, 1, 2, 3}),
                                                             row({0, 1, 2, 3, 4}),
                                                             row({0, 2, 3}),
                                                             row({0, 1, 3, 4}),
                                                             row({1, 2}),
                                                             row({1, 2, 3}),
                                                             row({0, 1, 3}),
                                                             row({0, 1, 2, 4}),
                                                             row({0, 1, 2, 5}),
                                                             row({0, 1, 2, 4, 5}),
                                                             row({0, 1, 3, 4}),
                                                             row({0, 1, 3, 5}),
                                                             row({0, 1, 3, 4, 5}),
                                                             row({0, 1, 2, 3, 4}),
                                                             row({0, 1, 2, 3, 5}),
                                                             row({0, 1, 2, 3, 4, 5, 6}),
                                                             row({0, 1, 4}),
                                                             row({0, 1, 3, 4}),
                                                             row({0, 1, 2, 4}),
                                                             row({0, 1, 4, 5}),
                                                             row({0, 1, 3, 4, 5}),
                                                             row({0, 1, 2, 4, 5}),
                                                             row({0, 1, 2, 3, 4, 5}),
                                                             row({0, 1, 4, 5, 6}),
                                                             row({0, 1, 3, 4, 5, 6}),
                                                             row({0, 1, 2, 4, 5, 6}),
                                                             row({0, 2, 3, 4})};

// The bound is tested first, as a row can flag more values than the type has. BindDataLayout
// applies the same rule, and the two must agree, or a value would be reported present without
// having a place.
bool isPresent(const GraphTypeInfo& type, const DLObj& dataLook, size_t k) {
  return k < type.layout.values.size() && (type.layout.values[k].required || dataFormatRow(dataLook)[k]);
}

}  // namespace

// A number outside the table, such as -1 or kDataFormatRows itself, falls back to row 0, where
// value 0 alone is flagged.
const DataFormatRow& dataFormatRow(int row) {
  return kDataFormatTable[row >= 0 && row < kDataFormatRows ? row : 0];
}

// Counts the flags of the format row alone, without looking at the type's layout; row 5 gives 3.
// The flags must be exactly 1 to count.
int CountFormatValues(const DLObj& dataLook) {
  const DataFormatRow& flags = dataFormatRow(dataLook);
  return static_cast<int>(std::count(flags.begin(), flags.end(), 1));
}

// Gives 0 when both types share a layout id, and 1 when the ids differ or either type is unknown.
uint16_t CheckGraphTrans(int16_t a, int16_t b) {
  const GraphTypeInfo* first = findGraphType(a);
  const GraphTypeInfo* second = findGraphType(b);
  return !first || !second || first->layout.id != second->layout.id;
}

}  // namespace kx

using namespace kx;

// The output may be null when the caller only wants to know whether the type exists. For an
// unknown type it is set to 0 along with the error.
KxResult AccGraphInfoBits(uint16_t type, uint32_t* bits) {
  const GraphTypeInfo* info = findGraphType(type);
  if (bits) *bits = info ? info->infoBits : 0;
  return info ? E00_OK : E00_DOMAIN_ERROR;
}

// This is how many values the type can have, present or not, and so the upper bound for the index
// of GetDataPointFormat.
uint16_t GetNbDataPointFormat(GraphPtr graph) {
  const GraphTypeInfo* info = graph ? findGraphType(graph->look.type.nGraphType) : nullptr;
  return info ? static_cast<uint16_t>(info->layout.values.size()) : 0;
}

uint16_t GetDataPointFormat(GraphPtr graph, int16_t k) {
  const GraphTypeInfo* info = graph ? findGraphType(graph->look.type.nGraphType) : nullptr;
  // A negative index must be caught before the cast, which would turn it into a huge one.
  if (!info || k < 0 || !isPresent(*info, graph->dataLook, static_cast<size_t>(k))) return KX_VALUE_ABSENT;
  return info->layout.values[static_cast<size_t>(k)].kind;
}
