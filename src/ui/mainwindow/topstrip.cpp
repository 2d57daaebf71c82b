// SPDX-License-Identifier: MIT
#include "topstrip.h"

#include "game/numbertext.h"
#include "timebox.h"
#include "ui/common/appearance.h"
#include "ui/common/fonts.h"
#include "ui/common/screenplacement.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// Room around the strip's parts.
constexpr int Gap = 6;
// The indicator's own green.
const QColor IndicatorGreen(0, 128, 0);

} // namespace

TopStrip::TopStrip(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_indicator = new QLabel(QStringLiteral("24"), this);
    m_indicator->setObjectName(QStringLiteral("Label1"));
    m_indicator->setTextFormat(Qt::PlainText);
    m_indicator->setFont(zorkan::interfaceFont(32, true));
    m_indicator->move(0, 1);

    // Created after the indicator, so on narrow boards the button covers it.
    m_start = new QPushButton(QStringLiteral("СТАРТ"), this);
    m_start->setObjectName(QStringLiteral("Button1"));
    m_start->setFont(zorkan::interfaceFont(24));
    m_start->move(1, 4);

    // Read-only: the clock counts on from this text, so typing must never break it.
    m_clock = new TimeBox(QStringLiteral("0"), this);
    // As wide as a cell, which may be narrow: a long time is shown whole, in smaller type.
    m_clock->setShrinksToFit(true);
    m_clock->setObjectName(QStringLiteral("Edit1"));
    // Before the font: making a line edit read-only measures its font, and this font is only
    // the design size the window replaces when it lays itself out.
    m_clock->setReadOnly(true);
    m_clock->setFont(zorkan::interfaceFont(24));
    // Opaque, so a tick repaints the time box alone and not the strip behind it.
    m_clock->setAutoFillBackground(true);
    m_clock->move(0, 3);
    m_clock->setAccessibleName(QStringLiteral("Время"));
}

void TopStrip::setIndicatorColour(zorkan::ItemColour colour)
{
    m_colour = colour;
    QFont type = m_indicator->font();
    type.setBold(colour != zorkan::ItemColour::Red);
    m_indicator->setFont(type);
    // Large type may keep its colour at a lower contrast than small type.
    const QPalette strip = palette();
    const double ratio = zorkan::textContrast(type);
    QPalette colours = m_indicator->palette();
    colours.setColor(QPalette::WindowText,
                     colour == zorkan::ItemColour::Plain
                         ? zorkan::readableOn(IndicatorGreen, strip.color(QPalette::Window), ratio)
                         : zorkan::itemColour(colour, strip, ratio));
    m_indicator->setPalette(colours);
    m_indicator->adjustSize();
}

int TopStrip::widestIndicator(int cellCount, bool letters) const
{
    // During a game the indicator keeps its left edge while its text grows up to the cell
    // count, from "24" before the first game; letters are about as wide as "Ш".
    const QFontMetrics metrics(m_indicator->font(), m_indicator);
    int widest = std::max(metrics.horizontalAdvance(QStringLiteral("24")),
                          metrics.horizontalAdvance(zorkan::integerText(cellCount)));
    if (letters)
        widest = std::max(widest, metrics.horizontalAdvance(QStringLiteral("Ш")));
    return m_indicator->width() - metrics.horizontalAdvance(m_indicator->text()) + widest;
}

int TopStrip::leastWidth(int cellCount, bool letters) const
{
    return m_start->width() + widestIndicator(cellCount, letters) + m_clock->width() + 4 * Gap;
}

int TopStrip::growParts(QSize cellSize, int leastPoints, int othersWidth, int cellCount,
                        bool letters)
{
    // Where the compositor alone places windows (Wayland), a strip wider or taller than the
    // screen would leave the time box beyond its edge for good: there the parts grow only up
    // to cells of a sixth of the screen's width, twice the default size, which leaves them
    // room side by side.
    int cellWidth = cellSize.width();
    int points = cellSize.height() / 2;
    if (const QScreen *where = zorkan::screenOf(this); !zorkan::windowsMoveThemselves() && where) {
        const int largest = std::max(1, where->availableGeometry().width() / 6);
        cellWidth = std::min(cellSize.width(), largest);
        points = std::min(cellSize.height(), largest) / 2;
    }
    const auto width = [&] {
        return std::max(othersWidth, leastWidth(cellCount, letters));
    };

    // Centred by the width the indicator has now; its left edge then stays put. After a
    // change from large cells to small ones that width is still the large font's, so the
    // result is kept inside the strip.
    const int centredLeft = width() / 2 - m_indicator->width() / 2;
    // Never smaller than the status line's type: on small cells a quarter of their height
    // would leave the next item a few pixels high, its colour unreadable.
    m_indicator->setFont(
        zorkan::withPointSize(m_indicator->font(), std::max(points / 2, leastPoints)));
    // Large type may take another colour; this also fits the indicator to its new type.
    setIndicatorColour(m_colour);
    m_indicator->move(std::max(0, std::min(centredLeft, width() - m_indicator->width())),
                      m_indicator->y());
    m_clock->setFont(zorkan::withPointSize(m_clock->font(), points / 2));

    const int clockHeight = m_clock->sizeHint().height();
    m_clock->resize(cellWidth, clockHeight);
    m_start->setGeometry(1, m_start->y(), cellWidth * 3 / 2, clockHeight);
    m_start->setFont(zorkan::withPointSize(m_start->font(), clockHeight / 3));
    return std::max(clockHeight, m_indicator->height()) + 5;
}

void TopStrip::placeParts(int width, int cellCount, bool letters)
{
    // The strip ignores its own hint; its least width sets the window's.
    setMinimumWidth(width);
    m_clock->move(width - m_clock->width() - 2, m_clock->y());
    if (m_indicator->geometry().right() >= width)
        m_indicator->move(std::max(0, width - m_indicator->width()), m_indicator->y());

    const int widest = widestIndicator(cellCount, letters);
    const QRect shown(m_indicator->pos(), QSize(widest, m_indicator->height()));
    if (!shown.intersects(m_start->geometry()) && !shown.intersects(m_clock->geometry()))
        return;
    // Centred by a width left from an earlier board, it may sit under START or the time box;
    // where the strip has room between them, it goes there, as near the middle as it can.
    const int roomLeft = m_start->geometry().right() + 1;
    const int roomRight = m_clock->x();
    if (roomRight - roomLeft < widest)
        return;
    m_indicator->move(std::clamp(width / 2 - widest / 2, roomLeft, roomRight - widest),
                      m_indicator->y());
}
