/*
 * Translates between the indexes of the built-in formats and full format records, both ways
 * through one table, kFormats, where a row's position is its index. GetAdvFormat fills a record
 * with the locale's defaults and lays the row over them; SetAdvFormat looks for the first row that
 * agrees with a record. A change to a row therefore alters what is written and what is recognised.
 * Date rows are the exception: they are recognised by an index that stands in the record's
 * category, which is then replaced by the row's own category.
 */
#include "format/format_index.h"

#include <iterator>

#include "platform/locale_table.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Rows from here on are left out of the search in indexOf, so rows that are to be recognised by
// their contents must stand before it.
constexpr int kFirstDateFormat = 49;
// Indexes 55 to 59 have no row, yet GetAdvFormat gives them the general category and the locale's
// defaults.
constexpr int kLastGeneralFormat = 59;
constexpr uint32_t kByThree = 3;

// Thousands and millions: a divisor, and a letter before or behind the number.
struct Scale {
  double divisor;
  std::string_view prefix, suffix;
};

// `matches` compares scales by address, so rows must point to these four objects; an equal Scale
// defined elsewhere would never be found.
constexpr Scale kSuffixK{1e3, "", "K"}, kPrefixK{1e3, "K", ""}, kSuffixM{1e6, "", "M"},
    kPrefixM{1e6, "M", ""};

// By the locale's date order: month first, day first, year first.
using Patterns = std::array<std::string_view, 3>;

// Holds just what differs from the locale's defaults. `decimals` and `grouping` go to the currency
// fields of the record when the category is currency, and to the plain ones otherwise.
struct FormatRow {
  uint32_t category;
  uint32_t decimals = 0;
  uint32_t grouping = 0;
  const Scale* scale = nullptr;
  std::string_view exponent{};
  bool matchesOtherSigns = false;  // The row that a percent sign anywhere but behind the number maps to.
  uint32_t localeDate = 0;         // The locale setting that holds the date pattern.
  Patterns date{};
  Patterns time{};
};

constexpr FormatRow number(uint32_t decimals, uint32_t grouping, const Scale* scale = nullptr) {
  return {KX_FORMAT_NUMBER, decimals, grouping, scale};
}
constexpr FormatRow currency(uint32_t decimals, uint32_t grouping, const Scale* scale = nullptr) {
  return {KX_FORMAT_CURRENCY, decimals, grouping, scale};
}
constexpr FormatRow percent(uint32_t decimals, bool matchesOtherSigns) {
  return {.category = KX_FORMAT_PERCENT, .decimals = decimals, .matchesOtherSigns = matchesOtherSigns};
}
constexpr FormatRow scientific(uint32_t decimals, std::string_view exponent) {
  return {.category = KX_FORMAT_SCIENTIFIC, .decimals = decimals, .exponent = exponent};
}
// One pattern for all three date orders, which is why `matches` can compare with the first alone.
constexpr FormatRow clock(std::string_view pattern) {
  return {.category = KX_FORMAT_TIME, .time = {pattern, pattern, pattern}};
}

// clang-format off
constexpr FormatRow kFormats[] = {
    /*  0 */ {KX_FORMAT_GENERAL},
    /*  1 */ number(0, 0), number(1, 0), number(2, 0), number(0, kByThree), number(0, kByThree),
    /*  6 */ currency(0, 0), currency(2, 0), currency(0, kByThree), currency(2, kByThree),
    /* 10 */ percent(0, false), percent(1, false), percent(2, false),
    /* 13 */ percent(0, true), percent(1, true), percent(2, true),
    /* 16 */ scientific(1, "E"), scientific(2, "E"), scientific(3, "E"),
    /* 19 */ scientific(1, "e"), scientific(2, "e"), scientific(3, "e"),
    /* 22 */ number(0, 0, &kSuffixK), number(2, 0, &kSuffixK),
             number(0, kByThree, &kSuffixK), number(2, kByThree, &kSuffixK),
    /* 26 */ number(0, 0, &kPrefixK), number(2, 0, &kPrefixK),
             number(0, kByThree, &kPrefixK), number(2, kByThree, &kPrefixK),
    /* 30 */ currency(0, 0, &kSuffixK), currency(2, 0, &kSuffixK),
             currency(0, kByThree, &kSuffixK), currency(2, kByThree, &kSuffixK),
    /* 34 */ number(0, 0, &kSuffixM), number(2, 0, &kSuffixM),
             number(0, kByThree, &kSuffixM), number(2, kByThree, &kSuffixM),
    /* 38 */ number(0, 0, &kPrefixM), number(2, 0, &kPrefixM),
             number(0, kByThree, &kPrefixM), number(2, kByThree, &kPrefixM),
    /* 42 */ currency(0, 0, &kSuffixM), currency(2, 0, &kSuffixM),
             currency(0, kByThree, &kSuffixM), currency(2, kByThree, &kSuffixM),
    /* 46 */ clock("hh':'mm tt"), clock("hh':'mm':'ss tt"), clock("HH':'mm"),
    /* 49 */ {.category = KX_FORMAT_DATE, .localeDate = KX_LOCALE_SHORT_DATE},
    /* 50 */ {.category = KX_FORMAT_DATE, .localeDate = KX_LOCALE_LONG_DATE},
    /* 51 */ {.category = KX_FORMAT_DATE, .date = {"MMM yy", "MMM yy", "yy MMM"}},
    /* 52 */ {.category = KX_FORMAT_DATE, .date = {"MMM dd','yy", "dd MMM yy", "yy MMM dd"}},
    /* 53 */ {.category = KX_FORMAT_DATE, .date = {"MMM dd", "dd MMM", "MMM dd"}},
    /* 54 */ {.category = KX_FORMAT_DATE_TIME, .date = {"MMM dd yy ", "dd MMM yy ", "yy MMM dd "},
              .time = {"hh':'mm tt", "HH':'mm", "HH':'mm"}},
};
// clang-format on
static_assert(std::size(kFormats) == kLastBuiltInFormat + 1);

void applyPatterns(const FormatRow& row, AdvFormatStruct& record, const Locale& locale) {
  // A setting that is no number counts as 0, month first. An order outside the three leaves the
  // record's patterns as they are.
  const auto order = wrap<size_t>(parseInteger(localeSetting(locale, KX_LOCALE_DATE_ORDER)).value_or(0));
  if (order < row.date.size()) {
    copyText(record.datePattern, row.date[order]);
    copyText(record.timePattern, row.time[order]);
  }
  // Comes last, to replace the empty date pattern that such a row has just copied.
  if (row.localeDate) copyText(record.datePattern, localeSetting(locale, row.localeDate));
}

void applyRow(const FormatRow& row, AdvFormatStruct& record, uint32_t lcid) {
  record.category = row.category;
  switch (row.category) {
    case KX_FORMAT_GENERAL: break;
    case KX_FORMAT_NUMBER: record.grouping = row.grouping; [[fallthrough]];
    case KX_FORMAT_PERCENT: record.decimals = row.decimals; break;
    case KX_FORMAT_SCIENTIFIC:
      record.decimals = row.decimals;
      copyText(record.exponent, row.exponent);
      break;
    case KX_FORMAT_CURRENCY:
      // The record's plain decimals and grouping keep the locale's values here.
      record.currencyDecimals = row.decimals;
      record.currencyGrouping = row.grouping;
      break;
    default: applyPatterns(row, record, findLocale(lcid));
  }
  // Without a scale, the divisor, prefix and suffix stay as the caller prepared them.
  if (!row.scale) return;
  record.divisor = row.scale->divisor;
  copyText(record.prefix, row.scale->prefix);
  copyText(record.suffix, row.scale->suffix);
}

const Scale* scaleOf(const AdvFormatStruct& record) {
  for (const Scale* scale : {&kSuffixK, &kPrefixK, &kSuffixM, &kPrefixM}) {
    // A prefix counts for numbers alone, as no currency row has one. The letter must come with its
    // divisor: a suffix "K" with 1e6 is no scale and gives null.
    const bool lettered = scale->prefix.empty() ? fieldText(record.suffix) == scale->suffix
                                                : record.category == KX_FORMAT_NUMBER &&
                                                      fieldText(record.prefix) == scale->prefix;
    if (lettered && record.divisor == scale->divisor) return scale;
  }
  return nullptr;
}

// Expects the categories to be equal already, which indexOf checks first. Fields that a row does
// not set, such as the negative order, play no part.
bool matches(const FormatRow& row, const AdvFormatStruct& record) {
  switch (row.category) {
    case KX_FORMAT_NUMBER:
      return record.decimals == row.decimals && record.grouping == row.grouping &&
             scaleOf(record) == row.scale;
    case KX_FORMAT_CURRENCY:
      return record.currencyDecimals == row.decimals && record.currencyGrouping == row.grouping &&
             scaleOf(record) == row.scale;
    case KX_FORMAT_SCIENTIFIC:
      return record.decimals == row.decimals && fieldText(record.exponent) == row.exponent;
    case KX_FORMAT_PERCENT:
      // A sign behind the number leads to rows 10 to 12, and every other setting to rows 13 to 15.
      return record.decimals == row.decimals &&
             (record.percentSign != KX_PERCENT_SIGN_AFTER) == row.matchesOtherSigns;
    case KX_FORMAT_TIME: return fieldText(record.timePattern) == row.time[0];
    default: return true;
  }
}

// Works on a category that may hold an index, so a real category from 49 to 54 would be mistaken
// for one.
bool isDateIndex(uint32_t category) { return category >= kFirstDateFormat && category <= kLastBuiltInFormat; }

// Dates are known by their index alone, never by their patterns.
uint16_t indexOf(const AdvFormatStruct& record, uint16_t whenUnmatched) {
  if (isDateIndex(record.category)) return wrap<uint16_t>(record.category);
  bool categoryHasIndexes = false;
  for (uint16_t index = 0; index < kFirstDateFormat; ++index) {
    if (kFormats[index].category != record.category) continue;
    if (matches(kFormats[index], record)) return index;
    categoryHasIndexes = true;
  }
  // A category with rows but no match keeps the index that the host passed in; a category without
  // rows among those searched gets KX_FORMAT_INDEX_NONE.
  return categoryHasIndexes ? whenUnmatched : uint16_t{KX_FORMAT_INDEX_NONE};
}

}  // namespace

void correctDateCategory(AdvFormatStruct& record) {
  if (isDateIndex(record.category)) record.category = kFormats[record.category].category;
}

}  // namespace kx

using namespace kx;

int16_t GetAdvFormat(uint16_t index, AdvFormatStruct* record, uint32_t lcid) {
  if (!record) return 0;
  // Set before InitAdvFormat, which overwrites every field but this one. A row, if there is one,
  // then brings its own category.
  record->category = index <= kLastGeneralFormat ? KX_FORMAT_GENERAL : KX_FORMAT_OFF;
  InitAdvFormat(record, lcid);
  if (index <= kLastBuiltInFormat) applyRow(kFormats[index], *record, lcid);
  return 0;
}

uint16_t SetAdvFormat(uint16_t* index, AdvFormatStruct* record) {
  if (!index || !record) return KX_FORMAT_INDEX_NONE;
  *index = indexOf(*record, *index);
  // Must follow indexOf: a category of 51 is the sole trace of index 51, and this call overwrites
  // it.
  correctDateCategory(*record);
  return *index;
}
