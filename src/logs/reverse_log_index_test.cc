#include "logs/reverse_log_index.h"

#include "logs/binary_log.h"
#include "logs/binary_log_test_fixture.h"
#include "logs/logs_test_fixture.h"
#include "logs/reverse_log.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// Logs of 25 stations, each with QSOs drawn from a pool of calls (portable
// and prefixed forms of the same stations among them, repeats, equal
// minutes), a log that is left out, and one whose binary log is stale.
struct ReverseLogIndexTest : LogsFixture {
  const std::vector<std::string> pool = {"K1ABC", "K1ABC/P", "DL/K1ABC", "N2AB", "N2AB/2",
                                         "G3XYZ", "W1AW",    "JA1ZZ",    "S50A", "S50A/MM",
                                         "L01",   "DL1AA",   "DL1AA/QRP"};
  std::vector<std::string> stations;

  ReverseLogIndexTest() {
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 8) % n;
    };
    for (int s = 0; s < 25; ++s) stations.push_back("W" + std::to_string(s) + "XX");
    stations.push_back("K1ABC");  // a log that worked itself too
    for (const std::string& station : stations) {
      std::vector<QSORecord> records;
      int minute = int(next(30)) - 5;
      for (int q = 0; q < 40; ++q) {
        QSORecord r;
        r.band = BandType(next(6));
        r.mode = next(2) ? ModeType::CW : ModeType::Phone;
        r.frequency = int32_t(7000 + next(100));
        r.minute = int16_t(minute);
        minute += int(next(3));
        r.call.Set(pool[next(uint32_t(pool.size()))]);
        r.received_zone = int8_t(next(40));
        records.push_back(r);
      }
      PutCurrentBinaryLog(dir, station, records, "CAT " + station);
    }
    dir.Put("bwr/#W1AW.BWR", dir.Get("bwr/W3XX.BWR"));
    MakeOlder("bwr/W4XX.BWR", "logs/W4XX.log");  // cannot be made current: skipped
  }
};

TEST_F(ReverseLogIndexTest, WritesTheFilesOfCreateReverseLogByteForByte) {
  context.lists.target_list_category = "BEFORE";
  const ReverseLogIndex index = BuildReverseLogIndex(context);
  std::vector<std::string> asked = pool;
  asked.insert(asked.end(), {"NOBODY", "W3XX", "K1", ""});
  int written = 0;
  for (const std::string& call : asked) {
    const std::string root = RootCall(call);
    const std::string file = "brc/" + root + ".BRC";
    const int slow = CreateReverseLog(context, call, true);
    const std::string expected = dir.Has(file) ? dir.Get(file) : "";
    if (dir.Has(file)) dir.fs().DeleteIfExists(file);
    context.lists.target_list_count = 7;
    EXPECT_EQ(CreateReverseLogFromIndex(context, index, call), slow) << call;
    EXPECT_EQ(context.lists.target_list_count, 0);
    EXPECT_EQ(dir.Has(file) ? dir.Get(file) : "", expected) << call;
    written += !expected.empty();
  }
  EXPECT_GE(written, 8);
}

}  // namespace
}  // namespace zelk
