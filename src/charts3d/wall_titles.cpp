// The axis titles of a 3D scene, each in its fixed box of the page, and the turning of 16-bit points.
#include <cmath>

#include "charts3d/scene_stages.h"
#include "draw/label_placement.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/geometry/shapes.h"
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
    DrawAutoTruncatedLabel(&graph, &env, &graph.look.aWallLabel[plan.record].font, &box, text, plan.objectId,
                           KX_ALL, KX_ALL, &placement, sizeof placement);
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
