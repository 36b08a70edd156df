/*
 * Finds are queued as a position and a pointer, then copied into the notes by SettleFindings,
 * which must run before the notes are read.
 */
#include "checks/qso_findings.h"

namespace zelk {

void StartFindings(QSOFindings& findings, bool wanted, int qso_count) {
  findings.wanted = wanted;
  findings.qsos.assign(wanted ? size_t(qso_count) : 0, QSOFinding{});
  // Positions left from a longer log could lie past the end of the new notes.
  findings.found_at.clear();
}

QSOFinding* FindingOf(QSOFindings& findings, int index) {
  if (!findings.wanted || index < 0 || size_t(index) >= findings.qsos.size()) return nullptr;
  return &findings.qsos[size_t(index)];
}

void NoteFoundAt(QSOFindings& findings, int index, const QSORecord* entry) {
  // Only positions that have a note are queued, so SettleFindings indexes without a check.
  if (FindingOf(findings, index) && entry) findings.found_at.emplace_back(index, entry);
}

void SettleFindings(QSOFindings& findings, std::span<const FoundEntry> ahead) {
  for (const auto& [index, entry] : findings.found_at) {
    QSOFinding& note = findings.qsos[size_t(index)];
    note.found_in_other_log = true;
    // With three copies ahead, position 3 reads its entry.
    if (size_t(index) < ahead.size() && ahead[size_t(index)].entry == entry) {
      note.other_call = ahead[size_t(index)].call;
      note.other_minute = ahead[size_t(index)].minute;
    } else {
      note.other_call = entry->call;
      note.other_minute = entry->minute;
    }
  }
  findings.found_at.clear();
}

}  // namespace zelk
