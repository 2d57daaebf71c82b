// SPDX-License-Identifier: MIT
#include "trainingcalendar.h"

#include "history/statisticstext.h"
#include "hovertext.h"
#include "settings/dailygoal.h"
#include "ui/common/appearance.h"
#include "ui/common/errorbox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

const QColor RestDayColour(232, 232, 232);
// From a day of few games to one of the most.
const std::array<QColor, 4> TrainedColours{QColor(190, 225, 140), QColor(120, 195, 105),
                                           QColor(40, 150, 65), QColor(20, 95, 40)};
constexpr int DaysInWeek = 7;
constexpr int MaxSquareStep = 24;

// Room left of the squares for the weekdays' names, above them for the months'.
int weekdayWidth(const QFontMetrics &metrics)
{
    return metrics.horizontalAdvance(QStringLiteral("пн")) + 8;
}
int monthHeight(const QFontMetrics &metrics)
{
    return metrics.height() + 4;
}

} // namespace

CalendarGrid::CalendarGrid(QWidget *parent) : QWidget(parent)
{
    // No taller than its largest squares need: the figures stay close under it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void CalendarGrid::setDays(const zorkan::TrainingDays &days)
{
    m_days = days;
    m_busiest = days.gamesPerDay.empty()
                    ? 0
                    : *std::max_element(days.gamesPerDay.begin(), days.gamesPerDay.end());
    update();
}

QSize CalendarGrid::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {weekdayWidth(metrics) + zorkan::CalendarWeeks * MaxSquareStep + 4,
            monthHeight(metrics) + DaysInWeek * MaxSquareStep + 4};
}

QSize CalendarGrid::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {weekdayWidth(metrics) + zorkan::CalendarWeeks * 8 + 4,
            monthHeight(metrics) + DaysInWeek * 8 + 4};
}

int CalendarGrid::step() const
{
    const QFontMetrics metrics = fontMetrics();
    return std::clamp(std::min((width() - weekdayWidth(metrics) - 4) / zorkan::CalendarWeeks,
                               (height() - monthHeight(metrics) - 4) / DaysInWeek),
                      4, MaxSquareStep);
}

QRect CalendarGrid::squareRect(QDate day) const
{
    if (!m_days.firstDay.isValid() || day < m_days.firstDay || day > m_days.today)
        return {};
    const auto index = m_days.firstDay.daysTo(day);
    const QFontMetrics metrics = fontMetrics();
    const int side = step();
    return QRect(weekdayWidth(metrics) + int(index / DaysInWeek) * side,
                 monthHeight(metrics) + int(index % DaysInWeek) * side, side - 2, side - 2);
}

QColor CalendarGrid::shade(int games) const
{
    if (games <= 0 || m_busiest <= 0)
        return RestDayColour;
    const auto level = std::min<size_t>(
        TrainedColours.size() - 1, size_t((games - 1) * int(TrainedColours.size()) / m_busiest));
    return TrainedColours[level];
}

bool CalendarGrid::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto &help = *static_cast<QHelpEvent *>(event);
    QString text;
    for (size_t i = 0; i < m_days.gamesPerDay.size() && text.isEmpty(); ++i) {
        const QDate day = m_days.firstDay.addDays(qint64(i));
        if (squareRect(day).contains(help.pos()))
            text = QStringLiteral("%1: %2").arg(day.toString(QStringLiteral("dd.MM.yyyy")),
                                                zorkan::gamesText(m_days.gamesPerDay[i]));
    }
    return zorkan::showHoverText(*this, help, text);
}

void CalendarGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const QLocale russian(QLocale::Russian);
    painter.setPen(palette().color(QPalette::Text));
    // Monday, Wednesday and Friday name their rows.
    for (const int weekday : {1, 3, 5}) {
        const QRect square = QRect(0, monthHeight(metrics) + (weekday - 1) * step(),
                                   weekdayWidth(metrics) - 4, step() - 2);
        painter.drawText(square, Qt::AlignRight | Qt::AlignVCenter,
                         russian.standaloneDayName(weekday, QLocale::ShortFormat));
    }
    const QColor window = palette().color(QPalette::Window);
    for (size_t i = 0; i < m_days.gamesPerDay.size(); ++i) {
        const QRect square = squareRect(m_days.firstDay.addDays(qint64(i)));
        const QColor colour = shade(m_days.gamesPerDay[i]);
        painter.fillRect(square, colour);
        // A day trained shows on any window, the palest green on a light one too: its edge
        // is its own green, as dark (or light) as it needs to be.
        if (m_days.gamesPerDay[i] > 0) {
            painter.save();
            painter.setPen(zorkan::readableOn(colour, window, zorkan::MarkContrast));
            painter.drawRect(square.adjusted(0, 0, -1, -1));
            painter.restore();
        }
    }
    for (const MonthLabel &label : monthLabels())
        painter.drawText(QPoint(label.left, metrics.ascent() + 1), label.name);
}

std::vector<CalendarGrid::MonthLabel> CalendarGrid::monthLabels() const
{
    const QFontMetrics metrics = fontMetrics();
    const QLocale russian(QLocale::Russian);
    std::vector<MonthLabel> starts;
    for (size_t i = 0; i < m_days.gamesPerDay.size(); ++i) {
        const QDate day = m_days.firstDay.addDays(qint64(i));
        if (day.day() == 1 || i == 0)
            starts.push_back({squareRect(day).left(),
                              russian.standaloneMonthName(day.month(), QLocale::ShortFormat)});
    }
    std::vector<MonthLabel> labels;
    int lastLabelEnd = -1;
    for (size_t i = 0; i < starts.size(); ++i) {
        const int end = starts[i].left + metrics.horizontalAdvance(starts[i].name) + 4;
        // A few days of the first month must not cost the next month its name.
        const bool partial = i == 0 && m_days.firstDay.day() != 1;
        if (partial && i + 1 < starts.size() && end > starts[i + 1].left)
            continue;
        if (starts[i].left > lastLabelEnd) {
            labels.push_back(starts[i]);
            lastLabelEnd = end;
        }
    }
    return labels;
}

TrainingCalendar::TrainingCalendar(const QString &settingsFile, QWidget *parent)
    : QWidget(parent), m_settingsFile(settingsFile)
{
    auto *caption = new QLabel(
        QStringLiteral("Игры по дням за %1 недель, всех размеров поля").arg(zorkan::CalendarWeeks),
        this);
    caption->setWordWrap(true);
    grid = new CalendarGrid(this);
    grid->setObjectName(QStringLiteral("calendar"));
    currentStreak = new QLabel(this);
    currentStreak->setObjectName(QStringLiteral("currentStreak"));
    longestStreak = new QLabel(this);
    longestStreak->setObjectName(QStringLiteral("longestStreak"));
    recentDays = new QLabel(this);
    recentDays->setObjectName(QStringLiteral("recentDays"));
    auto *figures = new QFormLayout;
    figures->addRow(QStringLiteral("Серия сейчас:"), currentStreak);
    figures->addRow(QStringLiteral("Самая длинная серия:"), longestStreak);

    dailyGoal = new QSpinBox(this);
    dailyGoal->setObjectName(QStringLiteral("dailyGoal"));
    dailyGoal->setRange(0, zorkan::MaxDailyGoal);
    dailyGoal->setSpecialValueText(QStringLiteral("нет"));
    dailyGoal->setValue(zorkan::loadDailyGoal(m_settingsFile));
    goalProgress = new QLabel(this);
    goalProgress->setObjectName(QStringLiteral("goalProgress"));
    QFont bold = goalProgress->font();
    bold.setBold(true);
    goalProgress->setFont(bold);
    auto *goalRow = new QHBoxLayout;
    goalRow->addWidget(new QLabel(QStringLiteral("Цель на день, игр:"), this));
    goalRow->addWidget(dailyGoal);
    goalRow->addSpacing(12);
    goalRow->addWidget(goalProgress);
    goalRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(grid);
    layout->addLayout(figures);
    layout->addWidget(recentDays);
    layout->addLayout(goalRow);
    layout->addStretch();

    connect(dailyGoal, &QSpinBox::valueChanged, this, [this](int goal) {
        zorkan::guarded(this, [this, goal] {
            zorkan::showNotice(this, zorkan::saveDailyGoal(m_settingsFile, goal));
        });
        showGoal();
    });
    showGoal();
}

void TrainingCalendar::setDays(const zorkan::TrainingDays &days)
{
    grid->setDays(days);
    currentStreak->setText(zorkan::daysInARowText(days.currentStreak));
    longestStreak->setText(zorkan::daysInARowText(days.longestStreak));
    recentDays->setText(zorkan::recentDaysText(days.daysOfRecent));
    m_gamesToday = days.gamesToday;
    showGoal();
}

void TrainingCalendar::showGoal()
{
    const int goal = dailyGoal->value();
    goalProgress->setVisible(goal > 0);
    goalProgress->setText(goal > 0 ? zorkan::dailyGoalText(m_gamesToday, goal) : QString());
}
