// The 3D settings as a host meets them: each one set through its attribute changes the drawing, and a
// document saved with it draws it again after a load.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "document/document_bytes.h"
#include "graph/series_look.h"
#include "kxsdk/kxsdk.h"

namespace kx {
namespace {

// Draws each table entry twice, as a plain chart and as one with a single setting applied, and
// requires the two SVG exports to differ. Unless the entry opts out, both charts are then saved,
// reloaded and compared again. The small helper functions wrap attribute calls as callable
// settings, and one loop at the end runs them against fresh charts. The comparison only sees that
// the bytes differ, not that the change is the right one, so both charts must be alike in
// everything but the setting. The library environment is registered during static initialisation,
// because GoogleTest sets environments up before it runs the first test.
const auto* const library = ::testing::AddGlobalTestEnvironment(new test::Library);

using Rows = std::vector<std::vector<double>>;

// (axis or switch, value): the pair codes of the 3D attributes.
struct WordPair {
  uint16_t first;
  int16_t second;
};

// The result is checked with EXPECT because GoogleTest's ASSERT macros return without a value and
// so do not compile in a function that returns a string. The device is needed to release the
// exported buffer, so it is freed last.
std::string svgOf(GraphPtr graph) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  kx_SetSize(device, test::kWidth, test::kHeight);
  kx_SetOutputFormat(device, KX_OUTPUT_SVG);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
  // The explicit size means the buffer needs no terminator. The copy has to be made here, since
  // the next call releases the memory.
  std::string bytes(static_cast<const char*>(buffer), size);
  kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  return bytes;
}

// A 3D chart with coloured series, walls and grid and scatter lines, so that each setting shows.
class Chart3D : public test::Chart {
 public:
  // Rows are series and columns are groups. There must be at least one row, because the group
  // labels take their count from the first one.
  Chart3D(int16_t variant, const Rows& rows) : Chart(variant, rows) {
    const test::Rgb palette[] = {
        {0xC000, 0x2000, 0x2000}, {0x2000, 0x8000, 0x2000}, {0x2000, 0x4000, 0xC000}};
    // The palette repeats after three series: series 3 would get the colour of series 0 again.
    for (int16_t s = 0; s < int16_t(rows.size()); ++s) color(s, palette[s % 3]);
    set(KX_ATTR_AREA_COLOR, test::Rgb{0xE000, 0xE000, 0xE000}, KX_OBJ_WALL3D_FLOOR);
    set(KX_ATTR_AREA_COLOR, test::Rgb{0xE000, 0xC000, 0xC000}, KX_OBJ_WALL3D_LEFT);
    set(KX_ATTR_AREA_COLOR, test::Rgb{0xC000, 0xC000, 0xE000}, KX_OBJ_WALL3D_BACK);
    // The plain chart gets these line looks too, so when a case switches a grid or drop line on,
    // the switch is the only difference between the pair.
    for (const uint16_t line :
         {KX_OBJ_WALL3D_X_GRID, KX_OBJ_WALL3D_Y_GRID, KX_OBJ_WALL3D_Z_GRID, KX_OBJ_RISER3D_X_GRID,
          KX_OBJ_RISER3D_Y_GRID, KX_OBJ_RISER3D_Z_GRID, KX_OBJ_SCATTER3D_LINE, KX_OBJ_SCATTER3D_DROP_LEFT,
          KX_OBJ_SCATTER3D_DROP_FLOOR, KX_OBJ_SCATTER3D_DROP_BACK}) {
      set(KX_ATTR_LINE_COLOR, test::Rgb{0x4000, 0x4000, 0x4000}, line);
      set(KX_ATTR_LINE_WIDTH, uint16_t{40}, line);
    }
    // Scatter columns are coordinates, not groups: the nine columns of a row make three items, so
    // a name per column would not fit.
    if (variant == KX_VARIANT_3D_XYZ_SCATTER) return;
    const char* const names[] = {"North", "South", "East", "West"};
    for (int16_t s = 0; s < int16_t(rows.size()); ++s) SetGraphSeriesLabel(get(), s, names[s % 4]);
    for (int16_t g = 0; g < int16_t(rows[0].size()); ++g) SetGraphGroupsLabel(get(), g, names[g % 4]);
  }
};

// Several cases lean on these values. With the range 0 to 5, the values 7, 6, 8 and 6 lie off the
// scale, which is what the off-scale case needs, and all are positive, so a logarithmic axis can
// place them.
const Rows kBarRows = {{4, 7, 2, 5}, {6, 3, 8, 1}, {2, 5, 4, 6}};
// Each item is (z, x, y) in three consecutive columns.
const Rows kScatterRows = {{2, 1, 3, 5, 4, 6, 8, 7, 2}, {3, 6, 1, 7, 2, 8, 4, 3, 5}};

using Setting = std::function<void(test::Chart&)>;

// T is deduced from the argument, so the type written in the table is the type handed to the
// chart: uint16_t{1} and a bare 1 are different calls. Code and value are captured by copy, as the
// closure runs long after this function has returned.
template <class T>
Setting graphWide(uint16_t code, T value) {
  return [=](test::Chart& chart) { EXPECT_EQ(chart.set(code, value), 1) << code; };
}
// Works like graphWide but names the object, and the series where a case needs one: the scatter
// marker cases pass series 1.
template <class T>
Setting onObject(uint16_t code, uint16_t object, T value, int16_t series = -3) {
  return [=](test::Chart& chart) { EXPECT_EQ(chart.set(code, value, object, series), 1) << code; };
}
// Runs the settings in the order given, each with its own check. The pair counts as one change
// against the plain chart; to isolate the second setting, put the first in the case's base
// instead.
Setting both(Setting first, Setting second) {
  return [=](test::Chart& chart) {
    first(chart);
    second(chart);
  };
}

// The braces zero whatever fields are not assigned below, so no indeterminate bytes reach the
// chart.
RangeValue range(double first, double second) {
  RangeValue r{};
  r.mode = 1;
  r.first = first;
  r.second = second;
  return r;
}

// Entries may stop after the setting and take the defaults for the rest. The members are filled in
// order, so an entry that turns saving off must give a base as well, as the two round-riser cases
// do.
struct SettingCase {
  const char* name;
  int16_t variant;
  Setting setting;
  Setting base = [](test::Chart&) {};  // on both charts
  bool saved = true;                   // documents keep the revolved shapes' settings no more
};

// Every series as the standing revolved riser.
void revolvedRisers(test::Chart& chart) {
  // The loop bound comes from the bar data, so this base only suits cases drawn from those rows.
  for (int16_t s = 0; s < int16_t(kBarRows.size()); ++s)
    chart.set(KX_ATTR_SERIES_RISER_KIND_3D, SeriesWordValue{s, KX_TYPE_3D_FACETED_RISER}, KX_OBJ_DATA_ITEM);
  // The per-series kinds go together with this source switch, the same pair that the "riser kind
  // by series" case sets.
  chart.set(KX_ATTR_RISER3D_KIND_SOURCE, uint16_t{1});
}

TEST(Settings3D, EachSettingChangesTheDrawingAndSurvivesASavedDocument) {
  constexpr int16_t bars = KX_VARIANT_3D_RISER_BARS, scatter = KX_VARIANT_3D_XYZ_SCATTER;
  constexpr int16_t surface = KX_VARIANT_3D_SURFACE;
  // A setting that shows only when something else is on needs that in its base: the data label
  // font case turns labels on in both charts, so only the font size can make the drawings differ.
  const SettingCase cases[] = {
      {"one wall look", bars, graphWide(KX_ATTR_WALL3D_UNIFORM_LOOK, uint16_t{0})},
      {"unshaded risers", bars, graphWide(KX_ATTR_RISER3D_SHADED, uint16_t{0})},
      {"y divisions", bars, graphWide(KX_ATTR_AXIS3D_Y_DIVISIONS, WordPair{1, 7})},
      {"riser kind by series", bars,
       both(onObject(KX_ATTR_SERIES_RISER_KIND_3D, KX_OBJ_DATA_ITEM, SeriesWordValue{1, KX_TYPE_3D_PYRAMID}),
            graphWide(KX_ATTR_RISER3D_KIND_SOURCE, uint16_t{1}))},
      {"floor grid", bars, graphWide(KX_ATTR_WALL3D_FLOOR_GRID, WordPair{0, 0})},
      {"left wall grid", bars, graphWide(KX_ATTR_WALL3D_LEFT_GRID, WordPair{1, 0})},
      {"back wall grid", bars, graphWide(KX_ATTR_WALL3D_BACK_GRID, WordPair{0, 0})},
      {"riser grid", bars, graphWide(KX_ATTR_RISER3D_GRID, WordPair{1, 1})},
      {"hidden series", bars, graphWide(KX_ATTR_SERIES_HIDDEN_3D, SeriesWordValue{1, 1})},
      {"riser size", bars, graphWide(KX_ATTR_RISER3D_SIZE, std::array<int16_t, 3>{40, 100, 60})},
      {"risers from the minimum", bars,
       both(graphWide(KX_ATTR_AXIS3D_Y_RANGE, range(1.0, 10.0)),
            graphWide(KX_ATTR_RISERS_FROM_MINIMUM_3D, uint16_t{1}))},
      {"label step", bars, graphWide(KX_ATTR_AXIS3D_Z_LABEL_STEP, int16_t{2})},
      {"y range", bars, graphWide(KX_ATTR_AXIS3D_Y_RANGE, range(0.0, 20.0))},
      {"logarithmic y", bars, graphWide(KX_ATTR_AXIS3D_Y_LOGARITHMIC, uint16_t{1})},
      {"off-scale values dropped", bars,
       both(graphWide(KX_ATTR_AXIS3D_Y_RANGE, range(0.0, 5.0)),
            graphWide(KX_ATTR_AXIS3D_Y_OFF_SCALE_MODE, uint16_t{0}))},
      {"x labels hidden", bars, graphWide(KX_ATTR_AXIS3D_X_LABELS_SHOWN, uint16_t{0})},
      {"z labels hidden", bars, graphWide(KX_ATTR_AXIS3D_Z_LABELS_SHOWN, uint16_t{0})},
      {"left y labels hidden", bars, graphWide(KX_ATTR_AXIS3D_Y_LEFT_LABELS_SHOWN, uint16_t{0})},
      {"all wall text hidden", bars, graphWide(KX_ATTR_AXIS3D_ALL_TEXT_SHOWN, uint16_t{0})},
      {"data labels", bars, graphWide(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{1})},
      {"labels of one series", bars,
       both(graphWide(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{kDataTextPerSeries | 1}),
            graphWide(KX_ATTR_SERIES_DATA_LABELS, SeriesWordValue{1, 1})),
       graphWide(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{kDataTextPerSeries | 1})},
      {"y label format", bars, graphWide(KX_ATTR_AXIS3D_Y_FORMAT_CODE, uint16_t{4} /* two decimals */)},
      {"alternate objects", bars, graphWide(KX_ATTR_ALTERNATE_3D_OBJECTS, uint16_t{1}),
       graphWide(KX_ATTR_RISER3D_GRID, WordPair{1, 1})},
      {"floor hidden", bars, graphWide(KX_ATTR_WALL3D_FLOOR_SHOWN, uint16_t{0})},
      {"left wall hidden", bars, graphWide(KX_ATTR_WALL3D_LEFT_SHOWN, uint16_t{0})},
      {"back wall hidden", bars, graphWide(KX_ATTR_WALL3D_BACK_SHOWN, uint16_t{0})},
      {"preset view", bars, graphWide(KX_ATTR_VIEW3D_PRESET, uint16_t{5})},
      {"auto-fit", bars, graphWide(KX_ATTR_VIEW3D_AUTOFIT, uint16_t{1})},
      {"x label font", bars, onObject(KX_ATTR_FONT_SIZE, KX_OBJ_AXIS3D_X_LABEL, int16_t{900})},
      {"right y label colour", bars,
       onObject(KX_ATTR_FONT_COLOR, KX_OBJ_AXIS3D_Y_RIGHT_LABEL, test::Rgb{0xFFFF, 0, 0})},
      {"data label font", bars, onObject(KX_ATTR_FONT_SIZE, KX_OBJ_DATA3D_LABEL, int16_t{900}),
       graphWide(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{1})},
      {"fitted x labels", bars, onObject(KX_ATTR_LABEL3D_AUTOFIT, KX_OBJ_AXIS3D_X_LABEL, uint16_t{1})},
      {"round shape", bars, graphWide(KX_ATTR_RISER3D_ROUND_SHAPE, int16_t{2}), revolvedRisers, false},
      {"round sides", bars, graphWide(KX_ATTR_RISER3D_ROUND_SIDES, int16_t{12}), revolvedRisers, false},
      {"surface level lines", surface, graphWide(KX_ATTR_RISER3D_GRID, WordPair{1, 1})},
      {"scatter lines", scatter, graphWide(KX_ATTR_SCATTER3D_LINES, uint16_t{1})},
      {"scatter drops left", scatter, graphWide(KX_ATTR_SCATTER3D_DROP_LEFT, uint16_t{1})},
      {"scatter drops to the floor", scatter, graphWide(KX_ATTR_SCATTER3D_DROP_FLOOR, uint16_t{1})},
      {"scatter drops back", scatter, graphWide(KX_ATTR_SCATTER3D_DROP_BACK, uint16_t{1})},
      {"scatter common shape", scatter,
       both(graphWide(KX_ATTR_UNIFORM_SHAPES_3D, uint16_t{1}),
            graphWide(KX_ATTR_SCATTER3D_UNIFORM_SHAPE, uint16_t{7} /* cross */))},
      {"scatter coordinates", scatter, graphWide(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{1})},
      {"scatter marker size", scatter, graphWide(KX_ATTR_MARKER_SIZE_3D, int16_t{400})},
      {"scatter series shape", scatter, onObject(KX_ATTR_SERIES_SHAPE_3D, KX_OBJ_DATA_ITEM, uint16_t{7}, 1)},
      {"scatter labels fitted", scatter, graphWide(KX_ATTR_DATA_LABEL_AUTOFIT_3D, uint16_t{1}),
       graphWide(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{1})},
      {"scatter marker colour", scatter,
       onObject(KX_ATTR_FONT_COLOR, KX_OBJ_SCATTER3D_MARKER, test::Rgb{0xFFFF, 0xFFFF, 0}, 1)},
      {"scatter marker opacity", scatter,
       onObject(KX_ATTR_FONT_OPACITY, KX_OBJ_SCATTER3D_MARKER, uint16_t{90}, 1)},
      {"scatter x range", scatter, graphWide(KX_ATTR_AXIS3D_X_RANGE, range(0.0, 20.0))},
      {"scatter logarithmic z", scatter, graphWide(KX_ATTR_AXIS3D_Z_LOGARITHMIC, uint16_t{1})},
  };
  // Checks are EXPECTs carrying the case name, so one failing setting does not hide the results of
  // those after it.
  for (const SettingCase& c : cases) {
    const Rows& rows = c.variant == scatter ? kScatterRows : kBarRows;
    // A new pair for every case keeps settings from piling up from one entry to the next.
    Chart3D plain(c.variant, rows), changed(c.variant, rows);
    c.base(plain);
    c.base(changed);
    c.setting(changed);
    // EXPECT_TRUE on the comparison, rather than EXPECT_NE, keeps a failure from printing two
    // whole SVG documents.
    EXPECT_TRUE(svgOf(changed.get()) != svgOf(plain.get())) << c.name << ": the setting changes nothing";
    if (!c.saved) continue;
    // Both charts go through the document. Comparing the reloaded chart with the unsaved plain one
    // would also pass if saving altered something unrelated to the setting.
    const GraphHandle plainLoaded = doc::reloaded(plain.get()), changedLoaded = doc::reloaded(changed.get());
    EXPECT_TRUE(svgOf(changedLoaded.get()) != svgOf(plainLoaded.get())) << c.name << ": lost by the document";
  }
}

}  // namespace
}  // namespace kx
