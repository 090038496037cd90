// The steps of a load around the record walk: the kind of a file, the walk itself and the fix-ups after it.
#pragma once

#include <span>

#include "document/record_table.h"
#include "kxsdk/documents.h"

namespace kx::doc {

// The kind of file that seven bytes show, a KX_DOCUMENT_ kind.
uint16_t ClassifyDocumentBytes(std::span<const char, 7> bytes);

// Whether a load under `mask` (already narrowed for a graph without data) reads the record, and whether the
// walk ends after it. `filter` is the document's save filter.
bool AcceptRecordTag(int16_t tag, int32_t mask, uint16_t filter, bool& endAfter);

// The records after the header, up to 9999 or the first failure.
Result ReadGraphRecords(RecordReader& reader, Context& context, int32_t mask);

// What a whole document does not store, and the repairs of older ones.
Result FinishGraphLoad(RecordReader& reader, Context& context, uint32_t mask);
// The repairs of the looks of documents before 2.9, each for the minor versions below its own.
void migrateOlderLooks(Graph& graph, int16_t minor);
// Looks that every load leaves valid, failed or partial too: missing looks get their defaults, and an effect
// fill without its block becomes plain.
void SettleLoadedLooks(Graph& graph);
// Puts the stored riser effects on the risers, after a measuring run if nothing was drawn yet, and deletes
// them.
void ReplayRiserEffects(Graph& graph);

}  // namespace kx::doc
