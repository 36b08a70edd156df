/*
 * Checks the slips over 200 seeds each, because a single seed would reach only one of the random
 * branches. OneSlip is an independent judge of the busted call, written without the generator, and
 * the last test fixes the text form of the fault record.
 */
#include "faults.h"

#include <gtest/gtest.h>

namespace zelksim {
namespace {

// True when b is a with one character changed, dropped or added, or two
// neighbours swapped.
bool OneSlip(const std::string& a, const std::string& b) {
  if (a.size() == b.size()) {
    // Equal strings give no differing position and so fail. "K1ABC" and "K1BAC" differ at 2 and 3
    // with the characters crossed, which passes as one swap.
    std::vector<size_t> differ;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) differ.push_back(i);
    }
    return differ.size() == 1 ||
           (differ.size() == 2 && differ[1] == differ[0] + 1 && a[differ[0]] == b[differ[1]] &&
            a[differ[1]] == b[differ[0]]);
  }
  const std::string& longer = a.size() > b.size() ? a : b;
  const std::string& shorter = a.size() > b.size() ? b : a;
  if (longer.size() != shorter.size() + 1) return false;
  // "K1ABC" against "K1BC" matches when the character at 2 is left out.
  for (size_t i = 0; i < longer.size(); ++i) {
    if (longer.substr(0, i) + longer.substr(i + 1) == shorter) return true;
  }
  return false;
}

TEST(BustCallTest, MakesOneSlipInTheHomeCallAndKeepsTheRest) {
  struct Case {
    const char* call;
    const char* kept;  // text that every bust keeps
  } cases[] = {{"K1ABC", ""}, {"DL/K1ABC", "DL/"}, {"K1ABC/P", "/P"}, {"N2AB/7", "/7"},
               {"W1AW", ""},  {"PT5A", ""}};
  for (const Case& c : cases) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
      Rng rng{seed};
      std::string busted = BustCall(c.call, rng);
      EXPECT_TRUE(OneSlip(c.call, busted)) << c.call << " -> " << busted;
      EXPECT_NE(busted.find(c.kept), std::string::npos) << c.call << " -> " << busted;
    }
  }
}

TEST(BustExchangeTest, AlwaysChangesWhatWasLogged) {
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Rng rng{seed};
    // These zones reach the edges: 1 can only rise, 11 and 90 are barred from the digit swap, and
    // 28 may become 82.
    for (int true_zone : {1, 8, 11, 28, 90}) {
      int zone = true_zone;
      std::string society;
      BustExchange(zone, society, true_zone, rng);
      EXPECT_TRUE(zone != true_zone && society.empty()) << true_zone;
    }
    // The zone starts at -1 so that a cleared society shows whether the true zone was filled in.
    int zone = -1;
    std::string society = "DARC";
    BustExchange(zone, society, 28, rng);
    EXPECT_TRUE(society != "DARC" && (!society.empty() || zone == 28)) << society;
  }
}

TEST(FaultFileTest, WritesOneFaultALine) {
  // The first fault has no note, so its line must end without a trailing space.
  std::vector<Fault> faults = {{"bust", "DL1ABC", "K1ABD", 135, 20, "K1ABC", ""},
                               {"exchange", "PT5A", "W6XX", 1400, 40, "W6XX", "6->7"}};
  EXPECT_EQ(FaultFileText(faults),
            "# kind station call minute band true_call note\n"
            "bust DL1ABC K1ABD 135 20 K1ABC\n"
            "exchange PT5A W6XX 1400 40 W6XX 6->7\n");
}

}  // namespace
}  // namespace zelksim
