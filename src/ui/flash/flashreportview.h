// SPDX-License-Identifier: MIT
// A flash probe's result page: drawn the same on screen and in the protocol's PDF.
#pragma once

#include "flash/flashreport.h"

#include <QWidget>

class QPainter;

namespace zorkan {

// The page's layout size; it is scaled, whole, into whatever it is drawn on.
constexpr int FlashReportWidth = 640;
constexpr int FlashReportHeight = 880;

// Draws the report scaled to fit area, keeping its proportions, centred at its top.
void paintFlashReport(QPainter &painter, const QRectF &area, const FlashReport &report);

// Writes the report as a one-page A4 PDF to path; throws Error when it cannot.
void saveFlashProtocolPdf(const QString &path, const FlashReport &report);

} // namespace zorkan

// The result page on screen.
class FlashReportView : public QWidget
{
public:
    explicit FlashReportView(QWidget *parent = nullptr);
    void setReport(const zorkan::FlashReport &report);
    const zorkan::FlashReport &report() const { return m_report; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    zorkan::FlashReport m_report;
};
