// Day numbers as calendar dates, clock times and texts.
#pragma once

#include "format/value_text.h"
#include "kxsdk/locales.h"

namespace kx {

// Fills the date fields: all 0 before 31 December 1899 (day 0), and never past 31 December 9999.
void SerialToSystemDate(CalendarTime& calendar, double value);

// Fills the time fields, to the nearest second. The last half second of a day gives hour 24.
void SerialToSystemTime(CalendarTime& calendar, double value);

// These fail for a negative value; the dates also for a day past 31 December 9999.
ValueText dateText(double value, const AdvFormatStruct& format, uint32_t lcid);
ValueText timeText(double value, const AdvFormatStruct& format, uint32_t lcid);
ValueText dateTimeText(double value, const AdvFormatStruct& format, uint32_t lcid);

}  // namespace kx
