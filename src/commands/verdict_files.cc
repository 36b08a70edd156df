/*
 * Gathers findings for one call sign between StartVerdicts and WriteVerdicts and writes them as a
 * .csv file named after the call. Whether the verdict directory exists is decided once, at the
 * start.
 */
#include "commands/verdict_files.h"

#include "checks/qso_findings.h"
#include "checks/verdict_rows.h"
#include "platform/file_system.h"
#include "platform/working_files.h"
#include "program.h"

namespace zelk {

std::string VerdictFileName(std::string_view call) {
  return CallFileName(kVerdictDirectory, call, ".csv");
}

void StartVerdicts(Program& p) {
  StartFindings(p.findings, p.fs.DirectoryExists(kVerdictDirectory),
                p.lists.qso_list_count);
}

void WriteVerdicts(Program& p, std::string_view call) {
  if (!p.findings.wanted) return;
  SettleFindings(p.findings);
  const std::string name = VerdictFileName(call);
  if (p.fs.CanCreate(name)) p.fs.WriteFile(name, VerdictTable(p));
  // Also reached when CanCreate refuses the name, so the findings are started afresh either way.
  StartFindings(p.findings, false, 0);
}

}  // namespace zelk
