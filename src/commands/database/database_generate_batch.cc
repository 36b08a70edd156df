/*
 * Runs one batch of candidates through the logs and into the database. All logs are sampled first,
 * so each decision sees the full set of samples. Each candidate is then decided, added and shown
 * on its own line.
 */
#include "commands/database/database_generate_batch.h"

#include "checks/bad_calls.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "logs/qso_list_loaders.h"
#include "logs/qso_lists.h"
#include "platform/working_files.h"

namespace zelk {
namespace {

// The test-mode pause after a decision among several variants.
void WaitInTestMode(Session& p) {
  // An extended key arrives as 0 followed by its code, so both are read; otherwise the code would
  // answer the next prompt.
  Keyboard& keys = p.console.keyboard();
  const int key = keys.ReadKey();
  if (key == 0)
    keys.ReadKey();  // an extended key's code: not an Escape
  else if (key == kEscape)
    FreeMemoryAndHalt(p);
}

void Decide(Session& p, const CandidateEntry& entry, int16_t minimum_hits) {
  const CandidateDecision d = DecideCandidate(entry, minimum_hits);
  if (d.verdict == CandidateVerdict::kNotAdded) return;
  const ExchangeVariant& v = *d.variant;
  // A refused entry ends here, so it gets neither an unstable mark nor a line on the screen.
  if (!AddDatabaseEntry(p.notices, p.reference.countries, p.reference.database, entry.call,
                        v.country, v.zone, v.exchange, 0))
    return;
  const bool unstable = d.verdict == CandidateVerdict::kUnstable;
  if (unstable) AddUnstableCall(p, entry.call);
  Screen& s = p.console.screen();
  s.SetColour(unstable ? kRed : kCyan);
  s.GotoXY(1, s.Row());
  // A society exchange shows with zone -1, as in "Found info for DA0HQ as -1 DARC".
  s.WriteLine(std::string(unstable ? "Unstable info for " : "Found info for ") + entry.call +
              " as " + std::to_string(int(v.zone)) + " " + v.exchange);
  if (entry.variant_count >= 2 && p.settings.test_mode) WaitInTestMode(p);
}

}  // namespace

void SearchLogsForCandidates(Session& p, GenerationRun& run) {
  CandidateList& list = run.candidates;
  if (list.entries.empty()) return;
  Screen& s = p.console.screen();
  // Steps back over the line above, but not from row 1, where the target would be row 0.
  if (s.Row() > 1) s.GotoXY(1, s.Row() - 1);
  s.ClearToEndOfLine();
  SampleLogs(run.search, p.lists.indexes.Calls(), list, LoadBatchLogs(p, run.logs), p.reference.countries,
             p.threads);
  for (const CandidateEntry& entry : list.entries) Decide(p, entry, run.minimum_hits);
}

}  // namespace zelk
