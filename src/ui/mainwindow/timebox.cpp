// SPDX-License-Identifier: MIT
#include "timebox.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// QLineEdit's own margins between its contents rectangle and the text line.
constexpr int LineSideMargin = 2;

} // namespace

TimeBox::TimeBox(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    QTextOption option = m_layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
}

bool TimeBox::showsPlainText() const
{
    // Anything else QLineEdit may draw (a cursor, a selection, a placeholder, icons,
    // scrolled or aligned text, another script's direction, a style sheet's colours) is
    // left to QLineEdit.
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    return isReadOnly() && !hasSelectedText() && echoMode() == QLineEdit::Normal &&
           !text().isEmpty() && inputMask().isEmpty() && textMargins().isNull() &&
           actions().isEmpty() && !isClearButtonEnabled() &&
           (horizontal == Qt::AlignLeading || horizontal == Qt::AlignLeft) &&
           (alignment() & Qt::AlignVertical_Mask) == Qt::AlignVCenter &&
           layoutDirection() == Qt::LeftToRight && !text().isRightToLeft() &&
           autoFillBackground() && palette().brush(backgroundRole()).isOpaque() &&
           !style()->inherits("QStyleSheetStyle");
}

const QPixmap &TimeBox::framePicture(const QStyleOptionFrame &panel)
{
    const qreal ratio = devicePixelRatioF();
    if (m_frame.isNull() || panel.rect != m_frameRect || panel.state != m_frameState ||
        panel.palette.cacheKey() != m_framePalette ||
        panel.palette.currentColorGroup() != m_frameColourGroup || style() != m_frameStyle ||
        ratio != m_framePixelRatio) {
        m_frame = QPixmap(panel.rect.size() * ratio);
        m_frame.setDevicePixelRatio(ratio);
        // The box's own background first, as Qt fills it before any paint event.
        QPainter painter(&m_frame);
        painter.fillRect(panel.rect, palette().brush(backgroundRole()));
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        m_frameRect = panel.rect;
        m_frameState = panel.state;
        m_framePalette = panel.palette.cacheKey();
        m_frameColourGroup = panel.palette.currentColorGroup();
        m_frameStyle = style();
        m_framePixelRatio = ratio;
    }
    return m_frame;
}

void TimeBox::paintEvent(QPaintEvent *event)
{
    // grab() paints a box that was never shown.
    catchUpOnFont();
    m_lastPaintUsedFramePicture = false;
    if (!showsPlainText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);

    QFont drawn = font();
    QTextLine line = layOut(drawn);
    const int room = contents.width() - 2 * LineSideMargin;
    if (qRound(line.naturalTextWidth()) + 1 > room) {
        // QLineEdit scrolls a text that does not fit to keep the end in sight.
        if (!m_shrinksToFit || drawn.pointSizeF() <= 0) {
            QLineEdit::paintEvent(event);
            return;
        }
        // Smaller type, in steps of a tenth, until the whole text fits.
        qreal points = drawn.pointSizeF();
        while (qRound(line.naturalTextWidth()) + 1 > room && points > 1) {
            points = std::max(
                1.0, std::min(points - 0.1, points * room / (line.naturalTextWidth() + 1)));
            drawn.setPointSizeF(points);
            line = layOut(drawn);
        }
    }

    // The text line QLineEdit lays out: inside the side margins, centred by the font's
    // height, with the text's ascent in place of the font's so the baseline stays.
    const QFontMetrics metrics(drawn, this);
    const QRect lineRect(contents.x() + LineSideMargin,
                         contents.y() + (contents.height() - metrics.height() + 1) / 2, room,
                         metrics.height());

    QPainter painter(this);
    painter.drawPixmap(0, 0, framePicture(panel));
    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    const QPoint origin = lineRect.topLeft() - QPoint(0, qRound(line.ascent()) - metrics.ascent());
    m_layout.draw(&painter, origin, {}, contents);
    m_lastPaintUsedFramePicture = true;
}

QTextLine TimeBox::layOut(const QFont &font)
{
    m_layout.setFont(font);
    m_layout.setText(text());
    m_layout.beginLayout();
    const QTextLine line = m_layout.createLine();
    m_layout.endLayout();
    return line;
}

void TimeBox::setShrinksToFit(bool shrinks)
{
    m_shrinksToFit = shrinks;
    update();
}

void TimeBox::changeEvent(QEvent *event)
{
    // A style sheet may change the frame without changing the style object.
    if (event->type() == QEvent::StyleChange)
        m_frame = QPixmap();
    // QLineEdit lays its text out again in each new font. While the box is hidden (as the
    // window is built, it passes through fonts it never draws, and each new size costs a
    // font loaded at start-up) it takes the font it has when it is shown.
    if (event->type() == QEvent::FontChange && !isVisible()) {
        m_fontChangedUnseen = true;
        QWidget::changeEvent(event);
        return;
    }
    QLineEdit::changeEvent(event);
}

void TimeBox::showEvent(QShowEvent *event)
{
    catchUpOnFont();
    QLineEdit::showEvent(event);
}

void TimeBox::catchUpOnFont()
{
    if (!m_fontChangedUnseen)
        return;
    m_fontChangedUnseen = false;
    QEvent fontChange(QEvent::FontChange);
    QLineEdit::changeEvent(&fontChange);
}
