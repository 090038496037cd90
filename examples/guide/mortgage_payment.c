/* The monthly repayment of a mortgage of 250,000 EUR against its interest rate and its term, as a 3D XYZ
 * surface over the rates and terms that a bank's rate sheet offers, at the sizes of a report. Writes
 * mortgage_payment.png, and mortgage_payment_1600x1200, mortgage_payment_800x600 and
 * mortgage_payment_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kTerms = 6, kRates = 11 };

/* The terms in years (a row each) and the yearly rates in percent (a column each), as the sheet lists them:
 * in steps of half a point up to 6 %, then a jump to 7 %. */
static const double kTermYears[kTerms] = {10, 15, 20, 25, 30, 35};
static const double kRatePercent[kRates] = {1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 7.0};

/* The annuity repayment of a month, in euros, for a loan of 250,000 repaid over `years` at `rate` % a year.
 */
static double payment_at(double years, double rate) {
  const double monthly = rate / 1200.0, months = years * 12.0;
  return round(250000.0 * monthly / (1.0 - pow(1.0 + monthly, -months)) * 100.0) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double payments[kTerms * kRates];
  /* Each term is a series of eleven points, (z, x, y): the term, a rate and the repayment. */
  GraphPtr graph = guide_grid_surface("Monthly repayment of a 250,000 EUR mortgage", kTerms, kRates,
                                      kTermYears, kRatePercent, payment_at, payments);
  if (!graph) return 1;
  /* The strip between two terms takes the later term's colour: from a deep red for the short, dear terms
   * to a pale sand for the long ones, by each term's dearest repayment. */
  const RGB16 cheap = {0xEDED, 0xD9D9, 0xA3A3}, dear = {0xA5A5, 0x2A2A, 0x2A2A};
  guide_shade_rows(graph, kTerms, kRates, payments, cheap, dear, 1500.0, 2900.0);
  guide_3d_titles(graph, "Interest rate (% a year)", "Term (years)", "EUR a month");
  const RangeValue rates = {1, {0, 0, 0}, 1.0, 7.0}, terms = {1, {0, 0, 0}, 10.0, 35.0},
                   euros = {1, {0, 0, 0}, 0.0, 3000.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &rates);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &terms);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &euros);
  /* The walls' value lines, grey, and the repayments with thousands separators. */
  const RGB16 grey = {0xB0B0, 0xB0B0, 0xB0B0};
  const uint16_t grouped = 5;
  guide_set(graph, KX_OBJ_WALL3D_Y_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  const uint16_t fromAbove = 1;
  failed |= guide_write_in_view(graph, "mortgage_payment.png", 1, fromAbove);
  failed |=
      sizes_lay_out(graph, 1600, 1200, 1, fromAbove) || sizes_export(graph, "mortgage_payment", 1600, 1200);
  return failed | sizes_finish_in_view(graph, "mortgage_payment", 1, fromAbove);
}
