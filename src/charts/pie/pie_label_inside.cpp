// Inside labels of the new engine (code 6): each label centred on its slice's middle ray at one of a list of
// shares of the radius, inside the pie and clear of the other inside labels. Names are cut shorter where a
// label does not fit; crowded labels try other shares, partly at random, and the arrangement with the fewest
// overlaps is kept. A label that finds no place either stays or becomes an outside label.
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "charts/pie/pie_label_looks.h"
#include "kxsdk/user_marks.h"

namespace kx {

namespace {

// The shares of the radius at which a label centre is tried, in try order.
constexpr double kFactors[] = {0.7, 0.75, 0.65, 0.8, 0.6, 0.85, 0.55, 0.9, 0.5, 0.4, 0.3};
constexpr int kAllFactors = 11;
constexpr double kHairline = 0.00005;  // radians; a slice no wider never holds a label
constexpr int kCrowded = 25;           // slices beyond which the search is narrowed
constexpr int kAttemptLimit = 5000;
constexpr int kPassLimit = 15;
constexpr int kRandomTries = 20;
constexpr int16_t kFittedInside = static_cast<int16_t>(PieLabelPlace::fittedInside);
constexpr int16_t kFittedOutside = static_cast<int16_t>(PieLabelPlace::fittedOutside);
constexpr int16_t kFittedColumns = static_cast<int16_t>(PieLabelPlace::fittedColumns);
constexpr int16_t kNoPlaceRight = 30592;
constexpr int16_t kShortestName = 4;

// A label that leaves the inside goes where the slice's other label goes when that one is in a column.
void leaveInsideCodes(PieSliceLabel& r) {
  if (r.nValuePlace == kFittedInside)
    r.nValuePlace = r.nNamePlace == kFittedColumns ? kFittedColumns : kFittedOutside;
  if (r.nNamePlace == kFittedInside)
    r.nNamePlace = r.nValuePlace == kFittedColumns ? kFittedColumns : kFittedOutside;
}

class InsidePlacement {
 public:
  InsidePlacement(PieDrawing& drawing, PieSliceLabel* records, int16_t count, int16_t rx, int16_t ry,
                  AbsoluteGroup group, int16_t mx, int16_t my, int16_t maxChars, const int16_t* order,
                  uint16_t anyName)
      : d_(drawing),
        records_(records),
        count_(count),
        rx_(rx),
        ry_(ry),
        group_(group),
        mx_(mx),
        my_(my),
        order_(order),
        anyName_(anyName == 1),
        keepInside_(drawing.graph->look.pie.bKeepInside != 0),
        maxChars_(anyName == 1 ? maxChars : kShortestName),
        tries_(count > kCrowded ? 3 : 6),
        ray_(count),
        anchors_(size_t(count) * kAllFactors),
        tryIndex_(count, 0),
        chars_(count, 0),
        bestTry_(count, 0),
        bestChars_(count, 0),
        fitMemo_(size_t(count) * kAllFactors),
        random_(0) {
    random_.discard(1);
  }

  void run() {
    firstFit();
    std::vector<int> bySweep(count_);
    std::iota(bySweep.begin(), bySweep.end(), 0);
    std::stable_sort(bySweep.begin(), bySweep.end(),
                     [this](int a, int b) { return records_[a].fSweep < records_[b].fSweep; });
    resolveOnce();
    cycles();
    if (!abort_) {
      for (int i = 0; i < count_; ++i) {
        PieSliceLabel& r = records_[i];
        if (!takesPart(r)) continue;
        records_[i].nMaxChars = bestChars_[i];
        rebuild(i);
        placeAt(i, bestTry_[i]);
      }
      if (!keepInside_) giveUp(bySweep);
    }
    finalMarks();
  }

 private:
  bool labelled(int i) const {
    return records_[i].nState != kSliceHidden && records_[i].nState != kSliceNoValue;
  }
  // A label with a box of its own, inside the pie or out.
  bool hasPlace(int i) const { return labelled(i) && records_[i].boxLabel.left != kUnplacedLabel; }
  bool takesPart(const PieSliceLabel& r) const {
    return r.bInside && r.nState != kSliceHidden && r.nState != kSliceNoValue;
  }

  void rebuild(int i) {
    if (anyName_)
      BuildPieLabelTexts(d_, records_, group_, static_cast<int16_t>(i + 1), 1, static_cast<int16_t>(i),
                         order_);
  }
  void boxAroundAnchor(PieSliceLabel& r) const {
    const int32_t x = r.ptAnchor.x, y = r.ptAnchor.y;
    r.boxLabel = {saturate<int16_t>(x - r.cxLabel / 2 - mx_), saturate<int16_t>(y + r.cyLabel / 2 + my_),
                  saturate<int16_t>(x + r.cxLabel / 2 + mx_), saturate<int16_t>(y - r.cyLabel / 2 - my_)};
  }
  // The anchors of every share, worked out once: the passes place the same label at the same shares many
  // times over.
  void workOutAnchors(int i) {
    const PieSliceLabel& r = records_[i];
    for (int t = 0; t < kAllFactors; ++t) {
      const double f = kFactors[t];
      anchors_[size_t(i) * kAllFactors + size_t(t)] = {truncate16(r.ptCentre.x + rx_ * f * ray_[i].x),
                                                       truncate16(r.ptCentre.y + ry_ * f * ray_[i].y)};
    }
  }
  void placeAt(int i, int factor) {
    PieSliceLabel& r = records_[i];
    r.ptAnchor = anchors_[size_t(i) * kAllFactors + size_t(factor)];
    boxAroundAnchor(r);
  }
  // On ring pies too only the outer circle counts.
  bool fits(int i) const {
    const PieSliceLabel& r = records_[i];
    return insideCircle(d_.env, r.boxLabel, saturate<int16_t>(rx_ + mx_), 0, r.ptCentre.x, r.ptCentre.y) == 1;
  }
  // Places record i at a share and answers whether it fits there. The answer depends only on the share and
  // the label's size, and the crowded passes ask it again and again, so it is kept per share.
  bool placedFits(int i, int factor) {
    placeAt(i, factor);
    const PieSliceLabel& r = records_[i];
    FitMemo& memo = fitMemo_[size_t(i) * kAllFactors + size_t(factor)];
    if (memo.known && memo.cx == r.cxLabel && memo.cy == r.cyLabel) return memo.fits;
    memo = {true, fits(i), r.cxLabel, r.cyLabel};
    return memo.fits;
  }
  bool overlaps(int i, int j) const { return BoxesOverlap(records_[i].boxLabel, records_[j].boxLabel); }
  bool overlapsAnyInside(int i) const {
    for (int j = 0; j < count_; ++j)
      if (j != i && takesPart(records_[j]) && overlaps(i, j)) return true;
    return false;
  }
  // The first of the first `tries` shares at which record i fits, clear of record `clearOf` when that is
  // not -1; -1 when none does. The last share tried stays.
  int tryFactors(int i, int clearOf, bool countAttempts) {
    for (int t = 0; t < tries_; ++t) {
      if (countAttempts && attempts_++ > kAttemptLimit) abort_ = true;
      if (placedFits(i, t) && (clearOf < 0 || !overlaps(i, clearOf))) return t;
    }
    return -1;
  }
  int draw(int bound) { return static_cast<int>(random_() % static_cast<uint32_t>(bound)); }

  void leaveInside(PieSliceLabel& r, int16_t noPlaceLeft, int16_t noPlaceRight) const {
    r.bInside = 0;
    r.nMaxChars = maxChars_;
    leaveInsideCodes(r);
    r.boxLabel.left = noPlaceLeft;
    r.boxLabel.right = noPlaceRight;
  }

  // Each label at the first share where it fits, its name shortened until it does.
  void firstFit() {
    for (int i = 0; i < count_; ++i) {
      PieSliceLabel& r = records_[i];
      if (!labelled(i)) continue;
      r.fMidAngle = intoTurn(r.fMidAngle);
      r.fSweep = intoTurn(r.fSweep);
      ray_[i] = {std::cos(r.fMidAngle), std::sin(r.fMidAngle)};
      workOutAnchors(i);
      r.nMaxChars = maxChars_;
      tryIndex_[i] = 0;
      int found = -1;
      if (r.fSweep > kHairline) {
        int c = maxChars_, step = 4;
        do {
          if (c < 8) step = 1;
          r.nMaxChars = static_cast<int16_t>(c);
          rebuild(i);
          found = tryFactors(i, -1, false);
          if (found >= 0) break;
          c -= step;
        } while (c > 3);
        tryIndex_[i] = found >= 0 ? found : tries_ - 1;
        chars_[i] = r.nMaxChars;
      }
      if (found >= 0) continue;
      if (keepInside_)
        abort_ = true;
      else
        leaveInside(r, kUnplacedLabel, kNoPlaceRight);
    }
  }

  // One pass over the overlapping pairs: the second label of a pair moves to a share where it overlaps
  // nothing, or stays.
  void resolveOnce() {
    for (int i = 0; i < count_; ++i) {
      if (!takesPart(records_[i])) continue;
      for (int j = 0; j < count_; ++j) {
        if (j == i || !takesPart(records_[j]) || !overlaps(i, j)) continue;
        PieSliceLabel& r = records_[j];
        const Point16 saved = r.ptAnchor;
        bool placed = false;
        for (int t = 0; t < tries_ && !placed; ++t) {
          if (!placedFits(j, t) || overlaps(j, i)) continue;
          placed = true;
          for (int k = 0; k < count_ && placed; ++k)
            if (k != j && hasPlace(k) && overlaps(j, k)) placed = false;
          if (placed) tryIndex_[j] = t;
        }
        // The text has not changed: the box goes back around the old anchor.
        if (!placed) {
          r.ptAnchor = saved;
          boxAroundAnchor(r);
        }
      }
    }
  }

  int score() const {
    int overlapping = 0;
    for (int i = 0; i < count_; ++i)
      if (takesPart(records_[i]) && overlapsAnyInside(i)) ++overlapping;
    return overlapping;
  }
  void keepBest() {
    bestTry_ = tryIndex_;
    bestChars_ = chars_;
  }

  // A crowded label is shortened and moved away from the one it overlaps; failing that it goes back, a
  // little shorter, or tries shares at random, the more often back the later the cycle.
  void moveApart(int i, int j, int cycle, int cycleLimit) {
    PieSliceLabel& r = records_[j];
    const Point16 saved = r.ptAnchor;
    const int16_t savedChars = r.nMaxChars;
    int c = r.nMaxChars, step = 8;
    while (c > 3) {
      if (c < 10) step = 1;
      r.nMaxChars = static_cast<int16_t>(c);
      rebuild(j);
      const int found = tryFactors(j, i, true);
      if (found >= 0) {
        tryIndex_[j] = found;
        chars_[j] = static_cast<int16_t>(c);
        return;
      }
      c -= step;
    }
    if (draw(cycleLimit) < cycle) {
      r.ptAnchor = saved;
      r.nMaxChars = std::max<int16_t>(wrap16(savedChars - 1), kShortestName);
      chars_[j] = r.nMaxChars;
      rebuild(j);
      boxAroundAnchor(r);
      return;
    }
    randomTries(j);
  }
  void randomTries(int j) {
    for (int k = 0; k < kRandomTries; ++k) {
      const int t = draw(tries_);
      tryIndex_[j] = t;
      if (placedFits(j, t)) {
        chars_[j] = records_[j].nMaxChars;
        return;
      }
    }
  }

  void cycles() {
    int cycleLimit = 30;
    tries_ = 6;
    if (count_ > kCrowded || keepInside_) tries_ = 3, cycleLimit = 10;
    bool firstScore = true;
    for (int cycle = 0; cycle < cycleLimit && !abort_; ++cycle) {
      if (cycle == 10 && count_ <= kCrowded) tries_ = kAllFactors;
      bool moving = false;
      for (int pass = 0; pass < kPassLimit && !abort_; ++pass) {
        moving = false;
        for (int i = 0; i < count_ && !abort_; ++i) {
          if (!takesPart(records_[i])) continue;
          for (int j = 0; j < count_ && !abort_; ++j) {
            if (j == i || !takesPart(records_[j]) || !overlaps(i, j)) continue;
            moving = true;
            moveApart(i, j, cycle, cycleLimit);
          }
        }
        const int overlapping = score();
        if (overlapping > 0) moving = true;
        if (firstScore || overlapping < bestScore_) {
          firstScore = false;
          bestScore_ = overlapping;
          keepBest();
        }
        if (!moving) break;
      }
      if (!moving) break;
      for (int i = 0; i < count_; ++i)
        if (takesPart(records_[i])) randomTries(i);
    }
  }

  // In order of width, the narrowest first, a label that still does not fit or overlaps becomes an outside
  // label.
  void giveUp(const std::vector<int>& bySweep) {
    for (int i : bySweep) {
      PieSliceLabel& r = records_[i];
      if (!takesPart(r)) continue;
      if (!fits(i) || overlapsAnyInside(i)) leaveInside(r, 0, 0);
    }
  }

  void finalMarks() {
    for (int i = 0; i < count_; ++i) {
      PieSliceLabel& r = records_[i];
      r.bInside = r.nValuePlace == kFittedInside && r.nNamePlace == kFittedInside;
      if (r.nValuePlace != kFittedInside && r.nNamePlace != kFittedInside) {
        for (LabelPart& part : r.aPart) part.szText[0] = '\0';
        r.boxLabel.left = kUnplacedLabel;
      }
      if (r.bOthers) {
        r.nValuePlace = r.nNamePlace = kFittedOutside;
        r.bInside = 0;
      }
    }
  }

  PieDrawing& d_;
  PieSliceLabel* records_;
  int16_t count_;
  int16_t rx_, ry_;
  AbsoluteGroup group_;
  int16_t mx_, my_;
  const int16_t* order_;
  bool anyName_, keepInside_;
  int16_t maxChars_;
  int tries_;
  std::vector<fPoint2D> ray_;  // the direction of each slice's middle, worked out once
  std::vector<Point16> anchors_;
  std::vector<int> tryIndex_;
  std::vector<int16_t> chars_;
  std::vector<int> bestTry_;
  std::vector<int16_t> bestChars_;
  struct FitMemo {
    bool known = false, fits = false;
    int16_t cx = 0, cy = 0;
  };
  std::vector<FitMemo> fitMemo_;  // per record and share: whether the label fits, for the size it had
  int bestScore_ = 0;
  bool abort_ = false;
  int attempts_ = 0;
  // The search's own generator with a fixed seed, so that a drawing is the same every time and the host's
  // generator is never touched.
  std::minstd_rand random_;
};

}  // namespace

void PlacePieLabelsNewEngine(PieDrawing& drawing, PieSliceLabel* records, int16_t count, int16_t rx,
                             int16_t ry, AbsoluteGroup group, int16_t mx, int16_t my, int16_t maxChars,
                             const int16_t* order, uint16_t anyName) {
  if (!records || count <= 0) return;
  InsidePlacement(drawing, records, count, rx, ry, group, mx, my, maxChars, order, anyName).run();
}

}  // namespace kx
