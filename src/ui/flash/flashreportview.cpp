// SPDX-License-Identifier: MIT
#include "flashreportview.h"

#include "flash/flashstaircase.h"
#include "game/errors.h"
#include "game/numbertext.h"
#include "ui/common/fonts.h"
#include "ui/probe/probereportview.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zorkan {

namespace {

// Paints a flash probe's report on a page of fixed layout size and scales that page into a widget
// or a PDF. paintPage() works from top to bottom: each text block returns where the next may
// start, so longer texts push the staircases, the direction star and the closing lines down. Both
// outputs go through paintFlashReport(), and therefore a change to the layout shows in both. All
// positions below it are in page units, not in pixels of the target.
const QColor Ink(32, 32, 32);
const QColor Faint(96, 96, 96);
const QColor Wrong(190, 40, 30);
const QColor Untimed(176, 64, 0);
constexpr int Margin = 10;

// Draws text wrapped from top across the page; returns the next line's top.
int textBlock(QPainter &painter, const QString &text, int top, int pixelSize, bool bold,
              const QColor &colour, int left = Margin, int right = FlashReportWidth - Margin)
{
    const QFont font = interfaceFont(pixelSize, bold);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect room(left, top, right - left, 400);
    // Measured with the same font, flags and room as the drawing below, so the height returned
    // matches the wrapped text. The 4 added on return is the gap between blocks.
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(room, flags, text);
    return top + needed.height() + 4;
}

// The staircase: each trial's measured exposure, right ones filled, wrong ones red,
// repeated ones hollow grey; up to the ceiling.
void paintStaircase(QPainter &painter, const QRectF &area,
                    const std::vector<FlashTrialRecord> &trials)
{
    painter.setPen(QPen(Faint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.setFont(interfaceFont(9));
    painter.drawText(QRectF(area.left() + 2, area.top(), area.width(), 12), Qt::AlignLeft,
                     QStringLiteral("%1 мс").arg(int(FlashCeilingMs)));
    if (trials.empty())
        return;
    // One step is left free at each side: three trials stand at a quarter, a half and three
    // quarters of the width. A single trial is counted as two and stands at a third.
    const double step = area.width() / double(std::max<size_t>(trials.size(), 2) + 1);
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < trials.size(); ++i) {
        const FlashTrialRecord &trial = trials[i];
        // An exposure at half the ceiling lies halfway up. One beyond the ceiling is held just
        // above the frame, at most 5 % of its height, so it can't run into the text over it.
        const double share = std::clamp(trial.ms() / FlashCeilingMs, 0.0, 1.05);
        const QPointF at(area.left() + step * double(i + 1), area.bottom() - share * area.height());
        if (trial.repeated) {
            painter.setPen(QPen(Faint, 1));
            painter.setBrush(Qt::NoBrush);
        } else {
            // A negative direction means the trial had no edge target to find, so the centre
            // answer alone decides. Otherwise both answers must be right.
            const bool right = trial.centreRight && (trial.direction < 0 || trial.directionRight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(right ? Ink : Wrong);
        }
        painter.drawEllipse(at, 2.5, 2.5);
    }
}

// The 8 directions with the share of targets found at each.
void paintDirections(QPainter &painter, QPointF centre, double radius,
                     const std::array<double, FlashDirections> &shares)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(interfaceFont(11));
    for (int d = 0; d < FlashDirections; ++d) {
        const double angle = d * M_PI / 4;
        // Sine is negated because y grows downwards on the page. Direction 0 points right, 1 up
        // and right, 2 straight up, and so on anticlockwise.
        const QPointF unit(std::cos(angle), -std::sin(angle));
        const double share = shares[size_t(d)];
        painter.setPen(QPen(QColor(200, 200, 200), 2));
        painter.drawLine(centre, centre + unit * radius);
        // The dark part covers the share of the spoke: 0.75 of a radius of 110 is 82.5 units,
        // labelled 75 %. A share of 0 leaves the pale spoke with "0 %", a negative one, which
        // stands for no value, gets a dash.
        if (share > 0) {
            painter.setPen(QPen(Ink, 4));
            painter.drawLine(centre, centre + unit * (radius * share));
        }
        const QPointF label = centre + unit * (radius + 22);
        painter.setPen(Ink);
        painter.drawText(QRectF(label.x() - 30, label.y() - 9, 60, 18), Qt::AlignCenter,
                         share < 0 ? QStringLiteral("—")
                                   : QStringLiteral("%1 %").arg(qRound(share * 100)));
    }
}

void paintPage(QPainter &painter, const FlashReport &report)
{
    painter.fillRect(QRect(0, 0, FlashReportWidth, FlashReportHeight), Qt::white);
    int top = Margin;
    top = textBlock(painter, report.title, top, 20, true, report.timed ? Ink : Untimed);
    top = textBlock(painter, report.subtitle, top, 13, false, Faint);
    top = textBlock(painter, report.timing, top, 11, false, report.timed ? Faint : Untimed);
    top = textBlock(painter, report.geometry, top, 11, false, Faint) + 6;

    // The three subtests share 620 units, 206 each, so the columns start at 10, 216 and 422. The 8
    // units taken off the right side keep neighbours apart.
    const int column = (FlashReportWidth - 2 * Margin) / FlashSubtests;
    int below = top;
    for (size_t s = 0; s < report.subtests.size(); ++s) {
        const FlashReportSubtest &subtest = report.subtests[s];
        const int left = Margin + int(s) * column;
        const int right = left + column - 8;
        int y = textBlock(painter, subtest.name, top, 13, true, Ink, left, right);
        y = textBlock(painter, subtest.threshold, y, 13, false, Ink, left, right);
        if (!subtest.usual.isEmpty())
            y = textBlock(painter, subtest.usual, y, 11, false, Faint, left, right);
        if (!subtest.comparison.isEmpty())
            y = textBlock(painter, subtest.comparison, y, 11, false, Faint, left, right);
        // The longest column decides where the staircases start, which puts all of them at one
        // height whatever texts are left out.
        below = std::max(below, y);
    }
    const double chartTop = below + 4;
    for (size_t s = 0; s < report.subtests.size(); ++s) {
        const int left = Margin + int(s) * column;
        paintStaircase(painter, QRectF(left, chartTop, column - 8, 120), report.subtests[s].trials);
    }
    top = int(chartTop) + 124;
    top = textBlock(painter,
                    QStringLiteral("Показ в каждой пробе (мс): чёрные — верно, красные — ошибка, "
                                   "светлые — повторены"),
                    top, 10, false, Faint) +
          8;
    top = textBlock(painter, report.directionsSummary, top, 13, true, Ink);
    const double radius = 110;
    paintDirections(painter, QPointF(FlashReportWidth / 2.0, top + radius + 30), radius,
                    report.directionShares);
    // The star's centre is 140 below the old top and its lowest label ends about 281 below it, so
    // these 290 units clear it. Change them together with the radius or the labels' distance.
    top += int(2 * radius) + 70;
    top = textBlock(painter, report.repeated, top, 11, false, Faint);
    textBlock(painter, report.disclaimer, top + 6, 11, false, Faint);
}

} // namespace

void paintFlashReport(QPainter &painter, const QRectF &area, const FlashReport &report)
{
    // The smaller ratio fits the whole page: an area of 1280 by 880 gives a scale of 1 and 320
    // free units on each side.
    const double scale =
        std::min(area.width() / FlashReportWidth, area.height() / FlashReportHeight);
    // The caller's painter gets its transform, font and pens back after the page.
    painter.save();
    painter.translate(area.left() + (area.width() - FlashReportWidth * scale) / 2, area.top());
    painter.scale(scale, scale);
    paintPage(painter, report);
    painter.restore();
}

void saveFlashProtocolPdf(const QString &path, const FlashReport &report)
{
    savePdfPage(path, report.title, 15, [&](QPainter &painter, const QRectF &page) {
        paintFlashReport(painter, page, report);
    });
}

} // namespace zorkan

FlashReportView::FlashReportView(QWidget *parent) : QWidget(parent)
{
    // Qt then doesn't clear the widget before painting, so paintEvent() has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FlashReportView::setReport(const zorkan::FlashReport &report)
{
    m_report = report;
    update();
}

void FlashReportView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The scaled page seldom has the widget's shape; this fills the strips beside or under it.
    painter.fillRect(rect(), Qt::white);
    zorkan::paintFlashReport(painter, QRectF(rect()), m_report);
}
