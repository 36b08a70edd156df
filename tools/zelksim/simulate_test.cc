/*
 * Runs the whole simulator into temporary directories and judges it by the files it leaves.
 * Simulated makes one contest, Contents reads it back as a map from names to bytes, and the tests
 * compare such maps, hash them with Digest or search them for clock lines and log formats. The
 * digest and far clock tests pass kNoInstalledFiles, because the installed country file and call
 * list can differ between machines. The variety test pairs each name from VarietyNames with a
 * detector, so a new kind needs one here.
 */
#include "simulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cabrillo.h"
#include "own_country_file.h"
#include "platform/test_directory.h"
#include "text/callsign.h"

namespace zelksim {
namespace {

namespace fs = std::filesystem;

// Every file below the directory, by relative name, with its bytes.
std::map<std::string, std::string> Contents(const fs::path& directory) {
  // Directories get a trailing slash and no bytes, so an empty one still counts in a comparison.
  // The map sorts by name, which makes the result independent of the order in which the file
  // system lists entries.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    std::string name = fs::relative(entry.path(), directory).generic_string();
    if (entry.is_directory()) {
      files[name + "/"] = "";
      continue;
    }
    // Binary mode keeps CR LF as written, which the byte comparisons and the bare-lf detector rely
    // on.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[name] = bytes.str();
  }
  return files;
}

Outcome Simulated(const fs::path& out, uint64_t seed, int logs = 30, int qsos = 60,
            ReferenceFiles references = {}, bool far_clock = false) {
  // The faults path stays empty, so the fault record lands in the contest directory as
  // SIMFAULT.TXT and Contents picks it up.
  Options options;
  options.seed = seed;
  options.logs = logs;
  options.mean_qsos = qsos;
  options.out = out;
  options.far_clock = far_clock;
  return Simulate(options, references);
}

const ReferenceFiles kNoInstalledFiles{"/nonexistent/cty.dat", "/nonexistent/MASTER.SCP"};

TEST(SimulateTest, SameSeedGivesTheSameDirectoryByteForByte) {
  // The first round uses the installed files where there are any, the second the simulator's own
  // data; both ways must be repeatable.
  for (const ReferenceFiles& references : {ReferenceFiles{}, kNoInstalledFiles}) {
    zelk::TestDirectory temp;
    ASSERT_EQ(Simulated(temp.path() / "one", 7, 30, 60, references).status, 0);
    ASSERT_EQ(Simulated(temp.path() / "two", 7, 30, 60, references).status, 0);
    auto one = Contents(temp.path() / "one");
    // Keeps two nearly empty directories from passing as equal: 30 logs, their directory and the
    // contest's own files come to more than 40.
    EXPECT_GT(one.size(), 40u);
    EXPECT_TRUE(one == Contents(temp.path() / "two"));
  }
}

// FNV-1a over every file's name and bytes, the fault record's clock lines
// left out.
uint64_t Digest(const std::map<std::string, std::string>& files) {
  uint64_t hash = 14695981039346656037ull;
  auto add = [&hash](const std::string& text) {
    // The unsigned char matters: a negative char would be sign-extended and flip the upper bits of
    // the hash as well.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  };
  for (const auto& [name, bytes] : files) {
    add(name);
    if (name != "SIMFAULT.TXT") {
      add(bytes);
      continue;
    }
    std::istringstream lines(bytes);
    // getline drops the newline, so it is put back before hashing; the record's other lines still
    // count.
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("clock ", 0) != 0) add(line + "\n");
  }
  return hash;
}

// A contest made as it was before the clock offsets were recorded: only the
// fault record's new lines differ.
TEST(SimulateTest, ContestsStayAsTheyWereMade) {
  zelk::TestDirectory temp;
  ASSERT_EQ(Simulated(temp.path() / "contest", 7, 30, 60, kNoInstalledFiles).status, 0);
  // Outside the clock lines, a change in a draw, in the order of draws or in the text of a file
  // gives another digest, so a deliberate change to the contests needs a new number here.
  EXPECT_EQ(Digest(Contents(temp.path() / "contest")), 13439319102523012783ull);
}

// Every log is named after a root call of three characters or more, and its
// header's call has that root call: the checker takes no other name for a
// station's log. The seed and size once gave logs/g.log, signed FT/g/BG9DSG
// (a prefix of the installed country file that holds "/").
TEST(SimulateTest, EveryLogIsNamedAfterTheRootCallOfItsHeader) {
  zelk::TestDirectory temp;
  // About 3 in 100 single operators sign a portable form and a quarter of those try a prefix in
  // front, so 8000 logs exercise that case some fifty times; 4 QSOs each keep the logs small.
  ASSERT_EQ(Simulated(temp.path() / "contest", 7, 8000, 4).status, 0);
  size_t logs = 0;
  for (const auto& entry : fs::directory_iterator(temp.path() / "contest/logs")) {
    const std::string name = entry.path().stem().string();
    EXPECT_GE(zelk::RootCall(name).size(), 3u) << name;
    EXPECT_EQ(zelk::RootCall(name), name);
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line, header;
    // The call starts after the 10 characters of the tag. In a log without CR, find gives npos and
    // the length stays huge, so substr takes the rest of the line.
    while (std::getline(in, line))
      if (line.rfind("CALLSIGN: ", 0) == 0) header = line.substr(10, line.find('\r') - 10);
    EXPECT_EQ(zelk::RootCall(header), name) << header;
    ++logs;
  }
  // Two stations with the same root call would share one file name and leave fewer than 8000.
  EXPECT_EQ(logs, 8000u);
}

// The clock lines of a fault record, by station: "clock STATION CALL OFFSET 0 CALL".
std::map<std::string, int> ClockOffsets(const std::string& record) {
  std::map<std::string, int> offsets;
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind, station, call;
    int offset = 0;
    if (words >> kind >> station >> call >> offset && kind == "clock") offsets[station] = offset;
  }
  return offsets;
}

// --far-clock changes one log, the busiest single operator's, and its clock
// line: 20 minutes off.
TEST(SimulateTest, TheFarClockMovesOneLogTwentyMinutes) {
  zelk::TestDirectory temp;
  ASSERT_EQ(Simulated(temp.path() / "plain", 7, 30, 60, kNoInstalledFiles).status, 0);
  ASSERT_EQ(Simulated(temp.path() / "far", 7, 30, 60, kNoInstalledFiles, true).status, 0);
  auto plain = Contents(temp.path() / "plain"), far = Contents(temp.path() / "far");
  std::map<std::string, int> plain_offsets = ClockOffsets(plain.at("SIMFAULT.TXT"));
  std::map<std::string, int> far_offsets = ClockOffsets(far.at("SIMFAULT.TXT"));
  // Clocks that are right have a line too, with offset 0, so the count equals the number of logs.
  EXPECT_EQ(plain_offsets.size(), 30u);
  ASSERT_EQ(far_offsets.size(), 30u);
  std::vector<std::string> changed_logs, changed_clocks;
  for (const auto& [name, bytes] : plain) {
    if (far.at(name) != bytes && name != "SIMFAULT.TXT") changed_logs.push_back(name);
  }
  for (const auto& [station, offset] : plain_offsets) {
    // Ordinary offsets lie between -3 and 3, so a move to 20 shows whatever the station had
    // before.
    if (far_offsets.at(station) != offset) changed_clocks.push_back(station);
  }
  ASSERT_EQ(changed_clocks.size(), 1u);
  EXPECT_EQ(far_offsets.at(changed_clocks[0]), kFarClockMinutes);
  EXPECT_EQ(changed_logs, std::vector<std::string>{"logs/" + changed_clocks[0] + ".log"});
}

TEST(SimulateTest, AnotherSeedGivesAnotherContest) {
  zelk::TestDirectory temp;
  ASSERT_EQ(Simulated(temp.path() / "seven", 7).status, 0);
  ASSERT_EQ(Simulated(temp.path() / "eight", 8).status, 0);
  auto seven = Contents(temp.path() / "seven");
  auto eight = Contents(temp.path() / "eight");
  EXPECT_NE(seven.at("SIMFAULT.TXT"), eight.at("SIMFAULT.TXT"));
  size_t same_logs = 0;
  for (const auto& [name, bytes] : seven) {
    // The entry for the directory itself is left out because it is equal in both. count comes
    // before at, which throws for a name the other contest lacks.
    same_logs += name.rfind("logs/", 0) == 0 && name != "logs/" && eight.count(name) &&
                 eight.at(name) == bytes;
  }
  EXPECT_EQ(same_logs, 0u);
}

TEST(SimulateTest, RefusesADirectoryThatIsNotEmptyAndLeavesItAsItWas) {
  zelk::TestDirectory temp;
  temp.Put("ZELK.DBA", "the committee's database");
  Outcome outcome = Simulated(temp.path(), 1);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.message.find("not an empty directory"), std::string::npos);
  auto left = Contents(temp.path());
  EXPECT_EQ(left.size(), 1u);
  EXPECT_EQ(left["ZELK.DBA"], "the committee's database");

  // A path that exists but is no directory is refused as well.
  temp.Put("plain-file", "");
  EXPECT_EQ(Simulated(temp.path() / "plain-file", 1).status, 1);
}

TEST(SimulateTest, WritesIntoAnExistingEmptyDirectory) {
  zelk::TestDirectory temp({"contest"});
  ASSERT_EQ(Simulated(temp.path() / "contest", 1, 5, 20).status, 0);
  for (const char* name : {"CTY.DAT", "DATEFILE", "TITLE.DAT", "INTRO.DAT", "ZELK.DBA", "BADCALLS.DAT",
                           "UNSTABLE.DAT", "DUPEXCPT.DAT", "IGNORECC.DAT", "ZEROPT.DAT",
                           "SIMFAULT.TXT", "logs", "bwr", "brc", "rpt", "receipt"}) {
    EXPECT_TRUE(temp.Has(std::string("contest/") + name)) << name;
  }
}

TEST(SimulateTest, WithoutInstalledFilesShipsItsOwnCountryFile) {
  zelk::TestDirectory temp;
  ASSERT_EQ(Simulated(temp.path() / "contest", 3, 20, 40, kNoInstalledFiles).status, 0);
  EXPECT_EQ(temp.Get("contest/CTY.DAT"), OwnCountryFile());
  // A default-constructed iterator marks the end, so the distance is the number of entries.
  size_t logs = std::distance(fs::directory_iterator(temp.path() / "contest/logs"),
                              fs::directory_iterator());
  EXPECT_EQ(logs, 20u);
}

// How each kind of variety shows in a log file.
using Detector = std::function<bool(const std::string& log, const std::vector<std::string>& qso)>;

bool AnyWord(const std::vector<std::string>& qso, size_t word,
             const std::function<bool(const std::string&)>& test) {
  for (const std::string& line : qso) {
    if (word > 0 && line.rfind("QSO:", 0) != 0) continue;  // the rest of a broken line
    std::istringstream words(line);
    std::string item;
    // Words count from 0, the tag itself: in "QSO: 14025 CW" the frequency is word 1. A line that
    // is too short is passed over, and test gets no empty word, so detectors may look at w[0].
    for (size_t i = 0; i <= word && words >> item; ++i) {
      if (i == word && test(item)) return true;
    }
  }
  return false;
}

const std::map<std::string, Detector>& Detectors() {
  // Word numbers follow the Cabrillo QSO line: 1 frequency, 2 mode, 3 date, 10 received exchange,
  // 11 transmitter. One log may match several kinds. The keys must be the names that VarietyNames
  // gives.
  static const std::map<std::string, Detector> kDetectors = {
      {"khz", [](auto&, auto& qso) { return AnyWord(qso, 1, [](auto& w) { return w.size() == 5 && w[0] != '0'; }); }},
      {"mhz", [](auto&, auto& qso) { return AnyWord(qso, 1, [](auto& w) { return w.find('.') != std::string::npos; }); }},
      {"band", [](auto&, auto& qso) { return AnyWord(qso, 1, [](auto& w) { return w.size() <= 3; }); }},
      {"padded-khz", [](auto&, auto& qso) { return AnyWord(qso, 1, [](auto& w) { return w[0] == '0'; }); }},
      {"bare-lf", [](auto& log, auto&) { return log.find('\r') == std::string::npos; }},
      {"mail", [](auto& log, auto&) { return log.rfind("From: ", 0) == 0; }},
      {"version-2", [](auto& log, auto&) { return log.find("\nCATEGORY: ") != std::string::npos; }},
      {"broken-line", [](auto&, auto& qso) { return AnyWord(qso, 0, [](auto& w) { return w != "QSO:"; }); }},
      {"aligned", [](auto& log, auto&) { return log.find("CW  ") != std::string::npos; }},
      {"ssb", [](auto&, auto& qso) { return AnyWord(qso, 2, [](auto& w) { return w == "SSB"; }); }},
      {"slash-date", [](auto&, auto& qso) { return AnyWord(qso, 3, [](auto& w) { return w.size() == 10 && w[4] == '/'; }); }},
      {"transmitter", [](auto&, auto& qso) { return AnyWord(qso, 11, [](auto& w) { return w == "0"; }); }},
      {"zone-zeros", [](auto&, auto& qso) { return AnyWord(qso, 10, [](auto& w) { return w[0] == '0'; }); }},
      {"date-outside", [](auto&, auto& qso) { return AnyWord(qso, 3, [](auto& w) { return w.size() == 10 && w.substr(8) == "10"; }); }},
      {"digital", [](auto&, auto& qso) { return AnyWord(qso, 2, [](auto& w) { return w == "RY"; }); }},
  };
  return kDetectors;
}

// The QSO lines of a log, and the lines that continue a broken one.
std::vector<std::string> QsoLines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  std::string line;
  bool after_qso = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    bool qso = line.rfind("QSO:", 0) == 0;
    if (qso || (after_qso && line.rfind("     ", 0) == 0)) lines.push_back(line);
    // Only the line right after a QSO line can continue it; a second indented line is not taken.
    after_qso = qso;
  }
  return lines;
}

TEST(SimulateTest, EveryKindOfCabrilloVarietyOccursInTheLogs) {
  std::vector<std::string> names = VarietyNames();
  std::vector<std::string> detected;
  for (const auto& [name, detector] : Detectors()) detected.push_back(name);
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names, detected) << "each kind of variety needs a detector here";

  zelk::TestDirectory temp;
  // One log of each kind is enough, but another seed or a smaller contest may lack a rare one.
  ASSERT_EQ(Simulated(temp.path() / "contest", 5, 40, 60).status, 0);
  std::set<std::string> seen;
  for (const auto& [name, log] : Contents(temp.path() / "contest/logs")) {
    std::vector<std::string> qso = QsoLines(log);
    for (const auto& [kind, detector] : Detectors()) {
      if (detector(log, qso)) seen.insert(kind);
    }
  }
  for (const std::string& name : names) EXPECT_TRUE(seen.count(name)) << name;
}

}  // namespace
}  // namespace zelksim
