// Loading a binary or reverse log into one of the three QSO lists.
#pragma once

#include <string_view>

namespace zelk {

struct LogContext;

// Loaders; the call (cut to 12 characters) names the file. Each returns true
// when the list now holds at least one entry.
//
// QSOList and SearchList: when BWR\CALL.BWR is missing or older than its
// Cabrillo log the log is converted first; false (list unchanged) when that
// fails or the binary log is still not current.
bool LoadLogIntoQSOArray(LogContext& p, std::string_view call);
bool LoadLogIntoSearchArray(LogContext& p, std::string_view call);
// TargetList: false (list unchanged) when the binary log is not current; no
// conversion. A count above 32000 is a fatal stop
// (CALL + " has too many calls for target list!!").
bool LoadLogIntoTargetArray(LogContext& p, std::string_view call);
// A reverse log brc\CALL.brc into the TargetList; a missing file is an
// IoFailure.
bool LoadBRCLogIntoTargetArray(LogContext& p, std::string_view call);

}  // namespace zelk
