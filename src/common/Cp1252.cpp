/*
 * Converts Windows-1252 bytes to UTF-8 one byte at a time: bytes outside 0x80..0x9F keep their own
 * value as a code point, and the rest are looked up in kHighControls.
 */
#include "common/Cp1252.h"

#include <cstdint>

namespace {

// Code points of 0x80..0x9F, the only range where Windows-1252 differs from
// Latin-1; 0 marks the five undefined bytes.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes at most suffice, since every code point produced here is below 0x10000.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  // Reserves one output byte per input byte; characters above 0x7F grow the string past it.
  out.reserve(text.size());
  for (char c : text) {
    const uint8_t b = uint8_t(c);
    uint32_t cp = b;
    if (b >= 0x80 && b < 0xA0) cp = kHighControls[b - 0x80] ? kHighControls[b - 0x80] : 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}
