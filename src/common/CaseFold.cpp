#include "common/CaseFold.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>

namespace {

// C.UTF-8 ships with the C library itself and maps the case of all of
// Unicode, whatever locale the user runs in.
locale_t UnicodeCType() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
  return locale;
}

// An invalid byte decodes to a value no character has, so it only ever
// matches the same byte.
constexpr uint32_t kRawByte = 0x80000000u;

// The code point at text[i], advancing i past it.
uint32_t NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return uint8_t(text[k]); };
  const uint8_t lead = byte(i);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + size_t(length) > text.size()) {
    ++i;
    return kRawByte | lead;
  }
  uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + size_t(k)) & 0xC0) != 0x80) {
      ++i;
      return kRawByte | lead;
    }
    code = (code << 6) | (byte(i + size_t(k)) & 0x3F);
  }
  i += size_t(length);
  return code;
}

uint32_t Upper(uint32_t code) {
  const locale_t locale = UnicodeCType();
  if (code & kRawByte) return code;
  if (locale == locale_t(nullptr)) return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
  return uint32_t(towupper_l(wint_t(code), locale));
}

void AppendCodePoint(std::string& text, uint32_t code) {
  if (code < 0x80) {
    text += char(code);
  } else if (code < 0x800) {
    text += char(0xC0 | (code >> 6));
    text += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += char(0xE0 | (code >> 12));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  } else {
    text += char(0xF0 | (code >> 18));
    text += char(0x80 | ((code >> 12) & 0x3F));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  }
}

uint32_t Folded(uint32_t code) {
  const uint32_t upper = Upper(code);
  const locale_t locale = UnicodeCType();
  if ((upper & kRawByte) || locale == locale_t(nullptr)) return upper;
  // Upper then lower, so that letters with two lower forms (long s) agree.
  return uint32_t(towlower_l(wint_t(upper), locale));
}

}  // namespace

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (Folded(NextCodePoint(a, i)) != Folded(NextCodePoint(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

std::string UpperCased(const std::string& text) {
  std::string upper;
  upper.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const uint32_t code = NextCodePoint(text, i);
    const uint32_t changed = Upper(code);
    // Whatever is not a lower-case letter keeps its own bytes, however it
    // was encoded.
    if (changed == code)
      upper.append(text, start, i - start);
    else
      AppendCodePoint(upper, changed);
  }
  return upper;
}
