/*
 * Draws the review of one unique and turns the operator's keys into a decision. Each turn of the
 * loop draws the calls, loads the highlighted call's QSOs into the TargetList, picks the stretch
 * to show and draws it, then reads a key. The TargetList is shared state: it must be loaded before
 * the stretch is chosen and must not change until it is drawn. The decision is left in the status
 * of the call, while the return value only tells whether to stop.
 */
#include "commands/bust_review/review_screen.h"

#include <algorithm>

#include "checks/search_windows.h"
#include "checks/target_search.h"
#include "console/dialogue.h"
#include "logs/reverse_log.h"
#include "text/number_format.h"

namespace zelk {
namespace {

constexpr int kUniqueRow = 3;
constexpr int kCallsRow = 5;
constexpr int kListRow = 7;
constexpr int kSecondColumnFromRow = 44;  // the first column ends at row 43
constexpr int kSecondColumn = 40;
constexpr int kKeysRow = 45;

// The first column holds 37 entries, so at most 73 leaves 36 for the second, which then ends at
// row 42.
constexpr int kTooManyShown = 74;

// The second value read after a 0 for an arrow key. As plain keys the same numbers are K and M, so
// they count only after that 0.
constexpr int kLeftArrow = 75;
constexpr int kRightArrow = 77;

void DrawUnique(Screen& s, const UniqueLine& unique, size_t count) {
  s.SetColour(kYellow);
  s.GotoXY(1, kUniqueRow);
  s.Write("Unique = " + unique.call);
  s.GotoXY(20, kUniqueRow);
  s.Write(std::string(BandName(unique.band)) + std::string(ModeName(unique.mode)));
  s.GotoXY(28, kUniqueRow);
  s.Write("Time = " + std::to_string(unique.minute));
  s.GotoXY(40, kUniqueRow);
  s.Write("Freq = " + std::to_string(unique.frequency));
  s.GotoXY(55, kUniqueRow);
  s.Write("# possible calls = " + std::to_string(count));
  s.SetColour(kCyan);
  s.GotoXY(1, kKeysRow);
  s.Write("ESCAPE to stop    Arrows move cursor   ENTER to select call  SPACE to skip");
}

// One line, cut where the screen ends.
void DrawPossibleCalls(Screen& s, const std::vector<PossibleCall>& calls, size_t highlighted) {
  s.GotoXY(1, kCallsRow);
  s.ClearToEndOfLine();
  for (size_t i = 0; i < calls.size(); ++i) {
    // The columns left, counting the current one: at the last column room is 1, and one character
    // is still written.
    const int room = Screen::kWidth + 1 - s.Column();
    if (room <= 0) break;
    const std::string text =
        i == highlighted ? "<" + calls[i].call + ">" : " " + calls[i].call + " ";
    s.SetBlink(calls[i].status == PossibleStatus::HaveLogWithQSO);
    s.SetColour(StatusColour(calls[i].status));
    s.Write(std::string_view(text).substr(0, size_t(room)));
  }
  s.SetBlink(false);
}

// Puts the highlighted call's QSOs into the TargetList (none for a status
// that has no list). A call without log or reverse log gets its reverse log
// made now.
void LoadHighlightedList(Session& p, std::vector<PossibleCall>& calls, size_t highlighted,
                         const UniqueLine& unique, int& last_row) {
  PossibleCall& x = calls[highlighted];
  Screen& s = p.console.screen();
  switch (x.status) {
    case PossibleStatus::NoLogNoReverseLog:
      s.SetColour(kCyan);
      s.GotoXY(1, kListRow);
      s.Write("Please stand-by - I must generate this reverse log...");
      // With an empty list to follow, last_row would still be 6 and the stand-by line would stay;
      // raised to 7, it makes DrawEntries clear that row.
      last_row = std::max(last_row, kListRow);  // cleared like a list line
      CreateReverseLog(p, x.call, true);
      // Judging the new reverse log leaves it loaded.
      x.status = ActiveInReverseLog(p, x.call, unique.band, unique.mode, unique.minute)
                     ? PossibleStatus::ReverseLogActive
                     : PossibleStatus::ReverseLogQuiet;
      // The status has just changed, and with it the colour of the call.
      DrawPossibleCalls(s, calls, highlighted);
      // Drops one key waiting after the delay, so that an Enter pressed meanwhile does not choose
      // the call.
      if (p.console.keyboard().KeyWaiting()) p.console.keyboard().ReadKey();
      break;
    case PossibleStatus::ReverseLogQuiet:
    case PossibleStatus::ReverseLogActive:
      LoadPossibleCallReverseLog(p, x.call);
      break;
    case PossibleStatus::HaveLog:
    case PossibleStatus::HaveLogWithQSO:
      LoadPossibleCallLog(p, x.call);
      break;
    default:
      // Without this the list of the call highlighted before would be shown as this call's.
      p.lists.target_list_count = 0;
  }
}

std::string EntryLine(const QSORecord& e) {
  return std::string(BandName(e.band)) + std::string(ModeName(e.mode)) + " " +
         FormatInt(e.minute, 4) + " " + FormatInt(e.frequency, 8) + "  " + e.call.str();
}

// Writes the entries from row 7; `last_row` is the last row the list uses.
void DrawEntries(Session& p, ShownEntries shown, std::string_view full_call, int& last_row) {
  Screen& s = p.console.screen();
  int row = kListRow, column = 1;
  for (int i = shown.first; i < shown.end; ++i) {
    // The switch happens once: entry 38 goes to row 7 of the second column, and the limit of 73
    // keeps that column on the screen.
    if (row == kSecondColumnFromRow && column == 1) {
      row = kListRow;
      column = kSecondColumn;
    }
    const QSORecord& e = p.lists.target_list[size_t(i)];
    s.GotoXY(column, row);
    // In the first column this also wipes what an earlier list left in the second. The second
    // column is written afterwards, so its new entries are not lost.
    s.ClearToEndOfLine();
    s.SetColour(e.call == full_call ? kRed : kCyan);
    s.Write(EntryLine(e));
    ++row;
  }
  // The first column was full, so rows 7 to 43 have all been rewritten and no old line is left to
  // clear.
  if (column != 1) {
    last_row = kSecondColumnFromRow - 1;
    return;
  }
  // Clears what a longer list left below. After a list down to row 43, one of 3 entries clears
  // rows 10 to 43 and sets last_row to 9.
  for (int r = row; r <= last_row; ++r) {
    s.GotoXY(1, r);
    s.ClearToEndOfLine();
  }
  last_row = row - 1;
}

}  // namespace

int StatusColour(PossibleStatus status) {
  switch (status) {
    case PossibleStatus::NoLogNoReverseLog:
    case PossibleStatus::ReverseLogQuiet:
      return kWhite;
    case PossibleStatus::ReverseLogActive:
      return kRed;
    case PossibleStatus::HaveLog:
    case PossibleStatus::HaveLogWithQSO:
      return kGreen;
    default:  // not classified; a Chosen call is never drawn (the screen returns)
      return kLightGrey;
  }
}

ShownEntries ChooseShownEntries(Session& p, std::string_view call, int minute) {
  const std::span<const QSORecord> list = LoadedTargetList(p);
  const int n = int(list.size());
  // An empty list leaves here as {0, 0}, so front() and back() below have an entry to look at.
  if (n < kReviewWholeBelow) return {0, n};
  if (minute < list.front().minute) return {0, kReviewWholeBelow};
  if (minute > list.back().minute) return {n - kReviewWholeBelow, n};
  const AddressRange range = DetermineAddressRangeInTargetList(p, call, minute, kReviewWindow);
  ShownEntries shown{range.first_address, range.second_address};
  // Drops one entry at each end per turn, which keeps the middle of the range: 74 entries become
  // 72, 101 become 73 after 14 turns.
  while (shown.end - shown.first >= kTooManyShown) {
    --shown.end;
    ++shown.first;
  }
  return shown;
}

bool ReviewUniqueScreen(Session& p, std::vector<PossibleCall>& calls,
                        const UniqueLine& unique, std::string_view full_call) {
  // The highlight needs a call to stand on, and the arrows divide by the number of calls. No calls
  // counts as a skip.
  if (calls.empty()) return false;
  Screen& s = p.console.screen();
  Keyboard& keys = p.console.keyboard();
  s.ClearScreen();
  s.SetColour(kYellow);
  WriteCentred(p.console, "You are checking " + std::string(full_call));
  DrawUnique(s, unique, calls.size());
  size_t highlighted = 0;
  int last_row = kListRow - 1;
  for (;;) {
    DrawPossibleCalls(s, calls, highlighted);
    LoadHighlightedList(p, calls, highlighted, unique, last_row);
    DrawEntries(p, ChooseShownEntries(p, calls[highlighted].call, unique.minute), full_call,
                last_row);
    const int key = keys.ReadKey();
    if (key == 0) {
      const int code = keys.ReadKey();
      // The size is added before 1 is taken off because the index is unsigned: from 0 of 3 calls,
      // (0 + 3 - 1) % 3 gives 2.
      if (code == kLeftArrow) highlighted = (highlighted + calls.size() - 1) % calls.size();
      if (code == kRightArrow) highlighted = (highlighted + 1) % calls.size();
      continue;
    }
    if (key == kEscape) return true;
    if (key == ' ') return false;
    if (key == kEnter) {
      // The caller learns of the choice from this status; the return value is the same as for a
      // skip.
      calls[highlighted].status = PossibleStatus::Chosen;
      return false;
    }
  }
}

}  // namespace zelk
