/*
 * Gives access by entry number to the three QSO lists and tests for team calls. The accessors go
 * through ListEntry, which checks the number and returns a reference into the list; getters copy
 * from it and setters write through it. Setters for the target list also drop the recorded ranges,
 * which tie its entries to parsed logs.
 */
#include "logs/qso_lists.h"

#include "logs/log_context.h"
#include "text/callsign.h"

namespace zelk {

QSORecord& ListEntry(LogContext& p, std::vector<QSORecord>& list, int index,
                     std::string_view operation) {
  // The limit is the capacity, not the loaded count: with 3 entries loaded, index 10 still returns
  // whatever stands there.
  if (index < 0 || index >= kMaxRecords)
    FatalStop(p, "Address too large in " + std::string(operation));
  return list[size_t(index)];
}

bool IsZELKStation(std::string_view call) {
  // Case matters and the length must be exact: PT5A passes, pt5a and PT5AB do not.
  return call.size() == 4 && call[0] == 'P' && (call[1] == 'T' || call[1] == 'W') &&
         call[2] == '5';
}

QSORecord GetQSOListQSOListEntry(LogContext& p, int index) {
  return ListEntry(p, p.lists.qso_list, index, "FUNCTION GetQSOListQSOListEntry");
}

std::string GetQSOListCall(LogContext& p, int index) {
  return ListEntry(p, p.lists.qso_list, index, "FUNCTION GetQSOListCall").call.str();
}

void SetQSOListStatus(LogContext& p, int index, QSOStatus status) {
  ListEntry(p, p.lists.qso_list, index, "PROCEDURE SetQSOListStatus").status = status;
}

QSORecord GetSearchListQSOListEntry(LogContext& p, int index) {
  return ListEntry(p, p.lists.search_list, index, "FUNCTION GetSearchListQSOListEntry");
}

std::string GetSearchListCall(LogContext& p, int index) {
  return ListEntry(p, p.lists.search_list, index, "FUNCTION GetSearchListCall").call.str();
}

QSORecord GetTargetListEntry(LogContext& p, int index) {
  return ListEntry(p, p.lists.target_list, index, "FUNCTION GetTargetListEntry");
}

void SetTargetListEntry(LogContext& p, int index, const QSORecord& entry) {
  // After a single write the list no longer matches the recorded log, and a later fill that
  // trusted the range would leave this entry in place.
  p.lists.target_list_ranges.clear();
  // The full stop inside the name is part of the stop message, and a test compares it.
  ListEntry(p, p.lists.target_list, index, "PROCEDURE SetTargetListEntry.") = entry;
}

BandType GetTargetListBand(LogContext& p, int index) {
  return ListEntry(p, p.lists.target_list, index, "FUNCTION GetTargetListBand").band;
}

ModeType GetTargetListMode(LogContext& p, int index) {
  return ListEntry(p, p.lists.target_list, index, "FUNCTION GetTargetListMode").mode;
}

int32_t GetTargetListFrequency(LogContext& p, int index) {
  return ListEntry(p, p.lists.target_list, index, "FUNCTION GetTargetListFrequency")
      .frequency;
}

std::string GetTargetListCall(LogContext& p, int index) {
  return ListEntry(p, p.lists.target_list, index, "FUNCTION GetTargetListCall").call.str();
}

void SetTargetListCall(LogContext& p, int index, std::string_view call) {
  p.lists.target_list_ranges.clear();
  ListEntry(p, p.lists.target_list, index, "PROCEDURE SetTargetListCall")
      .call.Set(CutCall(call));
}

int16_t GetTargetListMinute(LogContext& p, int index) {
  return ListEntry(p, p.lists.target_list, index, "FUNCTION GetTargetListMinute").minute;
}

}  // namespace zelk
