// How far the searches of the checks, and of the commands above them, look
// around a minute, and from how many entries on they search a list rather
// than read it whole.
#pragma once

namespace zelk {

// Cross check: minutes either side of a QSO's time that the other log is searched.
inline constexpr int kCrossCheckWindow = 10;
// Cross check: minutes off, at most, for a lone similar call to be a bust of the own call.
inline constexpr int kBustWindow = 5;
// Cross check: entries below which the other log is searched whole.
inline constexpr int kCrossCheckWholeBelow = 20;
// Cross check: minutes either side of a QSO found not in log that the other
// log is looked at again for the own call busted, and the edits at most that
// make a call not in the database a bust of the own call.
inline constexpr int kPartnerBustWindow = 10;
inline constexpr int kPartnerBustEdits = 2;

// Jump search: entries a range holds at least (when the list holds as many).
inline constexpr int kLeastRangeEntries = 11;
// Jump search: entries a shorter range is widened by on each side.
inline constexpr int kRangeWidening = 5;
// Jump search: single steps tried, at most, before the search gives up.
inline constexpr int kMaxSingleSteps = 5;

// Who worked: minutes either side of the time that the binary logs are searched.
inline constexpr int kWhoWorkedWindow = 15;
// Who worked: QSOs up to which a log is too short to be searched.
inline constexpr int kWhoWorkedShortLog = 25;
// Worked near time: minutes either side of the time that the TargetList is searched.
inline constexpr int kNearTimeWindow = 5;
// Worked near time: entries up to which the TargetList is searched whole.
inline constexpr int kNearTimeWholeUpTo = 20;

// Possible calls: minutes either side of the unique's time a reverse log's QSO shows activity.
inline constexpr int kReverseLogActiveWindow = 10;
// Possible calls: entries below which a reverse log is searched whole.
inline constexpr int kReverseLogWholeBelow = 20;

// Review screen: minutes either side of the unique's time of the entries shown.
inline constexpr int kReviewWindow = 15;
// Review screen: entries below which the list is shown whole; off its ends, this many are.
inline constexpr int kReviewWholeBelow = 20;

// Clock estimate: minutes either side of a QSO's time that its match is looked for.
inline constexpr int kClockMatchWindow = 90;

}  // namespace zelk
