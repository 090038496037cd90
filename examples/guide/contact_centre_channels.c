/* Contacts handled by a council's customer service centre in each hour of the day, the mean of the weekdays
 * of November 2025, by channel, as a stacked area radar: a spoke an hour from midnight at the top, the phone
 * calls at the centre, the web chats and then the e-mails stacked outward. The chat service runs from 07:00
 * to 22:00, so its night hours have no contacts; the phone lines' logger lost the 03:00 hour. At the sizes of
 * a report. Writes contact_centre_channels.png and contact_centre_channels_WxH on each device, on the chart's
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kChannels = 3, kHours = 24 };
static const char* const kChannelNames[kChannels] = {"Telephone (main line and out-of-hours)",
                                                     "Web chat with an adviser", "E-mail and online forms"};
static const RGB16 kColors[kChannels] = {
    {0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}, {0x5E5E, 0x9E9E, 0x6E6E}};

int main(void) {
  if (!guide_start()) return 1;
  static double contacts[kChannels * kHours];
  static char hourNames[kHours][8];
  static const char* hourLabels[kHours];
  for (int h = 0; h < kHours; ++h) {
    snprintf(hourNames[h], sizeof hourNames[h], "%02d:00", h);
    hourLabels[h] = hourNames[h];
    /* Calls peak at opening, 09:00, and again after lunch; the out-of-hours line takes a few at night. */
    const double day = exp(-pow((h - 9.5) / 2.2, 2.0)) + 0.7 * exp(-pow((h - 14.0) / 2.0, 2.0));
    contacts[h] = round(4.0 + 310.0 * day);
    contacts[kHours + h] = h >= 7 && h < 22 ? round(30.0 + 95.0 * exp(-pow((h - 19.0) / 3.5, 2.0))) : 0.0;
    /* Forms and e-mails arrive round the clock, most in the evening. */
    contacts[2 * kHours + h] = round(18.0 + 40.0 * exp(-pow((h - 20.5) / 3.0, 2.0)) + 0.5 * (h % 5));
  }
  GraphPtr graph = guide_chart("Contacts by hour and channel, weekdays of November 2025", kChannels, kHours,
                               contacts, kChannelNames, hourLabels, KX_VARIANT_RADAR_AREA_STACKED);
  if (!graph) return 1;
  guide_radial_lines(graph, KX_OBJ_CATEGORY_MAJOR_GRID, kChannels);
  /* The phone logger lost the 03:00 hour. */
  int failed = _SetGraphRowColData(graph, 0, 3, NULL) != 1;
  /* Each channel's area in its colour, outlined in it, so that the stack's layers part. */
  const uint16_t width = 60, opaque = 255;
  for (int16_t s = 0; s < kChannels; ++s) {
    const SeriesColorValue color = {s, kColors[s].red, kColors[s].green, kColors[s].blue};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color) != 1;
    const GuideSetting outline[] = {
        {KX_ATTR_LINE_COLOR, &kColors[s]}, {KX_ATTR_LINE_WIDTH, &width}, {KX_ATTR_LINE_OPACITY, &opaque}};
    failed |= guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_AREA, s, outline, GUIDE_COUNT(outline)) != 1;
  }
  const uint16_t shown = 1;
  failed |= SetGraphY1AxisTitle(graph, "Contacts an hour") != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown) != 1;
  return failed | pages_finish(graph, "contact_centre_channels", 0);
}
