// Hosts are compiled against these layouts.
#include "kxsdk/chart_records.h"

// Generates no code: each assertion stops the build when a host-facing record's size, or the byte
// offset of a chosen member, differs from the number given.
static_assert(sizeof(View3DState) == 136);
static_assert(sizeof(Rendering3D) == 80);
static_assert(sizeof(Light3D) == 88);
// Offsets catch what a size alone misses: swapping two members can keep the total at 168 while
// hosts read the wrong bytes.
static_assert(sizeof(UserAreaSettings) == 168 && offsetof(UserAreaSettings, area) == 40 &&
              offsetof(UserAreaSettings, line) == 112);
static_assert(sizeof(SplitMarker) == 288 && offsetof(SplitMarker, text) == 30);
static_assert(sizeof(SplitMarkerList) == 16);
static_assert(sizeof(LegendExtraItem) == 264);
static_assert(sizeof(LegendExtraItemList) == 16);
static_assert(sizeof(QualitySettings) == 424 && offsetof(QualitySettings, enabled) == 226 &&
              offsetof(QualitySettings, outerLabelText) == 272 &&
              offsetof(QualitySettings, shadeBands) == 416);
static_assert(sizeof(GaugeSettings) == 144 && offsetof(GaugeSettings, bandsAsFractions) == 136);
static_assert(sizeof(EqualizerSliderSettings) == 120 && offsetof(EqualizerSliderSettings, storedReals) == 80);
// From 602 to 730 is 128 bytes, the length of EqualizerLook::text.
static_assert(offsetof(EqualizerSettings, text) == 602 && offsetof(EqualizerSettings, storedWords) == 730);
static_assert(sizeof(StockPaneSettings) == 68);
