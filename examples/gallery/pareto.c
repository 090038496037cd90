/* Pareto: complaints by cause, largest first, with the running share on the second axis. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kCount[] = {"Complaints"};
static const char* const kCauses[] = {"Late", "Damaged", "Wrong item", "Billing", "Other"};
static const double kComplaints[][GALLERY_MAX_GROUPS] = {{24, 61, 12, 35, 8}};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Complaints by cause", 1, 5, kCount, kCauses, kComplaints};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_PARETO_PERCENT);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_second_axis(graph);
  /* The running share is the second series of the drawing: a line. Its looks exist once the risers are
   * made for the Pareto type with its second axis on. */
  if (CreateRisers(graph, 1) != 0) return gallery_finish(graph, 1);
  house_style_lines(graph, 2);
  return gallery_finish(graph, gallery_write(graph, "pareto", argc, argv));
}
