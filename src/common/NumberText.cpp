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

// Width and precision of a format that is exactly "%W.Pf" (the tables'
// number formats); false for any other format.
bool IsPlainFixedFormat(const char* format, int& width, int& precision) {
  if (format[0] != '%' || format[1] == '0') return false;  // '0' would be the zero-padding flag
  const char* p = format + 1;
  width = 0;
  while (IsDigit(*p)) width = width * 10 + (*p++ - '0');
  if (*p++ != '.' || !IsDigit(*p)) return false;
  precision = 0;
  while (IsDigit(*p)) precision = precision * 10 + (*p++ - '0');
  return p[0] == 'f' && p[1] == '\0' && width < 64 && precision < 64;
}

}  // namespace

TCLocaleScope::TCLocaleScope() {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  Previous = uselocale(cLocale);
}

TCLocaleScope::~TCLocaleScope() { uselocale(Previous); }

// Tables format millions of numbers with "%W.Pf": those take std::to_chars,
// which rounds exactly as printf does in the C locale and is several times
// faster. Everything else goes through vsnprintf.
std::string FormatC(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char buffer[128];
  int width = 0;
  int precision = 0;
  if (IsPlainFixedFormat(format, width, precision)) {
    const double value = va_arg(args, double);
    va_end(args);
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (error == std::errc()) {
      const size_t length = size_t(end - buffer);
      std::string text(length < size_t(width) ? size_t(width) - length : 0, ' ');
      return text.append(buffer, length);
    }
    return FormatC("%*.*f", width, precision, value);  // too long for the buffer
  }
  const TCLocaleScope cLocale;
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string text;
  if (length > 0 && size_t(length) < sizeof buffer) {
    text.assign(buffer, size_t(length));
  } else if (length > 0) {
    text.resize(size_t(length));
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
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
