// The quality axis: a bar of zones beside a value axis, with its limit lines, labels and frame bands.
//
// Values in a quality object are in axis units (exponents on a logarithmic axis), except the explicit and the
// outer limits, which are data values: a logarithmic axis maps their logarithm, and one of 0 or less lies off
// its scale.
#pragma once

#include <cstdint>
#include <optional>

#include "axes/scale_labels.h"
#include "graph/axis_record.h"
#include "graph/families/quality.h"
#include "kxsdk/accessor.h"
#include "kxsdk/axes.h"
#include "kxsdk/format.h"

namespace kx {

struct Graph;

// The quality object of an axis, found by its object id: Y1's, Y2's, or else X's.
QualityAxis qualityAxisOf(const AxisRecord& axis);
AxisQuality& qualityOf(Graph& graph, const AxisRecord& axis);
bool isLogQualityAxis(const Graph& graph, const AxisRecord& axis);

enum class QualityLimit { lower, upper, lowerOuter, upperOuter };

// Stores the axis ends as the quality range while both range values are 0, and the computed value of each
// limit that is on and not explicit, so that bar, bands and labels read the range and limits of this drawing.
void settleQualityDefaults(AxisQuality& quality, const AxisRecord& axis);

// A limit in axis units, or nothing when it cannot lie on a logarithmic scale. Its on word is not read.
std::optional<double> qualityLimitValue(const AxisQuality& quality, QualityLimit limit, bool log);

// The position of a value in axis units along `length`, or nothing when the axis answers it off the scale.
std::optional<int16_t> qualityPosition(const AxisRecord& axis, double value, double length);

// The position of a limit that is on, settled and on the scale; nothing otherwise.
std::optional<int16_t> qualityLimitPosition(const Graph& graph, const AxisRecord& axis,
                                            const AxisQuality& quality, QualityLimit limit, double length);

// Entry (zone mod 5) * 3 + axis of the bar-zone ids (table 0) or of the frame-band ids (any other table).
uint16_t GetQualityZoneObjectID(const AxisRecord* axis, int16_t zone, uint16_t table);

// Settles the lower (lower nonzero) or upper limit and answers 1 when it lies on the scale, else 0; with
// outValue, stores its position plus base and its value in axis units.
uint16_t GetQualityLimitPos(GraphPtr graph, AxisRecord* axis, AxisQuality* quality, uint16_t lower,
                            double length, int16_t base, int16_t* outPos, double* outValue);

// Gives the area a two-colour gradient between two blends of from's and to's colours (mode 0 to 5), running
// along a vertical bar (orientation 1) or a horizontal one. Without memory the area keeps its plain colour.
void SetQualityZoneGradient(AreaInst* target, const AreaInst* from, const AreaInst* to, int16_t mode,
                            int32_t orientation);

// A line across the plot frame at `position` for limit `group` (0 lower, 1 centre, 2 upper).
KxResult DrawQualityLimitLine(DrawEnv* env, GraphPtr graph, int32_t orientation, AxisRecord* axis,
                              int16_t position, uint16_t group);

// The labels of a limits-only axis: its ends, the quality range and the limits. `length` is the axis's; the
// frame box gives it when it is not positive. Null when memory runs out.
ScaleLabels* BuildQualityScaleLabels(GraphPtr graph, DataAccessor* accessor, AxisRecord* axis, double length,
                                     uint16_t logFlag, uint16_t formatCode, const AdvFormatStruct* format,
                                     int32_t orientation);

// ---- The labels of the bar's zones and of the frame bands ----

// Draw the label of a zone of the bar (left, right, top, bottom, its ends at the range values); onA and onB
// tell whether the lower and upper limit are drawn, at pA and pB. Answer 0 when nothing is drawn.
KxResult DrawQualityZone0Label(DrawEnv* env, GraphPtr graph, int32_t orientation, uint16_t side,
                               AxisRecord* axis, AxisQuality* quality, int16_t left, int16_t right,
                               int16_t top, int16_t bottom, int16_t pA, int16_t pB, uint16_t onA,
                               uint16_t onB);
KxResult DrawQualityZone1Label(DrawEnv* env, GraphPtr graph, int32_t orientation, uint16_t side,
                               AxisRecord* axis, AxisQuality* quality, int16_t left, int16_t right,
                               int16_t top, int16_t bottom, int16_t pA, int16_t pB, uint16_t onA,
                               uint16_t onB);
KxResult DrawQualityZone2Label(DrawEnv* env, GraphPtr graph, int32_t orientation, uint16_t side,
                               AxisRecord* axis, AxisQuality* quality, int16_t left, int16_t right,
                               int16_t top, int16_t bottom, int16_t pA, int16_t pB, uint16_t onA,
                               uint16_t onB);

// Draw a label centred on y between x0 and x1, or on x between y0 (top) and y1 (bottom), across by the side
// mode: 1 towards the plot, 2 away from it, else in the middle.
KxResult DrawQualityLabelAtY(DrawEnv* env, GraphPtr graph, uint16_t side, FontInst* font, int16_t y,
                             int16_t x0, int16_t x1, uint16_t objectId, uint16_t series, int16_t sideMode,
                             const char* text);
KxResult DrawQualityLabelAtX(DrawEnv* env, GraphPtr graph, uint16_t side, FontInst* font, int16_t x,
                             int16_t y0, int16_t y1, uint16_t objectId, uint16_t series, int16_t sideMode,
                             const char* text);

// The centre of a label just inside a bar end (past an arrow head when `arrow`) or just beyond it, for a
// horizontal bar (X) or a vertical one (Y). reverse 0 goes up or right from the end.
int32_t QualityLabelInsideX(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text,
                            int16_t arrow, int16_t arrowLength);
int32_t QualityLabelInsideY(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text,
                            int16_t arrow, int16_t arrowLength);
int32_t QualityLabelOutsideX(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text);
int32_t QualityLabelOutsideY(DrawEnv* env, uint16_t reverse, int16_t end, FontInst* font, const char* text);

}  // namespace kx
