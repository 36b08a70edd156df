// What the checks decide about single QSOs beyond their statuses, noted for
// the verdict table while a report is built: which calls were uniques, the
// correct call of a busted call, and where the cross check found the QSO in
// the other station's log. Nothing is noted unless the table is wanted.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "logs/qso_record.h"

namespace zelk {

struct QSOFinding {
  bool unique = false;          // the callsign check found the call in no list
  // A busted call's correct call, or the correct country of a call logged
  // in the wrong one, as the report names it.
  ShortText<12> correct;
  int16_t penalty_points = 0;   // the QSO points a penalised QSO costs
  bool found_in_other_log = false;
  ShortText<12> other_call;     // as the other station logged the own call
  int16_t other_minute = -1;    // that QSO's minute in the other log
};

struct QSOFindings {
  bool wanted = false;
  std::vector<QSOFinding> qsos;  // by QSOList position, when wanted
  // Where the cross check found QSOs (position, the other log's entry), not
  // yet copied into `qsos`: the entries lie all over the contest's logs, and
  // copying them in one pass lets those reads of memory overlap instead of
  // each search waiting for one.
  std::vector<std::pair<int, const QSORecord*>> found_at;
};

// An entry of another log with its call and minute, copied where a search
// made ahead found it, while the entry was at hand.
struct FoundEntry {
  const QSORecord* entry = nullptr;
  ShortText<12> call;
  int16_t minute = -1;
};

// Starts the notes of a log of `qso_count` QSOs; nothing is kept unless
// `wanted`.
void StartFindings(QSOFindings& findings, bool wanted, int qso_count);

// The note of QSO `index`, or null when no notes are kept.
QSOFinding* FindingOf(QSOFindings& findings, int index);

// Notes that the cross check found QSO `index` at `entry` of the other log.
// The entry is read only by SettleFindings, so it must stay in place until
// then: the cross check's entries are records of logs that the index cache
// keeps for as long as the program runs.
void NoteFoundAt(QSOFindings& findings, int index, const QSORecord* entry);

// Copies the other logs' entries noted since StartFindings into the notes:
// from `ahead` (by QSO position) where it holds the very entry noted, else
// from the entry.
void SettleFindings(QSOFindings& findings, std::span<const FoundEntry> ahead = {});

}  // namespace zelk
