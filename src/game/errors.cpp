// SPDX-License-Identifier: MIT
#include "errors.h"

namespace zorkan {

Error::Error(const QString &message) : m_message(message), m_utf8(message.toUtf8()) {}

Error Error::invalidInteger(const QString &text)
{
    return Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

Error Error::invalidFloat(const QString &text)
{
    return Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

Error Error::rangeCheck()
{
    return Error(QStringLiteral("Range check error"));
}

Error Error::cannotOpenFile(const QString &path)
{
    return Error(QStringLiteral("Cannot open file %1").arg(path));
}

Error Error::cannotCreateFile(const QString &path)
{
    return Error(QStringLiteral("Cannot create file %1").arg(path));
}

Error Error::streamWrite()
{
    return Error(QStringLiteral("Stream write error"));
}

QString printableText(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return shown;
}

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace zorkan
