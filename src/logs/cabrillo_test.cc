/*
 * Checks how Cabrillo text logs become QSO records and binary logs. The CabrilloText tests work on
 * text in memory: a table gives input lines, and each resulting record is turned into one line of
 * text and compared with the expected one. The ConvertLogTest tests work on files in a test
 * directory and look at what is left there: the binary log, ZELKLOG.DAT with its problem lines,
 * the .MCR copy and the report. File systems that fail, stop or lose a file on purpose show what
 * the repair of line ends leaves behind when it is broken off.
 */
#include "logs/cabrillo.h"

#include "logs/binary_log.h"
#include "logs/log_limit.h"
#include "logs/logs_test_fixture.h"
#include "logs/qso_lists.h"
#include "text/number_format.h"

namespace zelk {
namespace {

// band|mode|frequency|minute|call|sent zone|sent society|received zone|received society
std::string Describe(const QSORecord& r) {
  // Band and mode names come padded to three characters, so expected lines begin with " 20|CW " or
  // "160|CW ". A zone that was not given shows as -1, and a missing call or society as nothing
  // between its bars: " 20|CW |14025|-1||-1||-1|" is a QSO with only a frequency, a mode and a
  // date.
  return std::string(BandName(r.band)) + "|" + std::string(ModeName(r.mode)) + "|" +
         std::to_string(r.frequency) + "|" + std::to_string(r.minute) + "|" + r.call.str() +
         "|" + std::to_string(r.sent_zone) + "|" + r.sent_society.str() + "|" +
         std::to_string(r.received_zone) + "|" + r.received_society.str();
}

// Minutes count from 12:00 on day 0, so a stored minute is day * 1440 + minute of the day - 720.
// 1159 on 2006-07-09 gives 1440 + 719 - 720 = 1439. A date that is not in this table puts its line
// out of range.
const DateTable kDates{{{"2006-07-08", 0}, {"2006-07-09", 1}}};

// One log text and what must come out of it. Both result lists are compared whole and in order, so
// an extra record or problem line fails the case too.
struct Case {
  const char* name;
  // Without line ends, which the test adds. A QSO may run over two lines, and a header line may be
  // swallowed by the QSO line before it, so lines and records need not match one to one.
  std::vector<std::string> lines;  // after the first line of the log
  // In time order, not log order: missing times (-1) come first, and QSOs of the same minute keep
  // the order they had in the log.
  std::vector<std::string> records;
  // Rejected lines appear in upper case, with the blanks at both ends cut off and those inside
  // kept. Short ones are left out: "QSO: 14080 RY 2006-07-08 1200", 29 characters long, leaves no
  // trace, while the same line with its calls and exchanges is reported.
  std::vector<std::string> problems;
};

// The default layout of eleven words, with the tag as word 1: word 8 is the sent exchange, word 9
// the call worked and word 11 the received exchange. 1200 on day 0 is minute 0.
const char kStandard[] = "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 N2AB 599 5";
// Comes before the rejected line itself, which follows only when it is long enough. 1130 on day 0
// is minute 690 - 720 = -30 and gives both lines; the line for 2006-07-10 that breaks off after
// "12" gives this one alone.
const char kRange[] = "Time or date out of range!!!";

// The band is found from kilohertz, megahertz or a band name, but 14.025 leaves the frequency at
// 0, while 40 is stored as 40. 1159 on day 0 works out to 719 - 720 = -1, the value of a missing
// time, so it is accepted where 1130 is not. A QSO line that breaks off early is continued by the
// next line, unless that is a header line, whose words must not become exchanges. Of the
// exchanges, 0028 gives zone 28, 123 gives 99, and ABCDEFGH is cut to the society ABCDEF.
const std::vector<Case> kCases = {
    {"kilohertz", {kStandard}, {" 20|CW |14025|0|N2AB|8||5|"}, {}},
    {"megahertz", {"QSO: 14.025 CW 2006-07-08 1200 K1ABC 599 8 N2AB 599 5"},
     {" 20|CW |0|0|N2AB|8||5|"}, {}},
    {"megahertz 80", {"QSO: 3.525 CW 2006-07-08 1200 K1ABC 599 8 N2AB 599 5"},
     {" 80|CW |0|0|N2AB|8||5|"}, {}},
    {"band name and phone", {"QSO: 40 PH 2006-07-08 1300 K1ABC 59 8 N2AB 59 DARC"},
     {" 40|SSB|40|60|N2AB|8||-1|DARC"}, {}},
    {"five digits with a leading zero, 11:59 on day 1",
     {"QSO: 01830 CW 2006-07-09 1159 K1ABC 599 8 N2AB 599 5"},
     {"160|CW |1830|1439|N2AB|8||5|"}, {}},
    {"12:30 on day 1 is stored as it is",
     {"QSO: 28010 SSB 2006-07-09 1230 K1ABC 59 8 N2AB 59 5"},
     {" 10|SSB|28010|1470|N2AB|8||5|"}, {}},
    {"13:00 on day 1", {"QSO: 21010 FM 2006-07-09 1300 K1ABC 59 8 N2AB 59 5"},
     {" 15|SSB|21010|1500|N2AB|8||5|"}, {}},
    {"frequencies outside the contest bands are no band",
     {"QSO: 10100 CW 2006-07-08 1200 K1ABC 599 8 A1A 599 5",
      "QSO: 18068 CW 2006-07-08 1200 K1ABC 599 8 A1B 599 5",
      "QSO: 7500 CW 2006-07-08 1200 K1ABC 599 8 A1C 599 5",
      "QSO: 144 CW 2006-07-08 1200 K1ABC 599 8 A1D 599 5",
      "QSO: 1.2G CW 2006-07-08 1200 K1ABC 599 8 A1E 599 5",
      "QSO: 29.7 CW 2006-07-08 1200 K1ABC 599 8 A1F 599 5"},
     {" 10|CW |0|0|A1F|8||5|"},
     {"QSO: 10100 CW 2006-07-08 1200 K1ABC 599 8 A1A 599 5",
      "QSO: 18068 CW 2006-07-08 1200 K1ABC 599 8 A1B 599 5",
      "QSO: 7500 CW 2006-07-08 1200 K1ABC 599 8 A1C 599 5",
      "QSO: 144 CW 2006-07-08 1200 K1ABC 599 8 A1D 599 5",
      "QSO: 1.2G CW 2006-07-08 1200 K1ABC 599 8 A1E 599 5"}},
    {"upper and lower sideband are phone",
     {"QSO: 14250 USB 2006-07-08 1200 K1ABC 59 8 N2AB 59 5",
      "QSO: 3750 LSB 2006-07-08 1201 K1ABC 59 8 N2AB 59 5"},
     {" 20|SSB|14250|0|N2AB|8||5|", " 80|SSB|3750|1|N2AB|8||5|"}, {}},
    {"RTTY is not a contest mode",
     {"QSO: 14080 RY 2006-07-08 1200 K1ABC 599 8 N2AB 599 5"}, {},
     {"QSO: 14080 RY 2006-07-08 1200 K1ABC 599 8 N2AB 599 5"}},
    {"digital is not a contest mode",
     {"QSO: 14080 DG 2006-07-08 1200 K1ABC 599 8 N2AB 599 5"}, {},
     {"QSO: 14080 DG 2006-07-08 1200 K1ABC 599 8 N2AB 599 5"}},
    {"no time word: minute -1, empty call", {"QSO: 14025 CW 2006-07-08"},
     {" 20|CW |14025|-1||-1||-1|"}, {}},
    {"date not in DATEFILE", {"QSO: 14025 CW 2006-07-10 1200 K1ABC 599 8 N2AB 599 5"}, {},
     {kRange, "QSO: 14025 CW 2006-07-10 1200 K1ABC 599 8 N2AB 599 5"}},
    {"11:30 on day 0", {"QSO: 14025 CW 2006-07-08 1130 K1ABC 599 8 N2AB 599 5"}, {},
     {kRange, "QSO: 14025 CW 2006-07-08 1130 K1ABC 599 8 N2AB 599 5"}},
    {"11:59 on day 0 looks like a missing time",
     {"QSO: 14025 CW 2006-07-08 1159 K1ABC 599 8 N2AB 599 5"},
     {" 20|CW |14025|-1|N2AB|8||5|"}, {}},
    {"short out-of-range line: only the range line", {"QSO: 14025 CW 2006-07-10 12"}, {},
     {kRange}},
    {"line continued after its 7th word",
     {"QSO: 14025 CW 2006-07-08 1200 K1ABC 599", "8 N2AB 599 5"},
     {" 20|CW |14025|0|N2AB|8||5|"}, {}},
    {"END-OF-LOG after the last QSO is consumed", {kStandard, "END-OF-LOG:"},
     {" 20|CW |14025|0|N2AB|8||5|"}, {}},
    {"a header line after a QSO line is consumed",
     {kStandard, "SOAPBOX: a very long remark that nobody will ever read"},
     {" 20|CW |14025|0|N2AB|8||5|"}, {}},
    {"ON, OFF, * and ON/OFF are skipped",
     {"QSO: 14025 CW * 2006-07-08 ON 1200 K1ABC OFF 599 8 ON/OFF N2AB 599 5"},
     {" 20|CW |14025|0|N2AB|8||5|"}, {}},
    {"own call as the call worked",
     {"QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 K1ABC 599 5"}, {},
     {"QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 K1ABC 599 5"}},
    // A CALLSIGN: line right after a QSO line is a header line of its own.
    {"CALLSIGN: changes the station call for later lines",
     {"QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 W1AW 599 5", "CALLSIGN: N0NE", "",
      "CALLSIGN: W1AW",
      "QSO: 14025 CW 2006-07-08 1201 W1AW 599 8 W1AW 599 5",
      "QSO: 14025 CW 2006-07-08 1202 W1AW 599 8 K1ABC 599 5"},
     {" 20|CW |14025|0|W1AW|8||5|", " 20|CW |14025|2|K1ABC|8||5|"},
     {"QSO: 14025 CW 2006-07-08 1201 W1AW 599 8 W1AW 599 5"}},
    {"a call worked without a letter or without a digit",
     {"QSO: 14025 CW 2006-07-08 1200 K1ABC 8 N2AB 5",
      "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 CA 38 5",
      "QSO: 14025 CW 2006-07-08 1201 K1ABC 599 8 N?AB 599 5",
      "QSO: 14025 CW 2006-07-08 1202 K1ABC 599 8 ?? 599 5"},
     {" 20|CW |14025|1|N?AB|8||5|", " 20|CW |14025|2|??|8||5|"},
     {"QSO: 14025 CW 2006-07-08 1200 K1ABC 8 N2AB 5",
      "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 CA 38 5"}},
    {"QSO line ending after its 8th word", {"QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8"},
     {" 20|CW |14025|0||8||-1|"}, {}},
    {"exchanges", {"QSO: 14025 CW 2006-07-08 1200 K1ABC 599 0028 N2AB 599 123",
                   "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 00 N2AC 599 ABCDEFGH"},
     {" 20|CW |14025|0|N2AB|28||99|", " 20|CW |14025|0|N2AC|0||-1|ABCDEF"}, {}},
    {"bytes 237, 216 and 255", {"qso: 14\xED" "25 cw 2006-07-08 12\xD8" "0 k1abc 599 8 n2ab\xFF" "599 5"},
     {" 20|CW |14025|0|N2AB|8||5|"}, {}},
    {"short and ignored problem lines",
     {"QSO: 14080 RY 2006-07-08 1200", "PAGE 2 ---------------------------------",
      "QSO: 14080 RY 2006-07-08 1200 K1ABC 599 8 N2AB 599 5 TOTAL",
      "X-QSO: 14005 CW 2006-07-08 1932 K1ABC 599 8 N2AB 599 5",
      "   a remark that is no header and longer than 30   "},
     {}, {"A REMARK THAT IS NO HEADER AND LONGER THAN 30"}},
    {"header lines of Cabrillo 2 and 3 are quiet, however long",
     {"LOCATION: SOMEWHERE FAR AWAY FROM EVERYTHING", "GRID-LOCATOR: FN42AB",
      "ADDRESS-STATE-PROVINCE: A STATE WITH A VERY LONG NAME INDEED",
      "ADDRESS-POSTALCODE: 12345-6789 AND SOME MORE TEXT", "EMAIL: someone@example.org.invalid",
      "CATEGORY-STATION: FIXED AND A LONG DESCRIPTION", "CERTIFICATE: YES PLEASE SEND IT",
      "IOTA-ISLAND-NAME: THE ISLAND OF NOWHERE IN THE SEA", "OFFTIME: 2006-07-08 1500 2006-07-08 1600",
      "DEBUG: 1 AND A LONG LINE OF WHATEVER THE LOGGER WROTE", "X-ANYTHING: MORE THAN THIRTY CHARACTERS",
      "NAME:A NAME RIGHT AFTER THE COLON, LONGER THAN 30",
      "MY LOCATION: IS NO TAG BECAUSE OF THE BLANK IN IT"},
     {}, {"MY LOCATION: IS NO TAG BECAUSE OF THE BLANK IN IT"}},
    {"a rejected last QSO line is reported alone",
     {"QSO: 14080 RY 2006-07-08 1200 K1ABC 599 8 N2AB 599 5", "END-OF-LOG:"}, {},
     {"QSO: 14080 RY 2006-07-08 1200 K1ABC 599 8 N2AB 599 5"}},
    {"a header line after a short QSO line fills none of its fields",
     {"QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 N2AB", "END-OF-LOG:"},
     {" 20|CW |14025|0|N2AB|8||-1|"}, {}},
    {"wide columns: the line is read and reported whole",
     {"QSO: 14025" + std::string(60, ' ') + "CW 2006-07-08 1200 K1ABC" + std::string(60, ' ') +
          "599 8 N2AB" + std::string(60, ' ') + "599 5",
      "QSO: 14025" + std::string(60, ' ') + "RY 2006-07-08 1200 K1ABC" + std::string(60, ' ') +
          "599 8 N2AB" + std::string(60, ' ') + "599 5"},
     {" 20|CW |14025|0|N2AB|8||5|"},
     {"QSO: 14025" + std::string(60, ' ') + "RY 2006-07-08 1200 K1ABC" + std::string(60, ' ') +
      "599 8 N2AB" + std::string(60, ' ') + "599 5"}},
    {"time order, missing times first, equal minutes in log order",
     {"QSO: 14025 CW 2006-07-08 1300 K1ABC 599 8 A1A 599 5",
      "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 A1B 599 5",
      "QSO: 14025 CW 2006-07-08 1300 K1ABC 599 8 A1C 599 5", "QSO: 7010 CW 2006-07-08",
      "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 A1D 599 5"},
     {" 40|CW |7010|-1||-1||-1|", " 20|CW |14025|0|A1B|8||5|", " 20|CW |14025|0|A1D|8||5|",
      " 20|CW |14025|60|A1A|8||5|", " 20|CW |14025|60|A1C|8||5|"},
     {}},
    {"real N1MM line with blanks and a transmitter column",
     {"QSO:   14002 CW 2025-07-12 1348 GB2WR         599 27     ND3T          599 08        0  ",
      "QSO:    7017 CW 2006-07-08 1409 GB2WR         599 27     DL1NEO        599 28        1  "},
     {" 40|CW |7017|129|DL1NEO|27||28|"},
     {kRange, "QSO:   14002 CW 2025-07-12 1348 GB2WR         599 27     ND3T          599 08        0"}},
};

TEST(CabrilloText, Cases) {
  for (const Case& c : kCases) {
    // The parser reads the first line for the field layout only, so without this one each case
    // would lose its own first line. START-OF-LOG: selects the default layout.
    std::string text = "START-OF-LOG: 3.0\r\n";
    for (const std::string& line : c.lines) text += line + "\r\n";
    // K1ABC is the station call until a CALLSIGN: line replaces it. A QSO with the station call as
    // the call worked is rejected, so after CALLSIGN: W1AW a QSO with W1AW is refused and one with
    // K1ABC is accepted.
    ConversionResult r = ConvertCabrilloText(text, "K1ABC", kDates);
    std::vector<std::string> records;
    for (const QSORecord& record : r.records) records.push_back(Describe(record));
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows all failing cases, told
    // apart by name.
    EXPECT_EQ(records, c.records) << c.name;
    EXPECT_EQ(r.problems, c.problems) << c.name;
  }
}

// Header values are stored in upper case, and a later line replaces an earlier one: of the two
// CALLSIGN: lines N2AB stays. The blank after the colon goes, but the two inside "SINGLE-OP  ALL"
// stay.
TEST(CabrilloText, Header) {
  ConversionResult r = ConvertCabrilloText(
      "START-OF-LOG: 3.0\nCALLSIGN: w1aw/abcdefghijk\nCATEGORY: Single-Op  ALL\n"
      "CALLSIGN: N2AB\n",
      "K1ABC", kDates);
  EXPECT_EQ(r.station_call, "N2AB");
  EXPECT_EQ(r.category, "SINGLE-OP  ALL");
  // A tab after the colon is skipped like a blank, and the last line counts though it has no line
  // end. With no CALLSIGN: line the call passed in remains the station call.
  r = ConvertCabrilloText("START-OF-LOG: 3.0\nCATEGORY:\tX", "K1ABC", kDates);
  EXPECT_EQ(r.station_call, "K1ABC");
  EXPECT_EQ(r.category, "X");
  r = ConvertCabrilloText("CALLSIGN: W1AW\n", "K1ABC", kDates);  // the first line is not read
  EXPECT_EQ(r.station_call, "K1ABC");
}

// After a QSO line the next line is read ahead, as it may continue that QSO. When the text ends
// there, the line already in hand must still give its own record. The two lines are equal, so this
// also shows that duplicates are kept.
TEST(CabrilloText, LastLineReadAheadIsConverted) {
  ConversionResult r = ConvertCabrilloText(
      std::string("START-OF-LOG: 3.0\n") + kStandard + "\n" + kStandard, "K1ABC", kDates);
  EXPECT_EQ(r.records.size(), 2u);
}

// A FORMAT line gives the word number of each field, counted from 1, with 0 for a field the lines
// do not have. In "FORMAT 1 2 3 4 0 0 5 6 0 7" the own call and both reports are 0, so the sent
// exchange is word 5, the call worked word 6 and the received exchange word 7.
TEST(CabrilloText, FormatLine) {
  ConversionResult r = ConvertCabrilloText(
      "FORMAT 1 2 3 4 0 0 5 6 0 7\n14025 CW 2006-07-08 1200 8 N2AB 5\n"
      "QSO: 14025 CW 2006-07-08 1200 8 N2AB 5\n",
      "K1ABC", kDates);
  // The line that starts with QSO: gives no record, as this layout has no place for the tag.
  // ASSERT_EQ ends the test on a wrong count, before records[0] is read.
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(Describe(r.records[0]), " 20|CW |14025|0|N2AB|8||5|");
  // Frequency and mode in one word.
  r = ConvertCabrilloText("FORMAT 1 1 2 3 0 0 4 5 0 6\n14025CW 2006-07-08 1200 8 N2AB 5\n",
                          "K1ABC", kDates);
  ASSERT_EQ(r.records.size(), 1u);
  // Word 1 serves both fields: "14025CW" gives the band and the mode, but the frequency is stored
  // as 0.
  EXPECT_EQ(Describe(r.records[0]), " 20|CW |0|0|N2AB|8||5|");
  // The numbers go to the fields in turn, frequency first, and the position of the tag stays 0. X
  // is no number and gives 0. A position is held in eight bits, so 300 comes out as 300 - 256 =
  // 44.
  FieldPositions p = PositionsFromFirstLine("FORMAT 2 X 300");
  EXPECT_EQ(p.qso, 0);
  EXPECT_EQ(p.frequency, 2);
  EXPECT_EQ(p.mode, 0);
  EXPECT_EQ(p.date, int8_t(300));
  EXPECT_EQ(PositionsFromFirstLine("START-OF-LOG: 3.0").received_exchange, 11);
}

// The last two of at most four digits are the minutes and those before them the hours: "930" is 9
// * 60 + 30 = 570, and "123456" is read as 12:34, 754. Nothing is checked against the clock, so
// "2575" gives 25 * 60 + 75 = 1575. A word without digits gives 0, the same as midnight.
TEST(CabrilloText, Helpers) {
  EXPECT_EQ(MinuteOfDay("1200"), 720);
  EXPECT_EQ(MinuteOfDay("12:30"), 750);
  EXPECT_EQ(MinuteOfDay("930"), 570);
  EXPECT_EQ(MinuteOfDay("2575"), 1575);
  EXPECT_EQ(MinuteOfDay("123456"), 754);
  EXPECT_EQ(MinuteOfDay("ABC"), 0);
}

TEST(CabrilloText, TooManyQSOs) {
  std::string text = "START-OF-LOG: 3.0\n";
  // The loop includes 32000 and so makes 32001 QSOs, one more than a log may hold. Each call is
  // different, so the test can tell which QSO met the limit.
  for (int i = 0; i <= 32000; ++i)
    text += "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 C" + std::to_string(i) + " 599 5\n";
  ConversionResult r = ConvertCabrilloText(text, "K1ABC", kDates);
  // Here the limit is only marked in the result; ConvertCabrilloLog reports it by throwing
  // LogLimitMet.
  EXPECT_TRUE(r.too_many);
  EXPECT_EQ(r.too_many_call, "C32000");
}

using ConvertLogTest = LogsFixture;

TEST_F(ConvertLogTest, WritesProblemFileAndDeletesStaleReport) {
  dir.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\r\n") + kStandard + "\r\n" +
                                "QSO: 14025 CW 2006-07-10 1200 K1ABC 599 8 N2AB 599 5\r\n");
  dir.Put("rpt/K1ABC.RPT", "old report");
  dir.Put("ZELKLOG.DAT", "earlier\r\n");
  // The call is given in lower case, yet finds K1ABC.log and appears in upper case in the lines
  // below.
  EXPECT_TRUE(ConvertCabrilloLog(context, "k1abc"));
  EXPECT_FALSE(dir.Has("rpt/K1ABC.RPT"));
  // New lines go after the earlier ones, in a fixed order: the conversion, the deleted report,
  // then the problem lines.
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "earlier\r\n"
            "Converting file K1ABC.log to binary file.\r\n"
            "Deleting rpt\\K1ABC.rpt\r\n"
            "Time or date out of range!!!\r\n"
            "QSO: 14025 CW 2006-07-10 1200 K1ABC 599 8 N2AB 599 5\r\n");
  BinaryLog log = ReadBinaryLog(dir.fs(), "BWR\\K1ABC.BWR");
  EXPECT_EQ(log.qso_count, 1);
  EXPECT_EQ(log.station_call, "K1ABC");
}

TEST(CabrilloText, MisnamedLogLine) {
  // An empty line means that the name is good. A log may be named by the call without its prefix
  // or suffix, so S57KM.log may hold 9A/S57KM and K1ABC.log may hold K1ABC/P. 9A-S57KM is not
  // accepted for 9A/S57KM, and the advice names the shorter S57KM.log.
  const struct {
    const char *call, *station_call, *line;
  } cases[] = {
      {"9A-S57KM", "9A/S57KM", "9A-S57KM.log holds the log of 9A/S57KM: name it S57KM.log"},
      {"S57KM", "9A/S57KM", ""},
      {"K1ABC", "K1ABC/P", ""},
      {"K1ABC", "K1ABC", ""},
      {"LOG1", "W1AW", "LOG1.log holds the log of W1AW: name it W1AW.log"},
      {"W1AW", "AB", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MisnamedLogLine(c.call, c.station_call), c.line) << c.call;
}

TEST_F(ConvertLogTest, AMisnamedLogIsNamedInTheProblemFile) {
  dir.Put("logs/9A-S57KM.log", std::string("START-OF-LOG: 3.0\r\nCALLSIGN: 9a/s57km\r\n") +
                                   "QSO: 14025 CW 2006-07-08 1200 9A/S57KM 599 28 N2AB 599 5\r\n" +
                                   "QSO: 14080 RY 2006-07-08 1200 9A/S57KM 599 28 N2AB 599 5\r\n");
  // A wrong file name does not stop the conversion. The advice comes once, before the problem
  // lines of the log.
  EXPECT_TRUE(ConvertCabrilloLog(context, "9A-S57KM"));
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "Converting file 9A-S57KM.log to binary file.\r\n"
            "9A-S57KM.log holds the log of 9A/S57KM: name it S57KM.log\r\n"
            "QSO: 14080 RY 2006-07-08 1200 9A/S57KM 599 28 N2AB 599 5\r\n");
}

TEST_F(ConvertLogTest, LogWithoutValidQSOsLeavesTheOldBinaryLog) {
  dir.Put("logs/K1ABC.log", "START-OF-LOG: 3.0\r\nQSO: 14080 RY 2006-07-08 1200\r\n");
  EXPECT_FALSE(ConvertCabrilloLog(context, "K1ABC"));
  EXPECT_FALSE(dir.Has("bwr/K1ABC.BWR"));
  // A conversion that yields no QSO must leave an earlier binary log with its bytes unchanged, not
  // delete or empty it.
  dir.Put("bwr/K1ABC.BWR", "old");
  EXPECT_FALSE(ConvertCabrilloLog(context, "K1ABC"));
  EXPECT_EQ(dir.Get("bwr/K1ABC.BWR"), "old");
  // Neither name gets as far as a "Converting" line: the two lines expected below both come from
  // K1ABC.
  EXPECT_FALSE(ConvertCabrilloLog(context, "#K1ABC"));
  EXPECT_FALSE(ConvertCabrilloLog(context, "NOSUCH"));
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "Converting file K1ABC.log to binary file.\r\n"
            "Converting file K1ABC.log to binary file.\r\n");
}

TEST_F(ConvertLogTest, BareLineFeedsAreRepairedOnce) {
  // The line ends are mixed on purpose: the bare line feeds must gain a CR, while the CR LF in the
  // middle must not be doubled.
  const std::string original = std::string("START-OF-LOG: 3.0\n") + kStandard + "\r\n" + kStandard + "\n";
  dir.Put("logs/k1abc.LOG", original);
  EXPECT_TRUE(ConvertCabrilloLog(context, "K1ABC"));
  // The copy holds the bytes from before the repair. The repaired log keeps the case of its own
  // name, k1abc.LOG.
  EXPECT_EQ(dir.Get("logs/K1ABC.MCR"), original);
  EXPECT_EQ(dir.Get("logs/k1abc.LOG"),
            std::string("START-OF-LOG: 3.0\r\n") + kStandard + "\r\n" + kStandard + "\r\n");
  EXPECT_EQ(ReadBinaryLog(dir.fs(), "BWR\\K1ABC.BWR").qso_count, 2);
  // A marker takes the place of the copy, so that the test sees whether the second conversion
  // writes it again.
  dir.Put("logs/K1ABC.MCR", "kept");
  EXPECT_TRUE(ConvertCabrilloLog(context, "K1ABC"));
  EXPECT_EQ(dir.Get("logs/K1ABC.MCR"), "kept");  // nothing left to repair
}

// CR-only line ends are repaired as bare line feeds are: every line end
// that is not CR LF becomes one.
TEST_F(ConvertLogTest, CarriageReturnsAloneAreRepairedToo) {
  // The last CR is also the last byte, so the repair must cope with a CR that has nothing after
  // it.
  const std::string original =
      std::string("START-OF-LOG: 3.0\r") + kStandard + "\r" + kStandard + "\n" + kStandard + "\r";
  dir.Put("logs/K1ABC.log", original);
  EXPECT_TRUE(ConvertCabrilloLog(context, "K1ABC"));
  EXPECT_EQ(dir.Get("logs/K1ABC.MCR"), original);
  EXPECT_EQ(dir.Get("logs/K1ABC.log"), std::string("START-OF-LOG: 3.0\r\n") + kStandard +
                                           "\r\n" + kStandard + "\r\n" + kStandard + "\r\n");
  EXPECT_EQ(ReadBinaryLog(dir.fs(), "BWR\\K1ABC.BWR").qso_count, 3);
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), "Converting file K1ABC.log to binary file.\r\n");
}

// The failure line of repairing logs\K1ABC.log, or "no failure".
std::string RepairFailure(FileSystem& fs) {
  // Only IoFailure becomes text; another exception passes through and fails the test that called.
  try {
    FixLineEnds(fs, "logs\\K1ABC.log");
  } catch (const IoFailure& f) {
    return f.Message();
  }
  return "no failure";
}

// The repair never takes the log out of logs/: on a full disk the log
// stays as it was, and a stop after any step of the repair leaves the log
// whole, old or repaired, with the .MCR copy absent or whole.
TEST_F(ConvertLogTest, LineFeedRepairKeepsTheLogAtEveryMoment) {
  const std::string original = std::string("START-OF-LOG: 3.0\n") + kStandard + "\n";
  const std::string repaired = std::string("START-OF-LOG: 3.0\r\n") + kStandard + "\r\n";
  dir.Put("logs/K1ABC.log", original);
  // The write of the new text fails here, so a repair that emptied the log before writing would
  // lose it and fail the check below.
  FailingFileSystem full(dir.path());
  EXPECT_EQ(RepairFailure(full),
            "I/O error: cannot write file: logs\\K1ABC.log (No space left on device)");
  EXPECT_EQ(dir.Get("logs/K1ABC.log"), original);

  bool finished = false;
  // Each round lets the repair get further before it is stopped, until one round reaches the end.
  // That way the test needs no knowledge of how many steps the repair has.
  for (int changes = 1; !finished; ++changes) {
    // A new directory for each round, so that nothing left by the round before can hide a loss.
    TestDirectory fresh({"logs"});
    fresh.Put("logs/K1ABC.log", original);
    StoppingFileSystem stopping(fresh.path(), changes);
    try {
      FixLineEnds(stopping, "logs\\K1ABC.log");
      finished = true;
    } catch (const StoppedHere&) {
    }
    const std::string log = fresh.Get("logs/K1ABC.log");
    EXPECT_TRUE(log == original || log == repaired) << changes << ": " << log;
    if (fresh.Has("logs/K1ABC.MCR")) {
      EXPECT_EQ(fresh.Get("logs/K1ABC.MCR"), original);
    }
    // Ends the loop with a failure if the repair does not finish within a few changes; otherwise
    // it could run forever.
    ASSERT_LT(changes, 10);
  }
}

// A file system on which each log vanishes as soon as it has been read, as
// when another program moves it away in the middle of the conversion.
class VanishingFileSystem : public FileSystem {
 public:
  using FileSystem::FileSystem;

 protected:
  // The base class reads first, so the caller gets the whole text and a true result, and only the
  // next step on the file finds it gone. The extension is compared as written: a file named .LOG
  // would stay.
  bool RawRead(const std::filesystem::path& path, std::string& bytes) const override {
    const bool read = FileSystem::RawRead(path, bytes);
    if (path.extension() == ".log") std::filesystem::remove(path);
    return read;
  }
};

TEST_F(ConvertLogTest, ALogThatVanishesDuringTheRepairIsAnInputOutputFailure) {
  dir.Put("logs/K1ABC.log", std::string("START-OF-LOG: 3.0\n") + kStandard + "\n");
  VanishingFileSystem vanishing(dir.path());
  // The message speaks of copying, which shows that reading succeeded and that the copy is made
  // from the file itself, not from the text in memory.
  EXPECT_EQ(RepairFailure(vanishing),
            "I/O error: cannot copy file: logs\\K1ABC.log (No such file or directory)");
}

// The conversion tells its caller, which decides whether the program ends.
TEST_F(ConvertLogTest, TooManyQSOsIsALimitTheLogMeets) {
  std::string text = "START-OF-LOG: 3.0\n";
  for (int i = 0; i <= 32000; ++i)
    text += "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 C" + std::to_string(i) + " 599 5\r\n";
  dir.Put("logs/K1ABC.log", text);
  try {
    ConvertCabrilloLog(context, "K1ABC");
    // Reached only when nothing was thrown; without it the test would pass though no limit was
    // met.
    ADD_FAILURE() << "no limit met";
  } catch (const LogLimitMet& limit) {
    EXPECT_EQ(limit.message, "C32000 has too many calls in this log!!");
  }
  // The limit stops the conversion before a binary log is written, and its message travels in the
  // exception, not in ZELKLOG.DAT.
  EXPECT_FALSE(dir.Has("bwr/K1ABC.BWR"));
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), "Converting file K1ABC.log to binary file.\r\n");
}

}  // namespace
}  // namespace zelk
