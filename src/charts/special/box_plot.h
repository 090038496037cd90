// The statistics of a box plot's group, which its table shows.
#pragma once

#include <cstdint>

#include "runtime/memory.h"

namespace kx {

struct GroupStatistics {
  double q1 = 0, median = 0, q3 = 0;
  double lowWhisker = 0;   // The smallest value not below Q1 - 1.5 IQR.
  double highWhisker = 0;  // The largest value not above Q3 + 1.5 IQR.
  double iqr = 0, mean = 0;
  uint16_t count = 0;
};

// Of the values x, which it sorts. No values give a record of zeros.
GroupStatistics ComputeGroupStatistics(Vector<double>& x);

}  // namespace kx
