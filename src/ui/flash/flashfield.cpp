// SPDX-License-Identifier: MIT
#include "flashfield.h"

#include "ui/common/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <random>

namespace {

const QColor Field(128, 128, 128);
constexpr int MaskBlock = 6;

enum Arrow
{
    ArrowRight = 1,
    ArrowUp = 2,
    ArrowLeft = 4,
    ArrowDown = 8
};

int arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Right:
        return ArrowRight;
    case Qt::Key_Up:
        return ArrowUp;
    case Qt::Key_Left:
        return ArrowLeft;
    case Qt::Key_Down:
        return ArrowDown;
    default:
        return 0;
    }
}

// The direction of arrows held together (Up and Right: 1), or -1.
int directionOfArrows(int arrows)
{
    static constexpr std::array<std::pair<int, int>, 8> directions{{{ArrowRight, 0},
                                                                    {ArrowUp | ArrowRight, 1},
                                                                    {ArrowUp, 2},
                                                                    {ArrowUp | ArrowLeft, 3},
                                                                    {ArrowLeft, 4},
                                                                    {ArrowDown | ArrowLeft, 5},
                                                                    {ArrowDown, 6},
                                                                    {ArrowDown | ArrowRight, 7}}};
    for (const auto &[held, direction] : directions) {
        if (held == arrows)
            return direction;
    }
    return -1;
}

// The keypad's digits as a compass: 6 right, 9 up-right, 8 up... 3 down-right.
int directionOfDigit(int key)
{
    switch (key) {
    case Qt::Key_6:
        return 0;
    case Qt::Key_9:
        return 1;
    case Qt::Key_8:
        return 2;
    case Qt::Key_7:
        return 3;
    case Qt::Key_4:
        return 4;
    case Qt::Key_1:
        return 5;
    case Qt::Key_2:
        return 6;
    case Qt::Key_3:
        return 7;
    default:
        return -1;
    }
}

} // namespace

FlashField::FlashField(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
}

void FlashField::prepareTrial(const zorkan::FlashTrialPlan &plan)
{
    m_plan = plan;
    m_distractors.clear();
    if (plan.subtest == zorkan::FlashSubtest::Distractors)
        m_distractors = m_geometry.distractorOffsets(plan.direction);
    if (m_masks[0].size() != size())
        makeMasks();
    m_asking = Asking::Nothing;
    m_note.clear();
    setCursor(Qt::BlankCursor);
}

void FlashField::showFrame(zorkan::FlashFrame frame)
{
    m_frame = frame;
}

void FlashField::ask(Asking asking)
{
    m_asking = asking;
    m_heldArrows = 0;
    m_arrowsSeen = 0;
    setCursor(asking == Asking::Nothing ? Qt::BlankCursor : Qt::ArrowCursor);
    update();
}

void FlashField::setNote(const QString &note)
{
    m_note = note;
    update();
}

QPointF FlashField::spokeEnd(int direction) const
{
    const double angle = direction * M_PI / 4;
    const double r = std::min(width(), height()) * 0.35;
    return QPointF(width() / 2.0 + r * std::cos(angle), height() / 2.0 - r * std::sin(angle));
}

QRectF FlashField::centreChoice(int item) const
{
    const double size = std::min(width(), height()) * 0.22;
    const QPointF centre(width() / 2.0 + (item == 0 ? -1 : 1) * size * 0.8, height() / 2.0);
    return QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size);
}

void FlashField::makeMasks()
{
    // Made before the trials, never during one: a frame allocates nothing.
    std::minstd_rand engine(7);
    for (QImage &mask : m_masks) {
        mask = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        const int columns = mask.width() / MaskBlock + 1;
        std::vector<QRgb> blocks(static_cast<size_t>(columns));
        for (int y = 0; y < mask.height(); ++y) {
            if (y % MaskBlock == 0) {
                for (QRgb &block : blocks) {
                    const int shade = int(engine() % 3) * 127;
                    block = qRgb(shade, shade, shade);
                }
            }
            auto *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
            for (int x = 0; x < mask.width(); ++x)
                line[x] = blocks[size_t(x / MaskBlock)];
        }
    }
}

void FlashField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QImage &mask : m_masks)
        mask = QImage();
}

void FlashField::paintShape(QPainter &painter, int item, QPointF centre, double size) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Two shapes that differ in form, not in colour or area much: a disc and a square.
    if (item == 0)
        painter.drawEllipse(centre, size / 2, size / 2);
    else
        painter.drawRect(
            QRectF(centre.x() - size * 0.44, centre.y() - size * 0.44, size * 0.88, size * 0.88));
}

void FlashField::paintEvent(QPaintEvent *)
{
    if (onPaint)
        onPaint();
    QPainter painter(this);
    const QPointF centre(width() / 2.0, height() / 2.0);
    if (m_asking == Asking::Nothing && m_frame == zorkan::FlashFrame::Mask &&
        !m_masks[0].isNull()) {
        painter.drawImage(0, 0, m_masks[m_plan.maskSeed % Masks]);
        return;
    }
    painter.fillRect(rect(), Field);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_asking == Asking::Centre) {
        painter.setPen(Qt::black);
        painter.setFont(zorkan::interfaceFont(22));
        painter.drawText(QRectF(0, height() * 0.12, width(), 40), Qt::AlignCenter,
                         QStringLiteral("Что было в центре? (← или →)"));
        for (int item = 0; item < zorkan::FlashCentreItems; ++item) {
            const QRectF choice = centreChoice(item);
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(QColor(150, 150, 150));
            painter.drawRoundedRect(choice, 8, 8);
            paintShape(painter, item, choice.center(), choice.width() * 0.5);
        }
        return;
    }
    if (m_asking == Asking::Direction) {
        painter.setPen(Qt::black);
        painter.setFont(zorkan::interfaceFont(22));
        painter.drawText(QRectF(0, height() * 0.04, width(), 40), Qt::AlignCenter,
                         QStringLiteral("Где была цель? (щелчок, цифры 1–9 или стрелки)"));
        painter.setPen(QPen(QColor(40, 40, 40), 3));
        for (int d = 0; d < zorkan::FlashDirections; ++d) {
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(centre, spokeEnd(d));
            painter.setBrush(QColor(230, 230, 230));
            painter.drawEllipse(spokeEnd(d), 18, 18);
        }
        return;
    }
    if (m_frame == zorkan::FlashFrame::Fixation || m_frame == zorkan::FlashFrame::Question) {
        const double arm = std::max(6.0, m_geometry.sizePx(0.4));
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
        painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
        if (!m_note.isEmpty()) {
            painter.setFont(zorkan::interfaceFont(20));
            painter.drawText(QRectF(0, height() * 0.7, width(), 40), Qt::AlignCenter, m_note);
        }
        return;
    }
    // The stimulus: the centre shape, the target, the triangles.
    paintShape(painter, m_plan.centreItem, centre, m_geometry.sizePx(zorkan::CentreItemDeg));
    if (!zorkan::hasEdgeTarget(m_plan.subtest) || m_plan.direction < 0)
        return;
    const double target = m_geometry.sizePx(zorkan::TargetDeg);
    const QPointF place = centre + m_geometry.targetOffset(m_plan.direction);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    // A filled diamond: no triangle's outline looks like it.
    const QPointF diamond[] = {place + QPointF(0, -target / 2), place + QPointF(target / 2, 0),
                               place + QPointF(0, target / 2), place + QPointF(-target / 2, 0)};
    painter.drawPolygon(diamond, 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, std::max(1.5, target / 12)));
    for (const QPointF &offset : m_distractors) {
        const QPointF at = centre + offset;
        const QPointF triangle[] = {at + QPointF(0, -target / 2),
                                    at + QPointF(target / 2, target * 0.36),
                                    at + QPointF(-target / 2, target * 0.36)};
        painter.drawPolygon(triangle, 3);
    }
}

void FlashField::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (m_asking == Asking::Centre) {
        for (int item = 0; item < zorkan::FlashCentreItems; ++item) {
            if (centreChoice(item).contains(at) && onCentre)
                onCentre(item);
        }
        return;
    }
    if (m_asking == Asking::Direction) {
        for (int d = 0; d < zorkan::FlashDirections; ++d) {
            if (QLineF(at, spokeEnd(d)).length() <= 40) {
                answerDirection(d);
                return;
            }
        }
    }
}

void FlashField::answerDirection(int direction)
{
    m_heldArrows = 0;
    m_arrowsSeen = 0;
    if (onDirection)
        onDirection(direction);
}

void FlashField::keyPressEvent(QKeyEvent *event)
{
    if (m_asking == Asking::Centre && !event->isAutoRepeat()) {
        if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && onCentre) {
            onCentre(event->key() == Qt::Key_Left ? 0 : 1);
            return;
        }
    }
    if (m_asking == Asking::Direction && !event->isAutoRepeat()) {
        if (const int direction = directionOfDigit(event->key()); direction >= 0) {
            answerDirection(direction);
            return;
        }
        if (const int arrow = arrowOf(event->key())) {
            m_heldArrows |= arrow;
            m_arrowsSeen |= arrow;
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FlashField::keyReleaseEvent(QKeyEvent *event)
{
    const int arrow = arrowOf(event->key());
    if (m_asking == Asking::Direction && arrow && !event->isAutoRepeat()) {
        m_heldArrows &= ~arrow;
        // The arrows held together count once the last of them is let go.
        if (m_heldArrows == 0) {
            const int direction = directionOfArrows(m_arrowsSeen);
            m_arrowsSeen = 0;
            if (direction >= 0)
                answerDirection(direction);
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}
