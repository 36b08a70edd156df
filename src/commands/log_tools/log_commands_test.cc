/*
 * Plays canned keystrokes into the log commands on a virtual console and compares the transcript
 * and the files left in a temporary directory. One session serves all runs of a test, so a later
 * run meets the binary logs, time stamps and ZELKLOG.DAT of the earlier ones, and the order of the
 * runs matters. The dump and reverse-log tests make their binary logs with ConvertCabrilloLog
 * first, without going through the dialogue of command K.
 */
#include "commands/log_tools/log_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/virtual_console.h"
#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "platform/exit.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

// The member order counts: program is built from dir's file system and vc, so both have to be
// declared before it.
struct LogCommandsTest : ::testing::Test {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt"}};
  VirtualConsole vc;
  Session program{dir.fs(), vc};

  // The dates place a QSO in the contest: in the dumps expected below, 1200 on 2006-07-08 is
  // minute 0 and 1300 is minute 60.
  LogCommandsTest() { program.dates.entries = {{"2006-07-08", 0}, {"2006-07-09", 1}}; }

  // Queues the whole dialogue before the command starts; a space at the end of the keys answers
  // the closing any-key prompt. A key left over means the command asked less than the test
  // expects, which fails too.
  void Run(void (*command)(Session&), const std::string& keys) {
    vc.Keys(keys);
    command(program);
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
  // The transcript after the title's blank line and the nine lines of text.
  std::string AfterIntroduction() const {
    const std::string& t = vc.Transcript();
    size_t at = t.rfind("files even if their time stamps are after the .log files.\n\n");
    // The text searched for is 57 characters and two line feeds, hence 59. The search runs from
    // the end, so a transcript of several runs is cut down to the latest.
    return at == std::string::npos ? t : t.substr(at + 59);
  }
};

// Both QSOs are K1ABC's, this one an hour the earlier. K1ABC's logs that hold both put kQSO2
// first, so the order of the binary records shows that conversion sorts by time.
const char kQSO1[] = "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 N2AB 599 5";
const char kQSO2[] = "QSO: 7010 PH 2006-07-08 1300 K1ABC 59 8 W1AW 59 DARC";

TEST_F(LogCommandsTest, ConvertAllLogs) {
  // Each log meets another case: K1ABC has CRLF line ends and two good QSOs, N2AB has bare line
  // feeds and one QSO, W1AW's single QSO has the mode RY and is refused, and the # in front of
  // G3ABC keeps that log out. So the closing line counts 2 + 1 = 3 QSOs from two logs, and one log
  // without a usable QSO.
  dir.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\r\nCALLSIGN: K1ABC\r\n") + kQSO2 +
                                "\r\n" + kQSO1 + "\r\nEND-OF-LOG:\r\n");
  const std::string bare = "START-OF-LOG: 3.0\nCALLSIGN: N2AB\n"
                           "QSO: 14025 CW 2006-07-08 1200 N2AB 599 5 K1ABC 599 8\n";
  dir.Put("logs/N2AB.log", bare);
  dir.Put("logs/W1AW.log", "START-OF-LOG: 3.0\r\nCALLSIGN: W1AW\r\n"
                           "QSO: 14025 RY 2006-07-08 1200 W1AW 599 5 K1ABC 599 8\r\n");
  dir.Put("logs/#G3ABC.log", std::string("START-OF-LOG: 3.0\r\n") + kQSO1 + "\r\n");
  dir.Put("ZELKLOG.DAT", "from an earlier run\r\n");
  Run(ConvertAllLogs, "Y ");
  EXPECT_EQ(vc.Transcript(),
            "                        CONVERT ASCII LOGS TO BINARY\n\n"
            "This procedure will convert the ASCII .LOG files found in the logs subdirectory\n"
            "and produce binary .BWR files for them in the BWR subdirectory.  The program\n"
            "uses the BWR files as they are more efficient.  During the conversion, status\n"
            "is written in the file ZELKLOG.DAT - which will show any QSO entries that did\n"
            "not make sense to the program.\n\n"
            "If you like, you can process all of the .log files and freshen the .BWR\n"
            "files even if their time stamps are after the .log files.\n\n"
            "Process all of the .log files? (Y/N or ESCAPE to abort) : Y\n"
            "Processing K1ABC\nProcessing N2AB\nProcessing W1AW\n"
            "You can find information on any errors found in ZELKLOG.DAT\n"
            "2 logs converted, 3 QSOs accepted, 1 logs without a usable QSO\n\n"
            "Press any key to continue...\n");
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "Converting file K1ABC.log to binary file.\r\n"
            "Converting file N2AB.log to binary file.\r\n"
            "Converting file W1AW.log to binary file.\r\n"
            "QSO: 14025 RY 2006-07-08 1200 W1AW 599 5 K1ABC 599 8\r\n");
  EXPECT_EQ(ReadBinaryLog(dir.fs(), "BWR\\K1ABC.BWR").qso_count, 2);
  EXPECT_EQ(ReadBinaryLog(dir.fs(), "BWR\\N2AB.BWR").qso_count, 1);
  // The log with bare line feeds is rewritten with CRLF and its original text kept as N2AB.MCR.
  // K1ABC.log had CRLF already, so no .MCR file is made for it.
  EXPECT_EQ(dir.Get("logs/N2AB.MCR"), bare);
  EXPECT_EQ(dir.Get("logs/N2AB.log").find("\n\n"), std::string::npos);
  EXPECT_NE(dir.Get("logs/N2AB.log").find("N2AB\r\nQSO:"), std::string::npos);
  EXPECT_FALSE(dir.Has("bwr/W1AW.BWR"));
  EXPECT_FALSE(dir.Has("bwr/#G3ABC.BWR"));
  EXPECT_FALSE(dir.Has("logs/K1ABC.MCR"));

  // N: only stale binary logs are made again, and missing ones whose log
  // changed since it was converted without a QSO; ZELKLOG.DAT kept.
  FileTime t = *dir.fs().ModificationTime("logs/K1ABC.log");
  // One second older than its log is enough to make K1ABC.BWR stale. N2AB's binary log is still
  // current and W1AW's log is unchanged, so the run converts one log with 2 QSOs.
  dir.fs().SetModificationTime("BWR\\K1ABC.BWR", {t.seconds - 1, t.nanoseconds});
  // The answer n leads to a second question, about deleting ZELKLOG.DAT, which Y leaves out
  // because it starts that file afresh.
  Run(ConvertAllLogs, "nN ");
  EXPECT_EQ(AfterIntroduction(),
            "Process all of the .log files? (Y/N or ESCAPE to abort) : n\n"
            "Delete ZELKLOG.DAT? (Y/N or ESCAPE to abort) : N\n"
            "Found older .BWR file for K1ABC.\n"
            "Processing K1ABC\n"
            "You can find information on any errors found in ZELKLOG.DAT\n"
            "1 logs converted, 2 QSOs accepted\n\n"
            "Press any key to continue...\n");
  const std::string after_two =
      "Converting file K1ABC.log to binary file.\r\n"
      "Converting file N2AB.log to binary file.\r\n"
      "Converting file W1AW.log to binary file.\r\n"
      "QSO: 14025 RY 2006-07-08 1200 W1AW 599 5 K1ABC 599 8\r\n"
      "Converting file K1ABC.log to binary file.\r\n";
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), after_two);

  FileTime w = *dir.fs().ModificationTime("logs/W1AW.log");
  dir.fs().SetModificationTime("logs/W1AW.log", {w.seconds + 1, w.nanoseconds});
  Run(ConvertAllLogs, "nN ");
  EXPECT_NE(AfterIntroduction().find("Processing W1AW\n"), std::string::npos);
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            after_two +
                "Converting file W1AW.log to binary file.\r\n"
                "QSO: 14025 RY 2006-07-08 1200 W1AW 599 5 K1ABC 599 8\r\n");

  // Y converts every log again, W1AW too.
  Run(ConvertAllLogs, "Y ");
  EXPECT_NE(vc.Transcript().find("Processing K1ABC\nProcessing N2AB\nProcessing W1AW\n"),
            std::string::npos);
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "Converting file K1ABC.log to binary file.\r\n"
            "Converting file N2AB.log to binary file.\r\n"
            "Converting file W1AW.log to binary file.\r\n"
            "QSO: 14025 RY 2006-07-08 1200 W1AW 599 5 K1ABC 599 8\r\n");
}

// A log named longer than a call is not read (cut to 12, its name names no
// log); the closing line says so rather than count it as a log without QSOs.
TEST_F(LogCommandsTest, ConvertAllLogsCountsALogNamedLongerThanACall) {
  dir.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\r\n") + kQSO1 + "\r\n");
  // The base name has 13 characters, so the cut drops the last 5 and leaves a name that no file
  // has. K1ABC beside it shows that the run carries on.
  dir.Put("logs/N2AB_IARU2025.log", std::string("START-OF-LOG: 3.0\r\n") + kQSO1 + "\r\n");
  Run(ConvertAllLogs, "Y ");
  EXPECT_EQ(AfterIntroduction(),
            "Process all of the .log files? (Y/N or ESCAPE to abort) : Y\n"
            "Processing K1ABC\nProcessing N2AB_IARU202\n"
            "You can find information on any errors found in ZELKLOG.DAT\n"
            "1 logs converted, 1 QSOs accepted, 1 logs named longer than a call (not read)\n\n"
            "Press any key to continue...\n");
}

// A file whose name gives no root call, and a second spelling of a log's
// name, are no logs: each is named in ZELKLOG.DAT at its turn and neither
// is converted nor counted; the first spelling in directory order is the
// log. The same on several threads.
TEST_F(LogCommandsTest, ConvertAllLogsSkipsANameWithoutACallAndASecondSpelling) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps one spelling of a name: no second spelling to skip";
#endif
  for (int threads : {1, 3}) {
    // A new directory, console and session for each thread count, so the second round finds no
    // binary logs or messages from the first.
    TestDirectory scratch{{"logs", "bwr", "brc", "rpt"}};
    VirtualConsole console;
    Session p{scratch.fs(), console};
    p.dates = program.dates;
    p.threads = threads;
    scratch.Put("logs/g.log", "START-OF-LOG: 3.0\r\nCALLSIGN: FT/g/BG9DSG\r\n" +
                                  std::string(kQSO1) + "\r\n");
    scratch.Put("logs/DUP.log", std::string("START-OF-LOG: 3.0\r\n") + kQSO1 + "\r\n");
    // This spelling has two QSOs and DUP.log has one, so the count of 1 checked below tells which
    // of them was converted.
    scratch.Put("logs/dup.LOG", std::string("START-OF-LOG: 3.0\r\n") + kQSO1 + "\r\n" + kQSO2 +
                                    "\r\n");
    scratch.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\r\n") + kQSO1 + "\r\n");
    console.Keys("Y ");
    ConvertAllLogs(p);
    const std::string& t = console.Transcript();
    EXPECT_NE(t.find("Process all of the .log files? (Y/N or ESCAPE to abort) : Y\n"
                     "Processing DUP\nProcessing K1ABC\n"
                     "You can find information on any errors found in ZELKLOG.DAT\n"
                     "2 logs converted, 2 QSOs accepted\n\n"),
              std::string::npos)
        << threads << "\n" << t;
    // The order ignores case, with g ahead of K1ABC, and has to be the same for three threads as
    // for one: messages may not appear in the order in which threads finish.
    EXPECT_EQ(scratch.Get("ZELKLOG.DAT"),
              "Converting file DUP.log to binary file.\r\n"
              "dup.LOG skipped: a second log of DUP.log\r\n"
              "g.log skipped: its name is no call sign\r\n"
              "Converting file K1ABC.log to binary file.\r\n")
        << threads;
    EXPECT_EQ(ReadBinaryLog(scratch.fs(), "BWR\\DUP.BWR").qso_count, 1) << threads;
    EXPECT_FALSE(scratch.Has("bwr/G.BWR")) << threads;
  }
}

TEST_F(LogCommandsTest, ConvertAllLogsEscapes) {
  dir.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\r\n") + kQSO1 + "\r\n");
  dir.Put("ZELKLOG.DAT", "kept\r\n");
  // The x is neither answer and is passed over, then ESCAPE aborts at the first question; the next
  // run aborts at the second. No any-key prompt follows an abort, hence no space in the keys.
  Run(ConvertAllLogs, "x\033");
  EXPECT_FALSE(dir.Has("bwr/K1ABC.BWR"));
  Run(ConvertAllLogs, "N\033");
  EXPECT_FALSE(dir.Has("bwr/K1ABC.BWR"));
  Run(ConvertAllLogs, "NY ");
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), "Converting file K1ABC.log to binary file.\r\n");
}

TEST_F(LogCommandsTest, DumpBinaryAndReverseLogs) {
  dir.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\r\nCATEGORY: SINGLE-OP\r\n") + kQSO2 +
                                "\r\n" + kQSO1 + "\r\n");
  ASSERT_TRUE(ConvertCabrilloLog(program, "K1ABC"));
  // These are the bytes of K1ABC's binary log under another name. The dump of N2AB.BRC still says
  // K1ABC, so the call printed comes from the file's contents, not its name.
  dir.Put("brc/N2AB.BRC", dir.Get("bwr/K1ABC.BWR"));
  Run(DumpBinaryLog, "2N2AB\r ");
  Run(DumpBinaryLog, "1K1ABC\r ");
  // kQSO2 stands first in the log but last here, at minute 60. It received DARC instead of a
  // number, so the number column shows -1 and the text follows.
  const std::string text = "This file has 2 calls in it.\r\n"
                           "Callsign for this file = K1ABC\r\n"
                           "CATEGORY: SINGLE-OP\r\n"
                           " 20 CW     0 N2AB           8      5   \r\n"
                           " 40 SSB   60 W1AW           8     -1 DARC  \r\n";
  EXPECT_EQ(dir.Get("K1ABC.TXT"), text);
  EXPECT_EQ(dir.Get("N2AB.TXT"), text);
  EXPECT_NE(vc.Transcript().find("WRITE BWR or BRC FILE CONTENTS TO TEXT FILE\n\n"
                                 "1 for BWR of 2 for BRC file : 1\n"
                                 "Enter callsign of BWR file to process (none to exit) : K1ABC\n"
                                 "This file has 2 calls in it.\n"
                                 "Callsign for this file = K1ABC\n"
                                 "File saved as K1ABC.TXT in the main subdirectory.\n\n"
                                 "Press any key to continue...\n"),
            std::string::npos);
  // Both kinds write CALL.TXT; the second replaces the first.
  dir.Put("brc/K1ABC.BRC", EncodeBinaryLog("K1ABC", "", {}));
  Run(DumpBinaryLog, "2K1ABC\r ");
  EXPECT_EQ(dir.Get("K1ABC.TXT"), "This file has 0 calls in it.\r\nCallsign for this file = K1ABC\r\nCATEGORY: \r\n");
}

// ESCAPE at the first question and an empty call both end the command without an any-key prompt. A
// call without a file gets a message and that prompt, so the third run needs a space more.
TEST_F(LogCommandsTest, DumpAnswers) {
  Run(DumpBinaryLog, "\033");
  Run(DumpBinaryLog, "1\r");
  Run(DumpBinaryLog, "1NOSUCH\r ");
  EXPECT_NE(vc.Transcript().find("(none to exit) : NOSUCH\nThat file does not exist.\n\n"
                                 "Press any key to continue..."),
            std::string::npos);
  EXPECT_FALSE(dir.Has("NOSUCH.TXT"));
}

TEST_F(LogCommandsTest, MakeBackwardsLog) {
  dir.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\r\n") + kQSO2 + "\r\n" + kQSO1 + "\r\n");
  // W1AW worked N2AB at 1300, an hour after K1ABC did. K1ABC's other QSO is with W1AW and does not
  // count, which leaves two records in order of time, each named after the log's owner.
  dir.Put("logs/W1AW.log", "START-OF-LOG: 3.0\r\nQSO: 7010 PH 2006-07-08 1300 W1AW 59 DARC N2AB 59 8\r\n");
  ASSERT_TRUE(ConvertCabrilloLog(program, "K1ABC"));
  ASSERT_TRUE(ConvertCabrilloLog(program, "W1AW"));
  Run(MakeBackwardsLogCommand, "n2ab/p\r ");
  EXPECT_EQ(vc.Transcript(),
            "                       Create Backwards (reverse) Log\n\n"
            "Generates a .BRC file for the station requested.  This is a binary reverse\n"
            "log file that can be converted to a text file with the W command.\n\n"
            "Enter call to create reverse log of : n2ab/p\n"
            "Creating backwards log for N2AB\n"
            "Looking through K1ABC\nLooking through W1AW\n"
            "2 calls found.  Sorting and saving results to .BRC file\n\n"
            "Press any key to continue...\n");
  BinaryLog log = ReadBinaryLog(dir.fs(), "BRC\\N2AB.BRC");
  ASSERT_EQ(log.records.size(), 2u);
  EXPECT_EQ(log.records[0].call, "K1ABC");
  EXPECT_EQ(log.records[1].call, "W1AW");
  Run(MakeBackwardsLogCommand, "\r ");  // no call: nothing
}

}  // namespace
}  // namespace zelk
