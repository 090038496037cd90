/* What a label's number format writes: format codes against format records, for a value below 1 and a large
 * one. Prints each text, and answers 1 unless each reads as the comments say. */
#include <kxsdk/kxsdk.h>
#include <stdio.h>
#include <string.h>

/* Prints what the record, or the code where the record is null, writes of `value`; answers 1 when that is
 * `expected`. */
static int writes(double value, AdvFormatStruct* record, uint16_t code, const char* expected) {
  char text[KX_TEXT_SIZE] = "";
  StdFormat(value, record, code, text, 1033);
  const int same = strcmp(text, expected) == 0;
  printf("%-16s%s\n", text, same ? "" : " (unexpected)");
  return same;
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  int ok = 1;
  /* Code 5 writes thousands separators and no decimals, so that half a nanosecond reads 0; the general
   * format, code 1, writes it, but no separators. */
  ok &= writes(0.5, NULL, 5, "0");
  ok &= writes(150000000, NULL, 5, "150,000,000");
  ok &= writes(0.5, NULL, 1, "0.5");
  ok &= writes(150000000, NULL, 1, "150000000");
  /* A format record groups digits in the number and percent categories alone: a general record takes any
   * grouping and writes no groups. */
  AdvFormatStruct grouped;
  InitAdvFormat(&grouped, 1033);
  grouped.category = KX_FORMAT_GENERAL;
  grouped.grouping = 3;
  ok &= writes(150000000, &grouped, 0, "150000000");
  grouped.category = KX_FORMAT_NUMBER;
  grouped.decimals = 1;
  ok &= writes(0.5, &grouped, 0, "0.5");
  ok &= writes(150000000, &grouped, 0, "150,000,000.0");
  FiniQRVLIB();
  return ok ? 0 : 1;
}
