// SPDX-License-Identifier: MIT
// The status line's text, its time always whole.
#pragma once

#include <QLabel>

// Shows a status text that ends in a time ("Рекорд: Вася  12,6 сек.", "Лучшее («…», 6 × 4):
// 31,2 сек."). Where the line is too narrow, the record holder's name or the exercise's
// title gives way with "…" first; past that, all that precedes the time does. The time,
// the last two words, shows whole, and the whole text is the tooltip.
class StatusLabel : public QLabel
{
public:
    explicit StatusLabel(QWidget *parent);

    void setFullText(const QString &text);
    const QString &fullText() const { return m_fullText; }
    // The text as it must show at the least: the name or title as "…".
    QString leastText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showFitting();

    QString m_fullText;
};
