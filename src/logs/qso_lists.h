// The three QSO lists that every check works on, their loaders and
// accessors, the team-station test and the common fatal stop.
//
// Each list holds at most 32000 entries (20 pages of 1600, numbered from 0),
// allocated once when the program starts and never resized. A load
// overwrites the first `count` entries; entries beyond the count keep what
// was there before and are never read. An entry number outside 0..31999 is
// a fatal stop ("Address too large in ...").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logs/binary_log.h"
#include "logs/binary_log_cache.h"
#include "logs/qso_record.h"

namespace zelk {

struct Program;

inline constexpr int kPagesPerList = 20;
inline constexpr int kEntriesPerPage = 1600;
static_assert(kPagesPerList * kEntriesPerPage == kMaxRecords);

struct QSOLists {
  QSOLists()
      : qso_list(kMaxRecords), search_list(kMaxRecords), target_list(kMaxRecords) {}

  // The log being checked, and its header.
  std::vector<QSORecord> qso_list;
  int16_t qso_list_count = 0;
  std::string station_call;  // up to 12 characters
  std::string category;      // up to 80 characters

  // Each other log in turn while a reverse log is built.
  std::vector<QSORecord> search_list;
  int16_t search_list_count = 0;
  std::string search_station_call;
  std::string search_category;

  // One other log at a time (cross check, reverse logs, report commands);
  // the station call of its file is dropped.
  std::vector<QSORecord> target_list;
  int16_t target_list_count = 0;
  std::string target_list_category;

  // Parsed binary logs, shared by the loaders.
  BinaryLogCache cache;
};

// Shows `message` with ShowError and stops the program (FreeMemoryAndHalt).
[[noreturn]] void FatalStop(Program& p, std::string_view message);

// The common fatal stop: ends the program with kExitStopped (the lists are
// released when the program's state is destroyed).
[[noreturn]] void FreeMemoryAndHalt(Program& p);

// True for a team station: exactly 4 characters, "P", then "T" or "W", then
// "5", then anything.
bool IsZELKStation(std::string_view call);

// Loaders; the call (cut to 12 characters) names the file. Each returns true
// when the list now holds at least one entry.
//
// QSOList and SearchList: when BWR\CALL.BWR is missing or older than its
// Cabrillo log the log is converted first; false (list unchanged) when that
// fails or the binary log is still not current.
bool LoadLogIntoQSOArray(Program& p, std::string_view call);
bool LoadLogIntoSearchArray(Program& p, std::string_view call);
// TargetList: false (list unchanged) when the binary log is not current; no
// conversion. A count above 32000 is a fatal stop
// (CALL + " has too many calls for target list!!").
bool LoadLogIntoTargetArray(Program& p, std::string_view call);
// A reverse log brc\CALL.brc into the TargetList; a missing file is an
// IoFailure.
bool LoadBRCLogIntoTargetArray(Program& p, std::string_view call);

// Accessors. None checks the index against the count.
QSORecord GetQSOListQSOListEntry(Program& p, int index);
std::string GetQSOListCall(Program& p, int index);
void SetQSOListStatus(Program& p, int index, QSOStatus status);
QSORecord GetSearchListQSOListEntry(Program& p, int index);
std::string GetSearchListCall(Program& p, int index);
QSORecord GetTargetListEntry(Program& p, int index);
void SetTargetListEntry(Program& p, int index, const QSORecord& entry);
BandType GetTargetListBand(Program& p, int index);
ModeType GetTargetListMode(Program& p, int index);
int32_t GetTargetListFrequency(Program& p, int index);
std::string GetTargetListCall(Program& p, int index);
void SetTargetListCall(Program& p, int index, std::string_view call);
int16_t GetTargetListMinute(Program& p, int index);

}  // namespace zelk
