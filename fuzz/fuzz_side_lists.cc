// The side lists and DATEFILE: the input is written as every one of their
// files, and each loader reads its own; the bad-call list is saved and read
// back.
#include "fuzz_support.h"
#include "logs/date_table.h"
#include "reference/bad_call_list.h"
#include "reference/dupe_exceptions.h"
#include "reference/ignore_cross_check.h"
#include "reference/seen_before.h"
#include "reference/unstable_calls.h"
#include "reference/zero_point_calls.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestDirectory& dir = fuzz::Scratch();
  const std::string bytes(fuzz::Bytes(data, size));
  // Written anew for each input, because the scratch directory lasts for the whole process and the
  // previous input left its own files there.
  for (const char* name : {"BADCALLS.DAT", "UNSTABLE.DAT", "DUPEXCPT.DAT", "IGNORECC.DAT",
                           "ZEROPT.DAT", "DATEFILE", "SEENB4.DAT"})
    dir.Put(name, bytes);
  fuzz::QuietConsole quiet;
  Notices& notices = quiet.notices;
  BadCallList bad_calls;
  // Each loader has its own Guarded call, so a fatal stop or an input/output failure in one ends
  // only that step and the lists after it are still tried.
  fuzz::Guarded([&] {
    LoadBadCalls(notices, dir.fs(), bad_calls);
    const size_t loaded = BadCallCount(bad_calls);
    SaveBadCalls(dir.fs(), bad_calls);
    BadCallList again;
    LoadBadCalls(notices, dir.fs(), again);
    // Saving and loading again may drop pairs but must not gain any. A list that was empty after
    // the first load is exempt.
    fuzz::Require(loaded == 0 || BadCallCount(again) <= loaded);
  });
  fuzz::Guarded([&] {
    UnstableCallList list;
    LoadUnstableCalls(notices, dir.fs(), list);
  });
  fuzz::Guarded([&] {
    DupeExceptionList list;
    LoadDupeExceptions(notices, dir.fs(), list);
  });
  fuzz::Guarded([&] {
    IgnoreCrossCheckList list;
    LoadIgnoreCrossCheck(notices, dir.fs(), list);
  });
  fuzz::Guarded([&] {
    ZeroPointList list;
    LoadZeroPointCalls(notices, dir.fs(), list);
    IsZeroPointCall(list, "K1ABC");
  });
  fuzz::Guarded([&] {
    DateTable dates;
    LoadDateFile(quiet.notices, dir.fs(), dates);
    DayOfDate(dates, "2025-07-12");
  });
  fuzz::Guarded([&] {
    SeenTexts seen;
    // substr from 0 is valid for an empty input too, and an input shorter than 80 bytes is taken
    // whole.
    SeenBefore(dir.fs(), seen, bytes.substr(0, 80));
  });
  return 0;
}
