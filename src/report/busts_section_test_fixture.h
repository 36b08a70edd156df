// For tests: the "BUSTS FOUND IN OTHER LOGS" section as a report gets it.
#pragma once

#include <string>

namespace zelk {

// The section with its match lines (each ended by CR LF) and the text of
// its count line after " = ", e.g. "5 (2.5%)".
inline std::string BustsSection(const std::string& matches, const std::string& count) {
  return "\r\nBUSTS FOUND IN OTHER LOGS\r\n-------------------------\r\n"
         "The following information shows contacts you made that were removed from the\r\n"
         "other station's log.  These are not deducted from your score.  They are listed\r\n"
         "for your information only.\r\n\r\n" +
         matches + "\r\nNumber of busts found in other logs = " + count + "\r\n";
}

}  // namespace zelk
