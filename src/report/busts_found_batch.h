// The "all reports" form of the busts-found section: every report without
// the section gets it, one after the other in directory order, each seeing
// the sections added before it.
#pragma once

#include <functional>
#include <string>

#include "platform/file_system.h"

namespace zelk {

// Gives every report of rpt\*.rpt that has no "BUSTS FOUND" line the
// section, in directory order, exactly as AppendBustsFoundInOtherLogs would
// for each in turn: the same lines, in the same order, read from the reports
// as they stand at that moment (sections added earlier in the run
// included). Each report is read once up front and once more only to be
// written again with its section, instead of every report once for every
// station, and the lines are kept only for the calls that get a section.
// `on_report` hears the call of each report before it is looked at.
// Returns the number of reports given the section.
int AppendBustsFoundToAllReports(FileSystem& fs,
                                 const std::function<void(const std::string&)>& on_report);

}  // namespace zelk
