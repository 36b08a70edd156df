/*
 * Runs the three statistics commands on small made-up logs and compares the files they write in
 * full; the percentage and prefix helpers are tested directly. The fixture swaps in a table of
 * four countries, so the expected shares can be worked out by hand. Run queues the keys, calls the
 * command and expects no key to be left, so a question that is no longer asked shows up.
 */
#include "commands/statistics/statistics_commands.h"

#include "commands/database/database_test_fixture.h"
#include "commands/statistics/report_countries.h"
#include "platform/exit.h"

namespace zelk {
namespace {

// Germany, Fiji (no report country), United States and Japan, in that
// order: the report countries appear in table order, not in list order.
constexpr const char* kStatisticsCountries =
    "Germany: 14: 28: EU: 51.00: -10.00: -1.0: DL:\n"
    "    DA,DL;\n"
    "Fiji: 32: 56: OC: -17.78: -177.92: -12.0: 3D2:\n"
    "    3D2;\n"
    "United States: 05: 08: NA: 37.53: 91.67: 5.0: K:\n"
    "    K,N,W;\n"
    "Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n"
    "    JA;\n";

class StatisticsTest : public DatabaseCommandTest {
 protected:
  StatisticsTest() {
    // Emptied first, so the table holds just the four countries, at indexes 0 to 3 in the order of
    // the text above.
    p.reference.countries = CountryTable{};
    ReadCountryFile(p.notices, SplitLines(kStatisticsCountries), "CTY.DAT", p.reference.countries);
  }

  // `count` QSOs with calls of the prefix, on 20 m at minute 0.
  static void Add(std::vector<QSORecord>& log, const std::string& prefix, int count) {
    // The running number goes between prefix and suffix: three QSOs for DL are DL0AA, DL1AA and
    // DL2AA.
    for (int i = 0; i < count; ++i) log.push_back(Qso(prefix + std::to_string(i) + "AA", 8));
  }
  static std::vector<QSORecord> Log(std::initializer_list<std::pair<const char*, int>> parts) {
    std::vector<QSORecord> log;
    for (const auto& [prefix, count] : parts) Add(log, prefix, count);
    return log;
  }
  void Run(void (*command)(Session&), const std::string& keys) {
    vc.Keys(keys);
    command(p);
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
};

TEST(ReportCountries, WholePercentagesRoundHalfAwayFromZero) {
  // 12.5 and 0.5 tell this rounding from rounding to even, which would give 12 and 0.
  EXPECT_EQ(WholePercentage(1, 8), 13);    // 12.5
  EXPECT_EQ(WholePercentage(1, 200), 1);   // 0.5
  EXPECT_EQ(WholePercentage(2, 500), 0);   // 0.4
  EXPECT_EQ(WholePercentage(119, 200), 60);  // 59.5
  EXPECT_EQ(WholePercentage(5, 0), 0);
  for (const char* prefix : {"K", "UA9", "HB9", "LU", "S5"}) EXPECT_TRUE(IsReportCountry(prefix));
  // Near misses: a lower-case "k", and UA0 and HB0 beside the listed UA9 and HB9.
  for (const char* prefix : {"k", "UA0", "HB0", "3D2", "*TA1"}) EXPECT_FALSE(IsReportCountry(prefix));
}

TEST_F(StatisticsTest, CountryPercentagesPerLogAndOverTheReportCountries) {
  // 200 QSOs, 30 of them outside the report countries: they lower the
  // log's shares but are left out of the ALL line's denominator.
  PutLog("K1AA", Log({{"DL", 50}, {"3D2", 30}, {"W", 119}, {"JA", 1}}));
  // Eight QSOs: DL has 1 of 8, 12.5 rounded to 13, and JA has 4 of 8, which is 50. The three Fiji
  // QSOs show up only in the denominator.
  PutLog("DL1BB", Log({{"DL", 1}, {"JA", 4}, {"3D2", 3}}));
  PutLog("#W1ZZ", Log({{"K", 2}}));  // not left out by this report
  Run(CountryPercentageReport, "YA ");
  EXPECT_EQ(dir.Get("CTYDIST.TXT"),
            "CALL DL K JA \r\n"
            "#W1ZZ 0 100 0 \r\n"
            "DL1BB 13 0 50 \r\n"
            "K1AA 25 60 1 \r\n"
            "ALL 29 68 3 \r\n");  // of 177: DL 51, K 121, JA 5
  EXPECT_EQ(LinesStartingWith("Results saved to"),
            std::vector<std::string>{"Results saved to CTYDIST.TXT"});
}

TEST_F(StatisticsTest, CountryPercentagesOfTheTeamStationsOnly) {
  PutLog("K1AA", Log({{"DL", 4}}));
  PutLog("PT5A", Log({{"DL", 1}, {"W", 2}, {"3D2", 1}}));
  // The "q" is not an offered choice and is passed over until "Z" comes. K1AA is then left out of
  // the ALL line as well: DL has 1 of 3 and K 2 of 3, which gives 33 and 67.
  Run(CountryPercentageReport, "YqZ ");
  EXPECT_EQ(dir.Get("CTYDIST.TXT"), "CALL DL K JA \r\nPT5A 25 50 0 \r\nALL 33 67 0 \r\n");
}

TEST_F(StatisticsTest, CountryPercentagesStopAtALogThatCannotBeLoaded) {
  PutLog("DL1BB", Log({{"DL", 1}}));
  // A log without QSOs counts as one that cannot be loaded. N1CC comes after it in the list and is
  // not reached.
  PutLog("K1AA", {});
  PutLog("N1CC", Log({{"DL", 1}}));
  Run(CountryPercentageReport, "YA ");
  // The red line stands beside the spinner, at column 2.
  EXPECT_EQ(LinesStartingWith("\\Unable to load"),
            std::vector<std::string>{"\\Unable to load K1AA"});
  // The line written before the failure stays, without an ALL line after it.
  EXPECT_EQ(dir.Get("CTYDIST.TXT"), "CALL DL K JA \r\nDL1BB 100 0 0 \r\n");
  EXPECT_TRUE(LinesStartingWith("Results saved").empty());
}

TEST_F(StatisticsTest, CountryPercentagesLeftAtEitherQuestion) {
  PutLog("K1AA", Log({{"DL", 1}}));
  Run(CountryPercentageReport, "N");
  // The second run goes past the first question and leaves with Escape at the choice of logs.
  Run(CountryPercentageReport, "Y\x1b");
  EXPECT_FALSE(dir.Has("CTYDIST.TXT"));
}

TEST_F(StatisticsTest, CountryDistributionOfOneLogInTableOrderOrByPercentage) {
  PutLog("K1AA", Log({{"DL", 50}, {"3D2", 30}, {"W", 119}, {"JA", 1}}));
  // The log is found although the call is typed in lower case, and the file name keeps the call as
  // typed.
  Run(CountryDistributionReport, "k1aa\rN ");
  EXPECT_EQ(dir.Get("k1aa.cty"),
            "        DL    25\r\n"
            "       3D2    15\r\n"
            "         K    60\r\n"
            "        JA     1\r\n");
  EXPECT_EQ(LinesStartingWith("Results were"),
            std::vector<std::string>{"Results were saved to k1aa.cty"});
  // 1000 QSOs: two countries of 7 % in table order, one of 0.3 % left out,
  // and calls of no country in the denominator only.
  PutLog("N1CC", Log({{"DL", 70}, {"3D2", 3}, {"W", 850}, {"JA", 70}, {"QQ", 7}}));
  // The "x" is no answer to the sort question and is passed over. 850 of 1000 gives 85, and 70 of
  // 1000 gives 7 for both DL and JA.
  Run(CountryDistributionReport, "N1CC\rxY ");
  EXPECT_EQ(dir.Get("N1CC.cty"),
            "         K    85\r\n"
            "        DL     7\r\n"
            "        JA     7\r\n");
}

TEST_F(StatisticsTest, CountryDistributionOfALogThatCannotBeLoaded) {
  PutLog("K1AA", {});
  PutLog("W1AW", Log({{"DL", 1}}));
  // An empty log, a call without a log, and two paths leading to the name W1AW. A log of W1AW
  // exists, so the paths show that a call with a directory in it is refused.
  for (const char* call : {"K1AA", "N1CC", "bwr\\W1AW", "../W1AW"}) {
    Run(CountryDistributionReport, std::string(call) + "\r ");
    EXPECT_TRUE(LinesStartingWith("Unable to load that log.").size() > 0) << call;
  }
  // The transcript gathers the output of all runs, so four failures make four lines.
  EXPECT_EQ(LinesStartingWith("Unable to load that log.").size(), 4u);
  EXPECT_TRUE(p.fs.List("", "*.cty").empty());
  EXPECT_TRUE(p.fs.List("bwr", "*.cty").empty());
  Run(CountryDistributionReport, "\r");  // no call: nothing asked
  // The log loads this time, and Escape at the sort question still leaves no file.
  Run(CountryDistributionReport, "W1AW\r\x1b");
  EXPECT_FALSE(dir.Has("W1AW.cty"));
}

TEST_F(StatisticsTest, QSOsPerHourAndBand) {
  std::vector<QSORecord> log;
  auto qso = [&log](int minute, BandType band) {
    QSORecord r = Qso("DL1AA", 28);
    r.minute = int16_t(minute);
    r.band = band;
    log.push_back(r);
  };
  // The minutes sit on both sides of the hour edges: 59 / 60 is 0 but 60 / 60 is 1, and 719 / 60
  // is 11 but 720 / 60 is 12. Minute 1439 is the last one counted.
  qso(0, BandType::Band20);      // 1200
  qso(59, BandType::Band20);     // 1200
  qso(60, BandType::Band160);    // 1300
  qso(719, BandType::Band10);    // 2300
  qso(720, BandType::Band80);    // 0000
  qso(1439, BandType::Band160);  // 1100
  qso(1439, BandType::Band15);   // 1100
  qso(1439, BandType::Band40);   // 1100
  qso(1440, BandType::Band20);   // after the contest
  qso(-1, BandType::Band20);     // no time: in no hour
  qso(30, BandType::Band30);     // not a contest band
  PutLog("K1AA", log);
  // log[0] is minute 0 on 20 m. Together with minutes 0 and 59 of K1AA it makes the 3 in the 1200
  // row.
  PutLog("DL1BB", {log[0]});
  PutLog("#N1CC", {log[0]});  // skipped
  PutLog("W1AW", {});         // cannot be loaded: not counted
  Run(QSOByHourReport, " ");
  std::string expected =
      "Total logs processed = 2\r\n"
      "\r\n"
      "Hour         160      80       40       20       15       10    TOTAL\r\n"
      "1200          0        0        0        3        0        0        3\r\n"
      "1300          1        0        0        0        0        0        1\r\n";
  // Hours 2 to 10 have no QSOs, yet their rows are written with zeros, so the table has 24 rows
  // whatever was logged.
  for (int clock = 1400; clock <= 2200; clock += 100)
    expected += std::to_string(clock) + "          0        0        0        0        0        0        0\r\n";
  expected +=
      "2300          0        0        0        0        0        1        1\r\n"
      "0000          0        1        0        0        0        0        1\r\n";
  for (const char* clock : {"0100", "0200", "0300", "0400", "0500", "0600", "0700", "0800",
                            "0900", "1000"})
    expected += std::string(clock) + "          0        0        0        0        0        0        0\r\n";
  expected += "1100          1        0        1        0        1        0        3\r\n";
  EXPECT_EQ(dir.Get("QSOBYHR.TXT"), expected);
  // The first text is written without a line end, so the result message follows it on the same
  // line.
  EXPECT_EQ(LinesStartingWith("Saving results..."),
            std::vector<std::string>{"Saving results...Results saved in QSOBYHR.TXT"});
}

}  // namespace
}  // namespace zelk
