// The 2D and pie classes' codes: dispatch over their tables.
#include "attributes/codes.h"
#include "data/access/look_arrays.h"
#include "kxsdk/highlights.h"

namespace kx {
namespace {

// The dispatch answers 0 outside the codes that each side knows.
constexpr int kFirstBarGetCode = 2, kFirstBarSetCode = 1, kLastBarCode = 823;

// The objects of the 3D, text and annotation classes, which never draw with a series' colours.
constexpr int16_t kFirst3DObject = 512, kLastAnnotationObject = 1279;

// Runs a setter's work and turns a failed allocation into kRefused, cast to the answer type of the
// calling entry point. Another kind of exception passes through. The set entry points wrap their
// table lookup and call in it; the get entry points call their row directly.
template <class Answer, class Run>
Answer guarded(Run run) {
  try {
    return run();
  } catch (const std::bad_alloc&) {
    return static_cast<Answer>(kRefused);
  }
}

}  // namespace

// The tables are searched in the order of the list, so a code that stood in two of them would be
// answered by the earlier one. Null means that none of the five knows the code.
const CodeRow* findBarCode(int code) {
  for (const auto table : {barWordCodes(), axisCodes(), dataTextCodes(), seriesCodes(), blockCodes()})
    if (const CodeRow* row = findCode(table, code)) return row;
  return nullptr;
}

}  // namespace kx

using namespace kx;

uint16_t GetBarAttr(GraphPtr graph, int16_t series, uint16_t group, uint16_t objectId, int16_t code,
                    void* value) {
  if (!graph || !value || code < kFirstBarGetCode || code > kLastBarCode) return kNotHandled;
  const Target target{series, static_cast<int16_t>(group), objectId};
  // A row may exist without a get, as with codes that can only be set; that is answered like an
  // unknown code.
  const CodeRow* row = findBarCode(code);
  return row && row->get ? static_cast<uint16_t>(row->get(*graph, target, value)) : kNotHandled;
}

uint16_t SetBarAttr(GraphPtr graph, int16_t series, uint16_t group, uint16_t objectId, int16_t code,
                    void* value) {
  // The sets start one code lower than the gets: code 1 passes here and is turned away by
  // GetBarAttr.
  if (!graph || !value || code < kFirstBarSetCode || code > kLastBarCode) return kNotHandled;
  const Target target{series, static_cast<int16_t>(group), objectId};
  return guarded<uint16_t>([&] {
    const CodeRow* row = findBarCode(code);
    return row && row->set ? static_cast<uint16_t>(row->set(*graph, target, value)) : kNotHandled;
  });
}

int16_t GetPieAttr(GraphPtr graph, int16_t series, int16_t group, int16_t code, void* value) {
  // There is no range test on the code here, unlike in the bar calls; the table lookup decides.
  // Pie codes carry no object, so the target names KX_OBJ_NONE.
  if (!graph || !value) return kNotHandled;
  return getByTable(pieCodes(), *graph, Target{series, group, KX_OBJ_NONE}, code, value);
}

int16_t SetPieAttr(GraphPtr graph, int16_t series, int16_t group, int16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  return guarded<int16_t>([&] {
    return setByTable(pieCodes(), *graph, Target{series, group, KX_OBJ_NONE}, code, value);
  });
}

uint16_t IsSeriesLookItem(GraphPtr graph, int16_t objectId, uint16_t series, uint16_t group) {
  if (!graph) return 0;
  const bool excluded = (objectId >= KX_OBJ_FOOTNOTE && objectId <= KX_OBJ_TITLE) ||
                        objectId == KX_OBJ_UNUSED_310 || objectId == KX_OBJ_BOX_PLOT_TABLE_CELL ||
                        objectId == KX_OBJ_PIE_FEELER || objectId == KX_OBJ_TABLE_CELL ||
                        objectId == KX_OBJ_UNUSED_463 || objectId == KX_OBJ_UNUSED_464 ||
                        (objectId >= kFirst3DObject && objectId <= kLastAnnotationObject);
  if (excluded) return 0;
  const auto s = static_cast<int16_t>(series);
  // Past the excluded objects, the answer is 1 when the series has a valid place in the memory
  // array and this series and group carry no highlight of their own.
  return IsMemoryArrayIndexValid(*graph, s) && !GetHighLight(graph, s, static_cast<int16_t>(group));
}

// The switch followSeriesColor governs the whole answer: while it is off, even a listed line
// object gets 0. The last parameter is not used.
uint16_t IsSeriesColoredLine(GraphPtr graph, int16_t objectId, uint16_t) {
  if (!graph || !graph->look.trend.followSeriesColor) return 0;
  switch (objectId) {
    case KX_OBJ_SMOOTH_CURVE:
    case KX_OBJ_TREND_EXPONENTIAL:
    case KX_OBJ_TREND_LINEAR:
    case KX_OBJ_TREND_POWER:
    case KX_OBJ_TREND_LOGARITHMIC:
    case KX_OBJ_TREND_POLYNOMIAL:
    case KX_OBJ_MEAN_LINE:
    case KX_OBJ_MOVING_AVERAGE:
    case KX_OBJ_DEVIATION_LINE:
    case KX_OBJ_MINIMUM_LINE:
    case KX_OBJ_MAXIMUM_LINE: return 1;
    default: return 0;
  }
}
