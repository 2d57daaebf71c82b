// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <QLabel>
#include <QMouseEvent>

TFr::TFr(int slot, QWidget *parent) : QFrame(parent), P(new QLabel(this)), m_slot(slot)
{
    setObjectName(QStringLiteral("Pan%1").arg(slot));
    P->setObjectName(QStringLiteral("P"));
    P->setGeometry(0, 0, 57, 100);
    P->setFrameStyle(QFrame::Panel | QFrame::Raised);
    P->setLineWidth(1);
    P->setAlignment(Qt::AlignCenter);
    P->setTextFormat(Qt::PlainText);
    P->installEventFilter(this);
    resize(P->size());
}

bool TFr::isLowered() const
{
    return P->frameShadow() == QFrame::Sunken;
}

void TFr::PMouseDown()
{
    P->setFrameShadow(QFrame::Sunken);
}

void TFr::PMouseUp()
{
    P->setFrameShadow(QFrame::Raised);
    emit released(m_slot);
}

bool TFr::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != P)
        return QFrame::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        PMouseDown();
        return true;
    case QEvent::MouseButtonRelease: {
        // Qt delivers every release to the widget that took the press; only the left
        // button keeps that rule here.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            PMouseUp();
        } else if (TFr *target = cellUnderPointer(mouse->globalPosition())) {
            target->PMouseUp();
        }
        return true;
    }
    default:
        return QFrame::eventFilter(watched, event);
    }
}

TFr *TFr::cellUnderPointer(const QPointF &globalPosition) const
{
    QWidget *board = parentWidget();
    if (!board)
        return nullptr;
    QWidget *hit = board->childAt(board->mapFromGlobal(globalPosition.toPoint()));
    while (hit && hit->parentWidget() != board)
        hit = hit->parentWidget();
    return qobject_cast<TFr *>(hit);
}

#include "moc_Unit2.cpp"
