// SPDX-License-Identifier: MIT
// The frames of a widget's own painting, as the platform paces them.
#pragma once

#include "flash/frametiming.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class FlashField;
class QWindow;

// Paces frames by the window's update requests: a frame asked for is a requestUpdate(),
// which the platform delivers when it is ready for another frame (on Wayland at the
// compositor's frame callback; on X11 by a timer of its own, as nothing there tells when
// a frame was shown). The moment a request arrives stands for the presentation of the
// frame drawn before it, and the field is painted in the same request: where the
// platform paces by the display that is right to within the frame, and where it does
// not, the timing check sees the intervals for what they are.
class WidgetFrameSource final : public QObject, public zorkan::FrameSource
{
public:
    explicit WidgetFrameSource(FlashField *field);
    void requestFrame() override;
    bool paced() const override { return true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<FlashField> m_field;
    QPointer<QWindow> m_window;
    QElapsedTimer m_clock;
    bool m_pending = false;
};
