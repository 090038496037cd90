// The categories that show a value as a number. Values are finite; those of a magnitude above 1e15 show as
// digits and a power of ten in the form of their category.
#pragma once

#include <optional>

#include "format/value_text.h"

namespace kx {

// Whether a value is too large to show as digits alone: beyond 1e15 every category writes it as digits and a
// power of ten.
bool needsPower(double value);

// Whether the general format writes the value as digits and a power of ten: beyond 1e15, or nonzero below
// 1e-13, where its decimals would show no digit.
bool writtenWithPower(double value);

// With `keepDecimals`, as a code that names its decimals asks (a scale's labels take those of its step), a
// value that is not whole shows every one of them, zeros at its end too: "24.90" between "24.88" and
// "24.92". Else, and where it names none, those zeros are left out: the end of a scale stepped by 400 reads
// "1736" for 1735.96.
ValueText generalText(double value, const AdvFormatStruct& format, bool keepDecimals = false);
ValueText scientificText(double value, const AdvFormatStruct& format);
// A number, percentage or amount shown with a power of ten by a format of no decimals takes
// `powerDecimals`, the locale's, so that it keeps its leading digits.
ValueText numberText(double value, const AdvFormatStruct& format, uint32_t powerDecimals);
ValueText percentText(double value, const AdvFormatStruct& format, uint32_t powerDecimals);
ValueText currencyText(double value, const AdvFormatStruct& format, uint32_t powerDecimals);

// `text` with `inserted` after its last digit (at its end when it has none), where a scale letter or a power
// of ten stands with the number.
ValueText withAfterDigits(const ValueText& text, std::string_view inserted);

// The value rounded to a whole number, without groups.
ValueText wholeNumberText(double value);

// Nothing when the value is, or comes nearest to, a whole number. `kind` is a KX_FRACTION_ constant.
std::optional<ValueText> fractionText(double value, uint32_t kind);

// Postal codes, personal ids and telephone numbers.
ValueText digitGroupsText(double value, uint32_t category);

}  // namespace kx
