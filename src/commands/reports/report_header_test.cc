/*
 * Checks the title question and the whole header text against fixed strings. Both tests work on
 * the fixture's directory, console and Session, and the second fills in the first QSO and the
 * count by hand instead of loading a log.
 */
#include "commands/reports/report_header.h"

#include "commands/reports/report_driver_test_fixture.h"

namespace zelk {
namespace {

using ReportHeaderTest = ReportFixture;

TEST_F(ReportHeaderTest, AMissingTitleFileIsMadeFromTheOperatorsAnswer) {
  dir.fs().DeleteIfExists("TITLE.DAT");
  vc.Keys("\r");
  // Titles are centred around column 37: 8 characters get 33 spaces, and 12 get 31.
  EXPECT_EQ(ReadReportTitle(program), std::string(33, ' ') + "NO TITLE");
  EXPECT_FALSE(dir.Has("TITLE.DAT"));
  vc.Keys("IARU HF 2025\r");
  EXPECT_EQ(ReadReportTitle(program), std::string(31, ' ') + "IARU HF 2025");
  EXPECT_EQ(dir.Get("TITLE.DAT"), "IARU HF 2025\r\n");
  // The file now exists, so no question comes; the transcript below holds just two.
  EXPECT_EQ(ReadReportTitle(program), std::string(31, ' ') + "IARU HF 2025");
  const std::string question =
      "File TITLE.DAT is missing.  This is used at top of each report.\n"
      "I can generate it for you if you enter the information.\n"
      "Enter title : ";
  EXPECT_EQ(vc.Transcript(), question + "\n" + question + "IARU HF 2025\n");
}

QSORecord FirstQSO(int sent_zone, const char* sent_society) {
  QSORecord q;
  q.band = BandType::Band20;
  q.mode = ModeType::CW;
  q.call.Set("W1AW");
  q.sent_zone = int8_t(sent_zone);
  q.sent_society.Set(sent_society);
  return q;
}

TEST_F(ReportHeaderTest, BothFormsWithTheIntroductionAndEachKindOfExchange) {
  dir.Put("INTRO.DAT", "Thank you for your log.\r\n\r\n  Indented line\n");
  struct Case {
    int sent_zone;
    const char* sent_society;
    bool one_log_form;
    const char* exchange_lines;
  } cases[] = {
      {28, "", false, "Your ITU zone was 28\r\n"},
      {-1, "DARC", true,
       "Your sent HQ multiplier was DARC\r\n"
       "For scoring purposes, we will count you in ITU Zone 28\r\n"},
      {0, "", false,
       "Your sent HQ multiplier was \r\n"
       "For scoring purposes, we will count you in ITU Zone 28\r\n"},
  };
  const std::string title = std::string(24, ' ') + "IARU HF CHAMPIONSHIP 2025 DA0HQ\r\n";
  for (const Case& c : cases) {
    program.lists.station_call = "DA0HQ";
    // DA0HQ is German by its DA prefix, which is zone 28 in the fixture's country list. A sent
    // zone of 28 is printed as it is; with -1 or 0 the society line appears instead, even for an
    // empty name, and the 28 comes from the call.
    program.lists.qso_list[0] = FirstQSO(c.sent_zone, c.sent_society);
    program.lists.qso_list_count = 321;
    TextWriter report = OpenTextAppend(dir.fs(), "rpt\\DA0HQ.RPT");
    WriteReportHeader(program, report, c.one_log_form);
    report.Close();
    EXPECT_EQ(dir.Get("rpt/DA0HQ.RPT"),
              title + (c.one_log_form ? "\r\n" : "") +
                  "Thank you for your log.\r\n\r\n  Indented line\r\n"
                  "There were 321 calls found.\r\n"
                  "Your full callsign is = DA0HQ\r\n" +
                  c.exchange_lines + "\r\n")
        << c.sent_zone;
    // The report is opened for appending, so a file left over would put the next case's header
    // after this one.
    dir.fs().DeleteIfExists("rpt\\DA0HQ.RPT");
  }
}

}  // namespace
}  // namespace zelk
