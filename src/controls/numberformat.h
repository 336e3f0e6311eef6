// Numbers as cell text: the one way a double becomes text, and the one way a
// column format ("#,###0.##", "#,##0.00", "#,###.##%") is applied to cell text.
#pragma once

#include <tallowreport/global.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tallow {

// Text of a double without exponent notation and without binary noise:
// 15 significant digits, trailing zeros dropped (1e6 -> "1000000", 0.1+0.2 -> "0.3").
TALLOW_CORE_EXPORT QString numberToText(double value);
// The same text appended to UTF-8 (it is ASCII), and a whole number's.
TALLOW_CORE_EXPORT void appendNumberText(QByteArray &utf8, double value);
TALLOW_CORE_EXPORT void appendNumberText(QByteArray &utf8, qint64 value);

// Text of a double rounded to that many decimals, half away from zero.
TALLOW_CORE_EXPORT QString roundedText(double value, int decimals);
// The same text appended to UTF-8.
TALLOW_CORE_EXPORT void appendRoundedText(QByteArray &utf8, double value, int decimals);
// Appends what appendRoundedText makes of a decimal text's value ("-12.50", as a database server
// writes an exact number) without reading it as a double, where the text already is that
// ("-12.5"): no more decimals than asked for, at most 15 significant digits. False, with nothing
// appended, where it is not: the caller reads the number.
TALLOW_CORE_EXPORT bool appendRoundedDecimal(QByteArray &utf8, QByteArrayView text, int decimals);

// True when the trimmed text is a plain decimal number ("-12", "3.50", ".5", "1e3" is not).
TALLOW_CORE_EXPORT bool isNumericText(QStringView text);

// The cell text as a double; empty or non-numeric text gives 0.
TALLOW_CORE_EXPORT double textToNumber(QStringView text);
// The same two for a cell's stored UTF-8, read without decoding it.
TALLOW_CORE_EXPORT bool isNumericText(QByteArrayView utf8);
TALLOW_CORE_EXPORT double textToNumber(QByteArrayView utf8);

// Applies a column format to stored cell text. Text that is not a number is
// returned unchanged; an empty cell stays empty. Rounding is decimal and
// half away from zero; a value with no digit left shows "0".
TALLOW_CORE_EXPORT QString formatNumber(QStringView text, QStringView format);

} // namespace tallow
