// SPDX-License-Identifier: MIT
// A probe's result page: drawn the same on screen and in the protocol's PDF.
#pragma once

#include "probe/probereport.h"

#include <QScrollArea>

#include <functional>

class QPainter;

namespace zorkan {

// The widest the page is laid out at; it is scaled, whole, into whatever it is drawn on.
constexpr int ReportLayoutWidth = 600;
// The smallest text on the page, in pixels at its own size.
constexpr int ReportSmallestPixelSize = 12;

// The height the report takes laid out at width, its long lines wrapped.
int reportLayoutHeight(const ProbeReport &report, int width = ReportLayoutWidth);

// The largest scale at which the report fits area, laid out at the width that gives it.
std::pair<double, int> reportFit(const QSizeF &area, const ProbeReport &report);

// The width the report is laid out at to fill width pixels at its own size, at least
// the narrowest it is ever laid out at.
int reportWidthFor(int width);

// Draws the report laid out at width and scaled by scale, at topLeft.
void paintProbeReportAt(QPainter &painter, const QPointF &topLeft, int width, double scale,
                        const ProbeReport &report);

// Draws the report scaled to fit area, keeping its proportions, at area's top left, laid
// out at the width that lets it come out largest.
void paintProbeReport(QPainter &painter, const QRectF &area, const ProbeReport &report);

// Writes the report as a one-page A4 PDF to path; throws Error when it cannot.
void saveProtocolPdf(const QString &path, const ProbeReport &report);

// Draws one A4 page (margins in millimetres) with paint, given the page's area in pixels,
// and saves the PDF at path whole or not at all: a failing disk leaves an earlier file as
// it was. Throws an Error that says why it could not.
void savePdfPage(const QString &path, const QString &title, qreal marginMm,
                 const std::function<void(QPainter &, const QRectF &)> &paint);

} // namespace zorkan

class ProbeReportPage;

// The result page on screen. Where it fits, it is scaled to fill the view, as in the
// protocol; where fitting it would shrink its text, it keeps its own size, laid out at the
// view's width, and scrolls.
class ProbeReportView : public QScrollArea
{
public:
    explicit ProbeReportView(QWidget *parent = nullptr);
    void setReport(const zorkan::ProbeReport &report);
    const zorkan::ProbeReport &report() const { return m_report; }
    // Whether the page is shown at its own size, scrolling, rather than fitted.
    bool scrolls() const;
    // The scale the page is drawn at: 1 where it scrolls, else what fits it to the view.
    double pageScale() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitPage();

    zorkan::ProbeReport m_report;
    ProbeReportPage *m_page;
};
