/*
 * Brings parsed logs into the fixed-size QSO lists. The QSOList and SearchList loaders go through
 * LoadBinaryLog, which may convert the Cabrillo log first; the TargetList loaders never convert.
 * Logs named by call come from the shared cache, while a reverse log is read directly. For the
 * TargetList, target_list_ranges records which log's entries stand where, so the plain loaders
 * must clear it and FillTargetListAsLoaded rebuilds it.
 */
#include "logs/qso_list_loaders.h"

#include <algorithm>

#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "logs/log_context.h"
#include "platform/exit.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// Copies a parsed log into a list; the loader's own checks come first.
void Fill(LogContext& p, const BinaryLog& log, std::string_view file_name,
          std::vector<QSORecord>& list, int16_t& count, const char* operation) {
  if (log.qso_count > kMaxRecords) {
    // Records 0..31999 are read before entry 32000 hits the page limit.
    if (log.records_in_file < size_t(kMaxRecords))
      throw IoFailure{std::string(file_name),
                      "file holds fewer records than its header promises"};
    // Index 32000 is one past the last entry, so this call stops the program with `operation` in
    // the message and the copy below is not reached.
    ListEntry(p, list, kMaxRecords, operation);
  }
  // Overwrites only the front of the list, whose size stays the same. A full count of 32000 still
  // fits int16_t, which ends at 32767.
  std::copy(log.records.begin(), log.records.end(), list.begin());
  count = int16_t(log.records.size());
}

// QSOList or SearchList: the log converted first when its binary log is
// missing or out of date, then its header and QSOs copied into the list.
bool LoadBinaryLog(LogContext& p, std::string_view call, std::string& station_call,
                   std::string& category, std::vector<QSORecord>& list, int16_t& count,
                   const char* operation,
                   std::shared_ptr<const BinaryLog>* source = nullptr) {
  // Cleared before anything can fail or throw, and set again only after Fill, so it never names a
  // log that the list does not hold.
  if (source) source->reset();
  call = CutCall(call);
  const std::optional<CurrentLogFiles> files = CurrentOrConvertedLog(p, call);
  if (!files) return false;
  std::shared_ptr<const BinaryLog> log = p.lists.cache.Get(p.fs, call, *files);
  station_call = log->station_call;
  category = log->category;
  Fill(p, *log, BinaryLogName(call), list, count, operation);
  if (source) *source = log;
  // False can thus also mean that an empty log was loaded and the count is now 0, not only that
  // the list was left alone.
  return count > 0;
}

}  // namespace

std::optional<CurrentLogFiles> CurrentOrConvertedLog(LogContext& p, std::string_view call) {
  call = CutCall(call);
  std::optional<CurrentLogFiles> files = FindCurrentBinaryLog(p, call);
  // Conversion runs only when the first look fails and ConvertedWithoutQSOs does not rule it out.
  // The second look supplies the files to return, since the conversion itself only reports
  // success.
  if (!files && !ConvertedWithoutQSOs(p, call) && ConvertCabrilloLog(p, call))
    files = FindCurrentBinaryLog(p, call);
  return files;
}

bool LoadLogIntoQSOArray(LogContext& p, std::string_view call) {
  QSOLists& l = p.lists;
  return LoadBinaryLog(p, call, l.station_call, l.category, l.qso_list, l.qso_list_count,
                       "FUNCTION LoadLogIntoQSOArray", &l.qso_list_log);
}

bool LoadLogIntoSearchArray(LogContext& p, std::string_view call) {
  QSOLists& l = p.lists;
  return LoadBinaryLog(p, call, l.search_station_call, l.search_category, l.search_list,
                       l.search_list_count, "FUNCTION LoadLogIntoSearchArray");
}

bool LoadLogIntoTargetArray(LogContext& p, std::string_view call) {
  std::shared_ptr<const BinaryLog> log = CurrentTargetLog(p, call);
  if (!log) return false;
  QSOLists& l = p.lists;
  l.target_list_category = log->category;
  // The entries are about to change, so the recorded ranges must go first; a later fill would
  // otherwise skip entries it believes are still in place.
  l.target_list_ranges.clear();
  Fill(p, *log, BinaryLogName(call), l.target_list, l.target_list_count,
       "FUNCTION LoadLogIntoTargetArray");
  return l.target_list_count > 0;
}

std::shared_ptr<const BinaryLog> CurrentTargetLog(LogContext& p, std::string_view call,
                                                  bool* missing) {
  call = CutCall(call);
  const std::optional<CurrentLogFiles> files = FindCurrentBinaryLog(p, call, missing);
  if (!files) return nullptr;
  std::shared_ptr<const BinaryLog> log = p.lists.cache.Get(p.fs, call, *files);
  // Tests the count promised by the header, so an overfull log stops here with its own message
  // before Fill could raise the general one.
  if (log->qso_count > kMaxRecords)
    FatalStop(p, std::string(call) + " has too many calls for target list!!");
  return log;
}

void FillTargetListAsLoaded(QSOLists& lists,
                            std::span<const std::shared_ptr<const BinaryLog>> loads) {
  if (loads.empty()) return;
  // Newest first, each load fills what the newer ones left beyond their end.
  std::vector<QSOLists::TargetRange> ranges;
  size_t filled = 0;
  // With loads of 50, 5 and 14 records in that order, the last gives [0, 14), the 5 add nothing,
  // and the 50 give [14, 50).
  for (auto it = loads.rbegin(); it != loads.rend(); ++it) {
    if ((*it)->records.size() <= filled) continue;
    ranges.push_back({*it, filled, (*it)->records.size()});
    filled = (*it)->records.size();
  }
  // Only the entries that another log's records (or anything else) hold now
  // are copied: the big logs of a contest come in nearly every fill.
  std::vector<QSOLists::TargetRange>& held = lists.target_list_ranges;
  // `from` only moves forward, which relies on `held` being ascending and without overlaps. If
  // [14, 50) is wanted and the same log already holds [20, 41), only 14..19 and 41..49 are copied.
  for (const QSOLists::TargetRange& r : ranges) {
    size_t from = r.begin;
    auto copy_up_to = [&](size_t to) {
      std::copy(r.log->records.begin() + ptrdiff_t(from), r.log->records.begin() + ptrdiff_t(to),
                lists.target_list.begin() + ptrdiff_t(from));
    };
    for (const QSOLists::TargetRange& h : held) {
      // Logs are compared by pointer. The held shared_ptr keeps each log alive, so its address
      // cannot come to belong to a different one.
      if (h.log != r.log || h.end <= from || h.begin >= r.end) continue;
      if (h.begin > from) copy_up_to(h.begin);
      from = std::min(h.end, r.end);
    }
    if (from < r.end) copy_up_to(r.end);
  }
  // Entries from `filled` on were not written, so their old ranges stay true, trimmed at the
  // front: [5, 50) becomes [14, 50) after a fill of 14. This must follow the copying, which still
  // needs the old bounds, and appending here keeps the order ascending.
  for (QSOLists::TargetRange& h : held) {
    if (h.end <= filled) continue;
    h.begin = std::max(h.begin, filled);
    ranges.push_back(std::move(h));
  }
  held = std::move(ranges);
  const BinaryLog& last = *loads.back();
  // The last load alone sets the count, even when it is empty and longer, older entries remain
  // beyond it.
  lists.target_list_count = int16_t(last.records.size());
  lists.target_list_category = last.category;
}

bool LoadBRCLogIntoTargetArray(LogContext& p, std::string_view call) {
  const std::string name = CallFileName(kReverseLogDirectory, CutCall(call), ".brc");
  BinaryLog log = ReadBinaryLog(p.fs, name);
  QSOLists& l = p.lists;
  l.target_list_category = log.category;
  // This log is a local object outside the cache, so no range is recorded for it.
  l.target_list_ranges.clear();
  Fill(p, log, name, l.target_list, l.target_list_count,
       "FUNCTION LoadBRCLogIntoTargetArray");
  return l.target_list_count > 0;
}

}  // namespace zelk
