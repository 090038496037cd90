// The settings of gauges, and of the equalizer, which is stored but never drawn.
#pragma once

#include "graph/instances.h"
#include "kxsdk/format.h"

namespace kx {

// Any other value is a classic dial.
enum class GaugeStyle : int16_t { classicDial = 1, bar = 5, shadedDial = 6 };

// For any other value a shaded dial draws `triangle` and a bar gauge a bar.
enum class NeedleStyle : uint32_t {
  tailedTriangle = 1,
  triangle = 2,
  blade = 3,
  tailedBlade = 4,
  bluntBar = 5,
  thin = 6,
  tailedThin = 7,
  slider = 101,
  thermometer = 102,
};

// Any other value is flat.
enum class BezelStyle : uint32_t { none, flat, twoGradients, relief, donut, metal, arcFrame };

// Of a bar gauge's strip, against the edges of the track. Any other value is inside.
enum class GaugeBandPosition : uint32_t { insideFirstEdge, outsideFirstEdge, outsideSecondEdge };

struct GaugeBand {
  uint16_t shown = 0;
  double lower = 0;
  double upper = 0;
  OwnedArea area = solidArea();
  OwnedLine line;  // on a shaded dial only
};

struct GaugeLook {
  static constexpr int kBandCount = 5;

  // Degrees counter-clockwise from 3 o'clock, of the maximum's end and of the minimum's.
  int16_t startAngle = -35;
  int16_t stopAngle = 215;
  GaugeStyle style = GaugeStyle::classicDial;
  NeedleStyle needleStyle = NeedleStyle::tailedTriangle;
  BezelStyle faceStyle = BezelStyle::flat;
  GaugeBandPosition bandPosition = GaugeBandPosition::insideFirstEdge;
  int16_t ringThickness = 1;     // classic dial: a length; else percent of the radius or the track
  int16_t rimWidth = 15;         // shaded dial: 0.6 % of the radius each; bar: 0.5 % of the cross size
  int16_t bandsAsFractions = 0;  // shaded dial: the bands' limits run from 0 to 1
  int16_t labelsOutside = 0;     // classic dial
  int16_t markerNeedles = 0;     // every series but the first is a marker
  FancyBoxInfo cellFrame{};
  GaugeBand bands[kBandCount];

  OwnedArea faceArea = solidArea(kWhite);
  OwnedLine faceLine = thinLine();  // also rims the bezel
  OwnedArea trackArea = solidArea(kWhite);
  OwnedLine trackLine = thinLine();
  OwnedArea bezelArea = solidArea({48059, 48059, 48059});
  OwnedArea hubArea = solidArea();
  OwnedLine hubLine;
  OwnedFont font = smallFont();  // of a time series' band labels; no gauge uses it

  // No drawing reads the rest.
  uint16_t storedWords[9]{};
  uint32_t storedLong = 0;
  double needleValue = 0;
  double storedReals[4]{};
  char caption[128]{};
  Box box{-10000, -8000, 10000, -15000};
  AdvFormatStruct format{};
  OwnedLine storedLines[2] = {thinLine(), thinLine()};
};

struct EqualizerSlider {
  uint16_t shown = 0;
  double value = 0;
  double storedReals[4]{};
  uint16_t storedWords[3]{};
  char label[70]{};
  AdvFormatStruct format{};
};

struct EqualizerLook {
  static constexpr int kSliderCount = 5;
  static constexpr LineInst kBorder{.width = 1, .pointWidth = 100, .glow = kDefaultGlow};

  uint16_t storedWords[7]{};
  char text[128]{};
  FancyBoxInfo frame{};
  Box box{-10000, 15000, 10000, 8000};
  OwnedArea areas[2] = {solidArea(kWhite), solidArea(kWhite)};
  OwnedLine borders[2] = {kBorder, kBorder};
  OwnedLine lines[2] = {thinLine(), thinLine()};
  OwnedFont font =
      FontInst{.color = solidColor(kBlack), .size = 1000, .border = kBlankLook<LineInst>, .pointSize = 800};
  EqualizerSlider sliders[kSliderCount];
};

}  // namespace kx
