// Lets threads fill different pages without meeting at the page lock for every cell.
//
// Values wait in a queue with a lock of its own and enter the store a few hundred at a time, and always
// before anything else looks at their page. A value is queued only once its chunk exists, so the answer that
// the writer got at once cannot turn out wrong later.
#pragma once

#include "data/cell.h"

namespace kx {

// As Sheet::assign, for a content that is not empty. The caller needs no lock.
bool queueAssignment(PageId page, CellPos at, CellContent content);

// Under the page lock: stores what waits for the page.
void applyWriteQueue(PageId page);

// Under the page lock: ends the queue of a page that is going away.
void closeWriteQueue(PageId page);

}  // namespace kx
