/*
 * Pins down the band and mode names, the enumeration values behind them and the reading of
 * frequency words. The expected names are written out again here, so a changed order or padding in
 * the tables fails a test. Each loop adds its index or word to the failure message, which shows
 * the case that broke.
 */
#include "text/bands.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(BandsTest, BandNamesInOrdinalOrder) {
  const char* expected[kBandCount] = {
      "160", " 80", " 40", " 20", " 15", " 10", " 30", " 17",
      " 12", "  6", "  2", "222", "432", "902", "1GH", "2GH",
      "3GH", "5GH", "10G", "24G", "LGT", "All", "NON"};
  for (int i = 0; i < kBandCount; ++i) {
    EXPECT_EQ(BandName(static_cast<BandType>(i)), expected[i]) << i;
  }
  // These values are stored in binary logs, so a band inserted earlier in the enumeration must
  // fail here, as must a wider underlying type.
  EXPECT_EQ(static_cast<int>(BandType::Band30), 6);
  EXPECT_EQ(static_cast<int>(BandType::NoBand), 22);
  EXPECT_EQ(sizeof(BandType), 1u);
}

TEST(BandsTest, ModeNames) {
  const char* expected[kModeCount] = {"CW ", "SSB", "BTH", "NON", "FM ", "DIG"};
  for (int i = 0; i < kModeCount; ++i) {
    EXPECT_EQ(ModeName(static_cast<ModeType>(i)), expected[i]) << i;
  }
  EXPECT_EQ(static_cast<int>(ModeType::Digital), 5);
}

TEST(BandsTest, ContestBandsAreTheFirstSix) {
  for (int i = 0; i < kBandCount; ++i) {
    // IsContestBand is a single comparison with Band10 and holds only while the six contest bands
    // come first.
    EXPECT_EQ(IsContestBand(static_cast<BandType>(i)), i < 6) << i;
  }
}

TEST(BandsTest, BandOfWord) {
  using B = BandType;
  // Some words look alike but take different paths: "1600" is no band name and is then read as
  // 1600 kHz, outside the ranges, while "0350" loses its zero and is refused as 350. In
  // "28.0000000000001" only three digits of the fraction enter the number, and the rest merely
  // mark it as above 28000. The word of twenty nines is stopped by its length before any
  // arithmetic could overflow.
  const struct {
    const char* word;
    BandType band;
  } cases[] = {
      // Band names, exactly.
      {"160", B::Band160}, {"80", B::Band80}, {"75", B::Band80}, {"40", B::Band40},
      {"20", B::Band20}, {"15", B::Band15}, {"10", B::Band10}, {"1600", B::NoBand},
      // kHz: each contest band's edges and just outside them.
      {"1800", B::Band160}, {"1999", B::Band160}, {"1799", B::NoBand}, {"2000", B::NoBand},
      {"3500", B::Band80}, {"3999", B::Band80}, {"3700", B::Band80}, {"4000", B::NoBand},
      {"7000", B::Band40}, {"7300", B::Band40}, {"7300.1", B::NoBand}, {"7500", B::NoBand},
      {"14000", B::Band20}, {"14350", B::Band20}, {"14350.0", B::Band20},
      {"14351", B::NoBand}, {"21000", B::Band15}, {"21450", B::Band15},
      {"28000", B::Band10}, {"29700", B::Band10}, {"29701", B::NoBand},
      {"14025.5", B::Band20},
      // Leading zeros.
      {"01800", B::Band160}, {"03500", B::Band80}, {"07000", B::Band40}, {"0350", B::NoBand},
      {"0014025", B::Band20},
      // MHz.
      {"1.8", B::Band160}, {"3.525", B::Band80}, {"7", B::Band40}, {"7.3", B::Band40},
      {"7.3001", B::NoBand}, {"14.025", B::Band20}, {"21.0", B::Band15},
      {"29.7", B::Band10}, {"29.70001", B::NoBand}, {"28.0000000000001", B::Band10},
      // Other bands and words that are no number.
      {"144", B::NoBand}, {"432", B::NoBand}, {"1296", B::NoBand}, {"10100", B::NoBand},
      {"10.1", B::NoBand}, {"18068", B::NoBand}, {"18.1", B::NoBand}, {"24940", B::NoBand},
      {"50100", B::NoBand}, {"70200", B::NoBand}, {"1200000", B::NoBand},
      {"10G", B::NoBand}, {"1.2G", B::NoBand}, {"14.", B::NoBand}, {".5", B::NoBand},
      {"14.0.2", B::NoBand}, {"-14025", B::NoBand}, {"", B::NoBand},
      {"99999999999999999999", B::NoBand}};
  for (const auto& c : cases) EXPECT_EQ(BandOfWord(c.word), c.band) << c.word;
}

}  // namespace
}  // namespace zelk
