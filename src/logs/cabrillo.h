// Conversion of a Cabrillo log (logs\CALL.log) into its binary log.
//
// The reader is tolerant: it takes the QSO lines word by word at the field
// positions of the log (the default Cabrillo order, or a FORMAT first line),
// skips the words "*", "ON", "OFF" and texts such as ON/OFF, joins a QSO line
// with a following line that begins neither with "QSO:" nor with a header
// tag, and keeps only lines that make a valid contest QSO. Lines it cannot
// use, unless short, header lines or of a known kind of decoration, go
// whole to the problem file ZELKLOG.DAT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/date_table.h"
#include "logs/qso_line_words.h"
#include "logs/qso_record.h"
#include "platform/file_system.h"
#include "text/bands.h"

namespace zelk {

struct LogContext;

// The positions a log's first line gives (cut to 160 characters,
// upper-cased): after "FORMAT" ten whole numbers (0 for
// a missing word or one that is not a number, kept as 8 bits), "QSO:" at 0;
// any other first line gives the defaults.
FieldPositions PositionsFromFirstLine(std::string_view first_line);

// Minutes after midnight of a time written HHMM: its digits only, the first
// four, zeros in front up to four ("2575" gives 1575, no digits give 0).
int16_t MinuteOfDay(std::string_view time);

// A zone when the word is digits only (leading zeros dropped, 99 for more
// than two digits, 0 for none left), else the society (first six
// characters) with zone -1.
void ApplyExchange(std::string_view word, int8_t& zone, ShortText<6>& society);

// What one log gives.
struct ConversionResult {
  std::string station_call;             // CALLSIGN: line, or the file's call
  std::string category;                 // CATEGORY: line, or empty
  std::vector<QSORecord> records;       // accepted QSOs, stable-sorted by minute
  std::vector<std::string> problems;    // lines for ZELKLOG.DAT, in order
  // A 32001st QSO was accepted: reading stopped there; its call.
  bool too_many = false;
  std::string too_many_call;
};

// Converts the text of a log (its bytes, lines ended by CR LF or LF; a log
// with CR-only line ends is repaired first, FixLineEnds).
// `call` is the upper-cased call of the file.
ConversionResult ConvertCabrilloText(std::string_view bytes, std::string_view call,
                                     const DateTable& dates);

// Repairs bare line ends: when the file holds a line feed not directly after
// a carriage return, or a carriage return not directly before a line feed,
// it is kept under the same name with the extension ".MCR" and written
// again with CR LF for each such line end. `contents`, when given, receives the (repaired) bytes; the result is
// false when the file does not exist.
bool FixLineEnds(FileSystem& fs, std::string_view name, std::string* contents = nullptr);

// The ZELKLOG.DAT line for a log whose file name (`call`) is not the root
// call of the station its CALLSIGN: line names, so that the committee can
// name it as the database and the other logs know the station:
// "9A-S57KM.log holds the log of 9A/S57KM: name it S57KM.log". Empty when
// the name fits.
std::string MisnamedLogLine(std::string_view call, std::string_view station_call);

// A Cabrillo log as read from the disk, before anything is done with it.
struct CabrilloLogFile {
  bool found = false;       // false when the file does not exist or cannot be read
  std::string stored_name;  // logs\CALL.log in the file's stored spelling
  std::string bytes;
};

// Reads logs\CALL.log (`call` upper-cased and cut).
CabrilloLogFile ReadCabrilloLog(const FileSystem& fs, std::string_view call);

// Everything the conversion of one log will write, worked out from its bytes
// alone: no file, screen or list is touched, so logs can be prepared on
// other threads while the conversions take effect one by one in order.
struct PreparedConversion {
  bool found = false;
  std::string stored_name;
  std::optional<std::string> repaired;  // the log with its line feeds repaired
  std::vector<std::string> problems;    // lines for ZELKLOG.DAT, in order
  bool too_many = false;
  std::string too_many_call;
  size_t accepted = 0;
  std::string binary_log;  // the .BWR bytes when a QSO was accepted
};

PreparedConversion PrepareConversion(CabrilloLogFile file, std::string_view call,
                                     const DateTable& dates);

// Converts logs\CALL.log into BWR\CALL.BWR, writing its problem lines (and
// "Converting file ..." first) to ZELKLOG.DAT and deleting rpt\CALL.rpt when
// present. True when at least one QSO was stored; false for a call beginning
// with "#", a log that cannot be opened or one without accepted QSOs (no
// file is written then). A 32001st QSO is a limit the log meets
// (LogLimitMet, named by the QSO's call): no binary log is written. While
// DATEFILE dates no day, a log that exists is not converted: the refusal is
// shown (a blank line, the red line, a key wait) and CommandRefused ends the
// command.
// `accepted`, when given, receives the count of QSOs stored.
bool ConvertCabrilloLog(LogContext& p, std::string_view call, size_t* accepted = nullptr);

// The effects of ConvertCabrilloLog for a log prepared from the bytes read
// with the same `call` (upper-cased and cut, not beginning with "#"), in the
// same order: the line-feed repair, ZELKLOG.DAT, the old report and verdict
// table, the limit met, the .BWR.
bool ApplyConversion(LogContext& p, std::string_view call, const PreparedConversion& prepared,
                     size_t* accepted = nullptr);

}  // namespace zelk
