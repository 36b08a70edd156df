// Loading a binary or reverse log into one of the three QSO lists.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "logs/binary_log.h"

namespace zelk {

struct LogContext;
struct QSOLists;

// Loaders; the call (cut to 12 characters) names the file. Each returns true
// when the list now holds at least one entry.
//
// QSOList and SearchList: when BWR\CALL.BWR is missing or older than its
// Cabrillo log the log is converted first; false (list unchanged) when that
// fails or the binary log is still not current.
bool LoadLogIntoQSOArray(LogContext& p, std::string_view call);
// The files of that current binary log and of its Cabrillo log, the log
// converted first as told above (with the same messages); nullopt when that
// fails or the binary log is still not current.
std::optional<CurrentLogFiles> CurrentOrConvertedLog(LogContext& p, std::string_view call);
bool LoadLogIntoSearchArray(LogContext& p, std::string_view call);
// TargetList: false (list unchanged) when the binary log is not current; no
// conversion. A count above 32000 is a fatal stop
// (CALL + " has too many calls for target list!!").
bool LoadLogIntoTargetArray(LogContext& p, std::string_view call);
// The parsed log LoadLogIntoTargetArray would load (the same freshness
// test, messages and stops), without copying it into the list; null when
// the binary log is not current, `*missing` (when given) telling whether
// the look found none.
std::shared_ptr<const BinaryLog> CurrentTargetLog(LogContext& p, std::string_view call,
                                                  bool* missing = nullptr);
// Writes into the TargetList what loading each of `loads` in turn would
// leave there: the last one's count, category and entries, and beyond its
// count the entries of the earlier, longer ones that no later load
// overwrote. Nothing changes when `loads` is empty.
void FillTargetListAsLoaded(QSOLists& lists,
                            std::span<const std::shared_ptr<const BinaryLog>> loads);
// A reverse log brc\CALL.brc into the TargetList; a missing file is an
// IoFailure.
bool LoadBRCLogIntoTargetArray(LogContext& p, std::string_view call);

}  // namespace zelk
