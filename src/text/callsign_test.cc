/*
 * Pins the call sign functions down with tables of inputs and expected results. The loops use
 * EXPECT checks, which report a failure and go on, so one run shows every row that is wrong, and
 * the input streamed after a check names the row.
 */
#include "text/callsign.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

struct Case {
  const char* input;
  const char* expected;
};

// A lone digit after the slash replaces the one in the call's own prefix: K1ABC/2 gives K2/K1ABC.
// The limit of 12 characters shows twice: DL1ABCDEF/3 would become DL3/DL1ABCDEF, 13 characters,
// and loses its F, while K1ABC/P123456789 is cut to K1ABC/P12345 before the indicator rules.
TEST(CallsignTest, NormalizeCall) {
  const Case cases[] = {
      // The documented edge cases.
      {"K1ABC", "K1ABC"},
      {"K1ABC/P", "K1ABC"},
      {"K1ABC/M", "K1ABC"},
      {"K1ABC/QRP", "K1ABC"},
      {"K1ABC/AG", "K1ABC"},
      {"K1ABC/MOBILE", "K1ABC"},
      {"K1ABC/X", "K1ABC"},
      {"DL/K1ABC/P", "DL/K1ABC"},
      {"K1ABC/DL", "DL/K1ABC"},
      {"K1ABC/2", "K2/K1ABC"},
      {"N2AB/7", "N7/N2AB"},  // the digit rule, not W7/N2AB
      {"K1ABC/MM", "MM/K1ABC"},
      {"G3ABC/MM/P", "MM/G3ABC"},
      {"K1ABC/R", "K1ABC/R"},
      {"K1ABC/M3", "K3/K1ABC"},
      {"K1ABC/F", "F/K1ABC"},
      {"K1ABC/PJ2", "PJ2/K1ABC"},
      {"PJ2/K1ABC", "PJ2/K1ABC"},
      {"VE3/K1ABC", "VE3/K1ABC"},
      {"N2AB/FN42", "N2AB/FN42"},
      {"K1ABC/", "/K1ABC"},
      // Examples inside the algorithm.
      {"DL1ABC/3", "DL3/DL1ABC"},
      {"VE3ABC/W", "W/VE3ABC"},
      {"K1ABC/VE3", "VE3/K1ABC"},
      {"KH6/K1ABC", "KH6/K1ABC"},
      // Own hard cases.
      {"K1ABC/AA", "K1ABC"},
      {"K1ABC/AE", "K1ABC"},
      {"K1ABC/N", "K1ABC"},
      {"K1ABC/T", "K1ABC"},
      {"K1ABC/P/P", "K1ABC"},           // one indicator only, then /P again
      {"K1ABC/2/P", "K2/K1ABC"},
      {"K1ABC/MA", "K1ABC"},            // K1ABC/A: other single character
      {"K1ABC/MOB", "MOB/K1ABC"},       // long M post goes on to step 11
      {"3AB/5", "5/3AB"},               // empty prefix before the digit
      {"VU2ABC/2ABC", "VU2ABC/2ABC"},   // step 9
      {"DL1ABCDEF/3", "DL3/DL1ABCDE"},  // result cut to 12
      {"K1ABC/P123456789", "K1ABC/P12345"},  // cut to 12 first
      {"/", "/"},
      {"k1abc/p", "k1abc"},             // "/p" is no indicator; step 10
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeCall(c.input), c.expected) << c.input;
  }
}

// Without a slash the prefix runs to the last digit, as 3DA0 in 3DA0ABC, and HG1000MK keeps only
// five characters of HG1000. Text without a digit, such as VE, gets a 0 added. In K1ABC/KH6 the
// shorter part supplies the prefix.
TEST(CallsignTest, GetPrefix) {
  const Case cases[] = {
      {"KH6", "KH6"},
      {"VP2E", "VP2"},
      {"2E0ABC", "2E0"},
      {"9A1A", "9A1"},
      {"5", ""},
      {"K1ABC/KH6", "KH6"},
      {"G3ABC/MM", "G3"},
      {"VE", "VE0"},
      {"G", "G0"},
      {"K1ABC", "K1"},
      {"4U1ITU", "4U1"},
      {"3DA0ABC", "3DA0"},
      {"W100AW", "W100"},
      {"3A", "3A0"},
      {"3AB", ""},
      {"HG1000MK", "HG100"},
      {"K1ABC/2", "K2"},
      {"3AB/5", "5"},
      {"K1ABC/P", "K1"},
      {"DL/K1ABC", "DL0"},  // A is not longer than B: prefix of A
      {"", "0"},
      {"K-A", "K-A0"},
      {"K1A-B", "K1A-"},  // any code up to "9" counts as a digit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetPrefix(c.input), c.expected) << c.input;
  }
}

// The rows fit taking what follows the slash of the normalized call: K1ABC/2 becomes K2/K1ABC and
// yields K1ABC. Where that part is as short as R or CD, the part before the slash is the result
// instead.
TEST(CallsignTest, RootCall) {
  const Case cases[] = {
      {"DL/K1ABC/P", "K1ABC"},
      {"K1ABC/2", "K1ABC"},
      {"K1ABC/MM", "K1ABC"},
      {"K1ABC/R", "K1ABC"},
      {"VE3/K1ABC", "K1ABC"},
      {"/K1ABC", "K1ABC"},
      {"FN42/N2AB", "N2AB"},
      {"N2AB/FN42", "FN42"},
      {"AB", ""},
      {"A", ""},
      {"K1ABC", "K1ABC"},
      {"N2AB/7", "N2AB"},
      {"AB/R", "AB"},         // short before the slash: kept anyway
      {"AB/CD", "AB"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RootCall(c.input), c.expected) << c.input;
  }
}

// One changed, missing or added character is allowed; swapping two neighbours, DL1ABC to DL1ACB,
// already counts as two changes and fails.
TEST(CallsignTest, CallsAreSimilar) {
  struct SimilarCase {
    const char* a;
    const char* b;
    bool expected;
  };
  const SimilarCase cases[] = {
      {"K1ABC", "K1ABD", true},
      {"K1ABC", "K1AB", true},
      {"K1ABC", "1ABC", true},
      {"K1ABC", "K1A?C", true},
      {"K1ABC", "W1ABC/P", true},
      {"K1ABC", "K2ABD", false},
      {"DL1ABC", "DL1ACB", false},
      {"K1ABC", "K1ABCD", true},
      {"K1ABC", "K1ABCDE", false},
      {"K1ABC", "K1ABC", true},
      {"K1ABC", "K1AB?", true},
      {"K1AB", "K1ABC?", false},   // lengths differ by two
      {"K1AB", "K1A??", true},     // "?" also matches a missing character
      {"K1ABC", "X1ABC/2", true},  // root X1ABC
      {"DL/K1ABC/P", "K1ABC", true},
      {"K1ABC", "1ABCK", false},
      {"", "", true},
  };
  for (const SimilarCase& c : cases) {
    EXPECT_EQ(CallsAreSimilar(c.a, c.b), c.expected) << c.a << " " << c.b;
    // The result must not depend on which call comes first.
    EXPECT_EQ(CallsAreSimilar(c.b, c.a), c.expected) << c.b << " " << c.a;
  }
}

TEST(CallsignTest, IsCallSign) {
  for (const char* call : {"K1ABC", "DL/K1ABC/P", "4X4A", "K1ABC/2", "3DA0X", "K1//P"})
    EXPECT_TRUE(IsCallSign(call)) << call;
  // K1ABC/ and /K1ABC have a slash at an end, KABC lacks a digit, 123 lacks a letter, and k1abc is
  // not in capitals.
  for (const char* text : {"", "../../EVIL", "*", "/TMP/X", "K1ABC/", "/K1ABC", "KABC",
                           "123", "K1 ABC", "k1abc", "K1-ABC", "K1ABC.LOG", "/", "K1?C"})
    EXPECT_FALSE(IsCallSign(text)) << text;
}

// Looser than IsCallSign: lower case passes, and a "?" can stand for the lacking letter or digit,
// so K? passes but a single "?" cannot be both.
TEST(CallsignTest, CouldBeWorkedCall) {
  for (const char* call : {"K1ABC", "4U1ITU", "9A/S57KM", "K?ABC", "?1ABC", "K?", "?7",
                           "??", "DL1ABC/P", "k1abc"})
    EXPECT_TRUE(CouldBeWorkedCall(call)) << call;
  for (const char* text : {"38", "599", "CA", "QRZ", "?", "/", "", "-"})
    EXPECT_FALSE(CouldBeWorkedCall(text)) << text;
}

TEST(CallsignTest, CutCall) {
  EXPECT_EQ(CutCall("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKL");
  EXPECT_EQ(CutCall("K1ABC"), "K1ABC");
}

// The first dot ends the call, not the last; the result is in capitals and cut to 12 characters.
TEST(CallsignTest, CallOfFileName) {
  EXPECT_EQ(CallOfFileName("k1abc.rpt"), "K1ABC");
  EXPECT_EQ(CallOfFileName("K1ABC.x.RPT"), "K1ABC");
  EXPECT_EQ(CallOfFileName("ABCDEFGHIJKLMN.txt"), "ABCDEFGHIJKL");
  EXPECT_EQ(CallOfFileName("NODOT"), "NODOT");
}

}  // namespace
}  // namespace zelk
