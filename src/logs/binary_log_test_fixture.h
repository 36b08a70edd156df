// Test helper: a log's files as the conversion leaves them.
#pragma once

#include <string>
#include <vector>

#include "logs/binary_log.h"
#include "platform/test_directory.h"

namespace zelk {

// logs\CALL.log (a header stub) and bwr\CALL.BWR holding `records`, with
// equal time stamps, so that the binary log counts as current.
inline void PutCurrentBinaryLog(TestDirectory& dir, const std::string& call,
                                const std::vector<QSORecord>& records,
                                const std::string& category = "") {
  dir.Put("logs/" + call + ".log", "START-OF-LOG: 3.0\r\nCALLSIGN: " + call + "\r\n");
  dir.Put("bwr/" + call + ".BWR", EncodeBinaryLog(call, category, records));
  const FileTime stamp{1000000, 0};
  dir.fs().SetModificationTime("logs/" + call + ".log", stamp);
  dir.fs().SetModificationTime("bwr/" + call + ".BWR", stamp);
}

}  // namespace zelk
