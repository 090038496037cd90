// What the data limits and the drawers work out. It is never saved or cloned.
#pragma once

#include <memory>

#include "kxsdk/chart_records.h"
#include "runtime/memory.h"

namespace kx {

struct CubeRecord;
struct DataAccessor;

// One for each value axis.
inline constexpr int kSplitCount = 4;

// How far the error bars reach. It widens the Y1 and X limits.
struct ErrorBarReach {
  uint16_t hasY = 0, hasX = 0;
  double maxY = 0, minY = 0;
  double maxX = 0, minX = 0;
};

struct ParetoRecord {
  double total = 0;
  double cumulativeShare = 0;
  uint16_t group = 0;
  uint16_t hasValues = 0;
};

// Filled only while a Pareto chart is drawn or asked for its values.
struct ParetoWork {
  VarArray<ParetoRecord> records;  // by falling total
  double grandTotal = 0;
  DataAccessor* source = nullptr;
};

// The stretch that fits a 3D scene to the page. The scales outlast the drawing.
struct AutoFitRecord {
  Rect measured{};
  uint16_t fitted = 0;
  uint16_t measuring = 0;
  double xScale = 1;
  double yScale = 1;
};

// The view matrix in Q15.
struct FixedMatrix {
  int32_t rows[4][3];
};

// The outline of a 3D cube that stands in for the chart while its view changes.
struct WireframeState {
  static constexpr int kPoints = 17;
  Point3D points[kPoints]{};  // in the cube, from the graph's cube and walls
  Point16 shown[kPoints]{};   // where they were drawn last, while bWireframeShown is set
};

// What the looks of the items are chosen by, worked out once while a drawing lasts (ItemLookScope).
struct ItemLookMemo {
  uint16_t drawings = 0;  // open scopes; none: the getters work the mode out on each call
  uint16_t colorBy = 1;   // GetColorByMode over every series, hidden ones too
};

struct WorkState {
  // By split, then by visible group; from FindLimits to DestroyLimits. The drawers keep their running sums
  // in the first two, and the totals are the ends of each stack.
  VarArray<double> ahGroupSums[kSplitCount];
  VarArray<double> ahGroupNegSums[kSplitCount];
  VarArray<double> ahGroupTotals[kSplitCount];
  VarArray<double> ahGroupNegTotals[kSplitCount];
  // The sums and totals of the stacked layout and the totals of the percent layout are the true ones times
  // 2^-totalsExponent, which is 0 unless one of them would pass the largest double.
  int totalsExponent = 0;
  OwnedBlock<> ahSerQDR[kSplitCount];  // the points of one series, while a category drawer runs

  uint16_t bNoItemDetect = 0;      // there are too many items to record for hit tests
  uint16_t qualityValueIndex = 3;  // FindLimits writes it
  // The type that FindLimits last found the raw limits for (limitsTypeKey), 0 before it has run: after a
  // change of type the limits describe another chart, such as a percent chart's shares.
  uint64_t limitsFoundFor = 0;
  ErrorBarReach errorBarReach;
  VarArray<double> trendFit;  // the coefficients of the last regression, then r
  ParetoWork pareto;
  ItemLookMemo itemLooks;
  // A pie-bar's bar draws after the legend and without one of its own: the legend's box, which its labels
  // give way to, and the boxes of the labels that it drew beside it, its scale's and its name's, which the
  // connectors from the pie to the bar end before.
  struct PieBarWork {
    Vector<Box> frames, labels;
  } pieBar;

  std::shared_ptr<CubeRecord> pCube;  // never shared, but this pointer can free a type that is unknown here
  Owned<AutoFitRecord> pAutoFit;
  const FixedMatrix* pFixedMatrix = nullptr;  // borrowed from the scene that is being drawn
  VarArray<Point3D> pScatterCentres;          // of the markers of the last 3D scatter drawing
  WireframeState wireframe;
  // Whether the last drawing that painted the graph smoothed its edges on a bitmap device, and so showed its
  // pies in the oblique view: the one-call dry run records that picture.
  bool lastPaintedSmooth = false;
  // The drawings and layouts of the graph under way (graph/drawing_guard.h).
  uint32_t drawings = 0;
};

}  // namespace kx
