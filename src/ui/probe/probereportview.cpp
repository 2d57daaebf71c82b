// SPDX-License-Identifier: MIT
#include "probereportview.h"

#include "game/errors.h"
#include "record/wholefile.h"
#include "ui/fonts.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace zorkan {

namespace {

constexpr int TitleHeight = 28;
constexpr int LineHeight = 18;
constexpr int ChartHeight = 90;
constexpr int BarLabelsHeight = 3 * 15;
// The narrowest width the page is laid out at; narrower, it is scaled down.
constexpr int MinLayoutWidth = 340;
// The figure's value stands this far right of its name.
constexpr int ValueColumn = 190;
// Where a reading short enough for the name's line starts.
constexpr int ReadingColumn = 300;

const QColor Ink(32, 32, 32);
const QColor Faint(96, 96, 96);
const QColor Bar(70, 110, 170);
const QColor Notable(176, 64, 0);

// Lays the page out at a width, drawing it when given a painter, and tells its height.
// One pass for both, so that what is measured is what is drawn.
class ReportLayout
{
public:
    ReportLayout(QPainter *painter, int width) : m_painter(painter), m_width(width) {}

    // A block of text from left to the page's right edge, wrapped at word boundaries.
    void text(const QString &text, int pixelSize, bool bold, const QColor &colour, int left = 0,
              int minHeight = LineHeight)
    {
        const QFont font = interfaceFont(pixelSize, bold);
        const QRect room(left, m_top, m_width - left, LineHeight);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
        const int height = std::max(minHeight, needed.height() + 2);
        if (m_painter) {
            m_painter->setFont(font);
            m_painter->setPen(colour);
            m_painter->drawText(QRect(left, m_top, m_width - left, height), flags, text);
        }
        m_top += height;
    }

    // One line at left that does not move the page on: the value beside a figure's name.
    // Returns false, drawing nothing, when the text does not fit the line.
    bool beside(const QString &text, int pixelSize, bool bold, const QColor &colour, int left)
    {
        const QFont font = interfaceFont(pixelSize, bold);
        if (QFontMetrics(font).horizontalAdvance(text) > m_width - left)
            return false;
        if (m_painter) {
            m_painter->setFont(font);
            m_painter->setPen(colour);
            m_painter->drawText(QRect(left, m_top, m_width - left, LineHeight),
                                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
        return true;
    }

    void space(int pixels) { m_top += pixels; }

    // The bars of the tables' times, with each one's label, time and misses below it.
    void bars(const ProbeReport &report)
    {
        if (report.bars.empty())
            return;
        text(report.barsTitle, 13, true, Ink);
        const int top = m_top;
        m_top += ChartHeight + 2 + BarLabelsHeight + 6;
        if (!m_painter)
            return;
        QPainter &painter = *m_painter;
        double longest = 0;
        for (const ProbeReportBar &bar : report.bars)
            longest = std::max(longest, bar.seconds);
        const int slot = m_width / int(std::max<size_t>(report.bars.size(), 5));
        painter.setPen(Faint);
        painter.drawLine(0, top + ChartHeight, int(report.bars.size()) * slot, top + ChartHeight);
        for (size_t i = 0; i < report.bars.size(); ++i) {
            const ProbeReportBar &bar = report.bars[i];
            const int height = longest > 0 ? int(bar.seconds / longest * (ChartHeight - 4)) : 0;
            const int left = int(i) * slot;
            painter.fillRect(QRect(left + slot / 4, top + ChartHeight - height, slot / 2, height),
                             Bar);
            painter.setFont(interfaceFont(12, true));
            painter.setPen(Ink);
            const int below = top + ChartHeight + 2;
            painter.drawText(QRect(left, below, slot, 15), Qt::AlignCenter, bar.label);
            painter.setFont(interfaceFont(12));
            painter.drawText(QRect(left, below + 15, slot, 15), Qt::AlignCenter, bar.timeText);
            painter.setPen(Faint);
            painter.drawText(QRect(left, below + 30, slot, 15), Qt::AlignCenter, bar.missesText);
        }
    }

    int top() const { return m_top; }

private:
    QPainter *m_painter;
    const int m_width;
    int m_top = 0;
};

// The page at width: returns its height, and draws it when painter is given.
int layOutReport(QPainter *painter, int width, const ProbeReport &report)
{
    ReportLayout page(painter, width);
    page.text(report.title, 20, true, Ink, 0, TitleHeight);
    page.text(report.subtitle, 14, false, Ink);
    page.space(8);
    page.bars(report);
    if (!report.missesSummary.isEmpty()) {
        page.text(report.missesSummary, 13, false, Ink);
        page.space(4);
    }
    for (const ProbeReportFigure &figure : report.figures) {
        page.beside(figure.value, 14, true, Ink, ValueColumn);
        // A short reading goes on the same line, after the value.
        const bool readingBeside = page.beside(figure.reading, 12, false, Faint, ReadingColumn);
        page.text(figure.name, 14, true, Ink);
        if (!readingBeside)
            page.text(figure.reading, 12, false, Faint, 12);
        const bool notable = figure.comparison.startsWith(QStringLiteral("заметно"));
        const QString usual = figure.usual.isEmpty()
                                  ? figure.comparison
                                  : QStringLiteral("%1; %2").arg(figure.usual, figure.comparison);
        page.text(usual, 12, notable, notable ? Notable : Ink, 12);
        page.space(6);
    }
    page.space(4);
    page.text(report.disclaimer, 12, false, Faint);
    return page.top();
}

Error cannotSave(const QString &path, const QString &reason)
{
    return Error(QStringLiteral("Не удалось сохранить протокол в %1: %2")
                     .arg(unbrokenQuotedPath(path), reason));
}

} // namespace

int reportLayoutHeight(const ProbeReport &report, int width)
{
    return layOutReport(nullptr, width, report);
}

void paintProbeReport(QPainter &painter, const QRectF &area, const ProbeReport &report)
{
    // The widest page, scaled to fit. Where that shrinks its text, a narrower page of
    // a few, whose lines wrap, may come out larger, up to its own size.
    double scale = 0;
    int width = ReportLayoutWidth;
    for (int candidate = ReportLayoutWidth; candidate >= MinLayoutWidth; candidate -= 65) {
        double fits = std::min(area.width() / candidate,
                               area.height() / reportLayoutHeight(report, candidate));
        if (candidate < ReportLayoutWidth)
            fits = std::min(fits, 1.0);
        if (fits > scale + 1e-9) {
            scale = fits;
            width = candidate;
        }
    }
    if (!(scale > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    layOutReport(&painter, width, report);
    painter.restore();
}

void saveProtocolPdf(const QString &path, const ProbeReport &report)
{
    // Drawn in memory first, so that only a whole protocol reaches the file, and an
    // earlier one stays as it was when the disk fails.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Зоркан"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw cannotSave(path, writeFailureReason(0));
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        paintProbeReport(painter, QRectF(0, 0, page.width(), page.height()), report);
        painter.end();
    }
    if (const QString reason = replaceFileWhole(path, pdf.data()); !reason.isEmpty())
        throw cannotSave(path, reason);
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
