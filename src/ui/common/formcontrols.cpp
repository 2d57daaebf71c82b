// SPDX-License-Identifier: MIT
#include "formcontrols.h"

#include <QLabel>
#include <QPushButton>

namespace zorkan {

QLabel *placeLabel(const QString &text, int left, int top, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton *placeButton(const QString &text, int left, int top, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(left, top, 75, 25);
    button->setAutoDefault(false);
    return button;
}

} // namespace zorkan
