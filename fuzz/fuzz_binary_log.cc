// The binary and reverse log readers: the input is a BWR\K1ABC.BWR (current
// against its Cabrillo log) and a BRC\K1ABC.BRC, loaded into the lists as
// the checks load them, and dumped as utility W writes them.
#include "fuzz_support.h"
#include "logs/binary_log.h"
#include "logs/log_context.h"
#include "logs/qso_list_loaders.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestDirectory& dir = fuzz::Scratch();
  const std::string bytes(fuzz::Bytes(data, size));
  dir.Put("logs/K1ABC.log", "");
  dir.Put("bwr/K1ABC.BWR", bytes);
  dir.Put("brc/K1ABC.BRC", bytes);
  const FileTime stamp{1000000, 0};
  dir.fs().SetModificationTime("logs/K1ABC.log", stamp);
  dir.fs().SetModificationTime("bwr/K1ABC.BWR", stamp);
  fuzz::QuietConsole quiet;
  LogContext context(dir.fs(), quiet.notices);
  fuzz::Guarded([&] { LoadLogIntoQSOArray(context, "K1ABC"); });
  fuzz::Guarded([&] { LoadBRCLogIntoTargetArray(context, "K1ABC"); });
  fuzz::Guarded([&] {
    const BinaryLog log = DecodeBinaryLog(bytes, "BWR\\K1ABC.BWR", INT16_MAX);
    for (const QSORecord& record : log.records) DumpLine(record);
  });
  return 0;
}
