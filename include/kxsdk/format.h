/** @file
 * Numbers, currencies, fractions, dates and times as text.
 *
 * A format is given by a record (AdvFormatStruct) or by a 16-bit code. A code is a format index of
 * GetAdvFormat plus 1, and 0 is the general format. A code with KX_FORMAT_CODE_HAS_DECIMALS set carries that
 * sum in its low byte and the number of decimals in bits 8 to 11.
 *
 * Dates are day numbers: day 1 is 1 January 1900, that year counts as a leap year, and the fraction is the
 * time of day. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

struct GraphDataInfo;
struct tm;

/** What AdvFormatStruct::category shows a value as. */
enum {
  KX_FORMAT_OFF = 0,     /**< The record does not count; the format code decides. */
  KX_FORMAT_GENERAL = 1, /**< The record's decimals, or two digits of a value they would show as 0. */
  KX_FORMAT_NUMBER = 2,
  KX_FORMAT_SCIENTIFIC = 3,
  KX_FORMAT_PERCENT = 4,
  KX_FORMAT_FRACTION = 5,
  KX_FORMAT_CURRENCY = 6,
  KX_FORMAT_DATE = 7,
  KX_FORMAT_TIME = 8,
  KX_FORMAT_DATE_TIME = 9,
  KX_FORMAT_POSTAL_CODE = 10,      /**< 01234 */
  KX_FORMAT_LONG_POSTAL_CODE = 11, /**< 12345-6789 */
  KX_FORMAT_PERSONAL_ID = 12,      /**< 123-45-6789 */
  KX_FORMAT_TELEPHONE = 13,        /**< (123) 456-7890 */
  KX_FORMAT_AFFIXES_ONLY = 14,     /**< The prefix and the suffix without the value. */
  KX_FORMAT_BLANK = 15             /**< An empty text between the prefix and the suffix. */
};

/** AdvFormatStruct::decimals of a fraction: the digits of its denominator, or a fixed denominator.
 *
 * With 1 to 3 digits the denominators of that many digits are tried from the smallest up (2 to 9, 10 to 99,
 * 100 to 999), each with its nearest numerator (a whole number where that is nearer), and the nearest so far
 * is kept; among equally near ones the smaller denominator. The fraction is not reduced, so that with two
 * digits 0.5 reads 5/10 and 1/3 reads 4/12. The search stops at the first fraction within 1e-5 of the value,
 * which need not be the nearest: 0.999 with three digits reads 990/991, though 998/999 is nearer. A fixed
 * denominator takes the nearest step, a half step going down, and the fraction is not reduced either. */
enum {
  KX_FRACTION_ONE_DIGIT = 1,
  KX_FRACTION_TWO_DIGITS = 2,
  KX_FRACTION_THREE_DIGITS = 3,
  KX_FRACTION_HALVES = 1000,
  KX_FRACTION_QUARTERS = 1001,
  KX_FRACTION_EIGHTHS = 1002,
  KX_FRACTION_TENTHS = 1003,
  KX_FRACTION_HUNDREDTHS = 1004
};

/** AdvFormatStruct::percentSign. */
enum { KX_PERCENT_SIGN_AFTER = 0, KX_PERCENT_SIGN_BEFORE = 1, KX_PERCENT_SIGN_NONE = 2 };

enum {
  /** Format codes from here on are the host's: labels ask its value-format callback. */
  KX_FORMAT_CODE_FIRST_HOST = 60,
  /** Marks a format code that carries its own number of decimals. */
  KX_FORMAT_CODE_HAS_DECIMALS = 0x8000,
  /** The index that SetAdvFormat gives a record whose category has no indexes. */
  KX_FORMAT_INDEX_NONE = 0xFFFF,
  /** The room for a formatted value without its prefix and suffix, terminator included. */
  KX_FORMAT_VALUE_SIZE = 128
};

/** The locale id of a graph that follows the system's default locale. */
#define KX_LOCALE_UNSET 0xFFFFFFFFu

/** A number format (512 bytes). Texts are UTF-8; one that fills its field needs no terminator. */
typedef struct AdvFormatStruct {
  uint32_t category;    /**< KX_FORMAT_... */
  uint32_t leadingZero; /**< 1 gives "0.5", 0 gives ".5". */
  uint32_t decimals;    /**< Digits after the separator; KX_FRACTION_... for a fraction. */
  /** Digits in a group, 0 for no groups, in numbers and percentages only: the general, scientific and
   * fraction formats write no groups whatever it holds, and a currency groups by currencyGrouping. */
  uint32_t grouping;
  uint32_t negativeOrder; /**< 0 "(1)", 1 "-1", 2 "- 1", 3 "1-", 4 "1 -". */
  char exponent[3];       /**< "e" or "E". */
  /** The decimal separator, such as ".". */
  char decimalSeparator[5];
  /** The separator of digit groups, such as ",". */
  char thousandsSeparator[5];
  /** Digits after the separator of a currency. */
  uint32_t currencyDecimals;
  /** Digits in a group of a currency, 0 for no groups. */
  uint32_t currencyGrouping;
  uint32_t negativeCurrencyOrder; /**< 0 to 15: "($1)", "-$1", "$-1", "$1-", "(1$)" and so on. */
  uint32_t positiveCurrencyOrder; /**< 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $". */
  /** The currency symbol, such as "$". */
  char currencySymbol[5];
  /** The decimal separator of a currency. */
  char currencyDecimalSeparator[5];
  /** The separator of digit groups of a currency. */
  char currencyThousandsSeparator[5];
  char timePattern[32]; /**< Of h, hh, H, HH, m, mm, s, ss, t, tt and 'literal text'. */
  char datePattern[32]; /**< Of d to dddd, M to MMMM, y, yy, yyyy and 'literal text'. */
  /** Text put before the value. */
  char prefix[20];
  /** Text put after the value. */
  char suffix[20];
  /** Kept as it is. */
  char storedText1[20];
  char negativeInRed[20]; /**< When it is not empty, labels show negative values in red. */
  /** Kept as it is. */
  char storedText2[20];
  uint16_t percentSign; /**< KX_PERCENT_SIGN_... */
  double divisor;       /**< When above 0, numbers and currencies are divided by it first. */
  uint16_t absolute;    /**< Nonzero drops the sign of a negative value. */
  /** Kept as it is. */
  char storedLongText[256];
} AdvFormatStruct;

/** Writes `value` as text into `out` (KX_TEXT_SIZE bytes) and answers nonzero when the format could show it.
 * A record with a category decides, else `code` does. A number, percentage or currency of a magnitude above
 * 1e15 shows its digits with a power of ten ("2,50e+15 €") in the form of its category; smaller magnitudes
 * round to the record's decimals, but the general format keeps two digits of a nonzero value they would show
 * as 0 ("0.0012"; below 1e-13 "5e-15"). A "K" or "M" suffix with its divisor stands right after the digits.
 * The record takes the separators of `lcid` unless KX_LOCALE_UNSET; a host's format code switches it off. */
KX_API int16_t StdFormat(double value, AdvFormatStruct* record, uint16_t code, char* out, uint32_t lcid);

/** Formats the value of a label into `out`, cut to `size` bytes. A host's format code goes to the
 * value-format callback of `info`, whose answer is the answer; all else goes to StdFormat with the graph's
 * locale. */
KX_API int16_t FormatLabelValue(GraphPtr graph, double value, char* out, uint16_t size, uint16_t unused,
                                uint16_t code, AdvFormatStruct* record, uint16_t objectId, int16_t series,
                                int16_t group, uint32_t extra, struct GraphDataInfo* info, int32_t* context);

/** Gives every field but the category the default of the locale. Answers 0. */
KX_API int16_t InitAdvFormat(AdvFormatStruct* record, uint32_t lcid);

/** Fills the record of a format index: 0 general; 1-5 numbers; 6-9 currencies; 10-15 percentages;
 * 16-21 scientific; 22-33 thousands; 34-45 millions; 46-48 times; 49-53 dates; 54 date and time;
 * 55-59 general; others KX_FORMAT_OFF. Answers 0. */
KX_API int16_t GetAdvFormat(uint16_t index, AdvFormatStruct* record, uint32_t lcid);

/** The reverse of GetAdvFormat: writes the index that matches the record, KX_FORMAT_INDEX_NONE for a category
 * without indexes, and nothing when no index of the category matches. A category of 49 to 54 is taken as that
 * index and replaced by the index's category. Answers `*index`. */
KX_API uint16_t SetAdvFormat(uint16_t* index, AdvFormatStruct* record);

/** Copies `text` to `out` with the first `find` replaced. Answers 1, or 0 when `find` does not occur.
 * `out` needs room for the result and may be `text` itself. */
KX_API int16_t ReplaceString(char* out, const char* text, const char* find, const char* replacement);

/** Writes a day number by the record's date pattern into `out` (KX_FORMAT_VALUE_SIZE bytes).
 * Answers nonzero, or 0 for a negative value or a pattern that gives no text. */
KX_API int16_t FormatDate(double value, char* out, const AdvFormatStruct* record, uint32_t lcid);

/** As FormatDate, with the time of day and the time pattern. */
KX_API int16_t FormatTime(double value, char* out, const AdvFormatStruct* record, uint32_t lcid);

/** As FormatDate, with the time of day by the time pattern directly after the date, nothing between: a record
 * ends its date pattern with a blank, as the date-and-time format code does, or starts its time pattern with
 * one ("ddd" and "HH:mm" write "Tue00:00", "ddd " and "HH:mm" "Tue 00:00"). */
KX_API int16_t FormatDateTime(double value, char* out, const AdvFormatStruct* record, uint32_t lcid);

/** Answers the number whose decimal digits read YYYYMMDDhhmmss. */
KX_API double PackDate(int16_t day, int16_t month, int16_t year, int16_t hour, int16_t minute,
                       int16_t second);

/** Splits a number of PackDate into the fields that are not null, and answers the second. */
KX_API uint16_t UnPackDateTime(uint16_t* day, uint16_t* month, uint16_t* year, uint16_t* hour,
                               uint16_t* minute, uint16_t* second, double packed);

/** Answers the graph's locale id as stored: KX_LOCALE_UNSET until SetGraphLocale is called. */
KX_API uint32_t GetGraphLocale(GraphPtr graph);

/** Chooses the locale of the graph's numbers and dates. Answers the graph. */
KX_API GraphPtr SetGraphLocale(GraphPtr graph, uint32_t lcid);

/** Answers the locale that the graph formats in: the system's default when it has none or is null. */
KX_API uint32_t GetGraphLCID(GraphPtr graph);

/** Keeps a pointer that the library does not use. Answers 0. */
KX_API int16_t SetICUDataCallBack(void* callback);

/** Answers the object that the locale queries below take, which is always null. */
KX_API void* GetLocaleObject(uint32_t lcid);

/** Writes the locale's decimal separator within `size` bytes and answers its length. */
KX_API int32_t GetLocaleDecimalSep(uint32_t lcid, void* locale, char* out, uint32_t size);

/** Writes the locale's thousands separator within `size` bytes and answers its length. */
KX_API int32_t GetLocaleThousandSep(uint32_t lcid, void* locale, char* out, uint32_t size);

/** Writes the locale's currency symbol within `size` bytes and answers its length. */
KX_API int32_t GetLocaleCurrencySymbol(uint32_t lcid, void* locale, char* out, uint32_t size);

/** Writes the locale's decimal separator for money within `size` bytes and answers its length. */
KX_API int32_t GetLocaleMonDecimalSep(uint32_t lcid, void* locale, char* out, uint32_t size);

/** Writes the locale's thousands separator for money within `size` bytes and answers its length. */
KX_API int32_t GetLocaleMonThousandSep(uint32_t lcid, void* locale, char* out, uint32_t size);

/** Writes the full or abbreviated name of the month in the process's current locale and answers its length,
 * or 0 when it does not fit or the month is none. */
KX_API int32_t GetLocaleMonthName(void* locale, uint32_t full, const struct tm* time, char* out,
                                  int32_t size);

/** As GetLocaleMonthName, for the day of the week. */
KX_API int32_t GetLocaleDayName(void* locale, uint32_t full, const struct tm* time, char* out, int32_t size);

/** Gives the record the locale's four separators. */
KX_API void SetLocaleSeparators(AdvFormatStruct* record, uint32_t lcid);

KX_END_DECLS
