#include "axes/axis_titles.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "data/access/accessor.h"
#include "draw/generic/wrap.h"
#include "draw/nominal_text.h"
#include "graph/instances.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Titles are measured without a width limit worth the name.
constexpr int16_t kTitleWidthLimit = 32000;
// A title is kept this far inside the virtual page.
constexpr int kPageLimit = 16382;

int16_t to16(int value) { return saturate<int16_t>(value); }

// Fills the placement from a virtual box and anchor.
void placeOnDevice(DrawEnv* env, LabelPlacement* out, const Box& box, Point anchor, uint16_t wrap) {
  Rect deviceBox = toRect(box);
  vdRect(env, &deviceBox);
  vdPoint(env, &anchor);
  *out = labelPlacement(anchor, deviceBox, wrap);
}

}  // namespace

const AxisTitleRow kXTitle{&TitleLook::x, &TextFonts::xTitleFont, kItemXTitle, KX_OBJ_X_TITLE, nullptr, 0};
const AxisTitleRow kYTitles[4] = {
    {&TitleLook::y1, &TextFonts::y1TitleFont, kItemY1Title, KX_OBJ_Y1_TITLE, &Look::axisY1, 0},
    {&TitleLook::y2, &TextFonts::y2TitleFont, kItemY2Title, KX_OBJ_Y2_TITLE, &Look::axisY2, KX_DUAL_Y2},
    {&TitleLook::y3, &TextFonts::y3TitleFont, kItemY3Title, KX_OBJ_Y3_TITLE, &Look::axisY3, KX_DUAL_Y3},
    {&TitleLook::y4, &TextFonts::y4TitleFont, kItemY4Title, KX_OBJ_Y4_TITLE, &Look::axisY4, KX_DUAL_Y4},
};

bool axisTitleShown(const Graph& graph, const AxisTitleRow& row) {
  const Look& look = graph.look;
  // The bipolar word alone puts a split plot's second band on Y2, as the absolute split bars have it: its
  // title is drawn where the layout gave it room.
  const bool inUse = (look.type.bDualAxes & row.dualBit) != 0 ||
                     (row.dualBit == KX_DUAL_Y2 && look.type.bipolar != 0) ||
                     Is2DStockGraph(look.type.nGraphType);
  if (row.dualBit && !inUse) return false;
  return (look.titles.*row.place).show != 0;
}

bool standsAtAxisTop(const Graph& graph, const AxisTitleRow& row) {
  return row.axis && (graph.look.*row.axis).titleAtTop && GetGraphOrientation(&graph) == 1;
}

int16_t virtualWidthOf(DrawEnv* env, int32_t width) {
  return wrap16(std::abs(dvScaleWidth(env, to16(width))));
}
int16_t virtualHeightOf(DrawEnv* env, int32_t height) {
  return wrap16(std::abs(dvScaleHeight(env, to16(height))));
}

int shiftOntoTitlePage(int low, int high) {
  if (low < -kPageLimit) return -kPageLimit - low;
  if (high > kPageLimit) return kPageLimit - high;
  return 0;
}

namespace {

// The length (device units) within which a turned title's lines keep: its box's width, or the frame's height
// where that is longer.
int32_t turnedTitleLineLength(DrawEnv* env, const Graph& graph, const Box& box) {
  const Box& frame = graph.look.boxPlotFrame;
  return std::max(std::abs(int32_t{vdScaleWidth(env, to16(int32_t{box.right} - box.left))}),
                  TurnedTitleLength(env, int32_t{frame.top} - frame.bottom));
}

}  // namespace

void PlaceAxisTitle(DrawEnv* env, Graph* graph, const FontInst* font, Box* box, const char* text,
                    const int32_t offset[2], LabelPlacement* out) {
  SetFont(env, font, 0, 0);
  const Box& frame = graph->look.boxPlotFrame;
  const bool turned = isQuarterTurned(*font);
  const int32_t given = int32_t{box->right} - box->left;
  const int32_t length = turned ? turnedTitleLineLength(env, *graph, *box) : 0;
  // A title on one line is not wrapped, so that no device's own measure breaks it.
  const bool broken = turned && !staysOnOneLine(env, *font, text, length);
  const uint16_t wrap = broken || (font->orientation & KX_TEXT_STACKED) ? 1 : 0;
  int32_t deviceWidth = 0, deviceHeight = 0;
  const int32_t limit = broken ? length : wrap16(std::abs(vdScaleWidth(env, kTitleWidthLimit)));
  Get2DTextSize(env, font, text, static_cast<uint32_t>(limit), wrap, &deviceWidth, &deviceHeight);
  const int w = virtualWidthOf(env, deviceWidth) + 1, h = virtualHeightOf(env, deviceHeight) + 1;
  const int left = frame.left + offset[0], top = frame.top + offset[1];
  *box = {to16(left), to16(top), to16(left + w), to16(top - h)};

  // Only the placement moves back onto the page; the stored box keeps the title where the host put it.
  int l = box->left, t = box->top, r = box->right, b = box->bottom;
  if (turned) {
    // Its length runs along the axis; across, it is centred where the layout measured it to stand, on every
    // device alike.
    const int across = TurnedTitleRun(env, font, text, length) / 2 - w / 2;
    l += across, r += across;
    const int cx = l + w / 2, cy = t - h / 2;
    int dy = 0, dx = 0;
    if (cy - w / 2 < -kPageLimit)
      dy = -kPageLimit - (cy - w / 2);
    else if (cy + w / 2 > kPageLimit)
      dy = kPageLimit - (cy + w / 2);
    if (cx + h / 2 > kPageLimit) dx = kPageLimit - (cx + h / 2);
    l += dx, r += dx, t += dy, b += dy;
  } else {
    const int dy = shiftOntoTitlePage(std::min(t, b), std::max(t, b));
    const int dx = shiftOntoTitlePage(std::min(l, r), std::max(l, r));
    l += dx, r += dx, t += dy, b += dy;
  }
  const Box moved{to16(l), to16(t), to16(r), to16(b)};
  placeOnDevice(env, out, moved, {l + w / 2, t - h / 2}, wrap);
  // A turned title's box keeps the length its lines were broken within, so that the next drawing, on this
  // device or another, breaks them at the same length rather than at the width the text took here.
  if (turned && given > w) box->right = to16(left + given);
}

std::optional<int32_t> titleEdgeBeyond(DrawEnv* env, GraphPtr graph, DataAccessor* acc, int16_t side,
                                       bool vertical, const Rect& band, int32_t near) {
  if (!acc) return std::nullopt;
  const bool low = side == 0;
  std::optional<int32_t> edge;
  char text[KX_TEXT_SIZE];
  for (const AxisTitleRow* row : {&kXTitle, &kYTitles[0], &kYTitles[1], &kYTitles[2], &kYTitles[3]}) {
    if (!axisTitleShown(*graph, *row) || standsAtAxisTop(*graph, *row)) continue;
    text[0] = '\0';
    if (AccSummaryItemAsString(*acc, text, row->text, GetGraphLCID(graph)) != E00_OK || !text[0]) continue;
    const TitlePlace& place = graph->look.titles.*row->place;
    const FontInst& font = graph->look.fonts.*row->font;
    Box box = place.box;
    const int32_t offset[2] = {place.offsetX, place.offsetY};
    LabelPlacement placed{};
    PlaceAxisTitle(env, graph, &font, &box, text, offset, &placed);
    // A title turned by a quarter stands about its anchor across its lines' height by the measure that every
    // device shares, so that every device leaves the labels beside it the same room. Taken as high as each
    // device sets its lines, a pixel more on the raster devices at some sizes, "Depot or service point" at
    // 320 by 240 left "Plant Süd, assembly hall" a pixel less room there, which broke it over two lines on
    // the bitmap and cairo and kept it on one in the SVG.
    Rect ink = placed.box;
    if (isQuarterTurned(font)) {
      const int32_t length = turnedTitleLineLength(env, *graph, place.box);
      const int32_t lines =
          nominalTextExtent(env, font, text, staysOnOneLine(env, font, text, length) ? 0 : length).height;
      const int32_t across = lines / 2, along = (ink.right - ink.left) / 2;
      ink = {placed.anchor.x - across, placed.anchor.y - along, placed.anchor.x + across,
             placed.anchor.y + along};
    }
    const int32_t middle = vertical ? (ink.left + ink.right) / 2 : (ink.top + ink.bottom) / 2;
    const bool level = vertical ? ink.top < band.bottom && band.top < ink.bottom
                                : ink.left < band.right && band.left < ink.right;
    const bool beyond = low == vertical ? middle < near : middle > near;
    if (!level || !beyond) continue;
    const int32_t facing = vertical ? (low ? ink.right : ink.left) : (low ? ink.top : ink.bottom);
    // The nearest: the one furthest right of those on the left, and so on.
    if (!edge || (vertical == low ? facing > *edge : facing < *edge)) edge = facing;
  }
  return edge;
}

int32_t TurnedTitleLength(DrawEnv* env, int32_t height) {
  return std::max(1, std::abs(int32_t{vdScaleHeight(env, to16(height))}));
}

int32_t TurnedTitleRun(DrawEnv* env, const FontInst* font, const char* text, int32_t length) {
  return virtualWidthOf(env, nominalTextExtent(env, *font, text, length).width) + 1;
}

void PlaceAxisTitleAtAxisTop(DrawEnv* env, Graph* graph, const AxisRecord* axis, const FontInst* font,
                             LabelPlacement* out, const Box* area) {
  (void)graph;
  *out = {};
  SetFont(env, font, 0, 0);
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, font, "WWW", kTitleWidthLimit, 0, &w, &h);
  const int y = to16(static_cast<int>((area->top - area->bottom) * axis->bandEnd / 100.0)) + area->bottom;
  const Box box{area->left, to16(y), area->right, to16(y - static_cast<int>(h * 1.05))};
  placeOnDevice(env, out, box, {area->left + w / 2, y - h / 2}, 0);
}

}  // namespace kx
