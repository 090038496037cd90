/* The look that every chart of the gallery shares, set through public calls only. A new graph's defaults
 * are plain on purpose; a host sets its own look once, like this. */
#ifndef KX_EXAMPLES_HOUSE_STYLE_H
#define KX_EXAMPLES_HOUSE_STYLE_H

#include <kxsdk/kxsdk.h>

/* The palette's colours, channels from 0 to 65535. */
enum { HOUSE_PALETTE_SIZE = 8 };
extern const uint16_t kHousePalette[HOUSE_PALETTE_SIZE][3];

/* Paints the page white, sets the series colours, the gap between groups, light grid lines, dark axis lines
 * and lines of one pixel, switches label autofit off and hides the titles that the chart does not use. */
void house_style(GraphPtr graph, int seriesCount);

/* Gives each series its palette colour, as house_style does. A series that the chart adds, or one past those
 * given a colour, takes a copy of an earlier series' colour until it gets its own. */
void house_style_colors(GraphPtr graph, int seriesCount);

/* Gives each series of a line chart its palette colour, a line of three pixels and small markers. */
void house_style_lines(GraphPtr graph, int seriesCount);

/* Gives the walls of a 3D chart a pale fill and their grid lines the grid's grey; a nonzero percent makes
 * the risers that share of their cells in each direction, which leaves gaps between them. */
void house_style_3d(GraphPtr graph, int16_t riserPercent);

/* Gives the second value axis the first one's axis line and puts it on the right, ascending: a new graph
 * has it descending, on the left and without a line. */
void house_style_second_axis(GraphPtr graph);

/* Shows or hides one of the titles round the chart (a KX_ATTR_..._SHOWN code). */
void house_show(GraphPtr graph, uint16_t code, int shown);

#endif
