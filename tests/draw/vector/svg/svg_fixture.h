// Runs the SVG primitives on a RAM file, as a vector device does, and reads back what they wrote.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kxsdk/io.h"
#include "kxsdk/svg.h"
#include "support/svg_document.h"

namespace kx::test {

inline VectorColor rgba(double red, double green, double blue, double alpha = 1.0) {
  return {red, green, blue, alpha};
}

inline VectorFill solidFill(const VectorColor& color, double opacity = 1.0) {
  VectorFill fill{};
  fill.kind = KX_VECTOR_FILL_SOLID;
  fill.payload.solid = color;
  fill.opacity = opacity;
  return fill;
}

class SvgWriter {
 public:
  SvgWriter() : slots(*getSvgVectorDrawPrimitives()), context(svg_newContext()) {
    EXPECT_NE(context, nullptr);
    // Texts are 8-bit once a document in encoding 0 has been written, as for a graph in that mode.
    reopen();
    open();
    close();
    reopen();
  }
  ~SvgWriter() {
    svg_freeContext(context);
    closeFile();
  }
  SvgWriter(const SvgWriter&) = delete;
  SvgWriter& operator=(const SvgWriter&) = delete;

  // A new empty RAM file under `stream`.
  void reopen() {
    closeFile();
    file_ = AllocRamFile(0);
    IOopen(&stream, GetRamFileName(file_), 0, KX_IO_WRITE);
  }

  KxResult open(double width = 640, double height = 480, uint32_t format = KX_OUTPUT_SVG,
                bool withStream = true) {
    return slots.openDocument(context, format, withStream ? &stream : nullptr, width, height, 0);
  }
  KxResult close() { return slots.closeDocument(context); }

  std::string written() const {
    IOStream copy = stream;
    const uint32_t size = IOtell(&copy);
    return {static_cast<const char*>(GetRamFileBuffer(file_)), size};
  }

  // Opens a 640 by 480 document, draws, closes it and answers its text; both ends must succeed.
  std::string document(const std::function<void(SvgWriter&)>& draw) {
    reopen();
    EXPECT_EQ(open(), 0);
    draw(*this);
    EXPECT_EQ(close(), 0);
    return written();
  }

  // Opens an object group and draws a rectangle in it.
  void rectangle(double left, double top, double right, double bottom, const VectorColor* line,
                 const VectorFill* fill, uint16_t object = 1, int16_t series = 0, int16_t group = 0) {
    slots.BeginObjectGroup(context, object, series, group, nullptr);
    slots.Rectangle(context, left, top, right, bottom, line, fill);
  }

  const VectorDrawPrimitives& slots;
  void* context;
  IOStream stream{};

 private:
  void closeFile() {
    if (!file_) return;
    IOclose(&stream);
    FreeRamFile(file_);
    file_ = nullptr;
  }

  RamFile* file_ = nullptr;
};

}  // namespace kx::test
