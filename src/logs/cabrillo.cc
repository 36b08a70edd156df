#include "logs/cabrillo.h"

#include <algorithm>
#include <cstring>

#include "logs/binary_log.h"
#include "logs/log_context.h"
#include "logs/log_limit.h"
#include "logs/qso_line_words.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// Only the first line, which may be a FORMAT line, is read cut.
constexpr size_t kFirstLineLimit = 160;
constexpr size_t kFieldTextLimit = 20;
constexpr size_t kCategoryLimit = 80;
// Rejected lines of this length or shorter are not reported.
constexpr size_t kShortProblemLine = 30;

// Texts that mark a rejected line as a header or decoration.
constexpr std::string_view kIgnoredTexts[] = {
    "SWEEP", "PAGE", "----", "BAND", "MODE", "\f", "CONTEST", "TIME",
    "CALLSIGN", "TOTAL", "START-OF-LOG", "ARRL-SECTION", "CATEGORY", "HQ-",
    "X-", "CREATED-BY", "CLAIMED-SCORE", "OPERATORS", "CLUB:", "NAME:",
    "ADDRESS:", "SOAPBOX:", "END-OF-LOG", ".RECEIVED.", "LOGOUT", "LOGIN",
    "SUBJECT:", "FROM:", "MAILTO:", "TO:", "JUNO", "SENT:", "LOGGED",
    "VALID QSO"};

std::string_view FirstWordOf(std::string_view text) { return TakeWord(text); }

// The lines of a log, each prepared as the reader takes it (PrepareLogLine).
class LineSource {
 public:
  explicit LineSource(std::string_view bytes) : bytes_(bytes) {}

  // The next line as it stands in the file (without its line end).
  bool NextRaw(std::string_view& line) {
    if (pos_ >= bytes_.size()) return false;
    const char* start = bytes_.data() + pos_;
    const void* lf = std::memchr(start, '\n', bytes_.size() - pos_);
    size_t length = lf ? size_t(static_cast<const char*>(lf) - start)
                       : bytes_.size() - pos_;
    pos_ += length + (lf ? 1 : 0);
    if (lf && length > 0 && start[length - 1] == '\r') --length;
    line = std::string_view(start, length);
    return true;
  }

  bool Next(std::string& line) {
    std::string_view raw;
    if (!NextRaw(raw)) return false;
    PrepareLogLine(raw, line);
    return true;
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

ModeType ModeOfWord(std::string_view w) {
  if (w == "CW") return ModeType::CW;
  if (w == "SSB" || w == "USB" || w == "LSB" || w == "PH" || w == "AM" || w == "FM")
    return ModeType::Phone;
  return ModeType::NoMode;
}

std::string_view LeadingNumber(std::string_view w) {
  return w.substr(0, w.find_first_not_of("0123456789."));
}

bool IsIgnoredProblem(std::string_view line) {
  for (std::string_view text : kIgnoredTexts)
    if (line.find(text) != std::string_view::npos) return true;
  return false;
}

// Reads one log: the work state of a conversion.
class Converter {
 public:
  Converter(std::string_view bytes, std::string_view call, const DateTable& dates)
      : source_(bytes), dates_(dates) {
    result_.station_call = std::string(CutCall(call));
    size_t lines = size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    result_.records.reserve(std::min(lines, size_t(kMaxRecords)));
  }

  ConversionResult Run() {
    std::string_view first;
    if (source_.NextRaw(first))
      positions_ = PositionsFromFirstLine(first);
    while (NextLine()) {
      if (!ProcessLine()) break;
    }
    std::vector<QSORecord>& records = result_.records;
    auto by_minute = [](const QSORecord& a, const QSORecord& b) {
      return a.minute < b.minute;
    };
    if (!std::is_sorted(records.begin(), records.end(), by_minute))
      std::stable_sort(records.begin(), records.end(), by_minute);
    return std::move(result_);
  }

 private:
  // The line read ahead if one waits, else the next line of the file.
  bool NextLine() {
    if (waiting_) {
      lines_[current_].swap(ahead_);
      waiting_ = false;
      return true;
    }
    return source_.Next(lines_[current_]);
  }

  // False when the conversion must stop (too many QSOs).
  bool ProcessLine() {
    std::string_view line = lines_[current_];
    copy_.assign(line);
    date_.clear();
    time_.clear();
    const std::string_view first = FirstWordOf(line);
    if (first == "CATEGORY:") {
      TakeWord(line);
      result_.category.assign(line.substr(0, kCategoryLimit));
      for (char& c : result_.category)
        if (c == '\r' || c == '\n') c = ' ';
      return true;
    }
    if (first == "CALLSIGN:") {
      TakeWord(line);
      result_.station_call.assign(CutCall(TakeWord(line)));
      return true;
    }
    if (IsHeaderLine(line)) return true;
    QSORecord record;
    ForEachFieldWord(
        line, positions_, first == "QSO:", [&](std::string_view& rest) { ReadContinuation(rest); },
        [&](const FieldWord& w) { TakeField(w.number, w.text, record); });
    if (!date_.empty() && !time_.empty()) {
      int day = DayOfDate(dates_, date_);
      int minute = MinuteOfDay(time_);
      record.minute = day < 0 ? int16_t(-2) : int16_t(day * 1440 + minute - 720);
    }
    const std::string_view worked = record.call.view();
    const bool accepted = worked != result_.station_call &&
                          (worked.empty() || CouldBeWorkedCall(worked)) &&
                          record.minute >= -1 && IsContestBand(record.band) &&
                          (record.mode == ModeType::CW || record.mode == ModeType::Phone);
    if (accepted) {
      if (result_.records.size() >= size_t(kMaxRecords)) {
        result_.too_many = true;
        result_.too_many_call = record.call.str();
        return false;
      }
      result_.records.push_back(record);
      return true;
    }
    ReportProblem(record);
    return true;
  }

  // The current line has run out: the next line of the file is read ahead
  // when it is a QSO line or a header line (END-OF-LOG: after the last QSO),
  // or continues this one (becoming the current line).
  void ReadContinuation(std::string_view& line) {
    std::string& next = lines_[1 - current_];
    if (!source_.Next(next) || next.empty()) return;  // an empty line is dropped
    if (IsQSOLine(next) || IsHeaderLine(next)) {
      ahead_.swap(next);
      waiting_ = true;
      return;
    }
    copy_ += ' ';
    copy_ += next;
    current_ = 1 - current_;
    line = lines_[current_];
  }

  void TakeField(int n, std::string_view w, QSORecord& record) {
    const FieldPositions& at = positions_;
    if (n == at.frequency) {
      record.frequency = 0;
      // A word that holds the mode too gives its band by its leading number.
      record.band = BandOfWord(at.mode == at.frequency ? LeadingNumber(w) : w);
      if (record.band != BandType::NoBand && AllDigits(w))
        record.frequency = ParseWholeNumber(w).value_or(0);
    }
    if (n == at.mode) {
      record.mode = at.mode == at.frequency ? ModeOfWord(LettersOnly(w)) : ModeOfWord(w);
    }
    if (n == at.date) date_.assign(w.substr(0, kFieldTextLimit));
    if (n == at.time) time_.assign(w.substr(0, kFieldTextLimit));
    if (n == at.sent_exchange) ApplyExchange(w, record.sent_zone, record.sent_society);
    if (n == at.received_exchange)
      ApplyExchange(w, record.received_zone, record.received_society);
    if (n == at.received_call) record.call.Set(CutCall(w));
  }

  void ReportProblem(const QSORecord& record) {
    TrimRight(copy_);
    if (copy_.empty()) return;
    if (!date_.empty() && !time_.empty() && (record.minute < -1 || record.minute > 1440))
      result_.problems.push_back("Time or date out of range!!!");
    if (copy_.size() <= kShortProblemLine) return;
    if (IsIgnoredProblem(copy_)) return;
    result_.problems.push_back(copy_);
  }

  LineSource source_;
  const DateTable& dates_;
  FieldPositions positions_;
  ConversionResult result_;
  // The current line and the buffer a continuation is read into; words of
  // the current line stay valid while the other one is filled.
  std::string lines_[2];
  int current_ = 0;
  std::string ahead_;
  bool waiting_ = false;
  std::string copy_;  // the whole line (with continuations) for reporting
  std::string date_, time_;
};

}  // namespace

FieldPositions PositionsFromFirstLine(std::string_view first_line) {
  std::string line = UpperCase(first_line.substr(0, kFirstLineLimit));
  if (RemoveFirstWord(line) != "FORMAT") return FieldPositions{};
  int8_t n[10];
  for (int8_t& position : n) position = int8_t(RemoveFirstInteger(line));
  FieldPositions p;
  p.qso = 0;
  p.frequency = n[0];
  p.mode = n[1];
  p.date = n[2];
  p.time = n[3];
  p.sent_call = n[4];
  p.sent_rst = n[5];
  p.sent_exchange = n[6];
  p.received_call = n[7];
  p.received_rst = n[8];
  p.received_exchange = n[9];
  return p;
}

int16_t MinuteOfDay(std::string_view time) {
  char digits[4] = {'0', '0', '0', '0'};
  size_t count = 0;
  char found[4];
  for (char c : time) {
    if (!IsDigit(c)) continue;
    if (count < 4) found[count] = c;
    ++count;
  }
  if (count > 4) count = 4;
  std::memcpy(digits + (4 - count), found, count);
  return int16_t(((digits[0] - '0') * 10 + (digits[1] - '0')) * 60 +
                 (digits[2] - '0') * 10 + (digits[3] - '0'));
}

void ApplyExchange(std::string_view w, int8_t& zone, ShortText<6>& society) {
  zone = -1;
  society.Set("");
  if (AllDigits(w)) {
    size_t start = w.find_first_not_of('0');
    std::string_view rest = start == std::string_view::npos ? "" : w.substr(start);
    if (rest.size() > 2) zone = 99;
    else zone = int8_t(ParseWholeNumber(rest).value_or(0));
  } else {
    society.Set(w.substr(0, 6));
  }
}

ConversionResult ConvertCabrilloText(std::string_view bytes, std::string_view call,
                                     const DateTable& dates) {
  return Converter(bytes, call, dates).Run();
}

namespace {

// A line end that is not CR LF: a line feed without a carriage return
// before it, or a carriage return without a line feed after it.
bool IsBareLineEnd(const std::string& bytes, size_t at) {
  if (bytes[at] == '\n') return at == 0 || bytes[at - 1] != '\r';
  return bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n');
}

// The log with every bare line end made CR LF; nothing when it has none.
std::optional<std::string> RepairedLineEnds(const std::string& bytes) {
  size_t bare = std::string::npos;
  for (size_t at = bytes.find_first_of("\r\n"); at != std::string::npos;
       at = bytes.find_first_of("\r\n", at + 1))
    if (IsBareLineEnd(bytes, at)) {
      bare = at;
      break;
    }
  if (bare == std::string::npos) return std::nullopt;
  std::string fixed;
  fixed.reserve(bytes.size() + bytes.size() / 32 + 16);
  fixed.append(bytes, 0, bare);
  for (size_t i = bare; i < bytes.size(); ++i) {
    if (IsBareLineEnd(bytes, i)) fixed += "\r\n";
    else fixed += bytes[i];
  }
  return fixed;
}

// The original is kept as the name before its first "." plus ".MCR", and
// the repaired log replaces the log in one step: the log is never missing,
// whatever stops the program. A log that vanished since it was read is an
// input/output failure naming it.
void ReplaceRepairedLog(FileSystem& fs, std::string_view name, const std::string& stored,
                        std::string_view fixed) {
  fs.CopyReplacing(stored, std::string(name.substr(0, name.find('.'))) + ".MCR");
  fs.WriteFile(stored, fixed);
}

// Every QSO would be out of range, or on the one day a number was read
// as: the command that asked for the log stops before it writes a file.
[[noreturn]] void RefuseConversion(LogContext& p) {
  p.notices.BlankLine();
  p.notices.Stop({.message = std::string(kNoDayNumberRefusal), .wait_for_key = true});
  throw CommandRefused{};
}

}  // namespace

bool FixLineEnds(FileSystem& fs, std::string_view name, std::string* contents) {
  // The repaired log keeps the log's stored spelling.
  const std::string stored = fs.StoredName(name);
  std::string bytes;
  if (!fs.ReadFile(stored, bytes)) return false;
  if (std::optional<std::string> fixed = RepairedLineEnds(bytes)) {
    ReplaceRepairedLog(fs, name, stored, *fixed);
    bytes.swap(*fixed);
  }
  if (contents) contents->swap(bytes);
  return true;
}

CabrilloLogFile ReadCabrilloLog(const FileSystem& fs, std::string_view call) {
  CabrilloLogFile file;
  // The repaired log keeps the log's stored spelling.
  file.stored_name = fs.StoredName(CabrilloLogName(call));
  file.found = fs.ReadFile(file.stored_name, file.bytes);
  return file;
}

std::string MisnamedLogLine(std::string_view call, std::string_view station_call) {
  if (station_call == call) return {};
  const std::string root = RootCall(station_call);
  if (root.empty() || root == call) return {};  // a header naming no call tells nothing
  return std::string(call) + ".log holds the log of " + std::string(station_call) +
         ": name it " + root + ".log";
}

PreparedConversion PrepareConversion(CabrilloLogFile file, std::string_view call,
                                     const DateTable& dates) {
  PreparedConversion prepared;
  prepared.found = file.found;
  if (!file.found) return prepared;
  prepared.stored_name = std::move(file.stored_name);
  prepared.repaired = RepairedLineEnds(file.bytes);
  // The station call comes from the file name and CALLSIGN: lines only: the
  // header check for a "CALL=" text looks at an empty text, so it never
  // replaces the call and never reports a mismatch.
  ConversionResult result =
      ConvertCabrilloText(prepared.repaired ? *prepared.repaired : file.bytes, call, dates);
  prepared.problems = std::move(result.problems);
  if (std::string line = MisnamedLogLine(call, result.station_call); !line.empty())
    prepared.problems.insert(prepared.problems.begin(), std::move(line));
  prepared.too_many = result.too_many;
  prepared.too_many_call = std::move(result.too_many_call);
  prepared.accepted = result.records.size();
  if (!result.too_many && !result.records.empty())
    prepared.binary_log = EncodeBinaryLog(result.station_call, result.category, result.records);
  return prepared;
}

bool ApplyConversion(LogContext& p, std::string_view call, const PreparedConversion& prepared,
                     size_t* accepted) {
  if (!prepared.found) return false;
  if (prepared.repaired)
    ReplaceRepairedLog(p.fs, CabrilloLogName(call), prepared.stored_name, *prepared.repaired);
  TextWriter problems = OpenTextAppend(p.fs, kProblemFile);
  problems.Line("Converting file " + std::string(call) + ".log to binary file.");
  const std::string report = CallFileName(kReportDirectory, call, ".rpt");
  if (p.fs.Exists(report)) {
    problems.Line("Deleting " + report);
    p.fs.DeleteIfExists(report);
  }
  // The verdict table of the old binary log goes too, silently.
  p.fs.DeleteIfExists(CallFileName(kVerdictDirectory, call, ".csv"));
  for (const std::string& line : prepared.problems) problems.Line(line);
  if (prepared.too_many) {
    problems.Close();
    throw LogLimitMet{prepared.too_many_call + " has too many calls in this log!!"};
  }
  const bool stored = prepared.accepted > 0;
  if (accepted) *accepted = prepared.accepted;
  if (stored) {
    p.fs.WriteFile(BinaryLogName(call), prepared.binary_log);
    p.lists.cache.Forget(call);
  }
  p.notices.ClearProgress();
  problems.Close();
  RecordConversion(p, call, stored);
  return stored;
}

bool ConvertCabrilloLog(LogContext& p, std::string_view call, size_t* accepted) {
  const std::string upper = UpperCase(CutCall(call));
  if (!upper.empty() && upper[0] == '#') return false;
  CabrilloLogFile file = ReadCabrilloLog(p.fs, upper);
  if (file.found && !GivesADayNumber(p.dates)) RefuseConversion(p);
  return ApplyConversion(p, upper, PrepareConversion(std::move(file), upper, p.dates), accepted);
}

}  // namespace zelk
