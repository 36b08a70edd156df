/*
 * Converts binary and reverse logs between file bytes and QSORecord lists, names a call's log
 * files and tells whether its binary log is at least as new as its Cabrillo log. The Put and Get
 * helpers fix byte order and text layout, and EncodeRecord and DecodeRecord must use the same
 * offsets. Reading goes from ReadBinaryLog through DecodeBinaryLog to DecodeRecord. The test for a
 * current log compares file time stamps and reads neither log's contents.
 */
#include "logs/binary_log.h"

#include <cstring>

#include "logs/log_context.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/number_format.h"

namespace zelk {
namespace {

// Fills capacity + 1 bytes whatever the text's length, cutting a longer text. "K1ABC" with
// capacity 12 gives the byte 5, five characters and seven zeros.
void PutText(std::string_view text, size_t capacity, char* out) {
  size_t length = text.size() < capacity ? text.size() : capacity;
  out[0] = char(uint8_t(length));
  std::memcpy(out + 1, text.data(), length);
  std::memset(out + 1 + length, 0, capacity - length);
}

// The view points into `in` and is valid only as long as those bytes. The length byte is read as
// unsigned, so 200 is cut to the capacity instead of turning negative.
std::string_view GetText(const char* in, size_t capacity) {
  size_t length = uint8_t(in[0]);
  if (length > capacity) length = capacity;
  return {in + 1, length};
}

void Put16(int16_t value, char* out) {
  uint16_t u = uint16_t(value);
  out[0] = char(u & 0xFF);
  out[1] = char(u >> 8);
}

// Without the uint8_t casts a byte of 0x80 or more could be sign-extended over the high bits. The
// bytes FE FF give 0xFFFE, which is -2.
int16_t Get16(const char* in) {
  return int16_t(uint16_t(uint8_t(in[0]) | (uint8_t(in[1]) << 8)));
}

void Put32(int32_t value, char* out) {
  uint32_t u = uint32_t(value);
  for (int i = 0; i < 4; ++i) out[i] = char((u >> (8 * i)) & 0xFF);
}

int32_t Get32(const char* in) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(in[i])) << (8 * i);
  return int32_t(u);
}

}  // namespace

// `out` needs room for 39 bytes. A text takes its capacity plus the length byte, so the call at 8
// ends at 20 and the sent zone follows at 21.
void EncodeRecord(const QSORecord& r, char* out) {
  out[0] = char(r.band);
  out[1] = char(r.mode);
  Put32(r.frequency, out + 2);
  Put16(r.minute, out + 6);
  PutText(r.call, 12, out + 8);
  out[21] = char(r.sent_zone);
  PutText(r.sent_society, 6, out + 22);
  out[29] = char(r.received_zone);
  PutText(r.received_society, 6, out + 30);
  out[37] = char(r.status);
  out[38] = char(r.qso_points);
}

QSORecord DecodeRecord(const char* in) {
  QSORecord r;
  r.band = BandType(uint8_t(in[0]));
  r.mode = ModeType(uint8_t(in[1]));
  r.frequency = Get32(in + 2);
  r.minute = Get16(in + 6);
  r.call.Set(GetText(in + 8, 12));
  r.sent_zone = int8_t(in[21]);
  r.sent_society.Set(GetText(in + 22, 6));
  r.received_zone = int8_t(in[29]);
  r.received_society.Set(GetText(in + 30, 6));
  r.status = QSOStatus(uint8_t(in[37]));
  r.qso_points = uint8_t(in[38]);
  return r;
}

std::string EncodeBinaryLog(std::string_view station_call,
                            std::string_view category,
                            const std::vector<QSORecord>& records) {
  std::string bytes(kHeaderSize + records.size() * kQSORecordSize, '\0');
  char* out = bytes.data();
  // The count is a signed 16-bit number, so callers must stay within 32767 records (kMaxRecords is
  // 32000); 40000 would be stored as -25536.
  Put16(int16_t(records.size()), out);
  PutText(station_call, 12, out + kCountSize);
  PutText(category, 80, out + kCountSize + kStationCallSize);
  out += kHeaderSize;
  for (const QSORecord& r : records) {
    EncodeRecord(r, out);
    out += kQSORecordSize;
  }
  return bytes;
}

BinaryLog DecodeBinaryLog(std::string_view bytes, std::string_view file_name,
                          int record_limit) {
  if (bytes.size() < kHeaderSize)
    throw IoFailure{std::string(file_name), "file shorter than its header"};
  BinaryLog log;
  const char* in = bytes.data();
  log.qso_count = Get16(in);
  log.station_call = GetText(in + kCountSize, 12);
  log.category = GetText(in + kCountSize + kStationCallSize, 80);
  // The header check above keeps this subtraction from wrapping round. A partial last record is
  // not counted: 200 bytes give 104 / 39 = 2.
  log.records_in_file = (bytes.size() - kHeaderSize) / kQSORecordSize;
  // This comes before the length check, so a count out of range does not throw; the caller finds
  // it in qso_count beside an empty record list.
  if (log.qso_count < 0 || log.qso_count > record_limit) return log;
  size_t count = size_t(log.qso_count);
  if (log.records_in_file < count)
    throw IoFailure{std::string(file_name),
                    "file holds fewer records than its header promises"};
  log.records.reserve(count);
  in += kHeaderSize;
  for (size_t i = 0; i < count; ++i, in += kQSORecordSize)
    log.records.push_back(DecodeRecord(in));
  return log;
}

BinaryLog ReadBinaryLog(const FileSystem& fs, std::string_view file_name,
                        int record_limit) {
  std::string bytes;
  if (!fs.ReadFile(file_name, bytes))
    throw IoFailure{std::string(file_name), "cannot read file", LastSystemError()};
  return DecodeBinaryLog(bytes, file_name, record_limit);
}

std::string BinaryLogName(std::string_view call) {
  return CallFileName("BWR", CutCall(call), ".BWR");
}

std::pair<uint64_t, uint64_t> LogFileStamps(const FileSystem& fs) {
  return {fs.ChangeStamp(kBinaryLogDirectory), fs.ChangeStamp(kCabrilloLogDirectory)};
}

std::string CabrilloLogName(std::string_view call) {
  return CallFileName(kCabrilloLogDirectory, CutCall(call), ".log");
}

std::string ReverseLogName(std::string_view call) {
  return CallFileName("BRC", CutCall(call), ".BRC");
}

namespace {

// Being noreturn, this lets FindCurrentBinaryLog use the Cabrillo status after the call without
// another test.
[[noreturn]] void CabrilloLogMissing(LogContext& p, std::string_view call) {
  FatalStop(p, "Unexpected error - " + std::string(call) +
                   ".log not found but .BWR file exists.");
}

}  // namespace

std::optional<CurrentLogFiles> FindCurrentBinaryLog(LogContext& p, std::string_view call,
                                                    bool* missing) {
  call = CutCall(call);
  const std::string binary_name = BinaryLogName(call);
  const std::string cabrillo_name = CabrilloLogName(call);
  // One look at each file gives both its presence and its time stamp.
  std::optional<FileStatus> binary = p.fs.Status(binary_name);
  // Set ahead of both nullopt returns: true for an absent binary log, false for an older one.
  if (missing) *missing = !binary;
  if (!binary) return std::nullopt;
  std::optional<FileStatus> cabrillo = p.fs.Status(cabrillo_name);
  if (!cabrillo) CabrilloLogMissing(p, call);
  if (binary->modified >= cabrillo->modified)
    return CurrentLogFiles{std::move(*binary), std::move(*cabrillo)};
  p.notices.Line("Found older .BWR file for " + std::string(call) + ".");
  return std::nullopt;
}

bool BinaryLogIsCurrent(LogContext& p, std::string_view call) {
  return FindCurrentBinaryLog(p, call).has_value();
}

std::string DumpLine(const QSORecord& r) {
  std::string line;
  line.reserve(64);
  line.append(BandName(r.band)).append(" ");
  line.append(ModeName(r.mode)).append(" ");
  line.append(FormatInt(r.minute, 4)).append(" ");
  line.append(r.call.view());
  // The call must hold at most 12 characters, or the count would fall below zero. The societies
  // are not padded, so what follows them shifts with their length.
  line.append(12 - r.call.size(), ' ');
  line.append(FormatInt(r.sent_zone, 4)).append(" ");
  line.append(r.sent_society.view()).append("  ");
  line.append(FormatInt(r.received_zone, 4)).append(" ");
  line.append(r.received_society.view()).append("  ");
  return line;
}

}  // namespace zelk
