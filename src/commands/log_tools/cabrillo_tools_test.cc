/*
 * Runs the Cabrillo utilities in a test directory with a virtual console, then compares the files
 * they write and the text they show. Each test puts its logs in place first, and Run then queues
 * the keys and calls the command. File names mix upper and lower case, and some begin with # to
 * show that such logs are passed over.
 */
#include "commands/log_tools/cabrillo_tool_commands.h"

#include <gtest/gtest.h>

#include "console/virtual_console.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"

namespace zelk {
namespace {

struct CabrilloToolsTest : ::testing::Test {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  VirtualConsole vc;
  // Has to stay below dir and vc: members are built in the order declared, and this one is built
  // from both.
  Session program{dir.fs(), vc};

  void Run(void (*command)(Session&), const std::string& keys) {
    vc.Keys(keys);
    command(program);
    // A key left over means the command ended before a question or key wait that the test
    // expected.
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
  bool Shows(const std::string& text) const {
    return vc.Transcript().find(text) != std::string::npos;
  }
};

TEST_F(CabrilloToolsTest, SoapboxCommentsOfEachLogSignedWithItsCall) {
  dir.Put("logs/w1aw.log",
          "START-OF-LOG: 3.0\r\nCALLSIGN: K1ABC\r\nSOAPBOX: A\r\n"
          "soapbox: not in capitals\r\nSOAPBOX:\r\nSOAPBOX:    B and more  \r\n"
          "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 N2AB 599 5\r\nEND-OF-LOG:\r\n");
  dir.Put("logs/N2AB.log", "CALLSIGN: N2AB\nSOAPBOX: \nSOAPBOX:\t\n");  // only empty comments
  dir.Put("logs/Dl1aa.log", "SOAPBOX: Tnx\nCALLSIGN:\n");  // no call named: the file's
  dir.Put("logs/#G3XX.log", "SOAPBOX: skipped\n");
  dir.Put("SOAPBOX.TXT", "an old file\r\n");
  // Y answers the question and the blank ends the key wait.
  Run(GenerateSoapboxFile, "Y ");
  // The first log is signed K1ABC from its CALLSIGN line, although its file is w1aw.log. Blanks
  // before a comment are dropped but those after it stay, hence three before the dash. N2AB has
  // only empty comments and gets no signature, and nothing of the old file remains.
  EXPECT_EQ(dir.Get("SOAPBOX.TXT"), "Tnx - DL1AA\r\n\r\nA\r\nB and more   - K1ABC\r\n\r\n");
  EXPECT_TRUE(Shows("save them in a file (SOAPBOX.TXT) for the results.\n\n"
                    "Okay to proceed? (Y/N): Y\nSoapbox saved in file SOAPBOX.TXT\n\n"
                    "Press any key to continue..."))
      << vc.Transcript();
}

// The single key N also shows that no key wait follows a refusal, since Run would otherwise need a
// second one.
TEST_F(CabrilloToolsTest, SoapboxNotWrittenWhenTheOperatorSaysNo) {
  dir.Put("logs/K1ABC.log", "SOAPBOX: A\n");
  Run(GenerateSoapboxFile, "N");
  EXPECT_FALSE(dir.Has("SOAPBOX.TXT"));
}

TEST_F(CabrilloToolsTest, GuestOperatorsAreTheOperatorTextsThatDifferFromTheCall) {
  dir.Put("logs/K1ABC.log", "CALLSIGN: K1ABC\r\nOPERATORS: K1ABC\r\n");        // own call
  dir.Put("logs/n2ab.log", "OPERATORS:  N2AB W2XX \t\r\nOPERATORS: later\r\n");  // first only
  dir.Put("logs/W1AW.log", "operators: k1zz\r\nOPERATOR: ");  // no capitals; empty text
  // The length is given because the text holds NUL bytes, at which a plain literal would end: 11
  // characters up to the blank, then NUL, G4AA, NUL, blank, CR and LF make 20. The expected line
  // shows the NULs dropped.
  dir.Put("logs/G3XX.log", std::string("OPERATORS: \0G4AA\0 \r\n", 20));
  dir.Put("logs/JA1XX.log", "OPERATORS JA1YY\r\n");  // no colon: empty text
  dir.Put("logs/#DL1AA.log", "OPERATORS: DL2BB\r\n");
  Run(GuestOpList, "guests.txt\r ");
  // The order is that of the calls, not the order in which the logs were put, and n2ab.log is
  // listed in capitals.
  EXPECT_EQ(dir.Get("guests.txt"), "G3XX (G4AA)\r\nN2AB (N2AB W2XX)\r\n");
  EXPECT_TRUE(Shows("of the log.  Saves the results to a file.\n\n"
                    "Enter filename to save results to (none to abort) : guests.txt\n"
                    "G3XX (G4AA)\nN2AB (N2AB W2XX)\nResults saved in guests.txt\n"))
      << vc.Transcript();
}

TEST_F(CabrilloToolsTest, GuestOpListWithoutAFileNameDoesNothing) {
  dir.Put("logs/N2AB.log", "OPERATORS: W2XX\r\n");
  // Enter alone gives an empty name, which ends the command before a log is listed and without a
  // key wait.
  Run(GuestOpList, "\r");
  EXPECT_FALSE(Shows("N2AB"));
  EXPECT_FALSE(Shows("Press any key"));
}

TEST_F(CabrilloToolsTest, MissingCarriageReturnIsJudgedOnTheFirstLineOnly) {
  dir.Put("logs/A1AA.log", "START-OF-LOG: 3.0\nQSO: x\r\n");       // reported
  dir.Put("logs/b1bb.log", "START-OF-LOG: 3.0\r\nQSO: x\nQSO: y\n");  // not reported
  dir.Put("logs/C1CC.log", "no line end at all");                     // not judged
  dir.Put("logs/D1DD.log", "\nSTART-OF-LOG: 3.0\r\n");                // empty first line
  dir.Put("logs/#E1EE.log", "START-OF-LOG: 3.0\n");                   // skipped
  dir.Put("logs/F1FF.log", "START-OF-LOG: 3.0\rQSO: x\r");            // CR-only line ends
  dir.Put("logs/G1GG.log", "START-OF-LOG: 3.0\r");                     // one, at the end
  dir.Put("logs/H1HH.log", "START-OF-LOG: 3.0\r\nQSO: x\rQSO: y\r");   // not reported
  // Findings are added after this line, whereas the soapbox file is replaced.
  dir.Put("ZELKLOG.DAT", "earlier\r\n");
  // The q is no valid answer, so the question has to wait for the Y; the blank then ends the key
  // wait.
  Run(FindMissingCarriageReturns, "qY ");
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "earlier\r\nA1AA.log is missing a carriage return.\r\n"
            "D1DD.log is missing a carriage return.\r\n"
            "F1FF.log is missing a line feed.\r\n"
            "G1GG.log is missing a line feed.\r\n");
  EXPECT_TRUE(Shows("                        FIND MISSING CARRIAGE RETURNS\n\n"
                    "Sometimes, UNIX guys only have OAh at the end of a line instead of the ODh\n"
                    "OAh that DOS likes to see.  If this happens, the first QSO will be ignored.\n\n"))
      << vc.Transcript();
  // Each name is shown as progress on its line, and a finding below it.
  EXPECT_TRUE(Shows("\nA1AA.log\nA1AA.log is missing a carriage return.\nb1bb.log\nC1CC.log\n"
                    "D1DD.log\nD1DD.log is missing a carriage return.\nF1FF.log\n"
                    "F1FF.log is missing a line feed.\n"))
      << vc.Transcript();
}

// The problem file is opened only after a yes, so N must not leave even an empty one behind.
TEST_F(CabrilloToolsTest, MissingCarriageReturnsLeftWithN) {
  dir.Put("logs/A1AA.log", "START-OF-LOG: 3.0\n");
  Run(FindMissingCarriageReturns, "N");
  EXPECT_FALSE(dir.Has("ZELKLOG.DAT"));
}

}  // namespace
}  // namespace zelk
