/* Where a hospital's adult inpatients went when they left, month by month in 2025, as bars stacked to 100
 * percent, at the sizes of a report, a poster and a screen. Writes discharge_destinations.png, and
 * discharge_destinations_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one.
 */
#include "pages.h"

enum { kDestinations = 6, kMonths = 12 };
static const char* const kDestinationNames[kDestinations] = {
    "Home without any additional support",   "Home with a community nursing package",
    "Residential or nursing care home",      "Transfer to another acute hospital",
    "Hospice or specialist palliative care", "Left against medical advice"};
/* Patients discharged. Ward 7's returns for August never reached the records office, so the transfers of
 * August are an empty cell; those who left against advice number a handful, under one in two hundred. */
static const double kPatients[kDestinations * kMonths] = {
    2841, 2612, 2790, 2705, 2866, 2731, 2690, 2555, 2802, 2911, 2874, 2760, 612, 598, 640, 577, 603, 566,
    549,  531,  588,  629,  655,  701,  188,  171,  196,  165,  172,  158,  149, 152, 166, 181, 193, 214,
    97,   91,   102,  88,   94,   86,   79,   0,    90,   98,   104,  119,  41,  38,  44,  36,  39,  35,
    33,   31,   37,   40,   46,   52,   9,    14,   7,    11,   12,   6,    15,  13,  8,   10,  9,   17};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_chart("Adult inpatient discharges by destination, St Aldhelm's Hospital, 2025", kDestinations,
                  kMonths, kPatients, kDestinationNames, kGuideMonths, KX_VARIANT_VERTICAL_BAR_PERCENT);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 3, 7, NULL); /* August's transfers: not returned */
  sizes_axis_titles(graph, "Month of discharge", "Share of discharges (%)");
  return pages_finish(graph, "discharge_destinations", 0);
}
