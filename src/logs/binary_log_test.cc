/*
 * Checks the binary log format, the freshness test and the cache, mostly on files placed in a test
 * directory. Expected bytes come from Hex and Text instead of the encoder, so a mistake made alike
 * in encoding and decoding would still show. The freshness tests set the time stamps of the binary
 * and the Cabrillo log against each other, then look at the answer and at the screen, because
 * staying silent is part of the rule.
 */
#include "logs/binary_log.h"

#include "logs/binary_log_cache.h"
#include "logs/cabrillo.h"
#include "logs/logs_test_fixture.h"
#include "logs/qso_list_loaders.h"
#include "logs/qso_lists.h"

namespace zelk {
namespace {

// Bytes written as hexadecimal pairs; blanks between them are ignored.
std::string Hex(std::string_view text) {
  std::string bytes;
  int high = -1;
  for (char c : text) {
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    // Skips whatever is not a digit or an upper-case A to F, so lower-case hexadecimal letters
    // would be lost without a failure.
    if (v < 0) continue;
    // `high` is -1 while no first digit waits: "6" is held, then "2" completes the byte 0x62.
    if (high < 0) {
      high = v;
    } else {
      bytes += char(high * 16 + v);
      high = -1;
    }
  }
  return bytes;
}

// The text must not be longer than the capacity, since the padding is their difference.
std::string Text(std::string_view text, size_t capacity) {
  std::string bytes(1, char(text.size()));
  bytes += text;
  bytes.append(capacity - text.size(), '\0');
  return bytes;
}

using BinaryLogTest = LogsFixture;

// The input lists the later contact first, so this also checks the order in which the conversion
// stores them.
TEST_F(BinaryLogTest, ConvertedLogIsByteExact) {
  dir.Put("logs/K1ABC.log",
          "START-OF-LOG: 3.0\r\n"
          "CALLSIGN: K1ABC\r\n"
          "CATEGORY: SINGLE-OP\r\n"
          "QSO: 14025 CW 2006-07-08 1300 K1ABC 599 8 N2AB 599 5\r\n"
          "QSO: 7010 CW 2006-07-08 1200 K1ABC 599 8 DL1XYZ 599 DARC\r\n"
          "END-OF-LOG:\r\n");
  ASSERT_TRUE(ConvertCabrilloLog(context, "K1ABC"));
  std::string expected = Hex("02 00") + Text("K1ABC", 12) + Text("SINGLE-OP", 80);
  // 12:00 on day 0 is minute 0: DL1XYZ comes first.
  expected += Hex("02 00  62 1B 00 00  00 00") + Text("DL1XYZ", 12) +
              Hex("08") + Text("", 6) + Hex("FF") + Text("DARC", 6) + Hex("00 00");
  // 13:00 is minute 60, stored as 3C 00, and 14025 is 0x36C9, stored low byte first as C9 36.
  expected += Hex("03 00  C9 36 00 00  3C 00") + Text("N2AB", 12) +
              Hex("08") + Text("", 6) + Hex("05") + Text("", 6) + Hex("00 00");
  ASSERT_EQ(expected.size(), 96u + 2 * 39u);
  EXPECT_EQ(dir.Get("bwr/K1ABC.BWR"), expected);
}

TEST_F(BinaryLogTest, RecordsRoundTripFieldByField) {
  QSORecord r;
  r.band = BandType::Band15;
  r.mode = ModeType::Phone;
  // Negative values set the high bits and so check that signs survive both the four-byte and the
  // two-byte field.
  r.frequency = -123456789;
  r.minute = -2;
  // Exactly 12 characters: a full field leaves no zero after the text, so only the length byte
  // ends it.
  r.call.Set("VERYLONGCALL");
  r.sent_zone = 99;
  r.sent_society.Set("ABCDEF");
  r.received_zone = -1;
  r.received_society.Set("DARC");
  r.status = QSOStatus::QSONotInLog;
  r.qso_points = 5;
  char bytes[kQSORecordSize];
  EncodeRecord(r, bytes);
  QSORecord back = DecodeRecord(bytes);
  EXPECT_EQ(back.band, r.band);
  EXPECT_EQ(back.mode, r.mode);
  EXPECT_EQ(back.frequency, r.frequency);
  EXPECT_EQ(back.minute, r.minute);
  EXPECT_EQ(back.call, "VERYLONGCALL");
  EXPECT_EQ(back.sent_zone, 99);
  EXPECT_EQ(back.sent_society, "ABCDEF");
  EXPECT_EQ(back.received_zone, -1);
  EXPECT_EQ(back.received_society, "DARC");
  EXPECT_EQ(back.status, QSOStatus::QSONotInLog);
  EXPECT_EQ(back.qso_points, 5);
}

TEST_F(BinaryLogTest, LengthBytesAboveTheCapacityAreCut) {
  std::string bytes = Hex("00 00") + Text("K1ABC", 12) + Text("", 80);
  // Byte 2 is the length byte of the station call, right after the two-byte count.
  bytes[2] = char(200);
  BinaryLog log = DecodeBinaryLog(bytes, "x");
  // The length 200 is read as 12, so the seven padding zeros after the five letters become part of
  // the text.
  EXPECT_EQ(log.station_call, std::string("K1ABC") + std::string(7, '\0'));
}

TEST_F(BinaryLogTest, TruncatedFilesAreIoFailures) {
  std::vector<QSORecord> records(3);
  std::string whole = EncodeBinaryLog("K1ABC", "", records);
  EXPECT_NO_THROW(DecodeBinaryLog(whole, "BWR\\K1ABC.BWR"));
  // The file has 96 + 3 * 39 = 213 bytes. The first three cuts end inside the header; the last
  // leaves 116 bytes after it, two whole records where three are promised.
  for (size_t cut : {size_t(0), size_t(50), size_t(95), whole.size() - 1}) {
    try {
      DecodeBinaryLog(std::string_view(whole).substr(0, cut), "BWR\\K1ABC.BWR");
      ADD_FAILURE() << "no failure at " << cut;
    } catch (const IoFailure& f) {
      EXPECT_EQ(f.file, "BWR\\K1ABC.BWR");
    }
  }
  // Through a loader: the binary log is current, but short.
  dir.Put("logs/K1ABC.log", "x\r\n");
  dir.Put("bwr/K1ABC.BWR", whole.substr(0, whole.size() - 10));
  // Equal stamps make the binary log current, so the loader reads it instead of turning to the
  // Cabrillo log.
  SameTime("bwr/K1ABC.BWR", "logs/K1ABC.log");
  try {
    LoadLogIntoQSOArray(context, "K1ABC");
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& f) {
    EXPECT_EQ(f.file, "BWR\\K1ABC.BWR");
  }
}

TEST_F(BinaryLogTest, FreshnessByTimeStamps) {
  dir.Put("logs/K1ABC.log", "x\r\n");
  EXPECT_FALSE(BinaryLogIsCurrent(context, "K1ABC"));  // no binary log
  dir.Put("bwr/K1ABC.BWR", EncodeBinaryLog("K1ABC", "", {QSORecord{}}));
  SameTime("bwr/K1ABC.BWR", "logs/K1ABC.log");
  EXPECT_TRUE(BinaryLogIsCurrent(context, "K1ABC"));
  // Neither a missing binary log nor a current one writes a message.
  EXPECT_EQ(vc.Transcript(), "");
  MakeOlder("bwr/K1ABC.BWR", "logs/K1ABC.log");
  // The lower-case call still finds the files, and the message repeats it as it was given.
  EXPECT_FALSE(BinaryLogIsCurrent(context, "k1abc"));
  EXPECT_EQ(vc.Transcript(), "Found older .BWR file for k1abc.\n");
  // A nanosecond is enough.
  FileTime t = *dir.fs().ModificationTime("logs/K1ABC.log");
  dir.fs().SetModificationTime("bwr/K1ABC.BWR", {t.seconds, t.nanoseconds + 1});
  EXPECT_TRUE(BinaryLogIsCurrent(context, "K1ABC"));
}

TEST_F(BinaryLogTest, BinaryLogWithoutItsCabrilloLogIsFatal) {
  dir.Put("bwr/K1ABC.BWR", EncodeBinaryLog("K1ABC", "", {QSORecord{}}));
  EXPECT_EQ(StopStatus([&] { BinaryLogIsCurrent(context, "K1ABC"); }), kExitStopped);
  EXPECT_EQ(vc.Transcript(),
            "Unexpected error - K1ABC.log not found but .BWR file exists.\n");
}

// A call that is a pattern or holds a separator or a dot part names no
// file, whatever files stand in the directories: no stop, no failure.
TEST_F(BinaryLogTest, HostileCallsNameNoFile) {
  // Both files of K1ABC exist and are current, so a call wrongly resolved to them would give true
  // below.
  dir.Put("bwr/K1ABC.BWR", EncodeBinaryLog("K1ABC", "", {QSORecord{}}));
  dir.Put("logs/K1ABC.log", "x\r\n");
  SameTime("bwr/K1ABC.BWR", "logs/K1ABC.log");
  ASSERT_TRUE(BinaryLogIsCurrent(context, "K1ABC"));
  for (const char* call : {"K1*", "K1?BC", "*", "\\K1ABC", "/K1ABC", ".\\K1ABC",
                           "./K1ABC", "bwr/K1ABC", ".", "..", "../K1ABC", ".K1ABC"}) {
    EXPECT_FALSE(BinaryLogIsCurrent(context, call)) << call;
    EXPECT_FALSE(context.fs.Exists(BinaryLogName(call))) << call;
    EXPECT_FALSE(context.fs.Exists(CabrilloLogName(call))) << call;
    EXPECT_FALSE(context.fs.CanCreate(ReverseLogName(call))) << call;
  }
  EXPECT_EQ(vc.Transcript(), "");
}

TEST_F(BinaryLogTest, DumpLineColumns) {
  QSORecord r;
  r.band = BandType::Band20;
  r.mode = ModeType::CW;
  r.minute = 60;
  r.call.Set("N2AB");
  r.sent_zone = -1;
  r.sent_society.Set("DARC");
  r.received_zone = 5;
  // The received society is empty, so the line ends in three blanks: one after the zone and two
  // after the society.
  EXPECT_EQ(DumpLine(r), " 20 CW    60 N2AB          -1 DARC     5   ");
  r.band = BandType::Band160;
  r.mode = ModeType::Phone;
  r.minute = -1;
  r.call.Set("VERYLONGCALL");
  r.sent_zone = 8;
  r.sent_society.Set("");
  r.received_zone = -1;
  r.received_society.Set("ARI");
  EXPECT_EQ(DumpLine(r), "160 SSB   -1 VERYLONGCALL   8     -1 ARI  ");
  r.minute = 12345;
  // FormatInt does not cut a number wider than its field, so five digits push the call one column
  // to the right.
  EXPECT_EQ(DumpLine(r).substr(0, 15), "160 SSB 12345 V");
}

TEST_F(BinaryLogTest, CacheRereadsAReplacedFile) {
  dir.Put("logs/K1ABC.log", "x\r\n");
  QSORecord r;
  r.call.Set("N2AB");
  dir.fs().WriteFile("BWR\\K1ABC.BWR", EncodeBinaryLog("K1ABC", "A", {r}));
  BinaryLogCache cache;
  auto first = cache.Get(dir.fs(), "K1ABC");
  auto again = cache.Get(dir.fs(), "k1abc");
  // The same object comes back for either case of the call, so the second Get neither read nor
  // parsed.
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(cache.Reads(), 1u);
  r.call.Set("W1AW");
  // The second record makes the file 39 bytes longer, so its size alone tells it from the first,
  // even with equal time stamps.
  dir.fs().WriteFile("BWR\\K1ABC.BWR", EncodeBinaryLog("K1ABC", "A", {r, r}));
  auto replaced = cache.Get(dir.fs(), "K1ABC");
  EXPECT_EQ(cache.Reads(), 2u);
  ASSERT_EQ(replaced->records.size(), 2u);
  EXPECT_EQ(replaced->records[0].call, "W1AW");
  EXPECT_EQ(first->records[0].call, "N2AB");  // an old copy stays valid
  // A touched Cabrillo log reads the file again too.
  dir.fs().SetModificationTime("logs/K1ABC.log", {1, 0});
  cache.Get(dir.fs(), "K1ABC");
  EXPECT_EQ(cache.Reads(), 3u);
  EXPECT_THROW(cache.Get(dir.fs(), "NOSUCH"), IoFailure);
}

TEST_F(BinaryLogTest, CacheTakesALogReadAheadOnlyWhileItsFileStaysAsItWasRead) {
  dir.Put("logs/K1ABC.log", "x\r\n");
  QSORecord r;
  r.call.Set("N2AB");
  dir.fs().WriteFile("BWR\\K1ABC.BWR", EncodeBinaryLog("K1ABC", "A", {r}));
  // The status is taken before the bytes are read, so the offer is tied to the file as it stood
  // then.
  const FileStatus read = *dir.fs().Status("BWR\\K1ABC.BWR");
  std::string bytes;
  ASSERT_TRUE(dir.fs().ReadFileAt(read, bytes));
  auto ahead = std::make_shared<const BinaryLog>(DecodeBinaryLog(bytes, "BWR\\K1ABC.BWR"));

  BinaryLogCache taken;
  taken.Offer("k1abc", read, ahead);
  // Comparing addresses shows that the offered object itself was taken; a fresh read would have
  // equal contents at another address.
  EXPECT_EQ(taken.Get(dir.fs(), "K1ABC").get(), ahead.get());

  BinaryLogCache forgotten;
  forgotten.Offer("K1ABC", read, ahead);
  forgotten.Forget("K1ABC");
  // The file has not changed here, so only Forget can be the reason that the offer was not used.
  EXPECT_NE(forgotten.Get(dir.fs(), "K1ABC").get(), ahead.get());

  BinaryLogCache replaced;
  replaced.Offer("K1ABC", read, ahead);
  r.call.Set("W1AW");
  dir.fs().WriteFile("BWR\\K1ABC.BWR", EncodeBinaryLog("K1ABC", "A", {r, r}));
  // The rewritten file no longer has the offered status, so the offer is dropped and both new
  // records are read.
  auto now = replaced.Get(dir.fs(), "K1ABC");
  ASSERT_EQ(now->records.size(), 2u);
  EXPECT_EQ(now->records[0].call, "W1AW");
}

}  // namespace
}  // namespace zelk
