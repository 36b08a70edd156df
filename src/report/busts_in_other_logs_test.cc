/*
 * Checks the matching rules on single lines, then the whole section on report files in a test
 * directory. The fixture writes small reports with a chosen valid QSO figure; a test appends the
 * section and compares the file with its earlier text plus the expected section, so a change to
 * the old part fails as well. The last test makes the write fail part way and then repeats it on a
 * working file system, to show that a failed run can be made again.
 */
#include "report/busts_in_other_logs.h"

#include <gtest/gtest.h>

#include "platform/exit.h"
#include "platform/test_directory.h"
#include "report/busts_section_test_fixture.h"
#include "report/valid_qsos.h"

namespace zelk {
namespace {

// Each line is judged for Q1AAA, with Q1AAAB and XQ1AAA as near misses. The rules are separate
// substring searches over the line: "Q1AAA. but nothing is corrected" passes because "correct"
// stands inside "corrected" and the call with its full stop stands elsewhere.
TEST(BustsInOtherLogsTest, LinesThatConcernAStation) {
  const struct {
    const char* line;
    bool concerns;
  } cases[] = {
      // A busted call whose correct call is the station's.
      {" 20CW  Q1AAB is a busted call.  The correct call is Q1AAA.", true},
      {"The correct call is Q1AAAB", false},
      {"Q1AAA. but nothing is corrected", true},
      {"Q1AAA is a dupe on  20CW  at line # 57", true},
      {"Q1AAAB is a dupe on  20CW  at line # 57", false},
      {"Q1AAAB QSO not found in log.", false},  // needs a blank on both sides
      {" 40CW  Q1AAA QSO not found in log.", true},
      {" 20CW  Q1AAA : 5 should be 8", true},
      {" 20CW  Q1AAA is unique.  Freq = 14025  Time = 6", true},
      {"Possible calls : Q1AAA Q1AAB", true},
      {"Possible calls : Q1AAB Q1AAA", false},  // last word, but no "QSO #"
      {"Calls with same  Q1AAA  prefix", false},
      {"Calls with same Q1AAA is a dupe", true},  // rule 1 still holds
      {"20CW QSO # 12 worked\tQ1AAA  ", true},   // last word, tab and blanks
      {"20CW QSO # 12 worked XQ1AAA", false},
      {"q1aaa is a dupe", false},  // case counts
  };
  for (const auto& c : cases) EXPECT_EQ(ConcernsStation(c.line, "Q1AAA"), c.concerns) << c.line;
  // The whole line is searched, also beyond its 160th character.
  EXPECT_TRUE(ConcernsStation(std::string(200, 'x') + " Q1AAA QSO not found in log.", "Q1AAA"));
}

struct BustsFoundTest : ::testing::Test {
  TestDirectory dir{{"rpt"}};
  // A report whose score section ends with its valid QSO figure.
  void PutReport(const std::string& call, const std::string& lines, int valid) {
    // The column heading holds "VALID QSOs" in capitals ahead of the real figure, so reading the
    // figure back also shows that the heading is not taken for it.
    dir.Put("rpt/" + call + ".RPT", "TITLE " + call + "\r\n" + lines +
                                        "BAND/MODE   RAW  DUPE  BAD EX  BAD CL  NIL  VALID QSOs\r\n"
                                        "      Valid QSOs = " + std::to_string(valid) + "\r\n");
  }
};

TEST_F(BustsFoundTest, ValidQSOsAndTheSectionTest) {
  PutReport("Q1AAA", "", 250);
  EXPECT_EQ(ReadValidQSOs(dir.fs(), "rpt\\Q1AAA.RPT"), 250);
  // The first matching line decides, so the later 5 is ignored, and 32001 comes back whole.
  dir.Put("rpt/BIG.RPT", "      Valid QSOs = 32001\r\n      Valid QSOs = 5\r\n");
  EXPECT_EQ(ReadValidQSOs(dir.fs(), "rpt\\BIG.RPT"), 32001);
  // Neither line gives a figure: the first differs in case, the second has a letter before its
  // digit. The result is 0, the same as for a missing file.
  dir.Put("rpt/NONE.RPT", "VALID QSOs = 5\r\nValid QSOs = x5\r\n");
  EXPECT_EQ(ReadValidQSOs(dir.fs(), "rpt\\NONE.RPT"), 0);
  EXPECT_EQ(ReadValidQSOs(dir.fs(), "rpt\\MISSING.RPT"), 0);

  EXPECT_FALSE(HasBustsFoundSection(dir.fs(), "rpt\\Q1AAA.RPT"));
  EXPECT_FALSE(HasBustsFoundSection(dir.fs(), "rpt\\MISSING.RPT"));
  // 70 blanks and the 11 characters of the text end at column 81, so the cut to 80 takes off the
  // last letter.
  dir.Put("rpt/LATE.RPT", std::string(70, ' ') + "BUSTS FOUND\r\n");  // past column 80
  EXPECT_FALSE(HasBustsFoundSection(dir.fs(), "rpt\\LATE.RPT"));
  // One blank fewer ends the text exactly at column 80; it stands on the second line, so the
  // search has to go past the first.
  dir.Put("rpt/LATE.RPT", "x\r\n" + std::string(69, ' ') + "BUSTS FOUND\r\n");
  EXPECT_TRUE(HasBustsFoundSection(dir.fs(), "rpt\\LATE.RPT"));
}

TEST_F(BustsFoundTest, SectionQuotesTheOtherReportsLinesInDirectoryOrder) {
  PutReport("Q1AAA", "Q1AAA is a dupe on  20CW  at line # 3\r\n", 200);  // its own: not read
  PutReport("Q1AAC", " 20CW  Q1AAB is a busted call.  The correct call is Q1AAA.\r\n"
                     "   40CW  Q1AAA QSO not found in log.\r\n", 300);
  // The second line meets two rules, the call between blanks and the dupe text, yet is quoted
  // once. The third is left out, since a B follows Q1AAA where the dupe text would have to begin.
  PutReport("Q1AAB", "Q1AAA is a dupe on  15CW  at line # 9\r\n"
                     " 20CW  Q1AAA : 5 should be 8 Q1AAA is a dupe\r\n"
                     "Q1AAAB is a dupe\r\n", 10);
  PutReport("Q1AAD", " 10SSB  Q1AAA is unique.  Freq = 28500  Time = 6\r\n", 10);
  dir.Put("rpt/Q1AAA.X.RPT", "Q1AAA is a dupe\r\n");  // the station's too
  const std::string before = dir.Get("rpt/Q1AAA.RPT");
  AppendBustsFoundInOtherLogs(dir.fs(), "Q1AAA", "rpt\\Q1AAA.RPT");
  // Q1AAB comes before Q1AAC although its report was written later: the order is that of the
  // directory listing. Five quoted lines against 200 valid QSOs give 2.5%.
  EXPECT_EQ(dir.Get("rpt/Q1AAA.RPT"),
            before + BustsSection("Q1AAB: Q1AAA is a dupe on  15CW  at line # 9\r\n"
                             "Q1AAB:  20CW  Q1AAA : 5 should be 8 Q1AAA is a dupe\r\n"
                             "Q1AAC:  20CW  Q1AAB is a busted call.  The correct call is Q1AAA.\r\n"
                             "Q1AAC:    40CW  Q1AAA QSO not found in log.\r\n"
                             "Q1AAD:  10SSB  Q1AAA is unique.  Freq = 28500  Time = 6\r\n",
                             "5 (2.5%)"));
}

TEST_F(BustsFoundTest, SharesOfTheValidQSOs) {
  PutReport("Q1AAC", " 40CW  Q1AAA QSO not found in log.\r\n", 3);
  const struct {
    int valid;
    const char* count;
  } cases[] = {{3, "1 (33.3%)"}, {0, "1 (0.0%)"}, {-2, "1 (0.0%)"}, {1, "1 (100.0%)"}};
  // Each round writes the report anew, which removes the section of the round before; otherwise
  // the text would hold two.
  for (const auto& c : cases) {
    PutReport("Q1AAA", "", c.valid);
    const std::string before = dir.Get("rpt/Q1AAA.RPT");
    AppendBustsFoundInOtherLogs(dir.fs(), "Q1AAA", "rpt\\Q1AAA.RPT");
    EXPECT_EQ(dir.Get("rpt/Q1AAA.RPT"),
              before + BustsSection("Q1AAC:  40CW  Q1AAA QSO not found in log.\r\n", c.count))
        << c.valid;
  }
  PutReport("Q1AAA", "", 250);
  // No line in the two reports present concerns Q1AAB, and its own file does not exist, so the
  // valid QSO figure is 0 and the new file consists of the section alone.
  AppendBustsFoundInOtherLogs(dir.fs(), "Q1AAB", "rpt\\Q1AAB.RPT");  // a new file
  EXPECT_EQ(dir.Get("rpt/Q1AAB.RPT"), BustsSection("", "0 (0.0%)"));
}

// On a full disk the report stays as it was, without a section cut short
// that the next run would count as done; the report keeps its spelling.
TEST_F(BustsFoundTest, ASectionThatCannotBeWrittenWholeLeavesTheReportAsItWas) {
  PutReport("Q1AAC", " 40CW  Q1AAA QSO not found in log.\r\n", 3);
  // Stored in lower case but addressed in capitals below, so the append has to find the existing
  // file by its stored name.
  dir.Put("rpt/q1aaa.rpt", "TITLE Q1AAA\r\n      Valid QSOs = 3\r\n");
  FailingFileSystem full(dir.path());
  full.allowed = 40;
  EXPECT_THROW(AppendBustsFoundInOtherLogs(full, "Q1AAA", "rpt\\Q1AAA.RPT"), IoFailure);
  EXPECT_EQ(dir.Get("rpt/q1aaa.rpt"), "TITLE Q1AAA\r\n      Valid QSOs = 3\r\n");
  EXPECT_FALSE(HasBustsFoundSection(dir.fs(), "rpt\\Q1AAA.RPT"));
  AppendBustsFoundInOtherLogs(dir.fs(), "Q1AAA", "rpt\\Q1AAA.RPT");
  EXPECT_TRUE(HasBustsFoundSection(dir.fs(), "rpt\\q1aaa.rpt"));
  // A single entry in the old spelling shows that the second run replaced the file and did not
  // create another beside it.
  EXPECT_EQ(dir.fs().List("rpt", "Q1AAA.*"), std::vector<std::string>{"q1aaa.rpt"});
}

}  // namespace
}  // namespace zelk
