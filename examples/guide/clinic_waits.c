/* The median wait from referral to first appointment at a hospital's outpatient clinics in the last quarter
 * of 2025, in weeks, as horizontal bars beside the clinics' long names, the longest wait at the foot, with
 * each bar's value written at its end, at the sizes of a report. Writes clinic_waits.png, and
 * clinic_waits_1600x1200, clinic_waits_800x600 and clinic_waits_320x240 on each device. */
#include "sizes.h"

enum { kClinics = 8 };

/* The first group stands at the top of a horizontal bar chart: the shortest wait first. Paediatric
 * audiology had no referrals seen in the quarter, so its cell is empty. */
static const char* const kClinicNames[kClinics] = {"Paediatric audiology",
                                                   "Ophthalmology (cataract surgery assessment)",
                                                   "Dermatology",
                                                   "Cardiology",
                                                   "Ear, nose and throat",
                                                   "Gastroenterology and hepatology",
                                                   "Trauma and orthopaedics (hip and knee)",
                                                   "Neurology"};
static const double kWeeks[kClinics] = {0.0, 6.5, 9.0, 11.5, 14.0, 17.5, 23.0, 31.5};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kSeries[] = {"Median wait"};
  GraphPtr graph = guide_chart("Outpatient waits, October to December 2025", 1, kClinics, kWeeks, kSeries,
                               kClinicNames, KX_VARIANT_HORIZONTAL_BAR_ABSOLUTE);
  if (!graph) return 1;
  int failed = _SetGraphRowColData(graph, 0, 0, NULL) != 1;
  /* Flag 1 writes each bar's value; code 3 gives it one decimal. */
  const uint16_t values = 1, oneDecimal = 3;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &oneDecimal) != 1;
  sizes_axis_titles(graph, "Clinic", "Median wait (weeks)");
  failed |= guide_write(graph, "clinic_waits.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "clinic_waits", 1600, 1200);
  return failed | sizes_finish(graph, "clinic_waits", 0);
}
