// SPDX-License-Identifier: MIT
// The status line's text, its time always whole.
#pragma once

#include <QLabel>

// Shows a status text that ends in a time ("Рекорд: Вася  12,6 сек.", "Лучшее («…», 6 × 4):
// 31,2 сек."). Where the line is too narrow, what precedes the time gives way with "…",
// and the time, the last two words, shows whole; the whole text is the tooltip.
class StatusLabel : public QLabel
{
public:
    explicit StatusLabel(QWidget *parent);

    void setFullText(const QString &text);
    const QString &fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showFitting();

    QString m_fullText;
};
