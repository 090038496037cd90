// The coefficients that a polynomial trend label shows, read back.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace kx::test {

// The coefficients of a polynomial label "y = a0 + a1x^1 + a2x^2 ...", lowest power first; none when the
// label has no formula.
inline std::vector<double> polynomialTerms(const std::string& label) {
  std::vector<double> terms;
  const size_t equals = label.find(" = ");
  if (equals == std::string::npos) return terms;
  const std::string body = label.substr(equals + 3);
  for (size_t from = 0; from <= body.size();) {
    const size_t end = std::min(body.find(" + ", from), body.size());
    terms.push_back(std::strtod(body.substr(from, end - from).c_str(), nullptr));
    from = end + 3;
  }
  return terms;
}

}  // namespace kx::test
