// The dupe check: the first check over a loaded log. Every QSO that repeats
// a station already worked on the same band and mode is marked QSODupe, and
// the "DUPE CHECK RESULTS" section of the report lists them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "logs/qso_record.h"
#include "platform/text_file.h"
#include "text/bands.h"

namespace zelk {

struct Program;

inline constexpr int kMaxDupeSheets = 150;
// A sheet has room for 250 calls but counts as full at 249.
inline constexpr int kDupeSheetFull = 249;

// One sheet in use: the band and mode it holds calls for.
struct DupeSheet {
  BandType sheet_band = BandType::NoBand;
  ModeType sheet_mode = ModeType::NoMode;
  int16_t number_calls = 0;
};

// The sheets of one run of the check. Sheets are taken in order, so the
// ones in use are always sheets 0 to n - 1. The calls stored on them are
// kept in one set keyed by band, mode and dupe call: it answers exactly as
// a scan of the sheets' calls would, without the scan.
struct DupeSheets {
  std::vector<DupeSheet> sheets;            // in use, at most kMaxDupeSheets
  std::unordered_set<std::string> stored;   // DupeSheetKey of every stored call
};

// The dupe call: the RootCall of the call, upper-cased, cut to 8 characters.
std::string DupeCall(std::string_view call);
// The same for a call whose RootCall is `root`.
std::string DupeCallOfRoot(std::string_view root);

// True when the dupe call of `call` is stored on a sheet of that band and mode.
bool IsDupe(const DupeSheets& sheets, std::string_view call, BandType band,
            ModeType mode);

// Stores the dupe call for the band and mode, opening a further sheet when
// the band's last one is full. NoBand or NoMode is a fatal stop. With all
// sheets in use the operator is told ("It appears I am out of dupesheets!!")
// and the call is not stored; then the result is false.
bool AddCallToDupeSheet(Program& p, DupeSheets& sheets, std::string_view call,
                        BandType add_band, ModeType add_mode);

// Frees every sheet.
void ClearDupeSheets(DupeSheets& sheets);

// Marks the dupes of the QSOList and, unless `report` is null, writes the
// section into it. A log of fewer than 2 QSOs is left alone. True when
// the sheets ran out and the operator was asked for a key.
// Which QSOs are dupes, as the check finds them, from the QSOs alone, each
// QSO's DupeCall given as a number (the same number for the same text);
// none when the check would stop or wait (a QSO without band or mode, the
// sheets running out), so that it runs with its messages.
std::optional<std::vector<bool>> FindDupes(std::span<const QSORecord> qsos,
                                           std::span<const uint32_t> dupe_calls);

bool DupeCheck(Program& p, TextBuffer* report);

}  // namespace zelk
