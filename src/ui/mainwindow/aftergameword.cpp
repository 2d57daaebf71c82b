// SPDX-License-Identifier: MIT
#include "aftergameword.h"

#include "ui/common/appearance.h"
#include "ui/common/fonts.h"

#include <QPainter>

#include <algorithm>

namespace {

// The type of the status line at most, and small enough to keep three lines on a 3 x 3
// board of 30-pixel cells.
constexpr int LargestPointSize = 11;
constexpr int SmallestPointSize = 6;
constexpr int Padding = 6;

} // namespace

AfterGameWord::AfterGameWord(QWidget *window) : QLabel(window)
{
    setObjectName(QStringLiteral("afterGameWord"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(Padding);
    hide();
}

void AfterGameWord::showOver(const QWidget *board, const QStringList &lines)
{
    setText(lines.join(QLatin1Char('\n')));
    takeColours();
    setVisible(!lines.isEmpty());
    follow(board);
}

void AfterGameWord::follow(const QWidget *board)
{
    if (isHidden() || !board || !parentWidget())
        return;
    // Over the board, as wide as the window where the board is narrower than it.
    const QRect area = QRect(board->mapTo(parentWidget(), QPoint(0, 0)), board->size());
    const int width = std::max(area.width(), parentWidget()->width()) - 2;
    int points = LargestPointSize;
    QFont type = zorkan::interfaceFont(16, true);
    for (; points > SmallestPointSize; --points) {
        setFont(zorkan::withPointSize(type, points));
        if (heightForWidth(width) <= area.height() - 2 && sizeHint().width() <= width)
            break;
    }
    setFont(zorkan::withPointSize(type, points));
    const QSize wanted(
        std::min(width, sizeHint().width()),
        std::min(area.height() - 2, heightForWidth(std::min(width, sizeHint().width()))));
    const int left = std::clamp(area.center().x() - wanted.width() / 2, 1,
                                std::max(1, parentWidget()->width() - wanted.width() - 1));
    setGeometry(left, area.center().y() - wanted.height() / 2, wanted.width(), wanted.height());
    raise();
}

void AfterGameWord::takeColours()
{
    // The text in the note's own ink, readable on its fill.
    QPalette ink = surroundings();
    ink.setColor(QPalette::WindowText, zorkan::noteColours(ink).text);
    setPalette(ink);
    update();
}

QPalette AfterGameWord::surroundings() const
{
    return parentWidget() ? parentWidget()->palette() : QPalette();
}

void AfterGameWord::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const zorkan::NoteColours colours = zorkan::noteColours(surroundings());
        painter.setPen(colours.frame);
        painter.setBrush(colours.fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    QLabel::paintEvent(event);
}
