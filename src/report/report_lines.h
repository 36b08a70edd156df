// The Log Check Report lines that the bust-call review and its utilities
// read back, and the report files they walk.
//
// A line is read with up to 255 characters and its leading blanks and tabs
// removed before it is examined; a word is a run of characters without
// blanks or tabs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "report/report_files.h"
#include "text/bands.h"

namespace zelk {

// A report's lines, handed out one at a time as the readers see them.
struct ReportText {
  std::vector<std::string> lines;
  size_t next = 0;
};

// False (and no lines) when the report cannot be opened.
bool OpenReport(const FileSystem& fs, const ReportFile& file, ReportText& text);

// The next line, cut to 255 characters, leading blanks and tabs removed;
// false at the end of the file.
bool NextReportLine(ReportText& text, std::string& line);

// Word `n` (from 1) of a line, empty when it has fewer words.
std::string ReportWord(std::string_view line, int n);

// True when `piece` occurs anywhere in the line (all of its 255 characters).
bool LineHas(std::string_view line, std::string_view piece);

// "20CW  Q1AAA is unique.  Freq = 14025  Time = 1234"
bool IsUniqueLine(std::string_view line);

struct UniqueLine {
  std::string call;  // word 2, at most 12 characters
  BandType band = BandType::Band10;
  ModeType mode = ModeType::Phone;
  int32_t frequency = 0;  // the word after the first "="; 0 when no number
  int32_t minute = 0;     // the word after the next "="
};

// The unique's call, band, mode, frequency and minute. Band and mode come
// from word 1: 160 m when it holds "160", else 80, 40, 20 or 15 m when it
// holds that number, else 10 m; CW when it holds "CW", else SSB.
UniqueLine ReadUniqueLine(std::string_view line);

// The words after the first ": " of the line that follows a unique line:
// at most 20, each cut to 12 characters; none without ": ".
std::vector<std::string> ReadPossibleCalls(std::string_view line);

// "Your full callsign is = K1ABC/P": the last word, at most 12 characters.
bool IsFullCallsignLine(std::string_view line);
std::string ReadFullCallsign(std::string_view line);

}  // namespace zelk
