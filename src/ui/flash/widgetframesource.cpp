// SPDX-License-Identifier: MIT
#include "widgetframesource.h"

#include "flashfield.h"

#include <QEvent>
#include <QWindow>

WidgetFrameSource::WidgetFrameSource(FlashField *field) : m_field(field)
{
    m_clock.start();
}

void WidgetFrameSource::requestFrame()
{
    if (!m_field)
        return;
    if (!m_window) {
        m_window = m_field->window()->windowHandle();
        if (!m_window)
            return;
        m_window->installEventFilter(this);
    }
    m_pending = true;
    m_field->update();
    // Asked for here, not left to update(): inside an update request, the field's repaint
    // is done in the same request and would ask for no other.
    m_window->requestUpdate();
}

bool WidgetFrameSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest && m_pending) {
        m_pending = false;
        presented(double(m_clock.nsecsElapsed()) / 1e6);
    }
    return false;
}
