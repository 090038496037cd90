/*
 * Copies a number format member by member, guided by a tuple of pointers to members. The type of
 * each member decides at compile time whether it is assigned or goes through the bounded text
 * copy. The graph, the direction and the encoding mode are handed along without affecting the
 * result.
 */
#include "graph/format_copy.h"

#include <cstring>
#include <tuple>
#include <type_traits>

namespace kx {
namespace {

// In the order of the record.
constexpr auto kFormatFields = std::tuple{
    &AdvFormatStruct::category,
    &AdvFormatStruct::leadingZero,
    &AdvFormatStruct::decimals,
    &AdvFormatStruct::grouping,
    &AdvFormatStruct::negativeOrder,
    &AdvFormatStruct::exponent,
    &AdvFormatStruct::decimalSeparator,
    &AdvFormatStruct::thousandsSeparator,
    &AdvFormatStruct::currencyDecimals,
    &AdvFormatStruct::currencyGrouping,
    &AdvFormatStruct::negativeCurrencyOrder,
    &AdvFormatStruct::positiveCurrencyOrder,
    &AdvFormatStruct::currencySymbol,
    &AdvFormatStruct::currencyDecimalSeparator,
    &AdvFormatStruct::currencyThousandsSeparator,
    &AdvFormatStruct::timePattern,
    &AdvFormatStruct::datePattern,
    &AdvFormatStruct::prefix,
    &AdvFormatStruct::suffix,
    &AdvFormatStruct::storedText1,
    &AdvFormatStruct::negativeInRed,
    &AdvFormatStruct::storedText2,
    &AdvFormatStruct::percentSign,
    &AdvFormatStruct::divisor,
    &AdvFormatStruct::absolute,
    &AdvFormatStruct::storedLongText,
};

}  // namespace

void CopyFixedString(const Graph*, char* destination, uint32_t size, const char* source, FormatCopy,
                     int32_t) {
  if (!destination || !source || size == 0) return;
  // Reads no further than size - 1 bytes, so an unterminated source is not overrun: with size 4,
  // "abcd" arrives as "abc".
  const size_t length = strnlen(source, size - 1);
  // memmove allows the two texts to overlap or be the same field.
  std::memmove(destination, source, length);
  destination[length] = '\0';
}

void CopyAdvFormatStruct(const Graph* graph, AdvFormatStruct* destination, const AdvFormatStruct* source,
                         FormatCopy direction, int32_t encodingMode) {
  if (!destination || !source) return;
  const auto copyField = [&](auto field) {
    // Bound as a reference so that a text keeps its array type; as a pointer, sizeof would no
    // longer give the length of the field.
    auto& target = destination->*field;
    const auto& value = source->*field;
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(target)>>) {
      CopyFixedString(graph, target, sizeof target, value, direction, encodingMode);
    } else {
      target = value;
    }
  };
  // Runs through the tuple from first to last. A member that is missing from kFormatFields is not
  // copied, so a new one has to be listed there.
  std::apply([&](auto... fields) { (copyField(fields), ...); }, kFormatFields);
}

}  // namespace kx
