// SPDX-License-Identifier: MIT
#include "flashprobespanel.h"

#include "flash/flashfigures.h"
#include "flash/flashfile.h"
#include "flash/flashreport.h"
#include "flash/frametiming.h"
#include "flashreportview.h"
#include "probe/probereport.h"
#include "ui/common/errorbox.h"
#include "ui/common/fonts.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Shows one person's saved flash probes as a list, a threshold chart and a result page that stay
// on the same probe. load() fills m_probes from the file, showPerson() picks that person's probes
// into m_shown, the list and the chart, and showProbe() turns the list's current row into a place
// in m_shown, which sets the chart's mark, the report and the save button. Because m_shown holds
// indexes into m_probes, showPerson() has to follow a load() before anything is chosen. The list
// runs newest first, m_shown and the chart oldest first.
const QColor SubtestColours[zorkan::FlashSubtests] = {QColor(40, 40, 40), QColor(40, 100, 180),
                                                      QColor(190, 90, 20)};

} // namespace

FlashThresholdChart::FlashThresholdChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(120);
}

void FlashThresholdChart::setPoints(std::vector<Point> points)
{
    m_points = std::move(points);
    // The old mark is an index into the points just replaced, so it is dropped; the caller sets a
    // new one with setChosen() afterwards.
    m_chosen = -1;
    update();
}

void FlashThresholdChart::setChosen(int chosen)
{
    m_chosen = chosen;
    update();
}

void FlashThresholdChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(zorkan::interfaceFont(11));
    painter.setPen(QColor(96, 96, 96));
    painter.drawText(QRect(6, 2, width() - 12, 16), Qt::AlignLeft,
                     QStringLiteral("Пороги, мс: центр, край, среди треугольников"));
    // The lower bounds keep the plot's width and height positive in a tiny widget. At the minimum
    // height of 120 the plot is 88 pixels high.
    const QRectF plot(36, 22, std::max(10, width() - 46), std::max(10, height() - 32));
    // The scale reaches at least 50 ms, so it never divides by zero and short thresholds aren't
    // stretched to full height. Negative thresholds can't raise it.
    double top = 50;
    for (const Point &point : m_points) {
        for (const double ms : point.ms)
            top = std::max(top, ms);
    }
    painter.drawText(QRectF(0, plot.top() - 6, 32, 14), Qt::AlignRight,
                     QString::number(qRound(top)));
    painter.drawText(QRectF(0, plot.bottom() - 8, 32, 14), Qt::AlignRight, QStringLiteral("0"));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (m_points.empty())
        return;
    // Points are spread from edge to edge: three of them stand half the width apart. A lone point
    // counts as two, which avoids a zero divisor and puts it at the left edge.
    const double step = plot.width() / double(std::max<size_t>(m_points.size(), 2) - 1);
    // With top at 50, a threshold of 25 ms lies halfway up the plot.
    const auto at = [&](size_t i, double ms) {
        return QPointF(plot.left() + step * double(i), plot.bottom() - ms / top * plot.height());
    };
    for (int s = 0; s < zorkan::FlashSubtests; ++s) {
        painter.setPen(QPen(SubtestColours[s], 2));
        std::optional<QPointF> last;
        for (size_t i = 0; i < m_points.size(); ++i) {
            const Point &point = m_points[i];
            const double ms = point.ms[size_t(s)];
            // A missing threshold leaves last as it was, so the line runs straight from the timed
            // point before the gap to the one after it.
            if (ms < 0)
                continue;
            const QPointF here = at(i, ms);
            // Only timed probes move last on. An untimed one gets its hollow dot, but the line
            // passes from its timed neighbour to the next.
            if (point.timed) {
                if (last)
                    painter.drawLine(*last, here);
                last = here;
                painter.setBrush(SubtestColours[s]);
            } else {
                painter.setBrush(Qt::white);
            }
            painter.drawEllipse(here, 3, 3);
        }
    }
    // The index is checked here because setChosen() takes any number; -1 means no mark.
    if (m_chosen >= 0 && size_t(m_chosen) < m_points.size()) {
        painter.setPen(QPen(QColor(176, 64, 0), 1, Qt::DashLine));
        const double x = at(size_t(m_chosen), 0).x();
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

FlashProbesPanel::FlashProbesPanel(const QString &probesFile, QWidget *parent)
    : QWidget(parent), m_probesFile(probesFile)
{
    m_probeList = new QListWidget(this);
    m_probeList->setObjectName(QStringLiteral("flashProbeList"));
    m_probeList->setUniformItemSizes(true);
    m_chart = new FlashThresholdChart(this);
    m_resultView = new FlashReportView(this);
    m_saveProtocol = new QPushButton(QStringLiteral("Сохранить протокол…"), this);
    // Inside a dialog a push button would otherwise answer Enter pressed elsewhere and open the
    // file dialog.
    m_saveProtocol->setAutoDefault(false);
    auto *left = new QVBoxLayout;
    left->addWidget(m_probeList, 2);
    left->addWidget(m_chart, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_resultView, 1);
    right->addWidget(m_saveProtocol, 0, Qt::AlignRight);
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    connect(m_probeList, &QListWidget::currentRowChanged, this, [this] { showProbe(); });
    connect(m_saveProtocol, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Сохранить протокол"), QStringLiteral("Протокол.pdf"),
            QStringLiteral("PDF (*.pdf)"));
        // The path is empty when the file dialog is cancelled.
        if (!path.isEmpty())
            zorkan::guarded(this,
                            [&] { zorkan::saveFlashProtocolPdf(path, m_resultView->report()); });
    });
}

std::set<QString> FlashProbesPanel::load()
{
    m_probes = zorkan::readFlashProbes(m_probesFile).probes;
    std::set<QString> people;
    for (const zorkan::FlashProbe &probe : m_probes)
        people.insert(probe.name);
    return people;
}

void FlashProbesPanel::showPerson(const QString &person)
{
    m_shown.clear();
    std::vector<FlashThresholdChart::Point> points;
    QStringList rows;
    for (size_t i = 0; i < m_probes.size(); ++i) {
        const zorkan::FlashProbe &probe = m_probes[i];
        if (probe.name != person)
            continue;
        // Kept in the order of m_probes, while the rows are prepended: of three probes, row 0 is
        // m_shown[2].
        m_shown.push_back(i);
        FlashThresholdChart::Point point;
        point.timed = probe.timed;
        QStringList thresholds;
        for (int s = 0; s < zorkan::FlashSubtests; ++s) {
            const auto ms = zorkan::flashThresholdMs(probe, s);
            point.ms[size_t(s)] = ms ? *ms : -1;
            thresholds.append(ms ? zorkan::millisecondsText(*ms) : QStringLiteral("—"));
        }
        points.push_back(point);
        rows.prepend(QStringLiteral("%1   %2 мс%3")
                         .arg(zorkan::probeFinishedText(probe.finishedUtc, probe.utcOffsetSeconds),
                              thresholds.join(QStringLiteral(" / ")),
                              probe.timed ? QString()
                                          : QStringLiteral(" (") + zorkan::untimedMark() +
                                                QLatin1Char(')')));
    }
    // Clearing, filling and choosing a row would each signal a row change and run showProbe() on a
    // half-built list. The signals are held back and showProbe() is called once at the end.
    const QSignalBlocker blocker(m_probeList);
    m_probeList->clear();
    m_probeList->addItems(rows);
    m_chart->setPoints(std::move(points));
    m_probeList->setCurrentRow(m_shown.empty() ? -1 : 0);
    showProbe();
}

void FlashProbesPanel::showProbe()
{
    // Turns the row, counted from the newest, into a place counted from the oldest. Without a
    // value there is nothing to save, no mark, and an empty report is shown.
    const std::optional<size_t> shown =
        zorkan::oldestFirstPlace(m_probeList->currentRow(), m_shown.size());
    m_saveProtocol->setEnabled(shown.has_value());
    m_chart->setChosen(shown ? int(*shown) : -1);
    m_resultView->setReport(shown ? zorkan::flashReport(m_probes, m_shown[*shown])
                                  : zorkan::FlashReport());
}
