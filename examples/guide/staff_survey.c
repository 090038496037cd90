/* A staff survey's answers to six statements, from "Strongly disagree" to "Strongly agree", as bars on their
 * side stacked to 100 % with each answer's share written on its piece, at the sizes of a report. Writes
 * staff_survey.png, and staff_survey_800x600 and staff_survey_320x240 on each device. */
#include "sizes.h"

enum { kAnswers = 5, kStatements = 6 };

static const char* const kScale[kAnswers] = {"Strongly disagree", "Disagree", "Neutral", "Agree",
                                             "Strongly agree"};
static const char* const kStatementNames[kStatements] = {"I know what is expected of me at work",
                                                         "I have the tools to do my job well",
                                                         "My manager gives me useful feedback",
                                                         "I would recommend this place to a friend",
                                                         "My workload is manageable",
                                                         "I see a future for myself here"};
/* The count of the 412 answers to each statement, a row an answer and a column a statement. */
static const double kCounts[kAnswers * kStatements] = {9,   21,  33,  27,  48,  30,  /* strongly disagree */
                                                       24,  58,  61,  52,  97,  66,  /* disagree */
                                                       51,  87,  95,  110, 103, 121, /* neutral */
                                                       198, 171, 152, 149, 118, 131, /* agree */
                                                       130, 75,  71,  74,  46,  64}; /* strongly agree */

/* From a deep red for "Strongly disagree" through a grey for "Neutral" to a deep green. */
static const RGB16 kAnswerColors[kAnswers] = {{0xC2C2, 0x4444, 0x3C3C},
                                              {0xEAEA, 0x9C9C, 0x8C8C},
                                              {0xD0D0, 0xD0D0, 0xD0D0},
                                              {0x9090, 0xC4C4, 0x8E8E},
                                              {0x3A3A, 0x8A8A, 0x4A4A}};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Staff survey 2026: 412 answers", kAnswers, kStatements, kCounts, kScale,
                               kStatementNames, KX_VARIANT_HORIZONTAL_BAR_PERCENT);
  if (!graph) return 1;
  int failed = 0;
  for (int16_t a = 0; a < kAnswers; ++a) {
    const RGB16 c = kAnswerColors[a];
    const SeriesColorValue color = {a, c.red, c.green, c.blue};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color) != 1;
  }
  /* Each piece's share of its bar, with the item's own value (4): a percent chart's value labels show the
   * share (32), which a layout with PDE_DATA_LABELS sets while 1 is set. */
  const uint16_t ownShare = 1 | 4;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &ownShare) != 1;
  /* No axis titles: the statements and the shares need none, and a title word left on keeps a strip of
   * room beside the frame even without a text. */
  const uint16_t noTitle = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &noTitle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &noTitle);
  failed |= guide_write(graph, "staff_survey.png", 0);
  return failed | sizes_finish(graph, "staff_survey", 0);
}
