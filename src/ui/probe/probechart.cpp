// SPDX-License-Identifier: MIT
#include "probechart.h"

#include "game/numbertext.h"
#include "ui/common/appearance.h"
#include "ui/common/fonts.h"

#include <QPainter>

#include <algorithm>

ProbeChart::ProbeChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(90);
}

void ProbeChart::setValues(const QString &title, std::vector<double> values, int chosen)
{
    m_title = title;
    m_values = std::move(values);
    m_chosen = chosen;
    // Drawn: a screen reader says what it draws; the list beside it reads every value.
    setAccessibleName(title);
    setAccessibleDescription(QStringLiteral("График по пробам, от первой к последней; "
                                            "значения — в списке проб"));
    update();
}

void ProbeChart::setChosen(int chosen)
{
    m_chosen = chosen;
    update();
}

void ProbeChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), zorkan::chart::Sheet);
    painter.setFont(zorkan::interfaceFont(12));
    painter.setPen(QColor(64, 64, 64));
    const int titleHeight = 18;
    painter.drawText(QRect(4, 0, width() - 8, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     m_title);
    if (m_values.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(m_values.begin(), m_values.end());
    const double low = std::min(0.0, *lowest);
    const double high = std::max({0.0, *highest, low + 0.1});
    const QRectF plot(40, titleHeight + 6, width() - 48, height() - titleHeight - 12);
    const auto pointOf = [&](size_t i) {
        const double x = m_values.size() == 1
                             ? plot.center().x()
                             : plot.left() + plot.width() * double(i) / double(m_values.size() - 1);
        const double y = plot.bottom() - plot.height() * (m_values[i] - low) / (high - low);
        return QPointF(x, y);
    };
    painter.setPen(zorkan::chart::Frame);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // The figures in the secondary ink, which reads on the sheet as the axis's grey would not.
    painter.setPen(zorkan::chart::Faint);
    painter.drawText(QRectF(0, plot.top() - 8, 36, 16), Qt::AlignRight | Qt::AlignVCenter,
                     zorkan::decimalText(high, 'f', 1));
    painter.drawText(QRectF(0, plot.bottom() - 8, 36, 16), Qt::AlignRight | Qt::AlignVCenter,
                     zorkan::decimalText(low, 'f', 1));
    painter.setRenderHint(QPainter::Antialiasing);
    // At most a point per pixel column, each the mean of the probes that fall in it:
    // stroking thousands of points costs far more than the rest of the tab.
    const int columns = std::max(1, int(plot.width()));
    const auto columnX = [&](int column) {
        return m_values.size() == 1 ? plot.center().x() : plot.left() + column + 0.5;
    };
    QPolygonF line;
    double sum = 0;
    int count = 0;
    int column = 0;
    for (size_t i = 0; i < m_values.size(); ++i) {
        const QPointF point = pointOf(i);
        const int at = std::clamp(int(point.x() - plot.left()), 0, columns - 1);
        if (at != column && count > 0) {
            line.append(QPointF(columnX(column), sum / count));
            sum = 0;
            count = 0;
        }
        column = at;
        sum += point.y();
        ++count;
    }
    line.append(QPointF(columnX(column), sum / count));
    painter.setPen(QPen(QColor(70, 110, 170), 1.5));
    painter.drawPolyline(line);
    // A dot per probe while they stay apart; ten thousand probes make a line of their own.
    const bool dots = plot.width() / double(m_values.size()) >= 4;
    painter.setBrush(QColor(70, 110, 170));
    for (size_t i = 0; dots && i < m_values.size(); ++i)
        painter.drawEllipse(pointOf(i), 2.5, 2.5);
    if (m_chosen >= 0 && size_t(m_chosen) < m_values.size()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(176, 64, 0), 2));
        painter.drawEllipse(pointOf(size_t(m_chosen)), 5, 5);
    }
}
