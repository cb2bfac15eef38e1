#pragma once

#include <locale.h>

#include <stdexcept>
#include <string>
#include <string_view>

// Numbers to text and back, independent of the process locale: the window
// toolkit adopts the user's locale at start-up, which would otherwise turn
// "12.34" into "12,34" in tables, clipboard text and workbooks.

// The class library's conversion error; its text is what the error box shows.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// While it lives, the C library's formatting and parsing on this thread use the
// C locale (also inside libraries that print numbers with printf).
class TCLocaleScope {
 public:
  TCLocaleScope();
  ~TCLocaleScope();
  TCLocaleScope(const TCLocaleScope&) = delete;
  TCLocaleScope& operator=(const TCLocaleScope&) = delete;

 private:
  locale_t Previous;
};

// printf-style formatting ("%7.2f", "%02d:%02d", ...) in the C locale.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads a decimal number: leading blanks, an optional sign, digits with an
// optional '.' fraction and an optional exponent, nothing after it. "inf",
// "nan", hexadecimal and out-of-range texts are not numbers. Returns false
// and leaves value alone when the text is not a number.
bool TryTextToFloat(std::string_view text, double& value);

// As TryTextToFloat; otherwise throws EConvertError
// "'<text>' is not a valid floating point value".
double TextToFloat(std::string_view text);

// Reads a decimal integer: leading blanks, an optional sign, digits, nothing
// after them, within the range of int. Otherwise throws EConvertError
// "'<text>' is not a valid integer value".
int TextToInt(std::string_view text);
