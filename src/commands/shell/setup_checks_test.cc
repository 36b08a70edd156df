/*
 * Checks the refusals that commands meet when the set-up is wrong. Each case starts from a sound
 * working directory, makes one change, loads it through the real start-up and then calls one
 * refusal. What the refusal wrote, what it returned and how many keys it took must agree with each
 * other.
 */
#include "commands/shell/setup_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "commands/shell/startup_test_fixture.h"
#include "reference/country_file_test_fixture.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

struct RefusalCase {
  const char* name;
  std::function<void(StartUpRun&)> change;  // to a sound set-up
  std::function<bool(Session&)> refusal;
  const char* line;  // null: no refusal
};

// Each case loads its set-up through start-up, then asks one refusal with
// two keys waiting.
TEST(SetUpChecksTest, ARefusalNamesItsCauseAndWaitsForOneKey) {
  auto countries = [](Session& p) { return RefuseWithoutCountries(p); };
  auto days = [](Session& p) { return RefuseWithoutDayNumbers(p); };
  auto rpt = [](Session& p) { return RefuseWithoutDirectory(p, "rpt"); };
  auto put = [](const char* name, std::string text) {
    // Captures by copy, because the returned function runs long after the arguments of put are
    // gone.
    return [=](StartUpRun& run) { run.dir.Put(name, text); };
  };
  const char* no_day = "DATEFILE gives no day number: no QSO of a log could be dated";
  const RefusalCase cases[] = {
      {"one country", [](StartUpRun&) {}, countries, nullptr},
      {"no country file", [](StartUpRun& run) { fs::remove(run.dir.path() / "CTY.DAT"); },
       countries, "No CTY.DAT could be read: this command needs the country table"},
      {"an empty country file", put("CTY.DAT", ""), countries,
       "No country in DIR/CTY.DAT: this command needs the country table"},
      {"a header without a primary prefix", put("CTY.DAT", "\x8f:\xd1\n;\n"), countries,
       "No country in DIR/CTY.DAT: this command needs the country table"},
      {"a dated day", [](StartUpRun&) {}, days, nullptr},
      {"an empty DATEFILE", put("DATEFILE", ""), days, no_day},
      {"a DATEFILE word that is no number", put("DATEFILE", "2025-07-12 = x\r\n"), days, no_day},
      {"rpt there", [](StartUpRun&) {}, rpt, nullptr},
      {"RPT in capitals",
       [](StartUpRun& run) { fs::rename(run.dir.path() / "rpt", run.dir.path() / "RPT"); }, rpt,
       nullptr},
      {"rpt missing", [](StartUpRun& run) { fs::remove(run.dir.path() / "rpt"); }, rpt,
       "The subdirectory rpt is missing: this command needs it"},
  };
  for (const RefusalCase& c : cases) {
    StartUpRun run;
    for (const char* name : {"BADCALLS.DAT", "ZELK.DBA"}) run.dir.Put(name, "");
    run.dir.Put("CTY.DAT", CountryFileOf(1));
    // Comes after the sound files are in place, so a case can overwrite or remove them.
    c.change(run);
    // One key is enough, since the bad call list and the database are there and ask for none. No
    // status means that start-up ran to its end.
    ASSERT_EQ(run.Run(" "), std::nullopt) << c.name;
    // Marks the end of start-up's own text, so that its warnings about the same cause are left out
    // of the comparison.
    const size_t shown = run.vc.Transcript().size();
    run.vc.Keys("  ");
    EXPECT_EQ(c.refusal(run.program), c.line != nullptr) << c.name;
    EXPECT_EQ(run.vc.Transcript().substr(shown),
              c.line ? run.WithDirectory("\n" + std::string(c.line) +
                                         "\n\nPress any key to continue...\n")
                     : "")
        << c.name;
    // A refusal takes one of the two keys; a check that passes must take neither.
    EXPECT_EQ(run.vc.KeysLeft(), c.line ? 1u : 2u) << c.name;
  }
}

}  // namespace
}  // namespace zelk
