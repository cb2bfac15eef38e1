/*
 * Both conversions check the text against a strict pattern first, then convert with the C locale;
 * either failure throws EPlatformError.
 */
#include "platform/Conversions.h"

#include "platform/Application.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

int StrToInt(const QString& text) {
  // Trailing blanks are refused, and a value outside int range fails toInt and throws.
  static const QRegularExpression form(R"(^ *[+-]?[0-9]+$)");
  bool ok = false;
  const int value = form.match(text).hasMatch() ? QLocale::c().toInt(text.trimmed(), &ok) : 0;
  if (!ok) throw EPlatformError(QString("'%1' is not a valid integer value").arg(text));
  return value;
}

// Accepts forms such as "1.", ".5" and "2e3" with blanks on either side.
double StrToFloat(const QString& text) {
  static const QRegularExpression form(
      R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *$)");
  bool ok = false;
  const double value =
      form.match(text).hasMatch() ? QLocale::c().toDouble(text.trimmed(), &ok) : 0.0;
  if (!ok || !std::isfinite(value))
    throw EPlatformError(QString("'%1' is not a valid floating point value").arg(text));
  return value;
}
