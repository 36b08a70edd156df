// The report commands' fixture, for the tests of the bust-call review and
// its utilities: reports written as text, binary logs and reverse logs
// written as records.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/reports/report_driver_test_fixture.h"
#include "console/polled_keyboard.h"
#include "logs/binary_log.h"
#include "logs/binary_log_test_fixture.h"

namespace zelk {

// A 50-row screen in memory with keys typed ahead (a poll sees them).
struct TypedAheadConsole {
  explicit TypedAheadConsole(const std::string& keys)
      : console(Screen(MakeSink()), std::make_unique<PolledKeyboard>(keys)) {}
  const std::string& Transcript() const { return sink->Transcript(); }

  BufferSink* sink = nullptr;  // owned by the console's screen
  Console console;

 private:
  std::unique_ptr<ScreenSink> MakeSink() {
    auto made = std::make_unique<BufferSink>(50);
    sink = made.get();
    return made;
  }
};

struct BustReviewFixture : ReportFixture {
  // A QSO on 20 m CW unless told otherwise.
  static QSORecord Qso(const std::string& call, int minute,
                       BandType band = BandType::Band20, ModeType mode = ModeType::CW,
                       int frequency = 14025) {
    QSORecord r;
    r.band = band;
    r.mode = mode;
    r.frequency = frequency;
    r.minute = int16_t(minute);
    r.call.Set(call);
    r.received_zone = 8;
    return r;
  }

  // rpt\CALL.RPT with the lines given (CR LF ends).
  void PutReport(const std::string& call, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    dir.Put("rpt/" + call + ".RPT", text);
  }

  // A unique line as the callsign check writes it, and its possible calls.
  static std::vector<std::string> Unique(const std::string& call, int minute,
                                         const std::string& possible,
                                         const std::string& band_mode = " 20CW ",
                                         int frequency = 14025) {
    std::vector<std::string> lines = {band_mode + " " + call + " is unique.  Freq = " +
                                      std::to_string(frequency) +
                                      "  Time = " + std::to_string(minute)};
    if (!possible.empty()) lines.push_back("Possible calls : " + possible);
    lines.push_back("");
    return lines;
  }

  // A report of `call` holding the blocks given after its header lines.
  void PutReportWith(const std::string& call,
                     const std::vector<std::vector<std::string>>& blocks) {
    std::vector<std::string> lines = {"Your full callsign is = " + call, "",
                                      "CALLSIGN CHECK RESULTS", "----------------------"};
    for (const auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
    PutReport(call, lines);
  }

  // logs\CALL.log and a current bwr\CALL.BWR holding `records`.
  void PutBinaryLog(const std::string& call, const std::vector<QSORecord>& records) {
    PutCurrentBinaryLog(dir, call, records, "SINGLE-OP");
  }

  // brc\CALL.BRC holding `records` (their calls name the logs).
  void PutReverseLog(const std::string& call, const std::vector<QSORecord>& records) {
    dir.Put("brc/" + call + ".BRC", EncodeBinaryLog(call, "", records));
  }

  // The transcript from the first line that begins with `head`.
  std::string TranscriptFrom(const std::string& head) const {
    const std::string& t = vc.Transcript();
    size_t at = t.starts_with(head) ? 0 : t.find("\n" + head);
    if (at == std::string::npos) return "";
    return t.substr(at == 0 ? 0 : at + 1);
  }
};

}  // namespace zelk
