#include "commands/database/database_commands.h"
#include "commands/database/database_generate_batch.h"
#include "commands/shell/command_dialogue.h"
#include "commands/shell/outcome.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/qso_list_loaders.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// The unstable calls are saved before the database: a stop between the two
// saves then leaves them listed, their calls still candidates of the next
// run, never in the database without their flag.
void SaveBatch(Session& p) {
  SaveUnstableCalls(p.fs, p.reference.unstable_calls);
  SaveDatabase(p.fs, p.reference.database, kCallDatabaseFile);
}

// A full batch is searched, decided and saved in the middle of a log.
void RunFullBatch(Session& p, GenerationRun& run) {
  TakeBatch(p.lists.indexes.Calls(), run.gather, run.candidates);
  Screen& s = p.console.screen();
  s.GotoXY(1, s.Row());
  s.WriteLine("Checking " + std::to_string(CandidateList::kCapacity) +
              " calls to see if I can determine ITU Zone/Society.");
  SearchLogsForCandidates(p, run);
  run.candidates.entries.clear();
  SaveBatch(p);
}

// Adds the worked calls of one log that the database lacks.
void GatherCandidatesFromLog(Session& p, std::string_view name, GenerationRun& run) {
  const std::string call = UpperCase(CutCall(name));
  TextWriter problems = OpenTextAppend(p.fs, kProblemFile);
  if (!LoadLogIntoQSOArray(p, call)) {
    problems.Line("Unable to load in .log file for " + call);
    problems.Close();
    return;
  }
  CallTable& calls = p.lists.indexes.Calls();
  const uint32_t log = NoteLog(run.search, calls, p.lists.qso_list_log);
  CandidateGather& g = run.gather;
  for (int i = 0; i < p.lists.qso_list_count; ++i) {
    const uint32_t root = run.search.logs[log].roots[size_t(i)];
    if (GatheredRootInDatabase(p, g, root)) continue;
    if (GatheredRootIsBad(p, g, root)) {
      p.console.screen().WriteLine("Bad call " + GetQSOListCall(p, i) +
                                   " not added to search array.");
      continue;
    }
    if (AddRootToBatch(calls, g, root) && g.batch.size() >= CandidateList::kCapacity)
      RunFullBatch(p, run);
  }
  problems.Close();
}

// The last batch. Its unstable calls are saved too, or they would be lost
// when the program ends while the database keeps them as ordinary calls.
void FinishCandidateSearch(Session& p, GenerationRun& run) {
  TakeBatch(p.lists.indexes.Calls(), run.gather, run.candidates);
  const CandidateList& list = run.candidates;
  if (list.entries.empty()) return;
  // The problem file is held open (so created when missing) for the search.
  TextWriter problems = OpenTextAppend(p.fs, kProblemFile);
  Screen& s = p.console.screen();
  s.GotoXY(1, s.Row());
  s.WriteLine("Searching all logs for data on " + std::to_string(list.entries.size()) +
              " stations.");
  SearchLogsForCandidates(p, run);
  problems.Close();
  SaveBatch(p);
}

}  // namespace

void GenerateDatabase(Session& p) {
  if (RefuseWithoutCountries(p)) return;
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitleAndText(
      c, "LOOK THROUGH ALL LOG FOR NEW DATABASE CALLS",
      {"This procedure will look through all of the BWR files and add any new calls",
       "to the database that meet the criteria.", "",
       "If you get bored, you can press the ESCAPE key to have the process stop at the",
       "next log.", ""});
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, p.reference.database)) PressAnyKey(c);
  if (!AskOkayToProceedLeavingAnswer(c)) return;
  s.NewLine();
  GenerationRun run;
  run.minimum_hits = AskInteger16(c, "Minimum number of hits to add calls to database : ");
  const size_t calls_before = p.reference.database.entries.size();
  int logs = 0;
  // What was added and saved, also when Escape stopped the run.
  auto outcome = [&] {
    return std::to_string(p.reference.database.entries.size() - calls_before) +
           " calls added to ZELK.DBA from " + std::to_string(logs) + " logs";
  };
  for (const std::string& name : FileBaseNames(p.fs, kBinaryLogDirectory, kBinaryLogPattern)) {
    s.ClearLine();
    s.WriteLine("Looking through " + name + " to find calls not in database.");
    GatherCandidatesFromLog(p, name, run);
    ++logs;
    if (EscapeWaiting(c.keyboard())) return ShowOutcome(p, outcome());
  }
  FinishCandidateSearch(p, run);
  PlayCompletionTune(c);
  ShowOutcome(p, outcome());
  PressAnyKey(c);
}

}  // namespace zelk
