/** @file
 * The object ids: every element of a chart by number. */
#pragma once

#include "kxsdk/base.h"

enum {
  /** The looks that every new annotation copies. */
  KX_OBJ_ANNOTATION_DEFAULTS = -999,
  /** Matches any object when detected elements are searched (65533 when unsigned). */
  KX_OBJ_ANY = -3,
  /** The whole page behind the chart. */
  KX_OBJ_BACKGROUND = 1,
  /** Frame of the plot or table and back wall of the depth look; its looks also draw polar and gauge
   * frames. */
  KX_OBJ_PLOT_FRAME = 2,
  /** The footnote. */
  KX_OBJ_FOOTNOTE = 3,
  /** The subtitle. */
  KX_OBJ_SUBTITLE = 4,
  /** The title. */
  KX_OBJ_TITLE = 5,
  /** Frame of the legend. */
  KX_OBJ_LEGEND = 6,
  /** Line swatch in the legend; the general address of a series' line. */
  KX_OBJ_SERIES_LINE = 7,
  /** Area or marker swatch in the legend; the general address of a series' fill, border and settings. */
  KX_OBJ_DATA_ITEM = 8,
  /** Text of a legend entry; title of a multi-bar cell. */
  KX_OBJ_LEGEND_TEXT = 9,
  /** Outer box of the automatic layout (attribute 875); movable, never drawn. */
  KX_OBJ_LAYOUT_BOUNDS = 10,
  /** Never drawn; movable, its box is attribute 876. */
  KX_OBJ_UNUSED_11 = 11,
  /** Never drawn; movable, its box is attribute 877. */
  KX_OBJ_UNUSED_12 = 12,
  /** Never drawn; movable, its box is attribute 878. */
  KX_OBJ_UNUSED_13 = 13,
  /** Band behind every other major interval (series = band). */
  KX_OBJ_GRID_BAND = 14,
  /** Polygon or slab of a series in an area or radar area chart. */
  KX_OBJ_DATA_AREA = 256,
  /** Parabolic curve through a series, drawn only by the Curve call. */
  KX_OBJ_SMOOTH_CURVE = 257,
  /** Line or ribbon of a series in line, scatter, radar and polar charts. */
  KX_OBJ_DATA_LINE = 258,
  /** Marker, bubble, box plot tick, spectral cell (series = band) or gauge marker. */
  KX_OBJ_DATA_MARKER = 259,
  /** Data label; a gauge's value. A pie's slice values are KX_OBJ_PIE_VALUE_LABEL. */
  KX_OBJ_DATA_LABEL = 260,
  /** Line between the panes of a split plot; its line also draws a pie-bar's two lines from the slice to the
   * bar. */
  KX_OBJ_SPLIT_DIVIDER = 261,
  /** Error bar. */
  KX_OBJ_ERROR_BAR = 262,
  /** Exponential fit. */
  KX_OBJ_TREND_EXPONENTIAL = 263,
  /** Linear fit and the six further curve fits. */
  KX_OBJ_TREND_LINEAR = 264,
  /** Power fit. */
  KX_OBJ_TREND_POWER = 265,
  /** Natural-logarithm fit; also a B-spline drawn without an id of its own. */
  KX_OBJ_TREND_LOGARITHMIC = 266,
  /** Polynomial fit. */
  KX_OBJ_TREND_POLYNOMIAL = 267,
  /** Formula and correlation of a fit; the font also draws the series' character marker and a table
   * stripe's cells. */
  KX_OBJ_TREND_LABEL = 268,
  /** Line at a series' mean. */
  KX_OBJ_MEAN_LINE = 269,
  /** Moving average of a series. */
  KX_OBJ_MOVING_AVERAGE = 270,
  /** Line of the category axis. */
  KX_OBJ_CATEGORY_AXIS_LINE = 271,
  /** Label of the category axis or of a radar spoke. */
  KX_OBJ_CATEGORY_LABEL = 272,
  /** Major grid line or tick of the category axis; radar spoke. */
  KX_OBJ_CATEGORY_MAJOR_GRID = 273,
  /** Minor grid line or tick of the category axis. */
  KX_OBJ_CATEGORY_MINOR_GRID = 274,
  /** Category grid line when only every n-th is drawn. */
  KX_OBJ_CATEGORY_ALTERNATE_GRID = 275,
  /** Another address of the X title, which is drawn as object 293. */
  KX_OBJ_CATEGORY_TITLE = 276,
  /** Line of the second category axis (spectral map series). */
  KX_OBJ_CATEGORY2_AXIS_LINE = 277,
  /** Label on the far side of the category axis; label of the second category axis, which is drawn with
   * text font 5. */
  KX_OBJ_CATEGORY2_LABEL = 278,
  /** Major grid line or tick of the second category axis. */
  KX_OBJ_CATEGORY2_MAJOR_GRID = 279,
  /** Minor grid line or tick of the second category axis. */
  KX_OBJ_CATEGORY2_MINOR_GRID = 280,
  /** Another address of the X title, which is drawn as object 293. */
  KX_OBJ_CATEGORY2_TITLE = 281,
  /** Line through a series' points that bridges missing ones. */
  KX_OBJ_CONNECTED_LINE = 282,
  /** Line through a series' points that breaks at missing ones. */
  KX_OBJ_CONNECTED_LINE_BROKEN = 283,
  /** Step line through a series' points. */
  KX_OBJ_STEP_LINE = 284,
  /** Step line that breaks at missing points. */
  KX_OBJ_STEP_LINE_BROKEN = 285,
  /** Bar or its front face, Gantt and waterfall bar, funnel section, segment of a pie-bar; also the end
   * face of a back pie slice in the round view. */
  KX_OBJ_BAR = 286,
  /** Shadow of a marker or ribbon; its looks also draw pie shadows and markers that have no looks. */
  KX_OBJ_ITEM_SHADOW = 287,
  /** Line one standard deviation from a series' mean. */
  KX_OBJ_DEVIATION_LINE = 288,
  /** Line of the X axis. */
  KX_OBJ_X_AXIS_LINE = 289,
  /** Scale label of the X axis; angle label of a polar chart; histogram bin label. */
  KX_OBJ_X_LABEL = 290,
  /** Major grid line or tick of the X axis; polar spoke; quality limit line (series -5000). */
  KX_OBJ_X_MAJOR_GRID = 291,
  /** Minor grid line or tick of the X axis; minor polar spoke. */
  KX_OBJ_X_MINOR_GRID = 292,
  /** Title of the X axis, also in category charts. */
  KX_OBJ_X_TITLE = 293,
  /** Base line of the X axis. */
  KX_OBJ_X_BASE_LINE = 294,
  /** Line of the Y1 axis; first radial axis. */
  KX_OBJ_Y1_AXIS_LINE = 295,
  /** Scale label of the Y1 axis; radial and gauge scale label. */
  KX_OBJ_Y1_LABEL = 296,
  /** Major grid line or tick of the Y1 axis; radial ring; dial tick; quality limit line (series -5000). */
  KX_OBJ_Y1_MAJOR_GRID = 297,
  /** Minor grid line or tick of the Y1 axis; minor radial ring; minor dial tick. */
  KX_OBJ_Y1_MINOR_GRID = 298,
  /** Title of the Y1 axis. */
  KX_OBJ_Y1_TITLE = 299,
  /** Base line of the Y1 axis. */
  KX_OBJ_Y1_BASE_LINE = 300,
  /** Line of the Y2 axis; second radial axis. */
  KX_OBJ_Y2_AXIS_LINE = 301,
  /** Scale label of the Y2 axis. */
  KX_OBJ_Y2_LABEL = 302,
  /** Major grid line or tick of the Y2 axis; quality limit line (series -5000). */
  KX_OBJ_Y2_MAJOR_GRID = 303,
  /** Minor grid line or tick of the Y2 axis. */
  KX_OBJ_Y2_MINOR_GRID = 304,
  /** Title of the Y2 axis. */
  KX_OBJ_Y2_TITLE = 305,
  /** Base line of the Y2 axis. */
  KX_OBJ_Y2_BASE_LINE = 306,
  /** Never drawn; not treated as a series item. */
  KX_OBJ_UNUSED_310 = 310,
  /** Rule between columns of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_COLUMN_RULE = 318,
  /** Background of the group label row of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_GROUP_HEADER = 319,
  /** Marker in a label cell of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_MARKER = 320,
  /** Background of a cell of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_CELL = 321,
  /** Text of a data cell of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT = 322,
  /** Group label of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL = 323,
  /** Series label of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL = 324,
  /** Text of the corner cell of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_CORNER_TEXT = 325,
  /** Rule between rows of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_ROW_RULE = 326,
  /** Background of the series label column of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_SERIES_HEADER = 327,
  /** Background of the corner cell of a box plot's statistics table. */
  KX_OBJ_BOX_PLOT_TABLE_CORNER = 328,
  /** Box of a box plot: series 0 lower half, 1 upper half, 2 lower whisker box, 3 upper whisker box. */
  KX_OBJ_BOX_PLOT_BOX = 329,
  /** Median line. */
  KX_OBJ_BOX_PLOT_MEDIAN = 330,
  /** Whisker line (series 2 lower, 3 upper). */
  KX_OBJ_BOX_PLOT_WHISKER = 331,
  /** Cap of a whisker (series 2 lower, 3 upper). */
  KX_OBJ_BOX_PLOT_WHISKER_CAP = 332,
  /** Never drawn. */
  KX_OBJ_UNUSED_333 = 333,
  /** Never drawn. */
  KX_OBJ_UNUSED_334 = 334,
  /** Line from a slice to its label. */
  KX_OBJ_PIE_FEELER = 337,
  /** Name of a slice, funnel section or pie-bar segment. */
  KX_OBJ_PIE_NAME_LABEL = 338,
  /** Group label of a pie or funnel. */
  KX_OBJ_PIE_TITLE = 339,
  /** Total in the hole of a ring pie. */
  KX_OBJ_PIE_TOTAL = 340,
  /** Top of a slice. */
  KX_OBJ_PIE_SLICE = 341,
  /** Outer rim of a slice. */
  KX_OBJ_PIE_CRUST = 342,
  /** Cut face of a slice. */
  KX_OBJ_PIE_SIDE = 343,
  /** Inner wall of a ring slice. */
  KX_OBJ_PIE_RING_WALL = 344,
  /** Waterfall connector (series + 1000), funnel feeler, pie-bar leader; also the pie-bar connectors
   * (series -4 upper, -5 lower) as a hit test finds them, whose line is that of SPLIT_DIVIDER. */
  KX_OBJ_CONNECTOR = 345,
  /** Ring drawn by DoPolarAxis. */
  KX_OBJ_POLAR_GRID_RING = 346,
  /** Angle label drawn by DoPolarAxis, which uses text font 9. */
  KX_OBJ_POLAR_GRID_LABEL = 347,
  /** Spoke drawn by DoPolarAxis. */
  KX_OBJ_POLAR_GRID_SPOKE = 349,
  /** Bar, candle body, line, area or marker of a stock item. */
  KX_OBJ_STOCK_ITEM = 350,
  /** Band of a spectral map's colour scale (series = band). */
  KX_OBJ_SPECTRAL_LEGEND_BAND = 351,
  /** Rule between columns of a table chart. */
  KX_OBJ_TABLE_COLUMN_RULE = 352,
  /** Background of the group label row of a table chart. */
  KX_OBJ_TABLE_GROUP_HEADER = 353,
  /** Marker in a label cell of a table chart. */
  KX_OBJ_TABLE_MARKER = 354,
  /** Background of a cell of a table chart; it is drawn with its stripe's series area, not with slot 8. */
  KX_OBJ_TABLE_CELL = 355,
  /** Text of a data cell of a table chart; it is drawn with its stripe's series font. */
  KX_OBJ_TABLE_CELL_TEXT = 356,
  /** Group label of a table chart. */
  KX_OBJ_TABLE_GROUP_LABEL = 357,
  /** Series label of a table chart. */
  KX_OBJ_TABLE_SERIES_LABEL = 358,
  /** Text of the corner cell of a table chart. */
  KX_OBJ_TABLE_CORNER_TEXT = 359,
  /** Rule between rows of a table chart. */
  KX_OBJ_TABLE_ROW_RULE = 360,
  /** Background of the series label column of a table chart. */
  KX_OBJ_TABLE_SERIES_HEADER = 361,
  /** Background of the corner cell of a table chart. */
  KX_OBJ_TABLE_CORNER = 362,
  /** Quadrant line of a bubble chart. */
  KX_OBJ_QUADRANT_LINE = 363,
  /** Multi-level category label: 364 + n for level n, 0 next to the axis. */
  KX_OBJ_CATEGORY_LEVEL_LABEL = 364,
  KX_OBJ_CATEGORY_LEVEL_LABEL_LAST = 395,
  /** Side face of a bar in the depth look. */
  KX_OBJ_BAR_SIDE = 396,
  /** Top face of a bar in the depth look, and its left or bottom face. */
  KX_OBJ_BAR_TOP = 397,
  /** Title of the legend. */
  KX_OBJ_LEGEND_TITLE = 398,
  /** Line between the stacks of neighbouring groups. */
  KX_OBJ_STACK_CONNECTOR = 399,
  /** Series name beside its data; name of a waterfall split. */
  KX_OBJ_SERIES_LABEL = 400,
  /** Total of a stack or of a waterfall group. */
  KX_OBJ_STACK_TOTAL = 401,
  /** Value of a waterfall item's upper range bar. */
  KX_OBJ_WATERFALL_UPPER_RANGE_LABEL = 402,
  /** Value of a waterfall item's lower range bar. */
  KX_OBJ_WATERFALL_LOWER_RANGE_LABEL = 403,
  /** Value of a waterfall split slice: 404 + n for slice n. */
  KX_OBJ_WATERFALL_SPLIT_LABEL = 404,
  KX_OBJ_WATERFALL_SPLIT_LABEL_LAST = 407,
  /** Upper range bar of a waterfall item. */
  KX_OBJ_WATERFALL_UPPER_RANGE = 408,
  /** Lower range bar of a waterfall item. */
  KX_OBJ_WATERFALL_LOWER_RANGE = 409,
  /** Split slice of a waterfall bar: 410 + n for slice n. */
  KX_OBJ_WATERFALL_SPLIT = 410,
  KX_OBJ_WATERFALL_SPLIT_LAST = 413,
  /** Reference line 1 (attributes 632 to 634) and its legend swatch. */
  KX_OBJ_USER_LINE1 = 414,
  /** Reference line 2 (attributes 632 to 634) and its legend swatch. */
  KX_OBJ_USER_LINE2 = 415,
  /** Reference line 3 (attributes 632 to 634) and its legend swatch. */
  KX_OBJ_USER_LINE3 = 416,
  /** Reference line 4 (attributes 632 to 634) and its legend swatch. */
  KX_OBJ_USER_LINE4 = 417,
  /** Value or percentage of a slice or funnel section; member list of the Others slice. */
  KX_OBJ_PIE_VALUE_LABEL = 418,
  /** Label of a quality zone or band of the Y1 axis (series = zone). */
  KX_OBJ_Y1_QUALITY_LABEL = 419,
  /** Label of a quality zone or band of the Y2 axis (series = zone). */
  KX_OBJ_Y2_QUALITY_LABEL = 420,
  /** Label of a quality zone or band of the X axis (series = zone). */
  KX_OBJ_X_QUALITY_LABEL = 421,
  /** Part of the Y1 quality bar below the lower limit. */
  KX_OBJ_Y1_QUALITY_ZONE0 = 422,
  /** Part of the Y2 quality bar below the lower limit. */
  KX_OBJ_Y2_QUALITY_ZONE0 = 423,
  /** Part of the X quality bar below the lower limit. */
  KX_OBJ_X_QUALITY_ZONE0 = 424,
  /** Part of the Y1 quality bar between the limits. */
  KX_OBJ_Y1_QUALITY_ZONE1 = 425,
  /** Part of the Y2 quality bar between the limits. */
  KX_OBJ_Y2_QUALITY_ZONE1 = 426,
  /** Part of the X quality bar between the limits. */
  KX_OBJ_X_QUALITY_ZONE1 = 427,
  /** Part of the Y1 quality bar above the upper limit. */
  KX_OBJ_Y1_QUALITY_ZONE2 = 428,
  /** Part of the Y2 quality bar above the upper limit. */
  KX_OBJ_Y2_QUALITY_ZONE2 = 429,
  /** Part of the X quality bar above the upper limit. */
  KX_OBJ_X_QUALITY_ZONE2 = 430,
  /** Line from an item to a data label that stands apart. */
  KX_OBJ_DATA_LABEL_LEADER = 431,
  /** Never drawn; address of the looks of split markers, hints and legend rows without a series. */
  KX_OBJ_SHARED_MARKER = 432,
  /** Outline of pie slice n, 433 + n, under attribute 753; area attributes are accepted and ignored. */
  KX_OBJ_SLICE_OUTLINE = 433,
  KX_OBJ_SLICE_OUTLINE_LAST = 437,
  /** Never drawn. */
  KX_OBJ_UNUSED_438 = 438,
  KX_OBJ_UNUSED_438_LAST = 442,
  /** Never drawn; movable, its box is attribute 655. */
  KX_OBJ_UNUSED_443 = 443,
  /** Face of a gauge; the classic dial's ring. */
  KX_OBJ_GAUGE_FACE = 444,
  /** Track or thermometer tube of a bar gauge. */
  KX_OBJ_GAUGE_TRACK = 445,
  /** Needle, bar, slider or column of a gauge. */
  KX_OBJ_GAUGE_POINTER = 446,
  /** Never drawn; a gauge look. */
  KX_OBJ_UNUSED_447 = 447,
  /** Never drawn; a gauge look. */
  KX_OBJ_UNUSED_448 = 448,
  /** Never drawn; address of the font of objects 455 and 456. */
  KX_OBJ_TIME_SERIES_FONT = 449,
  /** Group label of a gauge. */
  KX_OBJ_GAUGE_TITLE = 450,
  /** Colour band of a gauge (series = band). */
  KX_OBJ_GAUGE_BAND = 451,
  /** Never drawn. */
  KX_OBJ_UNUSED_452 = 452,
  /** History range of a time-series chart. */
  KX_OBJ_HISTORY_BAND = 453,
  /** Forecast range of a time-series chart. */
  KX_OBJ_FORECAST_BAND = 454,
  /** Label above the history range. */
  KX_OBJ_HISTORY_LABEL = 455,
  /** Label above the forecast range. */
  KX_OBJ_FORECAST_LABEL = 456,
  /** Never drawn; counts as a data item for highlights. */
  KX_OBJ_UNUSED_463 = 463,
  /** Never drawn; counts as a data item for highlights. */
  KX_OBJ_UNUSED_464 = 464,
  /** Never drawn. */
  KX_OBJ_UNUSED_466 = 466,
  /** Never drawn; movable, its box is attribute 679, and attribute 682 is addressed to it. */
  KX_OBJ_UNUSED_467 = 467,
  /** Never drawn. */
  KX_OBJ_UNUSED_468 = 468,
  /** Never drawn. */
  KX_OBJ_UNUSED_469 = 469,
  /** Never drawn. */
  KX_OBJ_UNUSED_470 = 470,
  /** Never drawn. */
  KX_OBJ_UNUSED_471 = 471,
  /** Never drawn. */
  KX_OBJ_UNUSED_472 = 472,
  /** Never drawn. */
  KX_OBJ_UNUSED_473 = 473,
  /** Never drawn. */
  KX_OBJ_UNUSED_474 = 474,
  /** Data of stock pane 2. */
  KX_OBJ_STOCK_PANE2 = 475,
  /** Data of stock pane 3. */
  KX_OBJ_STOCK_PANE3 = 476,
  /** Line of the Y3 axis. */
  KX_OBJ_Y3_AXIS_LINE = 477,
  /** Scale label of the Y3 axis. */
  KX_OBJ_Y3_LABEL = 478,
  /** Major grid line or tick of the Y3 axis. */
  KX_OBJ_Y3_MAJOR_GRID = 479,
  /** Minor grid line or tick of the Y3 axis. */
  KX_OBJ_Y3_MINOR_GRID = 480,
  /** Title of the Y3 axis. */
  KX_OBJ_Y3_TITLE = 481,
  /** Base line of the Y3 axis. */
  KX_OBJ_Y3_BASE_LINE = 482,
  /** Line of the Y4 axis. */
  KX_OBJ_Y4_AXIS_LINE = 483,
  /** Scale label of the Y4 axis. */
  KX_OBJ_Y4_LABEL = 484,
  /** Major grid line or tick of the Y4 axis. */
  KX_OBJ_Y4_MAJOR_GRID = 485,
  /** Minor grid line or tick of the Y4 axis. */
  KX_OBJ_Y4_MINOR_GRID = 486,
  /** Title of the Y4 axis. */
  KX_OBJ_Y4_TITLE = 487,
  /** Base line of the Y4 axis. */
  KX_OBJ_Y4_BASE_LINE = 488,
  /** Legend swatch of stock pane 2. */
  KX_OBJ_STOCK_PANE2_SWATCH = 489,
  /** Legend swatch of stock pane 3. */
  KX_OBJ_STOCK_PANE3_SWATCH = 490,
  /** Open tick of a tick bar. */
  KX_OBJ_STOCK_OPEN_TICK = 492,
  /** Close tick of a tick bar. */
  KX_OBJ_STOCK_CLOSE_TICK = 493,
  /** Data of stock pane 4. */
  KX_OBJ_STOCK_PANE4 = 494,
  /** Legend swatch of stock pane 4. */
  KX_OBJ_STOCK_PANE4_SWATCH = 495,
  /** Room for a table under the chart (attributes 751, 752); movable, never drawn. */
  KX_OBJ_TABLE_BOX = 497,
  /** Never drawn. */
  KX_OBJ_UNUSED_498 = 498,
  /** Tick that goes with a major grid line of the Y1 axis (grid styles 6 to 8). */
  KX_OBJ_Y1_MAJOR_TICK = 499,
  /** Tick that goes with a minor grid line of the Y1 axis (grid styles 6 to 8). */
  KX_OBJ_Y1_MINOR_TICK = 500,
  /** Tick that goes with a major grid line of the Y2 axis (grid styles 6 to 8). */
  KX_OBJ_Y2_MAJOR_TICK = 501,
  /** Tick that goes with a minor grid line of the Y2 axis (grid styles 6 to 8). */
  KX_OBJ_Y2_MINOR_TICK = 502,
  /** Tick that goes with a major grid line of the Y3 axis (grid styles 6 to 8). */
  KX_OBJ_Y3_MAJOR_TICK = 503,
  /** Tick that goes with a minor grid line of the Y3 axis (grid styles 6 to 8). */
  KX_OBJ_Y3_MINOR_TICK = 504,
  /** Tick that goes with a major grid line of the Y4 axis (grid styles 6 to 8). */
  KX_OBJ_Y4_MAJOR_TICK = 505,
  /** Tick that goes with a minor grid line of the Y4 axis (grid styles 6 to 8). */
  KX_OBJ_Y4_MINOR_TICK = 506,
  /** Never drawn; another address of the scale labels of the 3D z (group) axis. */
  KX_OBJ_AXIS3D_Z_LABEL_LOOK = 512,
  /** Scale label of the 3D z (group) axis. */
  KX_OBJ_AXIS3D_Z_LABEL = 513,
  /** Never drawn; box looks that go with the scale labels of the 3D z (group) axis. */
  KX_OBJ_AXIS3D_Z_LABEL_BOX = 514,
  /** Never drawn; another address of the title of the 3D z (group) axis. */
  KX_OBJ_AXIS3D_Z_TITLE_LOOK = 515,
  /** Title of the 3D z (group) axis. */
  KX_OBJ_AXIS3D_Z_TITLE = 516,
  /** Never drawn; box looks that go with the title of the 3D z (group) axis. */
  KX_OBJ_AXIS3D_Z_TITLE_BOX = 517,
  /** Data label of a 3D chart. */
  KX_OBJ_DATA3D_LABEL = 518,
  /** Never drawn. */
  KX_OBJ_UNUSED_519 = 519,
  /** Marker of a 3D scatter chart; the general address of a 3D series. */
  KX_OBJ_SCATTER3D_MARKER = 520,
  /** Floor, one id per face direction; drawing leaves the shaded colours in area slots 9 to 11. */
  KX_OBJ_WALL3D_FLOOR = 521,
  KX_OBJ_WALL3D_FLOOR_LAST = 523,
  /** Grid line of the 3D x axis on a wall or the floor. */
  KX_OBJ_WALL3D_X_GRID = 524,
  /** Grid line of the 3D y axis on a wall or the floor. */
  KX_OBJ_WALL3D_Y_GRID = 525,
  /** Grid line of the 3D z axis on a wall or the floor. */
  KX_OBJ_WALL3D_Z_GRID = 526,
  /** Never drawn; counts as a 3D riser. */
  KX_OBJ_RISER3D = 527,
  /** Left wall, one id per face direction; drawing leaves the shaded colours in area slots 12 to 14. */
  KX_OBJ_WALL3D_LEFT = 528,
  KX_OBJ_WALL3D_LEFT_LAST = 530,
  /** Never drawn; another address of the scale labels of the 3D left value axis. */
  KX_OBJ_AXIS3D_Y_LEFT_LABEL_LOOK = 531,
  /** Scale label of the 3D left value axis. */
  KX_OBJ_AXIS3D_Y_LEFT_LABEL = 532,
  /** Never drawn; box looks that go with the scale labels of the 3D left value axis. */
  KX_OBJ_AXIS3D_Y_LEFT_LABEL_BOX = 533,
  /** Never drawn; another address of the title of the 3D left value axis. */
  KX_OBJ_AXIS3D_Y_LEFT_TITLE_LOOK = 534,
  /** Title of the 3D left value axis. */
  KX_OBJ_AXIS3D_Y_LEFT_TITLE = 535,
  /** Never drawn; box looks that go with the title of the 3D left value axis. */
  KX_OBJ_AXIS3D_Y_LEFT_TITLE_BOX = 536,
  /** Back wall, one id per face direction; drawing leaves the shaded colours in area slots 15 to 17. */
  KX_OBJ_WALL3D_BACK = 537,
  KX_OBJ_WALL3D_BACK_LAST = 539,
  /** Face of a 3D riser, 540 + face (a box's front 540, top 542, right 544); also surface triangles,
   * skirts and honeycomb panels. */
  KX_OBJ_RISER3D_FACE = 540,
  KX_OBJ_RISER3D_FACE_LAST = 548,
  /** Grid line of the 3D x axis on a riser or surface. */
  KX_OBJ_RISER3D_X_GRID = 549,
  /** Grid line of the 3D y axis on a riser or surface; its look also draws contour level lines. */
  KX_OBJ_RISER3D_Y_GRID = 550,
  /** Grid line of the 3D z axis on a riser or surface. */
  KX_OBJ_RISER3D_Z_GRID = 551,
  /** Never drawn; another address of the scale labels of the 3D x (series) axis. */
  KX_OBJ_AXIS3D_X_LABEL_LOOK = 552,
  /** Scale label of the 3D x (series) axis. */
  KX_OBJ_AXIS3D_X_LABEL = 553,
  /** Never drawn; box looks that go with the scale labels of the 3D x (series) axis. */
  KX_OBJ_AXIS3D_X_LABEL_BOX = 554,
  /** Never drawn; another address of the title of the 3D x (series) axis. */
  KX_OBJ_AXIS3D_X_TITLE_LOOK = 555,
  /** Title of the 3D x (series) axis. */
  KX_OBJ_AXIS3D_X_TITLE = 556,
  /** Never drawn; box looks that go with the title of the 3D x (series) axis. */
  KX_OBJ_AXIS3D_X_TITLE_BOX = 557,
  /** Never drawn; another address of the scale labels of the 3D right value axis. */
  KX_OBJ_AXIS3D_Y_RIGHT_LABEL_LOOK = 558,
  /** Scale label of the 3D right value axis. */
  KX_OBJ_AXIS3D_Y_RIGHT_LABEL = 559,
  /** Never drawn; box looks that go with the scale labels of the 3D right value axis. */
  KX_OBJ_AXIS3D_Y_RIGHT_LABEL_BOX = 560,
  /** Never drawn; another address of the title of the 3D right value axis. */
  KX_OBJ_AXIS3D_Y_RIGHT_TITLE_LOOK = 561,
  /** Title of the 3D right value axis. */
  KX_OBJ_AXIS3D_Y_RIGHT_TITLE = 562,
  /** Never drawn; box looks that go with the title of the 3D right value axis. */
  KX_OBJ_AXIS3D_Y_RIGHT_TITLE_BOX = 563,
  /** Line through a 3D scatter series. */
  KX_OBJ_SCATTER3D_LINE = 564,
  /** Line from a 3D scatter point to the left wall; a box plot's upper quartile line. */
  KX_OBJ_SCATTER3D_DROP_LEFT = 565,
  /** Line from a 3D scatter point to the floor; a box plot's lower quartile line. */
  KX_OBJ_SCATTER3D_DROP_FLOOR = 566,
  /** Line from a 3D scatter point to the back wall. */
  KX_OBJ_SCATTER3D_DROP_BACK = 567,
  /** Round 3D riser, all faces. */
  KX_OBJ_RISER3D_ROUND = 568,
  /** Inner wall of a tilted funnel section that has an effect fill. */
  KX_OBJ_FUNNEL_INSIDE = 569,
  /** Never drawn; text chart boxes, treated like the titles when selected. */
  KX_OBJ_TEXT_CHART_BOX = 768,
  KX_OBJ_TEXT_CHART_BOX_LAST = 778,
  /** Never drawn; text chart box that stands for the annotation whose text box id is its series id. */
  KX_OBJ_TEXT_CHART_ANNOTATION = 779,
  /** Arc (series = annotation id). */
  KX_OBJ_ANNOTATION_ARC = 1024,
  /** Block arrow (series = annotation id). */
  KX_OBJ_ANNOTATION_ARROW = 1025,
  /** Never drawn; counts as an annotation. */
  KX_OBJ_UNUSED_1026 = 1026,
  /** Text of a balloon (series = annotation id). */
  KX_OBJ_ANNOTATION_BALLOON_TEXT = 1027,
  /** Double-framed text box, inner frame (series = annotation id). */
  KX_OBJ_ANNOTATION_DOUBLE_BOX = 1028,
  /** Outer frame of a double-framed text box, drawn with its second area and line (series = annotation
   * id). */
  KX_OBJ_ANNOTATION_DOUBLE_BOX_FRAME = 1029,
  /** Ellipse (series = annotation id). */
  KX_OBJ_ANNOTATION_ELLIPSE = 1030,
  /** Freehand stroke (series = annotation id). */
  KX_OBJ_ANNOTATION_FREEHAND = 1031,
  /** Never drawn; counts as an annotation. */
  KX_OBJ_UNUSED_1032 = 1032,
  /** Line (series = annotation id). */
  KX_OBJ_ANNOTATION_LINE = 1033,
  /** Polygon (series = annotation id). */
  KX_OBJ_ANNOTATION_POLYGON = 1034,
  /** Polyline (series = annotation id). */
  KX_OBJ_ANNOTATION_POLYLINE = 1035,
  /** Rectangle (series = annotation id). */
  KX_OBJ_ANNOTATION_RECTANGLE = 1036,
  /** Rounded rectangle (series = annotation id). */
  KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE = 1037,
  /** Text of a double-framed or 3D text box (series = annotation id). */
  KX_OBJ_ANNOTATION_BOX_TEXT = 1038,
  /** Bullet of a list, drawn with its second area and line (series = annotation id). */
  KX_OBJ_ANNOTATION_BULLET = 1039,
  /** One line of a bullet list (series = annotation id). */
  KX_OBJ_ANNOTATION_BULLET_TEXT = 1040,
  /** Plain text (series = annotation id). */
  KX_OBJ_ANNOTATION_TEXT = 1041,
  /** Text box or balloon (series = annotation id). */
  KX_OBJ_ANNOTATION_TEXT_BOX = 1042,
  /** Frame of a bullet list (series = annotation id). */
  KX_OBJ_ANNOTATION_BULLET_LIST = 1043,
  /** 3D text box, front face (series = annotation id). */
  KX_OBJ_ANNOTATION_3D_BOX = 1044,
  /** Sides of a 3D text box, drawn with its second area and line (series = annotation id). */
  KX_OBJ_ANNOTATION_3D_BOX_SIDE = 1045,
  /** Wedge (series = annotation id). */
  KX_OBJ_ANNOTATION_WEDGE = 1046,
  /** Never drawn; look of outer zone 3 of the Y1 quality bar. */
  KX_OBJ_Y1_QUALITY_ZONE3 = 1280,
  /** Never drawn; look of outer zone 3 of the Y2 quality bar. */
  KX_OBJ_Y2_QUALITY_ZONE3 = 1281,
  /** Never drawn; look of outer zone 3 of the X quality bar. */
  KX_OBJ_X_QUALITY_ZONE3 = 1282,
  /** Never drawn; look of outer zone 4 of the Y1 quality bar. */
  KX_OBJ_Y1_QUALITY_ZONE4 = 1283,
  /** Never drawn; look of outer zone 4 of the Y2 quality bar. */
  KX_OBJ_Y2_QUALITY_ZONE4 = 1284,
  /** Never drawn; look of outer zone 4 of the X quality bar. */
  KX_OBJ_X_QUALITY_ZONE4 = 1285,
  /** The host's alert text at an item: 1286 + n for alert style n. */
  KX_OBJ_ALERT_LABEL = 1286,
  KX_OBJ_ALERT_LABEL_LAST = 1288,
  /** Shaded band across the plot below the lower limit of the Y1 axis. */
  KX_OBJ_Y1_QUALITY_BAND0 = 1289,
  /** Shaded band across the plot below the lower limit of the Y2 axis. */
  KX_OBJ_Y2_QUALITY_BAND0 = 1290,
  /** Shaded band across the plot below the lower limit of the X axis. */
  KX_OBJ_X_QUALITY_BAND0 = 1291,
  /** Shaded band across the plot between the limits of the Y1 axis. */
  KX_OBJ_Y1_QUALITY_BAND1 = 1292,
  /** Shaded band across the plot between the limits of the Y2 axis. */
  KX_OBJ_Y2_QUALITY_BAND1 = 1293,
  /** Shaded band across the plot between the limits of the X axis. */
  KX_OBJ_X_QUALITY_BAND1 = 1294,
  /** Shaded band across the plot above the upper limit of the Y1 axis. */
  KX_OBJ_Y1_QUALITY_BAND2 = 1295,
  /** Shaded band across the plot above the upper limit of the Y2 axis. */
  KX_OBJ_Y2_QUALITY_BAND2 = 1296,
  /** Shaded band across the plot above the upper limit of the X axis. */
  KX_OBJ_X_QUALITY_BAND2 = 1297,
  /** Shaded band across the plot below the lower outer limit of the Y1 axis. */
  KX_OBJ_Y1_QUALITY_BAND3 = 1298,
  /** Shaded band across the plot below the lower outer limit of the Y2 axis. */
  KX_OBJ_Y2_QUALITY_BAND3 = 1299,
  /** Shaded band across the plot below the lower outer limit of the X axis. */
  KX_OBJ_X_QUALITY_BAND3 = 1300,
  /** Shaded band across the plot above the upper outer limit of the Y1 axis. */
  KX_OBJ_Y1_QUALITY_BAND4 = 1301,
  /** Shaded band across the plot above the upper outer limit of the Y2 axis. */
  KX_OBJ_Y2_QUALITY_BAND4 = 1302,
  /** Shaded band across the plot above the upper outer limit of the X axis. */
  KX_OBJ_X_QUALITY_BAND4 = 1303,
  /** Divider at the lower end of the Y2 axis, drawn by DoMultiYOrdAxis. */
  KX_OBJ_Y2_DIVIDER = 1304,
  /** Divider at the lower end of the Y3 axis, drawn by DoMultiYOrdAxis. */
  KX_OBJ_Y3_DIVIDER = 1305,
  /** Divider at the lower end of the Y4 axis, drawn by DoMultiYOrdAxis. */
  KX_OBJ_Y4_DIVIDER = 1306,
  /** Tick that goes with a major grid line of the X axis (grid styles 6 to 8). */
  KX_OBJ_X_MAJOR_TICK = 1307,
  /** Tick that goes with a minor grid line of the X axis (grid styles 6 to 8). */
  KX_OBJ_X_MINOR_TICK = 1308,
  /** Marker at a host-given value pair and its legend swatch; the fill colour is the marker's own. */
  KX_OBJ_SPLIT_MARKER = 1309,
  /** Chevron that hints at further legend entries (series 0 above, 1 below), in fixed colours. */
  KX_OBJ_LEGEND_MORE_HINT = 1310,
  /** Arrow beside the plot that hints at further data. */
  KX_OBJ_MORE_DATA_HINT = 1311,
  /** Line at a series' minimum. */
  KX_OBJ_MINIMUM_LINE = 1312,
  /** Line at a series' maximum. */
  KX_OBJ_MAXIMUM_LINE = 1313,
  /** Never drawn; the id under which the host is asked for the legend text of a Pareto chart's cumulative
   * line. */
  KX_OBJ_PARETO_CUMULATIVE = 1314,
  /** Swatch of a host-defined legend row (series = row); the fill colour is the row's own. */
  KX_OBJ_LEGEND_EXTRA_ITEM = 1315,
  /** Rim of a shaded dial or bar gauge. */
  KX_OBJ_GAUGE_BEZEL = 1319,
  /** Hub of a shaded dial. */
  KX_OBJ_GAUGE_HUB = 1320,
  /** Host-placed rectangle behind the data (series = area). */
  KX_OBJ_USER_AREA = 1321,
  /** Never drawn; address of the hub's outline. */
  KX_OBJ_GAUGE_HUB_LINE = 1330,
  /** Never drawn; address of a colour band's outline (series = band). */
  KX_OBJ_GAUGE_BAND_LINE = 1331,
  /** No object: drawn but never recorded for hit testing (shadows, decorations, items beyond the detection
   * limit). */
  KX_OBJ_NONE = 9999,
};
