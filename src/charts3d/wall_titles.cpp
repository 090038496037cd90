// The axis titles of a 3D scene, each in its fixed box of the page, and the turning of 16-bit points.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "charts3d/scene_stages.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/geometry/shapes.h"
#include "runtime/label_permissions.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The summary items that give the titles' texts, and those of a 3D scatter chart.
struct TitlePlan {
  WallLabel record;
  int box;  // of View3D::aTitleBox3D
  uint16_t objectId;
  uint16_t item, scatterItem;
};
// In the order they are drawn.
constexpr TitlePlan kTitles[] = {
    {kGroupWallTitle, 0, KX_OBJ_AXIS3D_Z_TITLE, kItemGroupsTitle, kItemScatterWallTitle},
    {kSeriesWallTitle, 1, KX_OBJ_AXIS3D_X_TITLE, kItemSeriesTitle, kItemXTitle},
    {kRightValueWallTitle, 3, KX_OBJ_AXIS3D_Y_RIGHT_TITLE, kItemY1Title, kItemY1Title},
    {kLeftValueWallTitle, 2, KX_OBJ_AXIS3D_Y_LEFT_TITLE, kItemY1Title, kItemY1Title},
};

// The text of the title, empty when the record is hidden or the title has none.
bool titleText(Graph& graph, DataAccessor& acc, const TitlePlan& plan, char (&text)[KX_TEXT_SIZE]) {
  text[0] = '\0';
  if (!graph.look.aWallLabel[plan.record].bShow) return false;
  AccSummaryItemAsString(acc, text, IsScatterGraph(&graph) ? plan.scatterItem : plan.item,
                         GetGraphLCID(&graph));
  return text[0] != '\0';
}

// Whether a cut text keeps a letter or a digit before its suffix.
bool tellsSomething(const char* cut, const char* suffix) {
  const size_t length = std::strlen(cut), end = std::strlen(suffix);
  const size_t kept = length >= end && std::strcmp(cut + length - end, suffix) == 0 ? length - end : length;
  return std::any_of(cut, cut + kept,
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); });
}

// The words that a title writes in its box, judged by the measure every device shares, so that every device
// writes the same ones: each judged by its own measure of the text, and a title set larger after the layout
// made its box read "N..." in the SVG at 1600 by 1200 where the bitmap and cairo drew nothing. The whole text
// where its lines keep within the box, else its longest cut that does, with the graph's suffix; nothing where
// no cut keeps a letter or a digit, but for a text no longer than a letter and the suffix.
void cutToBox(const DrawEnv& env, Graph& graph, const FontInst& font, const Rect& room, char* text) {
  if (!groupLabelPermissions().truncate) return;
  const int32_t width = std::abs(room.right - room.left), height = std::abs(room.top - room.bottom);
  // On the lines that every device breaks it into at the box's width, each as long as the faces draw it. A
  // room lower than a line, as a title's set larger after the layout made its box, holds one line by its
  // width.
  const bool lowerThanALine = nominalTextExtent(&env, font, "W").height > height;
  const auto fits = [&](const char* label) {
    if (!lowerThanALine && nominalTextExtent(&env, font, label, width).height > height) return false;
    const NominalLines lines = nominalLabelLines(&env, font, label, width, 1);
    if (lowerThanALine && lines.count > 1) return false;
    for (uint32_t i = 0; i < lines.count; ++i) {
      const std::string line(label + lines.line[i].offset, lines.line[i].length);
      if (faceLength(&env, font, line.c_str()) > width) return false;
    }
    return true;
  };
  if (fits(text)) return;
  char suffix[16] = {};
  uint16_t unusedLength = 0;
  GetGroupLabelTruncation(&graph, &unusedLength, suffix);
  const size_t length = strnlen(text, KX_TEXT_SIZE - 1);
  // The cut after n characters; a cut moves out of a number, so a longer n may keep no more.
  char trial[KX_TEXT_SIZE];
  int kept = 0;
  for (size_t n = 1; n < length; ++n) {
    std::memcpy(trial, text, length + 1);
    TruncateString(static_cast<uint16_t>(n), trial, suffix);
    if (fits(trial)) kept = static_cast<int>(n);
  }
  if (kept == 0) {
    if (length > 1 + std::strlen(suffix)) text[0] = '\0';
    return;
  }
  TruncateString(static_cast<uint16_t>(kept), text, suffix);
  if (!tellsSomething(text, suffix)) text[0] = '\0';
}

}  // namespace

Result Draw3DWallTitles(DrawEnv& env, Graph& graph, DataAccessor& acc) {
  for (const TitlePlan& plan : kTitles) {
    char text[KX_TEXT_SIZE];
    if (!titleText(graph, acc, plan, text)) continue;
    const Box& box = graph.look.view3D.aTitleBox3D[plan.box];
    if (holdsNothing(box)) continue;
    Rect device{box.left, box.top, box.right, box.bottom};
    vdRect(&env, &device);
    LabelPlacement placement{{device.left, device.top}, device, 1, 0};
    const FontInst& font = graph.look.aWallLabel[plan.record].font;
    cutToBox(env, graph, font, device, text);
    if (text[0] != '\0')
      DrawLabel(&env, &font, &box, text, plan.objectId, KX_ALL, KX_ALL, &placement, sizeof placement);
  }
  return E00_OK;
}

void Keep3DWallTitleBoxes(Graph& graph, DataAccessor& acc, ShownLabels& shown) {
  for (const TitlePlan& plan : kTitles) {
    char text[KX_TEXT_SIZE];
    const Box& box = graph.look.view3D.aTitleBox3D[plan.box];
    if (titleText(graph, acc, plan, text) && !holdsNothing(box)) shown.keep(box);
  }
}

}  // namespace kx

using namespace kx;

void RotatePoint(Point16* point, const Point16* centre, double sine, double cosine) {
  if (!point || !centre) return;
  const double dx = double(point->x) - centre->x, dy = double(point->y) - centre->y;
  point->x = truncate16(dx * cosine + dy * sine + centre->x);
  point->y = truncate16(-dx * sine + dy * cosine + centre->y);
}

void RotatePoly(Point16* points, const Point16* centre, double sine, double cosine) {
  if (!points) return;
  for (int i = 0; i < 4; ++i) RotatePoint(&points[i], centre, sine, cosine);
}
