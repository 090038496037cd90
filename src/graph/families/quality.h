// Quality zones: the coloured bar beside a value axis and the bands across the plot.
#pragma once

#include "graph/instances.h"

namespace kx {

// Indexes of Graph::axisQuality.
enum QualityAxis { kQualityY1, kQualityY2, kQualityX, kQualityAxisCount };

// Of the labels of the two end zones. Any other value is beyond the end.
enum class QualityLabelPosition : uint16_t { midZone, insideEnd, beyondEnd };

// Any other value is on the bar.
enum class QualityLabelSide : uint16_t { onBar, towardsPlot, awayFromPlot };

enum class QualityBarSide : uint16_t { low, high, both, none };

// The limits cut the bar into zones 0 to 2; the outer limits are the inner edges of bands 3 and 4.
struct AxisQuality {
  static constexpr int kBandCount = 5;

  uint16_t enabled = 0;
  uint16_t lowerOn = 0, upperOn = 0;
  uint16_t lowerExplicit = 0, upperExplicit = 0;  // else drawing computes the limit and stores it
  uint16_t lowerOuterOn = 0, upperOuterOn = 0;
  uint16_t lowerOuterExplicit = 0, upperOuterExplicit = 0;  // only then does the limit widen the axis
  double lowerLimit = 0, upperLimit = 0;
  double lowerOuterLimit = 0, upperOuterLimit = 0;
  // The bar's top or right end and its other end. While both are 0, drawing stores the ends of the axis.
  double range1 = 0, range2 = 0;

  uint16_t blendZones = 0;
  uint16_t arrowLow = 0, arrowHigh = 0;  // pointed ends
  int16_t barWidth = 1000;
  int16_t barGap = 0;  // from the plot
  QualityBarSide barSide = QualityBarSide::low;
  uint16_t limitsOnly = 0;  // the scale has labels and lines only at the limits and the ends
  uint16_t shadeBands = 0;

  QualityLabelPosition labelPosition = QualityLabelPosition::midZone;
  QualityLabelSide labelSide = QualityLabelSide::onBar;
  uint16_t showLabel[kBandCount]{};
  char labelText[kBandCount][64]{};

  // The last two are never drawn. Y2's first two also fill the bands of a time series.
  OwnedArea zoneArea[kBandCount] = {solidArea(kGreen), solidArea(kYellow), solidArea(kRed), solidArea(),
                                    solidArea()};
  OwnedArea bandArea[kBandCount] = {solidArea(), solidArea(), solidArea(), solidArea(), solidArea()};
  OwnedLine outline = thinLine();
  OwnedFont labelFont = smallFont();
};

struct QualityObject {
  OwnedLine line;  // outlines the pie slice of the same index while RiserOptions::bSeriesOutline is set
  uint16_t shown = 0;
  char label[128]{};
};

struct QualityInfo {
  uint16_t storedWords[2]{};
  // The look of split markers, more-data arrows, legend chevrons and swatches without a series.
  OwnedArea arOutline = solidArea();
  OwnedLine markerLine = thinLine();
  QualityObject aQualityObject[5] = {
      {thinLine(kRed)}, {thinLine(kYellow)}, {thinLine(kGreen)}, {thinLine(kYellow)}, {thinLine(kRed)}};
  Box box{-10000, -8000, 10000, -15000};  // movable, but nothing is drawn in it
};

}  // namespace kx
