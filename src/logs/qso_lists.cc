#include "logs/qso_lists.h"

#include <algorithm>

#include "console/dialogue.h"
#include "logs/cabrillo.h"
#include "platform/exit.h"
#include "program.h"
#include "text/callsign.h"

namespace zelk {
namespace {

enum class ListKind { kQSO, kSearch, kTarget };

// The entry `index` of a list, or the fatal stop named by `operation`.
QSORecord& Entry(Program& p, std::vector<QSORecord>& list, int index,
                 const char* operation) {
  if (index < 0 || index >= kMaxRecords)
    FatalStop(p, std::string("Address too large in ") + operation);
  return list[size_t(index)];
}

// Copies a parsed log into a list; the loader's own checks come first.
void Fill(Program& p, const BinaryLog& log, std::string_view file_name,
          std::vector<QSORecord>& list, int16_t& count, const char* operation) {
  if (log.qso_count > kMaxRecords) {
    // Records 0..31999 are read before entry 32000 hits the page limit.
    if (log.records_in_file < size_t(kMaxRecords))
      throw IoFailure{std::string(file_name),
                      "file holds fewer records than its header promises"};
    FatalStop(p, std::string("Address too large in ") + operation);
  }
  std::copy(log.records.begin(), log.records.end(), list.begin());
  count = int16_t(log.records.size());
}

bool LoadBinaryLog(Program& p, std::string_view call, ListKind kind) {
  call = CutCall(call);
  std::optional<CurrentLogFiles> files = FindCurrentBinaryLog(p, call);
  if (!files) {
    if (kind == ListKind::kTarget) return false;
    if (!ConvertCabrilloLog(p, call)) return false;
    files = FindCurrentBinaryLog(p, call);
    if (!files) return false;
  }
  std::shared_ptr<const BinaryLog> log = p.lists.cache.Get(p.fs, call, *files);
  QSOLists& l = p.lists;
  const std::string name = BinaryLogName(call);
  switch (kind) {
    case ListKind::kQSO:
      l.station_call = log->station_call;
      l.category = log->category;
      Fill(p, *log, name, l.qso_list, l.qso_list_count,
           "FUNCTION LoadLogIntoQSOArray");
      return l.qso_list_count > 0;
    case ListKind::kSearch:
      l.search_station_call = log->station_call;
      l.search_category = log->category;
      Fill(p, *log, name, l.search_list, l.search_list_count,
           "FUNCTION LoadLogIntoSearchArray");
      return l.search_list_count > 0;
    case ListKind::kTarget:
      if (log->qso_count > kMaxRecords)
        FatalStop(p, std::string(call) + " has too many calls for target list!!");
      l.target_list_category = log->category;
      Fill(p, *log, name, l.target_list, l.target_list_count,
           "FUNCTION LoadLogIntoTargetArray");
      return l.target_list_count > 0;
  }
  return false;
}

}  // namespace

void FreeMemoryAndHalt(Program&) { throw ProgramExit{kExitStopped}; }

void FatalStop(Program& p, std::string_view message) {
  ShowError(p.console, message);
  FreeMemoryAndHalt(p);
}

bool IsZELKStation(std::string_view call) {
  return call.size() == 4 && call[0] == 'P' && (call[1] == 'T' || call[1] == 'W') &&
         call[2] == '5';
}

bool LoadLogIntoQSOArray(Program& p, std::string_view call) {
  return LoadBinaryLog(p, call, ListKind::kQSO);
}

bool LoadLogIntoSearchArray(Program& p, std::string_view call) {
  return LoadBinaryLog(p, call, ListKind::kSearch);
}

bool LoadLogIntoTargetArray(Program& p, std::string_view call) {
  return LoadBinaryLog(p, call, ListKind::kTarget);
}

bool LoadBRCLogIntoTargetArray(Program& p, std::string_view call) {
  const std::string name = "brc\\" + std::string(CutCall(call)) + ".brc";
  BinaryLog log = ReadBinaryLog(p.fs, name);
  QSOLists& l = p.lists;
  l.target_list_category = log.category;
  Fill(p, log, name, l.target_list, l.target_list_count,
       "FUNCTION LoadBRCLogIntoTargetArray");
  return l.target_list_count > 0;
}

QSORecord GetQSOListQSOListEntry(Program& p, int index) {
  return Entry(p, p.lists.qso_list, index, "FUNCTION GetQSOListQSOListEntry");
}

std::string GetQSOListCall(Program& p, int index) {
  return Entry(p, p.lists.qso_list, index, "FUNCTION GetQSOListCall").call.str();
}

void SetQSOListStatus(Program& p, int index, QSOStatus status) {
  Entry(p, p.lists.qso_list, index, "PROCEDURE SetQSOListStatus").status = status;
}

QSORecord GetSearchListQSOListEntry(Program& p, int index) {
  return Entry(p, p.lists.search_list, index, "FUNCTION GetSearchListQSOListEntry");
}

std::string GetSearchListCall(Program& p, int index) {
  return Entry(p, p.lists.search_list, index, "FUNCTION GetSearchListCall").call.str();
}

QSORecord GetTargetListEntry(Program& p, int index) {
  return Entry(p, p.lists.target_list, index, "FUNCTION GetTargetListEntry");
}

void SetTargetListEntry(Program& p, int index, const QSORecord& entry) {
  Entry(p, p.lists.target_list, index, "PROCEDURE SetTargetListEntry.") = entry;
}

BandType GetTargetListBand(Program& p, int index) {
  return Entry(p, p.lists.target_list, index, "FUNCTION GetTargetListBand").band;
}

ModeType GetTargetListMode(Program& p, int index) {
  return Entry(p, p.lists.target_list, index, "FUNCTION GetTargetListMode").mode;
}

int32_t GetTargetListFrequency(Program& p, int index) {
  return Entry(p, p.lists.target_list, index, "FUNCTION GetTargetListFrequency").frequency;
}

std::string GetTargetListCall(Program& p, int index) {
  return Entry(p, p.lists.target_list, index, "FUNCTION GetTargetListCall").call.str();
}

void SetTargetListCall(Program& p, int index, std::string_view call) {
  Entry(p, p.lists.target_list, index, "PROCEDURE SetTargetListCall").call.Set(CutCall(call));
}

int16_t GetTargetListMinute(Program& p, int index) {
  return Entry(p, p.lists.target_list, index, "FUNCTION GetTargetListMinute").minute;
}

}  // namespace zelk
