// The three QSO lists that every check works on, their accessors and the
// team-station test (the loaders are in qso_list_loaders.h).
//
// Each list holds at most 32000 entries (20 pages of 1600, numbered from 0),
// allocated once when the program starts and never resized. A load
// overwrites the first `count` entries; entries beyond the count keep what
// was there before and are never read. An entry number outside 0..31999 is
// a fatal stop ("Address too large in ...").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "logs/binary_log.h"
#include "logs/binary_log_cache.h"
#include "logs/log_index.h"
#include "logs/qso_record.h"

namespace zelk {

struct LogContext;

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
  // The parsed log the last LoadLogIntoQSOArray copied (null when it copied
  // none, also when the load threw), so that work made ahead for a log is
  // used only on that log.
  std::shared_ptr<const BinaryLog> qso_list_log;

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
  // Which parsed log each range of the TargetList holds, ascending and
  // apart, as FillTargetListAsLoaded left it, so that the next fill copies
  // only what differs. Everything else that writes the TargetList empties it.
  struct TargetRange {
    std::shared_ptr<const BinaryLog> log;
    size_t begin = 0, end = 0;  // the log's records [begin, end) stand there
  };
  std::vector<TargetRange> target_list_ranges;

  // Parsed binary logs, shared by the loaders.
  BinaryLogCache cache;
  // Their compact indexes, for the searches over other logs.
  LogIndexCache indexes;
};

// True for a team station: exactly 4 characters, "P", then "T" or "W", then
// "5", then anything.
bool IsZELKStation(std::string_view call);

// The entry `index` of a list: the one bounds-checked lookup under every
// accessor and loader. Outside 0..31999 it stops the program with
// "Address too large in " + `operation`.
QSORecord& ListEntry(LogContext& p, std::vector<QSORecord>& list, int index,
                     std::string_view operation);

// Accessors. None checks the index against the count; an entry number outside
// 0..31999 stops the program with "Address too large in " + its own name.
QSORecord GetQSOListQSOListEntry(LogContext& p, int index);
std::string GetQSOListCall(LogContext& p, int index);
void SetQSOListStatus(LogContext& p, int index, QSOStatus status);
QSORecord GetSearchListQSOListEntry(LogContext& p, int index);
std::string GetSearchListCall(LogContext& p, int index);
QSORecord GetTargetListEntry(LogContext& p, int index);
void SetTargetListEntry(LogContext& p, int index, const QSORecord& entry);
BandType GetTargetListBand(LogContext& p, int index);
ModeType GetTargetListMode(LogContext& p, int index);
int32_t GetTargetListFrequency(LogContext& p, int index);
std::string GetTargetListCall(LogContext& p, int index);
void SetTargetListCall(LogContext& p, int index, std::string_view call);
int16_t GetTargetListMinute(LogContext& p, int index);

}  // namespace zelk
