#include "common/CaseFold.h"

#include <gtest/gtest.h>

TEST(CaseFold, ComparesEveryLetterIgnoringCase) {
  struct TCase {
    const char* a;
    const char* b;
    bool same;
  } const cases[] = {
      {"RAT01.PIZ.psf", "rat01.piz.psf", true},
      {"\u00C91.PIZ.psf", "\u00E91.piz.psf", true},          // É and é
      {"\u0416\u0423\u041A", "\u0436\u0443\u043A", true},    // Cyrillic
      {"\u03A9mega", "\u03C9MEGA", true},                    // Greek
      {"e1.piz", "\u00E91.piz", false},                      // an accent is not a case
      {"ab", "abc", false},
      {"", "", true},
      {"\xFF\xFE.psf", "\xFF\xFE.PSF", true},                // invalid bytes as they stand
      {"\xFF.psf", "\xFE.psf", false},
      {"\xC3", "\xC3\xA9", false},                           // a cut sequence
  };
  for (const TCase& c : cases) EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(CaseFold, UpperCasesEveryLetter) {
  struct TCase {
    const char* text;
    const char* upper;
  } const cases[] = {
      {"rat01.piz", "RAT01.PIZ"},
      {"\u00E91.piz", "\u00C91.PIZ"},                      // é becomes É
      {"\u0436\u0443\u043A.piz", "\u0416\u0423\u041A.PIZ"},  // Cyrillic
      {"\u03C9mega", "\u03A9MEGA"},                        // Greek
      {"M1 (2).piz", "M1 (2).PIZ"},                        // no letter: as it stands
      {"", ""},
      {"\xFF\xFEx", "\xFF\xFEX"},                           // invalid bytes as they stand
      {"\xC0\xAF", "\xC0\xAF"},                             // a long form of '/' stays what it was
      {"\xC3", "\xC3"},                                     // a cut sequence
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(UpperCased(c.text), c.upper) << c.text;
    EXPECT_TRUE(SameIgnoringCase(UpperCased(c.text), c.text)) << c.text;
  }
}
