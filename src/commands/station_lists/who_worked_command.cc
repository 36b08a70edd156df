/*
 * Asks for a call, a minute, a band and a mode, one after the other, and lists the QSOs that
 * WhoWorkedThisStation finds for them. Small helpers turn the typed text into values and give an
 * empty optional for an answer that is not offered. The command then returns at once without a
 * search; only a mistyped minute is asked for again.
 */
#include "checks/search_windows.h"
#include "checks/who_worked.h"
#include "commands/shell/command_dialogue.h"
#include "commands/station_lists/station_list_commands.h"
#include "console/dialogue.h"
#include "text/callsign.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kTimeLimit = 12;

// The minute typed as a whole number (leading blanks and a sign allowed);
// anything else asks again, so no search runs at a minute nobody asked for.
// An empty answer leaves the command.
std::optional<int32_t> AskMinute(Console& c) {
  for (;;) {
    const std::string text(Cut(AskLine(c, "Enter time (# of minutes into contest) : "), kTimeLimit));
    if (text.empty()) return std::nullopt;
    if (auto minute = ParseTypedInteger(text, false)) return minute;
  }
}

// Needs an exact match: "20" gives Band20, while "160m" or an empty line gives no band and so ends
// the command.
std::optional<BandType> BandOfAnswer(std::string_view text) {
  static constexpr std::pair<std::string_view, BandType> kBands[] = {
      {"160", BandType::Band160}, {"80", BandType::Band80}, {"40", BandType::Band40},
      {"20", BandType::Band20},   {"15", BandType::Band15}, {"10", BandType::Band10}};
  for (const auto& [name, band] : kBands)
    if (text == name) return band;
  return std::nullopt;
}

// Case counts here, so the caller passes upper-case text: a typed "cw" arrives as "CW".
std::optional<ModeType> ModeOfAnswer(std::string_view text) {
  if (text == "CW") return ModeType::CW;
  if (text == "SSB") return ModeType::Phone;
  return std::nullopt;
}

}  // namespace

void TestWhoWorkedHim(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  const std::string window = "show you what QSOs appear in the logs for that station in a +/- " +
                             std::to_string(kWhoWorkedWindow) + " minute";
  ShowTitleAndText(c, "TEST WHO WORKED HIM PROCEDURE",
                   {"You will be asked to enter a call, time, band and mode.  This routine will",
                    window,
                    "window around that time.  This is a useful routine for helping match up",
                    "possible calls to a specific unique QSO.", ""});
  if (!AskOkayToProceed(c)) return;
  const std::string call(CutCall(UpperCase(AskLine(c, "Enter callsign to look for : "))));
  if (call.empty()) return;
  const std::optional<int32_t> minute = AskMinute(c);
  if (!minute) return;
  const std::optional<BandType> band =
      BandOfAnswer(AskLine(c, "Enter band (160, 80, 40, 20, 15 or 10) : "));
  if (!band) return;
  const std::optional<ModeType> mode = ModeOfAnswer(UpperCase(AskLine(c, "Enter mode (CW or SSB) : ")));
  if (!mode) return;
  // The returns above make sure that all three optionals hold a value here.
  const std::vector<WorkedListEntry> found = WhoWorkedThisStation(p, call, *band, *mode, *minute);
  s.WriteLine("Number of QSOs found = " + std::to_string(found.size()));
  // PressAnyKey puts a blank line before its own text, so an empty result needs none here.
  if (!found.empty()) s.NewLine();
  // Minute 84 on 14084 in the log of W1AW gives "  84    14084  W1AW".
  for (const WorkedListEntry& entry : found)
    s.WriteLine(FormatInt(entry.qso_minute, 4) + " " + FormatInt(entry.qso_frequency, 8) + "  " +
                entry.log_name);
  PressAnyKey(c);
}

}  // namespace zelk
