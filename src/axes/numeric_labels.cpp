#include "axes/numeric_labels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <new>
#include <optional>
#include <span>
#include <string_view>

#include "axes/numeric_scale.h"
#include "format/format_index.h"
#include "format/numbers.h"
#include "format/std_format.h"
#include "graph/graph.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Below both of these a computed value is rounding residue and is shown as 0.
constexpr double kZeroResidue = 1e-13;
constexpr double kZeroStepShare = 1000;
// What the sum of up to the most steps from the start leaves of a step at most, as a share of it.
constexpr double kStepResidue = 1e-9;
// An odd scale's end gap this close to 0 stands for one whole step.
constexpr double kStepTolerance = 1e-14;

// The format codes that a plain format becomes on a scale of this size.
constexpr uint16_t kPlainCode = 1;
constexpr uint16_t kPercentScaleCode = 11;
constexpr uint16_t kBillionsScaleCode = 17;   // 1e9 and more.
constexpr uint16_t kMillionsScaleCode = 35;   // 1e7 and more.
constexpr uint16_t kThousandsScaleCode = 23;  // Above 10,000.
constexpr double kMillion = 1e6;              // What the millions' code divides by.
constexpr int kMostMillionsDecimals = 3;
// Beyond this a scale in millions writes more digits than its scientific labels take.
constexpr double kLargestInMillions = 1e12;
// Digits and a power of ten with a small "e", as the general format writes a value beyond its plain range.
constexpr uint16_t kPowerCode = 20;

struct LabelFlags {
  uint16_t* flags = nullptr;  // One for each major tick, start end first.
  int ticks = 0;
  int count = 0;  // Of set flags.

  bool atStart() const { return flags[0] != 0; }
  bool atFarEnd() const { return flags[ticks - 1] != 0; }
};

int majorTicks(const AxisRecord& axis) { return std::max<int>(axis.nMajor, 0) + 2; }

void clampDrops(AxisRecord& axis) {
  if (axis.nLabelStep < 0) axis.nLabelStep = 0;
  if (axis.nSkipFirst < 0) axis.nSkipFirst = 0;
  if (axis.skipLast < 0) axis.skipLast = 0;
  if (axis.nSkipFirst + axis.skipLast > std::max<int>(axis.nMajor, 0) + 1)
    axis.nSkipFirst = axis.skipLast = 0;
}

// Sets an end's flag to what the end-label mode wishes, keeping the count true.
void settleEnd(uint16_t& flag, bool wanted, int& count) {
  if ((flag != 0) == wanted) return;
  flag = wanted ? 1 : 0;
  count += wanted ? 1 : -1;
}

void applyEndLabels(const AxisRecord& axis, uint16_t* flags, int ticks, int& count) {
  bool wantStart = true, wantFar = true;
  switch (axis.nEndLabels) {
    case EndLabels::minimumOnly: wantFar = false; break;
    case EndLabels::maximumOnly: wantStart = false; break;
    case EndLabels::neither: wantStart = wantFar = false; break;
    default: return;
  }
  // The modes speak of the minimum and the maximum, which a descending axis has at its far end and start.
  if (axis.bDescending) std::swap(wantStart, wantFar);
  settleEnd(flags[0], wantStart, count);
  settleEnd(flags[ticks - 1], wantFar, count);
}

LabelFlags labelFlags(AxisRecord& axis) {
  int16_t count = 0;
  LabelFlags result;
  result.flags = NumAxisLabelList(&axis, &count);
  result.ticks = majorTicks(axis);
  result.count = count;
  return result;
}

// 0 stands where a computed value is only rounding residue of the step, also of a step so large that its
// residue is large, and a whole number of steps where the value is that number's sum less its residue:
// walked down from 1e-12 by 1e-13, the tick of 1e-13 computes as 9.99999999999999e-14, which the general
// format writes with a power of ten, and beside which the depth scale of a 3D floor took the power of ten for
// all of its labels, where the same scale beside a bar chart, walked up, keeps its digits. A logarithmic axis
// shows powers of ten, which are never residue and never 0.
double shownAtTick(double x, double step, uint16_t log) {
  if (log) return std::pow(10.0, x);
  const double residue = std::fabs(step) * kStepResidue;
  if ((std::fabs(x) < kZeroResidue && std::fabs(x) < std::fabs(step) / kZeroStepShare) ||
      std::fabs(x) < residue)
    return 0;
  const double steps = std::round(x / step) * step;
  return std::isfinite(steps) && std::fabs(steps - x) <= residue ? steps : x;
}

constexpr int kPercentDecimals = 2;  // A share shows two digits more before the separator.
constexpr int kMostCodeDecimals = 15;
constexpr int kScientificScaleDecimals = 1;  // What the billions' code shows of itself.

uint16_t codeWithDecimals(int decimals, uint16_t index) {
  return static_cast<uint16_t>(KX_FORMAT_CODE_HAS_DECIMALS | decimals << CodeParts::kDecimalsShift | index);
}

// The code a plain format becomes, by the size of the scale.
uint16_t automaticFormatCode(const Graph& graph, double span) {
  if (graph.look.type.nRiserLayout == KX_LAYOUT_PERCENT) return kPercentScaleCode;
  const double size = std::trunc(std::fabs(span));
  if (size >= 1e9) return kBillionsScaleCode;
  if (size >= 1e7) return kMillionsScaleCode;
  if (size > 10000) return kThousandsScaleCode;
  return kPlainCode;
}

// Scientific labels keep the digits of the step: as many decimals as its last significant digit lies below
// the leading digit of the largest label, and at least `given`.
int scientificDecimals(double largest, double step, int given) {
  if (!(largest > 0) || !std::isfinite(largest)) return given;
  return std::max(decimalsOf(step / std::pow(10.0, std::floor(std::log10(largest))), kMostCodeDecimals),
                  given);
}

// The plain format chooses by the scale, also when the layout has given it the decimals of the step: the
// chosen format then keeps them, two fewer for a share, whose step is counted in hundredths. Labels that the
// formatter writes in scientific form, chosen for a scale of billions or beyond its plain range, show as
// many decimals as the step needs there. `nearestZero` is the smallest magnitude of a label other than 0.
uint16_t scaleFormatCode(const Graph& graph, double span, double largest, double step, double nearestZero,
                         uint16_t code) {
  const CodeParts parts = partsOf(code);
  const bool ownDecimals = parts.ownDecimals;
  if (parts.index != kPlainCode) return code;
  uint16_t chosen = automaticFormatCode(graph, span);
  if (chosen != kPercentScaleCode && needsPower(largest)) chosen = kBillionsScaleCode;
  int decimals = parts.decimals;
  // A step finer than the most decimals a code carries can show is written in scientific form. So is a
  // scale with a label other than 0 below the plain range, with a small "e" as the general format and the
  // data labels beside it write such a value: 1e-14 read "0.00000000000001" beside a bar's "1e-14".
  const bool finerThanCodes = ownDecimals && decimals == kMostCodeDecimals &&
                              std::fabs(step) * std::pow(10.0, kMostCodeDecimals) < 0.5;
  const bool belowPlain = writtenWithPower(nearestZero) && !needsPower(nearestZero);
  if (chosen == kPlainCode && (finerThanCodes || belowPlain)) {
    chosen = belowPlain ? kPowerCode : kBillionsScaleCode;
    decimals = kScientificScaleDecimals;
  }
  if (chosen == kBillionsScaleCode || chosen == kPowerCode) {
    decimals = scientificDecimals(largest, step, ownDecimals ? decimals : kScientificScaleDecimals);
  } else if (!ownDecimals) {
    return chosen;
  }
  if (chosen == kPercentScaleCode) decimals = std::max(decimals - kPercentDecimals, 0);
  return codeWithDecimals(decimals, chosen);
}

// The codes that show a fixed count of decimals, without divisor or affix: numbers (2 to 6), amounts (7 to
// 10) and shares (11 to 16).
constexpr uint16_t kFirstDecimalNumberCode = 2;
constexpr uint16_t kLastDecimalNumberCode = 6;
constexpr uint16_t kLastCurrencyCode = 10;
constexpr uint16_t kLastPercentCode = 16;
// What a written value may differ from its own: a unit in its fifteenth decimal of sixteen significant.
constexpr double kReadBackResidue = 1e-15;
// What a power of ten's exponent may fall short of the whole number by, given back a hair below itself.
constexpr double kExponentSlack = 1e-9;

// The fewest decimals, from `given` up to the most a code carries, with which the scientific form of `value`
// reads back within a digit of its last place: 1.797693134862093e+308 for the largest power of ten below
// the largest double, where nine decimals would read past it.
int readingDecimals(double value, int given) {
  int decimals = std::max(given, 0);
  for (; decimals < kMostCodeDecimals; ++decimals) {
    char text[32];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, decimals);
    double back = 0;
    if (written.ec == std::errc() && std::from_chars(text, written.ptr, back).ec == std::errc() &&
        std::fabs(back - value) <= std::fabs(value) * kReadBackResidue)
      break;
  }
  return decimals;
}

// The decimals that a code shows of itself.
int ownDecimalsOf(uint16_t index) {
  AdvFormatStruct format{};
  GetAdvFormat(static_cast<uint16_t>(index - 1), &format, KX_LOCALE_UNSET);
  return static_cast<int>(format.category == KX_FORMAT_CURRENCY ? format.currencyDecimals : format.decimals);
}

// A logarithmic scale from the power `lowest` to the power `highest` writes its powers of ten in one form.
// Where the highest or the lowest is one that the general format writes with a power of ten, beyond 1e15
// or below 1e-13, a plain or number code writes every one of them so, from "1e-15" to "1e-06" or "1e+00" to
// "1e+300", as the data labels beside them write values so large or small, rather than the low ones as
// digits ("0.000000000000001") and the high ones with a power of ten. Otherwise the plain format shows each
// power in full: from the lowest, as many decimals as it needs.
uint16_t logScaleFormatCode(double lowest, double highest, uint16_t code) {
  const auto [ownDecimals, index, given] = partsOf(code);
  if (index != kPlainCode && (index < kFirstDecimalNumberCode || index > kLastDecimalNumberCode)) return code;
  const double lowestDecimals = -std::floor(lowest + 0.5);
  if (writtenWithPower(std::pow(10.0, highest)) || writtenWithPower(std::pow(10.0, -lowestDecimals)))
    return codeWithDecimals(0, kPowerCode);
  if (index != kPlainCode) return code;
  const int decimals = std::clamp(saturate<int>(lowestDecimals), 0, kMostCodeDecimals);
  if (decimals == 0 || (ownDecimals && given >= decimals)) return code;
  return codeWithDecimals(decimals, kPlainCode);
}

}  // namespace

uint16_t logTickLabelCode(uint16_t code, double value) {
  const CodeParts parts = partsOf(code);
  const uint16_t index = parts.index;
  const bool scientific = index == kBillionsScaleCode || index == kPowerCode;
  if (!scientific && (index < kFirstDecimalNumberCode || index > kLastPercentCode)) return code;
  if (!(value > 0) || !std::isfinite(value)) return code;
  const int given = parts.ownDecimals ? parts.decimals : ownDecimalsOf(index);
  // A scientific tick that is no whole power of ten (an end at the largest double) keeps the digits of its
  // value, which the power's own form would round past it.
  if (scientific) {
    const int decimals = readingDecimals(value, given);
    return decimals > given ? codeWithDecimals(decimals, index) : code;
  }
  // Below 1 as many decimals as reach the leading digit (of the hundredfold, for a share).
  const double digits = index > kLastCurrencyCode ? value * 100 : value;
  if (!(digits < 1)) return code;
  const int needed = saturate<int>(-std::floor(std::log10(digits) + kExponentSlack));
  if (needed > kMostCodeDecimals)
    return codeWithDecimals(scientificDecimals(value, value, 0), kBillionsScaleCode);
  return given >= needed ? code : codeWithDecimals(needed, index);
}

namespace {

// What the builders share of one axis's labels.
class LabelWriter {
 public:
  LabelWriter(Graph& graph, const AxisRecord& axis, uint16_t formatCode, const AdvFormatStruct* format,
              bool negativeMark, bool tagged, uint16_t log)
      : graph_(graph), axis_(axis), code_(formatCode), tagged_(tagged), log_(log != 0) {
    if (format) {
      format_ = *format;
      hasFormat_ = true;
      negativeMark_ = negativeMark && !fieldText(format_.negativeInRed).empty();
    }
  }

  // Writes the text of `value` into slot `slot`, numbered `number` for the host's formatting callback.
  void write(ScaleLabels& list, int slot, double value, int number) {
    char text[kScaleLabelStride] = {};
    // A logarithmic tick below 1 takes the decimals that it needs to read as itself.
    const uint16_t code =
        log_ && !(hasFormat_ && format_.category != 0) ? logTickLabelCode(code_, value) : code_;
    // A step's decimals, which the layout names in the code, show whole on an even scale: "24.90" between
    // "24.88" and "24.92". A logarithmic tick's name as many as reach its leading digit, which it shows.
    formatLabelText(&graph_, value, text, sizeof text, code, hasFormat_ ? &format_ : nullptr, axis_.idLabels,
                    saturate<int16_t>(number), -3, static_cast<uint32_t>(-3), &graph_.storage.info,
                    tagged_ ? &list.tags[slot] : nullptr, !log_);
    const std::span<char> target{list.texts[slot], kScaleLabelStride};
    if (negativeMark_ && value < 0) {
      // Drawn in red without the mark; the number is cut to a whole character where the mark makes it long.
      target[0] = '|';
      copyText(target.subspan(1), text);
    } else {
      copyText(target, text);
    }
  }

 private:
  Graph& graph_;
  const AxisRecord& axis_;
  uint16_t code_;
  AdvFormatStruct format_{};
  bool hasFormat_ = false;
  bool negativeMark_ = false;
  bool tagged_;
  bool log_;
};

// A list of labels + 1 slots whose first `texts` slots point into one cleared block.
ScaleLabels* createBlockList(int labels, int texts) {
  ScaleLabels* list = CreateScaleLabelsFor(labels);
  if (!list) return nullptr;
  try {
    const size_t bytes = static_cast<size_t>(std::max(texts, 1)) * kScaleLabelStride;
    list->textBlock = static_cast<char*>(allocateBlock(bytes));
    std::fill_n(list->textBlock, bytes, '\0');
    for (int i = 0; i < std::min(labels, texts); ++i)
      list->texts[i] = list->textBlock + static_cast<ptrdiff_t>(i) * kScaleLabelStride;
    return list;
  } catch (const std::bad_alloc&) {
    DestroyScaleLabels(list);
    return nullptr;
  }
}

int16_t* allocateTicks(int ticks) {
  return static_cast<int16_t*>(allocateBlock(static_cast<size_t>(ticks) * sizeof(int16_t)));
}

double shown(double value, uint16_t log) { return log ? std::pow(10.0, value) : value; }

int labelNumber(const AxisRecord& axis, int slot, int count) {
  return axis.bDescending ? count - slot - 1 : slot;
}

// The scale as both builders walk it: from `lo` at coordinate 0 towards `hi`, interior ticks from `first` by
// `step` (negative on a descending axis).
struct Walk {
  double lo, hi, first, step;
  bool odd;
  const AxisRecord* calendar = nullptr;  // a scale stepped by whole months, whose ticks are not evenly apart

  // Halves keep the distances finite on a span wider than the largest double.
  double position(double value, double length) const {
    return (value / 2 - lo / 2) / (hi / 2 - lo / 2) * length;
  }
  // Interior tick i, 1 to the interior count; by halves where the whole sum would leave the doubles.
  double interior(int i) const {
    if (calendar) return calendarTick(*calendar, calendar->bDescending != 0 ? calendar->nMajor + 1 - i : i);
    const double from = odd ? first : lo;
    const int steps = odd ? i - 1 : i;
    const double whole = from + steps * step;
    return std::isfinite(whole) ? whole : 2 * (from / 2 + steps * (step / 2));
  }
};

// A regular scale runs from the start value to the end value. An odd one runs between its limits, its first
// interior tick an end gap away from the start, or a whole step where that gap is 0.
Walk walkOf(const AxisRecord& axis, bool odd) {
  const bool descending = axis.bDescending != 0;
  const double step = (descending ? -1.0 : 1.0) * axis.fMajorStep;
  if (!odd)
    return {axis.fFrom, axis.fTo, axis.fFrom + step, step, false, axis.calendarMonths != 0 ? &axis : nullptr};
  const double lo = descending ? axis.fScaleMax : axis.fScaleMin;
  const double gap = descending ? axis.lastStep : axis.fFirstStep;
  const double first = lo + (std::fabs(gap) < kStepTolerance ? step : (descending ? -gap : gap));
  return {lo, descending ? axis.fScaleMin : axis.fScaleMax, first, step, true};
}

// The labelled interior ticks in order, then the start end in slot 0 and the far end after the interiors.
void writeLabels(ScaleLabels& list, const LabelFlags& flags, const Walk& walk, const AxisRecord& axis,
                 LabelWriter& writer, double length, uint16_t log) {
  const int c = flags.count;
  int slot = flags.atStart() && (walk.odd || c > 1) ? 1 : 0;
  for (int i = 1; i <= flags.ticks - 2; ++i) {
    if (!flags.flags[i] || slot >= c) continue;
    const double x = walk.interior(i);
    writer.write(list, slot, shownAtTick(x, walk.step, log), labelNumber(axis, slot, c));
    list.positions[slot] = truncate16(walk.position(x, length));
    ++slot;
  }
  if (flags.atStart() && c > 0) {
    writer.write(list, 0, shown(walk.lo, log), labelNumber(axis, 0, c));
    list.positions[0] = 0;
  }
  if (flags.atFarEnd() && slot < c) {
    writer.write(list, slot, shown(walk.hi, log), labelNumber(axis, slot, c));
    list.positions[slot] = truncate16(length);
  }
}

// Every major tick from 0 to the length; a regular scale's last one never beyond it.
void fillTickPositions(ScaleLabels& list, const Walk& walk, int ticks, double length) {
  list.tickPositions = allocateTicks(ticks);
  for (int i = 0; i < ticks; ++i) {
    double at = 0;
    if (walk.odd || walk.calendar) {
      at = i == 0 ? 0 : i == ticks - 1 ? length : walk.position(walk.interior(i), length);
    } else {
      at = walk.step / 2 * i / (walk.hi / 2 - walk.lo / 2) * length;
    }
    list.tickPositions[i] = truncate16(at);
  }
  if (list.tickPositions[ticks - 1] > length) list.tickPositions[ticks - 1] = truncate16(length);
}

// The smallest magnitude of the regular scale's ticks other than 0, as they are shown; 0 where every tick
// shows 0.
double nearestToZero(const Walk& walk, const AxisRecord& axis) {
  double nearest = 0;
  const auto take = [&](double x) {
    const double m = std::fabs(shownAtTick(x, walk.step, 0));
    if (m > 0 && (nearest == 0 || m < nearest)) nearest = m;
  };
  take(walk.lo);
  take(walk.hi);
  for (int i = 1; i <= std::max<int>(axis.nMajor, 0); ++i) take(walk.interior(i));
  return nearest;
}

ScaleLabels* buildLabels(GraphPtr graph, AxisRecord* axis, double length, uint16_t log, uint16_t formatCode,
                         const AdvFormatStruct* format, bool odd) {
  if (!graph || !axis) return nullptr;
  LabelFlags flags = labelFlags(*axis);
  if (!flags.flags) return nullptr;
  const ScopeExit freeFlags([&] { freeBlock(flags.flags); });

  ScaleLabels* list = createBlockList(flags.count, odd ? flags.ticks : flags.count);
  if (!list) return nullptr;
  try {
    const Walk walk = walkOf(*axis, odd);
    // An odd scale keeps the caller's format code, and its labels carry neither mark nor tag. One whose ticks
    // step from its minimum and whose short gap lies at its maximum alone, as a depth scale's of a given step
    // (0 to 46,000 by 10,000), reads in the form a regular scale of that step takes, as the scale beside it
    // does: "0K 10K ... 40K", not "0 10000 ... 40000".
    const bool fromMinimum = odd && axis->fFirstStep == axis->fMajorStep;
    if (!odd || fromMinimum) formatCode = regularScaleLabelCode(*graph, *axis, log, formatCode, format);
    LabelWriter writer(*graph, *axis, formatCode, format, !odd, !odd, log);
    writeLabels(*list, flags, walk, *axis, writer, length, log);
    fillTickPositions(*list, walk, flags.ticks, length);
    return list;
  } catch (const std::bad_alloc&) {
    DestroyScaleLabels(list);
    return nullptr;
  }
}

}  // namespace

uint16_t regularScaleLabelCode(const Graph& graph, const AxisRecord& axis, uint16_t log, uint16_t code,
                               const AdvFormatStruct* format) {
  if (format && format->category != 0) return code;
  const Walk walk = walkOf(axis, false);
  if (log) return logScaleFormatCode(std::min(walk.lo, walk.hi), std::max(walk.lo, walk.hi), code);
  return scaleFormatCode(graph, walk.hi - walk.lo, std::max(std::fabs(walk.lo), std::fabs(walk.hi)),
                         walk.step, nearestToZero(walk, axis), code);
}

namespace {

// The millions' code for a regular scale whose plain format the scale's size turned into `from`.
std::optional<uint16_t> millionsInPlaceOf(uint16_t from, const Graph& graph, const AxisRecord& axis,
                                          uint16_t log, uint16_t code, const AdvFormatStruct* format) {
  if (log || axis.bOddSteps != 0 || axis.calendarMonths != 0) return std::nullopt;
  const uint16_t chosen = regularScaleLabelCode(graph, axis, log, code, format);
  if ((format && format->category != 0) || partsOf(chosen).index != from || partsOf(code).index != kPlainCode)
    return std::nullopt;
  // As many decimals as the step has in millions: at most three.
  const int decimals = decimalsOf(axis.fMajorStep / kMillion, kMostMillionsDecimals + 1);
  if (decimals > kMostMillionsDecimals) return std::nullopt;
  return codeWithDecimals(decimals, kMillionsScaleCode);
}

}  // namespace

std::optional<uint16_t> millionsScaleLabelCode(const Graph& graph, const AxisRecord& axis, uint16_t log,
                                               uint16_t code, const AdvFormatStruct* format) {
  return millionsInPlaceOf(kThousandsScaleCode, graph, axis, log, code, format);
}

std::optional<uint16_t> millionsInPlaceOfPowersCode(const Graph& graph, const AxisRecord& axis, uint16_t log,
                                                    uint16_t code, const AdvFormatStruct* format) {
  const double largest = std::max(std::fabs(axis.fScaleMin), std::fabs(axis.fScaleMax));
  if (!(largest < kLargestInMillions)) return std::nullopt;
  return millionsInPlaceOf(kBillionsScaleCode, graph, axis, log, code, format);
}

int decimalsOf(double step, int most) {
  double x = std::fabs(step);
  int n = 0;
  // A share of the step itself tells its residue from a digit, whatever its size.
  while (n < most && std::fabs(x - std::round(x)) > kStepResidue * x) {
    x *= 10;
    ++n;
  }
  return n;
}

bool countsLabelsFromFarEnd(const AxisRecord& axis) {
  const bool endsAtZero = std::fabs(axis.fScaleMax) < 0.001;
  return endsAtZero != (axis.bDescending != 0);
}

uint16_t* NumAxisLabelList(AxisRecord* axis, int16_t* labelCount) {
  if (labelCount) *labelCount = 0;
  if (!axis) return nullptr;
  clampDrops(*axis);
  const int ticks = majorTicks(*axis);
  uint16_t* flags = nullptr;
  try {
    flags = static_cast<uint16_t*>(allocateBlock(static_cast<size_t>(ticks) * sizeof(uint16_t)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  std::fill_n(flags, ticks, uint16_t{0});

  const int every = axis->nLabelStep + 1;
  const int startDrop = axis->nSkipFirst, endDrop = axis->skipLast;
  // Without a step every label is marked from either end.
  const bool fromFarEnd = countsLabelsFromFarEnd(*axis);
  int count = (ticks + axis->nLabelStep - startDrop - endDrop) / every;
  int at = fromFarEnd ? ticks - 1 - endDrop : startDrop;
  for (int marked = 0; marked < count; ++marked, at += fromFarEnd ? -every : every) {
    if (at >= 0 && at < ticks) flags[at] = 1;
  }
  applyEndLabels(*axis, flags, ticks, count);
  if (labelCount) *labelCount = saturate<int16_t>(count);
  return flags;
}

int16_t SGCheck(int16_t objectId, uint16_t* bySeries, uint16_t* byGroup) {
  static constexpr int16_t kBySeries[] = {8,   9,   257, 258, 263, 264,  265, 266,
                                          267, 269, 270, 341, 358, 1312, 1313};
  static constexpr int16_t kByGroup[] = {272, 339, 340, 357};
  const auto listed = [objectId](std::span<const int16_t> ids) {
    return std::find(ids.begin(), ids.end(), objectId) != ids.end();
  };
  const bool series = listed(kBySeries);
  if (!series && !listed(kByGroup)) return -1;
  if (bySeries) *bySeries = series ? 1 : 0;
  if (byGroup) *byGroup = series ? 0 : 1;
  return 0;
}

}  // namespace kx

ScaleLabels* BuildNumScaleLabels(GraphPtr graph, DataAccessor*, AxisRecord* axis, double length, uint16_t log,
                                 uint16_t formatCode, const AdvFormatStruct* format) {
  return kx::buildLabels(graph, axis, length, log, formatCode, format, false);
}

ScaleLabels* BuildOddNumScaleLabels(GraphPtr graph, DataAccessor*, AxisRecord* axis, double length,
                                    uint16_t log, uint16_t formatCode, const AdvFormatStruct* format) {
  return kx::buildLabels(graph, axis, length, log, formatCode, format, true);
}
