#include "common/NumberText.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the leading blanks and an optional sign; returns where the digits
// start, or npos when the text holds nothing else.
size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return i;
  negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  return i < text.size() ? i : std::string_view::npos;
}

// The digits, fraction and exponent of a decimal number from position i to
// the end of the text, with at least one digit in the mantissa.
bool IsDecimalNumber(std::string_view text, size_t i) {
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

}  // namespace

TCLocaleScope::TCLocaleScope() {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  Previous = uselocale(cLocale);
}

TCLocaleScope::~TCLocaleScope() { uselocale(Previous); }

std::string FormatC(const char* format, ...) {
  const TCLocaleScope cLocale;
  va_list args;
  va_start(args, format);
  va_list sizing;
  va_copy(sizing, args);
  const int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  std::string text;
  if (length > 0) {
    text.resize(size_t(length));
    std::vsnprintf(text.data(), text.size() + 1, format, args);
  }
  va_end(args);
  return text;
}

bool TryTextToFloat(std::string_view text, double& value) {
  bool negative = false;
  const size_t start = SkipBlanksAndSign(text, negative);
  if (start == std::string_view::npos || !IsDecimalNumber(text, start)) return false;
  double magnitude = 0.0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

double TextToFloat(std::string_view text) {
  double value = 0.0;
  if (!TryTextToFloat(text, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}

int TextToInt(std::string_view text) {
  bool negative = false;
  const size_t start = SkipBlanksAndSign(text, negative);
  long long value = 0;
  bool valid = start != std::string_view::npos;
  for (size_t i = start; valid && i < text.size(); ++i) {
    valid = IsDigit(text[i]) && value <= 2147483648LL;
    if (valid) value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (!valid || value < -2147483648LL || value > 2147483647LL)
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return int(value);
}
