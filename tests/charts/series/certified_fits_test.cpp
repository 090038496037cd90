// Polynomial trend lines of scatter charts over the reference sets of linear regression with certified
// results: Norris (a line), Pontius (a quadratic), Filip (tenth order) and Wampler 1 to 5 (fifth order).
// The test first solves the normal equations of the data as typed here exactly, in whole numbers of any
// size, and checks that the exact fit gives the published coefficients and residual standard deviation:
// that proves the typing. It then reads each chart's coefficients from its trend label and holds them to
// the exact fit.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/series/trend_terms.h"

namespace kx::test {
namespace {

// A whole number of any size: its sign and its magnitude in 32-bit limbs, lowest first, with no zero limb
// on top. Zero has no limbs and is not negative.
class Whole {
 public:
  Whole() = default;
  explicit Whole(int64_t value) : negative_(value < 0) {
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    for (; magnitude != 0; magnitude >>= 32) limbs_.push_back(static_cast<uint32_t>(magnitude));
  }

  bool isZero() const { return limbs_.empty(); }

  friend Whole operator+(const Whole& a, const Whole& b) { return sum(a, b, b.negative_); }
  friend Whole operator-(const Whole& a, const Whole& b) { return sum(a, b, !b.negative_); }
  friend Whole operator*(const Whole& a, const Whole& b) {
    Whole product;
    if (a.isZero() || b.isZero()) return product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
      uint64_t carry = 0;
      for (size_t j = 0; j < b.limbs_.size(); ++j) {
        const uint64_t t = uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
        product.limbs_[i + j] = static_cast<uint32_t>(t);
        carry = t >> 32;
      }
      product.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
    }
    product.negative_ = a.negative_ != b.negative_;
    product.trim();
    return product;
  }

  // a / b for a b that divides a, found from the lowest limb up (b is made odd first, and an odd limb has
  // an inverse modulo 2^32). `exact` turns false when b does not divide a.
  static Whole quotient(const Whole& a, const Whole& b, bool& exact) {
    Whole q;
    exact = !b.isZero();
    if (!exact || a.isZero()) return q;
    std::vector<uint32_t> rest = a.limbs_, divisor = b.limbs_;
    const size_t twos = b.trailingZeroBits();
    if (a.trailingZeroBits() < twos) {
      exact = false;
      return q;
    }
    shiftRight(rest, twos);
    shiftRight(divisor, twos);
    if (rest.size() < divisor.size()) {
      exact = false;
      return q;
    }
    uint32_t inverse = divisor[0];  // Newton's steps double the bits that are right: 3, 6, 12, 24, 48
    for (int step = 0; step < 4; ++step) inverse *= 2 - divisor[0] * inverse;
    q.limbs_.assign(rest.size() - divisor.size() + 1, 0);
    for (size_t i = 0; i < q.limbs_.size(); ++i) {
      const uint32_t digit = rest[i] * inverse;
      q.limbs_[i] = digit;
      uint64_t carry = 0, borrow = 0;
      size_t k = i;
      for (size_t j = 0; j < divisor.size(); ++j, ++k) {
        const uint64_t product = uint64_t{digit} * divisor[j] + carry;
        carry = product >> 32;
        const uint64_t take = (product & 0xffffffffu) + borrow;
        borrow = rest[k] < take ? 1 : 0;
        rest[k] = static_cast<uint32_t>(rest[k] - take);
      }
      for (uint64_t take = carry + borrow; take != 0 && k < rest.size(); ++k) {
        const uint64_t limb = rest[k];
        rest[k] = static_cast<uint32_t>(limb - take);
        take = limb < take ? 1 : 0;
      }
    }
    for (const uint32_t limb : rest) exact = exact && limb == 0;
    q.negative_ = a.negative_ != b.negative_;
    q.trim();
    return q;
  }

  // The number as m * 2^e with m taken from the top three limbs, which keeps 64 bits of it.
  std::pair<long double, int> split() const {
    long double m = 0;
    const size_t top = limbs_.size(), from = top > 3 ? top - 3 : 0;
    for (size_t i = top; i-- > from;) m = m * 4294967296.0L + limbs_[i];
    return {negative_ ? -m : m, static_cast<int>(32 * from)};
  }

 private:
  static Whole sum(const Whole& a, const Whole& b, bool bNegative) {
    Whole out;
    if (a.negative_ == bNegative) {
      out.limbs_ = addMagnitudes(a.limbs_, b.limbs_);
      out.negative_ = a.negative_;
    } else if (compareMagnitudes(a.limbs_, b.limbs_) >= 0) {
      out.limbs_ = subtractMagnitudes(a.limbs_, b.limbs_);
      out.negative_ = a.negative_;
    } else {
      out.limbs_ = subtractMagnitudes(b.limbs_, a.limbs_);
      out.negative_ = bNegative;
    }
    out.trim();
    return out;
  }
  static std::vector<uint32_t> addMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    std::vector<uint32_t> out(std::max(a.size(), b.size()) + 1, 0);
    uint64_t carry = 0;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
      carry += uint64_t{i < a.size() ? a[i] : 0u} + (i < b.size() ? b[i] : 0u);
      out[i] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    out.back() = static_cast<uint32_t>(carry);
    return out;
  }
  // a - b for a magnitude a not below b.
  static std::vector<uint32_t> subtractMagnitudes(const std::vector<uint32_t>& a,
                                                  const std::vector<uint32_t>& b) {
    std::vector<uint32_t> out(a.size(), 0);
    uint64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const uint64_t take = uint64_t{i < b.size() ? b[i] : 0u} + borrow;
      borrow = a[i] < take ? 1 : 0;
      out[i] = static_cast<uint32_t>(a[i] - take);
    }
    return out;
  }
  static int compareMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
  }
  static void shiftRight(std::vector<uint32_t>& limbs, size_t bits) {
    const size_t whole = bits / 32, part = bits % 32;
    limbs.erase(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(whole));
    if (part == 0) return;
    for (size_t i = 0; i < limbs.size(); ++i)
      limbs[i] = limbs[i] >> part | (i + 1 < limbs.size() ? limbs[i + 1] << (32 - part) : 0u);
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  }
  size_t trailingZeroBits() const {
    size_t bits = 0, i = 0;
    for (; i < limbs_.size() && limbs_[i] == 0; ++i) bits += 32;
    if (i < limbs_.size())
      for (uint32_t limb = limbs_[i]; (limb & 1) == 0; limb >>= 1) ++bits;
    return bits;
  }
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    if (limbs_.empty()) negative_ = false;
  }

  std::vector<uint32_t> limbs_;
  bool negative_ = false;
};

// a / b to 64 bits.
long double ratio(const Whole& a, const Whole& b) {
  const auto [ma, ea] = a.split();
  const auto [mb, eb] = b.split();
  return std::ldexp(ma / mb, ea - eb);
}

Whole powerOfTen(int exponent) {
  Whole power(1);
  for (int k = 0; k < exponent; ++k) power = power * Whole(10);
  return power;
}

// The decimals of a number as typed.
int decimalsOf(const std::string& text) {
  const size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// A typed number times 10^decimals, which is whole for at least its own decimals.
Whole scaled(const std::string& text, int decimals) {
  int64_t digits = 0;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits = digits * 10 + (c - '0');
  for (int k = decimalsOf(text); k < decimals; ++k) digits *= 10;
  return Whole(text[0] == '-' ? -digits : digits);
}

struct ExactFit {
  std::vector<long double> coefficients;  // ascending powers
  long double residualDeviation = 0;      // the residual standard deviation
  bool residualZero = false;              // no point lies off the fit
  bool exact = true;                      // every division of the elimination left no remainder
};

// The exact least-squares polynomial of the given degree through the points (x, y). With x and y scaled to
// whole numbers X = x 10^p and Y = y 10^q, the normal equations sum_k (sum X^(j+k)) c_k = sum X^j Y are
// whole, and fraction-free Gauss-Jordan elimination, each step divided exactly by the step's pivot before,
// leaves their determinant D on the diagonal and D c_j in the last column; then b_j = c_j 10^(pj) / 10^q.
ExactFit exactFit(const std::vector<std::pair<std::string, std::string>>& points, int degree) {
  int xDecimals = 0, yDecimals = 0;
  for (const auto& [x, y] : points) {
    xDecimals = std::max(xDecimals, decimalsOf(x));
    yDecimals = std::max(yDecimals, decimalsOf(y));
  }
  const size_t n = static_cast<size_t>(degree) + 1;
  std::vector<std::vector<Whole>> powers;  // X^0 .. X^(2 degree) of each point
  std::vector<Whole> ys;
  for (const auto& [x, y] : points) {
    std::vector<Whole> row{Whole(1)};
    const Whole big = scaled(x, xDecimals);
    for (size_t k = 1; k < 2 * n - 1; ++k) row.push_back(row.back() * big);
    powers.push_back(std::move(row));
    ys.push_back(scaled(y, yDecimals));
  }
  std::vector<std::vector<Whole>> m(n, std::vector<Whole>(n + 1));
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = 0; j < n; ++j) {
      for (size_t k = 0; k < n; ++k) m[j][k] = m[j][k] + powers[i][j + k];
      m[j][n] = m[j][n] + powers[i][j] * ys[i];
    }
  ExactFit fit;
  Whole previous(1);
  for (size_t k = 0; k < n; ++k) {
    fit.exact = fit.exact && !m[k][k].isZero();  // the normal matrix is positive definite
    for (size_t i = 0; i < n; ++i) {
      if (i == k) continue;
      for (size_t j = k + 1; j <= n; ++j) {
        bool exact = false;
        m[i][j] = Whole::quotient(m[k][k] * m[i][j] - m[i][k] * m[k][j], previous, exact);
        fit.exact = fit.exact && exact;
      }
      m[i][k] = Whole();
      if (i < k) m[i][i] = m[k][k];
    }
    previous = m[k][k];
  }
  const Whole& det = previous;
  const Whole yScale = powerOfTen(yDecimals);
  for (size_t j = 0; j < n; ++j)
    fit.coefficients.push_back(ratio(m[j][n] * powerOfTen(xDecimals * static_cast<int>(j)), det * yScale));
  // Residuals D Y - sum D c_j X^j, in units of D 10^-q.
  Whole squares;
  for (size_t i = 0; i < points.size(); ++i) {
    Whole residual = det * ys[i];
    for (size_t j = 0; j < n; ++j) residual = residual - m[j][n] * powers[i][j];
    squares = squares + residual * residual;
  }
  fit.residualZero = squares.isZero();
  const long double scale = ratio(Whole(1), det * yScale);
  fit.residualDeviation =
      std::sqrt(ratio(squares, Whole(static_cast<int64_t>(points.size() - n)))) * std::fabs(scale);
  return fit;
}

struct Certified {
  const char* name;
  int degree;
  std::vector<std::pair<std::string, std::string>> points;  // (x, y) as published
  std::vector<double> coefficients;                         // ascending powers
  double residualDeviation;
  double digits;  // the significant digits that the chart's label must keep of every coefficient
};

// Wampler's sets lie at x = 0 to 20.
std::vector<std::pair<std::string, std::string>> atZeroToTwenty(const std::vector<std::string>& ys) {
  std::vector<std::pair<std::string, std::string>> points;
  for (size_t x = 0; x < ys.size(); ++x) points.emplace_back(std::to_string(x), ys[x]);
  return points;
}

const std::vector<Certified>& certifiedSets() {
  static const std::vector<Certified> sets{
      {"Norris",
       1,
       {
           {"0.2", "0.1"},     {"337.4", "338.8"}, {"118.2", "118.1"}, {"884.6", "888.0"}, {"10.1", "9.2"},
           {"226.5", "228.1"}, {"666.3", "668.5"}, {"996.3", "998.5"}, {"448.6", "449.1"}, {"777.0", "778.9"},
           {"558.2", "559.2"}, {"0.4", "0.3"},     {"0.6", "0.1"},     {"775.5", "778.1"}, {"666.9", "668.8"},
           {"338.0", "339.3"}, {"447.5", "448.9"}, {"11.6", "10.8"},   {"556.0", "557.7"}, {"228.1", "228.3"},
           {"995.8", "998.0"}, {"887.6", "888.8"}, {"120.2", "119.6"}, {"0.3", "0.3"},     {"0.3", "0.6"},
           {"556.8", "557.6"}, {"339.1", "339.3"}, {"887.2", "888.0"}, {"999.0", "998.5"}, {"779.0", "778.9"},
           {"11.1", "10.2"},   {"118.3", "117.6"}, {"229.2", "228.9"}, {"669.1", "668.4"}, {"448.9", "449.2"},
           {"0.5", "0.2"},
       },
       {-0.262323073774029, 1.00211681802045},
       0.884796396144373,
       13.5},
      {"Pontius",
       2,
       {
           {"150000", ".11019"},   {"300000", ".21956"},   {"450000", ".32949"},   {"600000", ".43899"},
           {"750000", ".54803"},   {"900000", ".65694"},   {"1050000", ".76562"},  {"1200000", ".87487"},
           {"1350000", ".98292"},  {"1500000", "1.09146"}, {"1650000", "1.20001"}, {"1800000", "1.30822"},
           {"1950000", "1.41599"}, {"2100000", "1.52399"}, {"2250000", "1.63194"}, {"2400000", "1.73947"},
           {"2550000", "1.84646"}, {"2700000", "1.95392"}, {"2850000", "2.06128"}, {"3000000", "2.16844"},
           {"150000", ".11052"},   {"300000", ".22018"},   {"450000", ".32939"},   {"600000", ".43886"},
           {"750000", ".54798"},   {"900000", ".65739"},   {"1050000", ".76596"},  {"1200000", ".87474"},
           {"1350000", ".98300"},  {"1500000", "1.09150"}, {"1650000", "1.20004"}, {"1800000", "1.30818"},
           {"1950000", "1.41613"}, {"2100000", "1.52408"}, {"2250000", "1.63159"}, {"2400000", "1.73965"},
           {"2550000", "1.84696"}, {"2700000", "1.95445"}, {"2850000", "2.06177"}, {"3000000", "2.16829"},
       },
       {0.673565789473684e-03, 0.732059160401003e-06, -0.316081871345029e-14},
       0.205177424076185e-03,
       13},
      {"Filip",
       10,
       {
           {"-6.860120914", "0.8116"}, {"-4.324130045", "0.9072"}, {"-4.358625055", "0.9052"},
           {"-4.358426747", "0.9039"}, {"-6.955852379", "0.8053"}, {"-6.661145254", "0.8377"},
           {"-6.355462942", "0.8667"}, {"-6.118102026", "0.8809"}, {"-7.115148017", "0.7975"},
           {"-6.815308569", "0.8162"}, {"-6.519993057", "0.8515"}, {"-6.204119983", "0.8766"},
           {"-5.853871964", "0.8885"}, {"-6.109523091", "0.8859"}, {"-5.79832982", "0.8959"},
           {"-5.482672118", "0.8913"}, {"-5.171791386", "0.8959"}, {"-4.851705903", "0.8971"},
           {"-4.517126416", "0.9021"}, {"-4.143573228", "0.909"},  {"-3.709075441", "0.9139"},
           {"-3.499489089", "0.9199"}, {"-6.300769497", "0.8692"}, {"-5.953504836", "0.8872"},
           {"-5.642065153", "0.89"},   {"-5.031376979", "0.891"},  {"-4.680685696", "0.8977"},
           {"-4.329846955", "0.9035"}, {"-3.928486195", "0.9078"}, {"-8.56735134", "0.7675"},
           {"-8.363211311", "0.7705"}, {"-8.107682739", "0.7713"}, {"-7.823908741", "0.7736"},
           {"-7.522878745", "0.7775"}, {"-7.218819279", "0.7841"}, {"-6.920818754", "0.7971"},
           {"-6.628932138", "0.8329"}, {"-6.323946875", "0.8641"}, {"-5.991399828", "0.8804"},
           {"-8.781464495", "0.7668"}, {"-8.663140179", "0.7633"}, {"-8.473531488", "0.7678"},
           {"-8.247337057", "0.7697"}, {"-7.971428747", "0.77"},   {"-7.676129393", "0.7749"},
           {"-7.352812702", "0.7796"}, {"-7.072065318", "0.7897"}, {"-6.774174009", "0.8131"},
           {"-6.478861916", "0.8498"}, {"-6.159517513", "0.8741"}, {"-6.835647144", "0.8061"},
           {"-6.53165267", "0.846"},   {"-6.224098421", "0.8751"}, {"-5.910094889", "0.8856"},
           {"-5.598599459", "0.8919"}, {"-5.290645224", "0.8934"}, {"-4.974284616", "0.894"},
           {"-4.64454848", "0.8957"},  {"-4.290560426", "0.9047"}, {"-3.885055584", "0.9129"},
           {"-3.408378962", "0.9209"}, {"-3.13200249", "0.9219"},  {"-8.726767166", "0.7739"},
           {"-8.66695597", "0.7681"},  {"-8.511026475", "0.7665"}, {"-8.165388579", "0.7703"},
           {"-7.886056648", "0.7702"}, {"-7.588043762", "0.7761"}, {"-7.283412422", "0.7809"},
           {"-6.995678626", "0.7961"}, {"-6.691862621", "0.8253"}, {"-6.392544977", "0.8602"},
           {"-6.067374056", "0.8809"}, {"-6.684029655", "0.8301"}, {"-6.378719832", "0.8664"},
           {"-6.065855188", "0.8834"}, {"-5.752272167", "0.8898"}, {"-5.132414673", "0.8964"},
           {"-4.811352704", "0.8963"}, {"-4.098269308", "0.9074"}, {"-3.66174277", "0.9119"},
           {"-3.2644011", "0.9228"},
       },
       {-1467.48961422980, -2772.17959193342, -2316.37108160893, -1127.97394098372, -354.478233703349,
        -75.1242017393757, -10.8753180355343, -1.06221498588947, -0.670191154593408e-01,
        -0.246781078275479e-02, -0.402962525080404e-04},
       0.334801051324544e-02,
       10},
      {"Wampler 1",
       5,
       atZeroToTwenty({"1",      "6",      "63",      "364",     "1365",    "3906",    "9331",
                       "19608",  "37449",  "66430",   "111111",  "177156",  "271453",  "402234",
                       "579195", "813616", "1118481", "1508598", "2000719", "2613660", "3368421"}),
       {1, 1, 1, 1, 1, 1},
       0,
       13},
      {"Wampler 2",
       5,
       atZeroToTwenty({"1",        "1.11111",  "1.24992",  "1.42753",  "1.65984",  "1.96875",  "2.38336",
                       "2.94117",  "3.68928",  "4.68559",  "6",        "7.71561",  "9.92992",  "12.75603",
                       "16.32384", "20.78125", "26.29536", "33.05367", "41.26528", "51.16209", "63"}),
       {1, 0.1, 0.01, 0.001, 1e-4, 1e-5},
       0,
       13},
      {"Wampler 3",
       5,
       atZeroToTwenty({"760",    "-2042",  "2111",    "-1684",   "3888",    "1858",    "11379",
                       "17560",  "39287",  "64382",   "113159",  "175108",  "273291",  "400186",
                       "581243", "811568", "1121004", "1506550", "2002767", "2611612", "3369180"}),
       {1, 1, 1, 1, 1, 1},
       2360.14502379268,
       13},
      {"Wampler 4",
       5,
       atZeroToTwenty({"75901",   "-204794", "204863",  "-204436", "253665",  "-200894", "214131",
                       "-185192", "221249",  "-138370", "315911",  "-27644",  "455253",  "197434",
                       "783995",  "608816",  "1370781", "1303798", "2205519", "2408860", "3444321"}),
       {1, 1, 1, 1, 1, 1},
       236014.502379268,
       13},
      {"Wampler 5",
       5,
       atZeroToTwenty({"7590001",  "-20479994", "20480063", "-20479636", "25231365", "-20476094",
                       "20489331", "-20460392", "18417449", "-20413570", "20591111", "-20302844",
                       "18651453", "-20077766", "21059195", "-19666384", "26348481", "-18971402",
                       "22480719", "-17866340", "10958421"}),
       {1, 1, 1, 1, 1, 1},
       23601450.2379268,
       10.5},
  };
  return sets;
}

// The exact fit of each set as typed gives the published coefficients and residual standard deviation to
// the fifteen digits they are given in, and an exact 1 for Wampler's.
TEST(CertifiedFits, TheTypedDataGiveThePublishedResults) {
  for (const Certified& set : certifiedSets()) {
    const ExactFit fit = exactFit(set.points, set.degree);
    ASSERT_TRUE(fit.exact) << set.name;
    ASSERT_EQ(fit.coefficients.size(), set.coefficients.size()) << set.name;
    for (size_t k = 0; k < fit.coefficients.size(); ++k)
      EXPECT_NEAR(static_cast<double>(fit.coefficients[k]), set.coefficients[k],
                  1e-14 * std::fabs(set.coefficients[k]))
          << set.name << ", B" << k;
    if (set.residualDeviation == 0) {
      EXPECT_TRUE(fit.residualZero) << set.name;
    } else {
      EXPECT_NEAR(static_cast<double>(fit.residualDeviation), set.residualDeviation,
                  1e-14 * set.residualDeviation)
          << set.name;
    }
  }
}

// A scatter chart of each set with the polynomial trend of the set's order labels coefficients that agree
// with the exact fit to the set's digits. The label is scientific with 15 decimals, or 10 for Filip, whose
// eleven terms must stay within the label's 255 bytes.
TEST(CertifiedFits, ScatterTrendLabelsKeepTheExactFitsDigits) {
  for (const Certified& set : certifiedSets()) {
    std::vector<double> row;
    for (const auto& [x, y] : set.points) {
      row.push_back(std::strtod(x.c_str(), nullptr));
      row.push_back(std::strtod(y.c_str(), nullptr));
    }
    Chart chart(KX_VARIANT_XY_SCATTER, {row});
    chart.hideLegend();
    const uint16_t decimals = set.degree == 10 ? 10 : 15;
    const uint16_t scientific = KX_FORMAT_CODE_HAS_DECIMALS | decimals << 8 | 20;
    ASSERT_EQ(chart.set(KX_ATTR_TREND_POLYNOMIAL, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
    ASSERT_EQ(
        chart.set(KX_ATTR_TREND_POLYNOMIAL_ORDER, static_cast<int16_t>(set.degree), KX_OBJ_DATA_ITEM, 0), 1);
    ASSERT_EQ(chart.set(KX_ATTR_TREND_SHOW_FORMULA, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
    ASSERT_EQ(chart.set(KX_ATTR_SERIES_FORMAT_CODE, scientific, KX_OBJ_DATA_ITEM, 0), 1);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK) << set.name;
    const auto labels = drawing.of("drawLabel", KX_OBJ_TREND_LABEL);
    ASSERT_THAT(labels, ::testing::SizeIs(1)) << set.name;
    const std::vector<double> read = polynomialTerms(labels[0].text);
    const ExactFit exact = exactFit(set.points, set.degree);
    ASSERT_EQ(read.size(), exact.coefficients.size()) << labels[0].text;
    double worst = 17;
    for (size_t k = 0; k < read.size(); ++k) {
      const long double error = std::fabs((read[k] - exact.coefficients[k]) / exact.coefficients[k]);
      worst = std::min(worst, error == 0 ? 17.0 : static_cast<double>(-std::log10(error)));
    }
    EXPECT_GE(worst, set.digits) << set.name << " keeps " << worst << " digits: " << labels[0].text;
  }
}

}  // namespace
}  // namespace kx::test
