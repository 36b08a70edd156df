// The checks' context: the program's state below the commands, one value made
// at start-up and passed to every check, so that tests can make a fresh one
// for each case. It draws nothing: what the operator is told goes to the
// log layer's notices.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "checks/callsign_check.h"
#include "checks/possible_call_index.h"
#include "checks/prepared_log.h"
#include "checks/qso_findings.h"
#include "checks/rules_file.h"
#include "database/call_database.h"
#include "logs/log_context.h"
#include "logs/qso_list_loaders.h"
#include "reference/bad_call_list.h"
#include "reference/country_file_search.h"
#include "reference/country_table.h"
#include "reference/dupe_exceptions.h"
#include "reference/ignore_cross_check.h"
#include "reference/seen_before.h"
#include "reference/unstable_calls.h"
#include "reference/zero_point_calls.h"

namespace zelk {

// The reference files of the working directory as last read, and where the
// country file is looked for.
struct ReferenceData {
  explicit ReferenceData(const std::filesystem::path& root)
      : country_file_places(CountryFilePlaces(root)) {}

  // Where CTY.DAT is looked for; tests give their own places.
  std::vector<std::filesystem::path> country_file_places;
  CountryTable countries;                  // CTY.DAT
  BadCallList bad_calls;                   // BADCALLS.DAT
  CallDatabase database;                   // ZELK.DBA
  UnstableCallList unstable_calls;         // UNSTABLE.DAT
  DupeExceptionList dupe_exceptions;       // DUPEXCPT.DAT
  IgnoreCrossCheckList ignore_cross_check; // IGNORECC.DAT
  ZeroPointList zero_point_calls;          // ZEROPT.DAT
  SeenTexts seen_before;                   // SEENB4.DAT as last read
  Rules rules;                             // RULES.DAT
};

// What the checks keep between and within the logs they check.
struct CheckScratch {
  // The database's possible-call index, rebuilt only when the database changed.
  std::optional<PossibleCallIndex> possible_calls;
  // The checks' notes on single QSOs of the log under check, for the
  // verdict table (kept only while a report command wants one).
  QSOFindings findings;
  // The work made ahead for the log under check by a batch's threads, if any.
  const PreparedLog* prepared = nullptr;
  // The calls of the other logs that the partner-bust credit passed over in
  // the last cross check (see BadCallDependence).
  std::vector<ShortText<12>> passed_over;
};

// The settings of the utility menu; not saved between runs.
struct Settings {
  ScoreMode score_mode = ScoreMode::kCountUniques;
  bool test_mode = false;  // diagnostic output of the checks, with key waits
};

// The log layer's context (fs, notices, dates, lists) is its base.
struct Program : LogContext {
  Program(FileSystem& file_system, Notices& operator_notices)
      : LogContext(file_system, operator_notices), reference(file_system.Root()) {}

  ReferenceData reference;
  CheckScratch scratch;
  Settings settings;
};

}  // namespace zelk
