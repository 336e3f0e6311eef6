// Decimal formatting done on digit strings, so 1.005 rounds to 1.01 as a clerk expects.
#include "controls/numberformat.h"

#include "controls/bytes.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <cmath>

namespace tallow {

namespace {

struct Decimal
{
    bool negative = false;
    QString intDigits;  // no leading zeros except a single "0"
    QString fracDigits; // may be empty
};

bool parseDecimal(QStringView raw, Decimal &out)
{
    const QStringView text = raw.trimmed();
    if (text.isEmpty())
        return false;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        out.negative = text[0] == u'-';
        ++i;
    }
    QString intPart, fracPart;
    bool seenPoint = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            (seenPoint ? fracPart : intPart).append(c);
            anyDigit = true;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            return false;
        }
    }
    if (!anyDigit)
        return false;
    qsizetype lead = 0;
    while (lead < intPart.size() - 1 && intPart[lead] == u'0')
        ++lead;
    out.intDigits = intPart.isEmpty() ? QStringLiteral("0") : intPart.mid(lead);
    out.fracDigits = fracPart;
    return true;
}

// Adds one unit in the last place of a digit string; returns true on carry out.
bool incrementDigits(QString &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
    }
    return true;
}

void roundTo(Decimal &d, int decimals)
{
    if (d.fracDigits.size() <= decimals) {
        return;
    }
    const bool up = d.fracDigits[decimals] >= u'5';
    QString kept = d.fracDigits.left(decimals);
    if (up) {
        if (incrementDigits(kept)) {
            if (incrementDigits(d.intDigits))
                d.intDigits.prepend(u'1');
        }
    }
    d.fracDigits = kept;
}

bool isZero(const Decimal &d)
{
    for (QChar c : d.intDigits)
        if (c != u'0')
            return false;
    for (QChar c : d.fracDigits)
        if (c != u'0')
            return false;
    return true;
}

QString group(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u',');
        out.append(digits[i]);
    }
    return out;
}

// Rounded as decimal digits from the value as its 15 significant digits
// show it, so that binary noise does not decide: a float sum of cents that
// comes to 7905.4999999999991 is 7905.50 and rounds up to 7906, as the
// exact sum does, and 2.675 rounds to 2.68 as a clerk expects. Away from a
// half the binary rounding gives the same, without any text: the value in
// units of the last decimal kept (at most 9 digits), or nothing near a half.
std::optional<qint64> roundedUnits(double value, int places)
{
    static constexpr double powersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (places <= 9 && std::isfinite(value)) {
        const double scaled = value * powersOfTen[places];
        const double fraction = std::abs(scaled - std::trunc(scaled));
        if (std::abs(scaled) < 1e9 && std::abs(fraction - 0.5) > 1e-5)
            return qint64(std::round(scaled));
    }
    return std::nullopt;
}

// The text of units of the places-th decimal: its digits with the point set in, trailing zeros
// dropped ("0" for none, as numberToText writes the same value), into out (32 bytes at least);
// the end of what was written.
char *unitsText(qint64 units, int places, char *out)
{
    char *o = out;
    if (units == 0) {
        *o++ = '0';
        return o;
    }
    if (units < 0)
        *o++ = '-';
    char digits[20];
    int n = int(std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr - digits);
    int fraction = places;
    while (fraction > 0 && digits[n - 1] == '0') {
        --n;
        --fraction;
    }
    const int whole = n - fraction;
    if (whole <= 0) {
        *o++ = '0';
        *o++ = '.';
        o = std::fill_n(o, -whole, '0');
        return std::copy(digits, digits + n, o);
    }
    o = std::copy(digits, digits + whole, o);
    if (fraction > 0) {
        *o++ = '.';
        o = std::copy(digits + whole, digits + n, o);
    }
    return o;
}

} // namespace

QString roundedText(double value, int decimals)
{
    const int places = std::max(0, decimals);
    if (const std::optional<qint64> units = roundedUnits(value, places)) {
        char text[32];
        return QString::fromLatin1(text, unitsText(*units, places, text) - text);
    }
    const QString shown = numberToText(value);
    Decimal d;
    if (!parseDecimal(shown, d))
        return shown; // not finite
    roundTo(d, places);
    while (d.fracDigits.endsWith(u'0'))
        d.fracDigits.chop(1);
    if (isZero(d))
        return QStringLiteral("0");
    QString text = d.negative ? QStringLiteral("-") + d.intDigits : d.intDigits;
    if (!d.fracDigits.isEmpty())
        text += u'.' + d.fracDigits;
    return text;
}

namespace {

// The first 17 significant digits of a number as to_chars writes it (fixed or scientific), zeros
// after the last it wrote, and the decimal exponent of the first.
struct Digits
{
    bool negative = false;
    char d[17];
    int count = 0; // digits written, trailing zeros of the fixed form included
    int exponent = 0;
    bool scientific = false;
};

bool readDigits(const char *begin, const char *end, Digits &out)
{
    const char *e = std::find(begin, end, 'e');
    out.scientific = e != end;
    const char *p = begin;
    out.negative = p != e && *p == '-';
    if (out.negative)
        ++p;
    int intDigits = 0, leadingFractionZeros = 0;
    bool point = false;
    out.count = 0;
    for (; p != e; ++p) {
        if (*p == '.') {
            point = true;
        } else if (out.count == 0 && *p == '0') {
            leadingFractionZeros += point;
        } else if (out.count < 17) {
            out.d[out.count++] = *p;
            intDigits += !point;
        } else {
            return false;
        }
    }
    if (out.count == 0)
        return false;
    std::fill(out.d + out.count, out.d + 17, '0');
    if (!out.scientific) {
        out.exponent = intDigits > 0 ? intDigits - 1 : -leadingFractionZeros - 1;
        return true;
    }
    return std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, out.exponent).ec == std::errc();
}

// The digits rounded to 15 (up from a 16th of 5) and laid out without an exponent and without
// trailing zeros, as printf's "%.15g" writes a value of that exponent (-3 to 13); the end of what
// was written to out.
char *fifteenDigits(Digits &n, char (&out)[40])
{
    char *o = out;
    if (n.negative)
        *o++ = '-';
    char *d = n.d;
    int exponent = n.exponent;
    if (d[15] >= '5') { // up; a carry out of the first digit makes it 1000…
        int i = 14;
        while (i >= 0 && d[i] == '9')
            d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d[0] = '1';
            ++exponent;
        }
    }
    int last = 14; // the last digit that is not a trailing zero
    while (last > 0 && d[last] == '0')
        --last;
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            *o++ = i <= last ? d[i] : '0';
        if (last > exponent) {
            *o++ = '.';
            for (int i = exponent + 1; i <= last; ++i)
                *o++ = d[i];
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        for (int i = exponent + 1; i < 0; ++i)
            *o++ = '0';
        for (int i = 0; i <= last; ++i)
            *o++ = d[i];
    }
    return o;
}

// How far the 16th and 17th digits lie from "50", the tie between two 15-digit texts, in units of
// the 17th digit.
int fromTheTie(const Digits &n)
{
    return std::abs((n.d[15] - '0') * 10 + (n.d[16] - '0') - 50);
}

// A value of one to four decimals, as quantities, prices and amounts are, written from the whole
// number of its tenths, hundredths, thousandths or ten-thousandths: where that number over its
// power of ten rounds back to the value, those digits are the value's shortest form (fewer
// decimals would have come back first), and they have at most 14 significant digits, so rounding
// to 15 keeps them. nullptr for any other value.
char *fewDecimals(double value, char (&out)[40])
{
    static constexpr double powers[] = {10, 100, 1000, 10000};
    const double magnitude = std::abs(value);
    if (!(magnitude >= 1e-3 && magnitude < 1e10))
        return nullptr;
    for (int decimals = 1; decimals <= 4; ++decimals) {
        const double power = powers[decimals - 1];
        const double units = std::nearbyint(magnitude * power);
        if (units / power != magnitude)
            continue;
        // The last digit is not 0 (fewer decimals would have come back), so none is dropped.
        return unitsText(qint64(value < 0 ? -units : units), decimals, out);
    }
    return nullptr;
}

// The text numberToText gives, written into digits without Qt where that is sure to be the same;
// nullptr where Qt's way must decide.
char *quickNumberText(double value, char (&digits)[40])
{
    if (char *end = fewDecimals(value, digits))
        return end;
    // A value whose shortest form has at most 15 significant digits and no exponent is written as
    // it is: rounding it to 15 digits gives those digits.
    const auto shortest = std::to_chars(digits, digits + sizeof digits, value);
    if (shortest.ec != std::errc())
        return nullptr;
    // Most are told by their length: a point and at most 15 digits.
    const char *body = digits + (digits[0] == '-');
    const char *end = shortest.ptr;
    if (end - body <= 16 && std::find(body, end, 'e') == end && std::find(body, end, '.') != end)
        return shortest.ptr;
    Digits n;
    if (!readDigits(digits, shortest.ptr, n))
        return nullptr;
    if (n.count <= 15 && !n.scientific)
        return shortest.ptr;
    // Longer ones in the magnitudes both ways write without an exponent, rounded to 15 digits as
    // printf does, unless they may lie on a tie, which Qt rounds up (0.2841339111328125) and printf
    // to the even digit.
    if (std::abs(value) < 1e-3 || std::abs(value) >= 1e14)
        return nullptr;
    // The shortest form lies within half a unit in the last place of the value, which is less than
    // 11.2 units of the 17th digit: at 12 units or more from the tie, both lie on the same side.
    if (fromTheTie(n) >= 12)
        return fifteenDigits(n, digits);
    // Nearer, 17 digits rounded from the exact value tell the side, unless they are "50" themselves.
    char seventeen[40];
    const auto sci =
        std::to_chars(seventeen, seventeen + sizeof seventeen, value, std::chars_format::scientific, 16);
    if (sci.ec != std::errc() || !readDigits(seventeen, sci.ptr, n) || fromTheTie(n) == 0)
        return nullptr;
    return fifteenDigits(n, digits);
}

} // namespace

QString numberToText(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0");
    // Whole numbers and the usual magnitudes take the short ways.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    char digits[40];
    if (const char *end = quickNumberText(value, digits))
        return QString::fromLatin1(digits, end - digits);
    QString shortest = QString::number(value, 'g', 15);
    if (!shortest.contains(u'e'))
        return shortest;
    // 15 significant digits in scientific form, then laid out in fixed notation.
    const QString sci = QString::number(value, 'e', 14); // -d.dddddddddddddde+XX
    const qsizetype ePos = sci.indexOf(u'e');
    QString mantissa = sci.left(ePos);
    const int exponent = sci.mid(ePos + 1).toInt();
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    mantissa.remove(u'.');
    while (mantissa.size() > 1 && mantissa.endsWith(u'0'))
        mantissa.chop(1);
    QString intPart, fracPart;
    if (exponent >= 0) {
        if (mantissa.size() <= exponent + 1) {
            intPart = mantissa + QString(exponent + 1 - mantissa.size(), u'0');
        } else {
            intPart = mantissa.left(exponent + 1);
            fracPart = mantissa.mid(exponent + 1);
        }
    } else {
        intPart = QStringLiteral("0");
        fracPart = QString(-exponent - 1, u'0') + mantissa;
    }
    QString out = negative ? QStringLiteral("-") : QString();
    out += intPart;
    if (!fracPart.isEmpty())
        out += u'.' + fracPart;
    return out;
}

void appendNumberText(QByteArray &utf8, qint64 value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    appendBytes(utf8, digits, result.ptr - digits);
}

void appendNumberText(QByteArray &utf8, double value)
{
    if (std::abs(value) < 1e15 && value == std::trunc(value)) // whole, and not NaN: no digits to round
        return appendNumberText(utf8, qint64(value));
    char digits[40];
    if (std::isfinite(value))
        if (const char *end = quickNumberText(value, digits))
            return appendBytes(utf8, digits, end - digits);
    utf8 += numberToText(value).toLatin1(); // ASCII
}

void appendRoundedText(QByteArray &utf8, double value, int decimals)
{
    const int places = std::max(0, decimals);
    if (const std::optional<qint64> units = roundedUnits(value, places)) {
        char text[32];
        return appendBytes(utf8, text, unitsText(*units, places, text) - text);
    }
    utf8 += roundedText(value, decimals).toLatin1(); // ASCII
}

bool appendRoundedDecimal(QByteArray &utf8, QByteArrayView text, int decimals)
{
    const char *p = text.begin(), *end = text.end();
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    const char *digitsStart = p;
    while (p != end && *p >= '0' && *p <= '9')
        ++p;
    const char *point = p;
    const char *fractionEnd = p;
    if (p != end && *p == '.') {
        ++p;
        while (p != end && *p >= '0' && *p <= '9')
            ++p;
        fractionEnd = p;
        while (fractionEnd > point + 1 && fractionEnd[-1] == '0')
            --fractionEnd;
        if (fractionEnd == point + 1)
            fractionEnd = point; // "12." or "12.00": no fraction
    }
    if (p != end || point == digitsStart)
        return false; // not digits[.digits]
    const int fraction = fractionEnd == point ? 0 : int(fractionEnd - point - 1);
    if (fraction > std::max(0, decimals))
        return false;
    // Significant digits, from the first that is not zero.
    const char *first = digitsStart;
    while (first != fractionEnd && (*first == '0' || *first == '.'))
        ++first;
    if (first == fractionEnd) { // zero, with any sign
        utf8 += '0';
        return true;
    }
    int significant = 0;
    for (const char *q = first; q != fractionEnd; ++q)
        significant += *q != '.';
    if (significant > 15)
        return false;
    if (negative)
        utf8 += '-';
    // Leading zeros of the whole part go, but one before the point.
    const char *whole = digitsStart;
    while (whole + 1 < point && *whole == '0')
        ++whole;
    appendBytes(utf8, whole, fractionEnd - whole);
    return true;
}

namespace {

// [+-]digits[.digits] in ASCII with nothing around it: its value, or nothing.
// The plain decimal form parseDecimal accepts, read without building strings:
// a figure is read once per cell.
std::optional<double> plainDecimal(const char *begin, const char *end)
{
    const char *p = begin;
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    bool seenPoint = false, anyDigit = false;
    for (const char *q = p; q != end; ++q) {
        if (*q >= '0' && *q <= '9')
            anyDigit = true;
        else if (*q == '.' && !seenPoint)
            seenPoint = true;
        else
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;
    double value = 0;
    const char *from = *begin == '+' ? begin + 1 : begin;
    const auto [stop, error] = std::from_chars(from, end, value);
    if (error != std::errc() || stop != end) // not expected of this form; the long way decides
        return QByteArray(begin, end - begin).toDouble();
    return value;
}

std::optional<double> readDecimal(QStringView raw)
{
    const QStringView text = raw.trimmed();
    char buffer[64];
    if (text.size() >= qsizetype(sizeof buffer)) { // long texts the long way
        Decimal d;
        return parseDecimal(text, d) ? std::optional<double>(text.toDouble()) : std::nullopt;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80)
            return std::nullopt; // no digit, point or sign
        buffer[i] = char(text[i].unicode());
    }
    return plainDecimal(buffer, buffer + text.size());
}

std::optional<double> readDecimal(QByteArrayView utf8)
{
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char *begin = utf8.data(), *end = begin + utf8.size();
    while (begin != end && blank(*begin))
        ++begin;
    while (end != begin && blank(end[-1]))
        --end;
    if (begin != end && (uchar(*begin) >= 0x80 || uchar(end[-1]) >= 0x80)) // other blanks around
        return readDecimal(QString::fromUtf8(begin, end - begin));
    return plainDecimal(begin, end);
}

} // namespace

bool isNumericText(QStringView text)
{
    return readDecimal(text).has_value();
}

double textToNumber(QStringView text)
{
    return readDecimal(text).value_or(0);
}

bool isNumericText(QByteArrayView utf8)
{
    return readDecimal(utf8).has_value();
}

double textToNumber(QByteArrayView utf8)
{
    return readDecimal(utf8).value_or(0);
}

QString formatNumber(QStringView text, QStringView format)
{
    Decimal d;
    if (!parseDecimal(text, d))
        return text.toString();

    QStringView fmt = format;
    const bool percent = fmt.endsWith(u'%');
    if (percent) {
        fmt.chop(1);
        // Multiply by 100: move two fraction digits into the integer part.
        QString frac = d.fracDigits + QStringLiteral("00");
        d.intDigits += frac.left(2);
        d.fracDigits = frac.mid(2);
        while (d.fracDigits.endsWith(u'0'))
            d.fracDigits.chop(1);
        qsizetype lead = 0;
        while (lead < d.intDigits.size() - 1 && d.intDigits[lead] == u'0')
            ++lead;
        d.intDigits = d.intDigits.mid(lead);
    }

    const qsizetype point = fmt.indexOf(u'.');
    const QStringView intFmt = point < 0 ? fmt : fmt.left(point);
    const QStringView fracFmt = point < 0 ? QStringView() : fmt.mid(point + 1);
    const bool grouping = intFmt.contains(u',');
    int required = 0;
    for (QChar c : fracFmt)
        if (c == u'0')
            ++required;
    const int maxDecimals = int(fracFmt.count(u'0') + fracFmt.count(u'#'));
    int minIntDigits = int(intFmt.count(u'0'));

    roundTo(d, maxDecimals);
    while (d.fracDigits.size() > required && d.fracDigits.endsWith(u'0'))
        d.fracDigits.chop(1);
    while (d.fracDigits.size() < required)
        d.fracDigits.append(u'0');

    QString intDigits = d.intDigits;
    // A leading zero is always shown: "0.5", never ".5"; zero shows "0".
    minIntDigits = std::max(minIntDigits, 1);
    while (intDigits.size() < minIntDigits)
        intDigits.prepend(u'0');

    QString out;
    if (d.negative && !isZero(d))
        out.append(u'-');
    out += grouping ? group(intDigits) : intDigits;
    if (!d.fracDigits.isEmpty())
        out += u'.' + d.fracDigits;
    if (percent)
        out.append(u'%');
    return out;
}

} // namespace tallow
