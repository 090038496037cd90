// Seeds of the graph targets: documents that the library's own writer saved from charts of every family, and
// call sequences that build, lay out, draw, hit-test and save such charts.
#include <string>

#include "support/call_steps.h"
#include "support/fuzz.h"

namespace kx::fuzz {
namespace {

// One variant of each family and kind of layout, and a few that draw in their own way.
constexpr int16_t kVariants[] = {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                                 KX_VARIANT_VERTICAL_AREA_STACKED,
                                 10,
                                 20,
                                 30,
                                 40,
                                 45,
                                 50,
                                 55,
                                 60,
                                 65,
                                 70,
                                 75,
                                 80,
                                 85,
                                 90,
                                 95,
                                 100,
                                 104,
                                 106};

// Labels, titles and a negative value over the chart's own values.
bool label(GraphPtr graph, int series, int groups) {
  for (int s = 0; s < series; ++s) {
    const std::string name = "Series " + std::to_string(s + 1);
    if (SetGraphSeriesLabel(graph, static_cast<int16_t>(s), name.c_str()) != 1) return false;
  }
  for (int g = 0; g < groups; ++g) {
    const std::string name = "Group " + std::to_string(g + 1);
    if (SetGraphGroupsLabel(graph, static_cast<int16_t>(g), name.c_str()) != 1) return false;
  }
  return SetGraphRowColData(graph, 2, 1, -4.5) == 1 && SetGraphTitle(graph, "Seed chart") == 1 &&
         SetGraphFootNote(graph, "Footnote") == 1;
}

Bytes saved(GraphPtr graph, uint32_t mask, uint16_t markers) {
  RamFile* file = AllocRamFile(0);
  IOStream stream = {};
  Bytes bytes;
  if (IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE) == 0) {
    const KxResult result = Save_TIFFGraphPathTrim(&stream, graph, mask, 1, markers, 1);
    IOclose(&stream);
    if (result == E00_OK) bytes = ramFileContents(file);
  }
  FreeRamFile(file);
  return bytes;
}

// Writes call steps and their arguments as the target reads them.
class Steps {
 public:
  Steps& step(CallStep step) { return byte(step); }
  Steps& byte(uint8_t value) { return put(&value, 1); }
  Steps& word(uint16_t value) { return put(&value, sizeof value); }
  Steps& number(uint32_t value) { return put(&value, sizeof value); }
  Steps& index(int8_t value) { return put(&value, 1); }
  // A value of the kind that the target reads as a whole number of eighths.
  Steps& value(int16_t eighths) { return byte(100).put(&eighths, sizeof eighths); }
  Steps& text(const std::string& words) {
    byte(static_cast<uint8_t>(words.size()));
    return put(words.data(), words.size());
  }
  const Bytes& bytes() const { return bytes_; }

 private:
  Steps& put(const void* data, size_t size) {
    const auto* start = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), start, start + size);
    return *this;
  }
  Bytes bytes_;
};

// A chart of the variant with three series and four groups and one attribute set, laid out at 400 by 300,
// exported on each device, hit-tested in its middle and saved. Counts and variants are written as the target
// takes them, 2 above what they mean.
Steps callsFor(int16_t variant, uint16_t attributeCode, uint16_t attributeValue) {
  Steps steps;
  steps.step(kStepDataInfo).number(3 + 2).number(4 + 2).number(1);
  for (int8_t s = 0; s < 3; ++s)
    for (int8_t g = 0; g < 4; ++g)
      steps.step(kStepValue).index(s).index(g).value(static_cast<int16_t>((s + 1) * 80 + g * 25 - 90));
  steps.step(kStepLabel).byte(1).index(0).text("North");
  steps.step(kStepLabel).byte(0).index(0).text("Q1");
  steps.step(kStepTitle).number(0).text("Sales");
  steps.step(kStepRisers).number(3);
  steps.step(kStepType).number(static_cast<uint32_t>(variant + 2));
  steps.step(kStepAttribute).byte(1).word(KX_OBJ_BACKGROUND).index(-3).index(-3).word(attributeCode);
  steps.word(attributeValue).byte(0);
  steps.step(kStepLayout).number(0x847F7F).number(0).number(400).number(300);
  for (uint32_t kind : {0u, 4u, 6u}) steps.step(kStepExport).number(kind).number(400).number(300).word(2);
  steps.step(kStepBitmapExport).number(1).number(200).number(150).byte(0);
  steps.step(kStepHitTest).number(400).number(300).word(200).word(150);
  steps.step(kStepSave).byte(1);
  return steps;
}

}  // namespace
}  // namespace kx::fuzz

// Whole documents with and without record markers, and look files, of a laid-out chart of each variant.
KX_FUZZ_SEEDS(document) {
  using namespace kx::fuzz;
  for (const int16_t variant : kVariants) {
    const Chart chart(variant, 4, 5);
    const std::string name = "variant-" + std::to_string(variant);
    if (!label(chart.get(), 4, 5) || ZR_PlaceDefaultElements(chart.get(), 0x847F7F, 0, 400, 300) != E00_OK) {
      sink.fail(name + " could not be built");
      continue;
    }
    sink.add(name + ".doc", saved(chart.get(), KX_LOAD_WHOLE, variant % 2));
    sink.add(name + ".look", saved(chart.get(), KX_LOAD_LOOK, 0));
  }
}

KX_FUZZ_SEEDS(calls) {
  using namespace kx::fuzz;
  const uint16_t codes[][2] = {{KX_ATTR_GROUP_GAP, 40},
                               {KX_ATTR_DEPTH_LOOK, 1},
                               {KX_ATTR_AUTOFIT_ALL, 0},
                               {KX_ATTR_BAR_OVERLAP, 50},
                               {KX_ATTR_DATA_SERIES_IN_COLUMNS, 1}};
  size_t n = 0;
  for (const int16_t variant : kVariants) {
    const uint16_t* code = codes[n++ % std::size(codes)];
    sink.add("variant-" + std::to_string(variant), callsFor(variant, code[0], code[1]).bytes());
  }
}
