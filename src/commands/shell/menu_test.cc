/*
 * Drives start-up and the two menus with scripted keys on a virtual console, then compares the
 * transcript, the rows on the screen and the Session left behind. Run queues the keys, calls
 * StartUp and MainMenu as the program does, and turns a ProgramExit into its status. The first key
 * of a script is a blank where start-up is to get through its closing wait; the rest are menu keys
 * and the answers to the commands they start.
 */
#include "commands/shell/menu.h"

#include <gtest/gtest.h>

#include <cstring>

#include "commands/shell/startup.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"
#include "reference/country_file_test_fixture.h"

namespace zelk {
namespace {

struct MenuFixture : ::testing::Test {
  // The directory and the console stand before the Session because members are made in this order
  // and the Session is built from both.
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  VirtualConsole vc;
  Session program{dir.fs(), vc};
  // The reference files that would otherwise each wait for a key.
  MenuFixture() {
    // Empty is enough: the loaders find the files, report 0 entries and ask for no key, which
    // leaves start-up with the one wait at its end.
    dir.Put("BADCALLS.DAT", "");
    dir.Put("ZELK.DBA", "");
    program.reference.country_file_places = {dir.path()};
  }
  static constexpr const char* kLoadLines =
      "There were 0 bad calls loaded in from BADCALLS.DAT\n"
      "Loading in ZELK.DBA file...\nThere were 0 entries found in ZELK.DBA.\n";

  // Runs start-up and the main menu; returns the exit status.
  int Run(const std::string& keys) {
    vc.Keys(keys);
    // X makes MainMenu return, which counts as kExitOk; a stop anywhere below, such as a missing
    // DATEFILE or keys that run out, arrives here as a ProgramExit.
    try {
      StartUp(program);
      MainMenu(program);
      return kExitOk;
    } catch (const ProgramExit& e) {
      return e.status;
    }
  }
  // The last screen: the text after the last "ZELK ... Program" title.
  std::string LastMenuLine(const std::string& prefix) const {
    const std::string& t = vc.Transcript();
    // The transcript keeps the text of screens cleared since, so the search runs from the end to
    // find the latest drawing. A prefix that was never written gives an empty string.
    size_t at = t.rfind(prefix);
    return at == std::string::npos ? "" : t.substr(at, t.find('\n', at) - at);
  }
};

TEST_F(MenuFixture, MissingDatefileStopsBeforeTheMenu) {
  EXPECT_EQ(Run("x"), kExitStopped);
  EXPECT_EQ(vc.Transcript(),
            std::string(kLoadLines) +
            "You have no DATEFILE present - you will need this before you can convert\n"
            "logs to binary format.  The format of this file is something like this: \n"
            "2005-07-09 = 0\n2005-07-10 = 1\n\n");
  // The x is still waiting: the missing DATEFILE ends the program before start-up asks for its
  // key.
  EXPECT_EQ(vc.KeysLeft(), 1u);
}

TEST_F(MenuFixture, DatefileIsEchoedAndHoldsAtMostTenEntries) {
  std::string datefile;
  // Day d gets number d - 1, written with two digits for the day: the tenth line is 2006-07-10 =
  // 9. Lines eleven and twelve are one and two more than the table takes, so 2006-07-11 has no day
  // and is not echoed.
  for (int d = 1; d <= 12; ++d)
    datefile += "2006-07-" + std::string(d < 10 ? "0" : "") + std::to_string(d) +
                " = " + std::to_string(d - 1) + "\r\n";
  dir.Put("DATEFILE", "\n" + datefile);
  EXPECT_EQ(Run(" X"), kExitOk);
  ASSERT_EQ(program.dates.entries.size(), 10u);
  EXPECT_EQ(program.dates.entries[9].date_text, "2006-07-10");
  EXPECT_EQ(program.dates.entries[9].day_number, 9);
  EXPECT_EQ(DayOfDate(program.dates, "2006-07-02"), 1);
  EXPECT_EQ(DayOfDate(program.dates, "2006-07-11"), -1);
  const std::string& t = vc.Transcript();
  // The 56 characters are the heading with its line ends (26) and the first two dated lines (15
  // each).
  EXPECT_EQ(t.substr(0, 56 + strlen(kLoadLines)),
            std::string(kLoadLines) +
                "\nHere is your datefile : \n2006-07-01 = 0\n2006-07-02 = 1\n");
  EXPECT_EQ(t.find("2006-07-11"), std::string::npos);
}

TEST_F(MenuFixture, MainMenuDrawsItsLinesAndShowsTheLastCommand) {
  dir.Put("DATEFILE", "2006-07-08 = 0\n");
    // The arrow key is two characters, a zero and K. Its length is given because a plain literal
    // would end at the zero.
    EXPECT_EQ(Run(" hqz\x1b" + std::string("\0K", 2) + "eX"), kExitOk);
  const std::string& t = vc.Transcript();
  EXPECT_NE(t.find("\n" + std::string(16, ' ') +
                   "VARN ZELK Log Checking Program  Version 0.28\n" +
                   std::string(30, ' ') + "23 September 2006\n\n"
                   "Last command executed =  \n\n"
                   "   A - Generate Log Check Reports for all of the logs.\n"),
            std::string::npos);
  EXPECT_NE(t.find("   Y - Append busted information to Log Check Reports.\n\n"
                   "  Enter desired command : h"),
            std::string::npos);
  EXPECT_NE(t.find("More in README.md, at the top of the program's source.\n\n"
                   "Press any key to continue..."),
            std::string::npos);
  // q was the key that left the help screen; z, Escape, the left arrow and
  // e, no commands, each redraw the menu showing themselves.
  for (const char* shown : {"= H\n", "= Z\n", "=  \n", "= E\n"})
    EXPECT_NE(t.find(std::string("Last command executed ") + shown), std::string::npos)
        << shown;
  // E and not X: the final X leaves the loop before the menu is drawn again, so its heading never
  // shows it.
  EXPECT_EQ(LastMenuLine("Last command executed"), "Last command executed = E");
}

TEST_F(MenuFixture, WhatAReportCommandDidStaysUnderTheCommandsUntilTheNextKey) {
  dir.Put("DATEFILE", "2006-07-08 = 0\n");
  dir.Put("CTY.DAT", CountryFileOf(1));  // reports need a country table
  // The h is typed under the outcome and clears it, so the menu that returns after the help
  // screen, where X is typed, has the prompt directly below its commands.
  EXPECT_EQ(Run(" aAhqX"), kExitOk);
  const std::string& t = vc.Transcript();
  const std::string outcome = "0 reports written to rpt, 0 logs already current\n";
  EXPECT_NE(t.find("   Y - Append busted information to Log Check Reports.\n\n" + outcome +
                   "\n  Enter desired command : h"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("   Y - Append busted information to Log Check Reports.\n\n"
                   "  Enter desired command : X"),
            std::string::npos);
  EXPECT_EQ(program.last_outcome, "");
}

// The help screen fits a terminal of 80 x 24 whole, its title still on the
// first row at its key wait: the steps in the usual order, receipts before
// the full check, then the rules file.
TEST(HelpScreenTest, TheUsualOrderOfWorkFitsTwentyFourRows) {
  TestDirectory dir;
  VirtualConsole vc(24);
  Session program{dir.fs(), vc};
  // With no key queued the wait ends in ProgramExit, which leaves the help screen standing for the
  // row checks below.
  EXPECT_THROW(HelpScreen(program), ProgramExit);  // no key for its wait
  EXPECT_EQ(vc.RowText(1).find("HELP!!!"), 35u);
  std::string steps;
  int rules = 0;
  for (int row = 2; row <= 24; ++row) {
    const std::string text = vc.RowText(row);
    // A step's row has three blanks, its letter in the fourth column and a blank after it. The
    // length is tested first so that the indexing stays inside short rows. A row for two commands,
    // such as "B or N", adds its first letter.
    if (text.size() > 6 && text.starts_with("   ") && text[3] != ' ' && text[4] == ' ')
      steps += text[3];
    rules += text.find("RULES.DAT") != std::string::npos;
  }
  EXPECT_EQ(steps, "KGDQABAYMCP") << vc.Transcript();
  EXPECT_EQ(rules, 1);
  EXPECT_TRUE(vc.Transcript().find("   B or N - review") != std::string::npos);
  EXPECT_TRUE(vc.Transcript().find("partner-bust-credit = yes|no, recheck = yes|no,") !=
              std::string::npos);
  EXPECT_EQ(vc.RowText(vc.console().screen().Row()), "Press any key to continue...");
  // Measures what lies between line ends, since a line wider than the screen would wrap and push
  // the title off the first row.
  for (size_t at = 0, end; (end = vc.Transcript().find('\n', at)) != std::string::npos; at = end + 1)
    EXPECT_LE(end - at, size_t(Screen::kWidth)) << vc.Transcript().substr(at, end - at);
}

TEST_F(MenuFixture, UtilityMenuTogglesSettingsAndReturns) {
  dir.Put("DATEFILE", "2006-07-08 = 0\n");
  // Blank for start-up, U, then S twice, T, X out of the utility menu and X out of the program.
  // The score mode starts as CountUniques, goes to DoNotCountUniques and comes back, while test
  // mode is toggled once and stays on.
  EXPECT_EQ(Run(" USSTXX"), kExitOk);
  const std::string& t = vc.Transcript();
  EXPECT_NE(t.find("ZELK UTILITY MENU  last command =  \n\n"
                   "   A - Find calls that have two consecutive numbers.\n"),
            std::string::npos);
  EXPECT_NE(t.find("   S - Toggle Score Mode = DoNotCountUniques\n"), std::string::npos);
  EXPECT_NE(t.find("ZELK UTILITY MENU  last command = T\n\n"), std::string::npos);
  EXPECT_NE(t.find("   T - TEST MODE ACTIVE - press T to toggle.\n"), std::string::npos);
  EXPECT_EQ(LastMenuLine("   S - Toggle"), "   S - Toggle Score Mode = CountUniques");
  // The main menu is drawn once more after the utility menu returns; both share last_command, so
  // it shows the X that closed the other.
  EXPECT_EQ(LastMenuLine("Last command executed"), "Last command executed = X");
  EXPECT_TRUE(program.settings.test_mode);
  EXPECT_EQ(program.settings.score_mode, ScoreMode::kCountUniques);
}

// B and N at the main menu, L and Q at the utility menu, each left at its
// first question.
TEST_F(MenuFixture, TheBustReviewKeysStartTheirCommands) {
  dir.Put("DATEFILE", "2006-07-08 = 0\n");
  // N after B and after the second command's N answers that command's first question, as do Enter
  // after L and N after Q. The two X then close both menus, so a command that took one key more or
  // fewer would upset the script.
  EXPECT_EQ(Run(" BNNNUL\nQNXX"), kExitOk);
  const std::string& t = vc.Transcript();
  for (const char* title : {"BUST CALLSIGNS\n", "NEW BUST CALLSIGNS\n",
                            "LOOK FOR CALLS THAT ARE BUSTED MANY TIMES\n",
                            "GENERATE BACKWARDS LOGS FOR ALL POSSIBLE CALLS IN REPORT FILES\n"})
    EXPECT_NE(t.find(title), std::string::npos) << title;
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(MenuFixture, EndOfInputAtTheMenu) {
  // The one blank is spent on start-up's wait, so the menu's own read is the one that finds the
  // input ended.
  dir.Put("DATEFILE", "2006-07-08 = 0\n");
  EXPECT_EQ(Run(" "), kExitInputEnded);
}

}  // namespace
}  // namespace zelk
