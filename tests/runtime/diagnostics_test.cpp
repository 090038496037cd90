/*
 * Checks how the runtime words, cuts and delivers its error reports and debug text. The first
 * tests call the text functions and the error callback directly. The log tests hand a body to a
 * child process, which sets one environment variable, moves into a scratch folder, calls InitUtil
 * and returns the body's answer as its exit status. The parent then compares that status, the
 * child's standard error and the files left in the folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "kxsdk/annotations.h"
#include "kxsdk/kxsdk.h"
#include "kxsdk/library.h"
#include "platform/files.h"
#include "runtime/debug_log.h"
#include "runtime/errors.h"
#include "support/pushed_graph.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Eq;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::StartsWith;

TEST(ErrorTexts, FallBackOnTheSymbol) {
  const std::pair<Result, const char*> cases[] = {{8, "WARNING: out of memory"},
                                                  {29, "Error: E00_INVALID_PARAMETER"},
                                                  {257, "Error: ELS_INVALID_TAG"},
                                                  {1553, "Error: EAC_NEG_LOG"},
                                                  {-1, "Error: INVALID_ERROR_NUMBER_-1"}};
  char text[64];
  for (const auto& [code, message] : cases) {
    // A buffer of size n takes n - 1 characters and the terminator: size 5 leaves "WARN", size 1
    // the empty string.
    for (const size_t size : {1, 5, 8, 10, 64})
      EXPECT_EQ(errorMessage(code, {text, size}), std::string(message).substr(0, size - 1));
  }
  EXPECT_STREQ(errorSymbol(100, text), "INVALID_ERROR_NUMBER_100");
  EXPECT_STREQ(errorSymbol(525, {text, 10}), "ETC_DC_OV");
}

TEST(ErrorReports, ReachTheObjectAndTheCallback) {
  // Static, so that the lambda below can fill it without a capture.
  static std::vector<int> heard;
  // The first two words receive code and severity; 77 stands behind them to show that the report
  // writes no further.
  uint16_t object[] = {0, 0, 77};
  SetErrorCallBack([](void*, uint16_t code, uint16_t severity, uint32_t extra, const char*, uint16_t line) {
    heard = {code, severity, static_cast<int>(extra), line};
  });
  EXPECT_EQ(xReportError(nullptr, EAN_BADATTR, KX_SEVERITY_ALERT, 5, "a.c", 6), 0);
  // With the callback gone, the next report must leave heard as the first one filled it: 1285, 1,
  // 5, 6.
  SetErrorCallBack(nullptr);
  EXPECT_EQ(reportError(object, EAN_BADGRAPH, KX_SEVERITY_FATAL), 1284);
  EXPECT_THAT(heard, ElementsAre(1285, 1, 5, 6));
  EXPECT_THAT(object, ElementsAre(1284, 2, 77));
}

TEST(DebugTexts, AreCutToTheirBuffers) {
  const char* first = ftoa(1.5);
  // One ftoa and fifteen ptoa results use up sixteen shared buffers, so the first text still
  // stands here and the ftoa after the loop gets its buffer again. Of 0xAB12345678 just the low 32
  // bits are printed.
  for (int i = 0; i < 15; ++i) EXPECT_STREQ(ptoa(reinterpret_cast<void*>(0xAB12345678)), "1234:5678");
  EXPECT_STREQ(first, "1.5");
  // Compares addresses, not texts.
  EXPECT_EQ(ftoa(-1.23456789012345e200), first);
  EXPECT_LE(strlen(first), 15u);
  EXPECT_STREQ(_GetFileLineString("a.c", 12), "File 'a.c'; Line 12");
  EXPECT_EQ(strlen(_GetFileLineString(std::string(500, 'a').c_str(), 1)), 127u);
}

// The log belongs to the process, so each case runs in a process of its own.
class DebugLogDeathTest : public testing::Test {
 protected:
  void expectRun(const char* variable, const char* value, int (*body)(), int answer,
                 const std::string& console = "") {
    // Eq asks for the whole of standard error, so the default empty string means that the child
    // printed nothing; a bare string would be taken as a regular expression.
    expectRunMatching(variable, value, body, answer, Eq(console));
  }
  template <class Console>
  void expectRunMatching(const char* variable, const char* value, int (*body)(), int answer,
                         const Console& console) {
    // Both variables are cleared first, so that settings of the calling shell don't reach the
    // case. The folder must be current before the body logs, as the log file is made in the
    // current directory. An exit status keeps 8 bits: a failed setup's -1 arrives as 255, and
    // answers must lie below that.
    const auto run = [&] {
      unsetenv("WANTLOG");
      unsetenv("WANTAUX");
      setenv(variable, value, 1);
      _exit(chdir(folder.root().c_str()) == 0 && InitUtil() == 0 ? body() : -1);
    };
    EXPECT_EXIT(run(), ExitedWithCode(answer), console);
  }

  // The answer is 1 while the log is off and 0 once the text is written.
  static int logTwoLines() { return DebugPrintf("a\n%s", "b"); }

  test::ScratchFolder folder;
};

TEST_F(DebugLogDeathTest, IsOffUnlessAskedFor) {
  // The name must match exactly, in capitals. An empty value leaves the log off, and so does
  // 65536, whose low 16 bits are zero.
  for (const auto& [variable, value] :
       {std::pair{"wantlog", "1"}, {"WANTLOGS", "1"}, {"WANTLOG", ""}, {"WANTLOG", "65536"}})
    expectRun(variable, value, logTwoLines, 1);
  expectRun("WANTAUX", " +1", logTwoLines, 0, "a\r\nb");
  EXPECT_TRUE(std::filesystem::is_empty(folder.root()));
}

// The log reuses a plain file of its name that nobody holds open, emptied; it passes over a link, dangling or
// not, a file of two names and a file another process holds, and leaves each as it is. SwitchLogFile tries
// the next name once.
TEST_F(DebugLogDeathTest, TakesTheFirstFreeName) {
  folder.write("qrvlib.000", "MARKER");
  folder.write("elsewhere", "TARGET");
  std::filesystem::create_symlink(folder.path("elsewhere"), folder.path("qrvlib.001"));
  std::filesystem::create_symlink(folder.path("nowhere"), folder.path("qrvlib.002"));
  // Stays open in the parent until the child has ended, so that the child finds the file taken.
  const int held = xOpenFile(folder.path("qrvlib.003").c_str(), kOpenWrite | kOpenExclusive | kOpenCreate);
  folder.write("twin", "TWIN");
  std::filesystem::create_hard_link(folder.path("twin"), folder.path("qrvlib.004"));
  const auto logToTwoFiles = [] {
    xReportError(nullptr, E00_MEM_ERROR, KX_SEVERITY_ALERT, 0, "host.c", 7);
    // The one try meets the link at 001 and prints the message expected below. The next report
    // then searches on past 002, 003 and 004 and opens 005.
    SwitchLogFile();
    xReportError(nullptr, E00_RANGE_ERROR, KX_SEVERITY_FATAL, 0, "host.c", 8);
    return 0;
  };
  expectRun("WANTLOG", "1", logToTwoFiles, 0,
            "Fatal Error: SwitchLogFiles: OpenFile couldn't create log file!\n");
  closeFile(held);
  EXPECT_EQ(folder.read("qrvlib.000"), "Error 8 E00_MEM_ERROR, severity 1, in host.c line 7\r\n");
  EXPECT_EQ(folder.read("elsewhere"), "TARGET");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path("qrvlib.001")));
  EXPECT_FALSE(std::filesystem::exists(folder.path("nowhere")));
  EXPECT_EQ(folder.read("qrvlib.003"), "");
  EXPECT_EQ(folder.read("twin"), "TWIN");
  EXPECT_EQ(folder.read("qrvlib.005"), "Error 10 E00_RANGE_ERROR, severity 2, in host.c line 8\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path("qrvlib.006")));
}

TEST_F(DebugLogDeathTest, GivesUpOnceWhereNoFileCanBeMade) {
  // The factor 10 keeps the two answers apart: the call that meets the failure gives 0 and the
  // later one 1, so 10 * 0 + 1 = 1.
  const auto logWhereNobodyWrites = [] { return chdir("/proc") + 10 * logTwoLines() + logTwoLines(); };
  expectRun("WANTLOG", "1", logWhereNobodyWrites, 1, "SWI_DBUG: dprintf: no log file can be created!\n");
}

TEST_F(DebugLogDeathTest, CutsLongTexts) {
  const auto logLongTexts = [] {
    DebugPrintf("%s", std::string(999, 'x').c_str());
    DebugPrintf("%s", std::string(999, '\n').c_str());
    return 0;
  };
  expectRun("WANTLOG", "1", logLongTexts, 0);
  // The first text is cut to 255 characters. Line feeds are written as two characters, and 382 is
  // 191 whole pairs.
  EXPECT_EQ(folder.read("qrvlib.000").size(), 255u + 382u);
}

TEST_F(DebugLogDeathTest, LogsTheBugBufferOnce) {
  const auto collect = [] {
    // Text added before InitBugBuf is dropped. The 40 numbers padded to 2000 characters test a
    // buffer that runs full, and the second InitBugBuf empties it again.
    AppendBugBuf("lost");
    InitBugBuf();
    for (int i = 0; i < 40; ++i) AppendBugBuf("%2000d", i);
    InitBugBuf();
    AppendBugBuf("a");
    // Answers the length of the added text, 3, not that of the buffer, 4.
    const int length = AppendBugBuf("%d", 123);
    ProcessBugBuf();
    // Finds the buffer already written out and prints nothing more.
    ProcessBugBuf();
    return length;
  };
  expectRun("WANTAUX", "1", collect, 3, std::string(28, '_') + "\r\na123\r\n");
}

TEST_F(DebugLogDeathTest, HearsEveryReportedError) {
  const auto report = [] {
    xReportError(nullptr, E00_MEM_ERROR, KX_SEVERITY_ALERT, 0, "host.c", 7);
    // The caller gets E00_INVALID_NULL_ARG, while the log names the error as 1284, EAN_BADGRAPH.
    return FunctionAna(nullptr, nullptr, 0, nullptr) == E00_INVALID_NULL_ARG ? 0 : 1;
  };
  expectRun("WANTLOG", "1", report, 0);
  const std::string log = folder.read("qrvlib.000");
  EXPECT_THAT(log,
              StartsWith("Error 8 E00_MEM_ERROR, severity 1, in host.c line 7\r\nError 1284 EAN_BADGRAPH, "));
  EXPECT_THAT(log, EndsWith("\r\n"));
  // A null file name is printed as "?".
  const auto reportOne = [] { return static_cast<int>(xReportError(nullptr, 1284, 2, 0, nullptr, 0)); };
  expectRun("WANTAUX", "1", reportOne, 0, "Error 1284 EAN_BADGRAPH, severity 2, in ? line 0\r\n");
}

// What the README promises a host: each failure reported to the error callback, a null graph given to the
// annotation engine, an export of a type that the graph layer does not draw and the host's own report, is
// written to the log file with WANTLOG and to standard error with WANTAUX.
TEST_F(DebugLogDeathTest, WritesWhatAHostMeetsWhereItAskedFor) {
  const auto host = [] {
    InitQRVLIB();
    xReportError(nullptr, E00_MEM_ERROR, KX_SEVERITY_ALERT, 0, "host.c", 7);
    const KxResult nullGraph = FunctionAna(nullptr, nullptr, 0, nullptr);
    GraphPtr contour = test::graphOfSize(2, 2);
    for (int16_t cell = 0; cell < 4; ++cell)
      SetGraphRowColData(contour, int16_t(cell / 2), int16_t(cell % 2), cell + 1.0);
    SetGraphPresetType(contour, KX_PRESET_SPECIAL, KX_ENTRY_CONTOUR);
    void* buffer = nullptr;
    uint32_t size = 0;
    const KxResult undrawn = ExportPNGToMemory_24(contour, &buffer, &size, 320, 240, 0, nullptr);
    FreeGraphPtr(contour);
    FiniQRVLIB();
    return nullGraph == E00_INVALID_NULL_ARG && undrawn == E00_FATAL_ERROR && !buffer ? 0 : 1;
  };
  // Leaves file and line of the library's own reports open, as well as the order of the three.
  const auto logged = AllOf(HasSubstr("Error 8 E00_MEM_ERROR, severity 1, in host.c line 7\r\n"),
                            HasSubstr("Error 1284 EAN_BADGRAPH, severity 2, in "),
                            HasSubstr("Error 1546 EAC_NOTIMPLEMENTED, severity 2, in "));
  expectRunMatching("WANTAUX", "1", host, 0, logged);
  EXPECT_TRUE(std::filesystem::is_empty(folder.root()));
  // Also requires an empty standard error, by expectRun's default.
  expectRun("WANTLOG", "1", host, 0);
  EXPECT_THAT(folder.read("qrvlib.000"), logged);
}

}  // namespace
}  // namespace kx
