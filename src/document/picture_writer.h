// The pictures of a document, which come last: every entry of the picture table that a look of the saved
// graph names.
#pragma once

#include "document/record_table.h"

namespace kx::doc {

// Answers the first failed write.
Result WritePictures(RecordWriter& writer, Context& context);

}  // namespace kx::doc
