// SPDX-License-Identifier: MIT
#include "statuslabel.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace {

// Where the part that gives way first stands: the record holder's name, or the exercise's
// title between its quotes; start -1 when the text has neither.
struct Yielding
{
    qsizetype start = -1;
    qsizetype length = 0;
};

Yielding yieldingPart(const QString &text)
{
    static const QRegularExpression record(QStringLiteral("^Рекорд: (.*)  \\S* сек\\.$"));
    static const QRegularExpression exercise(
        QStringLiteral("^Лучшее \\(«(.*)», \\d+ × \\d+\\): .*$"));
    for (const QRegularExpression *named : {&record, &exercise}) {
        const QRegularExpressionMatch match = named->match(text);
        if (match.hasMatch())
            return {match.capturedStart(1), match.capturedLength(1)};
    }
    return {};
}

} // namespace

StatusLabel::StatusLabel(QWidget *parent) : QLabel(parent)
{
    // The record holder's name comes from the player or the file: never markup.
    setTextFormat(Qt::PlainText);
    // A long record must not widen the window of a small board.
    setMinimumWidth(1);
}

void StatusLabel::setFullText(const QString &text)
{
    m_fullText = text;
    setToolTip(text);
    showFitting();
}

QString StatusLabel::leastText() const
{
    const Yielding part = yieldingPart(m_fullText);
    if (part.start < 0)
        return m_fullText;
    return QString(m_fullText).replace(part.start, part.length, QChar(0x2026));
}

void StatusLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showFitting();
}

void StatusLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    showFitting();
}

void StatusLabel::showFitting()
{
    // Until it is shown, the label has no width of its layout's yet.
    if (!isVisible()) {
        setText(m_fullText);
        return;
    }
    const QFontMetrics metrics(font(), this);
    const int room = contentsRect().width() - 2 * margin();
    const qsizetype lastBlank = m_fullText.lastIndexOf(QLatin1Char(' '));
    const qsizetype timeStart =
        lastBlank > 0 ? m_fullText.lastIndexOf(QLatin1Char(' '), lastBlank - 1) : -1;
    if (metrics.horizontalAdvance(m_fullText) <= room || timeStart < 0) {
        setText(m_fullText);
        return;
    }
    const Yielding part = yieldingPart(m_fullText);
    if (part.start >= 0) {
        const QString head = m_fullText.left(part.start);
        const QString tail = m_fullText.mid(part.start + part.length);
        const int nameRoom = room - metrics.horizontalAdvance(head + tail);
        if (nameRoom >= metrics.horizontalAdvance(QChar(0x2026))) {
            setText(head +
                    metrics.elidedText(m_fullText.mid(part.start, part.length), Qt::ElideRight,
                                       nameRoom) +
                    tail);
            return;
        }
    }
    const QString time = m_fullText.mid(timeStart);
    const int headRoom = std::max(0, room - metrics.horizontalAdvance(time));
    setText(metrics.elidedText(m_fullText.left(timeStart), Qt::ElideRight, headRoom) + time);
}
