/* A brickmaker's share over six weeks of trading, each day's high, low and opening price in pence as a
 * high-low line with the open's tick on its left, and the shares traded in a pane below. With the pane every
 * high-low variant reads five columns a day, high, low, open, close and volume, and draws the close's tick
 * too, which this chart leaves out. Writes brickworks_share.png, and brickworks_share_800x600 and _320x240 on
 * each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 30, kColumns = 5 };

static const char* const kShare[] = {"Marlpit Brick Holdings (MBH)"};

int main(void) {
  if (!guide_start()) return 1;
  /* The trading days from Monday 2 November 2026, five a week, each named "d MMM" on its Monday. */
  double trades[kColumns * kDays];
  const char* labels[kColumns * kDays];
  char names[kDays / 5][KX_FORMAT_VALUE_SIZE];
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  int failed = 0;
  unsigned seed = 1102u;
  double close = 212.0;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double move = ((seed >> 8 & 0xFFFF) / 65535.0 - 0.5) * 0.05;
    const double open = close, next = close * (1.0 + move), range = 0.004 + (seed >> 24) / 255.0 * 0.012;
    double* day = trades + kColumns * d;
    day[0] = round(fmax(open, next) * (1.0 + range) * 10.0) / 10.0; /* high */
    day[1] = round(fmin(open, next) * (1.0 - range) * 10.0) / 10.0; /* low */
    day[2] = round(open * 10.0) / 10.0;                             /* open */
    day[3] = round(next * 10.0) / 10.0;                             /* close: read, and not drawn here */
    day[4] = round(80.0 + 2600.0 * fabs(move));                     /* thousand shares traded */
    close = next;
    for (int k = 0; k < kColumns; ++k) labels[kColumns * d + k] = "";
    if (d % 5 == 0) {
      failed |= FormatDate(guide_day_number(2026, 11, 2) + 7 * (d / 5), names[d / 5], &dayMonth, 1033) == 0;
      labels[kColumns * d] = names[d / 5];
    }
  }
  GraphPtr graph =
      guide_chart("Marlpit Brick Holdings, daily high, low and open (pence)", 1, kColumns * kDays, trades,
                  kShare, labels, KX_VARIANT_HILO_OPEN_DUAL_AXIS_STOCK);
  if (!graph) return 1;
  guide_series_lines(graph, 1);
  const int16_t ticks = 1;
  const RangeValue pence = {1, {0, 0, 0}, 200.0, 230.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_STYLE, &ticks) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &pence) != 1;
  /* The pane reads the fifth column of every day; the close before it is drawn unless it is left out. */
  const uint16_t withVolume = 16, upward = 0, noClose = 0, solid = 0;
  const StockPaneValue volume = {1, 3, "Shares traded (thousand)"};
  const AxisPanesValue panes = {{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &withVolume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_PANE2, &volume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_AXIS_PANES, &panes) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_SHOW_CLOSE, &noClose) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward);
  const RGB16 bars = {0x9A9A, 0xAEAE, 0xC4C4};
  guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_AREA_COLOR, &bars);
  guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_COLOR, &bars);
  guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_DASH, &solid);
  failed |= guide_write(graph, "brickworks_share.png", 0);
  return failed | sizes_finish(graph, "brickworks_share", 0);
}
