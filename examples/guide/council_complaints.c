/* Complaints to a city council in 2025 by service and by the way they came in, as stacked bars on their side,
 * one bar a service, with long service names and a channel that one service does not offer, at the sizes of
 * a report. Writes council_complaints.png, and council_complaints_1600x1200, council_complaints_800x600 and
 * council_complaints_320x240 on each device. */
#include "sizes.h"

enum { kChannels = 4, kServices = 7 };

static const char* const kChannelNames[kChannels] = {"Telephone", "Email", "Web form", "In person"};
static const char* const kServiceNames[kServices] = {"Waste and recycling collections",
                                                     "Roads, pavements and street lighting",
                                                     "Council tax and benefits",
                                                     "Parking enforcement",
                                                     "Housing repairs",
                                                     "Planning and building control",
                                                     "Libraries and leisure centres"};
/* A row a channel, a column a service. Parking fines are appealed in writing only: its telephone cell is
 * empty, not 0. */
static const double kComplaints[kChannels * kServices] = {
    1842, 963,  1275, 0,    2210, 188, 96,  /* Telephone */
    706,  541,  1130, 612,  874,  402, 133, /* Email */
    2391, 1488, 967,  1534, 1126, 265, 211, /* Web form */
    118,  74,   389,  42,   305,  57,  164, /* In person */
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Complaints received by service and channel, 2025", kChannels, kServices,
                               kComplaints, kChannelNames, kServiceNames, KX_VARIANT_HORIZONTAL_BAR_STACKED);
  if (!graph) return 1;
  int failed = _SetGraphRowColData(graph, 0, 3, NULL) != 1; /* no telephone line for parking appeals */
  const uint16_t grouped = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  /* On its side the value axis is still Y1, along the bottom, and the groups run down the left. */
  sizes_axis_titles(graph, "Service", "Complaints");
  failed |= guide_write(graph, "council_complaints.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "council_complaints", 1600, 1200);
  return failed | sizes_finish(graph, "council_complaints", 0);
}
