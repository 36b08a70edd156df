/*
 * Supplies the fixed texts and directory names of a contest directory as plain values and leaves
 * the writing to the caller.
 */
#include "contest_files.h"

#include "cabrillo.h"

namespace zelksim {

std::vector<std::pair<std::string, std::string>> ReferenceFileTexts() {
  // Takes the date by value, so the constant stays as it is while the copy turns from 2006-07-08
  // into 2006/07/08.
  auto slashed = [](std::string date) {
    for (char& c : date) c = c == '-' ? '/' : c;
    return date;
  };
  // Both spellings of a day carry the same number, so logs with slash dates match too. The leading
  // std::string makes each + join text instead of adding pointers.
  std::string dates = std::string(kFirstDay) + " = 0\r\n" + kSecondDay + " = 1\r\n" +
                      slashed(kFirstDay) + " = 0\r\n" + slashed(kSecondDay) + " = 1\r\n";
  return {
      {"DATEFILE", dates},
      {"TITLE.DAT", "2006 IARU HF World Championship - Log Check Report\r\n"},
      {"INTRO.DAT",
       "Thank you for your log.  This report lists what the log check found:\r\n"
       "duplicate QSOs, busted calls, wrong exchanges and QSOs that are not\r\n"
       "in the other station's log.  Busted calls and QSOs not in the other\r\n"
       "log cost the QSO points of one more QSO.\r\n"},
      {"ZELK.DBA", ""},  // the call database, built by the checker
      {"BADCALLS.DAT", ""},
      {"UNSTABLE.DAT", ""},
      {"DUPEXCPT.DAT", ""},
      {"IGNORECC.DAT", ""},
      {"ZEROPT.DAT", ""},
  };
}

std::vector<std::string> ContestSubdirectories() {
  return {"logs", "bwr", "brc", "rpt", "receipt"};
}

}  // namespace zelksim
