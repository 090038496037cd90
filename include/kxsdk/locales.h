/** @file
 * Locale settings, and the formatting of numbers, money, dates and times, in UTF-8.
 *
 * The library carries its own locales and never reads the process's. An id that it lacks falls back
 * to another region of the same language, and then to KX_LOCALE_DEFAULT.
 *
 * Every function writes at most `outSize` bytes, terminator included, cut at a whole character, and
 * answers the bytes before the terminator. A failure answers 0 and leaves `out` empty. Only the
 * first 255 characters of an input text count, a null text counts as empty, and a result of more
 * than 255 characters is a failure. `flags` is reserved: pass 0.
 */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The locale id of English (United States), used wherever none is set or known. */
enum { KX_LOCALE_DEFAULT = 1033 };

/** The settings that Utf8GetLocaleInfo answers, each as a text. */
enum {
  KX_LOCALE_LIST_SEPARATOR = 12,
  KX_LOCALE_DECIMAL_SEPARATOR = 14,
  KX_LOCALE_THOUSANDS_SEPARATOR = 15,
  KX_LOCALE_GROUPING = 16, /**< "3;0": groups of three digits, repeated */
  KX_LOCALE_DECIMALS = 17,
  KX_LOCALE_LEADING_ZERO = 18,
  KX_LOCALE_CURRENCY_SYMBOL = 20,
  KX_LOCALE_CURRENCY_DECIMAL_SEPARATOR = 22,
  KX_LOCALE_CURRENCY_THOUSANDS_SEPARATOR = 23,
  KX_LOCALE_CURRENCY_GROUPING = 24,
  KX_LOCALE_CURRENCY_DECIMALS = 25,
  KX_LOCALE_CURRENCY_POSITIVE_ORDER = 27,
  KX_LOCALE_CURRENCY_NEGATIVE_ORDER = 28,
  KX_LOCALE_SHORT_DATE = 31,
  KX_LOCALE_LONG_DATE = 32,
  KX_LOCALE_DATE_ORDER = 33, /**< 0 month-day-year, 1 day-month-year, 2 year-month-day */
  KX_LOCALE_NEGATIVE_ORDER = 4112
};

/** How a number is written. */
typedef struct NumberFormat {
  uint32_t decimals;    /**< the number is rounded, or padded with zeros, to this many */
  uint32_t leadingZero; /**< 0 writes ".5", anything else "0.5" */
  uint32_t grouping;    /**< digits in a group; 0 for no groups */
  /** the decimal separator */
  const char* decimalSeparator;
  /** the separator of digit groups */
  const char* thousandsSeparator;
  uint32_t negativeOrder; /**< 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -" */
} NumberFormat;

/** How an amount of money is written. The first five fields are those of NumberFormat. */
typedef struct CurrencyFormat {
  /** as in NumberFormat */
  uint32_t decimals;
  /** as in NumberFormat */
  uint32_t leadingZero;
  /** as in NumberFormat */
  uint32_t grouping;
  /** as in NumberFormat */
  const char* decimalSeparator;
  /** as in NumberFormat */
  const char* thousandsSeparator;
  /**
   * 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1",
   * 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)"
   */
  uint32_t negativeOrder;
  uint32_t positiveOrder; /**< 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $" */
  /** the currency symbol */
  const char* currencySymbol;
} CurrencyFormat;

/** A date and a time of day. The fields are used as given: nothing is derived from the others. */
typedef struct CalendarTime {
  uint16_t year;      /**< 1 to 9999 */
  uint16_t month;     /**< 1 to 12 */
  uint16_t dayOfWeek; /**< 0 Sunday to 6 Saturday */
  uint16_t day;       /**< from 1; February may have 29 in any year */
  uint16_t hour;      /**< 0 to 23 */
  /** 0 to 59 */
  uint16_t minute;
  /** 0 to 59 */
  uint16_t second;
  /** 0 to 999 */
  uint16_t milliseconds;
} CalendarTime;

/** Writes one KX_LOCALE_ setting of a locale. Fails for an unknown setting. */
KX_API uint32_t Utf8GetLocaleInfo(uint32_t localeId, uint32_t setting, char* out, uint32_t outSize);

/**
 * Writes `number`, a text of digits with an optional leading "-" and one optional ".", as `format`
 * says; the locale plays no part. Fails for any other text and for an order out of range.
 */
KX_API uint32_t Utf8GetNumberFormat(uint32_t localeId, uint32_t flags, const char* number,
                                    const NumberFormat* format, char* out, uint32_t outSize);

/** As Utf8GetNumberFormat, with the currency symbol added. */
KX_API uint32_t Utf8GetCurrencyFormat(uint32_t localeId, uint32_t flags, const char* number,
                                      const CurrencyFormat* format, char* out, uint32_t outSize);

/**
 * Writes a date by a picture of d, dd (day), ddd, dddd (its name), M, MM (month), MMM, MMMM (its
 * name), y, yy and yyyy. Text in single quotes and all other characters are copied. Fails for an
 * empty picture or a date out of range; the time fields are ignored.
 */
KX_API uint32_t Utf8GetDateFormat(uint32_t localeId, uint32_t flags, const CalendarTime* date,
                                  const char* picture, char* out, uint32_t outSize);

/**
 * Writes a time by a picture of h, hh (12 hours), H, HH (24 hours), m, mm, s, ss, t and tt (AM or
 * PM). Otherwise as Utf8GetDateFormat; the date fields are ignored.
 */
KX_API uint32_t Utf8GetTimeFormat(uint32_t localeId, uint32_t flags, const CalendarTime* time,
                                  const char* picture, char* out, uint32_t outSize);

KX_END_DECLS
