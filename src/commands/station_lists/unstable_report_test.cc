#include <cstdio>

#include "commands/database/database_test_fixture.h"
#include "commands/station_lists/station_list_commands.h"

namespace zelk {
namespace {

using UnstableReportTest = DatabaseCommandTest;

// The report's part for one call without any QSO.
std::string NoSamples(const std::string& call) { return call + " 0 \r\n\r\n\r\n"; }

std::string Call(int number) {
  char call[8];
  std::snprintf(call, sizeof call, "K%04d", number);
  return call;
}

// 2,500 calls make three batches (1100, 1100 and 300), each sorted, in the
// order they were read; every QSO with a call of the list exactly as
// logged is a sample, also several from one log.
TEST_F(UnstableReportTest, ThreeBatchesOfTheListsCalls) {
  std::string list = "\r\n   \r\nn1aaa some words\r\n";
  for (int n = 2499; n >= 1; --n) list += Call(n) + "\r\n";
  dir.Put("CALLS.TXT", list);
  PutLog("DL1BB", {Qso("N1AAA", 8), Qso("K1401", 4), Qso("K1400", 9)});
  PutLog("K1AA", {Qso("K1401", 5), Qso("K1401", 5), Qso("N1AAA/P", 8), Qso("K0001", -1, "ZRS"),
                  Qso("S5/K0001", -1, "ZRS")});
  PutLog("#N1CC", {Qso("K1401", 5)});  // skipped
  dir.Put("bwr/W1AW.BWR", EncodeBinaryLog("W1AW", "", {Qso("K1401", 5)}));  // no Cabrillo log
  vc.Keys("CALLS.TXT\rHISTO.TXT\r");
  UnstableReport(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);

  // N1AAA and K2499 down to K1401; K1400 to K0301; K0300 to K0001.
  std::string first = "K1401 2 \r\n   1  4  K\r\n   2  5  K\r\n\r\n\r\n";
  for (int n = 1402; n <= 2499; ++n) first += NoSamples(Call(n));
  first += "N1AAA 1 \r\n   1  8  K\r\n\r\n\r\n";
  std::string second;
  for (int n = 301; n <= 1399; ++n) second += NoSamples(Call(n));
  second += "K1400 1 \r\n   1  9  K\r\n\r\n\r\n";
  std::string third = "K0001 1 \r\n   1 -1 ZRS K\r\n\r\n\r\n";
  for (int n = 2; n <= 300; ++n) third += NoSamples(Call(n));
  EXPECT_EQ(dir.Get("HISTO.TXT"), first + second + third);
  EXPECT_TRUE(vc.Transcript().find("Press any key") == std::string::npos);
}

TEST_F(UnstableReportTest, MissingListOrNoNames) {
  vc.Keys("NONE.TXT\r ");
  UnstableReport(p);
  EXPECT_EQ(LinesStartingWith("NONE.TXT"), std::vector<std::string>{"NONE.TXT does not exist!!"});
  dir.Put("CALLS.TXT", "K1ABC\r\n");
  vc.Keys("\rCALLS.TXT\r\r");  // no list named; no report named
  UnstableReport(p);
  UnstableReport(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_FALSE(dir.Has("NONE.TXT"));
}

}  // namespace
}  // namespace zelk
