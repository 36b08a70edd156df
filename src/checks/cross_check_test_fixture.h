// Small contest directories for the cross check tests: other stations' logs
// written as binary logs with their Cabrillo files, the own station in the
// call database, the log under check in the QSOList.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "checks/program.h"
#include "logs/binary_log.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/recorded_notices_test_fixture.h"
#include "reference/text_index.h"

namespace zelk::testing {

inline QSORecord Qso(BandType band, ModeType mode, int minute, std::string_view call) {
  QSORecord r;
  r.band = band;
  r.mode = mode;
  r.minute = int16_t(minute);
  r.call.Set(call);
  r.frequency = 14000;
  r.received_zone = 8;
  return r;
}

inline QSORecord Cw20(int minute, std::string_view call) {
  return Qso(BandType::Band20, ModeType::CW, minute, call);
}

// `count` QSOs on 20 CW from `first_minute` on, `step` minutes apart, with
// calls that resemble no call of the tests (UA9AAA, UA9AAB, ...).
inline std::vector<QSORecord> Background(int count, int first_minute, int step) {
  std::vector<QSORecord> list;
  for (int k = 0; k < count; ++k) {
    std::string call = "UA9AAA";
    call[4] = char('A' + k / 26 % 26);
    call[5] = char('A' + k % 26);
    list.push_back(Cw20(first_minute + step * k, call));
  }
  return list;
}

// The list with the records added in minute order (after equal minutes).
inline std::vector<QSORecord> With(std::vector<QSORecord> list,
                                   std::initializer_list<QSORecord> records) {
  for (const QSORecord& r : records) {
    auto at = std::upper_bound(list.begin(), list.end(), r,
                               [](const QSORecord& a, const QSORecord& b) {
                                 return a.minute < b.minute;
                               });
    list.insert(at, r);
  }
  return list;
}

struct CrossCheckFixture {
  TestDirectory dir{{"logs", "bwr", "rpt"}};
  RecordedNotices notices;
  Program p{dir.fs(), notices};
  TextBuffer report;  // what the check under test writes

  // logs/CALL.log and BWR/CALL.BWR with the same time stamp, so the binary
  // log is current; `stale` makes it older than the Cabrillo log.
  void OtherLog(std::string_view call, const std::vector<QSORecord>& records,
                bool stale = false) {
    const std::string c(call);
    dir.Put("logs/" + c + ".log", "START-OF-LOG: 3.0\r\n");
    dir.Put("bwr/" + c + ".BWR", EncodeBinaryLog(c, "SINGLE-OP " + c, records));
    dir.fs().SetModificationTime("logs/" + c + ".log", {1000000 + (stale ? 10 : 0), 0});
    dir.fs().SetModificationTime("bwr/" + c + ".BWR", {1000000, 0});
  }

  void InDatabase(std::string_view call, int zone, std::string_view exchange = "") {
    p.reference.database.entries.push_back({std::string(call), int8_t(zone), std::string(exchange),
                                  1, 0, false});
    AddToIndex(p.reference.database.by_call, call,
               uint32_t(p.reference.database.entries.size() - 1));
  }

  void LogUnderCheck(const std::vector<QSORecord>& records) {
    std::copy(records.begin(), records.end(), p.lists.qso_list.begin());
    p.lists.qso_list_count = int16_t(records.size());
  }

  std::vector<QSOStatus> Statuses() const {
    std::vector<QSOStatus> s;
    for (int i = 0; i < p.lists.qso_list_count; ++i) s.push_back(p.lists.qso_list[size_t(i)].status);
    return s;
  }

  // The bad-call list as "BAD GOOD" texts.
  std::vector<std::string> BadCalls() const {
    std::vector<std::string> pairs;
    for (const BadCallPair& pair : p.reference.bad_calls.pairs)
      pairs.push_back(pair.bad_call + " " + pair.good_call);
    return pairs;
  }
};

}  // namespace zelk::testing
