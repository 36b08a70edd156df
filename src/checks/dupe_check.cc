/*
 * Finds the QSOs that repeat a station on the same band and mode, marks them and reports them.
 * Repeats are looked up in a set of keys, while the sheets only count calls, so that their limit
 * still holds. DupeCheck uses answers prepared ahead when they fit the list and otherwise walks
 * through the QSOs itself; both ways end in NoteDupe. FindDupes makes the same walk on numbers,
 * without a Program, and gives up where the check would have to turn to the operator.
 */
#include "checks/dupe_check.h"

#include "checks/program.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "report/check_sections.h"
#include "report/report_texts.h"
#include "report/section_heading.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kDupeCallLength = 8;

// Band and mode take one character each at the front, so no separator is needed before the dupe
// call.
std::string DupeSheetKey(std::string_view dupe_call, BandType band, ModeType mode) {
  std::string key;
  key += char(band);
  key += char(mode);
  key += dupe_call;
  return key;
}

}  // namespace

std::string DupeCall(std::string_view call) { return DupeCallOfRoot(RootCall(call)); }

// VK2ABCDEF and VK2ABCDEX both become VK2ABCDE and so count as the same station.
std::string DupeCallOfRoot(std::string_view root) {
  return UpperCase(root).substr(0, kDupeCallLength);
}

bool IsDupe(const DupeSheets& sheets, std::string_view call, BandType band,
            ModeType mode) {
  return sheets.stored.contains(DupeSheetKey(DupeCall(call), band, mode));
}

namespace {

enum class Stored { kYes, kNoBand, kNoMode, kOutOfSheets };

// Takes room for a call on the first sheet of its band and mode with room,
// or on a new sheet; says why not when it cannot. The caller stores the key.
Stored TakeRoom(std::vector<DupeSheet>& sheets, BandType add_band, ModeType add_mode) {
  if (add_band == BandType::NoBand) return Stored::kNoBand;
  if (add_mode == ModeType::NoMode) return Stored::kNoMode;
  // Sheets of one band and mode fill in order: the 250th call finds the first at 249 and opens a
  // second.
  for (DupeSheet& sheet : sheets) {
    if (sheet.sheet_band == add_band && sheet.sheet_mode == add_mode &&
        sheet.number_calls < kDupeSheetFull) {
      ++sheet.number_calls;
      return Stored::kYes;
    }
  }
  if (sheets.size() < size_t(kMaxDupeSheets)) {
    sheets.push_back({add_band, add_mode, 1});
    return Stored::kYes;
  }
  return Stored::kOutOfSheets;
}

// AddCallToDupeSheet with the call's DupeSheetKey worked out already.
bool AddKeyToDupeSheet(Program& p, DupeSheets& sheets, std::string_view call,
                       BandType add_band, ModeType add_mode, const std::string& key) {
  switch (TakeRoom(sheets.sheets, add_band, add_mode)) {
    case Stored::kYes:
      // The key is stored only once room is taken, so a call without a place is not taken for a
      // dupe later.
      sheets.stored.insert(key);
      return true;
    case Stored::kNoBand:
      // FatalStop does not come back (it ends in a ProgramExit), so this case does not run on into
      // the next.
      FatalStop(p, "AddCallToDupeSheet called with AddBand = NoBand.  " + std::string(call));
    case Stored::kNoMode:
      FatalStop(p, "AddCallToDupeSheet called with AddMode = NoMode.  " + std::string(call));
    case Stored::kOutOfSheets:
      break;
  }
  p.notices.Stop({.message = "It appears I am out of dupesheets!!", .wait_for_key = true});
  return false;
}

}  // namespace

bool AddCallToDupeSheet(Program& p, DupeSheets& sheets, std::string_view call,
                        BandType add_band, ModeType add_mode) {
  return AddKeyToDupeSheet(p, sheets, call, add_band, add_mode,
                           DupeSheetKey(DupeCall(call), add_band, add_mode));
}

void ClearDupeSheets(DupeSheets& sheets) {
  sheets.sheets.clear();
  sheets.stored.clear();
}

std::optional<std::vector<bool>> FindDupes(std::span<const QSORecord> qsos,
                                           std::span<const uint32_t> dupe_calls) {
  std::vector<DupeSheet> sheets;
  std::unordered_set<uint64_t> stored;
  std::vector<bool> dupes(qsos.size(), false);
  for (size_t i = 0; i < qsos.size(); ++i) {
    const QSORecord& q = qsos[i];
    // Band and mode fill the low two bytes and the call number the bits above, so each value must
    // fit its byte. Call number 5 with band value 2 and mode value 1 gives 5 * 65536 + 2 * 256 + 1
    // = 328193.
    const uint64_t key = uint64_t(dupe_calls[i]) << 16 | uint64_t(q.band) << 8 | uint64_t(q.mode);
    if (stored.contains(key))
      dupes[i] = true;
    else if (TakeRoom(sheets, q.band, q.mode) == Stored::kYes)
      stored.insert(key);
    else
      return std::nullopt;
  }
  return dupes;
}

namespace {

// The index `i` counts from 0, the line numbers in the report from 1.
void NoteDupe(Program& p, TextBuffer* report, int i, int& dupes) {
  ++dupes;
  const QSORecord& q = p.lists.qso_list[size_t(i)];
  if (report)
    report->Line(DupeLine(q.call.view(), q.band, q.mode, i + 1));
  SetQSOListStatus(p, i, QSOStatus::QSODupe);
}

}  // namespace

bool DupeCheck(Program& p, TextBuffer* report) {
  const int count = p.lists.qso_list_count;
  if (count < 2) return false;
  if (report) WriteSectionHeading(*report, kDupeCheckHeading);
  p.notices.CheckColour();
  p.notices.Line("Checking " + std::to_string(count) + " calls for dupes...");

  int dupes = 0;
  bool out_of_sheets = false;
  // Prepared answers are used only when there is one for each QSO; otherwise the walk below finds
  // the dupes. The result stays false on the prepared way, as no sheets are taken there.
  const PreparedLog* ahead = PreparedForQSOList(p);
  if (ahead && ahead->dupes && ahead->dupes->size() == size_t(count)) {
    for (int i = 0; i < count; ++i)
      if ((*ahead->dupes)[size_t(i)]) NoteDupe(p, report, i, dupes);
  } else {
    DupeSheets sheets;
    for (int i = 0; i < count; ++i) {
      const QSORecord q = GetQSOListQSOListEntry(p, i);
      const std::string key = DupeSheetKey(DupeCall(q.call), q.band, q.mode);
      // The lookup comes before room is taken, so a repeat uses no place on a sheet. A call that
      // finds no room does not end the loop: later QSOs are still checked, and each further one
      // without room asks for a key again.
      if (sheets.stored.contains(key))
        NoteDupe(p, report, i, dupes);
      else if (!AddKeyToDupeSheet(p, sheets, q.call, q.band, q.mode, key))
        out_of_sheets = true;
    }
  }
  if (report) WriteDupeSummary(*report, dupes);
  p.notices.CheckColour();
  return out_of_sheets;
}

}  // namespace zelk
