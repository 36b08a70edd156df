// ZELK.DBA: loaded against the fixture country table, looked up, saved and
// loaded again; the second load holds no more than the first. (An entry is
// not always found by its own call: the root call of a stored root call can
// differ, "AB/XI" is stored as XI and XI looks up an empty root.)
#include "database/call_database.h"
#include "fuzz_support.h"
#include "platform/text_file.h"
#include "reference/country_file.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CountryTable countries = [] {
    CountryTable table;
    fuzz::QuietConsole quiet;
    ReadCountryFile(quiet.notices,
                    SplitLines("United States: 05: 08: NA: 0: 0: 5.0: K:\n    K,W,N,AA;\n"
                               "Germany: 14: 28: EU: 0: 0: -1.0: DL:\n    DL,DA;\n"),
                    "CTY.DAT", table);
    return table;
  }();
  TestDirectory& dir = fuzz::Scratch();
  dir.Put("ZELK.DBA", std::string(fuzz::Bytes(data, size)));
  fuzz::QuietConsole quiet;
  CallDatabase db;
  fuzz::Guarded([&] {
    LoadDatabase(quiet.notices, dir.fs(), countries, db);
    for (int i = 0; i < DatabaseCount(db) && i < 64; ++i)
      DatabaseLookup(db, GetDatabaseCall(db, i));
    SaveDatabase(dir.fs(), db, "ZELK.DBA");
    CallDatabase again;
    LoadDatabase(quiet.notices, dir.fs(), countries, again);
    if (again.entries.empty()) return;  // an empty database saves an empty file
    fuzz::Require(again.entries.size() <= db.entries.size());
  });
  return 0;
}
