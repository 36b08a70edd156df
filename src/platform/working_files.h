// Every file and subdirectory of the contest's working directory, by the name
// the program opens it with (names are matched without regard to case).
// Screen, report and problem-file lines that mention a file spell the name out
// as part of their text.
#pragma once

#include <string_view>

namespace zelk {

// Read at start-up (TITLE.DAT may also be created by the reports).
inline constexpr std::string_view kDateFile = "DATEFILE";
inline constexpr std::string_view kCountryFile = "CTY.DAT";
inline constexpr std::string_view kCallDatabaseFile = "ZELK.DBA";
inline constexpr std::string_view kBadCallFile = "BADCALLS.DAT";
inline constexpr std::string_view kUnstableCallFile = "UNSTABLE.DAT";
inline constexpr std::string_view kDupeExceptionFile = "DUPEXCPT.DAT";
inline constexpr std::string_view kIgnoreCrossCheckFile = "IGNORECC.DAT";
inline constexpr std::string_view kZeroPointFile = "ZEROPT.DAT";
inline constexpr std::string_view kSeenBeforeFile = "SEENB4.DAT";
inline constexpr std::string_view kTitleFile = "TITLE.DAT";
inline constexpr std::string_view kIntroFile = "INTRO.DAT";
inline constexpr std::string_view kRulesFile = "RULES.DAT";  // optional

// A list rewrite goes to REMOVE.TMP first; UNSTABLE.DAT's last version is kept.
inline constexpr std::string_view kRewriteFile = "REMOVE.TMP";
inline constexpr std::string_view kUnstableCallBackupFile = "UNSTABLE.OLD";

// The problem file: only ever appended to (command K may delete it).
inline constexpr std::string_view kProblemFile = "ZELKLOG.DAT";
// The logs whose last conversion stored no QSO, with what that conversion
// read: written whole at each change, deleted with ZELKLOG.DAT.
inline constexpr std::string_view kConversionRecordFile = "ZELKCONV.DAT";

// Written by the commands, each replacing its old file.
inline constexpr std::string_view kPointsTestFile = "TEST.TXT";  // in test mode
inline constexpr std::string_view kTwoNumbersFile = "2NUMBERS.TXT";
inline constexpr std::string_view kZoneCheckFile = "ZONECHK.TXT";
inline constexpr std::string_view kSoapboxFile = "SOAPBOX.TXT";
inline constexpr std::string_view kScoresFile = "SCORES.TXT";
inline constexpr std::string_view kQSOPointsSummaryFile = "QSOPTSUM.TXT";
inline constexpr std::string_view kClaimedScoresFile = "ZELKCLM.TXT";
inline constexpr std::string_view kCountryDistributionFile = "CTYDIST.TXT";
inline constexpr std::string_view kQSOsByHourFile = "QSOBYHR.TXT";

// The subdirectories, which must exist beforehand, and the logs in them.
inline constexpr std::string_view kCabrilloLogDirectory = "logs";  // CALL.log
inline constexpr std::string_view kBinaryLogDirectory = "bwr";     // CALL.BWR
inline constexpr std::string_view kReverseLogDirectory = "brc";    // CALL.BRC
inline constexpr std::string_view kReportDirectory = "rpt";        // CALL.RPT
inline constexpr std::string_view kReceiptDirectory = "receipt";   // CALL.txt
inline constexpr std::string_view kCabrilloLogPattern = "*.log";
inline constexpr std::string_view kBinaryLogPattern = "*.bwr";
inline constexpr std::string_view kReportPattern = "*.rpt";
inline constexpr std::string_view kReceiptPattern = "*.txt";

// Made only by the committee: when it exists, the report commands also write
// each log's verdict table CALL.csv there, and A the clock estimate.
inline constexpr std::string_view kVerdictDirectory = "verdicts";
inline constexpr std::string_view kClockFile = "verdicts/CLOCKS.csv";

}  // namespace zelk
