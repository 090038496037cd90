// The sections of a saved document: which records go where, in which order. How each record is written is
// the record table's business.
#pragma once

#include "document/record_table.h"

namespace kx::doc {

// Each answers the first failed write, which also stops every later one.
Result WriteLookSection(RecordWriter& writer, Context& context);
Result WriteDataLookSection(RecordWriter& writer, Context& context);
Result WriteGraphSection(RecordWriter& writer, Context& context);
// The cells of every page of the graph's storage, then its alignment and format lists.
Result WriteDataPages(RecordWriter& writer, Context& context);
Result WriteCellListRecords(RecordWriter& writer, Context& context);
Result WriteTableLookSection(RecordWriter& writer, Context& context);
// Every entry of the picture table that a look of the graph names, in table order.
Result WritePictures(RecordWriter& writer, Context& context);

// Every face that a font of the graph names, its second face too, collected before anything is written, so
// that each font record can name its faces by their index in the master.
void CollectFontMaster(Graph& graph, FontMasterRec& master);

}  // namespace kx::doc
