// The "BUSTS FOUND IN OTHER LOGS" section: appended to a station's report,
// it quotes every line of the other stations' reports that concerns a QSO
// with the station (a dupe, a busted call, an exchange error, a
// not-in-log), for the station's information only; nothing is deducted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace zelk {

// True when a line of another station's report concerns `call`: it holds
// call + " is a dupe"; or "correct" and call + "."; or " " + call + " " and
// not "Calls with same "; or its last word is the call and it holds
// "QSO #". Texts are compared exactly, over the whole line.
bool ConcernsStation(std::string_view line, std::string_view call);

// True when a line of the file, looked at in its first 80 characters, holds
// "BUSTS FOUND"; false when the file cannot be read.
bool HasBustsFoundSection(const FileSystem& fs, std::string_view path);
// The same test over a report's lines already read.
bool HasBustsFoundLine(const std::vector<std::string>& lines);

// Appends the section to the report at `path`, creating the file when
// missing (the report is read once and written again whole, through a
// temporary moved into place): its title lines, the quoted lines (each
// "CALL: line" of another report), then their count and its share of the
// report's valid QSOs. Returns the text appended.
std::string AppendBustsFoundSection(FileSystem& fs, std::string_view path,
                                    const std::vector<std::string>& quoted);

// Appends the section for station `call` to the report at `path`, creating
// the file when missing (the report is written again whole, through a
// temporary moved into place): every line of every other report of rpt\*.rpt (in
// directory order; the reports of files named after `call` are not read)
// that concerns the call, behind that report's call and ": ", then the count
// and its share of the report's valid QSOs.
void AppendBustsFoundInOtherLogs(FileSystem& fs, std::string_view call,
                                 std::string_view path);

}  // namespace zelk
