// SPDX-License-Identifier: MIT
#include "probereportview.h"

#include "game/errors.h"
#include "ui/fonts.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace zorkan {

namespace {

constexpr int TitleHeight = 28;
constexpr int LineHeight = 18;
constexpr int ChartHeight = 110;
constexpr int BarLabelsHeight = 3 * 15;
constexpr int FigureHeight = 3 * LineHeight + 6;

const QColor Ink(32, 32, 32);
const QColor Faint(96, 96, 96);
const QColor Bar(70, 110, 170);
const QColor Notable(176, 64, 0);

// Draws one line of text at top, returning the next line's top.
int textLine(QPainter &painter, int top, const QString &text, int pixelSize, bool bold,
             const QColor &colour, int left = 0, int height = LineHeight)
{
    painter.setFont(interfaceFont(pixelSize, bold));
    painter.setPen(colour);
    painter.drawText(QRect(left, top, ReportLayoutWidth - left, height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return top + height;
}

// The bars of the tables' times, with each one's label, time and misses below it.
int drawBars(QPainter &painter, int top, const ProbeReport &report)
{
    if (report.bars.empty())
        return top;
    top = textLine(painter, top, report.barsTitle, 13, true, Ink);
    double longest = 0;
    for (const ProbeReportBar &bar : report.bars)
        longest = std::max(longest, bar.seconds);
    const int slot = ReportLayoutWidth / int(std::max<size_t>(report.bars.size(), 5));
    painter.setPen(Faint);
    painter.drawLine(0, top + ChartHeight, int(report.bars.size()) * slot, top + ChartHeight);
    for (size_t i = 0; i < report.bars.size(); ++i) {
        const ProbeReportBar &bar = report.bars[i];
        const int height = longest > 0 ? int(bar.seconds / longest * (ChartHeight - 4)) : 0;
        const int left = int(i) * slot;
        painter.fillRect(QRect(left + slot / 4, top + ChartHeight - height, slot / 2, height), Bar);
        painter.setFont(interfaceFont(12, true));
        painter.setPen(Ink);
        const int below = top + ChartHeight + 2;
        painter.drawText(QRect(left, below, slot, 15), Qt::AlignCenter, bar.label);
        painter.setFont(interfaceFont(12));
        painter.drawText(QRect(left, below + 15, slot, 15), Qt::AlignCenter, bar.timeText);
        painter.setPen(Faint);
        painter.drawText(QRect(left, below + 30, slot, 15), Qt::AlignCenter, bar.missesText);
    }
    return top + ChartHeight + 2 + BarLabelsHeight + 6;
}

Error cannotSave(const QString &path)
{
    return Error(QStringLiteral("Не удалось сохранить протокол в %1").arg(quotedPath(path)));
}

} // namespace

int reportLayoutHeight(const ProbeReport &report)
{
    int height = TitleHeight + LineHeight + 8;
    if (!report.bars.empty())
        height += LineHeight + ChartHeight + 2 + BarLabelsHeight + 6;
    if (!report.missesSummary.isEmpty())
        height += LineHeight + 4;
    height += int(report.figures.size()) * FigureHeight;
    return height + LineHeight + 4;
}

void paintProbeReport(QPainter &painter, const QRectF &area, const ProbeReport &report)
{
    const double height = reportLayoutHeight(report);
    const double scale = std::min(area.width() / ReportLayoutWidth, area.height() / height);
    if (!(scale > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    int top = textLine(painter, 0, report.title, 20, true, Ink, 0, TitleHeight);
    top = textLine(painter, top, report.subtitle, 14, false, Ink) + 8;
    top = drawBars(painter, top, report);
    if (!report.missesSummary.isEmpty())
        top = textLine(painter, top, report.missesSummary, 13, false, Ink) + 4;
    for (const ProbeReportFigure &figure : report.figures) {
        textLine(painter, top, figure.name, 14, true, Ink);
        top = textLine(painter, top, figure.value, 14, true, Ink, 190);
        top = textLine(painter, top, figure.reading, 12, false, Faint, 12);
        const bool notable = figure.comparison.startsWith(QStringLiteral("заметно"));
        const QString usual = figure.usual.isEmpty()
                                  ? figure.comparison
                                  : QStringLiteral("%1; %2").arg(figure.usual, figure.comparison);
        top = textLine(painter, top, usual, 12, notable, notable ? Notable : Ink, 12) + 6;
    }
    textLine(painter, top + 4, report.disclaimer, 12, false, Faint);
    painter.restore();
}

void saveProtocolPdf(const QString &path, const ProbeReport &report)
{
    // A FIFO or a device would take the protocol away unseen, or block on opening.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw cannotSave(path);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Зоркан"));
    {
        QPainter painter;
        if (!painter.begin(&writer))
            throw cannotSave(path);
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        paintProbeReport(painter, QRectF(0, 0, page.width(), page.height()), report);
        painter.end();
    }
    // QPdfWriter reports no failure of its own: a file that is not there was not written.
    if (!QFile::exists(path) || QFile(path).size() == 0)
        throw cannotSave(path);
}

} // namespace zorkan

ProbeReportView::ProbeReportView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProbeReportView::setReport(const zorkan::ProbeReport &report)
{
    m_report = report;
    update();
}

void ProbeReportView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    zorkan::paintProbeReport(painter, QRectF(rect()).adjusted(8, 8, -8, -8), m_report);
}
