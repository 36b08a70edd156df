// The program's whole state: one value, made at start-up and passed to every
// check and command, so that tests can make a fresh one for each case.
#pragma once

#include "checks/possible_call_index.h"
#include "checks/prepared_log.h"
#include "checks/qso_findings.h"
#include "database/call_database.h"
#include "logs/log_context.h"
#include "logs/qso_list_loaders.h"
#include "reference/bad_call_list.h"
#include "reference/console_notices.h"
#include "reference/country_file_search.h"
#include "reference/country_table.h"
#include "reference/dupe_exceptions.h"
#include "reference/ignore_cross_check.h"
#include "reference/seen_before.h"
#include "reference/unstable_calls.h"
#include "reference/zero_point_calls.h"

namespace zelk {

enum class ScoreMode { kCountUniques, kDoNotCountUniques };

// The settings of the utility menu; not saved between runs.
struct Settings {
  ScoreMode score_mode = ScoreMode::kCountUniques;
  bool test_mode = false;   // diagnostic output of the checks
  char last_command = 0;    // last key read by either menu, upper-cased
};

// The log layer's context (fs, console, dates, lists) is its base.
struct Program : LogContext {
  Program(FileSystem& file_system, Console& operator_console)
      : LogContext(file_system, operator_console) {}

  ConsoleNotices notices{console};  // the loaders' notices, on the console
  Settings settings;
  // Where CTY.DAT is looked for; tests give their own places.
  std::vector<std::filesystem::path> country_file_places =
      CountryFilePlaces(fs.Root());
  CountryTable countries;                  // CTY.DAT
  BadCallList bad_calls;                   // BADCALLS.DAT
  CallDatabase database;                   // ZELK.DBA
  UnstableCallList unstable_calls;         // UNSTABLE.DAT
  DupeExceptionList dupe_exceptions;       // DUPEXCPT.DAT
  IgnoreCrossCheckList ignore_cross_check; // IGNORECC.DAT
  ZeroPointList zero_point_calls;          // ZEROPT.DAT
  SeenTexts seen_before;                   // SEENB4.DAT as last read
  // The database's possible-call index, rebuilt only when the database changed.
  std::optional<PossibleCallIndex> possible_calls;
  // The checks' notes on single QSOs of the log under check, for the
  // verdict table (kept only while a report command wants one).
  QSOFindings findings;
  // The work made ahead for the log under check by a batch's threads, if any.
  const PreparedLog* prepared = nullptr;
  // What the last report command did; the main menu shows it under its
  // commands until the next key.
  std::string last_outcome;
};

}  // namespace zelk
