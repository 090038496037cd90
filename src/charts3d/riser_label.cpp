// The data text of a 3D riser: its value, formatted and placed over a corner of the riser's column box.
#include "charts3d/auto_fit.h"
#include "charts3d/objects.h"
#include "charts3d/transform.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"

namespace kx {
namespace {

constexpr Result kNoAnchor = 795;
constexpr uint16_t kTextWidthLimit = 32000;
constexpr int16_t kAboveAnchor = 100;  // virtual units between the anchor and the text
// Zero-based vertex numbers into the object's pView, so using them takes at least eight and four
// vertices.
constexpr uint16_t kFirstCornerOfTop = 7, kFirstGroupCorner = 3;
// Passed in place of a group index when looking up a font that holds for the whole series.
constexpr int16_t kSeriesWideLabel = -4;

enum class Anchor { highest, corner7, corner7or3, none };

Anchor anchorOf(uint16_t type) {
  switch (type) {
    case KX_TYPE_3D_BARS:
    case KX_TYPE_3D_CUBE:
    case KX_TYPE_3D_CUT_CORNER:
    case KX_TYPE_3D_DIAMOND:
    case KX_TYPE_3D_OCTAGON:
    case KX_TYPE_3D_PYRAMID:
    case KX_TYPE_3D_SQUARE:
    case KX_TYPE_3D_FACETED_FLOAT:
    case KX_TYPE_3D_FACETED_RISER: return Anchor::highest;
    case KX_TYPE_3D_COLUMN_AREA:
    case KX_TYPE_3D_COLUMN_LINE:
    case KX_TYPE_3D_COLUMN_STEP:
    case KX_TYPE_3D_XY_COLUMN_LINE: return Anchor::corner7;
    case KX_TYPE_3D_ROW_AREA:
    case KX_TYPE_3D_ROW_LINE:
    case KX_TYPE_3D_ROW_STEP:
    case KX_TYPE_3D_XY_ROW_LINE: return Anchor::corner7or3;
    default: return Anchor::none;
  }
}

// Reads pView, so the object must have been transformed first and the vertex must be below
// nVertices.
Point16 projected(Graph& graph, const Object3D& object, uint16_t vertex) {
  return projectedPoint(graph, object.pView[vertex]);
}

}  // namespace

Result Get3DRiserLabelBox(Graph& graph, Object3D& object, Box& box, int32_t width, int32_t height) {
  // Cleared before any early return, so a caller that gets 795 holds an all-zero box and not stale
  // coordinates.
  box = {};
  Transform3DObject(graph, object);
  Point16 anchor{};
  switch (anchorOf(graph.look.type.nGraphType)) {
    case Anchor::highest:
      if (object.nVertices == 0) return kNoAnchor;
      anchor = projected(graph, object, 0);
      // Larger y is higher here. The comparison is strict, so among vertices of equal height the
      // lowest-numbered one stays the anchor.
      for (uint16_t v = 1; v < object.nVertices; ++v)
        if (const Point16 p = projected(graph, object, v); p.y > anchor.y) anchor = p;
      break;
    case Anchor::corner7:
    case Anchor::corner7or3: {
      // Only the row types switch corners, and only in group 0: there the text hangs on corner 3,
      // in every later group on corner 7.
      const bool groupStart =
          anchorOf(graph.look.type.nGraphType) == Anchor::corner7or3 && object.nGroup == 0;
      const uint16_t corner = groupStart ? kFirstGroupCorner : kFirstCornerOfTop;
      if (corner >= object.nVertices) return kNoAnchor;
      anchor = projected(graph, object, corner);
      break;
    }
    case Anchor::none: return kNoAnchor;
  }
  // Integer halving makes the box one unit narrower than an odd width: width 101 around x 1000
  // gives 950 to 1050.
  const auto halfWidth = width / 2;
  box.left = truncate16(anchor.x - halfWidth);
  box.right = truncate16(anchor.x + halfWidth);
  box.bottom = truncate16(anchor.y + kAboveAnchor);
  // Built on the finished bottom, so the gap carries over: anchor y 2000 and height 300 give
  // bottom 2100 and top 2400.
  box.top = truncate16(int32_t{box.bottom} + height);
  return E00_OK;
}

// Takes ownership of the object, which is freed whether or not a label results; null is accepted
// and does nothing. The value is in data units, not axis units: on a logarithmic axis
// Draw3DRiserDataText turns a position of 2 back into 100 before calling.
Result Draw3DRiserLabel(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object, double value) {
  if (!object) return E00_OK;
  Object3D& o = *object;
  Transform3DObject(graph, o);
  if (Categorize3DObject(o.nObjectID) == 2) {
    // Formats, highlights and moves are kept by the lines of the data, as the riser's faces are identified.
    const int16_t series = AccSeriesCon2Abs(acc, VisibleSeries(o.nSeries)).id();
    const int16_t group = AccGroupsCon2Abs(acc, VisibleGroup(o.nGroup)).id();
    AxisDataRecord& data = graph.dataLook.dataY1;
    uint16_t code = data.nDataTextFormat;
    AdvFormatStruct* format = &data.fmtDataText;
    // Each step starts from the format and code the previous one left, so the cell's highlight is
    // applied last and overrides the series' format, which overrides the axis default.
    format = FixupIfDataTextIsSeriesDependent(&graph, KX_OBJ_DATA3D_LABEL, series, group, format, &code);
    format = FixupIfDataTextFormatWasHilited(&graph, KX_OBJ_DATA3D_LABEL, series, group, format, &code);
    char text[KX_TEXT_SIZE] = "";
    FormatLabelValue(&graph, value, text, sizeof text, code, code, format, KX_OBJ_DATA3D_LABEL, series, group,
                     static_cast<uint32_t>(-3), const_cast<GraphDataInfo*>(&hostOf(acc)), nullptr);
    FontInst* plain = &graph.look.fonts.fntDataText;
    // The series-wide font is looked up first and serves as the fallback for the cell's own, so
    // the more specific one wins.
    FontInst* font = FixupIfLabelWasHilited(&graph, KX_OBJ_DATA3D_LABEL, series, kSeriesWideLabel, plain);
    font = FixupIfLabelWasHilited(&graph, KX_OBJ_DATA3D_LABEL, series, group, font);
    uint16_t width = 0, height = 0;
    // Measured only once the font is settled, since the box takes its size from this.
    Get2DTextSizeVirtual(&env, font, text, kTextWidthLimit, 1, &width, &height);
    Box box{};
    Get3DRiserLabelBox(graph, o, box, width, height);
    // Comes before the branch below so that measuring and drawing both work with the same, already
    // adjusted box.
    FixupIfLabelWasMoved(&graph, KX_OBJ_DATA3D_LABEL, series, group, &box, plain, &env, text);
    if (IsAutoFitMeasuring(graph)) {
      // While measuring, the label only widens the measured box.
      AutoFitRecord& fit = *graph.work.pAutoFit;
      // Two opposite corners are enough to take in the whole rectangle.
      GrowAutoFitBounds(fit, box.left, box.bottom);
      GrowAutoFitBounds(fit, box.right, box.top);
    } else {
      DrawLabel(&env, font, &box, text, KX_OBJ_DATA3D_LABEL, series, group, nullptr, 0);
    }
  }
  // Outside the category test, so an object that gets no label is given back too; neither object
  // nor o may be used after this.
  Free3DObject(object);
  return E00_OK;
}

}  // namespace kx
