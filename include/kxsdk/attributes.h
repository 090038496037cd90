/** @file
 * The attribute codes: every setting of a chart by number. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/chart_records.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/instances.h"
#include "kxsdk/objects.h"
#include "kxsdk/selection.h"

/** Each comment gives the form of the value, what it belongs to, and its meaning. */
enum {
  /** none; item (annotation; object 1024 to 1046, series id = annotation id), set only. Accepted by an
   * annotation; changes nothing. */
  KX_ATTR_ANNOTATION_IGNORED = -1,
  /** u16; graph, set only. Sets the label autofit switch of all eight axes, PIE_TITLE_AUTOFIT and STORED_3
   * at once. */
  KX_ATTR_AUTOFIT_ALL = 1,
  /** u16; graph. Nonzero: the data label font is fitted to the size of the item. */
  KX_ATTR_DATA_LABEL_AUTOFIT = 2,
  /** u16; graph. Stored only: the legend's autofit switch. */
  KX_ATTR_STORED_3 = 3,
  /** u16; graph. Nonzero: the labels of the category axis take the font size that best fits their room, in
   * place of the size set. */
  KX_ATTR_CATEGORY_LABEL_AUTOFIT = 4,
  /** u16; graph. Nonzero: the labels of the second category axis (spectral map series) take the font size
   * that best fits their room, in place of the size set. */
  KX_ATTR_CATEGORY2_LABEL_AUTOFIT = 5,
  /** u16; graph. Nonzero: the labels of the numeric X axis take the font size that best fits their room,
   * in place of the size set. */
  KX_ATTR_X_LABEL_AUTOFIT = 6,
  /** u16; graph. Nonzero: the labels of the Y1 axis take the font size that best fits their room, in place
   * of the size set. */
  KX_ATTR_Y1_LABEL_AUTOFIT = 7,
  /** u16; graph. Nonzero: the labels of the Y2 axis take the font size that best fits their room, in place
   * of the size set. */
  KX_ATTR_Y2_LABEL_AUTOFIT = 8,
  /** u16; graph. 0: each sheet row is a series; nonzero: each column is, so that series and groups change
   * places with their labels and titles. */
  KX_ATTR_DATA_SERIES_IN_COLUMNS = 9,
  /** i16; graph. Side-by-side bars: a positive percentage of the free room goes between the bars of a
   * group; a negative one makes them overlap by that share of their width. */
  KX_ATTR_BAR_OVERLAP = 10,
  /** i16; graph. Percentage of a group's slot left empty; the automatic layout may raise it. */
  KX_ATTR_GROUP_GAP = 11,
  /** u16; graph. Nonzero (so in a new graph): a stock chart's legend lists its series, and a legend's line
   * swatches are recorded for hit tests with their series; 0: a stock legend lists the groups, and line
   * swatches are recorded with their group. */
  KX_ATTR_LEGEND_BY_SERIES = 12,
  /** u16; graph. Nonzero (so in a new graph): trend and statistic lines take the fill colour of their
   * series, and setting their colour sets the series'. */
  KX_ATTR_TREND_USES_SERIES_COLOR = 13,
  /** u16; graph. Number of points in each moving-average window, at least 1. */
  KX_ATTR_MOVING_AVERAGE_PERIOD = 14,
  /** i16; graph. Number of points computed for a trend curve; drawing replaces a value below 1 by 100. */
  KX_ATTR_TREND_SAMPLE_COUNT = 15,
  /** u16; graph. Which of its chart type's values 0 to 6 a data item carries, besides those the type
   * requires, by a row 0 to 29 (any other number counts as 0): 0 to 4 values 0 to n; 5 values 0, 2 and 3
   * (value, low and high: data-driven error bars); 6 0, 1, 3, 4; 7 1, 2; 8 1, 2, 3; 9 0, 1, 3; 10 0, 1, 2,
   * 4; 11 0, 1, 2, 5; 12 0, 1, 2, 4, 5; 13 0, 1, 3, 4; 14 0, 1, 3, 5; 15 0, 1, 3, 4, 5; 16 0 to 4, as 4;
   * 17 0, 1, 2, 3, 5; 18 0 to 6; 19 0, 1, 4; 20 0, 1, 3, 4; 21 0, 1, 2, 4; 22 0, 1, 4, 5; 23 0, 1, 3, 4,
   * 5; 24 0, 1, 2, 4, 5; 25 0 to 5; 26 0, 1, 4, 5, 6; 27 0, 1, 3, 4, 5, 6; 28 0, 1, 2, 4, 5, 6; 29 0, 2,
   * 3, 4 (error bars with a median). */
  KX_ATTR_DATA_FORMAT = 16,
  /** u16; graph. 0: the values of one data item lie in consecutive columns; nonzero: in consecutive rows. */
  KX_ATTR_DATA_VALUES_IN_ROWS = 17,
  /** i16; graph. Direction of the depth look in degrees, counter-clockwise from the right. */
  KX_ATTR_DEPTH_ANGLE = 18,
  /** i16; graph. Length of the depth look in percent; 100 is about 1024 virtual units. */
  KX_ATTR_DEPTH_PERCENT = 20,
  /** i16; graph. Nonzero: 2D bars, lines, areas and their kin are extruded obliquely. */
  KX_ATTR_DEPTH_LOOK = 21,
  /** u16; graph. Nonzero: the numeric X axis runs from its maximum to its minimum. */
  KX_ATTR_X_DESCENDING = 22,
  /** u16; graph. Nonzero: the Y1 axis runs from its maximum to its minimum. */
  KX_ATTR_Y1_DESCENDING = 23,
  /** u16; graph. Nonzero: the Y2 axis runs from its maximum to its minimum (so in a new graph). */
  KX_ATTR_Y2_DESCENDING = 24,
  /** u16; graph. Nonzero: the automatic range of the numeric X axis follows the data and need not include
   * zero. */
  KX_ATTR_X_EXCLUDE_ZERO = 25,
  /** u16; graph. Nonzero: the automatic range of the Y1 axis follows the data and need not include zero. */
  KX_ATTR_Y1_EXCLUDE_ZERO = 26,
  /** u16; graph. Nonzero: the automatic range of the Y2 axis follows the data and need not include zero. */
  KX_ATTR_Y2_EXCLUDE_ZERO = 27,
  /** u16; graph. Format code (see Y1_LABEL_FORMAT_CODE) of data values shown against the numeric X axis; a
   * set switches X_VALUE_FORMAT off. */
  KX_ATTR_X_VALUE_FORMAT_CODE = 28,
  /** u16; graph; item when it has a format highlight. Format code (see Y1_LABEL_FORMAT_CODE) of data
   * values shown against the Y1 axis, which is the graph's data label format; a set switches
   * Y1_VALUE_FORMAT off. */
  KX_ATTR_Y1_VALUE_FORMAT_CODE = 29,
  /** u16; graph. Format code (see Y1_LABEL_FORMAT_CODE) of data values shown against the Y2 axis; a set
   * switches Y2_VALUE_FORMAT off. */
  KX_ATTR_Y2_VALUE_FORMAT_CODE = 30,
  /** u16; graph; series with bit 256 of DATA_LABEL_FLAGS (-3 all); item when it has a format highlight.
   * Format code (see Y1_LABEL_FORMAT_CODE) in force for a data label: the item's highlight, else
   * SERIES_FORMAT_CODE when labels are per series, else Y1_VALUE_FORMAT_CODE. */
  KX_ATTR_DATA_LABEL_FORMAT_CODE = 31,
  /** u16; series (the series id; object 8 or any data item). Format code (see Y1_LABEL_FORMAT_CODE) of the
   * series' trend label and, when labels are per series, its data labels; a set switches SERIES_FORMAT
   * off. */
  KX_ATTR_SERIES_FORMAT_CODE = 32,
  /** u16; graph. Format code (see Y1_LABEL_FORMAT_CODE) of the scale labels of the numeric X axis; a set
   * switches X_LABEL_FORMAT off. */
  KX_ATTR_X_LABEL_FORMAT_CODE = 33,
  /** u16; graph. Format code of the scale labels of the Y1 axis: 1 general (scale labels then choose by
   * the span), 2 to 4 number with 0 to 2 decimals, 5 and 6 grouped number, 7 to 10 currency, 11 to 16
   * percent, 17 to 22 scientific, 23 to 34 thousands (K), 35 to 46 millions (M), 47 to 49 time, 50 to 54
   * date, 55 date and time, 60 and above the host's value-format callback; a set switches Y1_LABEL_FORMAT
   * off, and while that is on a get answers the code derived from it. A new graph answers 1. A layout
   * (ZR_PlaceDefaultElements) gives a code below 60 of the Y1, X and Y2 axes the decimals of its scale's
   * step, at most 3: it sets bit 0x8000 and puts the decimals in bits 8 to 11, so that a general code reads
   * 0x8001 after a layout over whole steps and 0x8201 over steps of 0.25; the code itself is the low byte. */
  KX_ATTR_Y1_LABEL_FORMAT_CODE = 34,
  /** u16; graph. Format code (see Y1_LABEL_FORMAT_CODE) of the scale labels of the Y2 axis; a set switches
   * Y2_LABEL_FORMAT off. */
  KX_ATTR_Y2_LABEL_FORMAT_CODE = 35,
  /** u16; graph. Format code (see Y1_LABEL_FORMAT_CODE) of the scale labels of the Z axis (bubble size, 3D
   * depth); a set switches Z_LABEL_FORMAT off. */
  KX_ATTR_Z_LABEL_FORMAT_CODE = 36,
  /** {i16 majorStyle, minorStyle, minorCount, alternateStyle, alternateInterval}; graph. Grid of the
   * category axis; styles: 0 none, 1 line, 2 line extended past the plot, 3 inner ticks, 4 outer ticks, 5
   * crossing ticks, 6 to 8 line with the ticks of 3 to 5; minorCount lines lie between two major ones;
   * with flag 16 of CATEGORY_FLAGS only every (alternateInterval + 1)-th major line is drawn, in
   * alternateStyle. */
  KX_ATTR_CATEGORY_GRID = 37,
  /** {i16 majorStyle, minorStyle, minorCount}, declared size 10; graph. Grid of the second category axis
   * (spectral map series); fields as in CATEGORY_GRID. */
  KX_ATTR_CATEGORY2_GRID = 38,
  /** {u16 logarithmic, majorGiven, minorGiven; i16 majorStyle, minorStyle, majorCount, minorCount}; graph.
   * Scale divisions of the numeric X axis: majorCount ticks between its ends (computed unless majorGiven;
   * negative is refused), minorCount lines per interval (none unless minorGiven); styles: 0 none, 1 line,
   * 2 line extended past the plot, 3 inner ticks, 4 outer ticks, 5 crossing ticks, 6 to 8 line with the
   * ticks of 3 to 5. */
  KX_ATTR_X_DIVISIONS = 39,
  /** {u16 logarithmic, majorGiven, minorGiven; i16 majorStyle, minorStyle, majorCount, minorCount}; graph.
   * Scale divisions of the Y1 axis: majorCount ticks between its ends (computed unless majorGiven;
   * negative is refused), minorCount lines per interval (none unless minorGiven); styles: 0 none, 1 line,
   * 2 line extended past the plot, 3 inner ticks, 4 outer ticks, 5 crossing ticks, 6 to 8 line with the
   * ticks of 3 to 5. */
  KX_ATTR_Y1_DIVISIONS = 40,
  /** {u16 logarithmic, majorGiven, minorGiven; i16 majorStyle, minorStyle, majorCount, minorCount}; graph.
   * Scale divisions of the Y2 axis: majorCount ticks between its ends (computed unless majorGiven;
   * negative is refused), minorCount lines per interval (none unless minorGiven); styles: 0 none, 1 line,
   * 2 line extended past the plot, 3 inner ticks, 4 outer ticks, 5 crossing ticks, 6 to 8 line with the
   * ticks of 3 to 5. */
  KX_ATTR_Y2_DIVISIONS = 41,
  /** i16; graph. Major grid lines of the category axis: 2 between the categories, any other value at them. */
  KX_ATTR_CATEGORY_MAJOR_GRID_PLACEMENT = 42,
  /** i16; graph. Minor grid lines of the category axis: 0 spread between the major lines, 1 at the
   * categories, 2 between them. */
  KX_ATTR_CATEGORY_MINOR_GRID_PLACEMENT = 43,
  /** u16; item (a data item object, series and group). Get: 1 when the item has a highlight; set: nonzero
   * gives the item a fill of its own, 0 removes its highlight. */
  KX_ATTR_ITEM_HIGHLIGHT = 44,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). Nonzero:
   * the series is left out of the chart. */
  KX_ATTR_SERIES_HIDDEN = 45,
  /** {i16 left, top, right, bottom}; graph. Stored only: the legend's second margins, in percent. */
  KX_ATTR_STORED_46 = 46,
  /** {i16 left, top, right, bottom}; graph. Stored only: the legend's first margins, in percent. */
  KX_ATTR_STORED_47 = 47,
  /** i16; graph. Which labels the category axis shows: 2 those that CATEGORY_LABEL_SKIP,
   * CATEGORY_LABEL_DROP_START and CATEGORY_LABEL_DROP_END leave, 3 as many as fit (the skip is computed
   * and stored), any other value all. */
  KX_ATTR_CATEGORY_LABEL_LAYOUT = 48,
  /** i16; graph. Which labels the second category axis (spectral map series) shows: 2 those that
   * CATEGORY2_LABEL_SKIP, CATEGORY2_LABEL_DROP_START and CATEGORY2_LABEL_DROP_END leave, 3 as many as fit
   * (the skip is computed and stored), any other value all. */
  KX_ATTR_CATEGORY2_LABEL_LAYOUT = 49,
  /** i16; graph. 1: a category label that is given several lines is split at spaces; the charts always ask
   * for one line, so it shows no effect. */
  KX_ATTR_CATEGORY_LABEL_SPLIT_AT_WORDS = 50,
  /** i16; graph. Stored only: a word of the category axis (1 in a new graph). */
  KX_ATTR_STORED_51 = 51,
  /** Box; graph. Box of the legend; a set clears LEGEND_PLACEMENT, and a new size lets the next drawing
   * choose rows and columns afresh. */
  KX_ATTR_LEGEND_BOX = 52,
  /** Box; series (the series id; object 8 or any data item). Place of the series' trend label; all 0
   * stacks the labels from the top left of the plot; drawing sizes it to the text. */
  KX_ATTR_TREND_LABEL_BOX = 53,
  /** Box; graph. Box of the X or category axis title; a set fixes the title's offset from the top-left
   * corner of the plot frame, and drawing sizes the box to the text, breaking a title turned beside its axis
   * between its words into lines within the box's width or the frame's height, whichever is longer. */
  KX_ATTR_X_TITLE_BOX = 54,
  /** Box; graph. Box of the Y1 axis title; a set fixes the title's offset from the top-left corner of the
   * plot frame, and drawing sizes the box to the text, breaking a title turned beside its axis between its
   * words into lines within the box's width or the frame's height, whichever is longer. */
  KX_ATTR_Y1_TITLE_BOX = 55,
  /** Box; graph. Box of the Y2 axis title; a set fixes the title's offset from the top-left corner of the
   * plot frame, and drawing sizes the box to the text, breaking a title turned beside its axis between its
   * words into lines within the box's width or the frame's height, whichever is longer. */
  KX_ATTR_Y2_TITLE_BOX = 56,
  /** u16; graph. Nonzero: the numeric X axis is logarithmic (base 10); its automatic scale leaves out values
   * of 0 or less, as it does empty cells. */
  KX_ATTR_X_LOGARITHMIC = 57,
  /** u16; graph. Nonzero: the Y1 axis is logarithmic (base 10); percent charts clear it. Outside stacked
   * layouts its automatic scale leaves out values of 0 or less, as it does empty cells; bars rise from its
   * lowest power. */
  KX_ATTR_Y1_LOGARITHMIC = 58,
  /** u16; graph. Nonzero: the Y2 axis is logarithmic (base 10), as Y1_LOGARITHMIC. */
  KX_ATTR_Y2_LOGARITHMIC = 59,
  /** u16; series (the series id; object 8 or any data item). Marker or bar shape of the series: 0
   * invisible, 1 rectangle, 2, 6, 11, 28, 37 to 39 stars, 3, 10 plus, 4, 23 ellipse (a circle in a marker's
   * square box), 5 diamond, 7 cross, 8, 16 to 22 triangles, 9, 12 to 15 ornaments, 24 square, 25 hexagon, 26
   * pentagon, 27 house, 29 the character of SERIES_SYMBOL, 30, 31, 45, 47 boxed plus or cross, 32, 33, 48
   * hourglass or bow tie, 34, 35 bars, 36 spokes, 40, 41, 49, 53, 54 bevelled boxes, 42 to 44, 46 strokes, 50
   * to 52 stock symbols, 55 to 57 chart icons, others as 3; a get answers an item's highlight shape first. */
  KX_ATTR_SERIES_SHAPE = 60,
  /** i16; graph. Marker size in virtual units of series without a size of their own (0 still marks each
   * point with a pixel: SERIES_SHAPE 0 draws no marker); in a bubble chart the half-size of a bubble at the
   * top of the size scale (Z_RANGE), one at its bottom getting a fifth of it and one between a share in
   * proportion. The automatic size scale runs from 0 to a round number above the largest size, so that the
   * largest bubble is smaller than this size until Z_RANGE gives the data's ends. */
  KX_ATTR_MARKER_SIZE = 61,
  /** u16; graph. 1 vertical, 0 horizontal; a set switches to the other variant of the chart type when
   * there is one. */
  KX_ATTR_ORIENTATION = 62,
  /** i16; graph. Where a data label lies on its item along the category axis: 0 centred, 1 before the
   * start, 2 inside the start, 3 inside the end, 4 beyond the end; other values are refused. */
  KX_ATTR_CATEGORY_DATA_LABEL_PLACEMENT = 63,
  /** i16; graph. Where a data label lies on its item along the second category axis (spectral map series):
   * 0 centred, 1 before the start, 2 inside the start, 3 inside the end, 4 beyond the end; other values
   * are refused. */
  KX_ATTR_CATEGORY2_DATA_LABEL_PLACEMENT = 64,
  /** i16; graph. Where a data label lies on its item along the numeric X axis: 0 centred, 1 before the
   * start, 2 inside the start, 3 inside the end, 4 beyond the end; other values are refused. */
  KX_ATTR_X_DATA_LABEL_PLACEMENT = 65,
  /** i16; graph. Where a data label lies on its item along the Y1 axis: 0 centred, 1 before the start, 2
   * inside the start, 3 inside the end, 4 beyond the end; other values are refused. */
  KX_ATTR_Y1_DATA_LABEL_PLACEMENT = 66,
  /** i16; graph. Where a data label lies on its item along the Y2 axis: 0 centred, 1 before the start, 2
   * inside the start, 3 inside the end, 4 beyond the end; other values are refused. */
  KX_ATTR_Y2_DATA_LABEL_PLACEMENT = 67,
  /** u16; series (the series id; object 8 or any data item). Nonzero: a line through the series' points,
   * bridging missing ones, is drawn before the data (scatter and bubble charts). */
  KX_ATTR_SERIES_LINE_BEHIND = 68,
  /** u16; series (the series id; object 8 or any data item). Nonzero: as SERIES_LINE_BEHIND, but broken at
   * missing points. A series that draws its own line (SERIES_DISPLAY_MODE 2 or 3), which bridges them, draws
   * that line over this one: with markers alone (1) the break shows. */
  KX_ATTR_SERIES_LINE_BEHIND_BROKEN = 69,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the series' line is drawn as steps;
   * in scatter and bubble charts a step line is drawn before the data. */
  KX_ATTR_SERIES_STEP_LINE = 70,
  /** u16; series (the series id; object 8 or any data item). Nonzero: a step line that breaks at missing
   * points is drawn before the data (scatter and bubble charts). */
  KX_ATTR_SERIES_STEP_LINE_BROKEN = 71,
  /** u16; series (the series id; object 8 or any data item). Nonzero: each step of a step line starts with
   * its vertical leg; 0: with its horizontal leg. */
  KX_ATTR_SERIES_STEP_VERTICAL_FIRST = 72,
  /** u16; graph. 1: risers and stacks start at the axis minimum; 0: at zero or the base value. */
  KX_ATTR_RISERS_FROM_MINIMUM = 73,
  /** i16; graph. Labels at the two ends of the numeric X axis: 0 as the skip gives, 1 only the minimum is
   * labelled, 2 only the maximum, 3 neither; polar charts store 1. */
  KX_ATTR_X_END_LABELS = 74,
  /** i16; graph. Labels at the two ends of the Y1 axis: 0 as the skip gives, 1 only the minimum is
   * labelled, 2 only the maximum, 3 neither. */
  KX_ATTR_Y1_END_LABELS = 75,
  /** i16; graph. Labels at the two ends of the Y2 axis: 0 as the skip gives, 1 only the minimum is
   * labelled, 2 only the maximum, 3 neither. */
  KX_ATTR_Y2_END_LABELS = 76,
  /** i16; graph. Number of labels left out at the start of the category axis when CATEGORY_LABEL_LAYOUT is
   * 2. */
  KX_ATTR_CATEGORY_LABEL_DROP_START = 77,
  /** i16; graph. Number of labels left out at the start of the second category axis (spectral map series)
   * when CATEGORY2_LABEL_LAYOUT is 2. */
  KX_ATTR_CATEGORY2_LABEL_DROP_START = 78,
  /** i16; graph. Number of labels left out at the start of the numeric X axis. */
  KX_ATTR_X_LABEL_DROP_START = 79,
  /** i16; graph. Number of labels left out at the start of the Y1 axis. */
  KX_ATTR_Y1_LABEL_DROP_START = 80,
  /** i16; graph. Number of labels left out at the start of the Y2 axis. */
  KX_ATTR_Y2_LABEL_DROP_START = 81,
  /** i16; graph. Number of labels left out at the end of the category axis when CATEGORY_LABEL_LAYOUT is
   * 2. */
  KX_ATTR_CATEGORY_LABEL_DROP_END = 82,
  /** i16; graph. Number of labels left out at the end of the second category axis (spectral map series)
   * when CATEGORY2_LABEL_LAYOUT is 2. */
  KX_ATTR_CATEGORY2_LABEL_DROP_END = 83,
  /** i16; graph. Number of labels left out at the end of the numeric X axis. */
  KX_ATTR_X_LABEL_DROP_END = 84,
  /** i16; graph. Number of labels left out at the end of the Y1 axis. */
  KX_ATTR_Y1_LABEL_DROP_END = 85,
  /** i16; graph. Number of labels left out at the end of the Y2 axis. */
  KX_ATTR_Y2_LABEL_DROP_END = 86,
  /** i16; graph. n: every n-th label of the category axis is shown when CATEGORY_LABEL_LAYOUT is 2; layout
   * 3 overwrites it. */
  KX_ATTR_CATEGORY_LABEL_SKIP = 87,
  /** i16; graph. n: every n-th label of the second category axis (spectral map series) is shown when
   * CATEGORY2_LABEL_LAYOUT is 2; layout 3 overwrites it. */
  KX_ATTR_CATEGORY2_LABEL_SKIP = 88,
  /** i16; graph. Number of unlabelled ticks between two labels of the numeric X axis; 0 labels every tick. */
  KX_ATTR_X_LABEL_SKIP = 89,
  /** i16; graph. Number of unlabelled ticks between two labels of the Y1 axis; 0 labels every tick. */
  KX_ATTR_Y1_LABEL_SKIP = 90,
  /** i16; graph. Number of unlabelled ticks between two labels of the Y2 axis; 0 labels every tick. */
  KX_ATTR_Y2_LABEL_SKIP = 91,
  /** {u16 mode; f64 first, second}; graph. Range of the numeric X axis: mode 0 automatic, 1 both ends
   * given, 2 minimum given, 3 maximum given; a set takes the ends in either order, a get answers the
   * MAXIMUM first; drawing stores the automatic ends. A Gantt chart's time axis is Y1 (Y1_RANGE): there
   * a set of X_RANGE answers 1 and changes nothing. A histogram's bins are the major intervals of this
   * axis (see X_MAJOR_STEP). */
  KX_ATTR_X_RANGE = 92,
  /** {u16 mode; f64 first, second}; graph. Range of the Y1 axis: mode 0 automatic, 1 both ends given, 2
   * minimum given, 3 maximum given; a set takes the ends in either order, a get answers the MAXIMUM
   * first; drawing stores the automatic ends. */
  KX_ATTR_Y1_RANGE = 93,
  /** {u16 mode; f64 first, second}; graph. Range of the Y2 axis: mode 0 automatic, 1 both ends given, 2
   * minimum given, 3 maximum given; a set takes the ends in either order, a get answers the MAXIMUM
   * first; drawing stores the automatic ends. */
  KX_ATTR_Y2_RANGE = 94,
  /** u16; graph. 0: each average is plotted at the last position of its window; nonzero: at the window's
   * mean position. */
  KX_ATTR_MOVING_AVERAGE_CENTERED = 95,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). How a
   * line, scatter, radar or polar series is drawn: 1 markers, 2 line, 3 both (a new graph's series); other
   * values draw neither (scatter: the line); negative is refused. A scatter chart's line joins the points on
   * either side of a missing one (see SERIES_LINE_BEHIND_BROKEN). */
  KX_ATTR_SERIES_DISPLAY_MODE = 96,
  /** u16; series (the series id; object 8 or any data item). Form of the series in a combined chart: 0 the
   * chart's own; in bar charts 1 line, 2 area; in line charts 1 bar, 2 area; in area charts 1 line, 2
   * bar; nonzero forces colouring by series. */
  KX_ATTR_SERIES_RISER_KIND = 97,
  /** u16; series (the series id; object 8 or any data item). Nonzero: a line through the series' points,
   * bridging missing ones, is drawn over the data. */
  KX_ATTR_SERIES_CONNECTED_LINE = 98,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the series' line is drawn as a
   * B-spline curve. */
  KX_ATTR_SERIES_CURVED = 99,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the least-squares line y = a x + b
   * is drawn. */
  KX_ATTR_TREND_LINEAR = 100,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the trend label shows the
   * correlation coefficient r. */
  KX_ATTR_TREND_SHOW_CORRELATION = 101,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the fit y = a e^(b x) is drawn; a
   * value of 0 or less in the series draws no line. */
  KX_ATTR_TREND_EXPONENTIAL = 102,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the trend label shows the fitted
   * formula. */
  KX_ATTR_TREND_SHOW_FORMULA = 103,
  /** u16; series (the series id; object 8 or any data item). The same setting as TREND_LINEAR. */
  KX_ATTR_TREND_LINEAR_ALT = 104,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the fit y = a x^b is drawn over the
   * points of x above 0; a value of 0 or less in the series draws no line. */
  KX_ATTR_TREND_POWER = 105,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the fit y = a ln x + c is drawn over
   * the points of x above 0. */
  KX_ATTR_TREND_LOGARITHMIC = 106,
  /** u16; series (the series id; object 8 or any data item). Nonzero: a polynomial fit of order
   * TREND_POLYNOMIAL_ORDER is drawn. */
  KX_ATTR_TREND_POLYNOMIAL = 107,
  /** i16; series (the series id; object 8 or any data item). Order of the polynomial fit; drawing brings
   * it between 1 and the point count less 1. */
  KX_ATTR_TREND_POLYNOMIAL_ORDER = 108,
  /** u16; series (the series id; object 8 or any data item). Nonzero: a line is drawn at the series' mean. */
  KX_ATTR_SERIES_MEAN_LINE = 109,
  /** u16; series (the series id; object 8 or any data item). Nonzero: the moving average over
   * MOVING_AVERAGE_PERIOD points is drawn. */
  KX_ATTR_SERIES_MOVING_AVERAGE = 110,
  /** u16; series (the series id; object 8 or any data item). Nonzero: lines are drawn one sample standard
   * deviation above and below the mean. */
  KX_ATTR_SERIES_DEVIATION_LINES = 111,
  /** {i16 x, y, stored[2]}; graph. Shift in virtual units (y upwards) of the shadow layer of line, area,
   * depth-look and pie charts. */
  KX_ATTR_SHADOW_OFFSET = 112,
  /** u16; graph. 0: no data labels; else bits: 1 value (bubble: X), 2 the item's text or the series name,
   * 16 value (bubble: size), 64 value (bubble: Y), 256 per series (SERIES_DATA_LABELS, SERIES_FORMAT); 128
   * is kept and changes nothing. In the stacked and percent layouts a value shows the running sum of the
   * item's stack up to it, with 4 the item's own value; in the percent layout such an amount is written by
   * the value format in its general form, as the totals are (a running sum of 3 reads "3"). 32, with or
   * without a value bit, shows the running sum's share, with 4 the item's own: in the stacked layout of its
   * stack's end on its side of 0, in the percent layout of the group's whole height, written by the value
   * format, which a change into percent makes a percentage. 4 with 8 adds stack totals (the net sum; in the
   * percent layout the positive total), with or without a value bit; 4 or 8 alone, or 8 without 4, adds
   * nothing, and a word without 1, 2, 16, 32 or 64 gives labels without text. While 1 is set, a change into a
   * percent type sets 32 and clears 8, a change out of it clears 32, and a layout with PDE_DATA_LABELS sets
   * 32 in a percent layout and clears it in every other. */
  KX_ATTR_DATA_LABEL_FLAGS = 113,
  /** u16; graph. Nonzero: a line divides the panes of a split plot. */
  KX_ATTR_SPLIT_DIVIDER_SHOWN = 114,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). The same
   * setting as SERIES_Y_ERROR_BARS. */
  KX_ATTR_SERIES_Y_ERROR_BARS_ALT = 115,
  /** u16; graph. Bit 1: the legend is shown; a set of 0 or 1 changes that bit only, any other value
   * replaces the word. */
  KX_ATTR_LEGEND_FLAGS = 116,
  /** u16; graph. Parts of the category axis that are drawn, as bits: 1 axis line, 2 labels, 4 major grid,
   * 8 minor grid, 16 only every n-th major line; 0 hides the axis; bit 2 also shows gauge titles. */
  KX_ATTR_CATEGORY_FLAGS = 117,
  /** u16; graph. Parts of the second category axis (spectral map series) that are drawn, as bits: 1 axis
   * line, 2 labels, 4 major grid, 8 minor grid, 16 only every n-th major line; 0 hides the axis. */
  KX_ATTR_CATEGORY2_FLAGS = 118,
  /** u16; graph. Values beyond a manual range of the numeric X axis: 0 not drawn, 1 pinned to the axis
   * end, 2 and 3 drawn where they fall; in polar charts nonzero wraps the angle. */
  KX_ATTR_X_OFF_SCALE_MODE = 119,
  /** u16; graph. Values beyond a manual range of the Y1 axis: 0 not drawn, 1 pinned to the axis end, 2 and
   * 3 drawn where they fall. A dial gauge's needle reads it; a bar gauge draws its bar where the value falls,
   * past the track, whatever the mode. */
  KX_ATTR_Y1_OFF_SCALE_MODE = 120,
  /** u16; graph. Values beyond a manual range of the Y2 axis: 0 not drawn, 1 pinned to the axis end, 2 and
   * 3 drawn where they fall. */
  KX_ATTR_Y2_OFF_SCALE_MODE = 121,
  /** u16; graph. Nonzero: a bubble chart draws its quadrant lines (QUADRANT_COLUMNS, QUADRANT_ROWS) and
   * a frame round the plot, in the line of KX_OBJ_QUADRANT_LINE. */
  KX_ATTR_QUADRANT_LINES_SHOWN = 122,
  /** u16; graph. Nonzero: data items and pies are drawn a second time as a drop shadow (SHADOW_OFFSET,
   * MARKER_SHADOW). */
  KX_ATTR_SHADOW_SHOWN = 123,
  /** u16; graph. Nonzero: the X or category axis title is drawn and given room by the automatic layout. */
  KX_ATTR_X_TITLE_SHOWN = 124,
  /** u16; graph. Nonzero: the Y1 axis title is drawn and given room by the automatic layout. */
  KX_ATTR_Y1_TITLE_SHOWN = 125,
  /** u16; graph. Nonzero: the Y2 axis title is drawn and given room by the automatic layout. */
  KX_ATTR_Y2_TITLE_SHOWN = 126,
  /** u16; graph. Parts of the numeric X axis that are drawn, as bits: 1 axis line, 2 labels, 4 major grid,
   * 8 minor grid; 0 hides the axis. */
  KX_ATTR_X_FLAGS = 127,
  /** u16; graph. Parts of the Y1 axis that are drawn, as bits: 1 axis line, 2 labels, 4 major grid, 8
   * minor grid; 0 hides the axis; on gauges 4 and 8 are the ticks. */
  KX_ATTR_Y1_FLAGS = 128,
  /** u16; graph. Parts of the Y2 axis that are drawn, as bits: 1 axis line, 2 labels, 4 major grid, 8
   * minor grid; 0 hides the axis. */
  KX_ATTR_Y2_FLAGS = 129,
  /** u16; graph. Nonzero: a line crosses the plot at X_BASE_VALUE (at 0 in stacked and percent charts). */
  KX_ATTR_X_BASE_LINE_SHOWN = 130,
  /** u16; graph. Nonzero: a line crosses the plot at Y1_BASE_VALUE (at 0 in stacked and percent charts). */
  KX_ATTR_Y1_BASE_LINE_SHOWN = 131,
  /** u16; graph. Nonzero: a line crosses the plot at Y2_BASE_VALUE (at 0 in stacked and percent charts). */
  KX_ATTR_Y2_BASE_LINE_SHOWN = 132,
  /** i16; graph. Side of the plot that carries the line, ticks and labels of the category axis: 0 left or
   * bottom, 1 right or top, 2 both. */
  KX_ATTR_CATEGORY_SIDE = 133,
  /** i16; graph. Side of the plot that carries the line, ticks and labels of the second category axis
   * (spectral map series): 0 left or bottom, 1 right or top, 2 both. */
  KX_ATTR_CATEGORY2_SIDE = 134,
  /** i16; graph. Side of the plot that carries the line, ticks and labels of the numeric X axis: 0 left or
   * bottom, 1 right or top, 2 both. */
  KX_ATTR_X_SIDE = 135,
  /** i16; graph. Side of the plot that carries the line, ticks and labels of the Y1 axis: 0 left or
   * bottom, 1 right or top, 2 both. */
  KX_ATTR_Y1_SIDE = 136,
  /** i16; graph. Side of the plot that carries the line, ticks and labels of the Y2 axis: 0 left or
   * bottom, 1 right or top, 2 both; 0 in a new graph, so a dual-axis chart shows both scales on the left
   * until the host sets 1. */
  KX_ATTR_Y2_SIDE = 137,
  /** u16; graph. Stored only: a data label word (25 in a new graph). */
  KX_ATTR_STORED_138 = 138,
  /** u16; series (the series id; object 8 or any data item). Value axis of the series in dual-axis and
   * split charts: 0 Y1, 1 Y2, 2 Y3, 3 Y4. */
  KX_ATTR_SERIES_AXIS = 139,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). The same
   * setting as SERIES_AXIS, with the series named in the value. */
  KX_ATTR_SERIES_AXIS_BY_INDEX = 140,
  /** u16; graph. Stored only: the leading word of the legend's second margins. */
  KX_ATTR_STORED_141 = 141,
  /** i16; graph. Number of rows over which the labels of the category axis alternate; below 2 one row; a
   * rotated font resets it to 0. */
  KX_ATTR_CATEGORY_LABEL_STAGGER = 142,
  /** i16; graph. Number of rows over which the labels of the second category axis (spectral map series)
   * alternate; below 2 one row; a rotated font resets it to 0. */
  KX_ATTR_CATEGORY2_LABEL_STAGGER = 143,
  /** i16; graph. Number of rows over which the labels of the numeric X axis alternate; below 2 one row; a
   * rotated font resets it to 0. */
  KX_ATTR_X_LABEL_STAGGER = 144,
  /** i16; graph. Number of rows over which the labels of the Y1 axis alternate; below 2 one row; a rotated
   * font resets it to 0. */
  KX_ATTR_Y1_LABEL_STAGGER = 145,
  /** i16; graph. Number of rows over which the labels of the Y2 axis alternate; below 2 one row; a rotated
   * font resets it to 0. */
  KX_ATTR_Y2_LABEL_STAGGER = 146,
  /** u16; series (the series id; object 8 or any data item). Character (low byte) that marker shape 29
   * shows; a table chart keeps its column widths in these entries. */
  KX_ATTR_SERIES_SYMBOL = 147,
  /** u16; graph. Nonzero: every data item takes the border of the first series. */
  KX_ATTR_UNIFORM_BORDERS = 148,
  /** u16; graph. Nonzero: every data item takes the shape of the first series. */
  KX_ATTR_UNIFORM_SHAPES = 149,
  /** u16; graph. Nonzero: each flat bar is drawn as a column of equal pieces; drawing with the depth look
   * clears it. */
  KX_ATTR_BARS_SEGMENTED = 150,
  /** i16; graph. Nonzero (so in a new graph): a table of count, mean and interquartile range stands beside
   * the box plot in place of the category labels; 0 shows the category labels. */
  KX_ATTR_BOX_PLOT_TABLE_SHOWN = 152,
  /** i16; graph. Stored only: a box plot word. */
  KX_ATTR_STORED_153 = 153,
  /** i16; graph. Where the box plot's statistics table ends, in percent of the room between the plot and the
   * page edge (below a vertical plot, left of a horizontal one); 60 in a new graph. */
  KX_ATTR_BOX_PLOT_TABLE_FAR_EDGE = 154,
  /** i16; graph. Where the box plot's statistics table starts, in percent of the same room as
   * BOX_PLOT_TABLE_FAR_EDGE; 5 in a new graph. */
  KX_ATTR_BOX_PLOT_TABLE_NEAR_EDGE = 155,
  /** {i16 group; u16 value}; group (index in the value). The same setting as GROUP_HIDDEN, without the
   * special indexes; a group outside the data is ignored. */
  KX_ATTR_GROUP_HIDDEN_CHECKED = 156,
  /** i16; graph. Gap in percent between the eight slots of a box's slot over which its tick series (series
   * 5 to 12) spread, which places their markers and data labels; 0 in a new graph. */
  KX_ATTR_BOX_PLOT_TICK_GAP = 158,
  /** i16; graph. Stored only: a box plot word, 1 in a new graph, which no drawing reads. */
  KX_ATTR_BOX_PLOT_SUMMARY_ROWS = 159,
  /** i16; graph. Stored only: a box plot word. */
  KX_ATTR_STORED_160 = 160,
  /** i16; graph. Stored only: a box plot word. */
  KX_ATTR_STORED_161 = 161,
  /** i16; graph. Stored only: a box plot word. */
  KX_ATTR_STORED_162 = 162,
  /** i16; graph. Stored only: a box plot word. */
  KX_ATTR_STORED_163 = 163,
  /** u16; graph. Nonzero: the font of the pie titles is fitted to the box that PIE_TITLE_MARGINS leaves. */
  KX_ATTR_PIE_TITLE_AUTOFIT = 191,
  /** i16; graph. Thickness of the pie in steps of 40 virtual units, flat at 7 or less; negative is
   * refused; a funnel's neck is this / 600 of its width. */
  KX_ATTR_PIE_DEPTH = 192,
  /** {i16 series, value}; series (index in the value: -10 the series id, -11 on a set all). Stored only: a
   * number of the slice, never negative; it places the labels when an old document is loaded. */
  KX_ATTR_STORED_193 = 193,
  /** {i16 series, value}; series (index in the value: -10 the series id, -11 on a set all). Stored only: a
   * number of the slice, never negative. */
  KX_ATTR_STORED_194 = 194,
  /** {i16 series, value}; series (index in the value: -10 the series id, -11 on a set all). Stored only: a
   * number of the slice, never negative; it places the labels when an old document is loaded. */
  KX_ATTR_STORED_195 = 195,
  /** u16; graph; series with bit 256 of DATA_LABEL_FLAGS (-3 all). Format code (see Y1_LABEL_FORMAT_CODE)
   * of slice values, shared with Y1_VALUE_FORMAT_CODE or SERIES_FORMAT_CODE; a set switches
   * PIE_VALUE_FORMAT off. */
  KX_ATTR_PIE_VALUE_FORMAT_CODE = 196,
  /** u16; graph. Stored only: a format code for the ring total; a set switches PIE_TOTAL_FORMAT off. */
  KX_ATTR_STORED_197 = 197,
  /** i16; graph. Radius of a ring pie's hole in percent of its radius; negative is refused. */
  KX_ATTR_PIE_RING_HOLE = 198,
  /** {i16 left, top, right, bottom}; graph. Margins, in percent of a pie's cell, that leave the box of its
   * title. */
  KX_ATTR_PIE_TITLE_MARGINS = 199,
  /** {i16 left, top, right, bottom}; graph. Free margins around a pie in percent of its box, used with
   * label placements 0 to 5; the automatic layout writes them. */
  KX_ATTR_PIE_MARGINS = 200,
  /** i16; graph. Columns of a grid of pies, gauges or multi-bar cells; drawing replaces 0 by a number of
   * its choice; negative is refused. */
  KX_ATTR_PIES_PER_ROW = 201,
  /** i16; graph. Angle of the first slice edge in degrees, counter-clockwise from 3 o'clock, brought into
   * 0 to 359; a funnel's neck is this / 1000 of its height. */
  KX_ATTR_PIE_START_ANGLE = 202,
  /** {i16 group; u16 value}; group (index in the value: -10 the group id, -11 on a set all). Nonzero: the
   * two-group pie-bar variant draws group 0 or 1 as a bar in place of a pie. */
  KX_ATTR_PIE_GROUP_AS_BAR = 203,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). Nonzero: a
   * line joins an outside label to its slice; in a funnel series 0 decides. */
  KX_ATTR_SLICE_FEELER = 204,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). The
   * slice's labels, as bits: 1 value, 2 name, 32 share in place of the value (with 1: alone it shows
   * nothing); with placements 6 to 8 also 1024 add a percentage and 2048 parts side by side. */
  KX_ATTR_SLICE_LABEL_FLAGS = 205,
  /** i16; graph. Nonzero: the group label is drawn as the title of its pie or funnel, and a shaded dial
   * keeps room for it. */
  KX_ATTR_PIE_TITLE_SHOWN = 206,
  /** i16; graph. Nonzero: a ring pie shows its total in the hole. */
  KX_ATTR_PIE_TOTAL_SHOWN = 207,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). Nonzero:
   * the slice is left as a gap, without labels; in a bar chart the series loses its shadow and its
   * segmented bars. */
  KX_ATTR_SLICE_HIDDEN = 208,
  /** {i16 series, value}; series (index in the value: -10 the series id, -11 on a set all). How far the
   * slice is pulled out, in percent of the radius; it also marks the slice that a pie-bar details; series
   * 0's, times 10, is the gap between funnel sections; negative is refused. */
  KX_ATTR_SLICE_DETACHMENT = 209,
  /** none; graph, set only. Clears SLICE_DETACHMENT and SLICE_HIDDEN of every slice. */
  KX_ATTR_PIE_RESTORE_SLICES = 210,
  /** i16; graph. Tilt in degrees, 0 to 89 (others are refused): the pie is flattened by 1 - tilt / 90; in
   * a funnel the height of the rims, 0 flat. */
  KX_ATTR_PIE_TILT = 211,
  /** i16; graph. 1: the pie is fitted round on the device and then tilted; 0: it fills a square box
   * without tilt. */
  KX_ATTR_PIE_ASPECT_FIT = 212,
  /** i16; graph. 1: slices follow each other clockwise; 0: counter-clockwise. A whole document that this
   * version saved keeps it; loading one of an older version stores 1. */
  KX_ATTR_PIE_CLOCKWISE = 213,
  /** u16; graph, set only. Stored only: a polar word. */
  KX_ATTR_STORED_214 = 214,
  /** u16; graph, set only. Stored only: a polar word. */
  KX_ATTR_STORED_215 = 215,
  /** i16; graph, set only. Number of rings that DoPolarAxis draws; polar and radar charts do not read it. */
  KX_ATTR_POLAR_GRID_RINGS = 216,
  /** i16; graph, set only. Degrees between the spokes that DoPolarAxis draws; polar and radar charts do
   * not read it. */
  KX_ATTR_POLAR_GRID_ANGLE_STEP = 217,
  /** u16; graph, set only. Stored only: a polar word. */
  KX_ATTR_STORED_218 = 218,
  /** u16; graph, set only. Stored only: a polar word. */
  KX_ATTR_STORED_219 = 219,
  /** u16; graph, set only. Stored only: a polar word. */
  KX_ATTR_STORED_220 = 220,
  /** i16; graph. Width in virtual units of the bodies in a candlestick chart and of the box that data
   * labels attach to. */
  KX_ATTR_STOCK_BAR_WIDTH = 221,
  /** i16; graph. Value that data labels show: 0 high, 1 low, 2 open, 3 close. */
  KX_ATTR_STOCK_LABEL_VALUE = 222,
  /** i16; graph. Value that series lines follow: 0 high, 1 low, 2 open, 3 close. */
  KX_ATTR_STOCK_LINE_VALUE = 223,
  /** i16; graph. Height in virtual units of the open and close tick boxes. */
  KX_ATTR_STOCK_TICK_THICKNESS = 224,
  /** i16; graph. Width in virtual units of the box that labels of open and close values attach to. */
  KX_ATTR_STOCK_TICK_LENGTH = 225,
  /** i16; graph. Nonzero: the close value is drawn. */
  KX_ATTR_STOCK_SHOW_CLOSE = 226,
  /** i16; graph. Nonzero: the open value is drawn. */
  KX_ATTR_STOCK_SHOW_OPEN = 227,
  /** u16; graph, set only. Sets TABLE_CELL_AUTOFIT, both header autofit switches and STORED_230 of every
   * stripe at once. */
  KX_ATTR_TABLE_AUTOFIT_ALL = 229,
  /** u16; series (stripe number in the value). Stored only: a stripe's autofit switch; the one word is
   * both the stripe number and the value, and a set with no valid stripe number writes every stripe. */
  KX_ATTR_STORED_230 = 230,
  /** u16; graph. Nonzero: the header font of a horizontal box plot's statistics table is fitted to its
   * room. */
  KX_ATTR_TABLE_SERIES_HEADER_AUTOFIT = 231,
  /** u16; graph. Nonzero: the header font of a vertical box plot's statistics table is fitted to its room. */
  KX_ATTR_TABLE_GROUP_HEADER_AUTOFIT = 232,
  /** u16; graph. 0: the table is sized from its texts; nonzero: its cells share the frame; drawing sets it
   * when the table cannot grow. */
  KX_ATTR_TABLE_CELL_AUTOFIT = 233,
  /** {i16 direction, separatorInterval, width, count, headers}; graph. direction 0 none, 1 rows, 2
   * columns; count looks take turns, width rows or columns each; a line follows every separatorInterval
   * of them; headers nonzero stripes the label cells too; a count above the series or group count is
   * refused. */
  KX_ATTR_TABLE_STRIPES = 234,
  /** u16[16]; graph. Nonzero draws the rule: 0 above the corner, 1 above the group labels, 2 right of
   * them, 3 right of the data, 4 below the data, 5 below the series labels, 6 left of them, 7 left of the
   * corner, 8 below it, 9 below the group labels, 10 right of the series labels, 11 right of the corner,
   * 12 between group labels, 13 between series labels, 14 between data rows, 15 between data columns. */
  KX_ATTR_TABLE_BORDERS = 236,
  /** i16; graph. 1 all data columns equal, 2 in proportion to the stored widths, any other value from the
   * texts. */
  KX_ATTR_TABLE_COLUMN_SIZING = 237,
  /** i16; graph. 1 all data rows equal, 2 in proportion to the stored heights, any other value from the
   * texts. */
  KX_ATTR_TABLE_ROW_SIZING = 238,
  /** {i16 group; u16 value}; group (index in the value: -10 the group id, -11 on a set all). Nonzero: the
   * group is left out of the chart. */
  KX_ATTR_GROUP_HIDDEN = 239,
  /** u16; graph. Nonzero (so in a new graph): the text of each autofit cell takes the largest size at which
   * it fits the cell, growing as well as shrinking, so that a table of few cells shows large texts; 0 keeps
   * each font's size; a get answers 0 or 1. */
  KX_ATTR_TABLE_AUTO_FONTS = 240,
  /** i16; graph. Number of columns into which quadrant lines cut a bubble chart; a value below 1 is
   * ignored. */
  KX_ATTR_QUADRANT_COLUMNS = 241,
  /** i16; graph. Number of rows into which quadrant lines cut a bubble chart; a value below 1 is ignored. */
  KX_ATTR_QUADRANT_ROWS = 242,
  /** i16; graph. With two columns, the place of the line in percent from the left; a value outside 0 to
   * 100 is ignored. */
  KX_ATTR_QUADRANT_COLUMN_SPLIT = 243,
  /** i16; graph. With two rows, the place of the line in percent from the bottom; a value outside 0 to 100
   * is ignored. */
  KX_ATTR_QUADRANT_ROW_SPLIT = 244,
  /** u16; graph. The same setting as QUADRANT_LINES_SHOWN. */
  KX_ATTR_QUADRANT_LINES_SHOWN_ALT = 245,
  /** u16; graph. Multi-level category labels, as bits: 1 each level has its own font, 2 separator lines, 4
   * banded layout. */
  KX_ATTR_CATEGORY_LEVEL_FLAGS = 246,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). Nonzero:
   * the series shows data labels while bit 256 of DATA_LABEL_FLAGS is set. */
  KX_ATTR_SERIES_DATA_LABELS = 247,
  /** u16; graph. Nonzero (so in a new graph): the series title (SetGraphSeriesTitle), where there is one,
   * heads the legend; 0 leaves it out. */
  KX_ATTR_LEGEND_TITLE_SHOWN = 248,
  /** u16; graph. Nonzero: lines join the stacked bars of neighbouring groups. */
  KX_ATTR_STACK_CONNECTORS = 249,
  /** FancyBoxInfo {u16 outline, shape}; graph. Frame of the legend: outline 0 rectangle, 1 rounded, 2
   * octagon; shape 0 none, 1 plain, 2 double, 3, 4 raised, 5 sunken, 6 thinly raised, 7 raised and 8
   * sunken by the graph's bevel settings. */
  KX_ATTR_LEGEND_FRAME = 250,
  /** i16; graph (object 8, 341 or 418). Nonzero: feelers are thin wedges in place of lines (label
   * placements 6 to 8). */
  KX_ATTR_PIE_FEELER_WEDGES = 251,
  /** {i16 series, value}; series (index in the value: -10 the series id; object 8, 341 or 418). Nonzero:
   * the slice always joins the Others slice (label placements 6 to 8); negative is refused. */
  KX_ATTR_SLICE_IN_OTHERS = 252,
  /** f64; graph (object 8, 341 or 418). Slices below this percentage join the Others slice when there are
   * at least two (label placements 6 to 8). */
  KX_ATTR_PIE_OTHERS_THRESHOLD = 253,
  /** i16; graph (object 8, 341 or 418). Nonzero: the label of the Others slice lists its members. */
  KX_ATTR_PIE_OTHERS_DETAIL = 254,
  /** char[256]; graph (object 8, 341 or 418). Name of the Others slice, at most 255 bytes and a
   * terminator. */
  KX_ATTR_PIE_OTHERS_LABEL = 255,
  /** u16; graph. Nonzero: the 3D scene with its labels is stretched to fill the page, and its axis titles
   * are left out. */
  KX_ATTR_VIEW3D_AUTOFIT = 256,
  /** u16; graph. The same setting as DATA_LABEL_AUTOFIT; 3D scatter labels are fitted to the marker
   * height. */
  KX_ATTR_DATA_LABEL_AUTOFIT_3D = 257,
  /** u16; graph. Stored only: the same word as STORED_3. */
  KX_ATTR_STORED_258 = 258,
  /** u16; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected 3D title).
   * Nonzero: each scale label's font is fitted to its room, between 600 and 2800 virtual units. */
  KX_ATTR_LABEL3D_AUTOFIT = 259,
  /** u16; graph. Nonzero: the left and back walls take the floor's fill; 0: their own. */
  KX_ATTR_WALL3D_UNIFORM_LOOK = 260,
  /** u16; graph. Nonzero: the faces of 3D risers are shaded one by one. */
  KX_ATTR_RISER3D_SHADED = 261,
  /** {u16 given; i16 count}; graph. Ticks between the ends of the 3D x (series) axis: a set stores count
   * only when given is nonzero; a get answers the count in use. */
  KX_ATTR_AXIS3D_X_DIVISIONS = 262,
  /** {u16 given; i16 count}; graph. Ticks between the ends of the 3D y (value) axis: a set stores count
   * only when given is nonzero; a get answers the count in use. A 3D contour draws count + 1 bands, at most
   * 10, band k in the colour of series k. */
  KX_ATTR_AXIS3D_Y_DIVISIONS = 263,
  /** {u16 given; i16 count}; graph. Ticks between the ends of the 3D z (group) axis: a set stores count
   * only when given is nonzero; a get answers the count in use. */
  KX_ATTR_AXIS3D_Z_DIVISIONS = 264,
  /** none, declared size 4; graph, set only. Accepted; stores nothing. */
  KX_ATTR_IGNORED_265 = 265,
  /** u16; graph. The same setting as DATA_FORMAT; 3 gives 3D scatter points a text of their own. */
  KX_ATTR_DATA_FORMAT_3D = 266,
  /** u16; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected 3D title).
   * Nonzero, with LABEL3D_AUTOFIT: all labels of the edge take the smallest fitted size, between 850 and
   * 1800. */
  KX_ATTR_LABEL3D_COMMON_SIZE = 267,
  /** i16; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected 3D title).
   * Stored only: a 3D label word. */
  KX_ATTR_STORED_268 = 268,
  /** get i16, set f64; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected
   * 3D title). Stored only: a 3D label word, set as a truncated double. */
  KX_ATTR_STORED_269 = 269,
  /** i16; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected 3D title).
   * Distance of the scale labels from their edge in steps of 20 virtual units; a document does not carry it,
   * and a load of another writer's document stores 20. */
  KX_ATTR_LABEL3D_OFFSET = 270,
  /** i16; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected 3D title).
   * Stored only: a 3D label word, cleared when the font size is set. */
  KX_ATTR_STORED_271 = 271,
  /** get i16, set f64; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected
   * 3D title). Stored only: a 3D label word, set as a truncated double. */
  KX_ATTR_STORED_272 = 272,
  /** u16; graph. The same setting as X_LABEL_FORMAT_CODE, but a set leaves X_LABEL_FORMAT as it is. */
  KX_ATTR_AXIS3D_X_FORMAT_CODE = 273,
  /** u16; graph. The same setting as Y1_LABEL_FORMAT_CODE, but a set leaves Y1_LABEL_FORMAT as it is. */
  KX_ATTR_AXIS3D_Y_FORMAT_CODE = 274,
  /** u16; graph. The same setting as Z_LABEL_FORMAT_CODE, but a set leaves Z_LABEL_FORMAT as it is. */
  KX_ATTR_AXIS3D_Z_FORMAT_CODE = 275,
  /** u16; graph. What decides a riser's form: 0 the chart type, 1 SERIES_RISER_KIND_3D of its series, 2
   * that of the series whose index is its group. */
  KX_ATTR_RISER3D_KIND_SOURCE = 276,
  /** {u16 axis; i16 on}; graph. Nonzero on: the floor shows the grid lines of axis 0 (x) or 2 (z). */
  KX_ATTR_WALL3D_FLOOR_GRID = 277,
  /** {u16 axis; i16 on}; graph. Nonzero on: the left wall shows the grid lines of axis 1 (y) or 2 (z). */
  KX_ATTR_WALL3D_LEFT_GRID = 278,
  /** {u16 axis; i16 on}; graph. Nonzero on: the grid lines of axis 0 (x), 1 (y) or 2 (z) are cut into
   * risers and surfaces; axis 1 also gives contour charts their level lines. */
  KX_ATTR_RISER3D_GRID = 279,
  /** {u16 axis; i16 on}; graph. Nonzero on: the back wall shows the grid lines of axis 0 (x) or 1 (y). */
  KX_ATTR_WALL3D_BACK_GRID = 280,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). The same
   * setting as SERIES_HIDDEN. */
  KX_ATTR_SERIES_HIDDEN_3D = 281,
  /** {i16 left, top, right, bottom}; graph. Stored only: the same margins as STORED_46. */
  KX_ATTR_STORED_282 = 282,
  /** {i16 left, top, right, bottom}; graph. Stored only: the same margins as STORED_47. */
  KX_ATTR_STORED_283 = 283,
  /** u16; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected 3D title).
   * Alignment of the label font: 0 left, 1 centre, 2 right. */
  KX_ATTR_LABEL3D_ALIGNMENT = 284,
  /** Box; graph. Box of the title of the 3D z (group) axis. */
  KX_ATTR_AXIS3D_Z_TITLE_BOX = 285,
  /** Box; graph. The same box as LEGEND_BOX, stored without side effects. */
  KX_ATTR_LEGEND_BOX_3D = 286,
  /** Box; graph. Box of the title of the 3D left value axis. */
  KX_ATTR_AXIS3D_Y_LEFT_TITLE_BOX = 287,
  /** Box; graph. Box of the title of the 3D x (series) axis. */
  KX_ATTR_AXIS3D_X_TITLE_BOX = 288,
  /** Box; graph. Box of the title of the 3D right value axis. */
  KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX = 289,
  /** u16; series (the series id; object 8 or any data item). The same setting as SERIES_SHAPE, without
   * regard to highlights. */
  KX_ATTR_SERIES_SHAPE_3D = 290,
  /** u16; graph. Marker shape (see SERIES_SHAPE) of all 3D scatter points while UNIFORM_SHAPES is set. */
  KX_ATTR_SCATTER3D_UNIFORM_SHAPE = 291,
  /** i16; graph. The same setting as MARKER_SIZE, without the rule for bubble charts. */
  KX_ATTR_MARKER_SIZE_3D = 292,
  /** u16; graph. Nonzero: 3D faces with a gradient or picture fill are not painted. */
  KX_ATTR_VIEW3D_SKIP_EFFECT_FACES = 293,
  /** {i16 x, y, z}; graph. Riser size in percent of its cell; x and z both 0 size it by GROUP_GAP; any
   * negative value makes the footprint square. */
  KX_ATTR_RISER3D_SIZE = 294,
  /** u16; graph. The same setting as RISERS_FROM_MINIMUM. */
  KX_ATTR_RISERS_FROM_MINIMUM_3D = 295,
  /** i16; graph. Labels at the two ends of the 3D X axis, the same word as X_END_LABELS: 0 as the skip
   * gives (so in a new graph), 1 only the minimum is labelled, 2 only the maximum, 3 neither. */
  KX_ATTR_AXIS3D_X_END_LABELS = 296,
  /** i16; graph. Labels at the two ends of the 3D Y axis, the same word and values as Y1_END_LABELS. */
  KX_ATTR_AXIS3D_Y_END_LABELS = 297,
  /** i16; graph. Labels at the two ends of the 3D Z axis, the same word and values as Z_END_LABELS. */
  KX_ATTR_AXIS3D_Z_END_LABELS = 298,
  /** i16; graph. n above 0: only every n-th label of the 3D x (series) axis is drawn; the same word as
   * X_LABEL_SKIP. */
  KX_ATTR_AXIS3D_X_LABEL_STEP = 299,
  /** i16; graph. n above 0: only every n-th label of the 3D y (value) axis is drawn; the same word as
   * Y1_LABEL_SKIP. */
  KX_ATTR_AXIS3D_Y_LABEL_STEP = 300,
  /** i16; graph. n above 0: only every n-th label of the 3D z (group) axis is drawn. */
  KX_ATTR_AXIS3D_Z_LABEL_STEP = 301,
  /** {u16 mode; f64 first, second}; graph. As X_RANGE, but a set also makes the axis descending when first
   * is BELOW second and ascending otherwise. */
  KX_ATTR_AXIS3D_X_RANGE = 302,
  /** {u16 mode; f64 first, second}; graph. As Y1_RANGE, but a set also makes the axis descending when
   * first is BELOW second and ascending otherwise. */
  KX_ATTR_AXIS3D_Y_RANGE = 303,
  /** {u16 mode; f64 first, second}; graph. As Z_RANGE, but a set also makes the axis descending when first
   * is BELOW second and ascending otherwise. */
  KX_ATTR_AXIS3D_Z_RANGE = 304,
  /** u16; graph. Nonzero: the 3D x (series) axis is logarithmic; the same setting as X_LOGARITHMIC. */
  KX_ATTR_AXIS3D_X_LOGARITHMIC = 305,
  /** u16; graph. Nonzero: the 3D y (value) axis is logarithmic; the same setting as Y1_LOGARITHMIC. */
  KX_ATTR_AXIS3D_Y_LOGARITHMIC = 306,
  /** u16; graph. Nonzero: the 3D z (group) axis is logarithmic; also the size scale of bubble charts. */
  KX_ATTR_AXIS3D_Z_LOGARITHMIC = 307,
  /** u16; graph. Nonzero: a line joins each series' points. */
  KX_ATTR_SCATTER3D_LINES = 308,
  /** u16; graph. Nonzero: a line runs from each 3D scatter point to the left wall. */
  KX_ATTR_SCATTER3D_DROP_LEFT = 309,
  /** u16; graph. Nonzero: a line runs from each 3D scatter point to the floor. */
  KX_ATTR_SCATTER3D_DROP_FLOOR = 310,
  /** u16; graph. Nonzero: a line runs from each 3D scatter point to the back wall. */
  KX_ATTR_SCATTER3D_DROP_BACK = 311,
  /** {i16 series; u16 value}; series (index in the value). 3D form of the series under
   * RISER3D_KIND_SOURCE, as a chart type index: 0 bars, 1 to 3 column area, line, step, 4 cubes, 5 cut-
   * corner, 6 diamonds, 7 honeycomb, 8 model, 9 octagons, 10 pyramids, 11 to 13 row area, line, step, 15
   * squares, 16 surface, 52 and 53 floating and standing round shapes. */
  KX_ATTR_SERIES_RISER_KIND_3D = 312,
  /** u16; graph. Stored only: a 3D scatter word. */
  KX_ATTR_STORED_313 = 313,
  /** u16; graph. The same setting as X_OFF_SCALE_MODE; 3D charts do not read it. */
  KX_ATTR_AXIS3D_X_OFF_SCALE_MODE = 314,
  /** u16; graph. The same word as Y1_OFF_SCALE_MODE; in 3D, values beyond the scale: 0 not drawn, 3 drawn
   * where they fall, any other value pinned to the scale. */
  KX_ATTR_AXIS3D_Y_OFF_SCALE_MODE = 315,
  /** u16; graph. Off-scale mode (see Y1_OFF_SCALE_MODE) of the Z axis; 3D charts do not read it. */
  KX_ATTR_AXIS3D_Z_OFF_SCALE_MODE = 316,
  /** u16; graph, set only. Shows (nonzero) or hides all four sets of 3D scale labels and all four 3D axis
   * titles. */
  KX_ATTR_AXIS3D_ALL_TEXT_SHOWN = 317,
  /** u16; graph. Nonzero: the scale labels of the 3D z (group) axis are drawn. */
  KX_ATTR_AXIS3D_Z_LABELS_SHOWN = 318,
  /** u16; graph. Nonzero: the title of the 3D z (group) axis is drawn. */
  KX_ATTR_AXIS3D_Z_TITLE_SHOWN = 319,
  /** u16; graph. The same word as DATA_LABEL_FLAGS; in 3D nonzero labels the risers, bit 256 per series;
   * 3D scatter: 1 the coordinates, 2 the point's own text. */
  KX_ATTR_DATA_LABEL_FLAGS_3D = 320,
  /** u16; graph. Nonzero: the scale labels of the 3D left value axis are drawn. */
  KX_ATTR_AXIS3D_Y_LEFT_LABELS_SHOWN = 321,
  /** u16; graph. Nonzero: the title of the 3D left value axis is drawn. */
  KX_ATTR_AXIS3D_Y_LEFT_TITLE_SHOWN = 322,
  /** u16; graph. Nonzero: the scale labels of the 3D right value axis are drawn. */
  KX_ATTR_AXIS3D_Y_RIGHT_LABELS_SHOWN = 323,
  /** u16; graph. Nonzero: the title of the 3D right value axis is drawn. */
  KX_ATTR_AXIS3D_Y_RIGHT_TITLE_SHOWN = 324,
  /** u16; graph. Nonzero: the scale labels of the 3D x (series) axis are drawn. */
  KX_ATTR_AXIS3D_X_LABELS_SHOWN = 325,
  /** u16; graph. Nonzero: the title of the 3D x (series) axis is drawn. */
  KX_ATTR_AXIS3D_X_TITLE_SHOWN = 326,
  /** u16; graph. Nonzero: the floor is drawn. */
  KX_ATTR_WALL3D_FLOOR_SHOWN = 327,
  /** u16; graph. The same word as LEGEND_FLAGS, always stored whole. */
  KX_ATTR_LEGEND_FLAGS_3D = 328,
  /** u16; graph. Nonzero: the left wall is drawn. */
  KX_ATTR_WALL3D_LEFT_SHOWN = 329,
  /** u16; graph. Nonzero: the back wall is drawn. */
  KX_ATTR_WALL3D_BACK_SHOWN = 330,
  /** u16; graph. Stored only: the same word as STORED_141. */
  KX_ATTR_STORED_331 = 331,
  /** u16; series (the series id; object 8 or any data item). The same setting as SERIES_SYMBOL. */
  KX_ATTR_SERIES_SYMBOL_3D = 332,
  /** u16; object look (3D label objects 512, 513, 531, 532, 552, 553, 558, 559, or a detected 3D title).
   * Stored only: a 3D label switch; setting it clears that of the axis's title or labels. */
  KX_ATTR_STORED_333 = 333,
  /** u16; graph. Stored only: every 3D drawing clears it. */
  KX_ATTR_STORED_334 = 334,
  /** u16; graph. The same setting as UNIFORM_SHAPES; 3D scatter charts then use SCATTER3D_UNIFORM_SHAPE. */
  KX_ATTR_UNIFORM_SHAPES_3D = 335,
  /** u16; graph. Set: applies preset view 1 to 16; get: the preset whose horizontal screen offset the view
   * has, 0 for none. */
  KX_ATTR_VIEW3D_PRESET = 336,
  /** {f64 matrix[4][3]; i32 eye[3], cube[3], wall[3]; i16 screenX, screenY}; graph. The whole 3D view:
   * rotation rows and translation, eye point, cube size, wall thicknesses and screen offset. A view whose
   * cube or walls leave the range in which the scene is computed, or with a wall thinner than 0 or thicker
   * than 4094, is refused with E00_RANGE_ERROR. */
  KX_ATTR_VIEW3D_STATE = 337,
  /** {u16 kind; i16 series, group; u16 percent, off, scope, red, green, blue}; item (in the value: scope 0
   * one riser, 1 a series, 2 a group). Set: switches the glow of the named risers of the last detected
   * drawing on, in the given colour; get: percent and colour recorded by SetGlowRiser, percent 100 for
   * none; kind is overwritten with 4. */
  KX_ATTR_RISER_GLOW = 338,
  /** u16; graph (one value for the whole process). Nonzero: points whose RISER_SUPPRESSION is below 100
   * are left out of the automatic ranges of scatter charts. */
  KX_ATTR_LIMITS_IGNORE_SUPPRESSED = 339,
  /** {u16 kind; i16 series, group; u16 percent, off, scope, red, green, blue}; item (in the value: scope 0
   * one riser, 1 a series, 2 a group). Set: applies ITEM_SUPPRESSED to the named risers of the last
   * detected drawing; get: the percent recorded by SetSuppressRiser, 100 for none; kind is overwritten
   * with 2. */
  KX_ATTR_RISER_SUPPRESSION = 340,
  /** {u16 kind; i16 series, group; u16 percent, off, scope, red, green, blue}; item (in the value: scope 0
   * one riser, 1 a series, 2 a group). Set: gives the named risers of the last detected drawing an
   * opacity of percent; get: the percent recorded by SetTransRiser, 100 for none; kind is overwritten
   * with 1. */
  KX_ATTR_RISER_TRANSPARENCY = 341,
  /** u16; graph. Nonzero: flat bars take any marker shape, 3D scale labels cannot be moved, grid lines are
   * recorded with their series id as group id, and grids on 3D faces ignore the object's x origin. */
  KX_ATTR_ALTERNATE_3D_OBJECTS = 342,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_343 = 343,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_344 = 344,
  /** {u16 word; f64 value[9]; u8 bytes[8]}; graph. Stored only: 3D light record 0. */
  KX_ATTR_STORED_345 = 345,
  /** {u16 word; f64 value[9]; u8 bytes[8]}; graph. Stored only: 3D light record 1. */
  KX_ATTR_STORED_346 = 346,
  /** {u16 word; f64 value[9]; u8 bytes[8]}; graph. Stored only: 3D light record 2. */
  KX_ATTR_STORED_347 = 347,
  /** {u16 word; f64 value[9]; u8 bytes[8]}; graph. Stored only: 3D light record 3. */
  KX_ATTR_STORED_348 = 348,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_349 = 349,
  /** {f64 value[9]; u8 bytes[8]}; graph. Stored only: a 3D rendering record. */
  KX_ATTR_STORED_350 = 350,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_351 = 351,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_352 = 352,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_353 = 353,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_354 = 354,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_355 = 355,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_356 = 356,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_357 = 357,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_358 = 358,
  /** {f64 value[9]; u8 bytes[8]}; graph. Stored only: a 3D rendering record. */
  KX_ATTR_STORED_359 = 359,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_360 = 360,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_361 = 361,
  /** i16; graph. Form of round risers: 1 prism, 2 cone, 3 inverted cone, 4 double cone, 6 sphere, 8 half
   * prism. */
  KX_ATTR_RISER3D_ROUND_SHAPE = 362,
  /** i16; graph. Number of points on each ring of a round riser. */
  KX_ATTR_RISER3D_ROUND_SIDES = 363,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_364 = 364,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_365 = 365,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_366 = 366,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_367 = 367,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_368 = 368,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_369 = 369,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_370 = 370,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_371 = 371,
  /** f64; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_372 = 372,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_373 = 373,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_374 = 374,
  /** u16; graph. Stored only: a 3D rendering setting. */
  KX_ATTR_STORED_375 = 375,
  /** wedge record (rectangle, start and end point, start and end angle, thickness); item (wedge or arc;
   * object 1024 to 1046, series id = annotation id). Geometry of a wedge or arc; a set also takes its
   * rectangle as the bounds. */
  KX_ATTR_ANNOTATION_WEDGE = 452,
  /** u16; item (line; object 1024 to 1046, series id = annotation id). Arrowheads of a line: 0 none, 1 at
   * the start, 2 at the end, 3 both; other values change nothing. */
  KX_ATTR_ANNOTATION_LINE_ARROWS = 453,
  /** f64; item (arrow; object 1024 to 1046, series id = annotation id). Distance from the arrow's tip to
   * the base of its head, in virtual units. */
  KX_ATTR_ANNOTATION_ARROW_HEAD_LENGTH = 454,
  /** i16; item (arrow; object 1024 to 1046, series id = annotation id). Distance from the head's base to
   * where the shaft meets it; positive towards the tail. */
  KX_ATTR_ANNOTATION_ARROW_HEAD_OFFSET = 455,
  /** i16; item (arrow; object 1024 to 1046, series id = annotation id). Half the width of the shaft at the
   * head, in virtual units. */
  KX_ATTR_ANNOTATION_ARROW_NECK_HALF_WIDTH = 456,
  /** i16; item (arrow; object 1024 to 1046, series id = annotation id). Set: applies arrow shape 1 to 16;
   * get: the matching shape, the value staying as it was when none matches. */
  KX_ATTR_ANNOTATION_ARROW_PRESET = 457,
  /** i16; item (arrow; object 1024 to 1046, series id = annotation id). Half the width of the head's base,
   * in virtual units. */
  KX_ATTR_ANNOTATION_ARROW_HEAD_HALF_WIDTH = 458,
  /** i16; item (arrow; object 1024 to 1046, series id = annotation id). Depth of the notch in the tail, in
   * virtual units. */
  KX_ATTR_ANNOTATION_ARROW_TAIL_NOTCH = 459,
  /** i16; item (arrow; object 1024 to 1046, series id = annotation id). Half the width of the shaft at the
   * tail, in virtual units. */
  KX_ATTR_ANNOTATION_ARROW_TAIL_HALF_WIDTH = 460,
  /** Rect; item (annotation; object 1024 to 1046, series id = annotation id). Bounding rectangle; a set
   * reshapes the annotation to fit it. */
  KX_ATTR_ANNOTATION_BOUNDS = 461,
  /** u16; item (text annotation; object 1024 to 1046, series id = annotation id). Get: 1 when the
   * annotation is a balloon; set: makes it so, whatever the value. */
  KX_ATTR_ANNOTATION_AS_BALLOON = 462,
  /** u16; item (text annotation; object 1024 to 1046, series id = annotation id). Get: 1 when the
   * annotation is a framed bullet list; set: makes it so, whatever the value. */
  KX_ATTR_ANNOTATION_AS_BULLET_LIST = 463,
  /** u16; item (text annotation; object 1024 to 1046, series id = annotation id). Get: 1 when the
   * annotation is a text box; set: makes it so, whatever the value. */
  KX_ATTR_ANNOTATION_AS_TEXT_BOX = 464,
  /** u16; item (text annotation; object 1024 to 1046, series id = annotation id). Get: 1 when the
   * annotation is a double-framed text box; set: makes it so, whatever the value. */
  KX_ATTR_ANNOTATION_AS_DOUBLE_BOX = 465,
  /** u16; item (text annotation; object 1024 to 1046, series id = annotation id). Get: 1 when the
   * annotation is plain text; set: makes it so (only from a text box, balloon or 3D box), whatever the
   * value. */
  KX_ATTR_ANNOTATION_AS_PLAIN_TEXT = 466,
  /** u16; item (text annotation; object 1024 to 1046, series id = annotation id). Get: 1 when the
   * annotation is a 3D text box; set: makes it so, whatever the value. */
  KX_ATTR_ANNOTATION_AS_3D_BOX = 467,
  /** i16; item (text annotation; object 1024 to 1046, series id = annotation id). Marker shape (see
   * SERIES_SHAPE) of the bullets of a list. */
  KX_ATTR_ANNOTATION_BULLET_SHAPE = 468,
  /** i16; item (text annotation; object 1024 to 1046, series id = annotation id). Bullet size: this value
   * plus 512, held within 0 to 100, in percent of the font size. */
  KX_ATTR_ANNOTATION_BULLET_SIZE = 469,
  /** i16; item (text annotation; object 1024 to 1046, series id = annotation id). Distance from a bullet
   * to its text in virtual units. */
  KX_ATTR_ANNOTATION_BULLET_GAP = 470,
  /** {Point start, end}; item (line or arrow; object 1024 to 1046, series id = annotation id). End points
   * of a line or arrow (end is the tip); a set recomputes the bounds. */
  KX_ATTR_ANNOTATION_END_POINTS = 471,
  /** i16; item (rounded rectangle; object 1024 to 1046, series id = annotation id). Corner radius in
   * virtual units. */
  KX_ATTR_ANNOTATION_CORNER_RADIUS = 474,
  /** none; item (rounded rectangle; object 1024 to 1046, series id = annotation id), set only. Sets
   * ANNOTATION_CORNER_RADIUS to 0. */
  KX_ATTR_ANNOTATION_CORNERS_SQUARE = 475,
  /** none; item (rounded rectangle; object 1024 to 1046, series id = annotation id), set only. Sets
   * ANNOTATION_CORNER_RADIUS to 400. */
  KX_ATTR_ANNOTATION_CORNERS_SMALL = 476,
  /** none; item (rounded rectangle; object 1024 to 1046, series id = annotation id), set only. Sets
   * ANNOTATION_CORNER_RADIUS to 800. */
  KX_ATTR_ANNOTATION_CORNERS_MEDIUM = 477,
  /** none; item (rounded rectangle; object 1024 to 1046, series id = annotation id), set only. Sets
   * ANNOTATION_CORNER_RADIUS to 1200. */
  KX_ATTR_ANNOTATION_CORNERS_LARGE = 478,
  /** none; item (rounded rectangle; object 1024 to 1046, series id = annotation id), set only. Sets
   * ANNOTATION_CORNER_RADIUS to 1600. */
  KX_ATTR_ANNOTATION_CORNERS_LARGEST = 479,
  /** Rect; item (text annotation; object 1024 to 1046, series id = annotation id), get only. Rectangle in
   * which the text is laid out; a set is accepted and changes nothing. */
  KX_ATTR_ANNOTATION_TEXT_RECT = 480,
  /** i16; item (text annotation; object 1024 to 1046, series id = annotation id). Set: all four text
   * margins in virtual units; get: the left one. */
  KX_ATTR_ANNOTATION_TEXT_MARGIN = 481,
  /** text block pointer; item (text annotation; object 1024 to 1046, series id = annotation id). The zero-
   * terminated UTF-8 text: a get hands out the annotation's own block, a set copies the given one (plain
   * text and text boxes only). */
  KX_ATTR_ANNOTATION_TEXT = 483,
  /** i16; item (text annotation; object 1024 to 1046, series id = annotation id). Gap between the frames
   * of a double box, or depth of a 3D box, in virtual units. */
  KX_ATTR_ANNOTATION_FRAME_DEPTH = 484,
  /** Rect; item (annotation; object 1024 to 1046, series id = annotation id). A line or arrow: start x, y
   * and end x, y, a set leaving the bounds as they are; any other annotation: its bounds, put in order on
   * a set. */
  KX_ATTR_ANNOTATION_GEOMETRY = 485,
  /** i16; graph. Number of colours that COLOR_RAMP_APPLY spreads and of bands in a spectral map, band k in
   * the colour of series k; 3D charts keep at least this many series colours. The bands of a 3D contour
   * follow AXIS3D_Y_DIVISIONS instead. */
  KX_ATTR_COLOR_COUNT = 548,
  /** u16; graph. What picks the colour of an item: 1 its series, 2 its group; in 3D also 0 one colour, 3
   * face tilt, 4 value, 5 to 7 x, y or z position, 8 data page; line, area, histogram, radar and polar
   * charts always colour by series. */
  KX_ATTR_COLOR_BY = 549,
  /** SeriesColorValue {i16 series; u16 red, green, blue}; series (index in the value). Fill colour of a
   * series (of a group when colouring by group); a set removes an effect fill and a scheme colour. */
  KX_ATTR_SERIES_COLOR = 550,
  /** none; graph, set only. Spreads COLOR_COUNT series colours from COLOR_RAMP_START to one step short of
   * COLOR_RAMP_END. */
  KX_ATTR_COLOR_RAMP_APPLY = 551,
  /** {u16 red, green, blue}; graph. First colour of the ramp, each channel 0 to 65535. */
  KX_ATTR_COLOR_RAMP_START = 552,
  /** {u16 red, green, blue}; graph. Colour towards which the ramp runs, each channel 0 to 65535. */
  KX_ATTR_COLOR_RAMP_END = 553,
  /** i16; graph. Number of legend columns, 0 automatic; layout and drawing store the number they use. */
  KX_ATTR_LEGEND_COLUMNS = 554,
  /** i16; graph. Legend of a single pie with a total row: 3 value and percent columns, 4 values, 5
   * percentages; below 3 a plain legend. */
  KX_ATTR_LEGEND_PIE_TOTALS = 555,
  /** SeriesColorValue; series (index in the value). The same setting as SERIES_COLOR. */
  KX_ATTR_SERIES_COLOR_ALT = 556,
  /** SeriesWordValue {i16 series; u16 value}; series (index in the value; on a set any index outside the data
   * means all).
   * The same setting as SLICE_HIDDEN. */
  KX_ATTR_SLICE_HIDDEN_ALT = 557,
  /** u16; graph. Nonzero: the groups are taken in reverse order: the last group of the data is drawn
   * first, with its label. */
  KX_ATTR_DATA_GROUPS_REVERSED = 558,
  /** u16; graph. Nonzero: the series are taken in reverse order. */
  KX_ATTR_DATA_SERIES_REVERSED = 559,
  /** u16; graph. The same word as DATA_SERIES_IN_COLUMNS. */
  KX_ATTR_DATA_SERIES_IN_COLUMNS_ALT = 560,
  /** {u16 red, green, blue}; object look (area; a text object's background). Colour behind a fill pattern,
   * each channel 0 to 65535. */
  KX_ATTR_AREA_PATTERN_BACKGROUND = 561,
  /** u16; object look (area; a text object's background). Source of the fill colour: 0 its own red, green
   * and blue, 1000 to 1031 a colour scheme entry, 9999 no colour; a set removes an effect fill. */
  KX_ATTR_AREA_COLOR_INDEX = 562,
  /** u16; object look (area; a text object's background). Nonzero: the area is not filled. */
  KX_ATTR_AREA_NO_COLOR = 563,
  /** {u16 red, green, blue}; object look (area; a text object's background). Fill colour, each channel 0
   * to 65535; a set removes an effect fill. */
  KX_ATTR_AREA_COLOR = 564,
  /** ShadowValue {i16 x, y; u16 red, green, blue}; object look (area; a text object's background). Drop
   * shadow, x to the right and y downwards in virtual units, off at 0, 0; its opacity is set only through
   * AREA_SHADOW_FULL. That opacity is 0 in a new look, and then only the bitmap device's rectangles (legend
   * keys, frames, boxes) show the shadow, opaque; bars, slices, areas and every vector shape show none. */
  KX_ATTR_AREA_SHADOW = 565,
  /** i16; object look (area; a text object's background). 0 solid, 1 to 60 a pattern over
   * AREA_PATTERN_BACKGROUND, -1 to -60 the same over a clear ground; negative on object 1 makes a bitmap
   * export transparent. */
  KX_ATTR_AREA_PATTERN = 566,
  /** {u16 kind; u8 unused[6]; u8 payload[160]}; object look (area; a text object's background). Effect
   * fill: kind 3 two-colour gradient, 14 gradient at an angle, 15 gradient with stops, 4 and 6 picture,
   * 13 kept but drawn flat; setting kind 9999 or a null value removes it; a get answers kind 0 for none.
   * A picture of kind 4 whose file is not there (E00_FILE_NOT_FOUND), that does not decode
   * (E00_FILE_INVALIDTYPE_ERROR: an RLE or OS/2 BMP, a CMYK JPEG) or that has no name, even with its bytes
   * (E00_INVALID_NULL_ARG), is refused and told to the error callback, with the look unchanged. A document
   * that names a picture it does not carry, whose file is gone, still loads: its fill keeps the name and is
   * drawn without the picture. */
  KX_ATTR_AREA_EFFECT = 567,
  /** EffectBlockValue {u16 word, count; u8 unused[4]; EffectEntry layer[6]}; object look (area of a detected
   * element), set only. Replaces the whole effect block of the fill; word 9999 removes it. */
  KX_ATTR_AREA_EFFECT_BLOCK = 568,
  /** u16; object look (font). 0 left, 1 centre, 2 right; 3 is stored as 1. */
  KX_ATTR_FONT_ALIGNMENT = 570,
  /** u16; object look (font). Character set number, a key of the font file aliases; 128 and 129 are
   * double-byte sets. */
  KX_ATTR_FONT_CHARSET = 571,
  /** u16; object look (font). Source of the text colour: 0 its own red, green and blue, 1000 to 1031 a
   * colour scheme entry, 9999 no colour. */
  KX_ATTR_FONT_COLOR_INDEX = 572,
  /** u16; object look (font). Nonzero: the text has no colour. */
  KX_ATTR_FONT_NO_COLOR = 573,
  /** {u16 red, green, blue}; object look (font). Text colour, each channel 0 to 65535; on objects 8 and
   * 520 the series' fill colour. */
  KX_ATTR_FONT_COLOR = 574,
  /** ShadowValue {i16 x, y; u16 red, green, blue}; object look (font). Text shadow, x to the right and y
   * downwards in virtual units, off at 0, 0. */
  KX_ATTR_FONT_SHADOW = 575,
  /** FontNameInfo {char name[32]; u8 family, charset; u16 flags}; object look (font). Face name with
   * FONT_FAMILY and FONT_CHARSET; a get also answers the orientation bits in flags, which a set ignores. */
  KX_ATTR_FONT_FACE = 576,
  /** u16; object look (font). Pitch and family number, a key of the font file aliases. */
  KX_ATTR_FONT_FAMILY = 577,
  /** u16; object look (font). 0 level, 1 stacked letters, 2 90 degrees, 3 180, 4 270, 5 45, 6 315, 7 the
   * angle of FONT_ANGLE; other values are refused; a set resets FONT_ANGLE and turns the box of an axis
   * title with its text. */
  KX_ATTR_FONT_ORIENTATION = 578,
  /** i16; object look (font). Rotation in degrees while FONT_ORIENTATION is 7; set it after the
   * orientation. */
  KX_ATTR_FONT_ANGLE = 579,
  /** u16; object look (font). Stored only: a font word. */
  KX_ATTR_STORED_580 = 580,
  /** u16; object look (font). Stored only: a font mode word, which label fitting may overwrite. */
  KX_ATTR_STORED_581 = 581,
  /** {u16 kind; u8 unused[6]; u8 payload[160]}; object look (font). Effect fill of the text colour; kinds
   * as in AREA_EFFECT; setting FONT_COLOR removes it. */
  KX_ATTR_FONT_EFFECT = 582,
  /** i16; object look (font). Text height in virtual units (see SIZES_IN_POINTS). */
  KX_ATTR_FONT_SIZE = 583,
  /** u16; object look (font). Bits: 1 bold, 2 italic, 4 underline, 8 strike-through. */
  KX_ATTR_FONT_STYLE = 584,
  /** PresetValue {u16 category, entry}; graph. Chart type as an entry of a category: 0 3D, 1 area, 2 bar, 3
   * line, 4 pie, 5 specialised, 6 table, 7 text; in categories 1 to 3 entry = 4 x layout (0 absolute, 1
   * stacked, 2 side by side) + 2 if split + 1 if dual-axis, and 12 is percent; a get answers 65535 twice when
   * none matches. */
  KX_ATTR_GRAPH_PRESET = 585,
  /** u16; object look (line; a text object's border). Source of the line colour: 0 its own red, green and
   * blue, 1000 to 1031 a colour scheme entry, 9999 no colour. */
  KX_ATTR_LINE_COLOR_INDEX = 586,
  /** u16; object look (line; a text object's border). Nonzero: the line is not drawn. */
  KX_ATTR_LINE_NO_COLOR = 587,
  /** {u16 red, green, blue}; object look (line; a text object's border). Line colour, each channel 0 to
   * 65535; on a trend line under TREND_USES_SERIES_COLOR the series' fill colour. */
  KX_ATTR_LINE_COLOR = 588,
  /** u16; object look (line; a text object's border). 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-
   * dot, 5 to 15 further patterns. */
  KX_ATTR_LINE_DASH = 589,
  /** u16; object look (line; a text object's border). Width in virtual units (see SIZES_IN_POINTS). */
  KX_ATTR_LINE_WIDTH = 591,
  /** Box; graph. Box of the footnote: its top and its wrap width; drawing fits the bottom to the text. */
  KX_ATTR_FOOTNOTE_BOX = 592,
  /** Box; graph. Box of the plot frame, put in order on a set; with the depth look it is the box of the
   * back wall. */
  KX_ATTR_PLOT_FRAME_BOX = 593,
  /** Box; graph. Box of the subtitle: its top and its wrap width; drawing fits the bottom to the text. */
  KX_ATTR_SUBTITLE_BOX = 594,
  /** Box; graph. Box of the title: its top and its wrap width; drawing fits the bottom to the text. */
  KX_ATTR_TITLE_BOX = 595,
  /** u16; graph. Nonzero: the footnote is drawn and given room by the automatic layout. */
  KX_ATTR_FOOTNOTE_SHOWN = 596,
  /** u16; graph. Nonzero: the subtitle is drawn and given room by the automatic layout. */
  KX_ATTR_SUBTITLE_SHOWN = 597,
  /** u16; graph. Nonzero: the title is drawn and given room by the automatic layout. */
  KX_ATTR_TITLE_SHOWN = 598,
  /** i16; object look (font). Negative: DoFontSizeLimit caps a size at its magnitude; 0 in a new graph. A
   * table chart keeps its row heights here: the header row's in the font of object 359, data row n's in
   * the font of object 268 of series n - 1. Each drawing writes the heights it found there, and with
   * TABLE_ROW_SIZING 2 sizes the rows in proportion to them (SetTableChartCellDimensions sets them). */
  KX_ATTR_FONT_SIZE_LIMIT = 599,
  /** u16[3]; object look (font). Stored only: three font words. */
  KX_ATTR_STORED_600 = 600,
  /** FancyBoxInfo {u16 outline, shape}; object look (font). Frame behind the text, drawn with the font's
   * area and line looks; values as in LEGEND_FRAME. */
  KX_ATTR_FONT_FRAME = 601,
  /** u16; graph. Nonzero: SetGraphGroupsColorOverride may switch on for 2D bar and 3D charts; no drawing
   * reads the result. */
  KX_ATTR_GROUP_COLOR_OVERRIDE_ALLOWED = 602,
  /** u16; object look (font). Text height in hundredths of a point (see SIZES_IN_POINTS). */
  KX_ATTR_FONT_POINT_SIZE = 603,
  /** u16; graph. Nonzero: FONT_POINT_SIZE and LINE_POINT_WIDTH rule and each drawing converts them; 0:
   * FONT_SIZE and LINE_WIDTH rule. */
  KX_ATTR_SIZES_IN_POINTS = 604,
  /** u16; object look (line; a text object's border). Width in hundredths of a point (see
   * SIZES_IN_POINTS). */
  KX_ATTR_LINE_POINT_WIDTH = 605,
  /** u16; object look (font). Stored only: a font word. */
  KX_ATTR_STORED_606 = 606,
  /** FontNameInfo {char name[32]; u8 family, charset; u16 flags}; object look (font). Stored only: a
   * second face, laid out as FONT_FACE. */
  KX_ATTR_STORED_607 = 607,
  /** u16; object look (area; a text object's background). 0 invisible to 255 opaque; larger values are
   * opaque. */
  KX_ATTR_AREA_OPACITY = 608,
  /** u16; object look (line; a text object's border). 0 invisible to 255 opaque. */
  KX_ATTR_LINE_OPACITY = 609,
  /** u16; object look (font). 0 invisible (so in most fonts of a new graph) to 255 opaque; on objects 8
   * and 520 the opacity of the series' fill. */
  KX_ATTR_FONT_OPACITY = 610,
  /** u16; item (a detected data item), set only. Nonzero: the item's values read as missing, 0 brings them
   * back (data sent to the graph only); a get is accepted and writes nothing. */
  KX_ATTR_ITEM_SUPPRESSED = 611,
  /** {i16 lightAngle, intensity, depth, unused; u32 style}; object look (area; a text object's
   * background). Bevel: light angle in degrees, intensity and depth in percent, and the style of
   * AREA_BEVEL_STYLE. */
  KX_ATTR_AREA_BEVEL = 612,
  /** AdvFormatStruct; graph. Number format of data values shown against the numeric X axis; category 0
   * leaves the choice to X_VALUE_FORMAT_CODE. */
  KX_ATTR_X_VALUE_FORMAT = 613,
  /** AdvFormatStruct; graph; item when it has a format highlight. Number format of data values shown
   * against the Y1 axis, which is the graph's data label format; category 0 leaves the choice to
   * Y1_VALUE_FORMAT_CODE; a get of an active format clears a code of 60 or more. */
  KX_ATTR_Y1_VALUE_FORMAT = 614,
  /** AdvFormatStruct; graph. Number format of data values shown against the Y2 axis; category 0 leaves the
   * choice to Y2_VALUE_FORMAT_CODE. */
  KX_ATTR_Y2_VALUE_FORMAT = 615,
  /** AdvFormatStruct; graph; series with bit 256 of DATA_LABEL_FLAGS (-3 all); item when it has a format
   * highlight. Number format in force for a data label: the item's highlight, else SERIES_FORMAT when
   * labels are per series, else Y1_VALUE_FORMAT (a set then writes Y2_VALUE_FORMAT too). */
  KX_ATTR_DATA_LABEL_FORMAT = 616,
  /** AdvFormatStruct; series (the series id; object 8 or any data item). Number format of the series'
   * trend label and, when labels are per series, its data labels; category 0 leaves the choice to
   * SERIES_FORMAT_CODE. */
  KX_ATTR_SERIES_FORMAT = 617,
  /** AdvFormatStruct; graph. Number format of the scale labels of the numeric X axis; category 0 leaves
   * the choice to X_LABEL_FORMAT_CODE. */
  KX_ATTR_X_LABEL_FORMAT = 618,
  /** AdvFormatStruct; graph. Number format of the scale labels of the Y1 axis; category 0 leaves the
   * choice to Y1_LABEL_FORMAT_CODE. */
  KX_ATTR_Y1_LABEL_FORMAT = 619,
  /** AdvFormatStruct; graph. Number format of the scale labels of the Y2 axis; category 0 leaves the
   * choice to Y2_LABEL_FORMAT_CODE. */
  KX_ATTR_Y2_LABEL_FORMAT = 620,
  /** AdvFormatStruct; graph. Number format of the scale labels of the Z axis (bubble size, 3D depth);
   * category 0 leaves the choice to Z_LABEL_FORMAT_CODE. */
  KX_ATTR_Z_LABEL_FORMAT = 621,
  /** AdvFormatStruct; graph; series with bit 256 of DATA_LABEL_FLAGS (-3 all). Number format of slice
   * values, shared with Y1_VALUE_FORMAT or SERIES_FORMAT; setting an active format clears a code of 60 or
   * more. */
  KX_ATTR_PIE_VALUE_FORMAT = 622,
  /** AdvFormatStruct; graph. Number format of the total in a ring pie, used when the host has no value-
   * format callback. */
  KX_ATTR_PIE_TOTAL_FORMAT = 623,
  /** u16; graph. Nonzero: Y error bars are drawn for the series that have SERIES_Y_ERROR_BARS. */
  KX_ATTR_Y_ERROR_BARS_SHOWN = 624,
  /** u16; graph. Nonzero: in scatter and bubble charts X error bars are drawn for the series that have
   * SERIES_X_ERROR_BARS. */
  KX_ATTR_X_ERROR_BARS_SHOWN = 625,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). Nonzero:
   * the series has Y error bars, drawn while Y_ERROR_BARS_SHOWN is set. */
  KX_ATTR_SERIES_Y_ERROR_BARS = 626,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). Nonzero:
   * the series has X error bars, drawn while X_ERROR_BARS_SHOWN is set. */
  KX_ATTR_SERIES_X_ERROR_BARS = 627,
  /** {i16 series, axis; u16 kind, side; f64 plus, minus; u16 capWidth, multiple}, declared size 32; series
   * (index in the value: -10 the series id, -11 on a set all). Moves kind for the Y bars (axis 0) or the
   * X bars: 0 fixed amount, 1 percentage, 2 sample standard deviation, 3 standard error, 5 population
   * standard deviation, 6 the item's own low and high values (Y only), any other value separate plus and
   * minus amounts. */
  KX_ATTR_ERROR_BAR_KIND = 628,
  /** {i16 series, axis; u16 kind, side; f64 plus, minus; u16 capWidth, multiple}, declared size 32; series
   * (index in the value: -10 the series id, -11 on a set all). Moves side for the Y bars (axis 0) or the
   * X bars: 1 plus only, 2 minus only, any other value both. */
  KX_ATTR_ERROR_BAR_SIDE = 629,
  /** {i16 series, axis; u16 kind, side; f64 plus, minus; u16 capWidth, multiple}, declared size 32; series
   * (index in the value: -10 the series id, -11 on a set all). Moves the last four fields for the Y bars
   * (axis 0) or the X bars: the amount or percentage, the separate minus amount, the cap in percent of
   * 2000 virtual units, and the number of standard deviations; a get with -11 reads series 0. */
  KX_ATTR_ERROR_BAR_AMOUNTS = 630,
  /** i16; graph. Height in percent at which a split plot is divided: Y1 takes the part above it, Y2 the
   * part below. 0 in a new graph, which gives Y1 the whole height of a vertical split chart. */
  KX_ATTR_Y_SPLIT_POSITION = 631,
  /** u16; object look (user line objects 414 to 417). 0 hidden, any other value shown; bit 4 on a Y1 line
   * (414, 415) and on its X partner (416, 417) makes them mark one point, and bit 2 labels that point's
   * values. */
  KX_ATTR_USER_LINE_FLAGS = 632,
  /** f64; object look (user line objects 414 to 417). Value at which the line stands; an automatic range
   * widens to hold a shown line. */
  KX_ATTR_USER_LINE_VALUE = 633,
  /** u16; object look (user line objects 414 to 417). Axis of the line: 0 Y1, 1 Y2, 2 X. */
  KX_ATTR_USER_LINE_AXIS = 634,
  /** i16; graph. End-label mode (see Y1_END_LABELS) of the category axis; category labels themselves
   * ignore it. */
  KX_ATTR_CATEGORY_END_LABELS = 635,
  /** i16; graph. End-label mode (see Y1_END_LABELS) of the second category axis (spectral map series);
   * category labels themselves ignore it. */
  KX_ATTR_CATEGORY2_END_LABELS = 636,
  /** u16; graph. Place of the swatch: 0 left of the text, 1 right, 2 behind, 3 above, 4 below. */
  KX_ATTR_LEGEND_SWATCH_POSITION = 637,
  /** i16; graph. Place of slice values: 0 to 3 inside, 4 outside, 5 in columns; with collision avoidance 6
   * inside, 7 outside, 8 in columns; in a funnel 4 beside it, else centred. */
  KX_ATTR_PIE_VALUE_PLACEMENT = 638,
  /** i16; graph. Place of slice names: 0 to 3 inside, 4 outside, 5 in columns; with collision avoidance 6
   * inside, 7 outside, 8 in columns; in a funnel 4 beside it, else centred. */
  KX_ATTR_PIE_NAME_PLACEMENT = 639,
  /** u16; graph. Series names beside the data, as bits: 1 at the first group, 2 at the last; side-by-side
   * charts draw none. */
  KX_ATTR_SERIES_LABELS_ON_CHART = 640,
  /** u16; graph. Nonzero: axes and grid lines are drawn over the data. */
  KX_ATTR_AXES_IN_FRONT = 641,
  /** i16; graph. 1: line and area charts run from edge to edge of the category axis; 0: groups are centred
   * in equal slots. */
  KX_ATTR_CATEGORY_SPACING = 642,
  /** u16; series (the series id; object 8 or any data item). Further fits that are drawn, as bits: 1
   * quadratic, 2 1/(a + b x), 4 x/(a + b x), 8 log-quadratic, 16 a + b/x, 32 exp(a + b/x). Each fit leaves
   * out the points where its model has no value, x = 0 under 1/x and y of 0 or less under ln y, and those of
   * bits 2, 4, 16 and 32 the values within 1e-14 of 0. A quadratic or log-quadratic fit of fewer than three
   * such points draws nothing and ends the trend lines of the drawing, which answers E00_SINGLE_GROUP (14):
   * an export then writes no image. */
  KX_ATTR_TREND_CURVE_FITS = 643,
  /** u16; graph. Side on which the legend was laid out and which RecalcLegend keeps: 1 right, 2 left, 3
   * bottom, any other value where it stands. */
  KX_ATTR_LEGEND_PLACEMENT = 644,
  /** {u16 on; f64 step}; graph. With on nonzero, the distance between the major ticks of the Y1 axis in
   * axis values; honoured when it gives at most 30 intervals. */
  KX_ATTR_Y1_MAJOR_STEP = 645,
  /** {u16 on; f64 step}; graph. With on nonzero, the distance between the major ticks of the Y2 axis in
   * axis values; honoured when it gives at most 30 intervals. */
  KX_ATTR_Y2_MAJOR_STEP = 646,
  /** {u16 on; f64 step}; graph. With on nonzero, the distance between the major ticks of the numeric X
   * axis in axis values; honoured when it gives at most 30 intervals. A histogram counts its values into
   * one bin for each major interval of the X axis, from the start of its range (X_RANGE) up to, not
   * including, its end. */
  KX_ATTR_X_MAJOR_STEP = 647,
  /** u16; series (the series id; object 8 or any data item). Place in stacked 2D bars: series with 2 come
   * first, then those with 0, then those with 1; other values are refused. */
  KX_ATTR_SERIES_STACK_ORDER = 648,
  /** {u16 showLabel[3]; f64 lower, upper; u16 lowerOn, upperOn, lowerGiven, upperGiven; char label[3][64];
   * u16 gradient, on, arrowLow, arrowHigh, barWidth, barGap, labelPosition, labelSide, limitsOnly, side,
   * showOuterLabel[2]; f64 outerLower, outerUpper; u16 outerLowerOn, outerUpperOn, outerFlag[2]; char
   * outerLabel[2][64]; f64 rangeHigh, rangeLow; u16 bands}, declared size 424; graph. Quality zones of
   * the Y1 axis, in use when on is nonzero: a bar cut at lower and upper (computed unless given); side 0
   * left or bottom, 1 right or top, 2 both, 3 no bar; labelPosition 0 mid-zone, 1 inside the bar end,
   * else beyond it; labelSide 1 inner, 2 outer, else on the bar; limitsOnly labels and rules only the
   * limits; bands shades the plot; a range of 0, 0 takes the axis ends. */
  KX_ATTR_Y1_QUALITY = 649,
  /** {u16 showLabel[3]; f64 lower, upper; u16 lowerOn, upperOn, lowerGiven, upperGiven; char label[3][64];
   * u16 gradient, on, arrowLow, arrowHigh, barWidth, barGap, labelPosition, labelSide, limitsOnly, side,
   * showOuterLabel[2]; f64 outerLower, outerUpper; u16 outerLowerOn, outerUpperOn, outerFlag[2]; char
   * outerLabel[2][64]; f64 rangeHigh, rangeLow; u16 bands}, declared size 424; graph. Quality zones of
   * the Y2 axis; fields as in Y1_QUALITY. */
  KX_ATTR_Y2_QUALITY = 650,
  /** {u16 showLabel[3]; f64 lower, upper; u16 lowerOn, upperOn, lowerGiven, upperGiven; char label[3][64];
   * u16 gradient, on, arrowLow, arrowHigh, barWidth, barGap, labelPosition, labelSide, limitsOnly, side,
   * showOuterLabel[2]; f64 outerLower, outerUpper; u16 outerLowerOn, outerUpperOn, outerFlag[2]; char
   * outerLabel[2][64]; f64 rangeHigh, rangeLow; u16 bands}, declared size 424; graph. Quality zones of
   * the numeric X axis; fields as in Y1_QUALITY. */
  KX_ATTR_X_QUALITY = 651,
  /** u16; graph. Nonzero: a line joins a data label that stands apart to its item. */
  KX_ATTR_DATA_LABEL_LEADER_LINES = 652,
  /** u16; graph. Stored only. */
  KX_ATTR_STORED_653 = 653,
  /** u16; graph. Stored only. */
  KX_ATTR_STORED_654 = 654,
  /** Box; graph. Stored only: the box of object 443. */
  KX_ATTR_STORED_655 = 655,
  /** f64; graph. Size of one piece of a segmented bar in axis values; used when nonzero and
   * BAR_SEGMENT_VALUE_GIVEN is set. */
  KX_ATTR_BAR_SEGMENT_VALUE = 656,
  /** u16; graph. Nonzero: segmented bars use BAR_SEGMENT_VALUE; 0: the axis's major step. */
  KX_ATTR_BAR_SEGMENT_VALUE_GIVEN = 657,
  /** {u16 logarithmic, majorGiven, minorGiven; i16 majorStyle, minorStyle, majorCount, minorCount}; graph.
   * Scale divisions of the Z axis (bubble size, 3D depth): majorCount ticks between its ends (computed
   * unless majorGiven; negative is refused), minorCount lines per interval (none unless minorGiven);
   * styles: 0 none, 1 line, 2 line extended past the plot, 3 inner ticks, 4 outer ticks, 5 crossing
   * ticks, 6 to 8 line with the ticks of 3 to 5. */
  KX_ATTR_Z_DIVISIONS = 658,
  /** {u16 mode; f64 first, second}; graph. Range of the Z axis (bubble size, 3D depth): mode 0 automatic,
   * 1 both ends given, 2 minimum given, 3 maximum given; a set takes the ends in either order, a get
   * answers the MAXIMUM first; drawing stores the automatic ends. */
  KX_ATTR_Z_RANGE = 659,
  /** i16; graph, get only. Number of rows over which the labels of the Z axis (bubble size, 3D depth)
   * alternate; below 2 one row; a rotated font resets it to 0; no chart reads it for this axis. */
  KX_ATTR_Z_LABEL_STAGGER = 660,
  /** i16; graph. Label layout mode (see CATEGORY_LABEL_LAYOUT) of the Z axis; no chart reads it for this
   * axis. */
  KX_ATTR_Z_LABEL_LAYOUT = 661,
  /** i16; graph. Labels at the two ends of the Z axis (bubble size, 3D depth): 0 as the skip gives, 1 only
   * the minimum is labelled, 2 only the maximum, 3 neither. */
  KX_ATTR_Z_END_LABELS = 662,
  /** u16; graph. Nonzero: the automatic range of the Z axis (bubble size, 3D depth) follows the data and
   * need not include zero. */
  KX_ATTR_Z_EXCLUDE_ZERO = 663,
  /** u16; graph. Nonzero: the Z axis (bubble size, 3D depth) runs from its maximum to its minimum; bubble
   * charts clear it and 3D charts with a numeric depth axis set it. */
  KX_ATTR_Z_DESCENDING = 664,
  /** {u16 on; f64 step}; graph. With on nonzero, the distance between the major ticks of the Z axis
   * (bubble size, 3D depth) in axis values; honoured when it gives at most 30 intervals. */
  KX_ATTR_Z_MAJOR_STEP = 665,
  /** {i16 majorStyle, minorStyle, minorCount}, declared size 10; graph. Grid styles and minor line count
   * of the Z axis; fields as in CATEGORY_GRID. */
  KX_ATTR_Z_GRID = 666,
  /** Box; graph. Stored only: a gauge box. */
  KX_ATTR_STORED_667 = 667,
  /** {i16 startAngle, stopAngle, ringThickness, style, needleStyle; struct {u16 on; f64 lower, upper;}
   * band[5]; i16 bandsAreFractions}, declared size 144; graph. The five colour bands, with
   * GAUGE_START_ANGLE, GAUGE_STOP_ANGLE, GAUGE_RING_THICKNESS, GAUGE_STYLE, GAUGE_NEEDLE_STYLE and
   * GAUGE_BANDS_AS_FRACTIONS in one record. */
  KX_ATTR_GAUGE_SETTINGS = 668,
  /** FancyBoxInfo {u16 outline, shape}; graph. Frame around each gauge; values as in LEGEND_FRAME. */
  KX_ATTR_GAUGE_FRAME = 669,
  /** AdvFormatStruct; graph. Stored only: a gauge number format. */
  KX_ATTR_STORED_670 = 670,
  /** {i16 series, size}; series (index in the value: -10 the series id, -11 on a set all). Marker size of
   * the series in virtual units; 0 takes MARKER_SIZE. */
  KX_ATTR_SERIES_MARKER_SIZE = 671,
  /** u16; graph. Nonzero: a time-series chart (KX_TYPE_TIME_SERIES, whose export answers E00_FATAL_ERROR
   * after its frame) shades the groups of its history range (SetTimeSeriesDataRange) and labels the band
   * "Selected History"; 0 in a new graph. */
  KX_ATTR_TIME_SERIES_HISTORY_BAND = 672,
  /** u16; graph. Nonzero: a time-series chart shades the groups of its forecast range and labels the band
   * "Forecast", or "Backcast" when it lies before the history range; 0 in a new graph. */
  KX_ATTR_TIME_SERIES_FORECAST_BAND = 673,
  /** u16; graph. Stored only. */
  KX_ATTR_STORED_674 = 674,
  /** u16; graph. Stored only. */
  KX_ATTR_STORED_675 = 675,
  /** u8[8]; graph. Stored only. */
  KX_ATTR_STORED_676 = 676,
  /** u8[8]; graph. Stored only: the same value as STORED_676. */
  KX_ATTR_STORED_677 = 677,
  /** u16; graph. Stored only. */
  KX_ATTR_STORED_678 = 678,
  /** Box; graph. Stored only: the box of object 467. */
  KX_ATTR_STORED_679 = 679,
  /** {struct {u16 shown; char label[70]; u8 unused[8]; f64 value[4]; u16 word[3];} slider[5]; u16 first;
   * char text[128]; u16 word[6]}; graph. Equalizer sliders (120 bytes each, without their current values)
   * and header; no chart draws them. A nonzero first word makes a detecting drawing that leaves out the graph
   * layer empty that layer's detection list. */
  KX_ATTR_EQUALIZER_SETTINGS = 680,
  /** u32; graph. Stored only. */
  KX_ATTR_STORED_681 = 681,
  /** AdvFormatStruct; object look (object 467; series id 0 to 4 picks the slider). Stored only: the number
   * format of an equalizer slider. */
  KX_ATTR_STORED_682 = 682,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). The same
   * setting as SERIES_SHAPE, with the series named in the value. */
  KX_ATTR_SERIES_SHAPE_BY_INDEX = 683,
  /** {i16 series; f64 value}; series (index in the value: -10 the series id, -11 on a set all). Stored
   * only: a number of the series. */
  KX_ATTR_STORED_684 = 684,
  /** {i16 series; f64 value}; series (index in the value: -10 the series id, -11 on a set all). Stored
   * only: a number of the series. */
  KX_ATTR_STORED_685 = 685,
  /** f64; graph. Value that the X range of a resource-return chart always includes; a negative value is
   * stored as 0. */
  KX_ATTR_RESOURCE_RETURN_REFERENCE = 686,
  /** u16; graph. Stored only: a resource-return word. */
  KX_ATTR_STORED_687 = 687,
  /** u16; graph. Stored only: a resource-return word. */
  KX_ATTR_STORED_688 = 688,
  /** u16; graph. Stored only: a resource-return word. */
  KX_ATTR_STORED_689 = 689,
  /** {u16 shown, style; char name[64]}; graph. Stock pane that plots value 4 against the Y2 axis: style 0
   * drop lines, 1 line, 2 area, 3 bars, 4 markers, 5 area with drop lines; name is its legend entry. */
  KX_ATTR_STOCK_PANE2 = 690,
  /** {u16 shown, style; char name[64]}; graph. Stock pane that plots value 5 against the Y3 axis: style 0
   * drop lines, 1 line, 2 area, 3 bars, 4 markers, 5 area with drop lines; name is its legend entry. */
  KX_ATTR_STOCK_PANE3 = 691,
  /** i16; graph. 1 tick bars, 2 candles, 3 close line, 4 close area, 5 high-low line with a close circle,
   * 6 close markers, 7 close area with drop lines, any other value (0 in a new graph) a bar from the low to
   * the high with tick boxes. */
  KX_ATTR_STOCK_STYLE = 692,
  /** u16; graph. Nonzero: the Y3 axis runs from its maximum to its minimum. */
  KX_ATTR_Y3_DESCENDING = 693,
  /** u16; graph. Nonzero: the automatic range of the Y3 axis follows the data and need not include zero. */
  KX_ATTR_Y3_EXCLUDE_ZERO = 694,
  /** u16; graph, get only. Format code (see Y1_LABEL_FORMAT_CODE) of data values shown against the Y3
   * axis. */
  KX_ATTR_Y3_VALUE_FORMAT_CODE = 695,
  /** u16; graph. Format code (see Y1_LABEL_FORMAT_CODE) of the scale labels of the Y3 axis; a set switches
   * Y3_LABEL_FORMAT off. */
  KX_ATTR_Y3_LABEL_FORMAT_CODE = 696,
  /** {u16 logarithmic, majorGiven, minorGiven; i16 majorStyle, minorStyle, majorCount, minorCount}; graph.
   * Scale divisions of the Y3 axis: majorCount ticks between its ends (computed unless majorGiven;
   * negative is refused), minorCount lines per interval (none unless minorGiven); styles: 0 none, 1 line,
   * 2 line extended past the plot, 3 inner ticks, 4 outer ticks, 5 crossing ticks, 6 to 8 line with the
   * ticks of 3 to 5. */
  KX_ATTR_Y3_DIVISIONS = 697,
  /** Box; graph. Box of the Y3 axis title; a set fixes the title's offset from the top-left corner of the
   * plot frame, and drawing sizes the box to the text, breaking a title turned beside its axis between its
   * words into lines within the box's width or the frame's height, whichever is longer. */
  KX_ATTR_Y3_TITLE_BOX = 698,
  /** AdvFormatStruct; graph. Number format of the scale labels of the Y3 axis; category 0 leaves the
   * choice to Y3_LABEL_FORMAT_CODE. */
  KX_ATTR_Y3_LABEL_FORMAT = 699,
  /** AdvFormatStruct; graph. Number format of data values shown against the Y3 axis; category 0 leaves the
   * choice to Y3_VALUE_FORMAT_CODE. */
  KX_ATTR_Y3_VALUE_FORMAT = 700,
  /** {u16 on; f64 step}; graph. With on nonzero, the distance between the major ticks of the Y3 axis in
   * axis values; honoured when it gives at most 30 intervals. */
  KX_ATTR_Y3_MAJOR_STEP = 701,
  /** u16; graph. Values beyond a manual range of the Y3 axis: 0 not drawn, 1 pinned to the axis end, 2 and
   * 3 drawn where they fall. */
  KX_ATTR_Y3_OFF_SCALE_MODE = 702,
  /** u16; graph. Nonzero: the Y3 axis title is drawn and given room by the automatic layout. */
  KX_ATTR_Y3_TITLE_SHOWN = 703,
  /** u16; graph. Parts of the Y3 axis that are drawn, as bits: 1 axis line, 2 labels, 4 major grid, 8
   * minor grid; 0 hides the axis. */
  KX_ATTR_Y3_FLAGS = 704,
  /** u16; graph. Nonzero: a line crosses the plot at Y3_BASE_VALUE (at 0 in stacked and percent charts). */
  KX_ATTR_Y3_BASE_LINE_SHOWN = 705,
  /** i16; graph. Side of the plot that carries the line, ticks and labels of the Y3 axis: 0 left or
   * bottom, 1 right or top, 2 both. */
  KX_ATTR_Y3_SIDE = 706,
  /** i16; graph. Number of rows over which the labels of the Y3 axis alternate; below 2 one row; a rotated
   * font resets it to 0. */
  KX_ATTR_Y3_LABEL_STAGGER = 707,
  /** u16; graph. Nonzero: the Y3 axis is logarithmic (base 10). */
  KX_ATTR_Y3_LOGARITHMIC = 708,
  /** i16; graph. Where a data label lies on its item along the Y3 axis: 0 centred, 1 before the start, 2
   * inside the start, 3 inside the end, 4 beyond the end; other values are refused. */
  KX_ATTR_Y3_DATA_LABEL_PLACEMENT = 709,
  /** i16; graph. Labels at the two ends of the Y3 axis: 0 as the skip gives, 1 only the minimum is
   * labelled, 2 only the maximum, 3 neither. */
  KX_ATTR_Y3_END_LABELS = 710,
  /** i16; graph. Number of labels left out at the start of the Y3 axis. */
  KX_ATTR_Y3_LABEL_DROP_START = 711,
  /** i16; graph. Number of labels left out at the end of the Y3 axis. */
  KX_ATTR_Y3_LABEL_DROP_END = 712,
  /** i16; graph. Number of unlabelled ticks between two labels of the Y3 axis; 0 labels every tick. */
  KX_ATTR_Y3_LABEL_SKIP = 713,
  /** {u16 mode; f64 first, second}; graph. Range of the Y3 axis: mode 0 automatic, 1 both ends given, 2
   * minimum given, 3 maximum given; a set takes the ends in either order, a get answers the MAXIMUM
   * first; drawing stores the automatic ends. */
  KX_ATTR_Y3_RANGE = 714,
  /** u16; graph. Nonzero: the Y4 axis runs from its maximum to its minimum (so in a new graph). */
  KX_ATTR_Y4_DESCENDING = 715,
  /** u16; graph. Nonzero: the automatic range of the Y4 axis follows the data and need not include zero. */
  KX_ATTR_Y4_EXCLUDE_ZERO = 716,
  /** u16; graph, get only. Format code (see Y1_LABEL_FORMAT_CODE) of data values shown against the Y4
   * axis. */
  KX_ATTR_Y4_VALUE_FORMAT_CODE = 717,
  /** u16; graph. Format code (see Y1_LABEL_FORMAT_CODE) of the scale labels of the Y4 axis; a set switches
   * Y4_LABEL_FORMAT off. */
  KX_ATTR_Y4_LABEL_FORMAT_CODE = 718,
  /** {u16 logarithmic, majorGiven, minorGiven; i16 majorStyle, minorStyle, majorCount, minorCount}; graph.
   * Scale divisions of the Y4 axis: majorCount ticks between its ends (computed unless majorGiven;
   * negative is refused), minorCount lines per interval (none unless minorGiven); styles: 0 none, 1 line,
   * 2 line extended past the plot, 3 inner ticks, 4 outer ticks, 5 crossing ticks, 6 to 8 line with the
   * ticks of 3 to 5. */
  KX_ATTR_Y4_DIVISIONS = 719,
  /** Box; graph. Box of the Y4 axis title; a set fixes the title's offset from the top-left corner of the
   * plot frame, and drawing sizes the box to the text, breaking a title turned beside its axis between its
   * words into lines within the box's width or the frame's height, whichever is longer. */
  KX_ATTR_Y4_TITLE_BOX = 720,
  /** AdvFormatStruct; graph. Number format of the scale labels of the Y4 axis; category 0 leaves the
   * choice to Y4_LABEL_FORMAT_CODE. */
  KX_ATTR_Y4_LABEL_FORMAT = 721,
  /** AdvFormatStruct; graph. Number format of data values shown against the Y4 axis; category 0 leaves the
   * choice to Y4_VALUE_FORMAT_CODE. */
  KX_ATTR_Y4_VALUE_FORMAT = 722,
  /** {u16 on; f64 step}; graph. With on nonzero, the distance between the major ticks of the Y4 axis in
   * axis values; honoured when it gives at most 30 intervals. */
  KX_ATTR_Y4_MAJOR_STEP = 723,
  /** u16; graph. Values beyond a manual range of the Y4 axis: 0 not drawn, 1 pinned to the axis end, 2 and
   * 3 drawn where they fall. */
  KX_ATTR_Y4_OFF_SCALE_MODE = 724,
  /** u16; graph. Nonzero: the Y4 axis title is drawn and given room by the automatic layout. */
  KX_ATTR_Y4_TITLE_SHOWN = 725,
  /** u16; graph. Parts of the Y4 axis that are drawn, as bits: 1 axis line, 2 labels, 4 major grid, 8
   * minor grid; 0 hides the axis. */
  KX_ATTR_Y4_FLAGS = 726,
  /** u16; graph. Nonzero: a line crosses the plot at Y4_BASE_VALUE (at 0 in stacked and percent charts). */
  KX_ATTR_Y4_BASE_LINE_SHOWN = 727,
  /** i16; graph. Side of the plot that carries the line, ticks and labels of the Y4 axis: 0 left or
   * bottom, 1 right or top, 2 both. */
  KX_ATTR_Y4_SIDE = 728,
  /** i16; graph. Number of rows over which the labels of the Y4 axis alternate; below 2 one row; a rotated
   * font resets it to 0. */
  KX_ATTR_Y4_LABEL_STAGGER = 729,
  /** u16; graph. Nonzero: the Y4 axis is logarithmic (base 10). */
  KX_ATTR_Y4_LOGARITHMIC = 730,
  /** i16; graph. Where a data label lies on its item along the Y4 axis: 0 centred, 1 before the start, 2
   * inside the start, 3 inside the end, 4 beyond the end; other values are refused. */
  KX_ATTR_Y4_DATA_LABEL_PLACEMENT = 731,
  /** i16; graph. Labels at the two ends of the Y4 axis: 0 as the skip gives, 1 only the minimum is
   * labelled, 2 only the maximum, 3 neither. */
  KX_ATTR_Y4_END_LABELS = 732,
  /** i16; graph. Number of labels left out at the start of the Y4 axis. */
  KX_ATTR_Y4_LABEL_DROP_START = 733,
  /** i16; graph. Number of labels left out at the end of the Y4 axis. */
  KX_ATTR_Y4_LABEL_DROP_END = 734,
  /** i16; graph. Number of unlabelled ticks between two labels of the Y4 axis; 0 labels every tick. */
  KX_ATTR_Y4_LABEL_SKIP = 735,
  /** {u16 mode; f64 first, second}; graph. Range of the Y4 axis: mode 0 automatic, 1 both ends given, 2
   * minimum given, 3 maximum given; a set takes the ends in either order, a get answers the MAXIMUM
   * first; drawing stores the automatic ends. */
  KX_ATTR_Y4_RANGE = 736,
  /** {struct {i16 start, end;} pane[4]; u16 y2, y3, y4}; graph. Share of the plot height, in percent from
   * the bottom, of Y1 to Y4, and which further axes are in use (a get answers 0 or 1, 2, 4); a set splits
   * the plot when any of them is in use and ends the split otherwise. */
  KX_ATTR_Y_AXIS_PANES = 737,
  /** u16; graph. Polar and radar charts: 0 circular frame and rings, 1 polygons through the spokes. */
  KX_ATTR_POLAR_POLYGON_GRID = 739,
  /** i16; graph. Polar and radar charts: angle of the first spoke in degrees, counter-clockwise from 3
   * o'clock. */
  KX_ATTR_POLAR_START_ANGLE = 740,
  /** {u16 shown, style; char name[64]}; graph. Stock pane that plots value 6 against the Y4 axis: style 0
   * drop lines, 1 line, 2 area, 3 bars, 4 markers, 5 area with drop lines; name is its legend entry. */
  KX_ATTR_STOCK_PANE4 = 742,
  /** i16; graph (object 8, 341 or 418). Index of the slice that the two-group pie-bar variant breaks out. */
  KX_ATTR_PIE_BREAKOUT_SLICE = 744,
  /** f64; graph. Value on the Y1 axis at which the base line stands and from which unstacked risers grow. */
  KX_ATTR_Y1_BASE_VALUE = 745,
  /** f64; graph. Value on the Y2 axis at which the base line stands and from which unstacked risers grow. */
  KX_ATTR_Y2_BASE_VALUE = 746,
  /** f64; graph. Value on the Y3 axis at which the base line stands and from which unstacked risers grow. */
  KX_ATTR_Y3_BASE_VALUE = 747,
  /** f64; graph. Value on the Y4 axis at which the base line stands and from which unstacked risers grow. */
  KX_ATTR_Y4_BASE_VALUE = 748,
  /** f64; graph. Value on the numeric X axis at which the base line stands and from which unstacked risers
   * grow. */
  KX_ATTR_X_BASE_VALUE = 749,
  /** {u16 count, labelMode; struct {f64 first, second; u16 shown, shape, red, green, blue, axisSpace,
   * size; char text[258];} *markers}; graph. Markers at host-given value pairs, 288 bytes each (axisSpace
   * 0 the first value axis, else the second); labelMode 1 puts the text above the marker, 2 in the
   * legend; a set copies them, a get hands out the graph's own array. */
  KX_ATTR_SPLIT_MARKERS = 750,
  /** u16; graph. Nonzero: the automatic layout keeps room for TABLE_BOX under the chart; the library draws
   * nothing there. */
  KX_ATTR_TABLE_BOX_SHOWN = 751,
  /** Box; graph. Room kept under the chart for a table of the data (object 497). */
  KX_ATTR_TABLE_BOX = 752,
  /** u16; graph. Nonzero: every flat bar is drawn as its series' marker shape, and pie slices 0 to 4 are
   * outlined with the lines of objects 433 to 437. */
  KX_ATTR_RISERS_AS_MARKERS = 753,
  /** u32; graph. Stored only. */
  KX_ATTR_STORED_754 = 754,
  /** u16; graph. Stored only. */
  KX_ATTR_STORED_755 = 755,
  /** u16; graph. Nonzero: in scatter and polar charts the first column holds the X values of all series. */
  KX_ATTR_DATA_SHARED_X = 756,
  /** DropShadowInst {i16 x, y; u16 red, green, blue, stored1, opacity, stored2[2]}; graph. Shadow of
   * scatter and bubble markers and their lines under SHADOW_SHOWN: x to the right and y downwards, in
   * virtual units. */
  KX_ATTR_MARKER_SHADOW = 757,
  /** {u16 title, subtitle, footnote, labels, other, stored[3]}; graph. Sizes, in hundredths of a point,
   * that the automatic layout gives the fonts when it resets them (PDE_RESET_FONTS): 1200 for the title,
   * subtitle and footnote, 1000 for the legend, axis labels and series fonts, 800 for the others (axis
   * titles, data labels) in a new graph. */
  KX_ATTR_LAYOUT_FONT_SIZES = 758,
  /** u16; graph. 0 leaves out the major grid line at the start of the Y1 axis and the minor lines of its
   * first interval; a visible frame border hides that major line in any case. */
  KX_ATTR_Y1_GRID_AT_START = 759,
  /** u16; graph. 0 leaves out the major grid line at the start of the Y2 axis and the minor lines of its
   * first interval; a visible frame border hides that major line in any case. */
  KX_ATTR_Y2_GRID_AT_START = 760,
  /** u16; graph. 0 leaves out the major grid line at the start of the Y3 axis and the minor lines of its
   * first interval; a visible frame border hides that major line in any case. */
  KX_ATTR_Y3_GRID_AT_START = 761,
  /** u16; graph. 0 leaves out the major grid line at the start of the Y4 axis and the minor lines of its
   * first interval; a visible frame border hides that major line in any case. */
  KX_ATTR_Y4_GRID_AT_START = 762,
  /** u16; graph. 0 leaves out the major grid line at the end of the Y1 axis and the minor lines of its
   * last interval. */
  KX_ATTR_Y1_GRID_AT_END = 763,
  /** u16; graph. 0 leaves out the major grid line at the end of the Y2 axis and the minor lines of its
   * last interval. */
  KX_ATTR_Y2_GRID_AT_END = 764,
  /** u16; graph. 0 leaves out the major grid line at the end of the Y3 axis and the minor lines of its
   * last interval. */
  KX_ATTR_Y3_GRID_AT_END = 765,
  /** u16; graph. 0 leaves out the major grid line at the end of the Y4 axis and the minor lines of its
   * last interval. */
  KX_ATTR_Y4_GRID_AT_END = 766,
  /** u16; graph. Nonzero: in vertical charts the title of the Y1 axis stands level above the axis. */
  KX_ATTR_Y1_TITLE_AT_TOP = 767,
  /** u16; graph. Nonzero: in vertical charts the title of the Y2 axis stands level above the axis. */
  KX_ATTR_Y2_TITLE_AT_TOP = 768,
  /** u16; graph. Nonzero: in vertical charts the title of the Y3 axis stands level above the axis. */
  KX_ATTR_Y3_TITLE_AT_TOP = 769,
  /** u16; graph. Nonzero: in vertical charts the title of the Y4 axis stands level above the axis. */
  KX_ATTR_Y4_TITLE_AT_TOP = 770,
  /** u16; graph. 0 leaves out the major grid line at the start of the numeric X axis and the minor lines
   * of its first interval; a visible frame border hides that major line in any case. */
  KX_ATTR_X_GRID_AT_START = 771,
  /** u16; graph. 0 leaves out the major grid line at the end of the numeric X axis and the minor lines of
   * its last interval. */
  KX_ATTR_X_GRID_AT_END = 772,
  /** u16; graph. Bit 1: DoMultiYOrdAxis draws a divider at the lower end of the Y2 axis; no chart calls it
   * by itself. */
  KX_ATTR_Y2_DIVIDER_SHOWN = 773,
  /** u16; graph. Bit 1: DoMultiYOrdAxis draws a divider at the lower end of the Y3 axis; no chart calls it
   * by itself. */
  KX_ATTR_Y3_DIVIDER_SHOWN = 774,
  /** u16; graph. Bit 1: DoMultiYOrdAxis draws a divider at the lower end of the Y4 axis; no chart calls it
   * by itself. */
  KX_ATTR_Y4_DIVIDER_SHOWN = 775,
  /** u16; graph. 1: the pie's depth runs up and to the right and PIE_TILT is ignored. */
  KX_ATTR_PIE_OBLIQUE_DEPTH = 776,
  /** u16; graph. Nonzero: the legend also lists statistic, trend and user lines, with texts from the
   * host's value-format callback (format code 99). */
  KX_ATTR_LEGEND_STATISTIC_LINES = 777,
  /** u16; graph. Arrows beside the plot that hint at further data, as bits: 1 at the far end of the
   * category axis, 2 at the near end. */
  KX_ATTR_MORE_DATA_HINTS = 778,
  /** u16; graph. Chevrons that hint at further entries, as bits: 1 above the legend, 2 below. */
  KX_ATTR_LEGEND_MORE_HINTS = 779,
  /** u16; series (the series id; object 8 or any data item). Nonzero: a line is drawn at the series'
   * minimum. */
  KX_ATTR_SERIES_MINIMUM_LINE = 780,
  /** u16; series (the series id; object 8 or any data item). Nonzero: a line is drawn at the series'
   * maximum. */
  KX_ATTR_SERIES_MAXIMUM_LINE = 781,
  /** u16; graph. Nonzero: with a circular grid, radar lines curve from spoke to spoke. */
  KX_ATTR_RADAR_CURVED_LINES = 782,
  /** u16; graph. Polar and radar charts: 1 angles and categories run clockwise, 0 counter-clockwise. */
  KX_ATTR_POLAR_CLOCKWISE = 783,
  /** u16; graph. Polar and radar charts: 1 puts the radial labels in a column left of the plot, with
   * leader lines in the width of the rings (KX_OBJ_Y1_MAJOR_GRID) and their colour lightened 40% toward
   * white; radar charts then use coarser steps. */
  KX_ATTR_POLAR_LABELS_IN_COLUMN = 784,
  /** {i16 series; u16 value}; series (index in the value: -10 the series id, -11 on a set all). Nonzero:
   * the series is left out of the legend. */
  KX_ATTR_SERIES_HIDDEN_IN_LEGEND = 785,
  /** {u16 count; struct {u16 shape, red, green, blue; char name[256];} *items}; graph. Host-defined rows
   * at the end of the legend, 264 bytes each; a set copies them, a get hands out the graph's own array. */
  KX_ATTR_LEGEND_EXTRA_ITEMS = 786,
  /** none; graph. Accepted; reads and writes nothing. */
  KX_ATTR_IGNORED_790 = 790,
  /** i16; graph. Nonzero: the classic dial's scale labels stand outside its ring. */
  KX_ATTR_GAUGE_LABELS_OUTSIDE = 791,
  /** i16; graph. Nonzero: every series but the first is shown as a marker in place of a needle or bar. */
  KX_ATTR_GAUGE_MARKER_POINTERS = 792,
  /** u16; graph. 1 (so in a new graph) four coloured boxes with quartile lines and an outline, 2 line
   * whiskers with caps, 3 line whiskers without caps, any other value only the box halves and the median. */
  KX_ATTR_BOX_PLOT_HINGE_STYLE = 793,
  /** u16; graph. Stored only: a pie word (1 in a new graph). */
  KX_ATTR_STORED_794 = 794,
  /** i16; graph. 5 bar gauge, 6 shaded dial, any other value classic dial. */
  KX_ATTR_GAUGE_STYLE = 795,
  /** i16; graph. Rim of a shaded dial or bar gauge: 0 none, 1 flat, 2 two gradients, 3 relief, 4 donut, 5
   * brushed metal, 6 arc frame; other values as 1. */
  KX_ATTR_GAUGE_BEZEL_STYLE = 796,
  /** i16; graph. Width of the rim: 0.6 percent of a shaded dial's radius, or half a percent of a bar
   * gauge's breadth, per unit. */
  KX_ATTR_GAUGE_BEZEL_WIDTH = 797,
  /** i16; graph. Width of the band ring: virtual units on the classic dial, percent of the radius on the
   * shaded dial, percent of the track on the bar gauge. */
  KX_ATTR_GAUGE_RING_THICKNESS = 798,
  /** i16; graph. Angle of the dial's maximum in degrees, counter-clockwise from 3 o'clock. */
  KX_ATTR_GAUGE_START_ANGLE = 799,
  /** i16; graph. Angle of the dial's minimum in degrees, counter-clockwise from 3 o'clock. */
  KX_ATTR_GAUGE_STOP_ANGLE = 800,
  /** i16; graph. Shaded dial: 1 triangle with a tail, 2 triangle, 3 pointed blade, 4 blade with a tail, 5
   * blunt bar, 6 thin needle, 7 thin needle with a tail, other values as 2; bar gauge: 101 slider, 102
   * thermometer, other values a bar. */
  KX_ATTR_GAUGE_NEEDLE_STYLE = 801,
  /** i16; graph. Nonzero: the Y1 labels stand inside the plot; on the left of a vertical axis 1 puts them
   * above their ticks and 2 below. */
  KX_ATTR_Y1_LABELS_INSIDE = 802,
  /** i16; graph. Virtual units taken off both ends of the category axis. */
  KX_ATTR_CATEGORY_INSET = 803,
  /** u16; graph. Nonzero: all lines and area edges of line and area charts are B-spline curves. */
  KX_ATTR_SMOOTH_CURVES = 804,
  /** u16; graph. Stored only: a gauge word. */
  KX_ATTR_STORED_805 = 805,
  /** {f64 x1, x2, y1, y2; u16 shown, xIsFraction, yIsFraction; AreaInst area; LineInst line}; object look
   * (object 1321; series id 0 to 9 picks the area). A rectangle behind the data, given in X and Y1 values
   * or in fractions 0 to 1 of the plot, lower edge first; effect fills do not travel in the record. */
  KX_ATTR_USER_AREA = 812,
  /** u16; graph. Bands behind every other major interval: 0 none, 1 along the Y1 axis, 2 along the X or
   * category axis. */
  KX_ATTR_GRID_BAND_MODE = 821,
  /** i16; graph. Nonzero: a shaded dial's band limits are fractions 0 to 1 of the scale, not values. */
  KX_ATTR_GAUGE_BANDS_AS_FRACTIONS = 822,
  /** i16; graph. Bands of a bar gauge: 0 inside the track's first edge, 1 outside it, 2 outside the other
   * edge. */
  KX_ATTR_GAUGE_BAND_POSITION = 823,
  /** {u16 red, green, blue}; object look (line; a text object's border). Colour of the glow, each channel
   * 0 to 65535. */
  KX_ATTR_LINE_GLOW_COLOR = 869,
  /** u16; object look (line; a text object's border). Nonzero: the line has a glow; AreVisualizeEffectUsed
   * reports it, but no device paints it. */
  KX_ATTR_LINE_GLOW = 870,
  /** u16; object look (line; a text object's border). Stored only: a word of the line's glow (2 in a new
   * line). */
  KX_ATTR_STORED_871 = 871,
  /** u16; object look (line; a text object's border). Size of the glow. */
  KX_ATTR_LINE_GLOW_SIZE = 872,
  /** DropShadowInst {i16 x, y; u16 red, green, blue, stored1, opacity, stored2[2]}; object look (area; a
   * text object's background). The whole drop shadow: AREA_SHADOW with its opacity, 0 to 255. */
  KX_ATTR_AREA_SHADOW_FULL = 873,
  /** DropShadowInst {i16 x, y; u16 red, green, blue, stored1, opacity, stored2[2]}; object look (font).
   * The whole text shadow: FONT_SHADOW with its opacity, 0 to 255. */
  KX_ATTR_FONT_SHADOW_FULL = 874,
  /** Box; graph. Outer box within which the automatic layout, the legend and a 3D cube are kept (object
   * 10). */
  KX_ATTR_LAYOUT_BOUNDS = 875,
  /** Box; graph. Stored only: the box of object 11. */
  KX_ATTR_STORED_876 = 876,
  /** Box; graph. Stored only: the box of object 12. */
  KX_ATTR_STORED_877 = 877,
  /** Box; graph. Stored only: the box of object 13. */
  KX_ATTR_STORED_878 = 878,
  /** u16; object look (area; a text object's background). 0 none, 1 bevel with graded faces, 2 with flat
   * faces, 3 donut, 4 sphere; a set also loads the style's own angle, intensity and depth. */
  KX_ATTR_AREA_BEVEL_STYLE = 879,
  /** u16; graph. Text on the cairo device: 0 not smoothed, 1 grey levels, 2 the device's default. */
  KX_ATTR_TEXT_ANTIALIASING = 881,
  /** u16; graph. 0: the ring total is the sum of the slices; nonzero: the first series' value. */
  KX_ATTR_PIE_TOTAL_IS_FIRST_VALUE = 1001,
};

/** The number of KX_CLASS_ constants (kxsdk/graph_types.h). */
enum { KX_CLASS_COUNT = 6 };

/** What the handlers of the road answer. Some answer a result code instead, such as E00_RANGE_ERROR; that
 * ends the road as KX_ATTR_DONE does. */
enum { KX_ATTR_REFUSED = -1, KX_ATTR_NOT_HANDLED = 0, KX_ATTR_DONE = 1 };

/** What GetAttrSize answers for a code whose value is a handle to a block that the call allocates or lends,
 * and for one whose size the host must know by other means. */
enum { KX_ATTR_SIZE_BLOCK = 65534, KX_ATTR_SIZE_UNKNOWN = 65535 };

/** An indexed value addresses the call's own series or group with this index, and on a set every entry
 * with the next. */
enum { KX_INDEX_ADDRESSED = -10, KX_INDEX_EVERY = -11 };

/** The value of KX_ATTR_AREA_SHADOW and KX_ATTR_FONT_SHADOW (10 bytes). */
typedef struct ShadowValue {
  /** The offset to the right, in virtual units. */
  int16_t offsetX, offsetY; /**< Virtual units, to the right and downwards. */
  /** The shadow's colour, 0 to 65535 a part. */
  uint16_t red, green, blue;
  /** @var ShadowValue::green
   * The green part of the colour. */
  /** @var ShadowValue::blue
   * The blue part of the colour. */
} ShadowValue;

/** The value of KX_ATTR_SERIES_COLOR and KX_ATTR_SERIES_COLOR_ALT (8 bytes). */
typedef struct SeriesColorValue {
  int16_t series; /**< An index of the per-series colours. */
  /** The colour, 0 to 65535 a part. */
  uint16_t red, green, blue;
  /** @var SeriesColorValue::green
   * The green part of the colour. */
  /** @var SeriesColorValue::blue
   * The blue part of the colour. */
} SeriesColorValue;

/** The value of KX_ATTR_SLICE_HIDDEN_ALT and of the other codes of one series' word (4 bytes). */
typedef struct SeriesWordValue {
  /** An index, KX_INDEX_ADDRESSED, or on a set KX_INDEX_EVERY. */
  int16_t series;
  /** The series' word. */
  uint16_t value;
} SeriesWordValue;

/** The value of KX_ATTR_GRAPH_PRESET (4 bytes). */
typedef struct PresetValue {
  uint16_t category; /**< 0 to 7. */
  /** The entry within the category. */
  uint16_t entry;
} PresetValue;

/** The value of the range codes, KX_ATTR_X_RANGE and its kin (24 bytes). A set takes the ends in either
 * order; a get answers the maximum first. */
typedef struct RangeValue {
  uint16_t mode; /**< 0 automatic, 1 both ends given, 2 minimum given, 3 maximum given. */
  /** Reserved. */
  uint16_t unused[3];
  /** One end of the range, in axis values. */
  double first, second;
  /** @var RangeValue::second
   * The other end of the range. */
} RangeValue;

/** The value of the divisions codes, KX_ATTR_X_DIVISIONS and its kin (14 bytes). A negative majorCount is
 * refused with E00_RANGE_ERROR. */
typedef struct DivisionsValue {
  /** Nonzero makes the axis logarithmic. */
  uint16_t logarithmic, majorGiven, minorGiven;
  /** @var DivisionsValue::majorGiven
   * Nonzero takes `majorCount` in place of the automatic count. */
  /** @var DivisionsValue::minorGiven
   * Nonzero takes `minorCount` in place of the automatic count. */
  /** The style of the major tick and grid records, 1 to 8. */
  int16_t majorStyle, minorStyle; /**< Of the tick and grid records, 1 to 8. */
  /** The number of major divisions. */
  int16_t majorCount, minorCount; /**< Taken when the switch beside them is on. */
} DivisionsValue;

/** The value of KX_ATTR_CATEGORY_GRID (10 bytes). KX_ATTR_CATEGORY2_GRID and KX_ATTR_Z_GRID move only the
 * first three words of it. */
typedef struct CategoryGridValue {
  /** The style of the major grid lines. */
  int16_t majorStyle, minorStyle, minorCount, superStyle, superInterval;
  /** @var CategoryGridValue::minorStyle
   * The style of the minor grid lines. */
  /** @var CategoryGridValue::minorCount
   * The minor lines in each interval. */
  /** @var CategoryGridValue::superStyle
   * The style of the super grid lines. */
  /** @var CategoryGridValue::superInterval
   * From 1, only every (n + 1)-th line is drawn, as a super line. */
} CategoryGridValue;

/** The value of the major step codes, KX_ATTR_Y1_MAJOR_STEP and its kin (16 bytes). */
typedef struct MajorStepValue {
  uint16_t on; /**< Nonzero: the automatic scale takes `step` when it suits the range. */
  /** Reserved. */
  uint16_t unused[3];
  double step; /**< In axis values. */
} MajorStepValue;

/** The value of KX_ATTR_STOCK_PANE2, KX_ATTR_STOCK_PANE3 and KX_ATTR_STOCK_PANE4 (68 bytes). A name is cut
 * to 63 bytes at a whole UTF-8 character. */
typedef struct StockPaneValue {
  /** Nonzero draws the pane. */
  uint16_t shown, style;
  /** @var StockPaneValue::style
   * 0 drop lines, 1 line, 2 area, 3 bars, 4 markers, 5 area with drop lines. */
  /** The pane's name, NUL-terminated. */
  char name[64];
} StockPaneValue;

/** The value of KX_ATTR_Y_AXIS_PANES (22 bytes): the bands of Y1 to Y4 in percent from the bottom, and
 * whether Y2, Y3 and Y4 are in use (a get answers 0 or the bit value 1, 2 or 4). */
typedef struct AxisPanesValue {
  struct {
    int16_t start, end;
  } pane[4];
  /** @var AxisPanesValue::pane
   * The band of Y1 to Y4: `start` and `end` in percent from the bottom. */
  /** Whether Y2 is in use. */
  uint16_t y2, y3, y4;
  /** @var AxisPanesValue::y3
   * Whether Y3 is in use. */
  /** @var AxisPanesValue::y4
   * Whether Y4 is in use. */
} AxisPanesValue;

/** The value of KX_ATTR_SHADOW_OFFSET (8 bytes): the offset of the series' shadows, y upwards. */
typedef struct ShadowOffsetValue {
  /** The offset to the right, in virtual units. */
  int16_t x, y;
  /** @var ShadowOffsetValue::y
   * The offset upwards, in virtual units. */
  /** Kept as they are. */
  int16_t stored[2];
} ShadowOffsetValue;

/** The value of KX_ATTR_STORED_684 and KX_ATTR_STORED_685 (16 bytes): a series' stored real. */
typedef struct SeriesRealValue {
  int16_t series; /**< An index, KX_INDEX_ADDRESSED, or on a set KX_INDEX_EVERY. */
  /** Reserved. */
  uint16_t unused[3];
  /** The stored real. */
  double value;
} SeriesRealValue;

/** The value of KX_ATTR_ERROR_BAR_KIND, KX_ATTR_ERROR_BAR_SIDE and KX_ATTR_ERROR_BAR_AMOUNTS (32 bytes). The
 * first moves `kind`, the second `side`, the third `plus`, `minus`, `capWidth` and `multiple`. */
typedef struct ErrorBarValue {
  int16_t series; /**< An index, KX_INDEX_ADDRESSED, or on a set KX_INDEX_EVERY. */
  int16_t axis;   /**< 0 the Y error bar, else the X error bar. */
  /** 0 fixed amounts, 1 percentages, 2 sample deviations, 3 standard errors, 5 population deviations,
   * 6 from the data (Y only). */
  uint16_t kind, side;
  /** @var ErrorBarValue::side
   * 0 both sides, 1 the plus side only, 2 the minus side only. */
  /** The amount or the percentage above the value. */
  double plus, minus;
  /** @var ErrorBarValue::minus
   * The amount or the percentage below the value. */
  /** The width of the caps, in percent of 2000 virtual units. */
  uint16_t capWidth, multiple;
  /** @var ErrorBarValue::multiple
   * The multiple of the deviation, for the deviation kinds. */
  /** Reserved. */
  uint16_t unused[2];
} ErrorBarValue;

/** The value of KX_ATTR_FONT_FRAME (4 bytes): FancyBoxInfo as one u32, `outline` in the low half. */
typedef FancyBoxInfo FontFrameValue;

/** The value of KX_ATTR_AREA_BEVEL (12 bytes): BevelInst, with its style last. */
typedef BevelInst BevelValue;

/** The value of KX_ATTR_AREA_EFFECT_BLOCK: a whole EffectBlock (3464 bytes). A set keeps at most
 * KX_EFFECT_MAX_ENTRIES entries and cuts each picture name to its field. */
typedef EffectBlock EffectBlockValue;

KX_BEGIN_DECLS

/* ---- Direct accessors of the quality objects, the gauge and the equalizer ---- */

/** The switch and the text of quality object 1 to 5; another index does nothing. The answer is 0. */
KX_API int16_t GetQualityObjectInfo(GraphPtr graph, uint16_t index, QualityObjectInfo* value);
/** Writes the switch and the text of quality object 1 to 5; another index does nothing. The answer is 0. */
KX_API int16_t SetQualityObjectInfo(GraphPtr graph, uint16_t index, const QualityObjectInfo* value);
/** The value at which a gauge's needle points. The answer is 0. */
KX_API int16_t GetGaugeNeedleValue(GraphPtr graph, double* value);
/** Sets the value at which a gauge's needle points. The answer is 0. */
KX_API int16_t SetGaugeNeedleValue(GraphPtr graph, const double* value);
/** The value of equalizer slider 0 to 4; another index does nothing. The answer is 0. */
KX_API int16_t GetEqualizerSliderValue(GraphPtr graph, uint16_t index, double* value);
/** Sets the value of equalizer slider 0 to 4; another index does nothing. The answer is 0. */
KX_API int16_t SetEqualizerSliderValue(GraphPtr graph, uint16_t index, const double* value);

/* ---- The road. A null graph or value answers 0 and changes nothing. ---- */

/** Reads one attribute of the element (object, series, group), which need not have been drawn. Answers 1,
 * 0 when no handler knows the code for it, -1 when it was refused, or a result code such as
 * E00_RANGE_ERROR. The layer plays no part in finding a drawn element. Some looks are made when they are
 * first set or drawn, among them the lines of the axes and grids and the rings and spokes of polar and
 * radar charts: until then their look codes answer 0 and write nothing. */
KX_API int16_t GetGraphAttr(GraphPtr graph, uint16_t layer, uint16_t objectId, int16_t series, int16_t group,
                            uint16_t code, void* value);
/** Writes one attribute. Answers 1 when it was taken, else -1 when it was refused, else 0: when no handler
 * knows the code for the element, and also when the value is out of the attribute's range (a negative
 * PIE_DEPTH, or a 3D view whose cube or walls leave the scene's range, say), which changes nothing.
 * SetItemAttr passes on the handler's code, E00_RANGE_ERROR for such a value, and tells the two apart. */
KX_API int16_t SetGraphAttr(GraphPtr graph, uint16_t layer, uint16_t objectId, int16_t series, int16_t group,
                            uint16_t code, void* value);
/** Reads through the first item of the list; without a list, for the whole graph. */
KX_API int16_t GetGraphAttrSL(GraphPtr graph, const SelList* list, uint16_t code, void* value);
/** Writes through every item of the list: 1 when one took it, else -1 when one refused it, else 0; a result
 * code counts as neither, as in SetGraphAttr. When every item answered 0, the graph as a whole is asked. */
KX_API int16_t SetGraphAttrSL(GraphPtr graph, const SelList* list, uint16_t code, void* value);
/** As GetGraphAttrSL, through one item or none. */
KX_API int16_t GetGraphAttrSI(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** As SetGraphAttrSL, through one item or none. */
KX_API int16_t SetGraphAttrSI(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** One step of the road: the object's looks, the code's engine class, then the common codes. The layer is
 * not used. */
KX_API int16_t GetItemAttr(GraphPtr graph, uint16_t layer, const SelItem* item, uint16_t code, void* value);
/** As GetItemAttr, for a set; an answer of 3 comes back as -1, and a result code such as E00_RANGE_ERROR as
 * it is. */
KX_API int16_t SetItemAttr(GraphPtr graph, uint16_t layer, const SelItem* item, uint16_t code, void* value);
/** Runs an engine function on the element. No engine class has one: the answer is 0. */
KX_API int16_t ExecGraphFunc(void* context, GraphPtr graph, uint16_t layer, uint16_t objectId, int16_t series,
                             int16_t group, uint16_t function, void* argument);
/** As ExecGraphFunc, on every item of the list. */
KX_API int16_t ExecGraphFuncSL(void* context, GraphPtr graph, const SelList* list, uint16_t function,
                               void* argument);

/* ---- Classes and sizes ---- */

/** Answers the KX_CLASS_ that owns the code. */
KX_API int16_t AttrCode2EngineClass(int16_t code);
/** Answers the KX_CLASS_ of the object. */
KX_API int16_t Object2EngineClass(int16_t objectId);
/** Answers the code that moves the object's box when a user drags it, or 0 when it cannot be moved. */
KX_API uint16_t GetObjectMobility(GraphPtr graph, uint16_t objectId);
/** Answers the bytes of the code's value: 2 for a code that is unknown or has one word, else its size or a
 * KX_ATTR_SIZE_ marker. */
KX_API uint16_t GetAttrSize(int16_t code);

/* ---- The operations of the engine classes ---- */

/** The common class: the looks of a drawn item, then the graph-wide common codes. */
KX_API int16_t GetAttrCommon(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** As GetAttrCommon, for a set. */
KX_API int16_t SetAttrCommon(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** The looks that the item's drawn element was drawn with. 0 without an item or its element. */
KX_API int16_t GetCommonItemAttr(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** As GetCommonItemAttr, for a set. */
KX_API int16_t SetCommonItemAttr(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** The common codes of the graph as a whole. */
KX_API int16_t GetCommonGraphAttr(GraphPtr graph, uint16_t code, void* value);
/** As GetCommonGraphAttr, for a set. */
KX_API int16_t SetCommonGraphAttr(GraphPtr graph, uint16_t code, void* value);
/** Spreads the colour ramp over the per-series colours (KX_ATTR_COLOR_RAMP_APPLY). */
KX_API void SpreadSeriesColors(GraphPtr graph);

/** The 2D class, for the item's element or the graph as a whole. */
KX_API int16_t GetAttr2D(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** As GetAttr2D, for a set. */
KX_API int16_t SetAttr2D(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** The pie class: the pie codes, then the 2D codes, for the item's element. */
KX_API int16_t GetAttrPie(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** As GetAttrPie, for a set. */
KX_API int16_t SetAttrPie(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** Answer 0: the classes have no engine functions. */
KX_API int16_t Function2D(void* context, GraphPtr graph, const SelItem* item, uint16_t function,
                          void* argument);
/** Answers 0 for the pie class. */
KX_API int16_t FunctionPie(void* context, GraphPtr graph, const SelItem* item, uint16_t function,
                           void* argument);
/** Stores a moved object's box under its code, with the offset from the frame of an axis title. Answers 1
 * for a box code of the 2D class, else 0. */
KX_API int16_t SetBounds2D(GraphPtr graph, uint16_t code, const Box* bounds);

/** The 2D codes of an element (KX_ALL, KX_ALL, KX_OBJ_NONE for the graph as a whole). */
KX_API uint16_t GetBarAttr(GraphPtr graph, int16_t series, uint16_t group, uint16_t objectId, int16_t code,
                           void* value);
/** As GetBarAttr, for a set. */
KX_API uint16_t SetBarAttr(GraphPtr graph, int16_t series, uint16_t group, uint16_t objectId, int16_t code,
                           void* value);
/** The pie codes of a slice. */
KX_API int16_t GetPieAttr(GraphPtr graph, int16_t series, int16_t group, int16_t code, void* value);
/** As GetPieAttr, for a set. */
KX_API int16_t SetPieAttr(GraphPtr graph, int16_t series, int16_t group, int16_t code, void* value);

/** Answers 1 when a drawn item of the object takes its fill from its series' entry of the per-series colours:
 * the series has one and the item no highlight. */
KX_API uint16_t IsSeriesLookItem(GraphPtr graph, int16_t objectId, uint16_t series, uint16_t group);
/** Answers 1 when the object's line takes the colour of its series' fill (KX_ATTR_TREND_USES_SERIES_COLOR).
 */
KX_API uint16_t IsSeriesColoredLine(GraphPtr graph, int16_t objectId, uint16_t series);

/* ---- The looks of an object ---- */

/** Reads the attribute from the looks that hold the object's look. Answers 0 when none takes the code. */
KX_API int16_t GetObjectAttr(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group, uint16_t code,
                             void* value);
/** Writes it; an area or line code on an object whose slot is empty gives the slot its look first. */
KX_API int16_t SetObjectAttr(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group, uint16_t code,
                             void* value);

/** The codes of one area, line or font, or of a highlight that the element (object, series, group) has in
 * its place. A font passes area and line codes on to its background and its border. Answer 1, or 0 for a
 * code of another kind or no look; SetFontAttribute answers E00_RANGE_ERROR for a bad orientation. */
KX_API int16_t GetAreaAttribute(GraphPtr graph, AreaInst* area, uint16_t code, void* value, int16_t series,
                                int16_t group, uint16_t objectId);
/** As GetAreaAttribute, for a set. */
KX_API int16_t SetAreaAttribute(GraphPtr graph, AreaInst* area, uint16_t code, void* value, int16_t series,
                                int16_t group, uint16_t objectId);
/** The codes of a line. */
KX_API int16_t GetLineAttribute(GraphPtr graph, LineInst* line, uint16_t code, void* value, int16_t series,
                                int16_t group, uint16_t objectId);
/** As GetLineAttribute, for a set. */
KX_API int16_t SetLineAttribute(GraphPtr graph, LineInst* line, uint16_t code, void* value, int16_t series,
                                int16_t group, uint16_t objectId);
/** The codes of a font, and the area and line codes of its background and border. */
KX_API int16_t GetFontAttribute(GraphPtr graph, FontInst* font, uint16_t code, void* value, int16_t series,
                                int16_t group, uint16_t objectId);
/** As GetFontAttribute, for a set; E00_RANGE_ERROR for a bad orientation. */
KX_API int16_t SetFontAttribute(GraphPtr graph, FontInst* font, uint16_t code, void* value, int16_t series,
                                int16_t group, uint16_t objectId);

/** Before KX_ATTR_FONT_ORIENTATION takes `*value`: when the text turns between upright and sideways, gives
 * the box its height as width and its width as height, keeping its left and top, and answers 1; else 0. */
KX_API int16_t CheckSwapBox(uint16_t code, const int16_t* value, const FontInst* font, Box* box);
/** Frees the colour's effect block and makes it plain. */
KX_API void ClearColorEffect(ColorInst* color);

/* ---- What other classes give the road ---- */

/** The 3D class. */
KX_API int16_t GetAttr3D(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** As GetAttr3D, for a set. */
KX_API int16_t SetAttr3D(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** The 3D codes of an element (KX_ALL, KX_ALL, KX_OBJ_NONE for the graph as a whole). */
KX_API int16_t Get3DAttr(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, uint16_t code,
                         void* value);
/** As Get3DAttr, for a set. */
KX_API int16_t Set3DAttr(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, uint16_t code,
                         void* value);
/** Stores the box of a legend or 3D title box code, or of one of the boxes SetBounds2D keeps too. Answers 1,
 * or 0 for any other code. */
KX_API int16_t SetBounds3D(GraphPtr graph, uint16_t code, const Box* bounds);
/** The annotation class. */
KX_API int16_t GetItemAttrAna(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** As GetItemAttrAna, for a set. */
KX_API int16_t SetItemAttrAna(GraphPtr graph, const SelItem* item, uint16_t code, void* value);
/** The annotation codes of one annotation node. */
KX_API int16_t GetAnodeAttr(GraphPtr graph, anode* annotation, uint16_t code, void* value);
/** As GetAnodeAttr, for a set. */
KX_API int16_t SetAnodeAttr(GraphPtr graph, anode* annotation, uint16_t code, void* value);
/** The box codes of movable objects, by class. */
KX_API uint16_t GetObjectMobilityCommon(GraphPtr graph, uint16_t objectId);
/** The box codes of the movable objects of the 2D class. */
KX_API uint16_t GetObjectMobility2D(GraphPtr graph, uint16_t objectId);
/** The box codes of the movable objects of the 3D class. */
KX_API uint16_t GetObjectMobility3D(GraphPtr graph, uint16_t objectId);
/** The box codes of the movable annotation objects. */
KX_API uint16_t GetObjectMobilityAna(GraphPtr graph, uint16_t objectId);
/** Stores the box of KX_ATTR_PLOT_FRAME_BOX or KX_ATTR_LAYOUT_BOUNDS and answers 1; else 0. */
KX_API int16_t SetBoundsCommon(GraphPtr graph, uint16_t code, const Box* bounds);
/** Derives the depth offsets from KX_ATTR_DEPTH_LOOK, KX_ATTR_DEPTH_PERCENT and KX_ATTR_DEPTH_ANGLE. The
 * second argument (drawers pass their first axis space) is not read. Answers 0. */
KX_API uint16_t SetIMShear(GraphPtr graph, const void* unused);
/** The fill and the border that a data item is drawn with, its own highlight's first; null for none. */
KX_API AreaInst* GetQDRColor(GraphPtr graph, int16_t series, int16_t group);
/** The border of the data item, its own highlight's first; null for none. */
KX_API LineInst* GetQDRBorder(GraphPtr graph, int16_t series, int16_t group);
/** The trend and statistic line of a series, in the series' colour while lines follow it; null for none. */
KX_API LineInst* GetAugSerLine(GraphPtr graph, uint16_t series);
/** The marker shape of an item: its highlight's, its own or its series'. */
KX_API uint16_t GetQDRShape(GraphPtr graph, int16_t series, int16_t group);
/** The data line of a series among `seriesCount`. */
KX_API LineInst* GetDataSerLine(GraphPtr graph, int16_t seriesCount, int16_t series);
/** Answers 1 for the two waterfall types, else 0. */
KX_API int16_t IsWaterFallChart(GraphPtr graph);
/** Answers 1 and the value when range object k (0 to 3) of the waterfall item holds a number, else 0 with
 * `value` untouched. */
KX_API int16_t GetWaterFallRangeObjectValue(GraphPtr graph, uint16_t series, uint16_t group, double* value,
                                            uint16_t k);
/** As GetWaterFallRangeObjectValue, for split object k (0 to 3). */
KX_API int16_t GetWaterFallSplitObjectValue(GraphPtr graph, uint16_t series, uint16_t group, double* value,
                                            uint16_t k);
/** Answers 1 when any split object of the waterfall item has a value, else 0. */
KX_API int16_t FoundSplitValue(GraphPtr graph, int16_t series, int16_t group);
/** The type of a waterfall group (0 to 31): 0 continues the running total, 1 and 2 restart it, 3 stands
 * alone. 65535 for any other group. */
KX_API uint16_t GetWaterFallGroupType(GraphPtr graph, int16_t group);
/** Stores the type of a waterfall group (0 to 31) and answers the one it had; 65535, storing nothing, for
 * any other group. */
KX_API uint16_t SetWaterFallGroupType(GraphPtr graph, int16_t group, uint16_t type);
/** Stores (value) or removes (null) range object k (0 to 3) of a waterfall item. Answers 1 when done; 0 for
 * a value that is not a finite number (the object is then removed), a k outside 0 to 3, a negative series
 * or group, or when no page could be added for the object. */
KX_API int16_t SetWaterFallRangeObjectValue(GraphPtr graph, int16_t series, int16_t group,
                                            const double* value, int16_t k);
/** As SetWaterFallRangeObjectValue, for split object k (0 to 3). */
KX_API int16_t SetWaterFallSplitObjectValue(GraphPtr graph, int16_t series, int16_t group,
                                            const double* value, int16_t k);
/** Copies the label of split object k (0 to 3) of a series into `text` (KX_TEXT_SIZE bytes) and answers 1;
 * 0, with `text` untouched, when there is none. */
KX_API int16_t GetWaterFallSplitObjectLabel(GraphPtr graph, int16_t series, char* text, int16_t k);
/** Stores (text, cut to the whole characters of its first 255 bytes) or removes (null) the label of split
 * object k of a series. Answers 1 when done, else 0. */
KX_API int16_t SetWaterFallSplitObjectLabel(GraphPtr graph, int16_t series, const char* text, int16_t k);

KX_END_DECLS
