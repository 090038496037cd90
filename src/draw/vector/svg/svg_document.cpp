/*
 * Starts and ends an SVG document and groups the drawing in between by object, series and group
 * id. A caller takes the table of primitives and a context of its own, then passes that context to
 * the primitives it calls. Opening a document resets the context and writes the prologue, the root
 * and an outer group; closing it ends an object group still open, then those two elements, and
 * lets go of the stream. The indentation in the context ties the steps together: opening tags
 * raise it and their closing tags lower it, so the calls must pair up.
 */
#include <algorithm>
#include <cmath>
#include <new>

#include "draw/vector/svg/svg_context.h"
#include "draw/vector/svg/svg_slots.h"
#include "kxsdk/svg.h"
#include "kxsdk/version.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

// The # operator does not expand its argument, so the version macros must pass through
// KX_SVG_VERSION first: with 1, 2 and 3 the pieces join to "1.2.3", while a direct use would give
// the macro's name.
#define KX_SVG_STRINGIFY(x) #x
#define KX_SVG_VERSION(major, minor, patch) \
  KX_SVG_STRINGIFY(major) "." KX_SVG_STRINGIFY(minor) "." KX_SVG_STRINGIFY(patch)
constexpr std::string_view kVersion = KX_SVG_VERSION(KX_VERSION_MAJOR, KX_VERSION_MINOR, KX_VERSION_PATCH);

// The measuring surface is never drawn on.
constexpr int kMeasuringSide = 100;

VectorDrawPrimitives makeTable() {
  // Value-initialised, so a slot that nothing below fills stays null.
  VectorDrawPrimitives table{};
  table.pathStartNew = svg_pathStartNew;
  table.pathFinishAndPaint = svg_pathFinishAndPaint;
  table.pathCloseSubpath = svg_pathCloseSubpath;
  table.pathSetLineWidth = svg_pathSetLineWidth;
  table.pathSetDash = svg_pathSetDash;
  table.pathMoveTo = svg_pathMoveTo;
  table.pathLineTo = svg_pathLineTo;
  table.pathBezierTo = svg_pathBezierTo;
  table.getTextSize = svg_getTextSize;
  table.getFontInfo = svg_getFontInfo;
  table.drawString = svg_drawString;
  table.drawTextBox = svg_drawTextBox;
  table.Rectangle = svg_Rectangle;
  table.openDocument = svg_openDocument;
  table.closeDocument = svg_closeDocument;
  table.pathArcTo = svg_pathArcTo;
  table.pathArcTo_Alt = svg_pathArcTo_Alt;
  table.SetFont = svg_SetFont;
  table.BeginObjectGroup = SvgBeginObjectGroup;
  table.Ellipse = svg_Ellipse;
  table.GetClipRect = svg_GetClipRect;
  table.GetPixel = svg_GetPixel;
  table.SetClipRect = svg_SetClipRect;
  fillSvgCommentSlots(table);
  return table;
}

}  // namespace

KxResult svg_openDocument(void* handle, uint32_t format, IOStream* stream, double width, double height,
                          int32_t encoding) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  context->encoding = encoding;
  context->format = static_cast<int32_t>(format);
  // Only a null stream with KX_OUTPUT_SVG_ALTERNATE keeps the old one, and closeDocument drops every stream.
  if (stream || format != KX_OUTPUT_SVG_ALTERNATE) context->stream = stream;
  context->writeFailed = false;
  // A document starts as a new context's does, whatever was drawn before without one: a drawing outside a
  // document writes nothing but moves the indentation, opens groups and sets the pen.
  context->indentation = 0;
  context->objectId = context->seriesId = context->groupId = kNoObjectGroup;
  // A list that holds just its end mark has no dashes, so lines start solid.
  context->dashes = {kDashListEnd};
  context->dashOffset = 0;
  context->strokeWidth = 1.0;
  context->clipSet = false;
  context->pathGrid.reset();
  context->penShift = context->pieceShift = {};
  context->pathText.clear();
  context->clipId.clear();
  context->pictures.clear();
  context->width = truncate32(width);
  context->height = truncate32(height);
  SvgLine root;
  root << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' version='1.1'";
  // The document stands at the origin of whatever nests it: its size is its width and height alone.
  for (const auto& [name, value] :
       {std::pair{"width", context->width}, std::pair{"height", context->height}}) {
    root << ' ' << name << "='";
    root.integer(wrap16(value)) << '\'';
  }
  root << ">\n";
  SvgLine version;
  version << "<!-- kxsdk version " << kVersion << " -->\n";
  // The whole prologue is composed first and goes out in a single write, whose result is the
  // answer of the call.
  String prologue;
  for (const std::string_view line :
       {std::string_view("<?xml version=\"1.0\" standalone=\"no\"?>\n"),
        std::string_view("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20010904//EN\" "
                         "\"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\">\n"),
        std::string_view("<!-- Written by kxsdk -->\n"), std::string_view(version)}) {
    appendIndented(prologue, *context, line);
  }
  appendIndented(prologue, *context, root, 1);
  // Shapes inherit the line join and fill rule from this outer group, which stays open until
  // closeDocument.
  appendIndented(prologue, *context, "<g stroke-linejoin='round' fill-rule='evenodd'>\n", 1);
  return SvgWriteText(context, prologue);
}

KxResult svg_closeDocument(void* handle) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  Result result = E00_OK;
  // An object group is ended by the next different one or here, so the last one is still open now.
  if (context->grouping && context->objectId != kNoObjectGroup) {
    keepFirstFailure(result, SvgWriteIndented(context, "</g>\n", -1));
    context->objectId = kNoObjectGroup;
  }
  keepFirstFailure(result, SvgWriteIndented(context, "</g>\n", -1));
  keepFirstFailure(result, SvgWriteIndented(context, "</svg>\n", -1));
  // The flag is cleared at opening, so a write that failed during the drawing is reported here
  // even when the closing tags went out well.
  if (context->writeFailed) result = E00_FILE_WRITE_ERROR;
  // The exporter closes the stream next; no later document may write to it.
  context->stream = nullptr;
  // A held picture may refer to the host's own bytes without a copy, so none is kept beyond the
  // document.
  context->pictures.clear();
  return result;
}

// Successive calls with the same three ids share one group; a change in any of them ends the open
// group and starts another. Without grouping the call succeeds and writes nothing.
KxResult SvgBeginObjectGroup(void* handle, uint16_t objectId, int16_t seriesId, int16_t groupId,
                             const char* comment) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  if (!context->grouping) return E00_OK;
  // Ids above 32767 turn negative, as 40000 becomes -25536, and are compared and written so. The
  // list of pairs below also needs one common type.
  const auto object = static_cast<int16_t>(objectId);
  // The group's head is about 100 bytes and its indentation.
  constexpr size_t kHeadSize = 128;
  String block;
  // Room for eight indented lines: at indentation 2 this is 128 + 16 = 144 bytes. A negative
  // indentation counts as 0, as it would otherwise convert to an enormous size.
  block.reserve(kHeadSize + 8 * static_cast<size_t>(std::max<int16_t>(context->indentation, 0)));
  if (context->objectId != kNoObjectGroup) {
    if (context->objectId == object && context->seriesId == seriesId && context->groupId == groupId)
      return E00_OK;
    appendIndented(block, *context, "</g>\n", -1);
  }
  context->objectId = object;
  context->seriesId = seriesId;
  context->groupId = groupId;
  // The ids stand in an XML comment, so viewers ignore them. Three steps in here and two steps out
  // below leave the indentation one deeper for the group's content.
  for (const std::string_view line : {"<g>\n", "<!--\n", "<props>\n"})
    appendIndented(block, *context, line, 1);
  for (const auto& [name, id] :
       {std::pair{"ObjectID", object}, std::pair{"SeriesID", seriesId}, std::pair{"GroupID", groupId}}) {
    appendIndented(block, *context, "<prop ");
    block.append(name).append("='").append(NumberText(id).view()).append("'/>\n");
  }
  if (comment) {
    // A host's own comment, written as it is.
    SvgLine line;
    line << "<prop comment='" << comment << "'>\n";
    appendIndented(block, *context, line);
  }
  appendIndented(block, *context, "</props>\n", -1);
  appendIndented(block, *context, "-->\n", -1);
  return SvgWriteText(context, block);
}

}  // namespace kx

using namespace kx;

const VectorDrawPrimitives* getSvgVectorDrawPrimitives() {
  // Built on the first call and shared by later ones; the pointer stays valid until the program
  // ends.
  static const VectorDrawPrimitives table = makeTable();
  return &table;
}

void* svg_newContext() {
  try {
    // Owned until release, so the context is freed if an allocation throws before the end.
    Owned<SvgContext> context = makeOwned<SvgContext>();
    context->font.surface.reset(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kMeasuringSide, kMeasuringSide));
    context->font.cairo.reset(newMeasuringContext(context->font.surface.get()));
    return context.release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Takes back what svg_newContext released. The cairo context goes before the surface it was made
// on, and the rest when the owner leaves scope.
void svg_freeContext(void* handle) {
  if (!handle) return;
  Owned<SvgContext> context(svgContext(handle));
  context->font.cairo.reset();
  context->font.surface.reset();
}
