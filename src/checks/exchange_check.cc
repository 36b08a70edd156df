#include "checks/exchange_check.h"


#include "checks/bad_calls.h"
#include "checks/program.h"
#include "checks/root_lookups.h"
#include "platform/text_file.h"
#include "reference/itu_zone.h"
#include "report/check_sections.h"
#include "report/report_texts.h"
#include "report/section_heading.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// What an exchange line says a number that names no zone should be.
constexpr std::string_view kZoneRange = "1 to 90";

const DatabaseEntry* FirstEntry(const Program& p, const std::string& root) {
  const std::vector<uint32_t>& entries = DatabaseEntriesWithCall(p.reference.database, root);
  return entries.empty() ? nullptr : &p.reference.database.entries[entries.front()];
}

// FirstEntry of the root call of the QSO at `position` of the QSOList, from
// the work made ahead for it when there is some; `root` gives the root call
// otherwise.
template <class Root>
const DatabaseEntry* EntryOfQSO(const Program& p, int position, const Root& root) {
  const PreparedQSO* prepared = PreparedAt(p, position);
  if (!prepared) return FirstEntry(p, root());
  if (!prepared->entry_as_written) return nullptr;
  return &p.reference.database.entries[size_t(*prepared->entry_as_written)];
}

// A found entry can have zone -1 as well, when it holds a society, so callers tell the two cases
// apart by the found flag.
DatabaseExchange ExchangeOf(const DatabaseEntry* entry) {
  if (!entry) return {};
  return {true, entry->country, entry->zone, entry->exchange};
}

// ExchangeIsWrong for a call whose root call is `root`, whose first database
// entry is `entry` (null for none, or for a station the check does not
// judge). A number that names no ITU zone is wrong whatever the database
// holds; the line then shows the entry's exchange, or the zones where the
// database gives none.
bool ExchangeOfRootIsWrong(const DatabaseEntry* entry, std::string_view root, BandType band,
                           ModeType mode, int8_t received_zone,
                           std::string_view received_society, TextBuffer* report) {
  const bool impossible = IsImpossibleZone(received_zone, !received_society.empty());
  if (!impossible) {
    if (!entry) return false;
    if (entry->zone == -1 ? !received_society.empty() && received_society == entry->exchange
                          : received_society.empty() && received_zone == entry->zone)
      return false;
  }
  if (report) {
    const std::string received = received_society.empty() ? std::to_string(received_zone)
                                                          : std::string(received_society);
    const std::string expected = !entry                           ? std::string(kZoneRange)
                                 : entry->zone == -1              ? entry->exchange
                                 : IsITUZone(entry->zone)         ? std::to_string(entry->zone)
                                                                  : std::string(kZoneRange);
    report->Line(ExchangeErrorLine(band, mode, root, received, expected));
  }
  return true;
}

}  // namespace

bool ExchangeIsWrong(const Program& p, std::string_view call, BandType band,
                     ModeType mode, int8_t received_zone,
                     std::string_view received_society, TextBuffer* report) {
  const std::string root = RootCall(call);
  return ExchangeOfRootIsWrong(FirstEntry(p, root), root, band, mode, received_zone,
                               received_society, report);
}

DatabaseExchange LookUpExchange(const Program& p, std::string_view call) {
  return ExchangeOf(FirstEntry(p, RootCall(call)));
}

DatabaseExchange LookUpExchangeOfQSO(const Program& p, int position, std::string_view call) {
  // The root call is passed as a function so that it is worked out only when nothing was prepared
  // for this position.
  return ExchangeOf(EntryOfQSO(p, position, [call] { return RootCall(call); }));
}

void ExchangeCheck(Program& p, TextBuffer* report) {
  p.notices.CheckColour();
  p.notices.Line("Performing ITUZone / Society check against database...");
  if (report) WriteSectionHeading(*report, kExchangeCheckHeading);
  ExchangeCheckCounts counters;
  for (int i = 0; i < p.lists.qso_list_count; ++i) {
    const QSORecord qso = GetQSOListQSOListEntry(p, i);
    if (qso.status != QSOStatus::QSOValid) continue;
    ++counters.eligible;
    const std::string_view root = RootOfQSO(p, i, qso);  // a call table text
    const PreparedQSO* prepared = PreparedAt(p, i);
    const bool unstable =
        prepared && p.scratch.prepared->unstable_version == p.reference.unstable_calls.version
            ? prepared->unstable
            : HoldsUnstableCall(p.reference.unstable_calls, root);  // IsUnstableCall
    // An unstable station's exchange is not judged, but a number that names
    // no zone is wrong from anyone.
    if (unstable && !IsImpossibleZone(qso.received_zone, !qso.received_society.empty()))
      continue;
    const DatabaseEntry* entry =
        unstable ? nullptr : EntryOfQSO(p, i, [root] { return std::string(root); });
    if (ExchangeOfRootIsWrong(entry, root, qso.band, qso.mode, qso.received_zone,
                              qso.received_society, report)) {
      ++counters.errors;
      SetQSOListStatus(p, i, QSOStatus::QSOBadExchange);
    }
    ++counters.checked;
  }
  if (report) WriteExchangeSummary(*report, counters);
  p.notices.ClearProgress();
}

}  // namespace zelk
