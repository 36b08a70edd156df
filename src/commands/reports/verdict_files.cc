/*
 * Turns the notes the checks keep on one log into that log's verdict table. StartVerdicts resets
 * the notes for the loaded QSOList, the checks then fill p.scratch.findings, and WriteVerdicts
 * settles them, writes the table and switches the notes off. A second WriteVerdicts therefore does
 * nothing until StartVerdicts has run again.
 */
#include "commands/reports/verdict_files.h"

#include <utility>

#include "checks/prepared_log.h"
#include "checks/qso_findings.h"
#include "checks/verdict_rows.h"
#include "commands/shell/session.h"
#include "platform/file_system.h"
#include "platform/working_files.h"

namespace zelk {

std::string VerdictFileName(std::string_view call) {
  return CallFileName(kVerdictDirectory, call, ".csv");
}

void StartVerdicts(Session& p) {
  StartFindings(p.scratch.findings, p.fs.DirectoryExists(kVerdictDirectory),
                p.lists.qso_list_count);
}

void WriteVerdicts(Session& p, std::string_view call, FileWrites writes) {
  if (!p.scratch.findings.wanted) return;
  const PreparedLog* prepared = PreparedForQSOList(p);
  SettleFindings(p.scratch.findings, prepared ? std::span(prepared->found) : std::span<FoundEntry>());
  const std::string name = VerdictFileName(call);
  if (p.fs.CanCreate(name)) {
    // The closure owns the parts and holds no reference to the session.
    VerdictTableParts parts = TakeVerdictTableParts(p);
    if (writes == FileWrites::kBehind)
      p.fs.WriteBehind(name, [parts = std::move(parts)] { return VerdictTable(parts); });
    else
      p.fs.WriteFile(name, VerdictTable(parts));
  }
  StartFindings(p.scratch.findings, false, 0);
}

}  // namespace zelk
