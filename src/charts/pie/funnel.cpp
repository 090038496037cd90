// The funnel: the series of one group stacked as sections whose heights are their shares, widest on top,
// with an optional neck, gaps, hollow 3D rims and labels beside or on the sections.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "charts/pie/pie_drawers.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_cut.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr double kKappa = 0.5522847498307936;  // a quarter ellipse as one cubic curve
constexpr uint16_t kFunnelSectionId = KX_OBJ_BAR;
constexpr int16_t kLabelFloorStart = -16000;
// The outlines of a section: four corners, or six where the neck ends inside it. A path has one element
// more than its kind.
constexpr int kFourCorners = 6, kSixCorners = 8;
constexpr int kInnerWallPercent = 50;  // the brightness of a plain inner wall
constexpr MarginRecord kFunnelMargins{0, 2, 2, 2, 30};
// The gap that labels beside the funnel keep from the funnel's side and from the legend.
constexpr int kBesideGap = 250;
// A width that no text reaches: a text measured within it stands on one line.
constexpr uint16_t kOneLineWidth = 32000;
constexpr int kPageRight = 15900;  // the right edge of the layout's outer box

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

// The half widths of a section at its top and bottom edges (a1, a2) and the half heights of its top and
// bottom rims (b1, b2).
struct SectionRims {
  int a1, b1, a2, b2;
};

// Which halves of the rims' ellipses a section's outline runs along: the upper ones outline the inner back
// wall, the lower ones the front.
enum class RimHalves : int8_t { upper = 1, lower = -1 };

// The outline of a section with both rims as half ellipses.
std::vector<PathElement> sectionPath(const Point16* p, int kind, const SectionRims& rims, RimHalves halves) {
  const bool six = kind == kSixCorners;
  const int sign = static_cast<int>(halves);
  const auto [a1, b1, a2, b2] = rims;
  const Point p0{p[0].x, p[0].y}, p1{p[1].x, p[1].y};
  const Point pR{p[six ? 3 : 2].x, p[six ? 3 : 2].y};
  const Point pL{p[six ? 4 : 3].x, p[six ? 4 : 3].y};
  const double k1 = sign * kKappa * b1, k2 = sign * kKappa * b2;
  const int h1 = sign * b1, h2 = sign * b2;
  std::vector<PathElement> path;
  path.push_back(moveTo(p0));
  path.push_back(
      curveTo({p0.x, tr(p0.y + k1)}, {tr(p0.x + a1 - kKappa * a1), p0.y + h1}, {p0.x + a1, p0.y + h1}));
  path.push_back(curveTo({tr(p1.x - a1 + kKappa * a1), p0.y + h1}, {p1.x, tr(p0.y + k1)}, p1));
  path.push_back(lineTo({p[2].x, p[2].y}));
  if (six) path.push_back(lineTo({p[3].x, p[3].y}));
  path.push_back(
      curveTo({pR.x, tr(pR.y + k2)}, {tr(pR.x - a2 + kKappa * a2), pR.y + h2}, {pR.x - a2, pR.y + h2}));
  path.push_back(curveTo({tr(pL.x + a2 - kKappa * a2), pR.y + h2}, {pL.x, tr(pR.y + k2)}, pL));
  if (six) path.push_back(lineTo({p[5].x, p[5].y}));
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
  const SectionRims rims{a1, b1, a2, b2};
  const std::vector<PathElement> back = sectionPath(points, kind, rims, RimHalves::upper);
  if (area && area->color.kind == KX_COLOR_PLAIN) {
    AreaInst dim = *area;
    ScaleAreaColor(dim, *area, kInnerWallPercent);
    DrawPath(d.env, &dim, line, static_cast<uint16_t>(back.size()), back.data(), KX_OBJ_NONE, series, group);
  } else {
    DrawPath(d.env, &areaSlot(graph, AreaSlot::funnelInside), line, static_cast<uint16_t>(back.size()),
             back.data(), KX_OBJ_FUNNEL_INSIDE, series, group);
  }
  const std::vector<PathElement> front = sectionPath(points, kind, rims, RimHalves::lower);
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

// What every step of one group's funnel reads: the values by visible series and the looks of series 0.
struct Funnel {
  PieDrawing& d;
  Graph& graph;
  DataAccessor& acc;
  const PieLook& pie;
  VisibleGroup group;
  int n = 0;
  int16_t gid = 0;
  std::vector<double> value;
  std::vector<bool> readable;  // A value that cannot be read makes no section.
  double total = 0;
  int gap = 0;
  int rimBase = 0, rimGrow = 0;
  double neckW = 0, neckH = 0;
  bool shares = false, feelers = false;
  int widthCap = 0;  // of the funnel box, when its labels beside it need the room; 0 leaves it as fitted
  int roomRight = kPageRight;  // how far right the labels beside the funnel may reach
  // The labels on the sections, as pass 0 places them, and whether each is drawn.
  struct OnSection {
    int s;
    bool isValue, moved;
    int height;  // of the section
    Box box;
    std::string text;
    int16_t em;
    bool shown = true;
  };
  std::vector<OnSection> onSection;
  // The boxes of the labels beside the funnel, as pass 0 places them.
  std::vector<Box> beside;
};

// One section of a pass, bottom to top: its share of the total, its rows and its outline.
struct FunnelSection {
  int s = 0;
  int16_t sid = 0;
  uint16_t flags = 0;  // the series' data text flags
  double part = 0, prevShare = 0, share = 0;
  int h = 0, yb = 0, yt = 0;
  Point16 corners[6] = {};
  int count = 4;
  int iTop = 0, iBottom = 0;
};

void readValues(Funnel& f) {
  f.value.assign(size_t(f.n), 0.0);
  f.readable.assign(size_t(f.n), false);
  AccSetCurGroups(f.acc, f.group);
  for (int s = 0; s < f.n; ++s) {
    double v = 0;
    if (AccSetCurNode(f.acc, VisibleSeries(s), f.group) == E00_OK &&
        AccQDItemAsReal(f.acc, &v, 0) == E00_OK) {
      f.value[size_t(s)] = std::abs(v);
      f.readable[size_t(s)] = true;
      f.total += std::abs(v);
    }
  }
}

void readLooks(Funnel& f) {
  const AbsoluteSeries first = AccSeriesCon2Abs(f.acc, VisibleSeries(0));
  const DataSerDepLook& firstLook = dataRecordOf(f.acc, first);
  f.gap = 10 * saturate<int>(firstLook.slice.nExplode);
  f.rimBase = 6 * f.pie.nPieTilt;
  f.rimGrow = 24 * f.pie.nPieTilt;
  f.neckW = std::min(f.pie.nPieDepth / 6000.0, 0.5);
  f.neckH = std::min(f.pie.nPieStartAngle / 1000.0, 0.36);
  f.shares = (firstLook.slice.wDataTextFlags & kSliceShareForValue) != 0;
  f.feelers = firstLook.slice.bFeeler != 0;
}

FunnelGeometry geometryOf(const Funnel& f, const Rect& rect, int gapSize) {
  FunnelGeometry g;
  g.box = {saturate<int16_t>(rect.left), saturate<int16_t>(rect.top), saturate<int16_t>(rect.right),
           saturate<int16_t>(rect.bottom)};
  ConstrainBoxAspect(&g.box, &kFunnelMargins, 1 / GetDeviceAspect(f.d.env));
  if (f.widthCap > 0 && g.box.right - g.box.left > f.widthCap)
    g.box.right = saturate<int16_t>(g.box.left + f.widthCap);
  g.W = g.box.right - g.box.left;
  g.H = (g.box.top - g.box.bottom) - (f.n - 1) * double(gapSize) - f.rimGrow;
  g.neckPix = static_cast<int>(f.neckH * g.H);
  int gapsAbove = 0;
  if (gapSize != 0 && f.total > 0) {
    double running = 0;
    for (int k = 0; k + 1 < f.n; ++k) {
      running += f.value[size_t(k)];
      if (running / f.total > f.neckH) ++gapsAbove;
    }
  }
  g.bodyH = (g.H - g.neckPix) + gapsAbove * double(gapSize);
  const auto halfWidth = g.W / 2;
  g.inset = halfWidth * (1 - f.neckW);
  g.insetN = static_cast<int>(g.inset);
  g.labelX = g.W * 14 / 100;
  return g;
}

// The outline: straight in the neck, bent where the neck ends inside the section, slanted below it.
void outlineSection(const Funnel& f, const FunnelGeometry& g, FunnelSection& c, double& gapShare) {
  const Box& box = g.box;
  const auto insetAt = [&](double share) {
    return static_cast<int>(g.inset - g.inset * (share + gapShare - f.neckH) / (1 - f.neckH));
  };
  const int16_t yt = saturate<int16_t>(c.yt), yb = saturate<int16_t>(c.yb);
  c.iTop = c.iBottom = g.insetN;
  if (c.prevShare <= f.neckH && c.share <= f.neckH) {
    c.corners[0] = {saturate<int16_t>(box.left + g.insetN), yt};
    c.corners[1] = {saturate<int16_t>(box.right - g.insetN), yt};
    c.corners[2] = {saturate<int16_t>(box.right - g.insetN), yb};
    c.corners[3] = {saturate<int16_t>(box.left + g.insetN), yb};
    return;
  }
  c.iTop = insetAt(c.share);
  if (c.prevShare <= f.neckH) {
    // The neck ends where the running share reaches the neck height, inside this section.
    const int16_t k =
        saturate<int16_t>(std::min(c.yb + static_cast<int>((f.neckH - c.prevShare) * g.H), c.yt));
    c.corners[0] = {saturate<int16_t>(box.left + c.iTop), yt};
    c.corners[1] = {saturate<int16_t>(box.right - c.iTop), yt};
    c.corners[2] = {saturate<int16_t>(box.right - g.insetN), k};
    c.corners[3] = {saturate<int16_t>(box.right - g.insetN), yb};
    c.corners[4] = {saturate<int16_t>(box.left + g.insetN), yb};
    c.corners[5] = {saturate<int16_t>(box.left + g.insetN), k};
    c.count = 6;
  } else {
    c.iBottom = insetAt(c.prevShare);
    c.corners[0] = {saturate<int16_t>(box.left + c.iTop), yt};
    c.corners[1] = {saturate<int16_t>(box.right - c.iTop), yt};
    c.corners[2] = {saturate<int16_t>(box.right - c.iBottom), yb};
    c.corners[3] = {saturate<int16_t>(box.left + c.iBottom), yb};
  }
  gapShare += f.gap / g.bodyH;
}

void paintSection(const Funnel& f, const FunnelGeometry& g, FunnelSection& c) {
  Graph& graph = f.graph;
  if (f.rimGrow == 0) {
    AreaInst* area = GetQDRColor(&graph, c.sid, f.gid);
    if (area) resolveSchemeColor(graph, area->color);
    DrawPolygon(f.d.env, area, GetQDRBorder(&graph, c.sid, f.gid), nullptr, static_cast<int16_t>(c.count),
                c.corners, kFunnelSectionId, c.sid, f.gid, nullptr, 0, 1);
  } else {
    DrawFunnelSection3D(f.d, c.sid, f.gid, (g.W - 2 * c.iTop) / 2,
                        static_cast<int>(f.rimBase + f.rimGrow * c.share), (g.W - 2 * c.iBottom) / 2,
                        static_cast<int>(f.rimBase + f.rimGrow * c.prevShare),
                        c.count == 6 ? kSixCorners : kFourCorners, c.corners);
  }
}

// The text of a section's value or name label and its font.
FontInst* labelText(Funnel& f, const FunnelSection& c, bool isValue, char (&text)[KX_TEXT_SIZE]) {
  Graph& graph = f.graph;
  const uint16_t object = isValue ? kPieValueLabelId : kPieNameLabelId;
  if (isValue) {
    AxisDataRecord& data = graph.dataLook.dataY1;
    uint16_t code = data.nDataTextFormat;
    AdvFormatStruct* format =
        FixupIfDataTextIsSeriesDependent(&graph, object, c.sid, f.gid, &data.fmtDataText, &code);
    format = FixupIfDataTextFormatWasHilited(&graph, object, c.sid, f.gid, format, &code);
    FormatLabelValue(&graph, f.shares ? c.part : f.value[size_t(c.s)], text, sizeof text, 0, code, format,
                     object, c.sid, f.gid, static_cast<uint32_t>(-1), &graph.storage.info, nullptr);
    FontInst* font = FixupIfLabelWasHilited(&graph, object, c.sid, -4, &graph.look.fonts.xLabelFont);
    return FixupIfLabelWasHilited(&graph, object, c.sid, f.gid, font);
  }
  if (AccSetCurSeries(f.acc, VisibleSeries(c.s)) != E00_OK ||
      AccSeriesItemAsString(f.acc, text, kItemLabel, GetGraphLCID(&graph)) != E00_OK)
    text[0] = '\0';
  text[KX_TEXT_SIZE - 1] = '\0';
  return FixupIfLabelWasHilitedM4(&graph, object, c.sid, f.gid, &graph.look.fonts.fntDataText);
}

// The height of a line of a label beside the funnel: its font's nominal height, which every device shares.
int besideLineHeight(const Funnel& f, const FontInst& font) {
  return static_cast<int>(std::ceil(std::abs(dvfScaleHeight(f.d.env, nominalLineHeight(f.d.env, font)))));
}

// Where the labels beside the funnel stop: at the box's top, above the rims of a 3D funnel.
int besideCeiling(const Funnel& f, const FunnelGeometry& g) { return g.box.top + f.rimBase + f.rimGrow; }

// The left of the labels beside the funnel.
int besideLeft(const FunnelGeometry& g) { return g.box.right + kBesideGap + g.labelX; }

// How far right a text beside the funnel reaches on the device that draws it widest, in virtual units.
int besideReach(const Funnel& f, const FontInst& font, const char* text) {
  return static_cast<int>(std::ceil(std::abs(dvfScaleWidth(f.d.env, faceReach(f.d.env, font, text)))));
}

// Whether a text beside the funnel ends within the room that its labels have.
bool fitsBeside(const Funnel& f, const FunnelGeometry& g, const FontInst& font, const char* text) {
  return besideLeft(g) + 1 + besideReach(f, font, text) <= f.roomRight;
}

// A section's value and name, both asked for and both beside the funnel, show together or give way together:
// a name that finds no room above its value leaves the value out too, which would tell a number and not what
// it counts, and a value too wide for the room beside the funnel leaves its name out. The bottom section's
// labels always find room in the stack.
bool valueAndNameFit(Funnel& f, const FunnelGeometry& g, const FunnelSection& c, int floor) {
  if (f.pie.nValuePlace != PieLabelPlace::outside || f.pie.nNamePlace != PieLabelPlace::outside ||
      (c.flags & kSliceValueLabel) == 0 || (c.flags & kSliceNameLabel) == 0)
    return true;
  char text[KX_TEXT_SIZE] = {};
  const FontInst* font = labelText(f, c, true, text);
  if (!font) return true;
  if (!fitsBeside(f, g, *font, text)) return false;
  if (c.s == f.n - 1) return true;
  const int nh = besideLineHeight(f, *font);
  const int mid = c.yb + c.h / 2;
  const int cy = mid - nh / 2 < floor ? floor + nh / 2 : mid;
  return saturate<int16_t>(cy - nh / 2) + 1 + nh < besideCeiling(f, g);
}

// A label beside the funnel (place 4), stacked upwards from `floor` and tied by a feeler, or on the section.
// The stack is built in lines of the font's nominal height, which every device shares, so that each label
// stands at one height on every device and the stack reaches the top alike.
void labelSection(Funnel& f, const FunnelGeometry& g, const FunnelSection& c, int pass, bool isValue,
                  int& floor) {
  const Box& box = g.box;
  if (!(c.flags & (isValue ? kSliceValueLabel : kSliceNameLabel))) return;
  if (!(c.s == f.n - 1 || floor < besideCeiling(f, g))) return;
  Graph& graph = f.graph;
  char text[KX_TEXT_SIZE] = {};
  const uint16_t object = isValue ? kPieValueLabelId : kPieNameLabelId;
  FontInst* font = labelText(f, c, isValue, text);
  const PieLabelPlace place = isValue ? f.pie.nValuePlace : f.pie.nNamePlace;
  if (place == PieLabelPlace::outside && font && !fitsBeside(f, g, *font, text)) {
    // A name wider than the room beside the funnel, even at its least width, is cut short; a value is not,
    // since a number cut short reads as another number, and gives way.
    if (isValue) return;
    const String cut = longestFittingStart(text, kCutMark,
                                           [&](const char* start) { return fitsBeside(f, g, *font, start); });
    if (cut.empty()) return;
    copyText(text, cut);
  }
  uint16_t tw = 0, th = 0;
  Get2DTextSizeVirtual(f.d.env, font, text, kOneLineWidth, 0, &tw, &th);
  Box lb{};
  const int mid = c.yb + c.h / 2;
  if (place == PieLabelPlace::outside) {
    const int nh = besideLineHeight(f, *font);
    const int cy = mid - nh / 2 < floor ? floor + nh / 2 : mid;
    const int l = besideLeft(g);
    lb = {saturate<int16_t>(l), 0, saturate<int16_t>(l + 1 + tw), saturate<int16_t>(cy - nh / 2)};
    lb.top = saturate<int16_t>(lb.bottom + 1 + nh);
    floor = lb.top;
    if (pass == 1 && f.feelers) {
      const int x1 = c.corners[1].x, x2 = c.corners[2].x;
      DrawLine(f.d.env, &lineSlot(graph, LineSlot::feeler), saturate<int16_t>((x1 + x2) / 2 + 250),
               saturate<int16_t>(mid), saturate<int16_t>(box.right + g.labelX), saturate<int16_t>(cy),
               KX_OBJ_CONNECTOR, c.sid, f.gid, nullptr, 0);
    }
  } else {
    const int x0 = box.left + g.W / 2 - tw / 2;
    lb = {saturate<int16_t>(x0 - 1), saturate<int16_t>(mid + th / 2), saturate<int16_t>(x0 + 1 + tw),
          saturate<int16_t>(mid - th / 2)};
  }
  const bool moved = FixupIfLabelWasMoved(&graph, object, c.sid, f.gid, &lb, font, f.d.env, text) != 0;
  if (place == PieLabelPlace::outside && pass == 0) f.beside.push_back(lb);
  if (place != PieLabelPlace::outside) {
    if (pass == 0) f.onSection.push_back({c.s, isValue, moved, c.h, lb, text, font->size});
    const auto it = std::ranges::find_if(
        f.onSection, [&](const Funnel::OnSection& l) { return l.s == c.s && l.isValue == isValue; });
    if (it != f.onSection.end() && !it->shown) return;
  }
  if (pass == 1) DrawLabel(f.d.env, font, &lb, text, object, c.sid, f.gid, nullptr, 0);
}

// A label on a section that would cover the label of another section gives way to it, as the labels of
// small neighbouring pie slices do: the labels of taller sections are shown first, and a label that the host
// moved always shows. A section's own value and name, both centred, still print over one another.
void chooseSectionLabels(Funnel& f, const Box* titleBand) {
  std::vector<Funnel::OnSection*> order;
  order.reserve(f.onSection.size());
  for (Funnel::OnSection& label : f.onSection) order.push_back(&label);
  std::ranges::stable_sort(order, [](const Funnel::OnSection* a, const Funnel::OnSection* b) {
    return a->moved != b->moved ? a->moved : a->height > b->height;
  });
  std::vector<std::pair<int, Box>> shown;
  // The funnel's own title holds its place, and so do the labels and titles of the funnels drawn before.
  ShownLabels& drawn = f.d.funnelLabels;
  if (titleBand) drawn.keep(*titleBand);
  for (Funnel::OnSection* label : order) {
    Box band = ShownLabels::inked(f.d.env, label->box, label->text.c_str(), label->em);
    // Two labels keep a quarter of their height apart, and two pixels at the least: on a small picture the
    // letters of a raster font stand a pixel taller than their nominal height and their edges shade the
    // pixels beyond, so bands that only just clear one another there print as one block.
    const int32_t keep =
        std::max<int32_t>(std::abs(int32_t{label->em}) / 8,
                          static_cast<int32_t>(std::ceil(std::abs(dvfScaleHeight(f.d.env, 1.0)))));
    band.top = saturate<int16_t>(band.top + keep);
    band.bottom = saturate<int16_t>(band.bottom - keep);
    // Labels side by side, as those of neighbouring funnels of a grid stand, keep a space of their font
    // between them, half of it each, so that "1900" beside "2090" does not read as one number.
    const int32_t side = scaleLabelHalfGap(f.d.env, label->em);
    band.left = saturate<int16_t>(band.left - side);
    band.right = saturate<int16_t>(band.right + side);
    label->shown = label->moved ||
                   (!drawn.covers(band) && std::ranges::none_of(shown, [&](const std::pair<int, Box>& other) {
                     return other.first != label->s && labelsCover(band, other.second);
                   }));
    if (label->shown) shown.emplace_back(label->s, band);
  }
  for (const auto& [section, band] : shown) drawn.keep(band);
}

// The widest label that stands beside the funnel (placement code 4), no narrower than any device draws it.
int widestBesideLabel(Funnel& f) {
  int widest = 0;
  for (int s = 0; s < f.n; ++s) {
    if (!f.readable[size_t(s)]) continue;
    FunnelSection c;
    const AbsoluteSeries abs = AccSeriesCon2Abs(f.acc, VisibleSeries(s));
    c.s = s;
    c.sid = abs.id();
    c.part = f.value[size_t(s)] / f.total;
    c.flags = dataRecordOf(f.acc, abs).slice.wDataTextFlags;
    for (const bool isValue : {true, false}) {
      const PieLabelPlace place = isValue ? f.pie.nValuePlace : f.pie.nNamePlace;
      if (place != PieLabelPlace::outside || !(c.flags & (isValue ? kSliceValueLabel : kSliceNameLabel)))
        continue;
      char text[KX_TEXT_SIZE] = {};
      FontInst* font = labelText(f, c, isValue, text);
      widest = std::max(widest, besideReach(f, *font, text));
    }
  }
  return widest;
}

bool legendShown(const Graph& graph) {
  return !graph.legend.suppressed && (graph.look.legend.wLegendFlags & kLegendShown);
}

// How far right a text may reach from `x`, between the heights `top` and `bottom`: to the page's right edge,
// or short of the legend where the legend stands to the right of `x` at one of those heights.
int rightOfRoom(const Graph& graph, int x, int top, int bottom) {
  if (top < bottom) std::swap(top, bottom);
  const Box& legend = graph.look.legend.boxLegend;
  if (legendShown(graph) && legend.left > x && std::min(legend.top, legend.bottom) < top &&
      std::max(legend.top, legend.bottom) > bottom)
    return std::min(kPageRight, legend.left - kBesideGap);
  return kPageRight;
}

// The widest the funnel box may be, so that the labels beside the funnel end short of the legend, where it
// stands at their side, within the page and short of the next funnel's cell: a small funnel whose
// labels are wider than the room its box leaves them is drawn narrower, as tall as before, rather than have
// its labels run into the legend's swatches and texts. It keeps a third of its width at the least.
int widthForBesideLabels(Funnel& f, const Rect& rect) {
  const FunnelGeometry g = geometryOf(f, rect, f.gap);
  const int widest = widestBesideLabel(f);
  if (widest == 0) return g.W;
  const int limit = f.roomRight;
  const auto reach = [&](int width) {
    return g.box.left + width + kBesideGap + width * 14 / 100 + 1 + widest;
  };
  if (reach(g.W) <= limit) return g.W;
  const int least = g.W / 3;
  int width = std::max(least, (limit - kBesideGap - 1 - widest - g.box.left) * 100 / 114);
  while (width > least && reach(width) > limit) --width;
  return width;
}

// How far right the labels beside the funnel may reach: short of the legend where it stands at their side,
// within the page, and short of the next funnel's cell where one stands on the right.
int besideRoomRight(Funnel& f, const Rect& rect, FunnelNeighbours neighbours) {
  const FunnelGeometry g = geometryOf(f, rect, f.gap);
  const int limit = rightOfRoom(f.graph, g.box.right, rect.top, rect.bottom);
  return neighbours.right ? std::min<int>(limit, rect.right) : limit;
}

// Pass 0 paints the sections and places the labels; pass 1 draws the labels and their feelers.
void drawSections(Funnel& f, const Rect& rect, int pass) {
  const FunnelGeometry g = geometryOf(f, rect, f.gap);
  double y = g.box.bottom;
  int floor = kLabelFloorStart;
  double share = 0, gapShare = 0;
  for (int s = f.n - 1; s >= 0; --s) {
    if (!f.readable[size_t(s)]) continue;
    FunnelSection c;
    const AbsoluteSeries abs = AccSeriesCon2Abs(f.acc, VisibleSeries(s));
    c.s = s;
    c.sid = abs.id();
    c.prevShare = share;
    c.part = f.value[size_t(s)] / f.total;
    c.h = static_cast<int>(c.part * g.H);
    share += c.part;
    c.share = share;
    c.yb = static_cast<int>(y);
    c.yt = c.yb + c.h;
    outlineSection(f, g, c, gapShare);
    if (pass == 0) paintSection(f, g, c);
    c.flags = dataRecordOf(f.acc, abs).slice.wDataTextFlags;
    if (valueAndNameFit(f, g, c, floor)) {
      labelSection(f, g, c, pass, true, floor);
      labelSection(f, g, c, pass, false, floor);
    }
    y += c.h + f.gap;
  }
}

}  // namespace

namespace {

// A funnel's group title: its text, its font and the box it is drawn in.
struct GroupTitle {
  char text[KX_TEXT_SIZE] = {};
  FontInst* font = nullptr;
  Box box{};
  int16_t absGroup = 0;
};

// The width of a line of text about as long as every device draws it, in virtual units.
int faceWidth(DrawEnv* env, const FontInst& font, const char* text) {
  return saturate<int>(std::ceil(std::abs(dvfScaleWidth(env, faceLength(env, font, text)))));
}

// The width of the text's widest word by the nominal measure that every device breaks lines on, in virtual
// units.
int widestWord(DrawEnv* env, const FontInst& font, const char* text) {
  return saturate<int>(std::ceil(std::abs(dvfScaleWidth(env, nominalWidestWord(env, font, text) + 1))));
}

// Where the title of a funnel may stand across: within its cell, and within the funnel's own rectangle on
// each side where another funnel of the grid stands, whose cell the first one's overlaps.
struct TitleBounds {
  int left = -KX_VIRTUAL_MAX, right = KX_VIRTUAL_MAX;
};

// How far right the title may reach from the left of its cell: to the cell's right, short of a legend beside
// it, and short of the labels beside the funnel that stand at the title's heights, from its band down to the
// cell's foot.
int titleRoomRight(const Graph& graph, const Box& cell, std::span<const Box> besideLabels) {
  const int cellLeft = std::min(cell.left, cell.right), cellRight = std::max(cell.left, cell.right);
  int right = std::min(cellRight, rightOfRoom(graph, cellLeft, cell.top, cell.bottom));
  Box band = cell;
  ConstrainBox(&band, &graph.look.pie.rcTitleMargins);
  const int bandTop = std::max(band.top, band.bottom), foot = std::min(cell.top, cell.bottom);
  for (const Box& label : besideLabels)
    if (label.left > cellLeft && std::min(label.top, label.bottom) < bandTop &&
        std::max(label.top, label.bottom) > foot)
      right = std::min(right, label.left - kBesideGap);
  return right;
}

// A funnel's title as it is set: its text in its font, and the width of its widest word, which no line of it
// may be narrower than (0 without a font).
struct TitleText {
  const FontInst* font;
  const char* text;
  int widestWord;
};

// The room across that a title has: from `left` to `right`, which are its cell's own edges unless `bounded`.
struct TitleRoom {
  int left, right;
  bool bounded;
};

// Where a title stands across its cell: within `within`, its lines reaching `half` either side of the
// middle.
struct TitleSpan {
  Box within;
  int half;
};

// The title stands about the middle of its cell, no further to either side than its room reaches; in a
// bounded room whose part about the middle is narrower than the title's widest word, it takes the whole
// room, and where even that does not hold the word, it has no place.
std::optional<TitleSpan> titleSpan(const Box& cell, const TitleText& title, const TitleRoom& room) {
  const int middle = (cell.left + cell.right) / 2;
  const int half = std::min({std::abs(cell.right - cell.left) / 2, room.right - middle, middle - room.left});
  if (!title.font || !room.bounded || 2 * half >= title.widestWord) return TitleSpan{cell, half};
  if (room.right - room.left < title.widestWord) return std::nullopt;
  return TitleSpan{{saturate<int16_t>(room.left), cell.top, saturate<int16_t>(room.right), cell.bottom},
                   (room.right - room.left) / 2};
}

// The size of a title set within `room`: on one line, or, where `broken` or where it stands longer than the
// room, broken over lines no longer than it. `oneLine` is the height of a single line.
struct TitleSize {
  uint16_t w = 0, h = 0, oneLine = 0;
  bool wrapped = false;
};

TitleSize measureTitle(DrawEnv* env, const TitleText& title, uint16_t room, bool broken) {
  TitleSize size;
  Get2DTextSizeVirtual(env, title.font, title.text, kOneLineWidth, 0, &size.w, &size.h);
  size.oneLine = size.h;
  if (!title.font) return size;
  const FontInst& font = *title.font;
  // Whether the title breaks over lines is judged on the length that every device shares, about as long as
  // each sets the line: judged on each device's own, a title about as wide as its room broke on one device
  // and stood on one line on another, which then left out other labels of the grid than the first.
  size.wrapped = broken || faceWidth(env, font, title.text) > room;
  if (size.wrapped) Get2DTextSizeVirtual(env, title.font, title.text, room, 1, &size.w, &size.h);
  // Every device breaks the title's lines on the nominal measure that they share: a box as narrow as a raster
  // font on a small picture measures the text would break it there alone.
  const int32_t limit = size.wrapped ? std::abs(int32_t{vdScaleWidth(env, saturate<int16_t>(room))}) : 0;
  const NominalExtent nominal = nominalTextExtent(env, font, title.text, limit);
  size.w = std::max(size.w, saturate<uint16_t>(std::ceil(std::abs(dvfScaleWidth(env, nominal.width + 1)))));
  size.h = std::max(size.h, saturate<uint16_t>(std::ceil(std::abs(dvfScaleHeight(env, nominal.height)))));
  return size;
}

// The title's box, cut from `within` by the title margins and fitted to its size.
Box fitTitleBox(DrawEnv* env, const Graph& graph, const Box& cell, const FontInst* font, const Box& within,
                const TitleSize& size) {
  Box box = within;
  ConstrainBox(&box, &graph.look.pie.rcTitleMargins);
  Box firstLine = box;
  FitRectangleToText(font, &firstLine, size.w, size.oneLine);
  FitRectangleToText(font, &box, size.w, size.h);
  if (!size.wrapped) return box;
  // The first line stands where the title would stand on one line, and the others under it, down to the
  // foot of the cell, or of the picture a pixel clear of its edge where the cell reaches beyond it: the
  // lines do not rise over the funnel where the picture holds them. A funnel whose plot reaches down to the
  // picture's foot grows its cell past the picture.
  const int height = box.top - box.bottom;
  const int pictureFoot = -KX_VIRTUAL_MAX + static_cast<int>(std::ceil(std::abs(dvfScaleHeight(env, 1.0))));
  const int foot = std::max(std::min<int>(cell.top, cell.bottom), pictureFoot);
  const int top = std::max<int>(firstLine.top, foot + height);
  box.top = saturate<int16_t>(top);
  box.bottom = saturate<int16_t>(top - height);
  return box;
}

// Sets the title's box in its cell: answers whether the title has room there. A title set from the left of
// a bounded room still ends short of the legend: moved back as far as its room lets it, and where that does
// not do, broken over lines no longer than the room it then has, and again, or given way where that does not
// hold its widest word. Left to run on, "Call centre and field sales" at 800 by 600 stood on the legend's
// edge.
bool setTitleBox(PieDrawing& d, const Box& cell, const TitleText& title, const TitleRoom& room, Box& box) {
  const std::optional<TitleSpan> span = titleSpan(cell, title, room);
  if (!span) return false;
  for (int longest = 0;;) {
    const uint16_t width = saturate<uint16_t>(longest > 0 ? longest : 2 * std::max(span->half, 1));
    const TitleSize size = measureTitle(d.env, title, width, longest > 0);
    box = fitTitleBox(d.env, *d.graph, cell, title.font, span->within, size);
    if (!room.bounded || box.right <= room.right) return true;
    const int back = std::clamp(box.right - room.right, 0, std::max(box.left - room.left, 0));
    box.left = saturate<int16_t>(box.left - back);
    box.right = saturate<int16_t>(box.right - back);
    if (box.right <= room.right) return true;
    const int shorter = room.right - box.left;
    if (shorter < title.widestWord || (longest > 0 && shorter >= longest)) return false;
    longest = shorter;
  }
}

// Whether the box stands on the legend's rectangle, or less than a pixel off it.
bool onTheLegend(DrawEnv* env, const Graph& graph, const Box& box) {
  if (!legendShown(graph)) return false;
  Box near = graph.look.legend.boxLegend;
  xInsetBox(&near, saturate<int16_t>(-std::abs(int{dvScaleWidth(env, 1)})),
            saturate<int16_t>(-std::abs(int{dvScaleHeight(env, 1)})));
  return labelsCover(box, near);
}

bool groupTitleOf(PieDrawing& d, VisibleGroup group, const Box& cell, GroupTitle& title,
                  std::span<const Box> besideLabels = {}, TitleBounds bounds = {}) {
  Graph& graph = *d.graph;
  if (!graph.look.pie.bGroupTitle) return false;
  char(&text)[KX_TEXT_SIZE] = title.text;
  if (AccSetCurGroups(*d.accessor, group) != E00_OK ||
      AccGroupsItemAsString(*d.accessor, text, kItemLabel, GetGraphLCID(&graph)) != E00_OK)
    text[0] = '\0';
  text[KX_TEXT_SIZE - 1] = '\0';
  const int16_t absGroup = AccGroupsCon2Abs(*d.accessor, group).id();
  FontInst* font =
      FixupIfLabelWasHilitedM4(&graph, kPieGroupTitleId, -3, absGroup, &graph.look.fonts.fntGroupTitle);
  // The title stands about the middle of its cell and within it, within its own funnel's rectangle where
  // another funnel stands beside it, and short of a legend or of labels beside it: a title wider than that
  // is broken over lines that fit, as every device breaks it. Where a legend or the labels stand so near the
  // middle that its widest word would not fit about it, the title takes the room of its cell short of them,
  // and where even that does not hold the word, it gives way.
  // The title's room across: from the cell's left, or its own funnel's where another stands on its left,
  // to the cell's right short of a legend or labels beside it, or its own funnel's right where another
  // stands on its right.
  const int roomLeft = std::max<int>(std::min(cell.left, cell.right), bounds.left),
            cellRight = std::max(cell.left, cell.right);
  const int roomRight = std::min(titleRoomRight(graph, cell, besideLabels), bounds.right);
  const bool bounded = roomRight < cellRight || roomLeft > std::min(cell.left, cell.right);
  const TitleText set{font, text, font ? widestWord(d.env, *font, text) : 0};
  Box box{};
  if (!setTitleBox(d, cell, set, TitleRoom{roomLeft, roomRight, bounded}, box)) return false;
  // A title fitted to its text may reach past its cell, where no funnel stands beside it, but not onto the
  // legend: at 320 by 240 the title of a grid's last funnel, "Mecklenburg-Vorpommern", one word wider than
  // its cell, ran on over the legend's "Paying customers" beyond the empty cell beside it. Where the legend
  // stands to its right it is set short of the legend, and else, or where that leaves it no room, it gives
  // way.
  if (onTheLegend(d.env, graph, box)) {
    const int legendRight = rightOfRoom(graph, roomLeft, box.top, box.bottom);
    if (legendRight >= kPageRight) return false;
    if (!setTitleBox(d, cell, set, TitleRoom{roomLeft, legendRight, true}, box) ||
        onTheLegend(d.env, graph, box))
      return false;
  }
  FixupIfLabelWasMoved(&graph, kPieGroupTitleId, -3, absGroup, &box, font, d.env, text);
  title.font = font;
  title.box = box;
  title.absGroup = absGroup;
  return true;
}

// The cell that a funnel's title is set in: the funnel's rectangle widened by a tenth.
Box titleCell(const Rect& rect) {
  int16_t l = saturate<int16_t>(rect.left), t = saturate<int16_t>(rect.top),
          r = saturate<int16_t>(rect.right), b = saturate<int16_t>(rect.bottom);
  InsetBoxByFraction(&l, &t, &r, &b, -0.1);
  return {l, t, r, b};
}

KxResult drawGroupTitle(PieDrawing& d, GroupTitle& title) {
  LabelPlacement extra = titlePlacement(d.env, title.box, 1);
  return DrawLabel(d.env, title.font, &title.box, title.text, kPieGroupTitleId, -3, title.absGroup, &extra,
                   sizeof extra);
}

}  // namespace

KxResult DrawFunnelGroupTitle(PieDrawing& d, VisibleGroup group, int16_t top, int16_t left, int16_t bottom,
                              int16_t right) {
  GroupTitle title;
  if (!groupTitleOf(d, group, Box{left, top, right, bottom}, title)) return E00_OK;
  return drawGroupTitle(d, title);
}

namespace {

// Reads the funnel's values and looks: false where it has no section to draw.
bool readFunnel(Funnel& f, const Rect& rect) {
  f.n = AccSeriesCount(f.acc);
  f.gid = AccGroupsCon2Abs(f.acc, f.group).id();
  if (f.n < 1) return false;
  readValues(f);
  readLooks(f);
  if (f.total <= 0) return false;
  // Gaps never eat the whole height.
  FunnelGeometry probe = geometryOf(f, rect, f.gap);
  if (probe.H <= 0) {
    f.gap = 0;
    probe = geometryOf(f, rect, 0);
  }
  return probe.H > 0;
}

}  // namespace

int FunnelWidthCap(PieDrawing& d, const Rect& rect, VisibleGroup group, FunnelNeighbours neighbours) {
  Funnel f{d, *d.graph, *d.accessor, d.graph->look.pie, group};
  if (!readFunnel(f, rect)) return 0;
  f.roomRight = besideRoomRight(f, rect, neighbours);
  return widthForBesideLabels(f, rect);
}

KxResult DrawFunnel(PieDrawing& d, Rect& rect, VisibleGroup group, int widthCap,
                    FunnelNeighbours neighbours) {
  Funnel f{d, *d.graph, *d.accessor, d.graph->look.pie, group};
  if (!readFunnel(f, rect)) {
    const Box cell = titleCell(rect);
    rect = {cell.left, cell.top, cell.right, cell.bottom};
    return DrawFunnelGroupTitle(d, group, cell.top, cell.left, cell.bottom, cell.right);
  }
  f.roomRight = besideRoomRight(f, rect, neighbours);
  f.widthCap = widthCap > 0 ? widthCap : widthForBesideLabels(f, rect);
  drawSections(f, rect, 0);
  GroupTitle title;
  TitleBounds bounds;
  if (neighbours.left) bounds.left = rect.left;
  if (neighbours.right) bounds.right = rect.right;
  const bool titled = groupTitleOf(d, group, titleCell(rect), title, f.beside, bounds);
  const Box titleBand = titled ? ShownLabels::inked(d.env, title.box, title.text, title.font->size) : Box{};
  chooseSectionLabels(f, titled ? &titleBand : nullptr);
  drawSections(f, rect, 1);
  const Box cell = titleCell(rect);
  rect = {cell.left, cell.top, cell.right, cell.bottom};
  if (titled) drawGroupTitle(d, title);
  return E00_OK;
}

}  // namespace kx
