/*
 * Checks the helpers that pick single lines of a report apart. Most tests hand a line straight to
 * a reader, so they also fix what a reader gives for missing words, missing numbers and overlong
 * calls. The last test goes through a file instead: OpenReport loads it and NextReportLine hands
 * out its lines until it returns false.
 */
#include "report/report_lines.h"

#include <gtest/gtest.h>

#include "platform/test_directory.h"

namespace zelk {
namespace {

TEST(ReportLines, UniqueLineGivesCallBandModeFrequencyAndMinute) {
  struct Case {
    const char* line;
    const char* call;
    BandType band;
    ModeType mode;
    int frequency, minute;
  };
  const Case cases[] = {
      {"20CW  Q1AAA is unique.  Freq = 14025  Time = 1234", "Q1AAA", BandType::Band20,
       ModeType::CW, 14025, 1234},
      {"160SSB  Q1AAA is unique.  Freq = 1850  Time = 7", "Q1AAA", BandType::Band160,
       ModeType::Phone, 1850, 7},
      {"80CW  Q1B is unique.  Freq = x  Time = -1", "Q1B", BandType::Band80, ModeType::CW, 0,
       -1},
      {"40SSB Q1C is unique.", "Q1C", BandType::Band40, ModeType::Phone, 0, 0},
      {"15CW  Q1D is unique.  Freq = 21025  Time = 5", "Q1D", BandType::Band15, ModeType::CW,
       21025, 5},
      {"10SSB Q1ABCDEFGHIJKL is unique.  Freq = 28500  Time = 9", "Q1ABCDEFGHIJ",
       BandType::Band10, ModeType::Phone, 28500, 9},
  };
  for (const Case& c : cases) {
    // ReadUniqueLine is called only after IsUniqueLine has accepted the line, the same order the
    // report's readers use.
    ASSERT_TRUE(IsUniqueLine(c.line)) << c.line;
    const UniqueLine u = ReadUniqueLine(c.line);
    EXPECT_EQ(u.call, c.call) << c.line;
    EXPECT_EQ(u.band, c.band) << c.line;
    EXPECT_EQ(u.mode, c.mode) << c.line;
    EXPECT_EQ(u.frequency, c.frequency) << c.line;
    EXPECT_EQ(u.minute, c.minute) << c.line;
  }
  // A busted-call line also starts with band, mode and call, so only its wording keeps it from
  // being read as a unique.
  EXPECT_FALSE(IsUniqueLine("20CW  Q1AAA is a busted call.  The correct call is Q1AAB."));
}

TEST(ReportLines, PossibleCallsAreTheWordsAfterTheFirstColonAndBlank) {
  using Calls = std::vector<std::string>;
  EXPECT_EQ(ReadPossibleCalls("Possible calls : Q1AAB  Q1AAC\t"), (Calls{"Q1AAB", "Q1AAC"}));
  EXPECT_EQ(ReadPossibleCalls("Possible calls : A: B"), (Calls{"A:", "B"}));
  EXPECT_EQ(ReadPossibleCalls("Possible calls :Q1AAB"), Calls{});
  EXPECT_EQ(ReadPossibleCalls(""), Calls{});
  std::string long_line = "Possible calls : Q1ABCDEFGHIJKL";
  // Adds 24 short calls to the long one, 25 in all, so the last five must be dropped.
  for (int i = 1; i < 25; ++i) long_line += " Q1A" + std::to_string(i);
  const Calls calls = ReadPossibleCalls(long_line);
  ASSERT_EQ(calls.size(), 20u);
  EXPECT_EQ(calls[0], "Q1ABCDEFGHIJ");
  // The long call takes index 0, so index 19 holds the 19th short one.
  EXPECT_EQ(calls[19], "Q1A19");
}

TEST(ReportLines, FullCallsignAndWords) {
  EXPECT_TRUE(IsFullCallsignLine("Your full callsign is = K1ABC/P  "));
  EXPECT_EQ(ReadFullCallsign("Your full callsign is = K1ABC/P  "), "K1ABC/P");
  EXPECT_EQ(ReportWord("20CW  K1ABC is a busted call.", 2), "K1ABC");
  EXPECT_EQ(ReportWord("20CW", 2), "");
  // The whole 255 characters of a line are searched.
  EXPECT_TRUE(LineHas(std::string(200, 'x') + " is unique", "is unique"));
  // Here the text ends at character 260, so the cut at 255 leaves only part of it.
  EXPECT_FALSE(LineHas(std::string(250, 'x') + " is unique", "is unique"));
}

TEST(ReportLines, ReportFilesAndTheirLines) {
  TestDirectory dir{{"rpt"}};
  dir.Put("rpt/pt5a.rpt", "  \t first\r\n\r\n" + std::string(300, 'y') + "\n");
  ReportText text;
  ASSERT_TRUE(OpenReport(dir.fs(), {"pt5a.rpt", "PT5A"}, text));
  std::string line;
  ASSERT_TRUE(NextReportLine(text, line));
  EXPECT_EQ(line, "first");
  ASSERT_TRUE(NextReportLine(text, line));
  // An empty line is still a line: the call returns true, and only the end of the file gives
  // false.
  EXPECT_EQ(line, "");
  ASSERT_TRUE(NextReportLine(text, line));
  EXPECT_EQ(line, std::string(255, 'y'));
  EXPECT_FALSE(NextReportLine(text, line));
  EXPECT_FALSE(OpenReport(dir.fs(), {"GONE.RPT", "GONE"}, text));
}

}  // namespace
}  // namespace zelk
