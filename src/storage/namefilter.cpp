// SPDX-License-Identifier: MIT
#include "namefilter.h"

#include "game/errors.h"
#include "record/recordformat.h"

#include <QStringList>

#include <functional>

namespace zorkan {

namespace {

// How a left-out character is named in the note: invisible ones by their kind, the
// others as they are.
QString leftOutName(char32_t codePoint, bool &shownAsItself)
{
    shownAsItself = false;
    // These cases come before the category test: a tab or a line feed is also Other_Control and
    // would get the general name, while U+2028 and U+2029 are separators, which the second switch
    // would show as themselves.
    switch (codePoint) {
    case U'\n':
    case U'\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return QStringLiteral("перенос строки");
    case U'\t':
        return QStringLiteral("табуляция");
    default:
        break;
    }
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
        return QStringLiteral("управляющие знаки");
    case QChar::Other_Format:
        return QStringLiteral("невидимые знаки направления текста и форматирования");
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return QStringLiteral("надстрочные и комбинируемые знаки");
    default:
        shownAsItself = true;
        return QString::fromUcs4(&codePoint, 1);
    }
}

// Keeps the code points that keep() accepts; the note lists the others once each.
FilteredName keepAccepted(const QString &input, int cursor,
                          const std::function<bool(const QString &)> &keep)
{
    FilteredName result;
    QStringList kinds;
    QString shown;
    // Split by code point, so that keep() judges a surrogate pair as one character; position and
    // both cursors still count UTF-16 units, hence the steps by text.size().
    const QList<uint> codePoints = input.toUcs4();
    qsizetype position = 0;
    for (const uint codePoint : codePoints) {
        const auto c = char32_t(codePoint);
        const QString text = QString::fromUcs4(&c, 1);
        const bool accepted = keep(text);
        // Only kept text left of the old cursor moves the new one: "a", tab, "b" with the cursor
        // at 2 gives "ab" with the cursor at 1.
        if (position < cursor)
            result.cursor += accepted ? int(text.size()) : 0;
        position += text.size();
        if (accepted) {
            result.kept += text;
            continue;
        }
        bool itself = false;
        const QString name = leftOutName(c, itself);
        if (itself) {
            if (!shown.contains(name))
                shown += name;
        } else if (!kinds.contains(name)) {
            kinds.append(name);
        }
    }
    // Characters shown as themselves share one pair of quotes ahead of the named kinds.
    if (!shown.isEmpty())
        kinds.prepend(QStringLiteral("«%1»").arg(quotedValue(shown)));
    if (!kinds.isEmpty())
        result.note = QStringLiteral("Не вошло: %1.").arg(kinds.join(QStringLiteral(", ")));
    return result;
}

} // namespace

FilteredName recordNamePart(const QString &input, int cursor)
{
    const QString composed = input.normalized(QString::NormalizationForm_C);
    // Composing can shorten the text, so the cursor becomes the composed length of what lies left
    // of it: after "и" and U+0306 it goes from 2 to 1, behind the single "й".
    const int composedCursor =
        int(input.left(cursor).normalized(QString::NormalizationForm_C).size());
    FilteredName result = keepAccepted(composed, composedCursor, isStorableName);
    if (!result.note.isEmpty())
        result.note += QStringLiteral(" Файл рекордов хранит только буквы и знаки кодировки "
                                      "Windows-1251, без управляющих.");
    return result;
}

FilteredName probeNamePart(const QString &input, int cursor, int maxLength)
{
    FilteredName result = keepAccepted(
        input, cursor, [](const QString &text) { return printableText(text) == text; });
    // Measured after filtering, so left-out characters use up none of the limit. maxLength must be
    // at least 1, since the unit at length - 1 is read. With a limit of 3, "ab" and an emoji (4
    // units) would be cut inside the pair, so "ab" stays and a cursor at 4 moves to 2.
    if (result.kept.size() > maxLength) {
        qsizetype length = maxLength;
        if (result.kept.at(length - 1).isHighSurrogate())
            --length;
        result.kept.truncate(length);
        result.cursor = std::min(result.cursor, int(length));
        const QString tooLong =
            QStringLiteral("Имя длиннее %1 знаков: оставлено начало.").arg(maxLength);
        result.note = result.note.isEmpty() ? tooLong : result.note + QLatin1Char(' ') + tooLong;
    }
    return result;
}

} // namespace zorkan
