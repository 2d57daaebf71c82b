// SPDX-License-Identifier: MIT
#include "statuslabel.h"

#include <QFontMetrics>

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
    const QString time = m_fullText.mid(timeStart);
    const int headRoom = std::max(0, room - metrics.horizontalAdvance(time));
    setText(metrics.elidedText(m_fullText.left(timeStart), Qt::ElideRight, headRoom) + time);
}
