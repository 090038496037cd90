// Sampling, placing and drawing trend curves.
#include "charts/series/trend_sampler.h"

#include <algorithm>
#include <cmath>

#include "charts/series/user_marks.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"

namespace kx {
namespace {

constexpr int16_t kDefaultSamples = 100;
// Below 32,767, the largest count that the 16-bit signed argument of DrawPolyline can hold.
constexpr size_t kMaxPolylinePoints = 32000;

}  // namespace

int trendSampleCount(Graph& graph) {
  // A reference, so the default is written back to the graph. The raising of 1 to 2 is only in the
  // answer; it keeps count - 1, the divisor of the sampling step, at 1 or more.
  int16_t& stored = graph.look.trend.sampleCount;
  if (stored < 1) stored = kDefaultSamples;
  return std::max<int>(stored, 2);
}

bool isLogXAxis(const AxisSpace& space) { return space.ordData && space.ordData->bLogScale != 0; }
bool isLogValueAxis(const AxisSpace& space) { return space.valueData && space.valueData->bLogScale != 0; }

uint16_t trendObjectId(const Graph& graph, uint16_t objectId) {
  return graph.work.bNoItemDetect ? uint16_t{KX_OBJ_NONE} : objectId;
}

// X is converted before Y is tested, so after a false answer X may already be a logarithm and
// neither value should be used. The tests are written as !(v > 0) so that a NaN fails them as
// well; on a linear axis it passes here and placeTrendPoint turns it down.
bool toAxisUnits(const AxisSpace& space, double& x, double& y) {
  if (isLogXAxis(space)) {
    if (!(x > 0)) return false;
    x = std::log10(x);
  }
  if (isLogValueAxis(space)) {
    if (!(y > 0)) return false;
    y = std::log10(y);
  }
  return true;
}

bool placeTrendPoint(const AxisSpace& space, uint32_t orientation, double x, double y, Point2D& point) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  int16_t along = 0, value = 0;
  // A space with its own placing function decides alone; its plot box and axis records are not
  // consulted. The cast is there because that function takes a space that is not const.
  if (space.pointLoc) {
    if (!space.pointLoc(const_cast<AxisSpace*>(&space), x, y, &along, &value)) return false;
    point = orientation == 1 ? Point2D{along, value} : Point2D{value, along};
    return true;
  }
  if (!space.ordAxis || !space.valueAxis) return false;
  if (!placeOnAxis(x, *space.ordAxis, space.ordLength, along)) return false;
  if (!placeOnAxis(y, *space.valueAxis, space.valueLength, value)) return false;
  const Box& box = space.plotBox;
  // Both offsets are counted from the left bottom corner of the plot box; any orientation other
  // than 1 swaps which of them runs horizontally.
  point = orientation == 1 ? Point2D{coordAt(box.left, along), coordAt(box.bottom, value)}
                           : Point2D{coordAt(box.left, value), coordAt(box.bottom, along)};
  return true;
}

Result sampleTrendCurve(const TrendTarget& target, FunctionRef<bool(double x, double& y)> model,
                        SampleTally& tally) {
  const AxisSpace& space = *target.space;
  if (!space.ordAxis || !space.valueAxis) return E00_OK;
  const int count = trendSampleCount(*target.graph);
  const bool logX = isLogXAxis(space), logY = isLogValueAxis(space);
  const double lowEnd = space.ordAxis->fScaleMin, highEnd = space.ordAxis->fScaleMax;
  // A logarithmic axis stores its ends as exponents, but the model wants values. The samples are
  // then evenly spaced in value, not in exponent: for ends 0 and 2 and 100 samples, X runs 1, 2, 3
  // and so on to 100.
  const double low = logX ? std::pow(10.0, lowEnd) : lowEnd;
  const double high = logX ? std::pow(10.0, highEnd) : highEnd;
  const double step = (high - low) / (count - 1);
  const uint16_t objectId = trendObjectId(*target.graph, target.objectId);

  Vector<Point2D> run;
  run.reserve(static_cast<size_t>(count));
  auto flush = [&]() -> Result {
    if (run.empty()) return E00_OK;
    const Result r = ConnectPolyline(target.env, target.line, static_cast<uint16_t>(run.size()), run.data(),
                                     objectId, static_cast<uint16_t>(target.seriesId));
    run.clear();
    return r;
  };
  for (int i = 0; i < count; ++i) {
    const bool first = i == 0, last = i == count - 1;
    const double x = first ? low : last ? high : low + i * step;
    double y = 0;
    if (!model(x, y)) continue;
    // The end samples go to the axis ends exactly, not to a rounded logarithm of them.
    double placeX = x;
    if (logX) {
      if (!(x > 0)) continue;
      placeX = first ? lowEnd : last ? highEnd : std::log10(x);
    }
    // Here a value without a logarithm is skipped like one the model refuses: the run continues,
    // and the tally does not count it as passed.
    if (logY) {
      if (!(y > 0)) continue;
      y = std::log10(y);
    }
    tally.anyPassed = true;
    Point2D point{};
    if (placeTrendPoint(space, target.orientation, placeX, y, point)) {
      tally.anyPlaced = true;
      run.push_back(point);
    } else {
      // Ending the run here keeps the line from being drawn across the stretch where the curve is
      // off the axes.
      KX_TRY(flush());
    }
  }
  return flush();
}

Result ConnectPolyline(DrawEnv* env, const LineInst* line, uint16_t count, const Point2D* points,
                       uint16_t objectId, uint16_t seriesId) {
  // Drawing counts are 16-bit: a longer run goes in pieces, each starting where the one before ended.
  for (size_t from = 0;;) {
    // A count of 40,000 gives points 0 to 31,999, then 31,999 to 39,999, a piece of 8,001. The sum
    // is formed in size_t, so it does not wrap at 16 bits.
    const size_t to = std::min<size_t>(count, from + kMaxPolylinePoints);
    KX_TRY(DrawPolyline(env, nullptr, line, nullptr, static_cast<int16_t>(to - from), points + from, objectId,
                        static_cast<int16_t>(seriesId), -3, nullptr, 0));
    // Tested before stepping back by one point; otherwise the last point would be drawn from again
    // and again without end.
    if (to >= count) return E00_OK;
    from = to - 1;
  }
}

}  // namespace kx
