#include <gtest/gtest.h>

#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/log_tools/hour_shift_line.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

TEST(ShiftQSOLineHours, DayAndHourColumns) {
  struct Case {
    const char* line;
    int hours;
    bool shifted;
    const char* text;  // the shifted line, or the text that is no number
  } cases[] = {
      {"QSO: 14025 CW 2006-07-09 0030 K1ABC 599 8 N2AB 599 5", -1, true,
       "QSO: 14025 CW 2006-07-08 2330 K1ABC 599 8 N2AB 599 5"},
      {"QSO: 14025 CW 2006-07-31 2330 K1ABC 599 8 N2AB 599 5", 1, true,
       "QSO: 14025 CW 2006-07-32 0030 K1ABC 599 8 N2AB 599 5"},  // past the last day
      {"QSO: 14025 CW 2006-07-08 2300 K1ABC", 49, true, "QSO: 14025 CW 2006-07-11 0000 K1ABC"},
      {"QSO: 14025 CW 2006-07-01 1200 K1ABC", -48, true, "QSO: 14025 CW 2006-07--1 1200 K1ABC"},
      {"QSO: 14025 CW 2006-07-09 0030", 0, true, "QSO: 14025 CW 2006-07-09 0030"},
      {"QSO:  7012 PH 2006-07-09 0959\tW1AW", 3, true, "QSO:  7012 PH 2006-07-09 1259\tW1AW"},
      // Columns that do not line up: a four-digit frequency, a wider one,
      // SSB for PH, tabs, slashes in the date, a line cut short.
      {"QSO: 7005 CW 2024-07-13 1216 N9NB 599 08 ND7K 599 06 0", 1, false, "3 "},
      {"QSO:   14002 CW 2025-07-12 1348 GB2WR 599 27 ND3T 599 08", 1, false, "2 "},
      {"QSO: 14200 SSB 2025-07-12 1200 K1ABC 59 8 N2AB 59 5", 1, false, " 1"},
      {"QSO:\t14025\tCW\t2006-07-09\t0030\tK1ABC", 1, false, "09"},
      {"QSO: 14025 CW 2006/07/09 0030 K1ABC", 1, false, "09"},
      {"QSO: 14025 CW 2006-07-09", 1, false, ""},
  };
  for (const Case& c : cases) {
    const ShiftedQSOLine result = ShiftQSOLineHours(c.line, c.hours);
    EXPECT_EQ(result.shifted, c.shifted) << c.line;
    EXPECT_EQ(result.text, c.text) << c.line;
  }
}

struct HourShiftTest : ::testing::Test {
  TestDirectory dir{{"logs"}};
  VirtualConsole vc;
  Session program{dir.fs(), vc};

  // Runs the command; true when it returned, false when it waited for a
  // key after the given ones (the screen is then as the operator sees it).
  bool Run(const std::string& keys) {
    vc.Keys(keys);
    try {
      HourShift(program);
      return true;
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, kExitInputEnded);
      return false;
    }
  }
  bool Shows(const std::string& text) const {
    return vc.Transcript().find(text) != std::string::npos;
  }
  // The colour of the first row that begins with `text` (rows are read
  // without trailing blanks), or -1.
  int ColourOfRow(const std::string& text) const {
    for (int row = 1; row <= 50; ++row)
      if (vc.RowText(row).starts_with(text)) return vc.ColourAt(1, row);
    return -1;
  }
};

TEST_F(HourShiftTest, ShiftsOnlyTheQSOLines) {
  const std::string header = "START-OF-LOG: 3.0\r\nCALLSIGN: K1ABC\r\nSOAPBOX: " +
                             std::string(246, 'x') + "\r\n\r\nX-QSO: 14025 CW 2006-07-09 0030\r\n";
  dir.Put("logs/k1abc.log", header +
                                "QSO: 14025 CW 2006-07-09 0030 K1ABC 599 8 N2AB 599 5\r\n"
                                "QSO:  7012 CW 2006-07-09 1130 K1ABC 599 8 W1AW 599 8\r\n"
                                "END-OF-LOG:\r\n");
  dir.Put("logs/K1ABC.SHF", "an old file\r\n");
  EXPECT_TRUE(Run("LOGS\\K1ABC.LOG\rlogs/K1ABC.SHF\r-1\r"));
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(dir.Get("logs/K1ABC.SHF"), header +
                                           "QSO: 14025 CW 2006-07-08 2330 K1ABC 599 8 N2AB 599 5\r\n"
                                           "QSO:  7012 CW 2006-07-09 1030 K1ABC 599 8 W1AW 599 8\r\n"
                                           "END-OF-LOG:\r\n");
  EXPECT_TRUE(Shows("                                 HOUR SHIFT\n\n"
                    "This routine will move the times/dates in a Cabrillo log by some number of\n"
                    "hours.\n\nName of input file : LOGS\\K1ABC.LOG\n"
                    "Name of Output file : logs/K1ABC.SHF\n"
                    "Enter number of hours to add (use - to subtract) : -1\n"))
      << vc.Transcript();
  EXPECT_FALSE(Shows("Press any key"));
}

TEST_F(HourShiftTest, ColumnsThatDoNotLineUpLeaveTheOutputAsItWas) {
  dir.Put("logs/N9NB.log",
          "START-OF-LOG: 3.0\r\n"
          "QSO: 21008 CW 2024-07-13 1200 N9NB 599 08 JR1GJP 599 45 1\r\n"
          "QSO: 7005 CW 2024-07-13 1216 N9NB 599 08 ND7K 599 06 0\r\n");
  dir.Put("N9NB.OUT", "an old file\r\n");
  EXPECT_FALSE(Run("logs/N9NB.log\rn9nb.out\r2\r"));
  EXPECT_EQ(ColourOfRow("Bad numeric value for 3"), kRed);
  EXPECT_EQ(dir.Get("N9NB.OUT"), "an old file\r\n");
  EXPECT_TRUE(Shows("Bad numeric value for 3 \n\nPress any key to continue...")) << vc.Transcript();
}

// A refused log leaves the file named for the output as it was: a
// reference file of the contest, or no file at all.
TEST_F(HourShiftTest, ARefusalLeavesTheNamedOutputAsItWas) {
  dir.Put("logs/K6SS.log",
          "START-OF-LOG: 3.0\r\n"
          "CALLSIGN: K6SS\r\n"
          "QSO: 7005 CW 2006-07-08 1200 K6SS 599 6 N2AB 599 5\r\n"
          "QSO: 14025 CW 2006-07-08 12O0 K6SS 599 6 W1AW 599 8\r\n"
          "END-OF-LOG:\r\n");
  const struct {
    const char* name;
    const char* before;  // nullptr: no such file
  } outputs[] = {
      {"TITLE.DAT", "IARU HF Championship 2006\r\n"},
      {"ZELK.DBA", "K6SS 291 3 \r\nW1AW 291 8 \r\n"},
      {"K6SS.SHF", nullptr},
  };
  for (const auto& output : outputs) {
    if (output.before) dir.Put(output.name, output.before);
    EXPECT_FALSE(Run("logs/K6SS.log\r" + std::string(output.name) + "\r2\r")) << output.name;
    if (output.before)
      EXPECT_EQ(dir.Get(output.name), output.before);
    else
      EXPECT_FALSE(dir.Has(output.name));
  }
  EXPECT_TRUE(Shows("Bad numeric value for 8 \n\nPress any key to continue...")) << vc.Transcript();
}

TEST_F(HourShiftTest, OutputNamingTheInputIsRefused) {
  const std::string log = "QSO: 14025 CW 2006-07-09 0030 K1ABC 599 8 N2AB 599 5\r\n";
  dir.Put("logs/K1ABC.log", log);
  EXPECT_TRUE(Run("logs/K1ABC.log\rLOGS\\k1abc.LOG\r "));
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("The output file must not be the input file.\n")) << vc.Transcript();
  EXPECT_FALSE(Shows("Enter number of hours"));
  EXPECT_EQ(dir.Get("logs/K1ABC.log"), log);
}

TEST_F(HourShiftTest, MissingInputOrOutputDirectory) {
  dir.Put("logs/K1ABC.log", "QSO:\r\n");
  EXPECT_TRUE(Run("logs/W1AW.log\rout.log\r "));
  EXPECT_TRUE(Shows("Unable to find logs/W1AW.log\n"));
  EXPECT_TRUE(Run("logs/K1ABC.log\rnone/out.log\r "));
  EXPECT_TRUE(Shows("Unable to open none/out.log for output.\n"));
  EXPECT_TRUE(Run("\r"));  // no input file named
  EXPECT_TRUE(Run("logs/K1ABC.log\r\r"));  // no output file named
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_FALSE(Shows("Enter number of hours"));
}

}  // namespace
}  // namespace zelk
