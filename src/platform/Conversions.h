#pragma once

#include <QString>

// Strict conversions of control and grid text. Text that is not a number
// raises EPlatformError with the class library's texts:
// "'%s' is not a valid integer value", "'%s' is not a valid floating point value".

// A decimal 32-bit integer with optional leading blanks and sign.
int StrToInt(const QString& text);

// A decimal number ('.' as the point, whatever the locale, optional exponent)
// with optional leading and trailing blanks.
double StrToFloat(const QString& text);
