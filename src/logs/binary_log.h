// Binary logs (BWR\CALL.BWR) and reverse logs (BRC\CALL.BRC).
//
// Both files have one layout, little-endian, no padding:
//
//   header, 96 bytes
//     0   2  QSOCount     16-bit signed: number of records that follow
//     2  13  StationCall  length byte + 12 characters
//    15  81  Category     length byte + 80 characters
//   then QSOCount records of 39 bytes (see qso_record.h):
//     0 Band 1 | 1 Mode 1 | 2 Frequency 4 | 6 Minute 2 | 8 Call 1+12 |
//    21 SentZone 1 | 22 SentSociety 1+6 | 29 ReceivedZone 1 |
//    30 ReceivedSociety 1+6 | 37 Status 1 | 38 QSOPoints 1
//
// Texts are a length byte L and their capacity of characters; only the
// first L count. Writers store the unused bytes as 0; readers ignore them
// (a length byte above the capacity is read as the capacity).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logs/qso_record.h"
#include "platform/file_system.h"

namespace zelk {

struct LogContext;

inline constexpr size_t kCountSize = 2;
inline constexpr size_t kStationCallSize = 1 + 12;
inline constexpr size_t kCategorySize = 1 + 80;
inline constexpr size_t kHeaderSize = kCountSize + kStationCallSize + kCategorySize;
static_assert(kHeaderSize == 96);
static_assert(kQSORecordSize == 1 + 1 + 4 + 2 + 13 + 1 + 7 + 1 + 7 + 1 + 1);

// The most records any list, binary log or reverse log holds.
inline constexpr int kMaxRecords = 32000;

// A binary or reverse log as read from its file.
struct BinaryLog {
  int16_t qso_count = 0;     // as stored in the header (may be negative or huge)
  std::string station_call;  // up to 12 characters
  std::string category;      // up to 80 characters
  // The records: `qso_count` of them when 0 <= qso_count <= the reader's
  // limit, none when the count is negative or above it.
  std::vector<QSORecord> records;
  // Whole records the file holds after its header.
  size_t records_in_file = 0;
};

// One record as its 39 bytes, and back.
void EncodeRecord(const QSORecord& record, char* out);
QSORecord DecodeRecord(const char* in);

// The whole file: header with the count of `records`, then the records.
std::string EncodeBinaryLog(std::string_view station_call,
                            std::string_view category,
                            const std::vector<QSORecord>& records);

// Parses a file's bytes. A file shorter than its header, or than the
// records its count promises, throws IoFailure naming `file_name`. A count
// above `record_limit` decodes no records (no list can take them).
BinaryLog DecodeBinaryLog(std::string_view bytes, std::string_view file_name,
                          int record_limit = kMaxRecords);

// Reads and parses a file; a missing file throws IoFailure.
BinaryLog ReadBinaryLog(const class FileSystem& fs, std::string_view file_name,
                        int record_limit = kMaxRecords);

// "BWR\" + call + ".BWR", "logs\" + call + ".log", "BRC\" + call + ".BRC"
// with the call cut to 12 characters.
std::string BinaryLogName(std::string_view call);
std::string CabrilloLogName(std::string_view call);
std::string ReverseLogName(std::string_view call);

// The change stamps of BWR\ and logs\ (FileSystem::ChangeStamp): equal at
// two times only when no binary or Cabrillo log changed in between, so that
// what was found out about them then still holds.
std::pair<uint64_t, uint64_t> LogFileStamps(const FileSystem& fs);

// True when BWR\CALL.BWR exists and is not older than logs\CALL.log (equal
// time stamps count as current). An older one writes "Found older .BWR file
// for CALL." on the screen; a binary log without its Cabrillo log is a fatal
// stop ("Unexpected error - CALL.log not found but .BWR file exists.").
bool BinaryLogIsCurrent(LogContext& p, std::string_view call);

// The two files of a current binary log, as one look at each found them.
struct CurrentLogFiles {
  FileStatus binary;
  FileStatus cabrillo;
};

// BinaryLogIsCurrent (same test, messages and stops) that also gives the
// files it looked at; nullopt when the binary log is not current, with
// `*missing` (when given) telling whether that look found no binary log.
std::optional<CurrentLogFiles> FindCurrentBinaryLog(LogContext& p, std::string_view call,
                                                    bool* missing = nullptr);

// One record as the text dump writes it (no line end):
// band, mode, minute:4, call padded to 12, sent zone:4, society, two
// blanks, received zone:4, blank, received society, two blanks.
std::string DumpLine(const QSORecord& record);

}  // namespace zelk
