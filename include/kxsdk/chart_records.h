/** @file
 * The records in which hosts exchange the settings of the chart families, mostly as attribute values. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** A point or a size in the space of a 3D chart. */
typedef struct Point3D {
  /** The three coordinates, in the units of the 3D space. */
  int32_t x, y, z;
  /** @var Point3D::y
   * The second coordinate. */
  /** @var Point3D::z
   * The third coordinate. */
} Point3D;

/** The whole 3D view, the value of KX_ATTR_VIEW3D_STATE (136 bytes). */
typedef struct View3DState {
  double matrix[4][3]; /**< The images of the model's axes, then the translation. */
  /** Where the viewer stands. */
  Point3D eye;
  Point3D cube; /**< Walls included. */
  Point3D wall; /**< The thickness of the left wall, the floor and the back wall. */
  /** The shift of the projected chart on the page, in virtual units. */
  Point16 screenOffset;
} View3DState;

/** A 3D rendering record (80 bytes). It is only stored. */
typedef struct Rendering3D {
  /** The numbers of the record, kept as they are. */
  double values[9];
  /** The bytes of the record, kept as they are. */
  uint8_t bytes[4];
} Rendering3D;

/** A 3D light (88 bytes). It is only stored. */
typedef struct Light3D {
  /** Nonzero switches the light on. */
  uint16_t on;
  /** The numbers of the light, kept as they are. */
  double values[9];
  /** The bytes of the light, kept as they are. */
  uint8_t bytes[4];
} Light3D;

/** A rectangle behind the data, the value of KX_ATTR_USER_AREA (168 bytes). */
typedef struct UserAreaSettings {
  /** The lower edge along the X axis. */
  double x1, x2; /**< The lower and the upper edge along the X axis. */
  /** The lower edge along Y1. */
  double y1, y2; /**< The same along Y1. */
  /** Nonzero draws the rectangle. */
  uint16_t shown;
  /** Nonzero: the X edges run from 0 to 1 over the plot. */
  uint16_t xAsFractions, yAsFractions; /**< The edges run from 0 to 1 over the plot. */
  /** The fill of the rectangle. */
  AreaInst area;
  /** The outline of the rectangle. */
  LineInst line;
} UserAreaSettings;

/** A marker at a pair of values (288 bytes). */
typedef struct SplitMarker {
  double firstValue;  /**< On the first axis, or the radius. */
  double secondValue; /**< On the second axis, or the angle. */
  /** Nonzero draws the marker. */
  uint16_t shown;
  /** The marker shape. */
  uint16_t shape;
  /** The marker's colour, 0 to 65535 a part. */
  uint16_t red, green, blue;
  /** @var SplitMarker::green
   * The green part of the colour. */
  /** @var SplitMarker::blue
   * The blue part of the colour. */
  uint16_t axisSpace; /**< 0 the first value axis, else the second. */
  uint16_t size;      /**< The height; 0 draws nothing. */
  /** The text of the marker, NUL-terminated. */
  char text[258];
} SplitMarker;

/** The value of KX_ATTR_SPLIT_MARKERS. A set copies the markers; a get lends the graph's own. */
typedef struct SplitMarkerList {
  /** The number of markers. */
  uint16_t count;
  uint16_t labelMode; /**< 1 the text stands above the marker, 2 in the legend. */
  /** The markers, `count` of them. */
  SplitMarker* markers;
} SplitMarkerList;

/** A row that the host adds to the legend (264 bytes). */
typedef struct LegendExtraItem {
  /** The marker shape of the swatch. */
  uint16_t shape;
  /** The swatch's colour, 0 to 65535 a part. */
  uint16_t red, green, blue;
  /** @var LegendExtraItem::green
   * The green part of the colour. */
  /** @var LegendExtraItem::blue
   * The blue part of the colour. */
  /** The text of the row, NUL-terminated. */
  char name[KX_TEXT_SIZE];
} LegendExtraItem;

/** The value of KX_ATTR_LEGEND_EXTRA_ITEMS. A set copies the rows; a get lends the graph's own. */
typedef struct LegendExtraItemList {
  /** The number of rows. */
  uint16_t count;
  /** The rows, `count` of them. */
  LegendExtraItem* items;
} LegendExtraItemList;

/** The quality zones of an axis, the value of KX_ATTR_Y1_QUALITY and its kin (424 bytes). */
typedef struct QualitySettings {
  /** Nonzero draws the label of each of the three zones. */
  uint16_t showLabel[3];
  /** The limit between the low and the middle zone. */
  double lowerLimit, upperLimit; /**< They cut the bar into three zones. */
  /** Nonzero uses the lower limit. */
  uint16_t lowerOn, upperOn;
  /** @var QualitySettings::upperOn
   * Nonzero uses the upper limit. */
  /** Nonzero: the host sets the lower limit; 0 lets drawing compute it. */
  uint16_t lowerExplicit, upperExplicit; /**< 0 lets drawing compute the limit. */
  /** The labels of the three zones. */
  char labelText[3][64];
  /** Nonzero blends the colours of neighbouring zones. */
  uint16_t blendZones;
  /** Nonzero draws the quality zones of the axis. Default 0. */
  uint16_t enabled;
  /** Nonzero points the low end of the bar. */
  uint16_t arrowLow, arrowHigh;
  /** @var QualitySettings::arrowHigh
   * Nonzero points the high end of the bar. */
  /** The width of the bar, in virtual units. Default 1000. */
  int16_t barWidth, barGap;
  /** @var QualitySettings::barGap
   * The gap between the bar and the plot, in virtual units. Default 0. */
  uint16_t labelPosition; /**< 0 mid-zone, 1 inside the end of the bar, else beyond it. */
  uint16_t labelSide;     /**< 1 towards the plot, 2 away from it, else on the bar. */
  uint16_t limitsOnly;    /**< The scale has labels and lines only at the limits and the ends. */
  uint16_t barSide;       /**< 0 left or bottom, 1 right or top, 2 both, 3 no bar. */
  /** Nonzero draws the label of each of the two outer bands. */
  uint16_t showOuterLabel[2];
  /** The inner edge of the lower outer band. */
  double lowerOuterLimit, upperOuterLimit;
  /** @var QualitySettings::upperOuterLimit
   * The inner edge of the upper outer band. */
  /** Nonzero uses the lower outer limit. */
  uint16_t lowerOuterOn, upperOuterOn;
  /** @var QualitySettings::upperOuterOn
   * Nonzero uses the upper outer limit. */
  /** Nonzero: the host sets the lower outer limit, which then widens the axis. */
  uint16_t lowerOuterExplicit, upperOuterExplicit;
  /** @var QualitySettings::upperOuterExplicit
   * Nonzero: the host sets the upper outer limit, which then widens the axis. */
  /** The labels of the two outer bands. */
  char outerLabelText[2][64];
  /** The high end of the bar. */
  double range1, range2; /**< The high and the low end of the bar; both 0 takes the ends of the axis. */
  /** Nonzero shades the bands across the plot. */
  uint16_t shadeBands;
} QualitySettings;

/** The switch and the text of one of the five quality objects. */
typedef struct QualityObjectInfo {
  /** Nonzero shows the object. */
  uint16_t shown;
  /** Its text, NUL-terminated. */
  char label[128];
} QualityObjectInfo;

/** A coloured range of a gauge's scale. */
typedef struct GaugeBandSettings {
  /** Nonzero draws the band. */
  uint16_t shown;
  /** The low end of the band, a value of the scale (KX_ATTR_Y1_RANGE), or from 0 to 1 on a shaded dial with
   * GaugeSettings::bandsAsFractions. */
  double lower, upper;
  /** @var GaugeBandSettings::upper
   * The high end of the band, as GaugeBandSettings::lower. */
} GaugeBandSettings;

/** The value of KX_ATTR_GAUGE_SETTINGS (144 bytes). */
typedef struct GaugeSettings {
  /** The angle of the maximum's end, in degrees counter-clockwise from 3 o'clock. Default -35. */
  int16_t startAngle, stopAngle;
  /** @var GaugeSettings::stopAngle
   * The angle of the minimum's end, in degrees counter-clockwise from 3 o'clock. Default 215. */
  /** A classic dial's ring as a length; on the others a percentage of the radius or of the track. Default 1.
   */
  int16_t ringThickness;
  /** 1 classic dial (the default and any unknown value), 5 bar, 6 shaded dial. */
  int16_t style;
  /** The needle: 1 tailed triangle (the default), 2 triangle, 3 blade, 4 tailed blade, 5 blunt bar, 6 thin,
   * 7 tailed thin, 101 slider, 102 thermometer. */
  int16_t needleStyle;
  /** The five coloured bands of the scale. */
  GaugeBandSettings bands[5];
  /** Nonzero: on a shaded dial the bands' limits run from 0 to 1 over the scale. A classic dial and a bar
   * gauge read the limits as values of the scale whatever it holds. */
  int16_t bandsAsFractions;
} GaugeSettings;

/** One slider of the equalizer (120 bytes). */
typedef struct EqualizerSliderSettings {
  /** Nonzero shows the slider. */
  uint16_t shown;
  /** The slider's label, NUL-terminated. */
  char label[70];
  /** Reserved. */
  uint8_t unused[8];
  /** Kept as they are; no drawing reads them. */
  double storedReals[4];
  /** Kept as they are; no drawing reads them. */
  uint16_t storedWords[3];
} EqualizerSliderSettings;

/** The value of KX_ATTR_EQUALIZER_SETTINGS. Only its first 742 bytes are exchanged. */
typedef struct EqualizerSettings {
  /** The five sliders. */
  EqualizerSliderSettings sliders[5];
  /** The first stored word, kept as it is. */
  uint16_t firstWord;
  /** The caption, NUL-terminated. */
  char text[128];
  /** Kept as they are; no drawing reads them. */
  uint16_t storedWords[6];
} EqualizerSettings;

/** An extra pane of a stock chart, the value of KX_ATTR_STOCK_PANE2 and its kin (68 bytes). */
typedef struct StockPaneSettings {
  /** Nonzero draws the pane. */
  uint16_t shown;
  uint16_t style; /**< 0 drop lines, 1 line, 2 area, 3 bars, 4 markers, 5 area with drop lines. */
  /** The pane's name, NUL-terminated. */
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
  /** One switch a rule. */
  uint16_t on[16];
} TableBorders;

/** The value of KX_ATTR_LAYOUT_FONT_SIZES, in hundredths of a point. */
typedef struct LayoutFontSizes {
  /** The size of the title. */
  uint16_t title, subtitle, footnote;
  /** @var LayoutFontSizes::subtitle
   * The size of the subtitle. */
  /** @var LayoutFontSizes::footnote
   * The size of the footnote. */
  /** Legend text, axis labels and series fonts, and the two titles under a 3D chart's floor. */
  uint16_t labels;
  /** Axis titles (of a 3D chart its two value titles), data labels, alerts and quality labels. */
  uint16_t other;
  /** Kept as they are. */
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
