/*
 * Builds the wording of the report's check sections in two shapes: functions that return one QSO's
 * line as a string, and functions that append a closing summary to the caller's TextBuffer. The
 * marking phrases come from the constants in report_texts, so readers that search for the same
 * constants, as IsUniqueLine does with kIsUnique, find the lines made here. Nothing is kept
 * between calls: the caller brings the finished counts, which choose between the wordings for
 * none, one and several.
 */
#include "report/check_sections.h"

#include "report/report_texts.h"
#include "report/section_percentage.h"
#include "text/number_format.h"

namespace zelk {
namespace {

// "20CW  Q1AAA": the band and mode names as they stand, then the call.
std::string QSOPrefix(BandType band, ModeType mode, std::string_view call) {
  // A single blank is added before the call; further padding in the line has to come from the
  // names themselves.
  std::string prefix(BandName(band));
  prefix.append(ModeName(mode)).append(" ").append(call);
  return prefix;
}

}  // namespace

// Starts with the call instead of the band and mode, so it does not go through QSOPrefix like the
// other QSO lines.
std::string DupeLine(std::string_view call, BandType band, ModeType mode, int line) {
  return std::string(call) + std::string(kIsADupe) + " on " + std::string(BandName(band)) +
         std::string(ModeName(mode)) + " at line # " + std::to_string(line);
}

void WriteDupeSummary(TextBuffer& report, int dupes) {
  if (dupes == 0) {
    report.Line("There were no dupes found in your log.");
  } else {
    report.Line();
    // Write leaves the line open, so the count sentence and the text of the next Line call share
    // one line; the two blanks leading that text part the sentences.
    if (dupes == 1)
      report.Write("There was one dupe found.");
    else
      report.Write("There were " + std::to_string(dupes) + " dupes found.");
    report.Line("  You might have marked these dupes.  For electronic");
    report.Line("logs, all dupes (marked or unmarked) are treated the same with no penalties.");
  }
  report.Line();
}

// ReadUniqueLine reads this back by position: the second word is the call, the number after the
// first "=" the frequency and the one after the second "=" the minute. Keep that order and add no
// other "=" before them.
std::string UniqueQSOLine(BandType band, ModeType mode, std::string_view call,
                          int32_t frequency, int32_t minute) {
  return QSOPrefix(band, mode, call) + " " + std::string(kIsUnique) +
         ".  Freq = " + std::to_string(frequency) + "  Time = " + std::to_string(minute);
}

// Carries kIsUnique like UniqueQSOLine, so IsUniqueLine accepts it and ReadCheckedFigures counts
// it among the uniques, but it holds no frequency or time.
std::string UniqueCountedAsDupeLine(BandType band, ModeType mode, std::string_view call) {
  return QSOPrefix(band, mode, call) + " " + std::string(kIsUnique) +
         " and will be counted as a dupe.";
}

// The closing full stop follows the correct call without a blank, so code that splits the line at
// blanks gets the two together.
std::string BustedCallLine(BandType band, ModeType mode, std::string_view call,
                           std::string_view correct_call) {
  return QSOPrefix(band, mode, call) + " " + std::string(kIsABustedCall) + ".  The " +
         std::string(kCorrect) + " call is " + std::string(correct_call) + ".";
}

std::string WrongCountryLine(BandType band, ModeType mode, std::string_view call,
                             std::string_view correct_country) {
  return QSOPrefix(band, mode, call) + " is logged in the " + std::string(kWrongCountry) +
         ".  The " + std::string(kCorrect) + " country is " + std::string(correct_country) +
         ".";
}

void WriteCallsignSummary(TextBuffer& report, const CallsignCheckCounts& c, int qso_count) {
  if (c.not_in_database == 0) {
    report.Line(
        "Congratulations - all of the callsigns you worked were judged to be "
        "correct.");
  } else {
    report.Line("You had " + std::to_string(c.not_in_database) +
                " calls in your log which were not found in the database of "
                "good");
    report.Write("callsigns.  ");
    // not_in_database is not 0 here, so equal counts mean that some calls were judged incorrect
    // and this test cannot clash with the next. With 5 calls not found, 5 judged incorrect give
    // "All of these", 0 give "None of these" and 2 give "2 of them".
    if (c.not_in_database == c.judged_incorrect) {
      report.Line("All of these were judged to be busted calls and will be removed")
          .Line("from your score - along with an additional penalty of one QSO per busted")
          .Line("callsign.");
    } else if (c.judged_incorrect == 0) {
      report.Line("None of these were judged to be incorrect.");
    } else {
      report.Line(std::to_string(c.judged_incorrect) +
                  " of them have been judged to be incorrect.  These will be")
          .Line("removed from your score - along with an additional penalty of one QSO per")
          .Line("busted callsign.");
    }
  }
  // Written in every case, also after the congratulation. 5 uniques among 200 QSOs are 2.5
  // percent.
  report.Line("Unique percentage = " + FormatReal(PercentOf(c.uniques, qso_count), 4, 1));
  report.Line();
}

// No blank is added between kShouldBe and the expected value, so the constant must bring its own.
std::string ExchangeErrorLine(BandType band, ModeType mode, std::string_view root,
                              std::string_view received, std::string_view expected) {
  return QSOPrefix(band, mode, root) + " : " + std::string(received) + " " +
         std::string(kShouldBe) + std::string(expected);
}

void WriteExchangeSummary(TextBuffer& report, const ExchangeCheckCounts& c) {
  report.Line();
  // The share is taken of the eligible QSOs, not of the whole log: 150 checked of 200 eligible are
  // 75.0 percent.
  report.Line(FormatReal(PercentOf(c.checked, c.eligible), 4, 1) +
              "% of your non dupe QSOs had their exchanges checked.");
  report.Line();
  if (c.errors == 0) {
    report.Line("Your ITU Zones and Societies are all correct.  Congratulations!!");
  } else if (c.errors == 1) {
    report.Line("There was only one exchange error found.  This QSO will be removed from your")
        .Line("score with no penalty.");
  } else {
    report.Line("There were " + std::to_string(c.errors) +
                " exchange errors found.  These QSOs will be removed from your")
        .Line("score with no penalties.");
  }
  report.Line();
}

std::string NotInLogLine(BandType band, ModeType mode, std::string_view call) {
  return QSOPrefix(band, mode, call) + " QSO " + std::string(kNotFound) + " in log.";
}

void WriteCrossCheckSummary(TextBuffer& report, const CrossCheckCounts& n) {
  // With nothing considered the share is 0.0 instead of a division by zero. The casts come before
  // the division because whole numbers would cut 45 / 60 to 0 where 75.0 percent is wanted.
  const double percent =
      n.considered == 0 ? 0.0 : double(n.cross_checked) / double(n.considered) * 100;
  report.Line();
  report.Line(FormatReal(percent, 4, 1) + "% of your remaining good QSOs " +
              std::string(kWereCross) + " checked.");
  report.Line();
  // The three counts are judged independently. This one gets a sentence even at 0, while
  // not_in_log and credited add nothing at 0.
  if (n.bad_cross_checks == 0)
    report.Line("There were no cross check errors found - congratulations!");
  else if (n.bad_cross_checks == 1)
    report.Line("There was one bad cross check QSO removed.");
  else
    report.Line("There were " + std::to_string(n.bad_cross_checks) +
                " bad cross check QSOs removed.");
  if (n.not_in_log == 1)
    report.Line("You had one not-in-log.  There will be a penalty of one QSO for this.");
  else if (n.not_in_log > 1)
    report.Line("You had " + std::to_string(n.not_in_log) + " NILs.  A penalty of " +
                std::to_string(n.not_in_log) + " QSOs will be assessed.");
  if (n.credited == 1)
    report.Line("One QSO was credited where the other station busted your call.");
  else if (n.credited > 1)
    report.Line("There were " + std::to_string(n.credited) +
                " QSOs credited where the other station busted your call.");
  report.Line();
}

}  // namespace zelk
