// The texts of the Log Check Report that its readers look for, each held
// once: the writers put them into the report and the readers recognise the
// lines by them. Each comment shows the line the text stands in.
#pragma once

#include <string_view>

namespace zelk {

// The section headings, each on a line of its own and underlined.
inline constexpr std::string_view kDupeCheckHeading = "DUPE CHECK RESULTS";
inline constexpr std::string_view kCallsignCheckHeading = "CALLSIGN CHECK RESULTS";
inline constexpr std::string_view kExchangeCheckHeading = "EXCHANGE CHECK RESULTS";
inline constexpr std::string_view kCrossCheckHeading = "CROSS CHECK RESULTS";
inline constexpr std::string_view kMultiplierHeading = "MULTIPLIER CALCULATION";
inline constexpr std::string_view kBustsFoundHeading = "BUSTS FOUND IN OTHER LOGS";
// Two headings are known by their first words: "CROSS CHECK" (utility L)
// and "BUSTS FOUND" (a report that has the section already).
inline constexpr std::string_view kCrossCheck = kCrossCheckHeading.substr(0, 11);
inline constexpr std::string_view kBustsFound = kBustsFoundHeading.substr(0, 11);

// The busts-found section's count line, "Number of busts found in other
// logs = 5 (2.5%)" (reports written before have "Number busts found in
// other logs = "; no reader looks for either).
inline constexpr std::string_view kBustsFoundCount = "Number of busts found in other logs = ";

// The header: "Your full callsign is = K1ABC/P", then the own exchange:
// "Your sent HQ multiplier was DARC" and "For scoring purposes, we will
// count you in ITU Zone 28", or "Your ITU zone was 8".
inline constexpr std::string_view kFullCallsign = "full callsign";
inline constexpr std::string_view kSentSociety = "Your sent HQ multiplier was ";
inline constexpr std::string_view kScoringZone = "For scoring purposes, we will count you in ITU Zone ";
inline constexpr std::string_view kSentZone = "Your ITU zone was ";

// The call sign check's lines, each after the QSO's band, mode and call:
// "20CW  Q1AAA is unique.  Freq = 14025  Time = 1234" (or "... is unique
// and will be counted as a dupe."), followed by
// "Possible calls : Q1AAB Q1ABA";
inline constexpr std::string_view kIsUnique = "is unique";
inline constexpr std::string_view kPossibleCalls = "Possible calls";
inline constexpr std::string_view kCallListMark = ": ";
// "20CW  Q1AAA is a busted call.  The correct call is Q1AAB.";
inline constexpr std::string_view kIsABustedCall = "is a busted call";
// "20CW  Q1AAA is logged in the wrong country.  The correct country is K."
inline constexpr std::string_view kWrongCountry = "wrong country";
inline constexpr std::string_view kCorrect = "correct";

// The dupe check's "Q1AAA is a dupe on 20CW at line # 12".
inline constexpr std::string_view kIsADupe = " is a dupe";

// The exchange check's "20CW  Q1AAA : 28 should be 27".
inline constexpr std::string_view kShouldBe = "should be ";

// The cross check's "20CW  Q1AAA QSO not found in log." and its summary
// "95.0% of your remaining good QSOs were cross checked."
inline constexpr std::string_view kNotFound = "not found";
inline constexpr std::string_view kWereCross = "were cross";

// The score section: the multiplier lines "160 Meters Zones (3 mults): 5 8 14"
// and "20 Meters Societies (2 mults): DARC ARRL", the score table after its
// header "BAND/MODE   RAW  ..." up to its "  TOTAL  ..." row, and the
// closing block's "   Claimed score = 1500" (when the receipt gave one),
// "     Final score = 1234", "      Error rate = 2.5% ...",
// "   CW QSO Points = 600 ...", "Phone QSO Points = 400 ..." and
// "      Valid QSOs = 250"; each figure stands after kFigureMark.
inline constexpr std::string_view kMeters = " Meters";
inline constexpr std::string_view kZones = "Zones";
inline constexpr std::string_view kSocieties = "Societies";
inline constexpr std::string_view kMults = " mults";
inline constexpr std::string_view kScoreTableHeader = "BAND/MODE";
inline constexpr std::string_view kTotalRow = "TOTAL";
inline constexpr std::string_view kClaimedScore = "Claimed score";
inline constexpr std::string_view kFinalScore = "Final score";
inline constexpr std::string_view kErrorRate = "Error rate";
inline constexpr std::string_view kCWQSOPoints = "CW QSO Points";
inline constexpr std::string_view kPhoneQSOPoints = "Phone QSO Points";
inline constexpr std::string_view kValidQSOs = "Valid QSOs";
inline constexpr std::string_view kFigureMark = " = ";

// Texts no writer of today puts into a report, which the readers still
// look for: C's "Total QSO Points = ", and the busts-found section's
// "QSO #" and "Calls with same ".
inline constexpr std::string_view kTotalQSOPoints = "Total QSO Points";
inline constexpr std::string_view kQSONumber = "QSO #";
inline constexpr std::string_view kCallsWithSame = "Calls with same ";

}  // namespace zelk
