// The committee's last steps after the reports: receipts and the claimed
// scores they hold, the score tables read back from the reports, and the
// busts that other stations' reports found in QSOs with each station.
#pragma once

#include "commands/shell/session.h"

namespace zelk {

// Main-menu Q: writes receipt\CALL.txt for the calls the operator names.
void GenerateReceipt(Session& p);

// Main-menu M: ranks the claimed scores of the receipts in ZELKCLM.TXT.
void ClaimedScoreReport(Session& p);

// Main-menu C: one line per report in SCORES.TXT, highest final score first.
void CollectScores(Session& p);

// Main-menu P: the CW and phone QSO points of every report in QSOPTSUM.TXT.
void QSOPointsByModeReport(Session& p);

// Main-menu Y: appends to reports the lines of other reports that concern
// a QSO with the report's station.
void AppendBustedQSOInfo(Session& p);

}  // namespace zelk
