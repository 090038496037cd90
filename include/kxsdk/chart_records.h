/** @file
 * The records in which hosts exchange the settings of the chart families, mostly as attribute values. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** A point or a size in the space of a 3D chart. */
typedef struct Point3D {
  int32_t x, y, z;
} Point3D;

/** The whole 3D view, the value of KX_ATTR_VIEW3D_STATE (136 bytes). */
typedef struct View3DState {
  double matrix[4][3]; /**< The images of the model's axes, then the translation. */
  Point3D eye;
  Point3D cube; /**< Walls included. */
  Point3D wall; /**< The thickness of the left wall, the floor and the back wall. */
  Point16 screenOffset;
} View3DState;

/** A 3D rendering record (80 bytes). It is only stored. */
typedef struct Rendering3D {
  double values[9];
  uint8_t bytes[4];
} Rendering3D;

/** A 3D light (88 bytes). It is only stored. */
typedef struct Light3D {
  uint16_t on;
  double values[9];
  uint8_t bytes[4];
} Light3D;

/** A rectangle behind the data, the value of KX_ATTR_USER_AREA (168 bytes). */
typedef struct UserAreaSettings {
  double x1, x2; /**< The lower and the upper edge along the X axis. */
  double y1, y2; /**< The same along Y1. */
  uint16_t shown;
  uint16_t xAsFractions, yAsFractions; /**< The edges run from 0 to 1 over the plot. */
  AreaInst area;
  LineInst line;
} UserAreaSettings;

/** A marker at a pair of values (288 bytes). */
typedef struct SplitMarker {
  double firstValue;  /**< On the first axis, or the radius. */
  double secondValue; /**< On the second axis, or the angle. */
  uint16_t shown;
  uint16_t shape;
  uint16_t red, green, blue;
  uint16_t axisSpace; /**< 0 the first value axis, else the second. */
  uint16_t size;      /**< The height; 0 draws nothing. */
  char text[258];
} SplitMarker;

/** The value of KX_ATTR_SPLIT_MARKERS. A set copies the markers; a get lends the graph's own. */
typedef struct SplitMarkerList {
  uint16_t count;
  uint16_t labelMode; /**< 1 the text stands above the marker, 2 in the legend. */
  SplitMarker* markers;
} SplitMarkerList;

/** A row that the host adds to the legend (264 bytes). */
typedef struct LegendExtraItem {
  uint16_t shape;
  uint16_t red, green, blue;
  char name[KX_TEXT_SIZE];
} LegendExtraItem;

/** The value of KX_ATTR_LEGEND_EXTRA_ITEMS. A set copies the rows; a get lends the graph's own. */
typedef struct LegendExtraItemList {
  uint16_t count;
  LegendExtraItem* items;
} LegendExtraItemList;

/** The quality zones of an axis, the value of KX_ATTR_Y1_QUALITY and its kin (424 bytes). */
typedef struct QualitySettings {
  uint16_t showLabel[3];
  double lowerLimit, upperLimit; /**< They cut the bar into three zones. */
  uint16_t lowerOn, upperOn;
  uint16_t lowerExplicit, upperExplicit; /**< 0 lets drawing compute the limit. */
  char labelText[3][64];
  uint16_t blendZones;
  uint16_t enabled;
  uint16_t arrowLow, arrowHigh;
  int16_t barWidth, barGap;
  uint16_t labelPosition; /**< 0 mid-zone, 1 inside the end of the bar, else beyond it. */
  uint16_t labelSide;     /**< 1 towards the plot, 2 away from it, else on the bar. */
  uint16_t limitsOnly;    /**< The scale has labels and lines only at the limits and the ends. */
  uint16_t barSide;       /**< 0 left or bottom, 1 right or top, 2 both, 3 no bar. */
  uint16_t showOuterLabel[2];
  double lowerOuterLimit, upperOuterLimit;
  uint16_t lowerOuterOn, upperOuterOn;
  uint16_t lowerOuterExplicit, upperOuterExplicit;
  char outerLabelText[2][64];
  double range1, range2; /**< The high and the low end of the bar; both 0 takes the ends of the axis. */
  uint16_t shadeBands;
} QualitySettings;

/** The switch and the text of one of the five quality objects. */
typedef struct QualityObjectInfo {
  uint16_t shown;
  char label[128];
} QualityObjectInfo;

/** A coloured range of a gauge's scale. */
typedef struct GaugeBandSettings {
  uint16_t shown;
  double lower, upper;
} GaugeBandSettings;

/** The value of KX_ATTR_GAUGE_SETTINGS (144 bytes). */
typedef struct GaugeSettings {
  int16_t startAngle, stopAngle;
  int16_t ringThickness;
  int16_t style;
  int16_t needleStyle;
  GaugeBandSettings bands[5];
  int16_t bandsAsFractions;
} GaugeSettings;

/** One slider of the equalizer (120 bytes). */
typedef struct EqualizerSliderSettings {
  uint16_t shown;
  char label[70];
  uint8_t unused[8];
  double storedReals[4];
  uint16_t storedWords[3];
} EqualizerSliderSettings;

/** The value of KX_ATTR_EQUALIZER_SETTINGS. Only its first 742 bytes are exchanged. */
typedef struct EqualizerSettings {
  EqualizerSliderSettings sliders[5];
  uint16_t firstWord;
  char text[128];
  uint16_t storedWords[6];
} EqualizerSettings;

/** An extra pane of a stock chart, the value of KX_ATTR_STOCK_PANE2 and its kin (68 bytes). */
typedef struct StockPaneSettings {
  uint16_t shown;
  uint16_t style; /**< 0 drop lines, 1 line, 2 area, 3 bars, 4 markers, 5 area with drop lines. */
  char name[64];
} StockPaneSettings;

/** The value of KX_ATTR_TABLE_STRIPES. */
typedef struct TableStripes {
  int16_t direction;         /**< 0 none, 1 along rows, 2 along columns. */
  int16_t separatorInterval; /**< A rule follows every so many rows or columns. */
  int16_t width;             /**< Of a stripe, in rows or columns. */
  int16_t count;             /**< Of the looks that take turns. */
  int16_t headers;           /**< Nonzero stripes the label cells too. */
} TableStripes;

/** The value of KX_ATTR_TABLE_BORDERS: nonzero draws the rule of that word. */
typedef struct TableBorders {
  uint16_t on[16];
} TableBorders;

/** The value of KX_ATTR_LAYOUT_FONT_SIZES, in hundredths of a point. */
typedef struct LayoutFontSizes {
  uint16_t title, subtitle, footnote;
  uint16_t labels; /**< Legend text, axis labels and series fonts. */
  uint16_t other;  /**< Axis titles, data labels, alerts and quality labels. */
  uint16_t stored[3];
} LayoutFontSizes;

/** Asked for each item that has a value; a nonzero answer draws `text` beside it as an alert.
 * `text` arrives as the formatted value and may be replaced. The placements are those of data labels, and
 * `style`, from 0 to 2, picks the font. The three reserved arguments are 0. */
typedef int16_t (*AlertCallback)(void* userData, uint16_t series, uint16_t group, double* value,
                                 int64_t reserved1, int64_t reserved2, int64_t reserved3, char* text,
                                 uint16_t textSize, int32_t* xPlacement, int32_t* yPlacement, int32_t* style);

/** The bits of a save filter: what a partial document holds. */
enum { KX_SAVE_FONTS = 1, KX_SAVE_LINES = 2, KX_SAVE_LAYOUT = 4, KX_SAVE_COLORS = 8 };

KX_END_DECLS
