/*
 * Checks the sheet store from its chunk index up to whole pages. Cells live in chunks of 16 by 16,
 * which the table finds by page and origin; writes go directly or through a queue, and reads have
 * to see both. Each page also keeps marks, the row and column counts that writing raises and that
 * can differ from what the cells really fill. The fixture opens the store and makes a fresh page
 * for each test, and disposes of it afterwards. The last test limits the memory of a child process
 * to see what happens when no chunk can be added.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "data/store/cell_reader.h"
#include "data/store/chunk_table.h"
#include "data/store/sheet.h"
#include "data/store/write_queue.h"
#include "runtime/memory.h"

namespace {

using testing::ElementsAre;

// An empty cell without settings reads back with this as both its format and its alignment, which
// tells it from an emptied cell that kept its own.
constexpr uint8_t kListed = KX_CELL_FROM_LIST;

// The table's entries, read back as (page, row, column, slot).
std::vector<std::vector<int>> entriesOf(const kx::ChunkTable& table,
                                        std::initializer_list<kx::PageId> pages) {
  std::vector<std::vector<int>> rows;
  for (const kx::PageId page : pages) {
    for (const auto& entry : table.FindPageChunks(page)) {
      const kx::CellPos at = entry.key.origin();
      rows.push_back({page, at.row, at.column, static_cast<int>(entry.slot)});
    }
  }
  return rows;
}

// Chunks made out of key order are moved into place by exchanges of neighbours, each keeping the slot of its
// creation; an exchange moves a whole entry, key and slot together.
TEST(ChunkTable, SortsByNeighbourExchangesAndKeepsEachChunksSlot) {
  using Rows = std::vector<std::vector<int>>;
  kx::ChunkTable table;
  table.insert({{0, {0, 32}}, 0});
  table.insert({{0, {0, 16}}, 1});
  table.insert({{0, {0, 0}}, 2});
  EXPECT_EQ(entriesOf(table, {0}), (Rows{{0, 0, 0, 2}, {0, 0, 16, 1}, {0, 0, 32, 0}}));
  // A cell is found through the origin of its chunk: column 20 lies in the chunk starting at 16,
  // and (15, 47) in the one starting at (0, 32). Row 16 starts a new chunk, which the table lacks.
  EXPECT_EQ(table.FindChunk({0, {5, 20}}), 1u);
  EXPECT_EQ(table.FindChunk({0, {15, 47}}), 0u);
  EXPECT_EQ(table.FindChunk({0, {16, 0}}), std::nullopt);

  // This leaves the entries out of key order, so the same exchange is made again before the next
  // insert.
  table.SwapChunkEntries(2, 1);
  EXPECT_EQ(entriesOf(table, {0}), (Rows{{0, 0, 0, 2}, {0, 0, 32, 0}, {0, 0, 16, 1}}));
  table.SwapChunkEntries(2, 1);

  // A chunk of page 3 made after those of page 5 goes before them.
  table.insert({{5, {16, 0}}, 3});
  table.insert({{5, {0, 0}}, 4});
  table.insert({{3, {32, 16}}, 5});
  EXPECT_EQ(entriesOf(table, {3, 5}), (Rows{{3, 32, 16, 5}, {5, 0, 0, 4}, {5, 16, 0, 3}}));
  EXPECT_EQ(table.FindChunk({5, {17, 3}}), 3u);
  EXPECT_EQ(table.FindChunk({3, {40, 20}}), 5u);
  EXPECT_EQ(entriesOf(table, {0}).size(), 3u);
}

class CellStore : public testing::Test {
 protected:
  static int16_t newPage() {
    // The store has to be open first, as NewPage answers 0 while it is closed.
    InitVirtual();
    return NewPage(nullptr);
  }
  ~CellStore() override { DisposePage(page); }

  VDMCell cell(int16_t row, int16_t column) const {
    VDMCell record;
    GetCellRecord(page, row, column, &record);
    return record;
  }
  bool isEmptyRecord(int16_t row, int16_t column) const {
    const VDMCell c = cell(row, column);
    return c.type == EmptyC && c.format == kListed && c.alignment == kListed && !c.suppress && !c.value.text;
  }
  // The marks are counts, one more than the highest index: a write to (4, 9) gives 5 and 10.
  std::pair<int, int> marks() const {
    uint16_t rows, columns;
    GetVMax(page, &rows, &columns);
    return {rows, columns};
  }

  // One letter for each cell, and a point for an empty one.
  void draw(const std::vector<std::string>& rows) const {
    for (int16_t row = 0; row < std::ssize(rows); ++row)
      for (int16_t column = 0; column < std::ssize(rows[row]); ++column)
        AssignString(page, row, column, rows[row].substr(column, 1).c_str(), 0, 0);
  }
  std::vector<std::string> picture() const {
    // The picture is as large as the marks say, so a mark beyond the last text shows as extra
    // points.
    std::vector<std::string> rows(marks().first);
    for (int16_t row = 0; row < std::ssize(rows); ++row)
      for (int16_t column = 0; column < marks().second; ++column)
        rows[row] += cell(row, column).type == TextC ? cell(row, column).value.text : ".";
    return rows;
  }

  const int16_t page = newPage();
};

TEST_F(CellStore, WritingRaisesTheMarksAndEmptyingKeepsSettings) {
  EXPECT_EQ(EmptyCell(page, 900, 900), 1);
  EXPECT_EQ(marks(), std::pair(0, 0));
  EXPECT_EQ(AssignReal(page, 4, 9, 2.5, 7, 1), 1);
  // 0x103 reads back as 3: the bit above the low byte is dropped.
  EXPECT_EQ(SuppressCell(page, 4, 9, 0x103), 1);
  EXPECT_EQ(cell(4, 9).suppress, 3);
  // NAN is no value to store: the call answers 0 and empties the cell. Format 7 and alignment 1
  // stay, not the zeros passed here, while the suppress setting is cleared.
  EXPECT_EQ(AssignReal(page, 4, 9, NAN, 0, 0), 0);
  const VDMCell emptied = cell(4, 9);
  EXPECT_EQ(std::tuple(emptied.type, emptied.format, emptied.alignment, emptied.suppress),
            std::tuple(EmptyC, 7, 1, 0));
  EXPECT_EQ(marks(), std::pair(5, 10));
}

TEST_F(CellStore, RefusesCellsOffTheSheetAndDeadPages) {
  EXPECT_EQ(AssignLong(page, -1, 0, 1, 0, 0), 0);
  EXPECT_EQ(AssignString(page, 0, -16, "x", 0, 0), 0);
  for (const int16_t dead : {0, -1, 30000}) EXPECT_EQ(AssignLong(dead, 1, 1, 1, 0, 0), 0);
  const int16_t disposed = NewPage(nullptr);
  DisposePage(disposed);
  const VDMCell real{.type = RealC, .format = 1, .alignment = 2, .value = {.real = 4}};
  const struct {
    int16_t page, row, column;
  } refused[] = {{0, 1, 1},     {-5, 1, 1},    {disposed, 1, 1},
                 {page, -1, 1}, {page, 1, -1}, {page, -32768, -32768}};
  for (const auto& at : refused) {
    EXPECT_EQ(PutCell(at.page, at.row, at.column, &real), 0) << at.page << " " << at.row << " " << at.column;
    // The record starts as a LongC, so the check below proves that a refused read still fills it
    // in as empty.
    VDMCell read{.type = LongC};
    GetCellRecord(at.page, at.row, at.column, &read);
    EXPECT_TRUE(read.type == EmptyC && read.format == kListed && read.alignment == kListed);
  }
  uint16_t rows = 9, columns = 9;
  EXPECT_EQ(GetVMax(disposed, &rows, &columns), 0);
  EXPECT_EQ(std::pair(rows, columns), (std::pair<uint16_t, uint16_t>(0, 0)));
  EXPECT_EQ(marks(), std::pair(0, 0));
  EXPECT_EQ(AssignLong(page, KX_SHEET_MAX, KX_SHEET_MAX, 1, 0, 0), 1);
  // The last row is in use, and an insertion would push it off the sheet.
  EXPECT_EQ(InsertRow(page, 0), -1);
}

TEST_F(CellStore, CutsTextsAtAWholeCharacterButNotFormulas) {
  // The é takes two bytes in UTF-8, and the cut keeps neither, leaving the 254 letters.
  const std::string text = std::string(254, 'a') + "é and more";
  AssignString(page, 1, 1, text.c_str(), 0, 0);
  EXPECT_EQ(cell(1, 1).value.text, text.substr(0, 254));
  AssignFormula(page, 1, 2, text.c_str());
  EXPECT_EQ(cell(1, 2).value.text, text);
  EXPECT_EQ(CopyCell(page, 1, 2, page, 1, 1), 0);
  EXPECT_EQ(CopyCell(page, 1, 1, page, 1, 1), 1);
  EXPECT_EQ(cell(1, 1).value.text, text.substr(0, 254));
}

TEST_F(CellStore, CleaningForgetsTheMarksAndKeepsTheSettings) {
  draw({"ab"});
  AssignReal(page, 40, 40, 1, 7, 1);
  // With the row mark at 0, the cell at (40, 40) lies outside the marks and has to be emptied all
  // the same. The second pass cleans an already clean page whose mark is too high.
  for (const int rows : {0, 50}) {
    // Marks that a host lowered or raised make no difference.
    kx::LockedSheet(page).record()->rows = rows;
    CleanPage(page);
    EXPECT_EQ(marks(), std::pair(0, 0));
    const VDMCell cleaned = cell(40, 40);
    EXPECT_EQ(std::tuple(cleaned.type, cleaned.format, cleaned.alignment), std::tuple(EmptyC, 7, 1));
    EXPECT_EQ(cell(0, 1).type, EmptyC);
  }
}

TEST_F(CellStore, AReusedPageIdInheritsNothing) {
  AssignLong(page, 0, 0, 1, 0, 0);
  const uint32_t blocks = kx::liveBlockCount();
  draw({"ab", "cd"});
  AssignReal(page, 300, 200, 1, 7, 1);
  // This write is still waiting when the page goes. Carried out later, it would turn up in the new
  // page, which has the same id.
  kx::queueAssignment(page, {1, 2}, kx::CellContent::text("waiting"));
  kx::LockedSheet(page).record()->rows = 0;
  DisposePage(page);
  // The checks below read through the old id, so they mean something only if the new page received
  // it.
  ASSERT_EQ(NewPage(nullptr), page);
  EXPECT_TRUE(isEmptyRecord(1, 1) && isEmptyRecord(1, 2) && isEmptyRecord(300, 200));
  // The count was taken with one cell written, and everything added since, texts and far chunks
  // included, has to be released.
  EXPECT_EQ(kx::liveBlockCount(), blocks);
}

TEST_F(CellStore, HandsOutEveryPageIdAndClosesWithoutLeftovers) {
  CloseVirtual();
  EXPECT_EQ(NewPage(nullptr), 0);
  const uint32_t blocks = kx::liveBlockCount();
  InitVirtual();
  // Ids are handed out from 1 upwards without gaps, and 0 means that none is left. A disposed id,
  // such as 777 below, can be handed out again.
  for (int id = 1; id <= KX_SHEET_MAX; ++id) ASSERT_EQ(NewPage(nullptr), id);
  EXPECT_EQ(NewPage(nullptr), 0);
  DisposePage(777);
  EXPECT_EQ(NewPage(nullptr), 777);
  AssignString(777, 1, 1, "text", 0, 0);
  CloseVirtual();
  EXPECT_EQ(kx::liveBlockCount(), blocks);
  EXPECT_EQ(AssignLong(777, 1, 1, 1, 0, 0), 0);
  // The fixture still disposes of its page after this body, so the store is opened again.
  InitVirtual();
}

TEST_F(CellStore, ScanFindsLastIndexesAndLeavesTheMarks) {
  int16_t row, column;
  AssignColData(page, 40, 1);
  // Column data raises the column mark to 41 but fills no cell, so the scan answers 0.
  EXPECT_EQ(ScanVMax(page, &row, &column), 0);
  AssignLong(page, 0, 7, 1, 0, 0);
  EXPECT_EQ(ScanVMax(page, &row, &column), 1);
  // The single cell at (0, 7) makes the scan answer 1, but its column is not reported.
  EXPECT_EQ(std::pair(row, column), (std::pair<int16_t, int16_t>(0, 0)));
  AssignLong(page, 33, 2, 1, 0, 0);
  AssignLong(page, 1, 18, 1, 0, 0);
  ScanVMax(page, &row, &column);
  // The two indexes come from different cells, the row from (33, 2) and the column from (1, 18).
  EXPECT_EQ(std::pair(row, column), (std::pair<int16_t, int16_t>(33, 18)));
  EXPECT_EQ(marks(), std::pair(34, 41));
}

TEST_F(CellStore, EditsMoveRowsAndColumns) {
  draw({"abc", "def"});
  EXPECT_EQ(InsertRow(page, 1), 0);
  EXPECT_EQ(InsertCol(page, 0), 0);
  EXPECT_THAT(picture(), ElementsAre(".abc", "....", ".def"));
  EXPECT_EQ(DelRow(page, 3), -1);
  EXPECT_EQ(DelRow(page, 1), 0);
  // Column 2 holds b and e at this point, since the inserted column moved every letter one to the
  // right.
  EXPECT_EQ(DelCol(page, 2), 0);
  EXPECT_THAT(picture(), ElementsAre(".ac", ".df"));
  ExchangeRows(page, 0, page, 1);
  ExchangeColumns(page, 0, page, 2);
  // Exchanging the rows gives .df over .ac, and exchanging columns 0 and 2 then turns each around.
  // The row mark also rises from 2 to 4, hence the two empty rows.
  EXPECT_THAT(picture(), ElementsAre("fd.", "ca.", "...", "..."));
  AssignFormula(page, 0, 0, "=1");
  // Inserting here would move the formula, and it is refused, though the same call worked while
  // the page held only texts.
  EXPECT_EQ(InsertRow(page, 0), -1);
}

TEST_F(CellStore, AVisitorChangesCellsInPlaceWhileItFloodsThePool) {
  // The visitor is a lambda without captures, so the page reaches it through a static variable.
  static int16_t visited;
  visited = page;
  AssignLong(page, 17, 33, 1, 0, 0);
  DoEachCell(page, 17, 33, 17, 34, [](uint16_t row, uint16_t column, VDMCell* record) {
    // Each step of 16 columns lands in another chunk, 182 in all. The record being visited has to
    // stay in place meanwhile, because it is written only after the loop.
    for (int16_t far = 100; far < 3000; far += 16) AssignLong(visited, 500, far, 1, 0, 0);
    *record = {.type = LongC, .value = {.integer = row * 100 + column}};
    return int16_t{0};
  });
  // The visitor is given positions counted from 1 within the visited block, not sheet indexes:
  // (17, 33) arrives as (1, 1), which makes 101, where sheet indexes would give 1733.
  EXPECT_EQ(cell(17, 33).value.integer, 101);
  EXPECT_EQ(cell(17, 34).value.integer, 102);
}

// The sheet has several times the chunks that the pool holds.
TEST_F(CellStore, EveryWayOfWritingAndReadingAgreesWithAnArray) {
  // The area covers 7 by 44 chunks, 308 in all, so chunks have to leave the pool and come back
  // with their values.
  constexpr int kRows = 100, kColumns = 700;
  std::vector<double> model(kRows * kColumns);
  // The fixed seed makes a failing run repeat exactly.
  std::mt19937 random(1);
  kx::CellReader reader;
  for (int run = 1; run <= 4000; ++run) {
    const unsigned action = random() % 5, length = random() % 40;
    const bool alongRow = random() % 2;
    int16_t row = static_cast<int16_t>(random() % kRows), column = static_cast<int16_t>(random() % kColumns);
    for (unsigned step = 0; step < length && row < kRows && column < kColumns;
         ++step, ++(alongRow ? column : row)) {
      double& expected = model[row * kColumns + column];
      // Only action 0 reads the cell here; the others compare the model with itself. A cell never
      // written reads as 0, as the model starts.
      ASSERT_EQ(action == 0 ? cell(row, column).value.real : expected, expected);
      if (action == 1) AssignReal(page, row, column, expected = run, 0, 0);
      if (action == 2) kx::queueAssignment(page, {row, column}, kx::CellContent::real(expected = run));
      // One reader serves the whole test and also reads in the middle of runs of writes, so
      // whatever it holds on to has to follow both direct and queued changes.
      if (action == 3 || step % 7 == 6) {
        ASSERT_EQ(reader.read(page, {row, column}).value.real, expected) << run;
      }
    }
  }
}

}  // namespace

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The address space is limited in a child process, so that the backing store soon cannot grow.
TEST(CellStoreMemory, ChunksThatFindNoRoomAreRefusedAndNoCellIsLost) {
  const auto run = [] {
    InitVirtual();
    const int16_t page = NewPage(nullptr);
    // Gives each number a chunk of its own, 2048 to a band of rows: 2049 becomes cell (16, 16).
    const auto at = [](int chunk) {
      return std::pair<int16_t, int16_t>(static_cast<int16_t>(chunk / 2048 * 16),
                                         static_cast<int16_t>(chunk % 2048 * 16));
    };
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld", &pages) != 1) std::exit(2);
    std::fclose(statm);
    // The first number in statm is the size of the process in pages, counted here as 4096 bytes
    // each. The limit leaves 48 MiB on top of that.
    const rlimit limit{.rlim_cur = static_cast<rlim_t>(pages) * 4096 + (rlim_t{48} << 20),
                       .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) std::exit(3);

    int stored = 0;
    for (;; ++stored) {
      const auto [row, column] = at(stored);
      if (!AssignReal(page, row, column, stored, 0, 0)) break;
      if (stored == 2048 * 2048) std::exit(4);
    }
    const auto [refusedRow, refusedColumn] = at(stored);
    VDMCell cell;
    GetCellRecord(page, refusedRow, refusedColumn, &cell);
    // The refused cell has to read as empty, and at least 16384 chunks have to fit before the
    // first refusal. Each check exits with its own code, which tells the failed step.
    if (cell.type != EmptyC || stored < 16384) std::exit(5);
    for (int chunk = 0; chunk < stored; ++chunk) {
      const auto [row, column] = at(chunk);
      GetCellRecord(page, row, column, &cell);
      // Each cell holds the number of its chunk, so a lost or exchanged chunk shows. The type
      // matters for chunk 0, whose value equals that of an empty cell.
      if (cell.type != RealC || cell.value.real != chunk) std::exit(6);
    }
    // Chunks that exist take more cells.
    if (!AssignReal(page, 1, 1, -1, 0, 0)) std::exit(7);
    std::exit(0);
  };
  // The body runs in a child process, so the memory limit ends with it and the other tests keep
  // their room.
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}
#endif
