// SPDX-License-Identifier: MIT
// Failures that the player is told about.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace zorkan {

// A failure that ends the current event and is shown in the error box. The message is
// the text the player reads; the factories give the program's standard ones, quoting
// the value or path with quotedValue or quotedPath.
class Error : public std::exception
{
public:
    explicit Error(const QString &message);

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    static Error invalidInteger(const QString &text);
    static Error invalidFloat(const QString &text);
    static Error rangeCheck();
    static Error cannotOpenFile(const QString &path);
    static Error cannotCreateFile(const QString &path);
    static Error streamWrite();

private:
    QString m_message;
    QByteArray m_utf8;
};

// The most characters of a value that a message quotes: a line of a hand-edited file or
// a path may be any length, and the error box must still fit a 640 x 480 screen.
constexpr qsizetype QuotedValueLength = 60;

// The text cut to at most length characters, its end replaced by "…" when cut; a
// surrogate pair is never split.
QString elidedText(const QString &text, qsizetype length);

// A value as a message quotes it, on one line (a line break shows as a space): beyond
// QuotedValueLength characters, its start followed by "…".
QString quotedValue(const QString &value);

// A path as a message quotes it: beyond QuotedValueLength characters, its start and
// end around "…", so the file's own name stays in view.
QString quotedPath(const QString &path);

// quotedPath with a word joiner (U+2060) at every place a line may break inside it, for a
// message the error box wraps: a label breaks a path after "/" and "-", mid-folder.
QString unbrokenQuotedPath(const QString &path);

// The text with every control character (line breaks and tabs among them) shown as a
// space, so a name stays on its one line.
QString printableText(const QString &text);

// The text of the error box for a message: a full stop is added unless the message is
// empty or already ends in a character that sorts at or below ".".
QString errorReportText(const QString &message);

} // namespace zorkan
