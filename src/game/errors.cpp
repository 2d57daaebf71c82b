// SPDX-License-Identifier: MIT
#include "errors.h"

#include <QTextBoundaryFinder>

namespace zorkan {

namespace {

// Turns failures into the texts the error box shows. Each factory that takes a value or a path
// shortens it first, through quotedValue or quotedPath, and both of these cut with head, which
// steps back rather than leave half a surrogate pair. Lengths are counted in UTF-16 units, so a
// cut text may come out shorter than its limit, never longer.
const QChar Ellipsis(0x2026);

// The first count characters, one fewer when the last would split a surrogate pair.
QStringView head(QStringView text, qsizetype count)
{
    if (count > 0 && text[count - 1].isHighSurrogate())
        --count;
    return text.first(count);
}

// The last count characters, one fewer when the first would split a surrogate pair.
QStringView tail(QStringView text, qsizetype count)
{
    if (count > 0 && text[text.size() - count].isLowSurrogate())
        --count;
    return text.last(count);
}

} // namespace

// The UTF-8 copy is kept as a member because what() returns a pointer into it, which must stay
// valid as long as the exception does.
Error::Error(const QString &message) : m_message(message), m_utf8(message.toUtf8()) {}

Error Error::invalidInteger(const QString &text)
{
    // The quoted text goes in with the only arg call, so a "%1" typed by the player is shown as it
    // is, not filled in.
    return Error(QStringLiteral("'%1' is not a valid integer value").arg(quotedValue(text)));
}

Error Error::invalidFloat(const QString &text)
{
    return Error(QStringLiteral("'%1' is not a valid floating point value").arg(quotedValue(text)));
}

Error Error::rangeCheck()
{
    return Error(QStringLiteral("Range check error"));
}

Error Error::cannotOpenFile(const QString &path)
{
    return Error(QStringLiteral("Cannot open file %1").arg(quotedPath(path)));
}

Error Error::cannotCreateFile(const QString &path)
{
    return Error(QStringLiteral("Cannot create file %1").arg(quotedPath(path)));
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

QString elidedText(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // One place is given up for the ellipsis, so length must be at least 1 whenever the text is
    // longer than it.
    return head(text, length - 1).toString() + Ellipsis;
}

QString quotedValue(const QString &value)
{
    // On one line: a value of line breaks would push the explanation out of the box.
    QString oneLine = value;
    // Characters are replaced one for one: "\r\n" becomes two spaces and the length stays the
    // same.
    for (QChar &c : oneLine) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return elidedText(oneLine, QuotedValueLength);
}

QString quotedPath(const QString &path)
{
    if (path.size() <= QuotedValueLength)
        return path;
    const qsizetype kept = QuotedValueLength - 1;
    // Of the 60 characters one is the ellipsis; the other 59 split into 29 from the start and 30
    // from the end.
    QString shown = head(path, kept / 2).toString() + Ellipsis;
    shown += tail(path, kept - kept / 2);
    return shown;
}

QString unbrokenQuotedPath(const QString &path)
{
    const QString quoted = quotedPath(path);
    QString shown;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, quoted);
    qsizetype from = 0;
    // The end of the text is a boundary too; stopping before it keeps a joiner from trailing the
    // path. The last piece is added after the loop.
    for (qsizetype at = breaks.toNextBoundary(); at != -1 && at < quoted.size();
         at = breaks.toNextBoundary()) {
        shown += QStringView(quoted).sliced(from, at - from);
        if (at > 0)
            shown += QChar(0x2060);
        from = at;
    }
    shown += QStringView(quoted).sliced(from);
    return shown;
}

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace zorkan
