#include "commands/database/database_batch_logs.h"

#include <gtest/gtest.h>

#include "commands/database/database_test_fixture.h"

namespace zelk {
namespace {

class BatchLogsTest : public DatabaseCommandTest {
 protected:
  // The calls of the logs a batch searches, and what it wrote on the screen.
  std::pair<std::vector<std::string>, std::string> Batch() {
    const size_t seen = vc.Transcript().size();
    std::vector<std::string> calls;
    for (const auto& log : LoadBatchLogs(p, known)) calls.push_back(log->station_call);
    return {calls, vc.Transcript().substr(seen)};
  }

  BatchLogs known;
};

using Calls = std::vector<std::string>;

// Each batch finds what loading every log would find, however the files
// changed since the last one, and says again what is out of date.
TEST_F(BatchLogsTest, EveryBatchSeesTheLogsAsTheyAreNow) {
  PutLog("K1AA", {Qso("W1AW", 5)});
  PutLog("K2BB", {Qso("W1AW", 5), Qso("DL1XX", 14)});
  PutLog("K3CC", {});  // holds no QSO: loaded, not searched
  EXPECT_EQ(Batch(), std::pair(Calls{"K1AA", "K2BB"}, std::string("K1AA\nK2BB")));
  EXPECT_EQ(p.lists.target_list_count, 0);
  EXPECT_EQ(p.lists.target_list[1].call, "DL1XX");  // K2BB's, beyond K3CC's count
  // Nothing changed: the same logs and lines, the TargetList filled again.
  p.lists.target_list_count = 2;
  EXPECT_EQ(Batch(), std::pair(Calls{"K1AA", "K2BB"}, std::string("\nK1AA\nK2BB")));
  EXPECT_EQ(p.lists.target_list_count, 0);

  dir.fs().SetModificationTime("logs/K1AA.log", FileTime{2000000, 0});
  const std::string older = "Found older .BWR file for K1AA.\nK2BB";
  EXPECT_EQ(Batch(), std::pair(Calls{"K2BB"}, older));
  EXPECT_EQ(Batch(), std::pair(Calls{"K2BB"}, older));

  dir.fs().SetModificationTime("bwr/K1AA.BWR", FileTime{2000000, 0});
  PutLog("K0ZZ", {Qso("K1AA", 5)});
  dir.fs().DeleteIfExists("bwr/K2BB.BWR");
  EXPECT_EQ(Batch().first, (Calls{"K0ZZ", "K1AA"}));

  dir.Put("bwr/K1AA.BWR", EncodeBinaryLog("K1AA", "", {Qso("JA1YY", 25), Qso("W1AW", 5)}));
  EXPECT_EQ(Batch().first, (Calls{"K0ZZ", "K1AA"}));
  EXPECT_EQ(p.lists.target_list[0].call, "JA1YY");
  EXPECT_EQ(p.lists.target_list_count, 0);  // K3CC again
}

}  // namespace
}  // namespace zelk
