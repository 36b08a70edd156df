/*
 * Keeps a map from call to the state of the files its last fruitless conversion read, and mirrors
 * it in a text file. Queries and updates first load that file, once per context, then compare the
 * remembered stamps and size with those on disk now. An update writes the file again only when the
 * map changed, so repeated runs over the same logs cost no writes.
 */
#include "logs/conversion_record.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "logs/log_context.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "logs/qso_line_words.h"

namespace zelk {
namespace {

constexpr std::string_view kHeading =
    "call log-seconds log-nanoseconds log-size datefile-seconds datefile-nanoseconds "
    "country-seconds country-nanoseconds";

// A missing file gives the zero stamp instead of an error, so a file that appears or vanishes
// later counts as a change.
FileTime StampOf(const FileSystem& fs, std::string_view name) {
  const std::optional<FileStatus> status = fs.Status(name);
  return status ? status->modified : FileTime{};
}

// The country file lies anywhere, so it is looked at in its own directory.
FileTime CountryFileStamp(const std::string& path) {
  if (path.empty()) return {};
  const std::filesystem::path file(path);
  const FileSystem place(file.parent_path());
  return StampOf(place, file.filename().string());
}

std::optional<ConversionInputs> InputsOf(const LogContext& p, std::string_view call,
                                         const std::string& country_file) {
  const std::optional<FileStatus> log = p.fs.Status(CabrilloLogName(call));
  // Without a log there is nothing to compare. The empty result equals no stored entry, so
  // ConvertedWithoutQSOs answers false.
  if (!log) return std::nullopt;
  return ConversionInputs{log->modified, log->size, StampOf(p.fs, kDateFile),
                          CountryFileStamp(country_file)};
}

void ReadOnce(LogContext& p) {
  ConversionRecord& record = p.conversions;
  if (record.read) return;
  // Set before reading, so that a missing record file is not looked for again at each call.
  record.read = true;
  std::string text;
  if (p.fs.ReadFile(kConversionRecordFile, text)) ReadRecordText(text, record);
}

void Save(LogContext& p) {
  p.fs.WriteFile(kConversionRecordFile, RecordText(p.conversions));
}

bool ReadNumber(std::string_view& rest, int64_t& number) {
  const std::string_view word = TakeWord(rest);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be a number that fits 64 bits: "x", "7a" and an empty word fail.
  return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

}  // namespace

std::string RecordText(const ConversionRecord& record) {
  std::string text(kHeading);
  text += "\r\n";
  for (const auto& [call, in] : record.without_qsos) {
    text += call;
    for (int64_t n : {in.log.seconds, in.log.nanoseconds, in.log_size, in.dates.seconds,
                      in.dates.nanoseconds, in.countries.seconds, in.countries.nanoseconds})
      text += ' ' + std::to_string(n);
    text += "\r\n";
  }
  return text;
}

void ReadRecordText(std::string_view text, ConversionRecord& record) {
  record.without_qsos.clear();
  for (const std::string& line : SplitLines(text)) {
    std::string_view rest = line;
    const std::string call(TakeWord(rest));
    // The heading is skipped only when it matches exactly.
    if (call.empty() || line == kHeading) continue;
    ConversionInputs in;
    // The order must be the one RecordText writes. The last test refuses a line with words left
    // over.
    if (ReadNumber(rest, in.log.seconds) && ReadNumber(rest, in.log.nanoseconds) &&
        ReadNumber(rest, in.log_size) && ReadNumber(rest, in.dates.seconds) &&
        ReadNumber(rest, in.dates.nanoseconds) && ReadNumber(rest, in.countries.seconds) &&
        ReadNumber(rest, in.countries.nanoseconds) && TakeWord(rest).empty())
      record.without_qsos[call] = in;
  }
}

bool ConvertedWithoutQSOs(LogContext& p, std::string_view call) {
  ReadOnce(p);
  const auto known = p.conversions.without_qsos.find(std::string(call));
  if (known == p.conversions.without_qsos.end()) return false;
  return InputsOf(p, call, p.conversions.country_file) == known->second;
}

void RecordConversion(LogContext& p, std::string_view call, bool stored) {
  ReadOnce(p);
  std::map<std::string, ConversionInputs>& logs = p.conversions.without_qsos;
  const std::string key(call);
  if (stored) {
    // Most conversions that store QSOs have no entry here, and these write nothing.
    if (logs.erase(key) > 0) Save(p);
    return;
  }
  // Taken after the conversion, so a log whose line ends were just repaired is recorded with its
  // new stamp and size.
  const std::optional<ConversionInputs> in = InputsOf(p, call, p.conversions.country_file);
  if (!in) return;
  const auto known = logs.find(key);
  if (known != logs.end() && known->second == *in) return;
  logs[key] = *in;
  Save(p);
}

void ForgetConversions(LogContext& p) {
  p.conversions.without_qsos.clear();
  // Marks the empty map as current, so that a later call does not go back to the file.
  p.conversions.read = true;
  p.fs.DeleteIfExists(kConversionRecordFile);
}

}  // namespace zelk
