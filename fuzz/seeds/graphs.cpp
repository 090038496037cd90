// Seeds for the graph targets: documents that our own writer saved from graphs of every family, and call
// sequences that build, lay out, draw, hit-test and save such graphs.
#include <cstring>
#include <string>
#include <vector>

#include "call_steps.h"
#include "kxsdk/kxsdk.h"
#include "seeds.h"

namespace kx::seeds {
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

// A small sheet with a negative value, a missing one and labels.
bool fill(GraphPtr graph, int series, int groups) {
  GraphDataInfo info;
  std::memset(&info, 0, sizeof info);
  info.seriesCount = static_cast<int16_t>(series);
  info.groupCount = static_cast<int16_t>(groups);
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int s = 0; s < series; ++s) {
    const std::string label = "Series " + std::to_string(s + 1);
    if (SetGraphSeriesLabel(graph, static_cast<int16_t>(s), label.c_str()) != 1) return false;
    for (int g = 0; g < groups; ++g) {
      if (s == 1 && g == 2) continue;
      const double value = (s + 1) * 10.0 + g * 3.5 - (s == 2 && g == 1 ? 40 : 0);
      if (SetGraphRowColData(graph, static_cast<int16_t>(s), static_cast<int16_t>(g), value) != 1)
        return false;
    }
  }
  for (int g = 0; g < groups; ++g) {
    const std::string label = "Group " + std::to_string(g + 1);
    if (SetGraphGroupsLabel(graph, static_cast<int16_t>(g), label.c_str()) != 1) return false;
  }
  return SetGraphTitle(graph, "Seed chart") == 1 && SetGraphFootNote(graph, "Footnote") == 1;
}

std::vector<uint8_t> save(GraphPtr graph, uint32_t mask, uint16_t markers) {
  std::vector<uint8_t> bytes;
  RamFile* file = AllocRamFile(0);
  if (!file) return bytes;
  IOStream stream = {};
  if (IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE) == 0) {
    const KxResult saved = Save_TIFFGraphPathTrim(&stream, graph, mask, 1, markers, 1);
    const uint32_t size = IOtell(&stream);
    IOclose(&stream);
    const auto* start = static_cast<const uint8_t*>(GetRamFileBuffer(file));
    if (saved == 0 && start) bytes.assign(start, start + size);
  }
  FreeRamFile(file);
  return bytes;
}

bool writeDocuments(SeedFolder& folder) {
  for (const int16_t variant : kVariants) {
    GraphPtr graph = AllocGraphPtr();
    if (!graph) return false;
    SetGraphDocSize(graph, 10583, 7937);
    bool made = fill(graph, 4, 5) && CreateRisers(graph, 4) == 0 && ChangeGraphType(graph, variant) == 1 &&
                ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 400, 300) == 0;
    const std::string name = "variant-" + std::to_string(variant);
    // Whole documents with and without markers, and a look file.
    const std::vector<uint8_t> whole =
        made ? save(graph, KX_LOAD_WHOLE, variant % 2) : std::vector<uint8_t>{};
    const std::vector<uint8_t> look = made ? save(graph, KX_LOAD_LOOK, 0) : std::vector<uint8_t>{};
    made = made && !whole.empty() && !look.empty() && folder.save(name + ".doc", whole) &&
           folder.save(name + ".look", look);
    FreeGraphPtr(graph);
    if (!made) return false;
  }
  return true;
}

// Writes the arguments of call steps as the target reads them.
class Steps {
 public:
  Steps& step(fuzz::CallStep step) { return byte(step); }
  Steps& byte(uint8_t value) { return put(&value, 1); }
  Steps& word(uint16_t value) { return put(&value, sizeof value); }
  Steps& number(uint32_t value) { return put(&value, sizeof value); }
  Steps& index(int8_t value) { return put(&value, 1); }
  // A value of the target's middle kind: a sixteenth-bit fraction of eighths.
  Steps& value(int16_t eighths) { return byte(100).put(&eighths, sizeof eighths); }
  Steps& text(const std::string& words) {
    byte(static_cast<uint8_t>(words.size()));
    return put(words.data(), words.size());
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  Steps& put(const void* data, size_t size) {
    const auto* start = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), start, start + size);
    return *this;
  }
  std::vector<uint8_t> bytes_;
};

// A graph of the variant, filled, laid out at 400 by 300, exported on each device, hit-tested and saved.
Steps callsFor(int16_t variant, uint16_t attributeCode, uint16_t attributeValue) {
  Steps steps;
  steps.step(fuzz::kStepDataInfo).number(3 + 2).number(4 + 2).number(1);
  for (int8_t s = 0; s < 3; ++s)
    for (int8_t g = 0; g < 4; ++g)
      steps.step(fuzz::kStepValue).index(s).index(g).value(static_cast<int16_t>((s + 1) * 80 + g * 25 - 90));
  steps.step(fuzz::kStepLabel).byte(1).index(0).text("North");
  steps.step(fuzz::kStepLabel).byte(0).index(0).text("Q1");
  steps.step(fuzz::kStepTitle).number(0).text("Sales");
  steps.step(fuzz::kStepRisers).number(3);
  steps.step(fuzz::kStepType).number(static_cast<uint32_t>(variant + 2));
  steps.step(fuzz::kStepAttribute).byte(1).word(KX_OBJ_BACKGROUND).index(-3).index(-3).word(attributeCode);
  steps.word(attributeValue).byte(0);
  steps.step(fuzz::kStepLayout).number(0x847F7F).number(0).number(400).number(300);
  for (uint32_t kind : {0u, 4u, 6u})
    steps.step(fuzz::kStepExport).number(kind).number(400).number(300).word(2);
  steps.step(fuzz::kStepBitmapExport).number(1).number(200).number(150).byte(0);
  steps.step(fuzz::kStepHitTest).number(400).number(300).word(200).word(150);
  steps.step(fuzz::kStepSave).byte(1);
  return steps;
}

bool writeCalls(SeedFolder& folder) {
  const uint16_t codes[][2] = {{KX_ATTR_GROUP_GAP, 40},
                               {KX_ATTR_DEPTH_LOOK, 1},
                               {KX_ATTR_AUTOFIT_ALL, 0},
                               {KX_ATTR_BAR_OVERLAP, 50},
                               {KX_ATTR_DATA_SERIES_IN_COLUMNS, 1}};
  int n = 0;
  for (const int16_t variant : kVariants) {
    const uint16_t* code = codes[n++ % std::size(codes)];
    if (!folder.save("variant-" + std::to_string(variant), callsFor(variant, code[0], code[1]).bytes()))
      return false;
  }
  return true;
}

const SeedRegistration documents("document", writeDocuments);
const SeedRegistration calls("calls", writeCalls);

}  // namespace
}  // namespace kx::seeds
