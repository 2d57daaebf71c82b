// SPDX-License-Identifier: MIT
#include "probereportview.h"

#include "game/errors.h"
#include "storage/wholefile.h"
#include "ui/common/fonts.h"

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace zorkan {

namespace {

constexpr int TitleHeight = 28;
constexpr int LineHeight = 18;
constexpr int ChartHeight = 90;
constexpr int BarLabelsHeight = 3 * 15;
// The narrowest width the page is laid out at; narrower, it is scaled down.
constexpr int MinLayoutWidth = 340;
// The narrowest width the page is laid out at on screen at its own size, scrolling: the
// Пробы tab's right side on a 640 x 480 screen.
constexpr int MinScrolledWidth = 320;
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
            painter.setFont(interfaceFont(ReportSmallestPixelSize, true));
            painter.setPen(Ink);
            const int below = top + ChartHeight + 2;
            painter.drawText(QRect(left, below, slot, 15), Qt::AlignCenter, bar.label);
            painter.setFont(interfaceFont(ReportSmallestPixelSize));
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
    if (!report.details.isEmpty())
        page.text(report.details, 13, false, Ink);
    page.space(8);
    page.bars(report);
    if (!report.missesSummary.isEmpty()) {
        page.text(report.missesSummary, 13, false, Ink);
        page.space(4);
    }
    for (const ProbeReportFigure &figure : report.figures) {
        page.beside(figure.value, 14, true, Ink, ValueColumn);
        // A short reading goes on the same line, after the value.
        const bool readingBeside =
            page.beside(figure.reading, ReportSmallestPixelSize, false, Faint, ReadingColumn);
        page.text(figure.name, 14, true, Ink);
        if (!readingBeside)
            page.text(figure.reading, ReportSmallestPixelSize, false, Faint, 12);
        const bool notable = figure.comparison.startsWith(QStringLiteral("заметно"));
        const QString usual = figure.usual.isEmpty()
                                  ? figure.comparison
                                  : QStringLiteral("%1; %2").arg(figure.usual, figure.comparison);
        page.text(usual, ReportSmallestPixelSize, notable, notable ? Notable : Ink, 12);
        page.space(6);
    }
    page.space(4);
    page.text(report.disclaimer, ReportSmallestPixelSize, false, Faint);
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

std::pair<double, int> reportFit(const QSizeF &area, const ProbeReport &report)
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
    return {scale, width};
}

int reportWidthFor(int width)
{
    return std::clamp(width, MinScrolledWidth, ReportLayoutWidth);
}

void paintProbeReportAt(QPainter &painter, const QPointF &topLeft, int width, double scale,
                        const ProbeReport &report)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    painter.scale(scale, scale);
    layOutReport(&painter, width, report);
    painter.restore();
}

void paintProbeReport(QPainter &painter, const QRectF &area, const ProbeReport &report)
{
    const auto [scale, width] = reportFit(area.size(), report);
    if (scale > 0)
        paintProbeReportAt(painter, area.topLeft(), width, scale, report);
}

void savePdfPage(const QString &path, const QString &title, qreal marginMm,
                 const std::function<void(QPainter &, const QRectF &)> &paint)
{
    // Drawn in memory first, so that only a whole protocol reaches the file, and an
    // earlier one stays as it was when the disk fails.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Зоркан"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw cannotSave(path, writeFailureReason(0));
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        paint(painter, QRectF(0, 0, page.width(), page.height()));
        painter.end();
    }
    if (const QString reason = replaceFileWhole(path, pdf.data()); !reason.isEmpty())
        throw cannotSave(path, reason);
}

void saveProtocolPdf(const QString &path, const ProbeReport &report)
{
    savePdfPage(path, report.title, 18, [&](QPainter &painter, const QRectF &page) {
        paintProbeReport(painter, page, report);
    });
}

} // namespace zorkan

namespace {

constexpr int PageMargin = 8;

} // namespace

// The page inside the view: fitted to it, or at its own size at a width.
class ProbeReportPage : public QWidget
{
public:
    explicit ProbeReportPage(const zorkan::ProbeReport &report, QWidget *parent)
        : QWidget(parent), m_report(report)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    double scale() const { return m_scale; }

    // Laid out at width and drawn at scale; nothing with a scale of 0. The view works
    // them out once, as they cost a few layouts of the page.
    void setPageLayout(int width, double scale)
    {
        m_width = width;
        m_scale = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_scale > 0)
            zorkan::paintProbeReportAt(painter, QPointF(PageMargin, PageMargin), m_width, m_scale,
                                       m_report);
    }

private:
    const zorkan::ProbeReport &m_report;
    int m_width = 0;
    double m_scale = 0;
};

ProbeReportView::ProbeReportView(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_page = new ProbeReportPage(m_report, this);
    setWidget(m_page);
    // The view sizes the page itself: fitted, or as tall as it is laid out.
    setWidgetResizable(false);
}

void ProbeReportView::setReport(const zorkan::ProbeReport &report)
{
    m_report = report;
    // Drawn, not laid out in labels: a screen reader reads the page from its description.
    setAccessibleName(report.title);
    setAccessibleDescription(zorkan::probeReportLines(report).join(QLatin1Char('\n')));
    fitPage();
    m_page->update();
}

double ProbeReportView::pageScale() const
{
    return m_page->scale();
}

bool ProbeReportView::scrolls() const
{
    return m_page->height() > viewport()->height() || m_page->width() > viewport()->width();
}

void ProbeReportView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitPage();
}

void ProbeReportView::fitPage()
{
    // The viewport's size without scroll bars: whether they are needed is the question.
    const QSize room = size();
    const QSizeF area(room.width() - 2 * PageMargin, room.height() - 2 * PageMargin);
    const auto [scale, fitted] =
        m_report.title.isEmpty() ? std::pair<double, int>(0, 0) : zorkan::reportFit(area, m_report);
    // On screen the page's smallest text is never smaller than the application's type,
    // which the status line shows, whatever the desktop's type size.
    const double least = std::max(1.0, double(QFontInfo(QApplication::font()).pixelSize()) /
                                           zorkan::ReportSmallestPixelSize);
    if (m_report.title.isEmpty() || scale >= least) {
        m_page->setPageLayout(fitted, scale);
        m_page->resize(room);
        return;
    }
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int width =
        zorkan::reportWidthFor(int((room.width() - scrollBar - 2 * PageMargin) / least));
    m_page->setPageLayout(width, least);
    m_page->resize(std::max(room.width() - scrollBar, int(width * least) + 2 * PageMargin),
                   int(zorkan::reportLayoutHeight(m_report, width) * least) + 2 * PageMargin);
}
