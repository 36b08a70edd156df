// The Cabrillo conversion: the line-feed repair of the file, then the
// word-by-word reader; what it accepts must come back unchanged from the
// binary log it would write.
#include <cstring>

#include "fuzz_support.h"
#include "logs/binary_log.h"
#include "logs/cabrillo.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const DateTable dates{{{"2006-07-08", 0}, {"2006-07-09", 1}, {"2024-07-13", 0},
                                {"2024-07-14", 1}, {"2025-07-12", 0}, {"2025-07-13", 1}}};
  TestDirectory& dir = fuzz::Scratch();
  dir.Put("logs/K1ABC.log", std::string(fuzz::Bytes(data, size)));
  std::string bytes;
  fuzz::Guarded([&] { fuzz::Require(FixLineEnds(dir.fs(), "logs\\K1ABC.log", &bytes)); });
  const ConversionResult result = ConvertCabrilloText(bytes, "K1ABC", dates);
  if (result.records.empty()) return 0;
  const std::string file = EncodeBinaryLog(result.station_call, result.category, result.records);
  const BinaryLog back = DecodeBinaryLog(file, "BWR\\K1ABC.BWR");
  fuzz::Require(back.records.size() == result.records.size());
  fuzz::Require(back.station_call == result.station_call.substr(0, 12));
  for (size_t i = 0; i < back.records.size(); ++i) {
    char a[kQSORecordSize], b[kQSORecordSize];
    EncodeRecord(result.records[i], a);
    EncodeRecord(back.records[i], b);
    fuzz::Require(std::memcmp(a, b, kQSORecordSize) == 0);
    fuzz::Require(i == 0 || back.records[i - 1].minute <= back.records[i].minute);
  }
  return 0;
}
