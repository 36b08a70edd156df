/*
 * Turns the fields of a log header into one category by computing a row number in a fixed table.
 * CategoryOf picks the branch from the operator field, and the branch adds the position of a
 * header word to the row where its group starts. The word lists and the table therefore have to
 * keep the same order.
 */
#include "results/categories.h"

#include <array>

namespace zelk {
namespace {

// The table, in the order the results list the categories.
constexpr std::array<std::string_view, 19> kCategories = {
    "Single Operator Mixed High Power", "Single Operator Mixed Low Power",
    "Single Operator Mixed QRP",        "Single Operator CW High Power",
    "Single Operator CW Low Power",     "Single Operator CW QRP",
    "Single Operator Phone High Power", "Single Operator Phone Low Power",
    "Single Operator Phone QRP",        "Single Operator Unlimited",
    "Single Operator 160 m",            "Single Operator 80 m",
    "Single Operator 40 m",             "Single Operator 20 m",
    "Single Operator 15 m",             "Single Operator 10 m",
    "Multi-Operator Single Transmitter", "Multi-Operator Two Transmitters",
    "Multi-Operator Unlimited",
};
// Check logs come right after the table's rows (19) and "other" after them (20), so both move
// along when a row is added.
constexpr int kCheckLogOrder = int(kCategories.size());
constexpr int kOtherOrder = kCheckLogOrder + 1;

// The order is also the index into the table and is not checked here: callers pass 0 to 18.
Category Named(int order) { return {std::string(kCategories[order]), order, false}; }
Category Other() { return {std::string(kOtherCategory), kOtherOrder, false}; }

int IndexIn(std::string_view value, std::initializer_list<std::string_view> values) {
  int index = 0;
  for (std::string_view v : values) {
    if (v == value) return index;
    ++index;
  }
  return -1;
}

Category SingleOperator(const LogHeader& h) {
  // Assisted is decided first, so band, mode and power no longer matter for such an entry.
  if (h.assisted == "ASSISTED") return Named(9);
  if (h.assisted != "" && h.assisted != "NON-ASSISTED") return Other();
  if (h.band != "" && h.band != "ALL") {
    // A single band needs neither mode nor power: 40M is at position 2, which gives row 12.
    const int band = IndexIn(h.band, {"160M", "80M", "40M", "20M", "15M", "10M"});
    return band < 0 ? Other() : Named(10 + band);
  }
  const int mode = IndexIn(h.mode.empty() ? "MIXED" : h.mode, {"MIXED", "CW", "SSB"});
  const int power = IndexIn(h.power, {"HIGH", "LOW", "QRP"});
  if (mode < 0 || power < 0) return Other();
  // Three power rows per mode: CW with LOW gives 3 * 1 + 1 = 4.
  return Named(3 * mode + power);
}

Category MultiOperator(const LogHeader& h) {
  const int transmitters =
      IndexIn(h.transmitter.empty() ? "ONE" : h.transmitter, {"ONE", "TWO", "UNLIMITED"});
  return transmitters < 0 ? Other() : Named(16 + transmitters);
}

}  // namespace

Category CategoryOf(const LogHeader& h) {
  // Comes before the operator field is looked at, so even a check log with something unknown
  // becomes "other".
  if (!h.unknown.empty()) return Other();
  if (h.operators == "CHECKLOG") return {std::string(kCheckLogCategory), kCheckLogOrder, true};
  if (h.operators == "SINGLE-OP") return SingleOperator(h);
  if (h.operators == "MULTI-OP") return MultiOperator(h);
  return Other();
}

}  // namespace zelk
