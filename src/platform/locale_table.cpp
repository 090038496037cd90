/*
 * Keeps the separators, currency rules, date pictures and calendar names of a set of locales as
 * compile-time constants, and answers questions about them. findLocale turns a locale id into a
 * row of the table, falling back until it has one, and localeSetting reads a single setting of
 * such a row as text. Each row points to the calendar names of its language, which writeDate uses
 * for months and weekdays. Nothing here is built or changed at run time, so the lookups need no
 * set-up and may run on several threads at once.
 */
#include "platform/locale_table.h"

namespace kx {
namespace {

// Names, separators and symbols follow the Unicode CLDR.

constexpr CalendarNames kEnglish{
    .months = {"January", "February", "March", "April", "May", "June", "July", "August", "September",
               "October", "November", "December"},
    .shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    .days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    .shortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

// Differs from the English names only in "Sept"; the other lists are taken from kEnglish, so a
// change there shows here too.
constexpr CalendarNames kBritish{
    .months = kEnglish.months,
    .shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"},
    .days = kEnglish.days,
    .shortDays = kEnglish.shortDays,
};

// The place of a name is its index: writeDate takes month - 1, and dayOfWeek 0 picks the first
// day, here Sonntag. A list begun with Monday would shift the weekdays by one.
constexpr CalendarNames kGerman{
    .months = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
               "November", "Dezember"},
    .shortMonths = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
    .days = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    .shortDays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
};

// The full stops belong to the short names, and names that are not cut, such as "mars" and "août",
// have none. Nothing adds or removes a stop when a date is written.
constexpr CalendarNames kFrench{
    .months = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
               "octobre", "novembre", "décembre"},
    .shortMonths = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.",
                    "déc."},
    .days = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    .shortDays = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
};

// Short names differ in length, as "sept" beside "ago" shows, so "MMM" promises no fixed width.
constexpr CalendarNames kSpanish{
    .months = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
               "octubre", "noviembre", "diciembre"},
    .shortMonths = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
    .days = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
    .shortDays = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"},
};

// Names are copied into a date as they stand here, without a change of case, so a long date begins
// with a small letter, as in "lunedì 4 marzo 2024".
constexpr CalendarNames kItalian{
    .months = {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
               "ottobre", "novembre", "dicembre"},
    .shortMonths = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
    .days = {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
    .shortDays = {"dom", "lun", "mar", "mer", "gio", "ven", "sab"},
};

// The long date of this locale quotes its "de". Unquoted, the d would be taken for the day number.
constexpr CalendarNames kPortuguese{
    .months = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro",
               "outubro", "novembro", "dezembro"},
    .shortMonths = {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.", "jul.", "ago.", "set.", "out.", "nov.",
                    "dez."},
    .days = {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira",
             "sábado"},
    .shortDays = {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."},
};

// The short form of "maart" is "mrt", not its first three letters, so short names cannot be cut
// from the full ones.
constexpr CalendarNames kDutch{
    .months = {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
               "oktober", "november", "december"},
    .shortMonths = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
    .days = {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"},
    .shortDays = {"zo", "ma", "di", "wo", "do", "vr", "za"},
};

// Letters such as ö and å take two bytes in UTF-8, so the byte length of a name is not its count
// of characters.
constexpr CalendarNames kSwedish{
    .months = {"januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti", "september",
               "oktober", "november", "december"},
    .shortMonths = {"jan.", "feb.", "mars", "apr.", "maj", "juni", "juli", "aug.", "sep.", "okt.", "nov.",
                    "dec."},
    .days = {"söndag", "måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag"},
    .shortDays = {"sön", "mån", "tis", "ons", "tors", "fre", "lör"},
};

// Has a second list of full months for dates that show the day: "d MMMM yyyy" gives "1 stycznia
// 2024", while "MMMM yyyy" gives "styczeń 2024". fullMonthNames tests only the first entry of that
// list, so it has to be filled whole or left out.
constexpr CalendarNames kPolish{
    .months = {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień", "wrzesień",
               "październik", "listopad", "grudzień"},
    .monthsAfterDay = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia",
                       "września", "października", "listopada", "grudnia"},
    .shortMonths = {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"},
    .days = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"},
    .shortDays = {"niedz.", "pon.", "wt.", "śr.", "czw.", "pt.", "sob."},
};

// Full months have two forms here as well, "март" alone and "5 марта" after a day. "MMM" takes the
// one short list in both cases.
constexpr CalendarNames kRussian{
    .months = {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь",
               "ноябрь", "декабрь"},
    .monthsAfterDay = {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября",
                       "октября", "ноября", "декабря"},
    .shortMonths = {"янв.", "февр.", "март", "апр.", "май", "июнь", "июль", "авг.", "сент.", "окт.", "нояб.",
                    "дек."},
    .days = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
    .shortDays = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"},
};

// The month names already contain 月, so a picture that puts 月 after the month needs the number
// "M", as this locale's long date does: 5 March 2024, a Tuesday, becomes 2024年3月5日火曜日. With "MMMM"
// the sign would appear twice.
constexpr CalendarNames kJapanese{
    .months = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    .shortMonths = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    .days = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
    .shortDays = {"日", "月", "火", "水", "木", "金", "土"},
};

// Full months are spelled with Chinese numerals and short ones with digits, so "MMMM" gives 三月
// where "MMM" gives 3月.
constexpr CalendarNames kChinese{
    .months = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月",
               "十二月"},
    .shortMonths = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    .days = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
    .shortDays = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
};

// Also for French, whose narrow no-break space many fonts lack.
constexpr std::string_view kNoBreakSpace = "\u00A0";

// The default locale comes first. Each row has: id; the list, decimal and thousands separators; the
// currency's symbol, decimals, positive and negative order; date order; then patterns and names.
// clang-format off
constexpr Locale kLocales[] = {
    {1033, ",", ".", ",", "$", "2", "0", "0", "0",
     "M/d/yyyy", "dddd, MMMM d, yyyy", "AM", "PM", &kEnglish},
    {2057, ",", ".", ",", "£", "2", "0", "1", "1",
     "dd/MM/yyyy", "dddd, d MMMM yyyy", "am", "pm", &kBritish},
    {1031, ";", ",", ".", "€", "2", "3", "8", "1",
     "dd.MM.yyyy", "dddd, d. MMMM yyyy", "AM", "PM", &kGerman},
    {1036, ";", ",", kNoBreakSpace, "€", "2", "3", "8", "1",
     "dd/MM/yyyy", "dddd d MMMM yyyy", "AM", "PM", &kFrench},
    {3082, ";", ",", ".", "€", "2", "3", "8", "1",
     "d/M/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "a.\u00A0m.", "p.\u00A0m.", &kSpanish},
    {1040, ";", ",", ".", "€", "2", "3", "8", "1",
     "dd/MM/yyyy", "dddd d MMMM yyyy", "AM", "PM", &kItalian},
    {1046, ";", ",", ".", "R$", "2", "2", "9", "1",
     "dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "AM", "PM", &kPortuguese},
    {1043, ";", ",", ".", "€", "2", "2", "12", "1",
     "dd-MM-yyyy", "dddd d MMMM yyyy", "a.m.", "p.m.", &kDutch},
    {1053, ";", ",", kNoBreakSpace, "kr", "2", "3", "8", "2",
     "yyyy-MM-dd", "dddd d MMMM yyyy", "fm", "em", &kSwedish},
    {1045, ";", ",", kNoBreakSpace, "zł", "2", "3", "8", "1",
     "d.MM.yyyy", "dddd, d MMMM yyyy", "AM", "PM", &kPolish},
    {1049, ";", ",", kNoBreakSpace, "₽", "2", "3", "8", "1",
     "dd.MM.yyyy", "dddd, d MMMM yyyy 'г.'", "AM", "PM", &kRussian},
    {1041, ",", ".", ",", "￥", "0", "0", "1", "2",
     "yyyy/MM/dd", "yyyy年M月d日dddd", "午前", "午後", &kJapanese},
    {2052, ",", ".", ",", "¥", "2", "0", "1", "2",
     "yyyy/M/d", "yyyy年M月d日dddd", "上午", "下午", &kChinese},
};
// clang-format on

// An id holds, from its low end, 10 bits of language, 6 of region, and a sort order.
constexpr uint32_t kLanguageBits = 0x3FF;
// Leaves out the sort order above the low 16 bits, so 66567 (0x10407) is matched as 1031 (0x407).
constexpr uint32_t kLanguageAndRegionBits = 0xFFFF;

}  // namespace

// Always answers a row of the constant table, so the reference stays good and needs no check for
// null.
const Locale& findLocale(uint32_t id) {
  // The first pass must go through all rows before the language alone is compared. Otherwise 2057
  // would stop at 1033, which stands earlier and has the same language bits, 9. The second pass
  // takes the first row of a language: 3081 gets 1033, and 2055 gets 1031.
  for (const uint32_t bits : {kLanguageAndRegionBits, kLanguageBits}) {
    for (const Locale& locale : kLocales) {
      if ((locale.id & bits) == (id & bits)) return locale;
    }
  }
  // Reached when no row shares the language, as for 1032, whose language bits are 8.
  return kLocales[0];
}

// Numbers are answered as text too. The views point to constant data, so they outlive the call and
// need no copy.
std::string_view localeSetting(const Locale& locale, uint32_t setting) {
  switch (setting) {
    case KX_LOCALE_LIST_SEPARATOR: return locale.listSeparator;
    case KX_LOCALE_DECIMAL_SEPARATOR:
    // Money shares its separators with plain numbers, because a row holds just one of each.
    case KX_LOCALE_CURRENCY_DECIMAL_SEPARATOR: return locale.decimalSeparator;
    case KX_LOCALE_THOUSANDS_SEPARATOR:
    case KX_LOCALE_CURRENCY_THOUSANDS_SEPARATOR: return locale.thousandsSeparator;
    case KX_LOCALE_GROUPING:
    case KX_LOCALE_CURRENCY_GROUPING: return "3;0";
    // Fixed for plain numbers in all locales. The decimals of money come from the row instead, and
    // are "0" for 1041.
    case KX_LOCALE_DECIMALS: return "2";
    case KX_LOCALE_LEADING_ZERO:
    case KX_LOCALE_NEGATIVE_ORDER: return "1";
    case KX_LOCALE_CURRENCY_SYMBOL: return locale.currencySymbol;
    case KX_LOCALE_CURRENCY_DECIMALS: return locale.currencyDecimals;
    // As writeCurrency's positiveOrder, "3" selects the layout "1 $", so 5 is written "5 €"; "0"
    // gives "$5".
    case KX_LOCALE_CURRENCY_POSITIVE_ORDER: return locale.currencyPositiveOrder;
    // Counts in a list of its own, not that of the positive order: "8" selects "-1 $" and gives
    // "-5 €", while the "12" of 1043 selects "$ -1" and gives "€ -5".
    case KX_LOCALE_CURRENCY_NEGATIVE_ORDER: return locale.currencyNegativeOrder;
    case KX_LOCALE_SHORT_DATE: return locale.shortDate;
    case KX_LOCALE_LONG_DATE: return locale.longDate;
    // Has to agree with the row's short date: in the table "0" goes with the month first, "1" with
    // the day first and "2" with the year first. Change the two together.
    case KX_LOCALE_DATE_ORDER: return locale.dateOrder;
    // Takes any setting that has no case above, so an unknown number is answered like the others
    // and raises no error.
    default: return "";
  }
}

}  // namespace kx
