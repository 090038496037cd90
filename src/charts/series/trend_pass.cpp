// The trend-line pass: for every visible series, the statistic lines (mean, minimum, maximum, mean plus and
// minus one deviation), the regression and basis-fit trend lines and the moving average that it asks for,
// in one fixed order, from one reading of its items. The statistic lines are flat trend curves and share
// the trend sampler.
#include <cmath>
#include <deque>
#include <limits>
#include <new>

#include "charts/series/series_passes.h"
#include "charts/series/trend_lines.h"
#include "charts/series/trend_sampler.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fitting.h"
#include "kxsdk/objects.h"
#include "kxsdk/series_passes.h"

namespace kx {
namespace {

// The items of one series by group: whether each exists, and its X value and value.
struct SeriesItems {
  // The three arrays run in parallel and are indexed by group number. A group without an item
  // still holds its place, so x and y mean something only where present is nonzero.
  Vector<double> x, y;
  Vector<uint8_t> present;

  // Drops the groups without items and closes the gaps, so an index into the result is no longer a
  // group number. With items in groups 0 and 2 only, the result has two entries and group 2 is at
  // index 1. Statistics and fits can work on that; the moving average counts groups and needs the
  // full arrays.
  SeriesPairs pairs() const {
    SeriesPairs out;
    for (size_t g = 0; g < present.size(); ++g)
      if (present[g]) out.x.push_back(x[g]), out.y.push_back(y[g]);
    return out;
  }
};

// Calls the value procedure once per group and keeps the answers, so that one reading can feed
// several lines. A negative group count is taken as 0 and gives empty arrays, for which the
// drawing functions below draw nothing.
SeriesItems readItems(DataAccessor* accessor, AxisSpace* space, ItemValueProc value, uint16_t series) {
  SeriesItems items;
  const auto groups = static_cast<size_t>(std::max(AccGroupsCount(*accessor), 0));
  items.x.assign(groups, 0.0);
  items.y.assign(groups, 0.0);
  items.present.assign(groups, 0);
  // The procedure writes straight into the slots of the group, which were filled with zeros
  // beforehand, so a procedure that leaves X alone yields 0. Its nonzero answer is what marks the
  // item as present.
  for (size_t g = 0; g < groups; ++g)
    items.present[g] =
        value(accessor, space, series, static_cast<uint16_t>(g), &items.x[g], &items.y[g]) != 0;
  return items;
}

enum class Statistic : uint8_t { mean, minimum, maximum, deviation };

// A level is a trend line of slope 0 whose intercept is the level. It is given as a plain value:
// the sampler behind PlotLine takes the logarithm on a logarithmic value axis, so a level of 0 or
// less draws nothing there. PlotLine ignores the accessor and the series number, hence the null
// and the 0.
Result plotLevel(Graph* graph, DrawEnv* env, uint16_t absSeries, AxisSpace* space, uint32_t orientation,
                 double level, uint16_t objectId) {
  return PlotLine(graph, env, nullptr, 0, absSeries, space, orientation, 0.0, level,
                  GetAugSerLine(graph, absSeries), objectId);
}

// Works on values alone; the X values in the pairs play no part. A series without items is no
// error and draws nothing.
Result drawStatistic(Statistic kind, Graph* graph, DrawEnv* env, uint16_t absSeries, AxisSpace* space,
                     uint32_t orientation, const SeriesPairs& pairs) {
  const std::span<const double> y(pairs.y.data(), pairs.y.size());
  if (y.empty()) return E00_OK;
  double sum = 0;
  for (const double v : y) sum += v;
  // The empty case has returned above, so the divisor is at least 1. Two of the four kinds use the
  // mean: the mean line and the deviation lines.
  const double mean = sum / static_cast<double>(y.size());
  switch (kind) {
    case Statistic::mean: return plotLevel(graph, env, absSeries, space, orientation, mean, KX_OBJ_MEAN_LINE);
    case Statistic::minimum:
      return plotLevel(graph, env, absSeries, space, orientation, *std::min_element(y.begin(), y.end()),
                       KX_OBJ_MINIMUM_LINE);
    case Statistic::maximum:
      return plotLevel(graph, env, absSeries, space, orientation, *std::max_element(y.begin(), y.end()),
                       KX_OBJ_MAXIMUM_LINE);
    case Statistic::deviation: {
      // The sum of squares is divided by the count less one, so a single item would divide by 0;
      // it draws no deviation lines.
      if (y.size() < 2) return E00_OK;
      double squares = 0;
      for (const double v : y) squares += (v - mean) * (v - mean);
      // For the values 2, 4 and 6 the mean is 4, the squares add up to 8, and the root of 8 / 2 is
      // 2, which puts the lines at 6 and 2.
      const double s = std::sqrt(squares / static_cast<double>(y.size() - 1));
      // Both lines carry the same object id. When the upper one fails, the lower one is not tried.
      KX_TRY(plotLevel(graph, env, absSeries, space, orientation, mean + s, KX_OBJ_DEVIATION_LINE));
      return plotLevel(graph, env, absSeries, space, orientation, mean - s, KX_OBJ_DEVIATION_LINE);
    }
  }
  return E00_OK;
}

bool drawArgumentsMissing(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemValueProc value,
                          AxisSpace* space) {
  return !graph || !env || !accessor || !value || !space;
}

// The series number is what the items are read by, while the absolute number picks the line look
// and goes into the drawn line. The handler around the whole body turns a failed allocation into
// an error code, so std::bad_alloc does not reach the caller.
Result statisticLine(Statistic kind, Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
                     uint16_t absSeries, ItemValueProc value, AxisSpace* space, uint32_t orientation) try {
  if (drawArgumentsMissing(graph, env, accessor, value, space)) return E00_INVALID_NULL_ARG;
  SeriesPairs pairs;
  readSeriesPairs(accessor, space, value, static_cast<uint16_t>(series), pairs);
  return drawStatistic(kind, graph, env, absSeries, space, orientation, pairs);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// The moving average over windows of `period` groups: a window whose last group has an item gives a point
// at the mean value of its items, at their largest X or, with the graph's placement flag, their mean X.
// A point that is not placed ends a run.
Result drawMovingAverage(Graph* graph, DrawEnv* env, uint16_t absSeries, AxisSpace* space,
                         uint32_t orientation, const SeriesItems& items, int period) {
  // A period of 0 or less counts as 1, where each window is a single group and the average is the
  // item itself.
  if (period < 1) period = 1;
  const int n = static_cast<int>(items.present.size());
  // There must be more groups than the period. Five groups with a period of 5 draw nothing; with a
  // period of 4 there are two windows, ending at groups 3 and 4.
  if (n - period < 1) return E00_OK;
  const bool atMean = graph->look.trend.movAvgAtMean != 0;
  const uint16_t objectId = itemObjectId(*graph, KX_OBJ_MOVING_AVERAGE);
  const LineInst* line = GetAugSerLine(graph, absSeries);
  const uint16_t extra = absSeries;
  Vector<Point2D> run;
  // One slot for each window that fits, the most points a run can hold, so the vector does not
  // grow in the loop.
  run.reserve(static_cast<size_t>(n) - static_cast<size_t>(period) + 1);
  // Draws the points gathered so far and empties the run for the next one. An empty run is passed
  // over, so several unplaced points in a row cause no empty drawing calls.
  auto flush = [&]() -> Result {
    if (run.empty()) return E00_OK;
    const Result r = DrawPolyline(env, nullptr, line, nullptr, static_cast<int16_t>(run.size()), run.data(),
                                  objectId, static_cast<int16_t>(absSeries), -3, &extra, sizeof extra);
    run.clear();
    return r;
  };
  // Sums over the window, and the groups in it whose X may still be the largest, largest first.
  double sumX = 0, sumY = 0;
  int count = 0;
  // Holds group numbers in rising order whose X values fall from front to back, so the front is
  // the largest X of the window without a search.
  std::deque<int> largest;
  for (int g = 0; g < n; ++g) {
    if (items.present[static_cast<size_t>(g)]) {
      sumX += items.x[static_cast<size_t>(g)], sumY += items.y[static_cast<size_t>(g)], ++count;
      // An earlier group whose X is no larger than the new one leaves the window sooner and can no
      // longer be the largest, so it goes. For X values 3, 1, 2 the queue holds 3, then 3 and 1,
      // then 3 and 2. Equal values go too, which keeps the group that stays longest.
      while (!largest.empty() &&
             items.x[static_cast<size_t>(largest.back())] <= items.x[static_cast<size_t>(g)])
        largest.pop_back();
      largest.push_back(g);
    }
    // The new group is added before the old one is taken out, so from here on the sums cover
    // groups g - period + 1 to g. With a period of 3 and g at 5, group 2 leaves and groups 3 to 5
    // remain.
    const int leaving = g - period;
    if (leaving >= 0 && items.present[static_cast<size_t>(leaving)]) {
      sumX -= items.x[static_cast<size_t>(leaving)], sumY -= items.y[static_cast<size_t>(leaving)], --count;
      // The leaving group is the oldest in the window, so if the queue still holds it, it is at
      // the front. If it is not there, a later group with at least as large an X has already
      // pushed it out.
      if (!largest.empty() && largest.front() == leaving) largest.pop_front();
    }
    // A group without an item gives no point but does not end the run, so the line goes straight
    // across it. Past this test group g itself has an item, so count is at least 1 and the queue
    // is not empty, which the two divisions and front() below rely on.
    if (g < period - 1 || !items.present[static_cast<size_t>(g)]) continue;
    double x = atMean ? sumX / count : items.x[static_cast<size_t>(largest.front())];
    double y = sumY / count;
    // Averages are formed from plain values and only then converted, so on a logarithmic axis this
    // is the logarithm of the mean, not the mean of the logarithms. An average without a logarithm
    // is left out and the run goes on.
    if (!toAxisUnits(*space, x, y)) continue;
    Point2D point{};
    if (placeTrendPoint(*space, orientation, x, y, point))
      run.push_back(point);
    else
      KX_TRY(flush());
  }
  // Draws the last run, which no unplaced point has ended.
  return flush();
}

// Ties a switch in the series look to what it draws. wantsAnyLine and seriesTrends loop over the
// same tables, so a new entry is both noticed and drawn.
struct FlaggedLine {
  uint16_t DataSerDepLook::*flag;
  Statistic kind;
};
// The order of the entries is the drawing order.
constexpr FlaggedLine kStatistics[] = {{&DataSerDepLook::meanLine, Statistic::mean},
                                       {&DataSerDepLook::minimumLine, Statistic::minimum},
                                       {&DataSerDepLook::maximumLine, Statistic::maximum},
                                       {&DataSerDepLook::deviationLines, Statistic::deviation}};

struct FlaggedFit {
  uint16_t DataSerDepLook::*flag;
  TrendModel model;
};
constexpr FlaggedFit kFits[] = {{&DataSerDepLook::linearFit, TrendModel::linear},
                                {&DataSerDepLook::naturalLogFit, TrendModel::naturalLog},
                                {&DataSerDepLook::polynomialFit, TrendModel::polynomial},
                                {&DataSerDepLook::exponentialFit, TrendModel::exponential},
                                {&DataSerDepLook::powerFit, TrendModel::power}};

// The curve fits by their bits of the series' curve-fit word, in drawing order.
constexpr TrendModel kCurveFits[] = {TrendModel::quadratic,  TrendModel::modifiedHyperbolic,
                                     TrendModel::rational,   TrendModel::logQuadratic,
                                     TrendModel::hyperbolic, TrendModel::modifiedExponential};

// Lets the pass skip a series before its items are read.
bool wantsAnyLine(const DataSerDepLook& r) {
  for (const FlaggedLine& line : kStatistics)
    if (r.*line.flag) return true;
  for (const FlaggedFit& fit : kFits)
    if (r.*fit.flag) return true;
  // The mask 63 covers bits 0 to 5, one for each entry of kCurveFits; higher bits ask for nothing.
  // Mask, table and the loop over six bits in seriesTrends have to change together.
  return r.movingAverage || (r.curveFits & 63) != 0;
}

Result seriesTrends(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemValueProc value, AxisSpace* space,
                    uint32_t orientation, VisibleSeries s, AbsoluteSeries abs, const DataSerDepLook& r) {
  // The moving average takes the items by group; the statistics and both sorts of fit share the
  // closed-up pairs made from them.
  const SeriesItems items = readItems(accessor, space, value, static_cast<uint16_t>(s.value()));
  const SeriesPairs pairs = items.pairs();
  const auto a = static_cast<uint16_t>(abs.value());
  for (const FlaggedLine& line : kStatistics)
    if (r.*line.flag) KX_TRY(drawStatistic(line.kind, graph, env, a, space, orientation, pairs));
  for (const FlaggedFit& fit : kFits)
    if (r.*fit.flag) KX_TRY(drawTrendFromPairs(fit.model, graph, env, s.id(), a, space, orientation, pairs));
  if (r.movingAverage)
    KX_TRY(drawMovingAverage(graph, env, a, space, orientation, items, graph->look.trend.nMovAvgPeriod));
  // Bit n stands for entry n of kCurveFits. A word of 5 has bits 0 and 2 set and draws the
  // quadratic, then the rational fit.
  for (int bit = 0; bit < 6; ++bit)
    if (r.curveFits & (1u << bit))
      KX_TRY(drawTrendFromPairs(kCurveFits[bit], graph, env, s.id(), a, space, orientation, pairs));
  return E00_OK;
}

}  // namespace

KxResult DoLinRLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemValueProc value,
                     AxisSpace* const axes[4], uint32_t orientation, SeriesCut* cut) try {
  if (!graph || !env || !accessor || !value) return E00_INVALID_NULL_ARG;
  // The answer is not needed here. The call is made for its side effect: a stored count below 1 is
  // replaced in the graph, even when no series asks for a line.
  trendSampleCount(*graph);
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(*accessor))) {
    // spaceOfSeries below is handed the accessor but no series number, so the current series has
    // to be set first.
    AccSetCurSeries(*accessor, s);
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, s);
    const DataSerDepLook& r = dataRecordOf(*accessor, abs);
    if (!wantsAnyLine(r)) continue;
    AxisSpace* space = spaceOfSeries(*accessor, axes);
    // A series without an axis space is passed over and the pass goes on with the next one,
    // whereas a drawing failure ends it.
    if (!space) continue;
    if (cut) cut->follow(*space);
    KX_TRY(seriesTrends(graph, env, accessor, value, space, orientation, s, abs, r));
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult PlotLine(Graph* graph, DrawEnv* env, DataAccessor*, int16_t, uint16_t absSeries, AxisSpace* space,
                  uint32_t orientation, double slope, double intercept, const LineInst* line,
                  uint16_t objectId) try {
  if (!graph || !env || !space) return E00_INVALID_NULL_ARG;
  const TrendTarget target{graph, env, space, orientation, line, objectId, static_cast<int16_t>(absSeries)};
  SampleTally tally;
  // The model gets X as a plain value and answers a plain value, also on logarithmic axes, because
  // the sampler converts both ways. It leaves out no sample itself, and the tally is not looked at
  // afterwards.
  return sampleTrendCurve(
      target,
      [slope, intercept](double x, double& y) {
        y = slope * x + intercept;
        return true;
      },
      tally);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Stamps out four entry points with the same parameters, which differ only in the statistic they
// hand to statisticLine.
#define KX_STATISTIC_LINE(name, kind)                                                                   \
  KxResult name(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries, \
                ItemValueProc value, AxisSpace* space, uint32_t orientation) {                          \
    return statisticLine(Statistic::kind, graph, env, accessor, series, absSeries, value, space,        \
                         orientation);                                                                  \
  }
KX_STATISTIC_LINE(MeanLine, mean)
KX_STATISTIC_LINE(MinLine, minimum)
KX_STATISTIC_LINE(MaxLine, maximum)
KX_STATISTIC_LINE(StandardDeviation, deviation)
#undef KX_STATISTIC_LINE

KxResult MovAvg(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                ItemValueProc value, AxisSpace* space, uint32_t orientation, uint16_t period) try {
  if (drawArgumentsMissing(graph, env, accessor, value, space)) return E00_INVALID_NULL_ARG;
  // Unlike the pass above, which takes the period from the graph, this entry point uses the one
  // its caller gives; 0 ends up as 1 in drawMovingAverage.
  const SeriesItems items = readItems(accessor, space, value, static_cast<uint16_t>(series));
  return drawMovingAverage(graph, env, absSeries, space, orientation, items, period);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx

int16_t IsTrendVisible(GraphPtr graph, int16_t series) {
  if (!graph || series < 0) return 0;
  // A series without a look record of its own has asked for nothing and counts as not visible.
  const kx::DataSerDepLook* r = graph->dataLook.series.find(series);
  if (!r) return 0;
  const bool any = r->smoothLine || r->linearFit || r->movingAverage || r->connectLine || r->meanLine ||
                   r->deviationLines || r->naturalLogFit || r->powerFit || r->exponentialFit ||
                   r->polynomialFit;
  return any ? 1 : 0;
}
