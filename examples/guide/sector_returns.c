/* The monthly total return of eleven sectors of a share index and of the whole index over 2025, in percent,
 * as a spectral map of seven bands of 4 points from -14 to 14, the middle band the flat months, each cell
 * labelled with its return, at the sizes of a report. Writes sector_returns.png, and
 * sector_returns_1600x1200, sector_returns_800x600 and sector_returns_320x240 on each device. */
#include "sizes.h"

enum { kSectors = 12, kMonths = 12 };

static const char* const kSectorNames[kSectors] = {"Information Technology",
                                                   "Health Care",
                                                   "Financials",
                                                   "Consumer Discretionary",
                                                   "Communication Services",
                                                   "Industrials",
                                                   "Consumer Staples",
                                                   "Energy",
                                                   "Utilities",
                                                   "Real Estate",
                                                   "Materials",
                                                   "Whole index (cap-weighted)"};
/* Percent, dividends included: Energy lost 11.3 % in April's oil slump and technology gained 12.4 % in
 * November, which the end bands take in. */
static const double kReturns[kSectors * kMonths] = {
    3.1,  -2.4, -6.8, 5.9,   7.2,  4.1,  2.2,  -1.9, 3.6,  -0.8, 12.4, 1.7,  /* Information Technology */
    1.2,  0.8,  -1.5, -3.9,  2.1,  -0.4, 1.9,  2.6,  -2.2, 0.3,  1.4,  -0.9, /* Health Care */
    2.4,  1.1,  -4.2, -2.6,  3.8,  2.9,  1.6,  0.7,  -0.5, 2.2,  3.1,  1.8,  /* Financials */
    1.8,  -3.5, -7.1, 4.4,   6.1,  2.7,  3.3,  -2.8, 2.4,  -1.6, 6.9,  2.9,  /* Consumer Discretionary */
    4.6,  -1.2, -5.3, 3.9,   5.5,  3.4,  1.1,  0.4,  4.8,  -2.1, 4.2,  0.6,  /* Communication Services */
    1.5,  0.3,  -3.8, -1.4,  4.7,  2.2,  2.8,  -0.6, 1.3,  0.9,  2.5,  1.1,  /* Industrials */
    0.4,  1.6,  0.9,  -0.7,  -1.1, 0.5,  -0.3, 1.2,  -1.8, 0.6,  0.2,  1.0,  /* Consumer Staples */
    -2.3, 0.7,  -4.9, -11.3, 1.8,  6.4,  2.1,  -3.1, 5.2,  -2.7, -1.4, 3.3,  /* Energy */
    0.9,  2.1,  1.4,  -0.2,  -2.5, 1.3,  3.6,  2.0,  -1.1, 4.1,  -0.6, -1.9, /* Utilities */
    -1.6, 2.8,  -3.1, -5.6,  2.3,  1.0,  -0.9, 3.4,  1.8,  -4.0, 1.5,  0.8,  /* Real Estate */
    0.6,  1.9,  -5.5, -2.9,  3.2,  1.4,  0.8,  -1.7, 2.9,  -1.2, 2.0,  0.5,  /* Materials */
    2.2,  -0.9, -5.1, 1.8,   4.9,  2.6,  1.9,  -0.6, 2.3,  -0.7, 5.8,  1.3,  /* Whole index */
};

/* Seven bands of 4 points: reds for the losses, a pale band from -2 to 2 for the flat months, greens for the
 * gains. */
static const RGB16 kBandColors[7] = {
    {0xB2B2, 0x1818, 0x2B2B}, {0xE0E0, 0x6A6A, 0x5A5A}, {0xF6F6, 0xBFBF, 0xA8A8}, {0xF2F2, 0xF0F0, 0xDEDE},
    {0xB5B5, 0xDEDE, 0xB0B0}, {0x5A5A, 0xAEAE, 0x6161}, {0x1A1A, 0x6E6E, 0x3838}};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Monthly total return by sector, 2025 (%)", kSectors, kMonths, kReturns,
                               kSectorNames, kGuideMonths, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* The scale marks every band's edge: seven steps of 4 points. */
  int failed = guide_stepped_bands(graph, 7, kBandColors, -14.0, 14.0, 4.0);
  /* Each cell's return with one decimal (code 3). */
  const uint16_t values = 1, oneDecimal = 3;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &oneDecimal) != 1;
  sizes_axis_titles(graph, "Month", "Sector");
  failed |= guide_write(graph, "sector_returns.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "sector_returns", 1600, 1200);
  return failed | sizes_finish(graph, "sector_returns", 0);
}
