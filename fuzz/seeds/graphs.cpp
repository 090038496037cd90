// Seeds of the graph targets: documents that the library's own writer saved from charts of every family, and
// call sequences that build, lay out, draw, hit-test and save such charts.
#include <string>

#include "support/call_steps.h"
#include "support/fuzz.h"
#include "support/host_steps.h"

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
  Steps& host(HostStep step) { return byte(step); }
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

// Several graphs on devices kept between them: one drawn and freed before the next is annotated and drawn on
// the same devices, settings changed between drawings, runs of codes set to hostile values and data ranges
// of every size.
KX_FUZZ_SEEDS(hosts) {
  using namespace kx::fuzz;
  const auto graphs = [](Steps& steps) -> Steps& {
    steps.host(kHostNewGraph).number(0).number(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE).number(3).number(4);
    steps.host(kHostNewGraph).number(1).number(KX_VARIANT_3D_XYZ_SCATTER).number(3).number(4);
    steps.host(kHostNewDevice).number(0).number(0).number(300).number(200);
    return steps.host(kHostNewDevice).number(1).number(2).number(300).number(200);
  };
  Steps kept;
  graphs(kept).host(kHostDraw).number(0).number(0).byte(0).host(kHostDraw).number(1).number(0).byte(1);
  kept.host(kHostAnnotate).number(1).number(KX_OBJ_ANNOTATION_TEXT_BOX - KX_OBJ_ANNOTATION_ARC);
  kept.word(static_cast<uint16_t>(-2000))
      .word(2000)
      .word(2000)
      .word(static_cast<uint16_t>(-2000))
      .text("Note");
  kept.host(kHostDrawAnnotations).number(0).number(1).host(kHostDraw).number(0).number(1).byte(1);
  kept.host(kHostSelect).number(0).number(0).number(1).byte(0).word(150).word(100);
  kept.host(kHostSelect).number(0).number(0).number(1).byte(2).word(0).word(0);
  kept.host(kHostAnnotationText).number(1).number(0).number(1).text("Edited");
  sink.add("devices-across-graphs", kept.bytes());

  // Device 0 bound to graph 0 and drawing graph 1, graph 0 freed, then graph 1 drawn and annotated again.
  Steps bound;
  graphs(bound).host(kHostDraw).number(0).number(1).byte(8 | 0 << 4);
  bound.host(kHostDraw).number(1).number(0).byte(8 | 0 << 4 | 1).host(kHostFreeGraph).number(0);
  bound.host(kHostAnnotate).number(1).number(KX_OBJ_ANNOTATION_TEXT_BOX - KX_OBJ_ANNOTATION_ARC);
  bound.word(0).word(500).word(500).word(0).text("Bound");
  bound.host(kHostDraw).number(0).number(1).byte(0).host(kHostDrawAnnotations).number(0).number(1);
  bound.host(kHostDraw).number(1).number(1).byte(8 | 2 << 4 | 1);
  sink.add("bound-device-freed-graph", bound.bytes());

  Steps settings;
  graphs(settings).host(kHostDraw).number(0).number(0).byte(0);
  settings.host(kHostSetting).byte(1).number(1).host(kHostDraw).number(0).number(0).byte(0);
  settings.host(kHostSetting).byte(2).word(3000).host(kHostSetting).byte(3).word(200);
  settings.host(kHostDraw).number(1).number(1).byte(0).host(kHostSetting).byte(1).number(3);
  sink.add("settings-between-drawings", settings.bytes());

  for (uint32_t pattern = 0; pattern < 10; ++pattern) {
    Steps walk;
    graphs(walk);
    for (uint16_t code = 0; code < 900; code += 64) {
      walk.host(kHostAttributeWalk).number(pattern % 2).byte(1).word(KX_OBJ_BACKGROUND).index(-3).index(-3);
      walk.word(code).number(63).number(pattern);
    }
    walk.host(kHostGraphStep).number(pattern % 2).step(kStepLayout).number(0x847F7F).number(0).number(400);
    walk.number(300).host(kHostDraw).number(0).number(pattern % 2).byte(0);
    walk.host(kHostDraw).number(1).number(pattern % 2).byte(0);
    sink.add("hostile-codes-" + std::to_string(pattern), walk.bytes());
  }

  Steps ranges;
  graphs(ranges);
  const int16_t rectangles[][4] = {
      {-32768, -8658, -11, 3}, {4, 7, 17482, 16000}, {5, 3, 16004, 4}, {5, 3, 7, 6}};
  for (const auto& r : rectangles) {
    ranges.host(kHostDataRange).number(0).byte(0);
    for (const int16_t v : r) ranges.word(static_cast<uint16_t>(v));
    ranges.host(kHostDraw).number(0).number(0).byte(0);
  }
  sink.add("data-ranges", ranges.bytes());

  // Every nested call, made on the graph being exported from every callback: the cancellation and error
  // callbacks of a bitmap export, and each entry of a host's vector table on an opaque page, the document's
  // opening and closing among them.
  for (uint8_t what = 0; what < 13; ++what) {
    Steps calls;
    graphs(calls).host(kHostNewDevice).number(1).number(4).number(300).number(200);
    calls.host(kHostNestedCall).byte(what).number(0).host(kHostDraw).number(0).number(0).byte(0);
    calls.host(kHostNestedCall).byte(what).number(0).host(kHostDraw).number(1).number(0).byte(0);
    calls.host(kHostNestedCall).byte(what).number(1).host(kHostDraw).number(1).number(1).byte(1);
    sink.add("nested-call-" + std::to_string(what), calls.bytes());
  }
}
