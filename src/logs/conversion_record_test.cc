#include "logs/conversion_record.h"

#include "logs/logs_test_fixture.h"
#include "logs/qso_list_loaders.h"

namespace zelk {
namespace {

constexpr char kUnusable[] =
    "START-OF-LOG: 3.0\r\nQSO: 14080 RY 2006-07-08 1200 K1ABC 599 8 N2AB 599 5\r\n";
constexpr char kConverted[] =
    "Converting file K1ABC.log to binary file.\r\n"
    "QSO: 14080 RY 2006-07-08 1200 K1ABC 599 8 N2AB 599 5\r\n";

struct ConversionRecordTest : LogsFixture {
  ConversionRecordTest() {
    dir.Put("logs/K1ABC.log", kUnusable);
    dir.Put("DATEFILE", "2006-07-08 = 0\r\n");
    dir.Put("CTY.DAT", "a country file\r\n");
    context.conversions.country_file = (dir.path() / "CTY.DAT").string();
  }

  // Loads the log as every command does; true when it loaded.
  bool Load(LogContext& c) { return LoadLogIntoQSOArray(c, "K1ABC"); }

  // Moves a file's time stamp a second on.
  void Touch(const std::string& name) {
    FileTime t = *dir.fs().ModificationTime(name);
    dir.fs().SetModificationTime(name, {t.seconds + 1, t.nanoseconds});
  }
};

// Two loads in one run and one in the next convert once, until the log,
// DATEFILE or the country file changes.
TEST_F(ConversionRecordTest, ALogWithoutQSOsIsConvertedAgainOnlyWhenWhatItReadChanged) {
  EXPECT_FALSE(Load(context));
  EXPECT_FALSE(Load(context));
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), kConverted);
  LogContext next_run{dir.fs(), vc};
  next_run.dates = context.dates;
  next_run.conversions.country_file = context.conversions.country_file;
  EXPECT_FALSE(Load(next_run));
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), kConverted);

  std::string expected = kConverted;
  for (const char* changed : {"logs/K1ABC.log", "DATEFILE", "CTY.DAT"}) {
    Touch(changed);
    EXPECT_FALSE(Load(next_run)) << changed;
    EXPECT_FALSE(Load(next_run)) << changed;
    expected += kConverted;
    EXPECT_EQ(dir.Get("ZELKLOG.DAT"), expected) << changed;
  }
  // A new log of the same time stamp but another size.
  const FileTime t = *dir.fs().ModificationTime("logs/K1ABC.log");
  dir.Put("logs/K1ABC.log", std::string(kUnusable) + "\r\n");
  dir.fs().SetModificationTime("logs/K1ABC.log", t);
  EXPECT_FALSE(Load(next_run));
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), expected + kConverted);
}

// Once the log gives QSOs it has a binary log, and the record lets it go.
TEST_F(ConversionRecordTest, ALogThatGivesQSOsIsForgotten) {
  EXPECT_FALSE(Load(context));
  EXPECT_NE(dir.Get("ZELKCONV.DAT").find("\r\nK1ABC "), std::string::npos);
  dir.Put("logs/K1ABC.log", "START-OF-LOG: 3.0\r\n"
                            "QSO: 14025 CW 2006-07-08 1200 K1ABC 599 8 N2AB 599 5\r\n");
  EXPECT_TRUE(Load(context));
  EXPECT_EQ(dir.Get("ZELKCONV.DAT").find("K1ABC"), std::string::npos);
  EXPECT_TRUE(context.conversions.without_qsos.empty());
}

TEST_F(ConversionRecordTest, ForgetConversionsDeletesTheRecord) {
  EXPECT_FALSE(Load(context));
  ForgetConversions(context);
  EXPECT_FALSE(dir.Has("ZELKCONV.DAT"));
  EXPECT_FALSE(Load(context));
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), std::string(kConverted) + kConverted);
}

TEST(ConversionRecordText, ReadsWhatItWritesAndLeavesOutWhatItCannotRead) {
  ConversionRecord record;
  record.without_qsos["K1ABC"] = {{1798923303, 567511600}, 48, {1, 2}, {0, 0}};
  record.without_qsos["9A-S57KM"] = {{-5, 0}, 0, {0, 0}, {3, 999999999}};
  const std::string text = RecordText(record);
  EXPECT_EQ(text,
            "call log-seconds log-nanoseconds log-size datefile-seconds datefile-nanoseconds "
            "country-seconds country-nanoseconds\r\n"
            "9A-S57KM -5 0 0 0 0 3 999999999\r\n"
            "K1ABC 1798923303 567511600 48 1 2 0 0\r\n");
  ConversionRecord read;
  ReadRecordText(text + "W1AW 1 2 3\r\nN2AB 1 2 3 4 5 6 x\r\nK2AA 1 2 3 4 5 6 7 8\r\n\r\n", read);
  EXPECT_EQ(read.without_qsos, record.without_qsos);
}

}  // namespace
}  // namespace zelk
