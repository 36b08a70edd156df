/*
 * Checks reverse logs from Cabrillo text to the bytes on disk. PutLog writes a text log and
 * converts it to a binary one, CreateReverseLog searches the binary logs, and the tests then read
 * the resulting file raw, decoded or through the TargetList loader. The cases cover the choice and
 * order of records, a station nobody worked, minute -1 and an empty root call.
 */
#include "logs/reverse_log.h"

#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "logs/logs_test_fixture.h"
#include "logs/qso_list_loaders.h"
#include "logs/qso_lists.h"

namespace zelk {
namespace {

struct ReverseLogTest : LogsFixture {
  void PutLog(const std::string& call, const std::vector<std::string>& qsos) {
    std::string text = "START-OF-LOG: 3.0\r\nCALLSIGN: " + call + "\r\n";
    for (const std::string& q : qsos) text += q + "\r\n";
    dir.Put("logs/" + call + ".log", text);
    ASSERT_TRUE(ConvertCabrilloLog(context, call)) << call;
  }
};

TEST_F(ReverseLogTest, FirstQSOWithTheStationFromEachOtherLog) {
  // Three QSOs with N2AB under two spellings: the one at 13:00, minute 60, must win, and the log
  // must count once.
  PutLog("K1ABC", {"QSO: 7010 CW 2006-07-08 1300 K1ABC 599 8 N2AB/P 599 5",
                   "QSO: 14025 CW 2006-07-08 1310 K1ABC 599 8 N2AB 599 5",
                   "QSO: 21025 CW 2006-07-08 1320 K1ABC 599 8 N2AB 599 5"});
  PutLog("DL1XYZ", {"QSO: 14025 CW 2006-07-08 1100 DL1XYZ 599 DARC W1AW 599 5",
                    "QSO: 14025 PH 2006-07-08 1200 DL1XYZ 59 DARC DL/N2AB 59 5"});
  PutLog("G3ABC", {"QSO: 3525 CW 2006-07-08 1300 G3ABC 599 27 N2AB/2 599 05"});
  // Loaded and named in the progress lines, but without a QSO with N2AB it adds nothing to the
  // count.
  PutLog("W9XYZ", {"QSO: 3525 CW 2006-07-08 1300 W9XYZ 599 8 K1ABC 599 8"});
  // N2AB/P has the root call searched for, so this log would count if the station's own log were
  // not skipped by name.
  PutLog("N2AB", {"QSO: 3525 CW 2006-07-08 1300 N2AB 599 5 N2AB/P 599 8"});
  // A log taken out of the checking is never searched.
  dir.Put("logs/#W1AW.log", "START-OF-LOG: 3.0\r\n");
  // The copy holds a QSO with N2AB/2, so searching it would make the count 4 instead of 3.
  dir.Put("bwr/#W1AW.BWR", dir.Get("bwr/G3ABC.BWR"));
  context.lists.target_list_category = "LEFTOVER";

  EXPECT_EQ(CreateReverseLog(context, "N2AB/7", false), 3);
  EXPECT_EQ(context.lists.target_list_count, 0);
  EXPECT_EQ(context.lists.search_station_call, "W9XYZ");  // the last log searched
  EXPECT_EQ(vc.Transcript(),
            "Creating backwards log for N2AB\n"
            "Looking through DL1XYZ\n"
            "Looking through G3ABC\n"
            "Looking through K1ABC\n"
            "Looking through W9XYZ\n"
            "3 calls found.  Sorting and saving results to .BRC file\n");

  const std::string bytes = dir.Get("brc/N2AB.BRC");
  // The header takes 2 + 13 + 81 = 96 bytes and the three records 117, together 213.
  ASSERT_EQ(bytes.size(), 96u + 3 * 39u);
  // The explicit length keeps the zero byte, at which a plain C string would end.
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x03\x00", 2));
  // A length byte, four characters and eight zeros fill the 13 bytes of a 12-character text.
  EXPECT_EQ(bytes.substr(2, 13), std::string("\x04N2AB") + std::string(8, '\0'));
  EXPECT_EQ(bytes.substr(15, 81), std::string("\x08LEFTOVER") + std::string(72, '\0'));
  BinaryLog log = DecodeBinaryLog(bytes, "brc");
  ASSERT_EQ(log.records.size(), 3u);
  // Minute order; G3ABC and K1ABC share minute 60 and keep directory order.
  EXPECT_EQ(log.records[0].call, "DL1XYZ");
  EXPECT_EQ(log.records[0].minute, 0);
  EXPECT_EQ(log.records[0].mode, ModeType::Phone);
  EXPECT_EQ(log.records[0].sent_society, "DARC");
  EXPECT_EQ(log.records[0].received_zone, 5);
  EXPECT_EQ(log.records[1].call, "G3ABC");
  EXPECT_EQ(log.records[1].band, BandType::Band80);
  EXPECT_EQ(log.records[1].sent_zone, 27);
  EXPECT_EQ(log.records[2].call, "K1ABC");
  EXPECT_EQ(log.records[2].band, BandType::Band40);  // its first QSO with N2AB
  EXPECT_EQ(log.records[2].frequency, 7010);
  EXPECT_EQ(log.records[2].minute, 60);

  // The TargetList loader reads it back.
  ASSERT_TRUE(LoadBRCLogIntoTargetArray(context, "n2ab"));
  EXPECT_EQ(context.lists.target_list_count, 3);
  EXPECT_EQ(context.lists.target_list_category, "LEFTOVER");
  EXPECT_EQ(GetTargetListCall(context, 2), "K1ABC");
}

TEST_F(ReverseLogTest, NobodyWorkedTheStation) {
  PutLog("K1ABC", {"QSO: 7010 CW 2006-07-08 1300 K1ABC 599 8 W1AW 599 5"});
  // With no records WriteReverseLog returns before it touches the disk, so an existing file is
  // neither replaced nor deleted.
  dir.Put("brc/N2AB.BRC", "older");
  EXPECT_EQ(CreateReverseLog(context, "N2AB", true), 0);
  EXPECT_EQ(vc.Transcript(), "");
  EXPECT_EQ(dir.Get("brc/N2AB.BRC"), "older");
}

TEST_F(ReverseLogTest, RecordsWithoutMinuteAreWrittenToo) {
  // 11:59 on day 0 is minute -1, like a missing time.
  PutLog("K1ABC", {"QSO: 7010 CW 2006-07-08 1159 K1ABC 599 8 N2AB 599 5"});
  PutLog("G3ABC", {"QSO: 7010 CW 2006-07-08 1159 G3ABC 599 8 N2AB 599 5"});
  EXPECT_EQ(CreateReverseLog(context, "N2AB", true), 2);
  BinaryLog log = ReadBinaryLog(dir.fs(), "BRC\\N2AB.BRC");
  ASSERT_EQ(log.records.size(), 2u);
  // K1ABC was put first, yet G3ABC leads: equal minutes keep the order of the directory listing.
  EXPECT_EQ(log.records[0].call, "G3ABC");
  EXPECT_EQ(log.records[0].minute, -1);
  EXPECT_EQ(log.records[1].call, "K1ABC");
}

TEST_F(ReverseLogTest, EmptyRootCallWritesNoFile) {
  PutLog("K1ABC", {"QSO: 7010 CW 2006-07-08"});  // no call worked: root call ""
  // "AB" has an empty root call, which equals that of the blank logged call. The record is
  // therefore found and counted, although no file can be named after it.
  EXPECT_EQ(CreateReverseLog(context, "AB", true), 1);
  EXPECT_FALSE(dir.fs().Exists("BRC\\.BRC"));
  EXPECT_EQ(context.lists.target_list_count, 0);
}

}  // namespace
}  // namespace zelk
