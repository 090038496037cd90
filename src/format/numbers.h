// The categories that show a value as a number. Values are finite.
#pragma once

#include <optional>

#include "format/value_text.h"

namespace kx {

ValueText generalText(double value, const AdvFormatStruct& format);
ValueText numberText(double value, const AdvFormatStruct& format);
ValueText scientificText(double value, const AdvFormatStruct& format);
ValueText percentText(double value, const AdvFormatStruct& format);
ValueText currencyText(double value, const AdvFormatStruct& format);

// The value rounded to a whole number, without groups.
ValueText wholeNumberText(double value);

// Nothing when the value is, or comes nearest to, a whole number. `kind` is a KX_FRACTION_ constant.
std::optional<ValueText> fractionText(double value, uint32_t kind);

// Postal codes, personal ids and telephone numbers.
ValueText digitGroupsText(double value, uint32_t category);

}  // namespace kx
