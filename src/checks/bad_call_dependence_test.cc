#include "checks/bad_call_dependence.h"

#include <gtest/gtest.h>

#include "checks/cross_check_test_fixture.h"

namespace zelk {
namespace {

using namespace testing;

// K1AA's log holds W1AX and N2XX as logged; its credit passed over K1AX?.
// Which pairs added since its check (the list held one pair then) could
// change its verdicts.
TEST(BadCallDependence, OnlyAPairOfACallItHoldsOrOfACallItsCreditPassedOver) {
  const auto log = std::make_shared<BinaryLog>();
  log->records = {Cw20(1, "W1AX"), Cw20(2, "N2XX")};
  const BadCallDependence dependence{1, "K1AA", log, {ShortText<12>("K1AX?")}};
  struct Case {
    const char* bad;
    const char* good;
    bool could_change;
  };
  const Case cases[] = {
      {"W1AX", "W1AA", true},    // a call of the log, now a bust
      {"N2XX", "N2XY", true},
      {"K1AX?", "K1AA", true},   // would credit a QSO not in log
      {"K1AX?", "K1AB", false},  // a bust of another call credits nothing here
      {"W1AX/P", "W1AA", false},
      {"K9ZZ", "K1AA", false},
  };
  for (const Case& c : cases) {
    BadCallList list;
    AddBadCallPair(list, "W1AX", "W1AA");  // listed before the check
    EXPECT_FALSE(PairsSinceCouldChange(list, dependence));
    AddBadCallPair(list, c.bad, c.good);
    EXPECT_EQ(PairsSinceCouldChange(list, dependence), c.could_change) << c.bad << " " << c.good;
  }
}

}  // namespace
}  // namespace zelk
