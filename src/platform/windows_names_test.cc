/*
 * Tests the name rule directly on a table of names, then through FileSystem::IsSafeEntryName,
 * where the expected answer depends on the system built for.
 */
#include "platform/windows_names.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"

namespace zelk {
namespace {

TEST(WindowsNamesTest, DeviceNamesAndForbiddenCharactersAreRefused) {
  // The false rows sit just outside the rule: COM0 and COM10 around the digits 1 to 9, CONSOLE and
  // XCON with a device name inside a longer stem.
  const struct {
    const char* name;
    bool forbidden;
  } cases[] = {
      {"CON", true},        {"CON.RPT", true},     {"nul", true},       {"Aux.bwr", true},
      {"PRN", true},        {"COM1", true},        {"com9.log", true},  {"LPT9.txt", true},
      {"CON .RPT", true},   {"A<B.RPT", true},     {"A>B", true},       {"C:X.LOG", true},
      {"A\"B", true},       {"A|B", true},         {"A?B", true},       {"A*B", true},
      {"A\tB", true},       {"CONSOLE.RPT", false}, {"COM0", false},    {"COM10", false},
      {"LPT", false},       {"XCON.RPT", false},   {"K1ABC.RPT", false}, {"NUL0.LOG", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsForbidsName(c.name), c.forbidden) << c.name;
}

// The file system refuses them where the system does, and only there.
TEST(WindowsNamesTest, TheFileSystemRefusesThemOnWindowsAlone) {
#ifdef _WIN32
  constexpr bool kRefused = true;
#else
  constexpr bool kRefused = false;
#endif
  // IsSafeEntryName answers true for an accepted name, the opposite sense of WindowsForbidsName,
  // hence the negation.
  for (const char* name : {"CON", "CON.RPT", "nul", "COM1", "LPT9.txt", "A<B", "A:B"})
    EXPECT_EQ(FileSystem::IsSafeEntryName(name), !kRefused) << name;
  // An ordinary name must pass on every system, so refusing everything would not satisfy the test.
  EXPECT_TRUE(FileSystem::IsSafeEntryName("K1ABC.RPT"));
}

}  // namespace
}  // namespace zelk
