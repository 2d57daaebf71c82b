// SPDX-License-Identifier: MIT
#include "numbertext.h"

#include "errors.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorkan {

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c)
{
    return isDecimalDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

QStringView withoutBlanksAround(const QString &text)
{
    QStringView view(text);
    while (!view.isEmpty() && view.front() == QLatin1Char(' '))
        view = view.sliced(1);
    while (!view.isEmpty() && view.back() == QLatin1Char(' '))
        view.chop(1);
    return view;
}

} // namespace

QString integerText(int value)
{
    return QLocale::c().toString(value);
}

int integerValue(const QString &text)
{
    QStringView rest(text);
    while (!rest.isEmpty() && rest.front() == QLatin1Char(' '))
        rest = rest.sliced(1);

    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == QLatin1Char('+') || rest.front() == QLatin1Char('-'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.sliced(1);
    }

    int base = 10;
    if (rest.startsWith(QLatin1Char('$')) ||
        rest.startsWith(QLatin1Char('x'), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.sliced(1);
    } else if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.sliced(2);
    }

    const auto validDigit = base == 16 ? isHexDigit : isDecimalDigit;
    if (rest.isEmpty() || !std::all_of(rest.begin(), rest.end(), validDigit))
        throw Error::invalidInteger(text);

    bool ok = false;
    const qulonglong magnitude = rest.toULongLong(&ok, base);
    if (!ok)
        throw Error::invalidInteger(text);

    qint64 value = 0;
    if (base == 16) {
        // Hexadecimal texts name a 32-bit pattern: "$FFFFFFFF" is -1.
        if (magnitude > std::numeric_limits<quint32>::max())
            throw Error::invalidInteger(text);
        value = static_cast<qint32>(static_cast<quint32>(magnitude));
    } else {
        if (magnitude > quint64(std::numeric_limits<qint32>::max()) + 1)
            throw Error::invalidInteger(text);
        value = static_cast<qint64>(magnitude);
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw Error::invalidInteger(text);
    return static_cast<int>(value);
}

QLocale timeLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString decimalText(double value, char format, int precision)
{
    // The C locale writes ASCII digits; only the separator is the user's, so locales
    // with digits of their own still get a time every tick can read back.
    QString text = QLocale::c().toString(value, format, precision);
    text.replace(QLatin1Char('.'), timeLocale().decimalPoint());
    return text;
}

QString timeText(double seconds)
{
    return decimalText(seconds, 'g', 15);
}

double timeValue(const QString &text)
{
    const QStringView number = withoutBlanksAround(text);
    const QString separator = timeLocale().decimalPoint();
    // Only a sign, ASCII digits, the locale's decimal separator and an exponent make a
    // time; this keeps out "inf", "nan" and a separator of another locale.
    const bool plain = std::all_of(number.begin(), number.end(), [&](QChar c) {
        return isDecimalDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-') ||
               c == QLatin1Char('e') || c == QLatin1Char('E') || separator.contains(c);
    });
    bool ok = false;
    double value = 0.0;
    if (plain) {
        QString cText = number.toString();
        cText.replace(separator, QStringLiteral("."));
        value = QLocale::c().toDouble(cText, &ok);
    }
    if (!ok || !std::isfinite(value))
        throw Error::invalidFloat(text);
    return value;
}

double storedTimeValue(const QString &text)
{
    try {
        return timeValue(text);
    } catch (const Error &) {
        // Written where the separator was "." or ",": read it as if written here.
        const QString separator = timeLocale().decimalPoint();
        QString respelled = text;
        respelled.replace(QLatin1Char('.'), separator).replace(QLatin1Char(','), separator);
        if (respelled == text)
            throw;
        try {
            return timeValue(respelled);
        } catch (const Error &) {
            throw Error::invalidFloat(text);
        }
    }
}

double recordTimeValue(const QString &text)
{
    // The game writes a time as digits with at most one separator between them; a sign,
    // an exponent or a blank comes only from an edited file, and a time such as "-5"
    // would beat every game.
    const QString separators =
        QStringLiteral("\\.|,|") + QRegularExpression::escape(timeLocale().decimalPoint());
    const QRegularExpression plainTime(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9]+(?:(?:%1)[0-9]+)?").arg(separators)));
    if (text.size() > LongestTimeText || !plainTime.match(text).hasMatch())
        throw Error::invalidFloat(text);
    const double seconds = storedTimeValue(text);
    if (!(seconds > 0))
        throw Error::invalidFloat(text);
    return seconds;
}

} // namespace zorkan
