// The lines of the report's four check sections (dupe, call sign, exchange
// and cross check): each QSO's line as the check judges it, and each
// section's closing summary from its counts.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "text/bands.h"

namespace zelk {

// "Q1AAA is a dupe on 20CW at line # 12" (`line` counts from 1).
std::string DupeLine(std::string_view call, BandType band, ModeType mode, int line);
// Without dupes the sentence follows the heading directly; with dupes an
// empty line parts it from the dupe lines.
void WriteDupeSummary(TextBuffer& report, int dupes);

// The call sign check's lines, each led by the band, mode and call.
std::string UniqueQSOLine(BandType band, ModeType mode, std::string_view call,
                          int32_t frequency, int32_t minute);
std::string UniqueCountedAsDupeLine(BandType band, ModeType mode, std::string_view call);
std::string BustedCallLine(BandType band, ModeType mode, std::string_view call,
                           std::string_view correct_call);
std::string WrongCountryLine(BandType band, ModeType mode, std::string_view call,
                             std::string_view correct_country);

struct CallsignCheckCounts {
  int not_in_database = 0;
  int judged_incorrect = 0;  // busted calls and wrong countries
  int uniques = 0;
};
void WriteCallsignSummary(TextBuffer& report, const CallsignCheckCounts& c, int qso_count);

// "20CW  Q1AAA : 28 should be 27": the zone or society received and the one
// the database holds for the root call.
std::string ExchangeErrorLine(BandType band, ModeType mode, std::string_view root,
                              std::string_view received, std::string_view expected);

struct ExchangeCheckCounts {
  int errors = 0;
  int eligible = 0;  // valid when the check reached them
  int checked = 0;   // of those, not on the unstable-call list
};
void WriteExchangeSummary(TextBuffer& report, const ExchangeCheckCounts& c);

// "20CW  Q1AAA QSO not found in log."
std::string NotInLogLine(BandType band, ModeType mode, std::string_view call);

struct CrossCheckCounts {
  int considered = 0;        // valid QSOs whose call is not exempt
  int cross_checked = 0;     // of those, the ones whose other log was there
  int not_in_log = 0;
  int bad_cross_checks = 0;  // QSOs the cross check removed
  int credited = 0;          // found where the other station busted the own call
};
// The summary; the credited line only when a QSO was credited so.
void WriteCrossCheckSummary(TextBuffer& report, const CrossCheckCounts& n);

}  // namespace zelk
