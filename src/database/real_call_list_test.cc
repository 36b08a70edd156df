// The indexed lists against plain scans, over the calls of Debian's
// MASTER.SCP (hamradio-files) and portable and prefixed forms of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/call_database.h"
#include "platform/text_file.h"
#include "reference/bad_call_list.h"
#include "reference/recorded_notices_test_fixture.h"
#include "reference/unstable_calls.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

const std::filesystem::path kMasterScp = "/usr/share/hamradio-files/MASTER.SCP";

// Lines that are empty or start with '#' are left out, so the file's comments never enter the test
// as calls.
std::vector<std::string> MasterCalls() {
  std::ifstream in(kMasterScp, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> calls;
  for (const std::string& line : SplitLines(bytes))
    if (!line.empty() && line[0] != '#') calls.push_back(line);
  return calls;
}

// Every call, and portable and prefixed forms of every tenth one.
std::vector<std::string> WithForms(const std::vector<std::string>& calls) {
  std::vector<std::string> all;
  for (size_t i = 0; i < calls.size(); ++i) {
    const std::string& call = calls[i];
    all.push_back(call);
    if (i % 10 != 0) continue;
    all.push_back("DL/" + call + "/P");
    all.push_back(call + "/MM");
    all.push_back(call + "/4");
    // The lower-case suffix exercises case handling: the database scan below upper-cases the root
    // call, while the bad call and unstable scans compare the text as it stands.
    all.push_back(UpperCase(call) == call ? call + "/p" : call);
  }
  // The empty call must match no pair, although the test blanks some bad calls below.
  all.push_back("REMOVE");
  all.push_back("");
  return all;
}

TEST(RealCallListTest, IndexedListsAgreeWithPlainScans) {
  if (!std::filesystem::exists(kMasterScp))
    GTEST_SKIP() << "hamradio-files is not installed (no " << kMasterScp << ")";
  const std::vector<std::string> calls = MasterCalls();
  // A file cut short or split wrongly would give few calls, and the comparison would then pass
  // while testing little.
  ASSERT_GT(calls.size(), 50000u);

  RecordedNotices vc;
  CountryTable countries;
  CallDatabase db;
  BadCallList bad_calls;
  UnstableCallList unstable;
  // Lists of a few thousand entries spread over the whole call list, so that
  // the plain scans stay quick.
  for (size_t i = 0; i + 2 < calls.size(); i += 50) {
    AddDatabaseEntry(vc, countries, db, calls[i], 0, 8, "", 0);
    if (i % 7 == 0) AddDatabaseEntry(vc, countries, db, calls[i] + "/P", 0, 9, "", 0);
    AddBadCallPair(bad_calls, calls[i + 1], calls[i]);
    if (i % 5 == 0) AddBadCallPair(bad_calls, calls[i + 1], calls[i + 2]);
    AppendUnstableCall(unstable, calls[i + 2]);
  }
  // Changes after the additions: marks, overwrites, removed pairs.
  ASSERT_GT(DatabaseCount(db), 1500);
  for (int i = 0; i < DatabaseCount(db); i += 11) MarkDatabaseEntryRemoved(db, i);
  // The steps of 11 and 13 meet at entry 44 (11 * 4 and 5 + 13 * 3): it is marked removed, then
  // given calls[4400], so a marked entry must become findable again. The loop above passed
  // calls[4400] to AddDatabaseEntry too, so duplicates can arise and the lowest number must win.
  for (int i = 5; i < DatabaseCount(db); i += 13) {
    DatabaseEntry entry = *GetDatabaseEntry(db, i);
    entry.call = calls[size_t(i) * 100 % calls.size()];
    SetDatabaseEntry(db, i, entry);
  }
  for (int i = 0; i < int(BadCallCount(bad_calls)); i += 9) SetBadCall(bad_calls, i, "");
  // Pair 72 (9 * 8 and 4 + 17 * 4) is blanked above and filled again here, so the index must
  // follow both changes at one number.
  for (int i = 4; i < int(BadCallCount(bad_calls)); i += 17)
    SetBadCall(bad_calls, i, calls[size_t(i) * 70 % calls.size()]);

  size_t differences = 0;
  for (const std::string& call : WithForms(calls)) {
    // The expected entry is the first one equal to the upper-cased root of the cut call; a root
    // equal to kRemovedCall must find nothing.
    const std::string root = UpperCase(RootCall(CutCall(call)));
    const std::string_view call12 = CutCall(call);
    std::optional<int> first;
    for (int i = 0; i < DatabaseCount(db) && !first; ++i)
      if (db.entries[size_t(i)].call == root && root != kRemovedCall) first = i;
    std::vector<uint32_t> pairs;
    for (uint32_t i = 0; i < BadCallCount(bad_calls); ++i)
      if (!call12.empty() && bad_calls.pairs[i].bad_call == call12) pairs.push_back(i);
    // Unlike the bad call scan, this one compares the whole call, not the cut one.
    bool unstable_holds = false;
    for (const std::string& entry : unstable.calls) unstable_holds |= entry == call;

    if (DatabaseLookup(db, call) != first ||
        PairsWithBadCall(bad_calls, call12) != pairs ||
        IsListedBadCall(bad_calls, call) != !pairs.empty() ||
        HoldsUnstableCall(unstable, call) != unstable_holds) {
      // Only the first nine differences are printed, while the count goes on for the check at the
      // end.
      if (++differences < 10) ADD_FAILURE() << "differs for " << call;
    }
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
}  // namespace zelk
