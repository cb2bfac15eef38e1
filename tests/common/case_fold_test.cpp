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
