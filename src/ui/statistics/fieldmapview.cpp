// SPDX-License-Identifier: MIT
#include "fieldmapview.h"

#include "history/statisticstext.h"
#include "hovertext.h"
#include "ui/common/appearance.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a board whose cells are coloured and labelled by their median search times. The view
// computes the map from the games, hands it to the grid and shows either the grid or a note. The
// grid keeps the map with its fastest and slowest medians, which set the ends of the colour scale.
// Painting and hover both find cells through cellRect, so what the pointer hits matches what is
// drawn.
const QColor QuickCellColour(235, 242, 250);
const QColor SlowCellColour(25, 60, 125);
constexpr int MapMargin = 4;

} // namespace

FieldMapGrid::FieldMapGrid(QWidget *parent) : QWidget(parent)
{
    // paintEvent must therefore fill the whole widget, the space around the board included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldMapGrid::setMap(zorkan::FieldMap map)
{
    m_map = std::move(map);
    const auto &medians = m_map.medianMilliseconds;
    // An empty range has no minimum to dereference; the zeros are not used for shading, as no cell
    // is painted without games.
    m_fastest = medians.empty() ? 0 : *std::min_element(medians.begin(), medians.end());
    m_slowest = medians.empty() ? 0 : *std::max_element(medians.begin(), medians.end());
    update();
}

QSize FieldMapGrid::sizeHint() const
{
    return {360, 260};
}

QSize FieldMapGrid::minimumSizeHint() const
{
    return {120, 90};
}

QRect FieldMapGrid::cellRect(int cell) const
{
    const int columns = m_map.size.columns;
    const int rows = m_map.size.rows;
    if (m_map.games == 0 || columns <= 0 || rows <= 0 || cell < 1 || cell > columns * rows)
        return {};
    // The largest whole square that fits both ways, the board centred in what is left. At 360 by
    // 260 a board of 10 by 10 gets squares of 25 starting at (55, 5), and cell 12, index 11, lies
    // at (80, 30). The minimum of 1 keeps the squares from vanishing in a tiny widget.
    const int side = std::max(
        1, std::min((width() - 2 * MapMargin) / columns, (height() - 2 * MapMargin) / rows));
    const QPoint origin((width() - side * columns) / 2, (height() - side * rows) / 2);
    const int index = cell - 1;
    return QRect(origin + QPoint(index % columns * side, index / columns * side),
                 QSize(side, side));
}

QColor FieldMapGrid::shade(double milliseconds) const
{
    // Between medians of 1000 and 3000 a cell of 1500 has the share 0.25 and the colour (182, 196,
    // 218). Equal medians would divide by zero and take the middle shade instead.
    const double share =
        m_slowest > m_fastest ? (milliseconds - m_fastest) / (m_slowest - m_fastest) : 0.5;
    const auto mix = [share](int quick, int slow) {
        return int(quick + (slow - quick) * share);
    };
    return QColor(mix(QuickCellColour.red(), SlowCellColour.red()),
                  mix(QuickCellColour.green(), SlowCellColour.green()),
                  mix(QuickCellColour.blue(), SlowCellColour.blue()));
}

bool FieldMapGrid::figurePrinted(int cell) const
{
    const QRect square = cellRect(cell);
    if (square.isEmpty())
        return false;
    const QFontMetrics metrics = fontMetrics();
    const QString text = zorkan::cellSecondsText(m_map.medianMilliseconds[size_t(cell - 1)]);
    // Leaves 3 pixels free at each side and 2 above and below. paintEvent asks here too, so the
    // answer and the picture agree.
    return metrics.horizontalAdvance(text) + 6 <= square.width() &&
           metrics.height() + 4 <= square.height();
}

QString FieldMapGrid::figureAt(QPoint point) const
{
    const int cells = m_map.size.columns * m_map.size.rows;
    // Without games every cellRect is empty and contains no point, so the medians are not read.
    for (int cell = 1; cell <= cells; ++cell) {
        if (cellRect(cell).contains(point))
            return zorkan::secondsWithUnitText(m_map.medianMilliseconds[size_t(cell - 1)] / 1000.0);
    }
    return {};
}

bool FieldMapGrid::event(QEvent *event)
{
    // The cast below holds only for tooltip events; others go on to QWidget.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto &help = *static_cast<QHelpEvent *>(event);
    return zorkan::showHoverText(*this, help, figureAt(help.pos()));
}

void FieldMapGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Window);
    painter.fillRect(rect(), window);
    // The quickest cells are nearly white: a grey edge shows them on a light window too.
    const QColor edge = zorkan::readableOn(zorkan::chart::Frame, window, zorkan::MarkContrast);
    const int cells = m_map.size.columns * m_map.size.rows;
    // The size may be set while there are no games, so games is checked before the medians are
    // indexed.
    for (int cell = 1; cell <= cells && m_map.games > 0; ++cell) {
        const QRect square = cellRect(cell);
        const double median = m_map.medianMilliseconds[size_t(cell - 1)];
        const QColor colour = shade(median);
        painter.fillRect(square, colour);
        painter.setPen(edge);
        painter.drawRect(square.adjusted(0, 0, -1, -1));
        if (figurePrinted(cell)) {
            // The text follows the cell's own shade, not the window's, since one board can hold
            // both light and dark cells.
            painter.setPen(zorkan::isDarkSurface(colour) ? Qt::white : Qt::black);
            painter.drawText(square, Qt::AlignCenter, zorkan::cellSecondsText(median));
        }
    }
}

FieldMapView::FieldMapView(QWidget *parent) : QWidget(parent)
{
    auto *caption = new QLabel(QStringLiteral("Сколько в среднем (медиана) ищется число в каждой "
                                              "клетке, сек.: чем темнее, тем дольше"),
                               this);
    caption->setWordWrap(true);
    grid = new FieldMapGrid(this);
    grid->setObjectName(QStringLiteral("fieldMap"));
    edgeVersusCentre = new QLabel(this);
    edgeVersusCentre->setObjectName(QStringLiteral("edgeVersusCentre"));
    QFont bold = edgeVersusCentre->font();
    bold.setBold(true);
    edgeVersusCentre->setFont(bold);
    edgeVersusCentre->setAlignment(Qt::AlignCenter);
    note = new QLabel(
        QStringLiteral("Карта появится после игр этого размера, в которых записано время "
                       "каждого числа"),
        this);
    note->setObjectName(QStringLiteral("fieldMapNote"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    // Grid and note have the same stretch because setGames shows only one of them, which then
    // takes all the spare height.
    layout->addWidget(grid, 1);
    layout->addWidget(note, 1);
    layout->addWidget(edgeVersusCentre);
}

void FieldMapView::setGames(const std::vector<zorkan::HistoryEntry> &games, zorkan::BoardSize size)
{
    zorkan::FieldMap map = zorkan::fieldMap(games, size);
    const bool any = map.games > 0;
    // Either figure can be absent even with games, and the comparison needs both.
    if (any && map.edgeMilliseconds && map.centreMilliseconds)
        edgeVersusCentre->setText(
            zorkan::edgeVersusCentreText(*map.edgeMilliseconds, *map.centreMilliseconds) +
            QStringLiteral(" (игр: %1)").arg(map.games));
    else
        edgeVersusCentre->clear();
    // Moved only after the text above has read the map.
    grid->setMap(std::move(map));
    grid->setVisible(any);
    note->setVisible(!any);
}
