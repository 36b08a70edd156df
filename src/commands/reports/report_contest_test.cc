// A small hand-built contest through start-up and command A, in both score
// modes. Every report is compared byte for byte with one written by hand
// from the rules (testdata/contest/expected).
//
// The contest: K1AA (24 QSOs), DL1BB (21), JA1CC (8), the society station
// DA0HQ (6) and #G3XX, which is never listed. Among K1AA's QSOs: a dupe, a
// bust confirmed by its exchange (DL5ZZ), one that its exchange does not
// confirm (JR1HQ, a unique), a unique with a wrapped list of possible calls
// (W2QAA), a wrong country (DL/G4WC), each kind of exchange error, the
// unstable and cross-check-exempt W1XYZ, the zero-point W9ZP, a not-in-log in
// the large log of DL1BB and a QSO found there only by the scan of the whole
// log. DA0HQ logged K1AA as K1AB three minutes off: K1AA's cross check lists
// K1AB as a bad call, which DA0HQ's check, later in the batch, then judges.
// DL1BB's QSO with JA1CC is not in JA1CC's small log (JA1CC logged DL1BX 11
// minutes later).
#include "commands/reports/hand_contest_test_fixture.h"

namespace zelk {
namespace {

using ContestTest = HandContestFixture;

TEST_F(ContestTest, CountUniques) {
  CheckAll(ScoreMode::kCountUniques);
  for (const char* call : {"K1AA", "DL1BB", "JA1CC", "DA0HQ"})
    EXPECT_EQ(dir.Get(std::string("rpt/") + call + ".RPT"),
              Expected("CountUniques", std::string(call) + ".RPT"))
        << call;
  EXPECT_EQ(dir.fs().List("rpt", "*.rpt").size(), 4u);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"),
            "DL5ZZ         DL5XZ\r\nJR1HQ         JA1HQ\r\nK1AB          K1AA\r\n");
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "Converting file DA0HQ.log to binary file.\r\n"
            "Converting file DL1BB.log to binary file.\r\n"
            "Converting file JA1CC.log to binary file.\r\n"
            "Converting file K1AA.log to binary file.\r\n"
            "Bad call automatically added = K1AB  Good call = K1AA\r\n");
  EXPECT_TRUE(Shows("There were 4 logs found to process.\n"
                    "Gathering QSO numbers for each log...\n"
                    "Sorting logs into order by total QSOs...\n"
                    "Processing K1AA with 24 QSOs...\n"));
}

TEST_F(ContestTest, DoNotCountUniques) {
  CheckAll(ScoreMode::kDoNotCountUniques);
  for (const char* call : {"K1AA", "JA1CC"})
    EXPECT_EQ(dir.Get(std::string("rpt/") + call + ".RPT"),
              Expected("DoNotCountUniques", std::string(call) + ".RPT"))
        << call;
  // Uniques in other logs change nothing here.
  for (const char* call : {"DL1BB", "DA0HQ"})
    EXPECT_EQ(dir.Get(std::string("rpt/") + call + ".RPT"),
              Expected("CountUniques", std::string(call) + ".RPT"))
        << call;
}

}  // namespace
}  // namespace zelk
