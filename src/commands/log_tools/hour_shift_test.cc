/*
 * Tests the hour shift at three levels: the calendar arithmetic on bare texts, the replacement of
 * words in a line, and the whole command run on a virtual console with files in a test directory.
 * The first two are tables in which a refusal has its own mark, nullptr or an empty list. The
 * command tests feed typed keys through HourShiftTest::Run, then look at the screen and at the
 * files left behind.
 */
#include <gtest/gtest.h>

#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/log_tools/hour_shift_line.h"
#include "console/virtual_console.h"
#include "logs/cabrillo.h"
#include "platform/exit.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

// The rows cover carries over day, month, year and leap day, then both ends of a 16-bit hour
// count, then refusals. 32767 hours are 1365 days and 7 hours, so noon on 2006-07-08 becomes 1900
// on 2010-04-03.
TEST(ShiftDateAndTime, OnTheCalendar) {
  struct Case {
    const char* date;
    const char* time;
    int hours;
    const char* shifted;  // date and time, or nullptr when refused
  } cases[] = {
      {"2006-07-09", "0030", -1, "2006-07-08 2330"},
      {"2006-07-31", "2302", 2, "2006-08-01 0102"},  // into the next month
      {"2006-07-01", "0102", -2, "2006-06-30 2302"},  // back into June's last day
      {"2006-12-31", "2330", 1, "2007-01-01 0030"},
      {"2007-01-01", "0030", -1, "2006-12-31 2330"},
      {"2024-02-28", "2300", 1, "2024-02-29 0000"},  // a leap year
      {"2023-02-28", "2300", 1, "2023-03-01 0000"},
      {"2024-03-01", "0000", -1, "2024-02-29 2300"},
      {"2000-02-28", "1200", 24, "2000-02-29 1200"},
      {"2100-02-28", "1200", 24, "2100-03-01 1200"},  // not a leap year
      {"2006-07-08", "1200", -13, "2006-07-07 2300"},
      {"2006-07-09", "1159", 25, "2006-07-10 1259"},
      {"2006-07-08", "1200", 0, "2006-07-08 1200"},
      {"2006-07-08", "1200", 32767, "2010-04-03 1900"},
      {"2006-07-08", "1200", -32768, "2002-10-12 0400"},
      {"2006/07/31", "2330", 1, "2006/08/01 0030"},  // the separator is kept
      {"0000-01-01", "0100", -1, "0000-01-01 0000"},
      {"0000-01-01", "0000", -1, nullptr},  // before the year 0000
      {"9999-12-31", "2300", 1, nullptr},   // after the year 9999
      {"2006-07-32", "1200", 1, nullptr},
      {"2006-07-00", "1200", 1, nullptr},
      {"2006-13-01", "1200", 1, nullptr},
      {"2023-02-29", "1200", 1, nullptr},
      {"2006-7-08", "1200", 1, nullptr},
      {"06-07-08", "1200", 1, nullptr},
      {"2006-07/08", "1200", 1, nullptr},
      {"2006.07.08", "1200", 1, nullptr},
      {"2006-07-08", "2400", 1, nullptr},
      {"2006-07-08", "1260", 1, nullptr},
      {"2006-07-08", "930", 1, nullptr},
      {"2006-07-08", "12:00", 1, nullptr},
      {"2006-07-08", "12O0", 1, nullptr},
      {"2006-07-08", "+120", 1, nullptr},
      {"2006-07-08", "", 1, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<DateAndTime> result = ShiftDateAndTime(c.date, c.time, c.hours);
    const std::string line = std::string(c.date) + " " + c.time + " " + std::to_string(c.hours);
    // Both sides become text, with "refused" for no result, so one comparison covers shifted and
    // refused rows alike.
    EXPECT_EQ(result ? result->date + " " + result->time : "refused",
              c.shifted ? c.shifted : "refused")
        << line;
  }
}

TEST(ShiftQSOLine, TheDateAndTimeWordsWhereverTheyStand) {
  struct Case {
    std::vector<std::string> lines;
    int hours;
    std::vector<std::string> shifted;  // empty when refused
  } cases[] = {
      {{"QSO: 7005 CW 2024-07-13 1216 N9NB 599 08 ND7K 599 06 0"}, 1,
       {"QSO: 7005 CW 2024-07-13 1316 N9NB 599 08 ND7K 599 06 0"}},
      {{"QSO:   14002 CW 2025-07-12 1348 GB2WR 599 27 ND3T 599 08"}, -14,
       {"QSO:   14002 CW 2025-07-11 2348 GB2WR 599 27 ND3T 599 08"}},
      {{"QSO: 14200 SSB 2025-07-31 2300 K1ABC 59 8 N2AB 59 5"}, 1,
       {"QSO: 14200 SSB 2025-08-01 0000 K1ABC 59 8 N2AB 59 5"}},
      {{"QSO:\t14025\tCW\t2006-07-09\t0030\tK1ABC\t599\t8\tN2AB\t599\t5\t"}, -1,
       {"QSO:\t14025\tCW\t2006-07-08\t2330\tK1ABC\t599\t8\tN2AB\t599\t5\t"}},
      {{" \t QSO:  14025  CW  2006-07-09  0030  K1ABC"}, 2,
       {" \t QSO:  14025  CW  2006-07-09  0230  K1ABC"}},
      {{"qso: 14025 cw 2006/07/09 0030 k1abc"}, 1, {"qso: 14025 cw 2006/07/09 0130 k1abc"}},
      // The words the conversion skips keep the date and time in place.
      {{"QSO: 14025 ON CW * 2006-07-09 ON/OFF 0030 K1ABC"}, 1,
       {"QSO: 14025 ON CW * 2006-07-09 ON/OFF 0130 K1ABC"}},
      // A QSO line cut short goes on in the line after it.
      {{"QSO: 14025 CW 2006-07-31", "   2330 K1ABC 599 8 N2AB 599 5", "END-OF-LOG:"}, 1,
       {"QSO: 14025 CW 2006-08-01", "   0030 K1ABC 599 8 N2AB 599 5", "END-OF-LOG:"}},
      // Everything past the time stays, however long the line.
      {{"QSO: 14025 CW 2006-07-09 0030 K1ABC 599 8 N2AB 599 5 " + std::string(300, 'x')}, 1,
       {"QSO: 14025 CW 2006-07-09 0130 K1ABC 599 8 N2AB 599 5 " + std::string(300, 'x')}},
      {{"START-OF-LOG: 3.0 2006-07-09 0030"}, 1, {"START-OF-LOG: 3.0 2006-07-09 0030"}},
      {{"X-QSO: 14025 CW 2006-07-09 0030"}, 1, {"X-QSO: 14025 CW 2006-07-09 0030"}},
      // Refused: no time, no date, and words that are no date or time.
      {{"QSO: 14025 CW 2006-07-09"}, 1, {}},
      {{"QSO: 14025 CW 2006-07-09", "QSO: 14025 CW 2006-07-09 0030"}, 1, {}},
      {{"QSO:"}, 1, {}},
      {{"QSO: 14025 CW 2006-07-09 0030"}, 1, {"QSO: 14025 CW 2006-07-09 0130"}},
      {{"QSO: 14025 CW 0030 2006-07-09 K1ABC"}, 1, {}},
      {{"QSO: 14025 CW 2006-07-32 0030 K1ABC"}, 1, {}},
      {{"QSO: CW 2006-07-09 0030 K1ABC"}, 1, {}},
  };
  for (const Case& c : cases) {
    // Shifted in place, so the row is copied: its own lines are needed again to check that a
    // refusal changed nothing.
    std::vector<std::string> lines = c.lines;
    const bool shifted = ShiftQSOLine(lines, 0, FieldPositions{}, c.hours);
    EXPECT_EQ(shifted, !c.shifted.empty()) << c.lines[0];
    EXPECT_EQ(lines, shifted ? c.shifted : c.lines) << c.lines[0];
  }
}

// The swapped 5 and 4 in the format line put the time before the date. The same order is refused
// at the default positions in the table above. Here 1200 less 13 hours gives 2300 on the day
// before.
TEST(ShiftQSOLine, AtThePositionsOfAFormatLine) {
  const FieldPositions positions = PositionsFromFirstLine("format 2 3 5 4 6 7 8 9 10 11");
  std::vector<std::string> lines = {"QSO: 14025 CW 1200 2006-07-08 K1ABC 599 8 N2AB 599 5"};
  EXPECT_TRUE(ShiftQSOLine(lines, 0, positions, -13));
  EXPECT_EQ(lines[0], "QSO: 14025 CW 2300 2006-07-07 K1ABC 599 8 N2AB 599 5");
}

// The session is built from the directory's file system and the console, so both must stay
// declared before it: members are initialized in the order of declaration.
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
      // Running out of keys is the one exit expected here; any other status fails the test instead
      // of passing for a wait.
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
    // The first matching row decides, and its colour is taken from column 1, so `text` has to
    // start at the left edge.
    for (int row = 1; row <= 50; ++row)
      if (vc.RowText(row).starts_with(text)) return vc.ColourAt(1, row);
    return -1;
  }
};

TEST_F(HourShiftTest, ShiftsOnlyTheQSOLines) {
  // Lines that must be copied as they are: one of 255 characters, an empty one, and an X-QSO line
  // that holds a date and time but is no QSO line.
  const std::string header = "START-OF-LOG: 3.0\r\nCALLSIGN: K1ABC\r\nSOAPBOX: " +
                             std::string(246, 'x') + "\r\n\r\nX-QSO: 14025 CW 2006-07-09 0030\r\n";
  dir.Put("logs/k1abc.log", header +
                                "QSO: 14025 CW 2006-07-09 0030 K1ABC 599 8 N2AB 599 5\r\n"
                                "QSO:  7012 CW 2006-07-09 1130 K1ABC 599 8 W1AW 599 8\r\n"
                                "END-OF-LOG:\r\n");
  // A file already under the output name, which the shifted log must replace completely.
  dir.Put("logs/K1ABC.SHF", "an old file\r\n");
  // Three answers, each ended by "\r". The input is typed with a backslash and in upper case, yet
  // must find logs/k1abc.log.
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
  // A successful shift returns without waiting for a key, which is why the keys above end with the
  // number of hours.
  EXPECT_FALSE(Shows("Press any key"));
}

// A QSO line without a time: the refusal names its line and shows it whole,
// in red, and the old output stays.
TEST_F(HourShiftTest, ARefusalNamesTheLineAndShowsIt) {
  // "12.05" has five characters where a time needs four. The long tail checks that the message
  // shows the line to its end.
  const std::string bad = "QSO: 21008 CW 2024-07-13 12.05 N9NB 599 08 " + std::string(90, 'X');
  dir.Put("logs/N9NB.log",
          "START-OF-LOG: 3.0\r\n"
          "QSO: 21008 CW 2024-07-13 1200 N9NB 599 08 JR1GJP 599 45 1\r\n"
          "QSO: 7005 CW 2024-07-13 1216 N9NB 599 08 ND7K 599 06 0\r\n" +
              bad + "\r\n");
  dir.Put("N9NB.OUT", "an old file\r\n");
  // No key is given for the closing prompt, so the command is left waiting there and Run returns
  // false.
  EXPECT_FALSE(Run("logs/N9NB.log\rn9nb.out\r2\r"));
  EXPECT_EQ(ColourOfRow("Bad date or time in line 4: QSO: 21008"), kRed);
  EXPECT_EQ(dir.Get("N9NB.OUT"), "an old file\r\n");
  EXPECT_TRUE(Shows("Bad date or time in line 4: " + bad + "\n\nPress any key to continue..."))
      << vc.Transcript();
}

// A refused log leaves the file named for the output as it was: a
// reference file of the contest, or no file at all.
TEST_F(HourShiftTest, ARefusalLeavesTheNamedOutputAsItWas) {
  // The fourth line has a letter O in its time. The good QSO line before it is shifted in memory
  // first, so an early write would show up in the output file.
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
  // Each output is tried with the same log. Where no file existed, none may appear, although the
  // command has already asked whether the name can be created.
  for (const auto& output : outputs) {
    if (output.before) dir.Put(output.name, output.before);
    EXPECT_FALSE(Run("logs/K6SS.log\r" + std::string(output.name) + "\r2\r")) << output.name;
    if (output.before)
      EXPECT_EQ(dir.Get(output.name), output.before);
    else
      EXPECT_FALSE(dir.Has(output.name));
  }
  EXPECT_TRUE(Shows("Bad date or time in line 4: QSO: 14025 CW 2006-07-08 12O0 K6SS 599 6 W1AW "
                    "599 8\n\nPress any key to continue..."))
      << vc.Transcript();
}

TEST_F(HourShiftTest, OutputNamingTheInputIsRefused) {
  const std::string log = "QSO: 14025 CW 2006-07-09 0030 K1ABC 599 8 N2AB 599 5\r\n";
  dir.Put("logs/K1ABC.log", log);
  // The output is the input in another spelling, so comparing the typed names would not catch it.
  // The final blank answers the key prompt, and Run returns true.
  EXPECT_TRUE(Run("logs/K1ABC.log\rLOGS\\k1abc.LOG\r "));
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("The output file must not be the input file.\n")) << vc.Transcript();
  EXPECT_FALSE(Shows("Enter number of hours"));
  EXPECT_EQ(dir.Get("logs/K1ABC.log"), log);
}

TEST_F(HourShiftTest, MissingInputOrOutputDirectory) {
  dir.Put("logs/K1ABC.log", "QSO:\r\n");
  // Both names are asked for before the input is opened, so the keys must name an output even
  // though the input is missing.
  EXPECT_TRUE(Run("logs/W1AW.log\rout.log\r "));
  EXPECT_TRUE(Shows("Unable to find logs/W1AW.log\n"));
  // The input exists this time, but the directory "none" does not, so the output cannot be
  // created.
  EXPECT_TRUE(Run("logs/K1ABC.log\rnone/out.log\r "));
  EXPECT_TRUE(Shows("Unable to open none/out.log for output.\n"));
  // An empty name ends the command at once, with no message and no key prompt, so these two runs
  // have no final blank.
  EXPECT_TRUE(Run("\r"));  // no input file named
  EXPECT_TRUE(Run("logs/K1ABC.log\r\r"));  // no output file named
  EXPECT_EQ(vc.KeysLeft(), 0u);
  // Each of the four runs ends before the hours are asked for; the bare "QSO:" line, which would
  // be refused, is never shifted.
  EXPECT_FALSE(Shows("Enter number of hours"));
}

}  // namespace
}  // namespace zelk
