// The funnel: the series of one group stacked as sections whose heights are their shares, widest on top,
// with an optional neck, gaps, hollow 3D rims and labels beside or on the sections.
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/pie/pie_drawers.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr double kKappa = 0.5522847498307936;  // a quarter ellipse as one cubic curve
constexpr uint16_t kFunnelSectionId = 286;
constexpr uint16_t kFunnelInsideId = 569;
constexpr uint16_t kUndetected = 9999;
constexpr int16_t kLabelFloorStart = -16000;
constexpr MarginRecord kFunnelMargins{0, 2, 2, 2, 30};

// Target channels = (source / 100) x percent, the division first; the target takes the source's effect.
void ScaleAreaColor(AreaInst& target, const AreaInst& source, int percent) {
  target.color.red = static_cast<uint16_t>(source.color.red / 100 * percent);
  target.color.green = static_cast<uint16_t>(source.color.green / 100 * percent);
  target.color.blue = static_cast<uint16_t>(source.color.blue / 100 * percent);
  target.color.effect = source.color.effect;
}

PathElement moveTo(Point p) {
  PathElement e{};
  e.kind = KX_PATH_MOVE_TO;
  e.data.point = p;
  return e;
}
PathElement lineTo(Point p) {
  PathElement e{};
  e.kind = KX_PATH_LINE_TO;
  e.data.point = p;
  return e;
}
PathElement curveTo(Point c1, Point c2, Point end) {
  PathElement e{};
  e.kind = KX_PATH_CURVE_TO;
  e.data.curve = {c1, c2, end};
  return e;
}
int32_t tr(double v) { return static_cast<int32_t>(v); }

// The outline of a section with both rims as half ellipses: the upper halves (`sign` 1) or the lower ones.
std::vector<PathElement> sectionPath(const Point16* p, int kind, int a1, int b1, int a2, int b2, int sign) {
  const Point p0{p[0].x, p[0].y}, p1{p[1].x, p[1].y};
  const Point pR{p[kind == 8 ? 3 : 2].x, p[kind == 8 ? 3 : 2].y};
  const Point pL{p[kind == 8 ? 4 : 3].x, p[kind == 8 ? 4 : 3].y};
  const double k1 = sign * kKappa * b1, k2 = sign * kKappa * b2;
  const int h1 = sign * b1, h2 = sign * b2;
  std::vector<PathElement> path;
  path.push_back(moveTo(p0));
  path.push_back(
      curveTo({p0.x, tr(p0.y + k1)}, {tr(p0.x + a1 - kKappa * a1), p0.y + h1}, {p0.x + a1, p0.y + h1}));
  path.push_back(curveTo({tr(p1.x - a1 + kKappa * a1), p0.y + h1}, {p1.x, tr(p0.y + k1)}, p1));
  path.push_back(lineTo({p[2].x, p[2].y}));
  if (kind == 8) path.push_back(lineTo({p[3].x, p[3].y}));
  path.push_back(
      curveTo({pR.x, tr(pR.y + k2)}, {tr(pR.x - a2 + kKappa * a2), pR.y + h2}, {pR.x - a2, pR.y + h2}));
  path.push_back(curveTo({tr(pL.x + a2 - kKappa * a2), pR.y + h2}, {pL.x, tr(pR.y + k2)}, pL));
  if (kind == 8) path.push_back(lineTo({p[5].x, p[5].y}));
  PathElement close{};
  close.kind = KX_PATH_CLOSE;
  path.push_back(close);
  return path;
}

// A section as an open-topped frustum: the inner back wall first, then the front.
KxResult DrawFunnelSection3D(PieDrawing& d, int16_t series, int16_t group, int a1, int b1, int a2, int b2,
                             int kind, const Point16* points) {
  Graph& graph = *d.graph;
  AreaInst* area = GetQDRColor(&graph, series, group);
  LineInst* line = GetQDRBorder(&graph, series, group);
  if (area) resolveSchemeColor(graph, area->color);
  const std::vector<PathElement> back = sectionPath(points, kind, a1, b1, a2, b2, 1);
  if (area && area->color.kind == 0) {
    AreaInst dim = *area;
    ScaleAreaColor(dim, *area, 50);
    DrawPath(d.env, &dim, line, static_cast<uint16_t>(back.size()), back.data(), kUndetected, series, group);
  } else {
    DrawPath(d.env, &areaSlot(graph, AreaSlot::funnelInside), line, static_cast<uint16_t>(back.size()),
             back.data(), kFunnelInsideId, series, group);
  }
  const std::vector<PathElement> front = sectionPath(points, kind, a1, b1, a2, b2, -1);
  return DrawPath(d.env, area, line, static_cast<uint16_t>(front.size()), front.data(), kFunnelSectionId,
                  series, group);
}

struct FunnelGeometry {
  Box box{};
  int W = 0;
  double H = 0;
  int neckPix = 0;
  double bodyH = 0;
  double inset = 0;
  int insetN = 0;
  int labelX = 0;
};

}  // namespace

KxResult DrawFunnelGroupTitle(PieDrawing& d, VisibleGroup group, int16_t top, int16_t left, int16_t bottom,
                              int16_t right) {
  Graph& graph = *d.graph;
  if (!graph.look.pie.bGroupTitle) return E00_OK;
  char text[KX_TEXT_SIZE] = {};
  if (AccSetCurGroups(*d.accessor, group) != E00_OK ||
      AccGroupsItemAsString(*d.accessor, text, 0, GetGraphLCID(&graph)) != E00_OK)
    text[0] = '\0';
  text[KX_TEXT_SIZE - 1] = '\0';
  const int16_t absGroup = AccGroupsCon2Abs(*d.accessor, group).id();
  FontInst* font =
      FixupIfLabelWasHilitedM4(&graph, kPieGroupTitleId, -3, absGroup, &graph.look.fonts.fntGroupTitle);
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(d.env, font, text, 32000, 0, &w, &h);
  Box box{left, top, right, bottom};
  ConstrainBox(&box, &graph.look.pie.rcTitleMargins);
  FitRectangleToText(font, &box, w, h);
  FixupIfLabelWasMoved(&graph, kPieGroupTitleId, -3, absGroup, &box, font, d.env, text);
  LabelPlacement extra = titlePlacement(d.env, box, 1);
  return DrawLabel(d.env, font, &box, text, kPieGroupTitleId, -3, absGroup, &extra, sizeof extra);
}

KxResult DrawFunnel(PieDrawing& d, Rect& rect, VisibleGroup group) {
  Graph& graph = *d.graph;
  DataAccessor& acc = *d.accessor;
  const PieLook& pie = graph.look.pie;
  const int n = AccSeriesCount(acc);
  const AbsoluteGroup absGroup = AccGroupsCon2Abs(acc, group);
  const int16_t gid = absGroup.id();
  auto grow = [&] {
    int16_t l = saturate<int16_t>(rect.left), t = saturate<int16_t>(rect.top),
            r = saturate<int16_t>(rect.right), b = saturate<int16_t>(rect.bottom);
    InsetBoxByFraction(&l, &t, &r, &b, -0.1);
    rect = {l, t, r, b};
    return DrawFunnelGroupTitle(d, group, t, l, b, r);
  };
  if (n < 1) return grow();

  // Values, by visible series; a value that cannot be read makes no section.
  std::vector<double> value(size_t(n), 0.0);
  std::vector<bool> readable(size_t(n), false);
  double total = 0;
  AccSetCurGroups(acc, group);
  for (int s = 0; s < n; ++s) {
    double v = 0;
    if (AccSetCurNode(acc, VisibleSeries(s), group) == E00_OK && AccQDItemAsReal(acc, &v, 0) == E00_OK) {
      value[size_t(s)] = std::abs(v);
      readable[size_t(s)] = true;
      total += std::abs(v);
    }
  }
  const AbsoluteSeries first = AccSeriesCon2Abs(acc, VisibleSeries(0));
  const DataSerDepLook& firstLook = dataRecordOf(acc, first);
  int gap = 10 * saturate<int>(firstLook.slice.nExplode);
  const int rimBase = 6 * pie.nPieTilt, rimGrow = 24 * pie.nPieTilt;
  const double neckW = std::min(pie.nPieDepth / 6000.0, 0.5);
  const double neckH = std::min(pie.nPieStartAngle / 1000.0, 0.36);
  const bool shares = (firstLook.slice.wDataTextFlags & kSliceShareForValue) != 0;
  const bool feelers = firstLook.slice.bFeeler != 0;

  auto geometry = [&](int gapSize) {
    FunnelGeometry g;
    g.box = {saturate<int16_t>(rect.left), saturate<int16_t>(rect.top), saturate<int16_t>(rect.right),
             saturate<int16_t>(rect.bottom)};
    ConstrainBoxAspect(&g.box, &kFunnelMargins, 1 / GetDeviceAspect(d.env));
    g.W = g.box.right - g.box.left;
    g.H = (g.box.top - g.box.bottom) - (n - 1) * double(gapSize) - rimGrow;
    g.neckPix = static_cast<int>(neckH * g.H);
    int gapsAbove = 0;
    if (gapSize != 0 && total > 0) {
      double running = 0;
      for (int k = 0; k + 1 < n; ++k) {
        running += value[size_t(k)];
        if (running / total > neckH) ++gapsAbove;
      }
    }
    g.bodyH = (g.H - g.neckPix) + gapsAbove * double(gapSize);
    g.inset = (g.W / 2) * (1 - neckW);
    g.insetN = static_cast<int>(g.inset);
    g.labelX = g.W * 14 / 100;
    return g;
  };
  FunnelGeometry probe = geometry(gap);
  // Gaps never eat the whole height.
  if (probe.H <= 0) {
    gap = 0;
    probe = geometry(0);
  }
  if (probe.H <= 0 || total <= 0) return grow();

  for (int pass = 0; pass < 2; ++pass) {
    const FunnelGeometry g = geometry(gap);
    const Box& box = g.box;
    auto insetAt = [&](double c, double gapShare) {
      return static_cast<int>(g.inset - g.inset * (c + gapShare - neckH) / (1 - neckH));
    };
    double y = box.bottom;
    int floor = kLabelFloorStart;
    double share = 0, gapShare = 0;
    for (int s = n - 1; s >= 0; --s) {
      if (!readable[size_t(s)]) continue;
      const AbsoluteSeries abs = AccSeriesCon2Abs(acc, VisibleSeries(s));
      const int16_t sid = abs.id();
      const double prevShare = share;
      const double part = value[size_t(s)] / total;
      const int h = static_cast<int>(part * g.H);
      share += part;
      const int yb = static_cast<int>(y), yt = yb + h;
      Point16 corners[6] = {};
      int count = 4, iTop = g.insetN, iBottom = g.insetN;
      if (prevShare <= neckH && share <= neckH) {
        corners[0] = {saturate<int16_t>(box.left + g.insetN), saturate<int16_t>(yt)};
        corners[1] = {saturate<int16_t>(box.right - g.insetN), saturate<int16_t>(yt)};
        corners[2] = {saturate<int16_t>(box.right - g.insetN), saturate<int16_t>(yb)};
        corners[3] = {saturate<int16_t>(box.left + g.insetN), saturate<int16_t>(yb)};
      } else if (prevShare <= neckH) {
        iTop = insetAt(share, gapShare);
        // The neck ends where the running share reaches the neck height, inside this section.
        const int k = std::min(yb + static_cast<int>((neckH - prevShare) * g.H), yt);
        corners[0] = {saturate<int16_t>(box.left + iTop), saturate<int16_t>(yt)};
        corners[1] = {saturate<int16_t>(box.right - iTop), saturate<int16_t>(yt)};
        corners[2] = {saturate<int16_t>(box.right - g.insetN), saturate<int16_t>(k)};
        corners[3] = {saturate<int16_t>(box.right - g.insetN), saturate<int16_t>(yb)};
        corners[4] = {saturate<int16_t>(box.left + g.insetN), saturate<int16_t>(yb)};
        corners[5] = {saturate<int16_t>(box.left + g.insetN), saturate<int16_t>(k)};
        count = 6;
        gapShare += gap / g.bodyH;
      } else {
        iTop = insetAt(share, gapShare);
        iBottom = insetAt(prevShare, gapShare);
        corners[0] = {saturate<int16_t>(box.left + iTop), saturate<int16_t>(yt)};
        corners[1] = {saturate<int16_t>(box.right - iTop), saturate<int16_t>(yt)};
        corners[2] = {saturate<int16_t>(box.right - iBottom), saturate<int16_t>(yb)};
        corners[3] = {saturate<int16_t>(box.left + iBottom), saturate<int16_t>(yb)};
        gapShare += gap / g.bodyH;
      }
      if (pass == 0) {
        if (rimGrow == 0) {
          AreaInst* area = GetQDRColor(&graph, sid, gid);
          if (area) resolveSchemeColor(graph, area->color);
          DrawPolygon(d.env, area, GetQDRBorder(&graph, sid, gid), nullptr, static_cast<int16_t>(count),
                      corners, kFunnelSectionId, sid, gid, nullptr, 0, 1);
        } else {
          DrawFunnelSection3D(d, sid, gid, (g.W - 2 * iTop) / 2, static_cast<int>(rimBase + rimGrow * share),
                              (g.W - 2 * iBottom) / 2, static_cast<int>(rimBase + rimGrow * prevShare),
                              count == 6 ? 8 : 6, corners);
        }
      }

      const uint16_t flags = dataRecordOf(acc, abs).slice.wDataTextFlags;
      auto label = [&](bool isValue) {
        if (!(flags & (isValue ? kSliceValueLabel : kSliceNameLabel))) return;
        if (!(s == n - 1 || floor < box.top + rimBase + rimGrow)) return;
        char text[KX_TEXT_SIZE] = {};
        FontInst* font = nullptr;
        const uint16_t object = isValue ? kPieValueLabelId : kPieNameLabelId;
        if (isValue) {
          AxisDataRecord& data = graph.dataLook.dataY1;
          uint16_t code = data.nDataTextFormat;
          AdvFormatStruct* format =
              FixupIfDataTextIsSeriesDependent(&graph, object, sid, gid, &data.fmtDataText, &code);
          format = FixupIfDataTextFormatWasHilited(&graph, object, sid, gid, format, &code);
          FormatLabelValue(&graph, shares ? part : value[size_t(s)], text, sizeof text, 0, code, format,
                           object, sid, gid, static_cast<uint32_t>(-1), &graph.storage.info, nullptr);
          font = FixupIfLabelWasHilited(&graph, object, sid, -4, &graph.look.fonts.xLabelFont);
          font = FixupIfLabelWasHilited(&graph, object, sid, gid, font);
        } else {
          if (AccSetCurSeries(acc, VisibleSeries(s)) != E00_OK ||
              AccSeriesItemAsString(acc, text, 0, GetGraphLCID(&graph)) != E00_OK)
            text[0] = '\0';
          text[KX_TEXT_SIZE - 1] = '\0';
          font = FixupIfLabelWasHilitedM4(&graph, object, sid, gid, &graph.look.fonts.fntDataText);
        }
        uint16_t tw = 0, th = 0;
        Get2DTextSizeVirtual(d.env, font, text, 32000, 0, &tw, &th);
        const int16_t place = static_cast<int16_t>(isValue ? pie.nValuePlace : pie.nNamePlace);
        Box lb{};
        const int mid = yb + h / 2;
        if (place == 4) {
          int cy = mid;
          if (cy - th / 2 < floor) cy = floor + th / 2;
          const int l = box.right + 250 + g.labelX;
          lb = {saturate<int16_t>(l), 0, saturate<int16_t>(l + 1 + tw), saturate<int16_t>(cy - th / 2)};
          lb.top = saturate<int16_t>(lb.bottom + 1 + th);
          floor = lb.top;
          if (pass == 1 && feelers) {
            const int x1 = corners[1].x, x2 = corners[2].x;
            DrawLine(d.env, &lineSlot(graph, LineSlot::feeler), saturate<int16_t>((x1 + x2) / 2 + 250),
                     saturate<int16_t>(mid), saturate<int16_t>(box.right + g.labelX), saturate<int16_t>(cy),
                     kPieBarLineId, sid, gid, nullptr, 0);
          }
        } else {
          const int x0 = box.left + g.W / 2 - tw / 2;
          lb = {saturate<int16_t>(x0 - 1), saturate<int16_t>(mid + th / 2), saturate<int16_t>(x0 + 1 + tw),
                saturate<int16_t>(mid - th / 2)};
        }
        FixupIfLabelWasMoved(&graph, object, sid, gid, &lb, font, d.env, text);
        if (pass == 1) DrawLabel(d.env, font, &lb, text, object, sid, gid, nullptr, 0);
      };
      label(true);
      label(false);
      y += h + gap;
    }
  }
  grow();
  return E00_OK;
}

}  // namespace kx
