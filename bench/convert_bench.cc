// Generates a contest of many Cabrillo logs in a temporary directory and
// times command K converting all of them.
//
//   convert_bench [logs [qso-lines-per-log]]   (default 4000 logs, 375 lines)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "commands/log_tools/log_commands.h"
#include "console/virtual_console.h"
#include "logs/binary_log.h"

namespace {

namespace fs = std::filesystem;

// The prefix and the digit both come from the same n, and only the three letters use n / 10, in
// base 26 with the lowest place first. For n = 7919, 7919 % 12 = 11 gives SP, 7919 % 10 gives 9,
// and 791 gives L, E, B, so the call is SP9LEB. Calls repeat after 527280 values of n.
std::string CallOf(unsigned n) {
  static const char* kPrefixes[] = {"K", "W", "N", "DL", "G", "F", "I", "JA", "UA", "VE", "OK", "SP"};
  std::string call = kPrefixes[n % 12];
  call += char('0' + n % 10);
  n /= 10;
  for (int i = 0; i < 3; ++i, n /= 26) call += char('A' + n % 26);
  return call;
}

void WriteContest(const fs::path& root, int logs, int lines) {
  for (const char* sub : {"logs", "bwr", "brc", "rpt"}) fs::create_directories(root / sub);
  static const char* kFreq[] = {"1830", "3525", "7025", "14025", "21025", "28025", "14.250", "7150"};
  unsigned seed = 12345;
  // The fixed seed makes each run of a build write the same contest. The low 8 bits are dropped
  // because the low bits of a generator modulo 2^32 repeat after a few steps, which would show in
  // next() % 4 and next() % 8.
  auto next = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  for (int l = 0; l < logs; ++l) {
    // 7919 has no factor in common with the 527280 values after which CallOf repeats, so up to
    // that many logs get different calls and no file overwrites another.
    const std::string call = CallOf(unsigned(l) * 7919u);
    std::ofstream out(root / "logs" / (call + ".log"), std::ios::binary);
    out << "START-OF-LOG: 3.0\r\nCONTEST: IARU-HF\r\nCALLSIGN: " << call
        << "\r\nCATEGORY: SINGLE-OP ALL HIGH\r\nCREATED-BY: bench\r\n";
    for (int q = 0; q < lines; ++q) {
      // Spreads the lines in time order over 24 hours from 1200 on the first day. With 375 lines,
      // q = 188 gives minute 721, which is 0001 on the second date, and the last line gives minute
      // 1436, which is 1156.
      int minute = q * 1440 / lines;
      int hour = (12 + minute / 60) % 24;
      const char* date = minute < 720 ? "2025-07-12" : "2025-07-13";
      char line[200];
      std::snprintf(line, sizeof line,
                    "QSO: %6s %s %s %02d%02d %-13s 599 %-6s %-13s 599 %-6s 0\r\n",
                    kFreq[next() % 8], next() % 4 ? "CW" : "PH", date, hour, minute % 60,
                    call.c_str(), "27", CallOf(next() % 50000).c_str(),
                    next() % 9 ? std::to_string(next() % 90).c_str() : "DARC");
      out << line;
    }
    out << "END-OF-LOG:\r\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int logs = argc > 1 ? std::atoi(argv[1]) : 4000;
  const int lines = argc > 2 ? std::atoi(argv[2]) : 375;
  std::string pattern = (fs::temp_directory_path() / "zelkbench.XXXXXX").string();
  // mkdtemp replaces the X's in place and creates the directory, so root must be taken from the
  // string after this call.
  if (!mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  WriteContest(root, logs, lines);

  zelk::FileSystem files(root);
  zelk::VirtualConsole vc;
  auto program = std::make_unique<zelk::Session>(files, vc.console());
  // These must be the two dates that WriteContest puts in the QSO lines, numbered as day 0 and day
  // 1.
  program->dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}};
  // K with Y twice: first into an empty BWR directory, then over the
  // binary logs the first run wrote.
  double seconds[2];
  for (double& run : seconds) {
    vc.Keys("Y ");
    auto start = std::chrono::steady_clock::now();
    zelk::ConvertAllLogs(*program);
    run = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // Counted from the files after both timed runs, so reading them back adds nothing to the times.
  // The sum can be held against logs * lines.
  long records = 0;
  for (const auto& entry : fs::directory_iterator(root / "bwr"))
    records += zelk::ReadBinaryLog(files, "bwr/" + entry.path().filename().string()).qso_count;
  std::printf("%d logs, %ld QSO lines (%ld QSOs stored): K took %.2f s into an empty "
              "BWR directory, %.2f s over existing binary logs\n",
              logs, long(logs) * lines, records, seconds[0], seconds[1]);
  fs::remove_all(root);
  return 0;
}
