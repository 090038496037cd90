// Where the quality range and limits of an axis lie, and the ids of the zones and bands drawn for them.
#include <cmath>

#include "axes/quality_axis.h"
#include "graph/graph.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Laid out zone by zone, three axes per zone (Y1, Y2, X).
constexpr uint16_t kZoneIds[] = {
    KX_OBJ_Y1_QUALITY_ZONE0, KX_OBJ_Y2_QUALITY_ZONE0, KX_OBJ_X_QUALITY_ZONE0,  KX_OBJ_Y1_QUALITY_ZONE1,
    KX_OBJ_Y2_QUALITY_ZONE1, KX_OBJ_X_QUALITY_ZONE1,  KX_OBJ_Y1_QUALITY_ZONE2, KX_OBJ_Y2_QUALITY_ZONE2,
    KX_OBJ_X_QUALITY_ZONE2,  KX_OBJ_Y1_QUALITY_ZONE3, KX_OBJ_Y2_QUALITY_ZONE3, KX_OBJ_X_QUALITY_ZONE3,
    KX_OBJ_Y1_QUALITY_ZONE4, KX_OBJ_Y2_QUALITY_ZONE4, KX_OBJ_X_QUALITY_ZONE4,
};
// Has the same layout as kZoneIds, and must keep it, since GetQualityZoneObjectID uses one index
// formula for both tables: band 3 of Y2 is entry 3 * 3 + 1 = 10.
constexpr uint16_t kBandIds[] = {
    KX_OBJ_Y1_QUALITY_BAND0, KX_OBJ_Y2_QUALITY_BAND0, KX_OBJ_X_QUALITY_BAND0,  KX_OBJ_Y1_QUALITY_BAND1,
    KX_OBJ_Y2_QUALITY_BAND1, KX_OBJ_X_QUALITY_BAND1,  KX_OBJ_Y1_QUALITY_BAND2, KX_OBJ_Y2_QUALITY_BAND2,
    KX_OBJ_X_QUALITY_BAND2,  KX_OBJ_Y1_QUALITY_BAND3, KX_OBJ_Y2_QUALITY_BAND3, KX_OBJ_X_QUALITY_BAND3,
    KX_OBJ_Y1_QUALITY_BAND4, KX_OBJ_Y2_QUALITY_BAND4, KX_OBJ_X_QUALITY_BAND4,
};
static_assert(std::size(kZoneIds) == size_t{AxisQuality::kBandCount} * kQualityAxisCount);

// The numerically lower and higher end of the axis, whichever way it runs.
struct AxisSpan {
  double lo, hi;
  // A descending axis stores its high value in fFrom: from 100 to 0 gives lo = 0 and hi = 100.
  explicit AxisSpan(const AxisRecord& axis)
      : lo(axis.bDescending ? axis.fTo : axis.fFrom), hi(axis.bDescending ? axis.fFrom : axis.fTo) {}
};

// With both limits on, the axis is cut into thirds; a limit on its own goes to the midpoint. On an
// axis from 0 to 90 that makes 30 and 60 together, or 45 alone.
double settledLower(const AxisQuality& q, AxisSpan span) {
  return q.upperOn ? span.lo + (span.hi - span.lo) / 3 : (span.lo + span.hi) / 2;
}
double settledUpper(const AxisQuality& q, AxisSpan span) {
  return q.lowerOn ? span.hi - (span.hi - span.lo) / 3 : (span.lo + span.hi) / 2;
}

// The data value of a limit: the explicit and outer ones, which are not in axis units.
std::optional<double> mappedDataValue(double value, bool log) {
  if (!log) return value;
  // Written as a negated comparison so that NaN is turned away together with zero and negative
  // values, none of which has a usable logarithm.
  if (!(value > 0)) return std::nullopt;
  return std::log10(value);
}

}  // namespace

// An id that is neither of the two Y axis lines counts as the X axis.
QualityAxis qualityAxisOf(const AxisRecord& axis) {
  switch (axis.idAxisLine) {
    case KX_OBJ_Y1_AXIS_LINE: return kQualityY1;
    case KX_OBJ_Y2_AXIS_LINE: return kQualityY2;
    default: return kQualityX;
  }
}

// Hands out the graph's own entry, so defaults settled through this reference stay in the graph.
AxisQuality& qualityOf(Graph& graph, const AxisRecord& axis) {
  return graph.axisQuality[qualityAxisOf(axis)];
}

bool isLogQualityAxis(const Graph& graph, const AxisRecord& axis) {
  const DLObj& data = graph.dataLook;
  switch (qualityAxisOf(axis)) {
    case kQualityY1: return data.dataY1.bLogScale != 0;
    case kQualityY2: return data.dataY2.bLogScale != 0;
    default: return data.dataX.bLogScale != 0;
  }
}

// Writes into q, and has to run before the limits are read for positions. Limits that aren't
// explicit are worked out again on each call and so follow a changed axis, while explicit ones are
// left alone.
void settleQualityDefaults(AxisQuality& q, const AxisRecord& axis) {
  // Both ends at zero stand for an unset range, which becomes the whole axis. A range from 0 to 50
  // is kept, as only one end is zero.
  if (q.range1 == 0.0 && q.range2 == 0.0) {
    q.range1 = axis.fTo;
    q.range2 = axis.fFrom;
  }
  const AxisSpan span(axis);
  if (q.lowerOn && !q.lowerExplicit) q.lowerLimit = settledLower(q, span);
  if (q.upperOn && !q.upperExplicit) q.upperLimit = settledUpper(q, span);
}

// Limits settled from the axis are already in axis units and pass through unchanged. On a log axis
// the others go through log10, so an explicit limit of 1000 becomes 3 and one of 0 yields no
// value.
std::optional<double> qualityLimitValue(const AxisQuality& q, QualityLimit limit, bool log) {
  switch (limit) {
    case QualityLimit::lower: return q.lowerExplicit ? mappedDataValue(q.lowerLimit, log) : q.lowerLimit;
    case QualityLimit::upper: return q.upperExplicit ? mappedDataValue(q.upperLimit, log) : q.upperLimit;
    case QualityLimit::lowerOuter: return mappedDataValue(q.lowerOuterLimit, log);
    case QualityLimit::upperOuter: return mappedDataValue(q.upperOuterLimit, log);
  }
  return std::nullopt;
}

// The result is an offset within length, to which callers add their own base. A missing position
// function, a value that isn't finite or a nonzero return from the function all give no position.
std::optional<int16_t> qualityPosition(const AxisRecord& axis, double value, double length) {
  if (!axis.pfnPos || !std::isfinite(value)) return std::nullopt;
  int16_t position = 0;
  if (axis.pfnPos(value, axis.fFrom, axis.fTo, length, &position) != 0) return std::nullopt;
  return position;
}

std::optional<int16_t> qualityLimitPosition(const Graph& graph, const AxisRecord& axis, const AxisQuality& q,
                                            QualityLimit limit, double length) {
  constexpr auto onWord = [](const AxisQuality& quality, QualityLimit which) {
    switch (which) {
      case QualityLimit::lower: return quality.lowerOn;
      case QualityLimit::upper: return quality.upperOn;
      case QualityLimit::lowerOuter: return quality.lowerOuterOn;
      case QualityLimit::upperOuter: return quality.upperOuterOn;
    }
    // A lambda with a deduced return type needs its returns to agree, so the fallback is typed
    // like the on fields.
    return uint16_t{0};
  };
  if (!onWord(q, limit)) return std::nullopt;
  const std::optional<double> value = qualityLimitValue(q, limit, isLogQualityAxis(graph, axis));
  return value ? qualityPosition(axis, *value, length) : std::nullopt;
}

uint16_t GetQualityZoneObjectID(const AxisRecord* axis, int16_t zone, uint16_t table) {
  const int column = axis ? qualityAxisOf(*axis) : kQualityX;
  // Wraps the number into the table, also for negatives, where % alone would give a negative row:
  // with five bands, -1 becomes 4 and 7 becomes 2.
  const int row = ((zone % AxisQuality::kBandCount) + AxisQuality::kBandCount) % AxisQuality::kBandCount;
  const uint16_t* ids = table == 0 ? kZoneIds : kBandIds;
  return ids[row * kQualityAxisCount + column];
}

// Unlike qualityLimitPosition, this doesn't ask whether the limit is on. It also stores a settled
// limit in q, which must happen before qualityLimitValue reads that field.
uint16_t GetQualityLimitPos(GraphPtr graph, AxisRecord* axis, AxisQuality* q, uint16_t lower, double length,
                            int16_t base, int16_t* outPos, double* outValue) {
  if (!graph || !axis || !q) return 0;
  const AxisSpan span(*axis);
  const QualityLimit limit = lower ? QualityLimit::lower : QualityLimit::upper;
  if (lower && !q->lowerExplicit) q->lowerLimit = settledLower(*q, span);
  if (!lower && !q->upperExplicit) q->upperLimit = settledUpper(*q, span);
  const std::optional<double> value = qualityLimitValue(*q, limit, isLogQualityAxis(*graph, *axis));
  const std::optional<int16_t> position = value ? qualityPosition(*axis, *value, length) : std::nullopt;
  // The outputs are written only if both pointers are given, and otherwise stay untouched, yet the
  // return value still tells whether a position exists. The value handed out is in axis units, so
  // on a log axis an explicit 1000 comes back as 3.
  if (outValue && outPos && value && position) {
    *outPos = truncate16(*position + base);
    *outValue = *value;
  }
  return position ? 1 : 0;
}

}  // namespace kx
