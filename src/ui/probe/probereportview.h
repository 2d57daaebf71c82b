// SPDX-License-Identifier: MIT
// A probe's result page: drawn the same on screen and in the protocol's PDF.
#pragma once

#include "probe/probereport.h"

#include <QWidget>

class QPainter;

namespace zorkan {

// The widest the page is laid out at; it is scaled, whole, into whatever it is drawn on.
constexpr int ReportLayoutWidth = 600;

// The height the report takes laid out at width, its long lines wrapped.
int reportLayoutHeight(const ProbeReport &report, int width = ReportLayoutWidth);

// Draws the report scaled to fit area, keeping its proportions, at area's top left, laid
// out at the width that lets it come out largest.
void paintProbeReport(QPainter &painter, const QRectF &area, const ProbeReport &report);

// Writes the report as a one-page A4 PDF to path; throws Error when it cannot.
void saveProtocolPdf(const QString &path, const ProbeReport &report);

} // namespace zorkan

// The result page on screen.
class ProbeReportView : public QWidget
{
public:
    explicit ProbeReportView(QWidget *parent = nullptr);
    void setReport(const zorkan::ProbeReport &report);
    const zorkan::ProbeReport &report() const { return m_report; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    zorkan::ProbeReport m_report;
};
