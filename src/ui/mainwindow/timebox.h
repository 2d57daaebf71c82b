// SPDX-License-Identifier: MIT
// The clock's time box.
#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QTextLayout>

class QStyleOptionFrame;

// A read-only line edit that the running clock rewrites ten times a second. It looks
// exactly like QLineEdit. While it shows a text that fits, with nothing selected, it
// copies the style's frame from a picture kept until the box's size, palette, state or
// style change, and lays out only the text: stroking the frame's outline anew was most
// of what a tick cost. While hidden it lays its text out only once shown or drawn, not in
// each font the window passes it through as it is built. It may draw a text too long for
// it whole, in smaller type.
class TimeBox : public QLineEdit
{
public:
    explicit TimeBox(const QString &text, QWidget *parent = nullptr);

    // Whether a text too long for the box is drawn whole in smaller type, rather than
    // scrolled to its end as QLineEdit does. Only for a read-only box showing plain text.
    void setShrinksToFit(bool shrinks);

    // Whether the last paint took the quick way; tests check both ways look the same.
    bool lastPaintUsedFramePicture() const { return m_lastPaintUsedFramePicture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Whether what QLineEdit would draw is just the frame and one unscrolled line.
    bool showsPlainText() const;
    const QPixmap &framePicture(const QStyleOptionFrame &panel);
    // Lays the text out as one line in font.
    QTextLine layOut(const QFont &font);
    // Hands QLineEdit a font change it has not seen yet.
    void catchUpOnFont();

    QTextLayout m_layout;
    QPixmap m_frame;
    // What m_frame was drawn for.
    QRect m_frameRect;
    QStyle::State m_frameState;
    qint64 m_framePalette = 0;
    QPalette::ColorGroup m_frameColourGroup = QPalette::NColorGroups;
    const QStyle *m_frameStyle = nullptr;
    qreal m_framePixelRatio = 0;
    bool m_lastPaintUsedFramePicture = false;
    bool m_fontChangedUnseen = false;
    bool m_shrinksToFit = false;
};
