// The floor of a contest check: the least work any checker of a contest
// does. Reads every Cabrillo log (logs/*.log) and every binary log
// (bwr/*.bwr) of a working directory once, single-threaded, and joins each
// QSO of a binary log with its partner's QSO by a hash on (station, worked
// call, band, mode): the QSO that the worked station logged with this one.
//
//   floor DIR     prints the time taken, the logs, QSOs and joined QSOs
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The binary log layout: a 96-byte header (count at 0), then 39-byte
// records: band at 0, mode at 1, call at 8 (length byte + 12 characters).
constexpr size_t kHeader = 96, kRecord = 39, kBand = 0, kMode = 1, kCall = 8;

bool ReadWhole(const fs::path& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buffer[1 << 16];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, size_t(got));
  ::close(fd);
  return true;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return out;
}

// Files of `dir` whose extension is `extension` (either case), by path.
std::vector<fs::path> FilesOf(const fs::path& dir, std::string_view extension) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && Upper(e.path().extension().string()) == extension)
      found.push_back(e.path());
  return found;
}

struct Qso {
  uint32_t station, worked;  // call numbers
  uint8_t band, mode;
};

uint64_t Key(uint32_t station, uint32_t worked, uint8_t band, uint8_t mode) {
  return (uint64_t(station) << 36) ^ (uint64_t(worked) << 12) ^ (uint64_t(band) << 4) ^ mode;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: floor DIR\n", stderr);
    return 1;
  }
  const fs::path root = argv[1];
  const auto start = std::chrono::steady_clock::now();
  std::string bytes;
  size_t cabrillo_lines = 0;
  for (const fs::path& log : FilesOf(root / "logs", ".LOG")) {
    if (!ReadWhole(log, bytes)) continue;
    for (size_t at = 0; (at = bytes.find("QSO:", at)) != std::string::npos; at += 4)
      ++cabrillo_lines;
  }
  std::unordered_map<std::string, uint32_t> numbers;
  auto number = [&](std::string_view call) {
    return numbers.try_emplace(std::string(call), uint32_t(numbers.size())).first->second;
  };
  std::vector<Qso> qsos;
  const std::vector<fs::path> binary_logs = FilesOf(root / "bwr", ".BWR");
  for (const fs::path& log : binary_logs) {
    if (!ReadWhole(log, bytes) || bytes.size() < kHeader) continue;
    const uint32_t station = number(Upper(log.stem().string()));
    for (size_t at = kHeader; at + kRecord <= bytes.size(); at += kRecord) {
      const char* r = bytes.data() + at;
      const size_t length = std::min<size_t>(uint8_t(r[kCall]), 12);
      qsos.push_back({station, number(std::string_view(r + kCall + 1, length)),
                      uint8_t(r[kBand]), uint8_t(r[kMode])});
    }
  }
  std::unordered_map<uint64_t, uint32_t> by_key;
  by_key.reserve(qsos.size());
  for (uint32_t i = 0; i < qsos.size(); ++i)
    by_key.emplace(Key(qsos[i].station, qsos[i].worked, qsos[i].band, qsos[i].mode), i);
  size_t joined = 0;
  for (const Qso& q : qsos) joined += by_key.count(Key(q.worked, q.station, q.band, q.mode));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("floor %.3f s: %zu binary logs, %zu Cabrillo QSO lines, %zu QSOs, %zu joined\n",
              seconds, binary_logs.size(), cabrillo_lines, qsos.size(), joined);
  return 0;
}
