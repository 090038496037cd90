// Boxes placed inside boxes by margins in percent.
#include "kxsdk/box_constraints.h"

#include <algorithm>
#include <cmath>

#include "graph/margin_record.h"
#include "kxsdk/geometry.h"
#include "runtime/numeric.h"

// Turns percentage margins into new box edges or sizes, and back. The box functions overwrite the
// caller's box: they take its size first, work out shares or a centre in wider arithmetic, then
// narrow the edges to 16 bits. Heights count upwards, top minus bottom. A null box, size or margin
// pointer leaves everything as it was. No state is kept between calls.
static_assert(sizeof(MarginRecord) == 10);

namespace kx {
namespace {

// The percentage is divided first, so that 29 % of 100 units is 28: hosts lay boxes out by that rounding.
int16_t shareOf(int32_t percent, int32_t size) { return wrap16(truncate32(percent / 100.0 * size)); }

struct Extent {
  int32_t width, height;
  explicit Extent(const Box& box) : width(box.right - box.left), height(box.top - box.bottom) {}
};

// The fractions of the width and the height that the margins leave, and the centre of that area.
struct MarginArea {
  // The fractions must stay declared before the centre, whose initialisers read them. With left 0,
  // width 1000, left margin 10 and right margin 30, fx is 0.6 and cx is (0.3 + 0.1) * 1000 = 400,
  // the middle of 100 to 700.
  double fx, fy;
  int32_t cx, cy;
  MarginArea(const Box& box, const MarginRecord& m, Extent size)
      : fx((100 - m.right - m.left) / 100.0),
        fy((100 - m.top - m.bottom) / 100.0),
        cx(box.left + truncate32((fx / 2.0 + m.left / 100.0) * size.width)),
        cy(box.bottom + truncate32((fy / 2.0 + m.bottom / 100.0) * size.height)) {}
};

// Takes half sizes, so an odd size halved by the caller comes out one unit smaller: 25 gives 12
// each way, 24 in all.
void centreOn(Box& box, int32_t cx, int32_t cy, int32_t halfWidth, int32_t halfHeight) {
  box = {wrap16(cx - halfWidth), wrap16(cy + halfHeight), wrap16(cx + halfWidth), wrap16(cy - halfHeight)};
}

// The fractions of the first and the second size; mode 1 has the width first.
struct SizeFractions {
  double first, second;
  // Any mode other than 1 puts the height first.
  SizeFractions(const MarginRecord& m, uint32_t mode) {
    const double fx = 1.0 - (m.left + m.right) / 100.0;
    const double fy = 1.0 - (m.bottom + m.top) / 100.0;
    first = mode == 1 ? fx : fy;
    second = mode == 1 ? fy : fx;
  }
};

}  // namespace
}  // namespace kx

using namespace kx;

void ConstrainBox(Box* box, const MarginRecord* m) {
  if (!box || !m) return;
  // Measured before any edge moves, so that both margins of a direction are shares of the same
  // size.
  const Extent size(*box);
  box->left = wrap16(box->left + shareOf(m->left, size.width));
  box->right = wrap16(box->right - shareOf(m->right, size.width));
  box->top = wrap16(box->top - shareOf(m->top, size.height));
  box->bottom = wrap16(box->bottom + shareOf(m->bottom, size.height));
}

// The shares are of the box as passed in, not of the larger result: 100 to 900 with margins of 10
// grows by 80 each way, to 20 and 980.
void UnConstrainBox(Box* box, const MarginRecord* m) {
  if (!box || !m) return;
  const Extent size(*box);
  box->left = wrap16(box->left - shareOf(m->left, size.width));
  box->right = wrap16(box->right + shareOf(m->right, size.width));
  box->top = wrap16(box->top + shareOf(m->top, size.height));
  box->bottom = wrap16(box->bottom - shareOf(m->bottom, size.height));
}

// The ratio is height over width, in the box's own units. The largest such shape that fits is
// centred: in 1000 by 1000 without margins, ratio 2 gives 500 by 1000 and ratio 0.5 gives 1000 by
// 500.
void ConstrainBoxAspect(Box* box, const MarginRecord* m, double ratio) {
  if (!box || !m) return;
  const Extent size(*box);
  const MarginArea area(*box, *m, size);
  const int32_t availableWidth = truncate32(size.width * area.fx);
  const int32_t availableHeight = truncate32(size.height * area.fy);
  // Written as a negated test so that NaN lands here too, along with zero and negatives, before
  // the division below.
  if (!(ratio > 0) || !std::isfinite(ratio)) {  // No shape to keep: all the room the margins leave.
    centreOn(*box, area.cx, area.cy, availableWidth / 2, availableHeight / 2);
    return;
  }
  const int32_t widthFromHeight = truncate32(size.height * area.fy / ratio);
  const int32_t heightFromWidth = truncate32(size.width * area.fx * ratio);
  if (widthFromHeight < availableWidth)
    centreOn(*box, area.cx, area.cy, widthFromHeight / 2, availableHeight / 2);
  else
    centreOn(*box, area.cx, area.cy, availableWidth / 2, heightFromWidth / 2);
}

void ConstrainBoxSquare(Box* box, const MarginRecord* m) {
  if (!box || !m) return;
  const Extent size(*box);
  const MarginArea area(*box, *m, size);
  const int16_t halfWidth = wrap16(truncate32(size.width * area.fx / 2.0));
  const int16_t halfHeight = wrap16(truncate32(size.height * area.fy / 2.0));
  // Half the square's side, from the tighter direction.
  const int32_t side = std::min(halfWidth, halfHeight);
  centreOn(*box, wrap16(area.cx), wrap16(area.cy), side, side);
}

// The margins only shift the centre and never limit the side: left 20 and right 0 put it at 0.6 of
// the width.
void ConstrainBoxUniform(Box* box, const MarginRecord* m, int16_t side) {
  if (!box || !m) return;
  const Extent size(*box);
  const int16_t cx = wrap16(box->left + truncate32((0.5 + (m->left - m->right) / 200.0) * size.width));
  const int16_t cy = wrap16(box->bottom + truncate32((0.5 + (m->bottom - m->top) / 200.0) * size.height));
  centreOn(*box, cx, cy, side / 2, side / 2);
}

void ConstrainSizes(int16_t* first, int16_t* second, const MarginRecord* m, uint32_t mode) {
  if (!first || !second || !m) return;
  const SizeFractions f(*m, mode);
  *first = wrap16(truncate32(*first * f.first));
  *second = wrap16(truncate32(*second * f.second));
}

void kx::unConstrainSizes(double& first, double& second, const MarginRecord& m, uint32_t mode) {
  const SizeFractions f(m, mode);
  // Margins that leave nothing cannot be undone by division, so that size stays unchanged.
  if (f.first > 0) first = std::trunc(first / f.first);
  if (f.second > 0) second = std::trunc(second / f.second);
}

void UnConstrainSizes(int16_t* first, int16_t* second, const MarginRecord* m, uint32_t mode) {
  if (!first || !second || !m) return;
  double wide = *first, high = *second;
  unConstrainSizes(wide, high, *m, mode);
  *first = wrap16(truncate32(wide));
  *second = wrap16(truncate32(high));
}

double GetDeviceAspect(const DrawEnv* env) {
  if (!env) return 1.0;
  constexpr int16_t kProbe = 10000;
  const int16_t height = vdScaleHeight(env, kProbe);
  const int16_t width = vdScaleWidth(env, kProbe);
  // Guards the division; equal scales are assumed instead.
  if (width == 0 || height == 0) return 1.0;
  return static_cast<double>(height) / width;
}
