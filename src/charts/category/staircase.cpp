#include "charts/category/staircase.h"

#include "charts/category/category_series.h"

namespace kx {

size_t buildStaircase(std::span<const Point2D> run, bool categoriesAlongX, Point2D* out) {
  const size_t k = run.size();
  if (k < 2) return 0;
  // along: the category direction; across: the value direction.
  auto along = [&](Point2D p) -> int32_t { return categoriesAlongX ? p.x : p.y; };
  auto across = [&](Point2D p) -> int32_t { return categoriesAlongX ? p.y : p.x; };
  auto make = [&](int32_t a, int32_t v) {
    const int16_t a16 = clampCoord(a), v16 = clampCoord(v);
    return categoriesAlongX ? Point2D{a16, v16} : Point2D{v16, a16};
  };
  // Signed, so that a tread holds its point whichever way the groups advance.
  const int32_t h = (along(run[1]) - along(run[0])) / 2;
  size_t j = 0;
  for (size_t i = 1; i < k; ++i) {
    out[j] = make(along(run[i - 1]) - h, across(run[i - 1]));
    out[j + 1] = make(along(run[i]) - h, across(run[i - 1]));
    out[j + 2] = make(along(run[i]) - h, across(run[i]));
    j += 2;
  }
  out[j + 1] = make(along(run[k - 1]) + h, across(run[k - 1]));
  return j + 2;
}

}  // namespace kx
