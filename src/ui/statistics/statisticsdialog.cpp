// SPDX-License-Identifier: MIT
#include "statisticsdialog.h"

#include "game/errors.h"

#include "fieldmapview.h"
#include "game/errors.h"
#include "game/numbertext.h"
#include "history/fieldmap.h"
#include "history/historyfile.h"
#include "history/trainingdays.h"
#include "lastgamepanel.h"
#include "probe/probefile.h"
#include "progresschart.h"
#include "summarypanel.h"
#include "trainingcalendar.h"
#include "ui/common/errorbox.h"
#include "ui/probe/probestab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The classic game's choices name the size alone, as before there were exercises.
QString sizeText(zorkan::BoardSize size, const zorkan::Exercise &exercise)
{
    const QString text = QStringLiteral("%1 × %2").arg(size.columns).arg(size.rows);
    return exercise.isPlainClassic() ? text : text + QStringLiteral(", ") + exercise.title();
}

constexpr int VariantRole = Qt::UserRole + 1;

// A short stroke of the chart's best line: the check box's legend.
QIcon lineIcon(const QColor &colour)
{
    QPixmap picture(22, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(colour, 2));
    painter.drawLine(1, 4, 11, 4);
    painter.drawLine(11, 4, 11, 9);
    painter.drawLine(11, 9, 21, 9);
    return QIcon(picture);
}

} // namespace

StatisticsDialog::StatisticsDialog(const QString &historyFile, zorkan::BoardSize currentSize,
                                   QWidget *parent, const QString &settingsFile,
                                   const zorkan::Exercise &currentExercise)
    : QDialog(parent), m_historyFile(historyFile), m_clock(&QDateTime::currentDateTime)
{
    setWindowTitle(QStringLiteral("Статистика"));
    // Like the About box: the main window stays on top, and so must this one.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    QHBoxLayout *sizeRow = makeSizeRow();

    // The last game first: what the player most often opens the window for.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    // No frame around the pages: on a small screen the chart needs every row of pixels.
    m_tabs->setDocumentMode(true);
    m_lastGame = new LastGamePanel(m_tabs);
    m_tabs->addTab(m_lastGame, QStringLiteral("Последняя игра"));
    m_progressPage = makeProgressPage();
    m_bestLine->setChecked(m_chart->bestShown());
    m_tabs->addTab(m_progressPage, QStringLiteral("Прогресс"));
    m_fieldMap = new FieldMapView(m_tabs);
    m_tabs->addTab(m_fieldMap, QStringLiteral("Поле зрения"));
    m_calendar = new TrainingCalendar(settingsFile, m_tabs);
    m_tabs->addTab(m_calendar, QStringLiteral("Дни"));
    m_tabs->addTab(new ProbesTab(zorkan::probesFileBeside(historyFile), settingsFile, m_tabs),
                   QStringLiteral("Пробы"));

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    // It quotes the file's path, which may hold anything: never markup.
    m_notice->setTextFormat(Qt::PlainText);
    // A long path must not widen the window beyond a small screen.
    m_notice->setWordWrap(true);
    m_notice->hide();

    QHBoxLayout *buttons = makeButtons();

    auto *page = new QVBoxLayout(this);
    // Tight, so that the chart keeps its height on a 640 x 480 screen under the tabs.
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    page->addLayout(sizeRow);
    page->addWidget(m_tabs, 1);
    page->addWidget(m_notice);
    page->addLayout(buttons);

    m_dayTimer = new QTimer(this);
    m_dayTimer->setSingleShot(true);
    // A coarse timer may fire a little early, before the day has rolled over.
    m_dayTimer->setTimerType(Qt::PreciseTimer);

    connectParts();

    load(currentSize, currentExercise);

    // The screen the main window is on, less the frame the desktop gives that window,
    // which this one gets too.
    const QWidget *anchor = parent ? parent->window() : nullptr;
    const QScreen *where = anchor ? anchor->screen() : screen();
    if (where) {
        QSize room = where->availableGeometry().size();
        if (anchor && anchor->isVisible())
            room -= anchor->frameGeometry().size() - anchor->geometry().size();
        fitInto(room);
    }
}

QHBoxLayout *StatisticsDialog::makeSizeRow()
{
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(QStringLiteral("Поле (столбцы × строки) и упражнение:"), this));
    m_sizeChoice = new QComboBox(this);
    m_sizeChoice->setObjectName(QStringLiteral("sizeChoice"));
    // A long exercise's name on a 10 × 10 board would widen the window past a 640 x 480
    // screen: the box shows what fits, the list drops down as wide as its longest choice.
    m_sizeChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_sizeChoice->setMinimumContentsLength(12);
    sizeRow->addWidget(m_sizeChoice);
    sizeRow->addStretch();
    // The chart's line of the best so far is switched here, beside the size, rather than
    // under the chart: on a 640 x 480 screen the chart needs that row.
    m_bestLine = new QCheckBox(QStringLiteral("Лучшее на тот момент"), this);
    m_bestLine->setObjectName(QStringLiteral("bestLine"));
    m_bestLine->setIcon(lineIcon(ProgressChart::bestColour()));
    sizeRow->addWidget(m_bestLine);
    return sizeRow;
}

QHBoxLayout *StatisticsDialog::makeButtons()
{
    m_clearButton = new QPushButton(QStringLiteral("Очистить историю…"), this);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setAutoDefault(false);
    m_closeButton = new QPushButton(QStringLiteral("Закрыть"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clearButton);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    return buttons;
}

void StatisticsDialog::connectParts()
{
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_clearButton, &QPushButton::clicked, this,
            [this] { zorkan::guarded(this, [this] { clearClicked(); }); });
    connect(m_sizeChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { zorkan::guarded(this, [this, index] { showSize(index); }); });
    connect(m_bestLine, &QCheckBox::toggled, m_chart, &ProgressChart::setBestShown);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this] { m_bestLine->setVisible(m_tabs->currentWidget() == m_progressPage); });
    m_bestLine->setVisible(m_tabs->currentWidget() == m_progressPage);
    connect(m_dayTimer, &QTimer::timeout, this,
            [this] { zorkan::guarded(this, [this] { dayRolledOver(); }); });
}

StatisticsDialog::~StatisticsDialog() = default;

QWidget *StatisticsDialog::makeProgressPage()
{
    auto *progress = new QWidget(m_tabs);
    m_summary = new SummaryPanel(progress);

    auto *recent = new QGroupBox(QStringLiteral("Последние %1 игр").arg(LastGamesShown), progress);
    auto *recentLayout = new QVBoxLayout(recent);
    m_lastGames = new QTableWidget(0, 3, recent);
    m_lastGames->setObjectName(QStringLiteral("lastGames"));
    m_lastGames->setHorizontalHeaderLabels(
        {QStringLiteral("Дата"), QStringLiteral("Время,\nсек."), QStringLiteral("Промахи")});
    m_lastGames->verticalHeader()->hide();
    m_lastGames->verticalHeader()->setDefaultSectionSize(m_lastGames->fontMetrics().height() + 6);
    m_lastGames->setWordWrap(false);
    m_lastGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lastGames->setSelectionMode(QAbstractItemView::NoSelection);
    m_lastGames->setFocusPolicy(Qt::NoFocus);
    m_lastGames->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lastGames->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_lastGames->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    recentLayout->addWidget(m_lastGames);
    // Its columns' width where there is room (the time's header on two lines, as wide as
    // the times); on a small screen the dates give way, never the times and misses.
    recent->setMaximumWidth(280);
    recent->setMinimumWidth(200);

    auto *chartBox = new QGroupBox(QStringLiteral("Время каждой игры"), progress);
    auto *chartLayout = new QVBoxLayout(chartBox);
    m_chart = new ProgressChart(chartBox);
    m_chart->setObjectName(QStringLiteral("chart"));
    chartLayout->addWidget(m_chart, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(m_summary);
    left->addWidget(chartBox, 1);
    // The figures keep their width; the table takes the rest up to its own, so on a
    // small screen the dates in it give way before a figure takes two lines.
    auto *middle = new QHBoxLayout(progress);
    // The group boxes frame themselves: the tab's own margin would only cost the chart room.
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addLayout(left);
    middle->addWidget(recent, 1);
    return progress;
}

void StatisticsDialog::fitInto(QSize room)
{
    // 760 x 560 leaves a 1024 x 768 screen room for the desktop's panels.
    resize(QSize(760, 560).boundedTo(room).expandedTo(minimumSizeHint()));
}

zorkan::BoardSize StatisticsDialog::shownSize() const
{
    const QSize size = m_sizeChoice->currentData().toSize();
    return size.isValid() ? zorkan::BoardSize{size.width(), size.height()} : zorkan::BoardSize{};
}

void StatisticsDialog::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
    dayRolledOver();
}

zorkan::Exercise StatisticsDialog::shownExercise() const
{
    return zorkan::Exercise::fromVariantName(m_sizeChoice->currentData(VariantRole).toByteArray())
        .value_or(zorkan::Exercise{});
}

void StatisticsDialog::load(zorkan::BoardSize preferred, const zorkan::Exercise &preferredExercise)
{
    // The figures look at no more split times than the field map's: the older ones would
    // only cost time to read.
    zorkan::HistoryReading reading = zorkan::readHistory(m_historyFile, zorkan::FieldMapGames);
    m_notice->setVisible(!reading.opened);
    m_chart->setNoteShown(reading.opened);
    if (!reading.opened)
        m_notice->setText(QStringLiteral("Не удалось прочитать файл истории %1.")
                              .arg(zorkan::quotedPath(m_historyFile)));
    // The days count the games of every size, before they are parted by size.
    countDays(reading.games);
    const zorkan::Played wanted =
        zorkan::openingChoice(reading.games, preferred, preferredExercise);
    m_sizes = zorkan::playedGroups(std::move(reading.games));

    const QSignalBlocker quiet(m_sizeChoice);
    m_sizeChoice->clear();
    int index = -1;
    for (const auto &[played, games] : m_sizes) {
        const auto &[size, variant] = played;
        if (played == wanted)
            index = m_sizeChoice->count();
        m_sizeChoice->addItem(
            sizeText(size, zorkan::Exercise::fromVariantName(variant).value_or(zorkan::Exercise{})),
            QSize(size.columns, size.rows));
        m_sizeChoice->setItemData(m_sizeChoice->count() - 1, variant, VariantRole);
    }
    m_sizeChoice->setCurrentIndex(index);
    m_sizeChoice->setEnabled(!m_sizes.empty());
    m_clearButton->setEnabled(!m_sizes.empty());
    showSize(index);
}

void StatisticsDialog::showSize(int index)
{
    static const std::vector<zorkan::HistoryEntry> none;
    const auto found =
        index < 0
            ? m_sizes.end()
            : m_sizes.find({shownSize(), m_sizeChoice->currentData(VariantRole).toByteArray()});
    const ProgressChart::Games shared = found != m_sizes.end() ? found->second : nullptr;
    const std::vector<zorkan::HistoryEntry> &games = shared ? *shared : none;

    m_lastGame->setGames(games);
    m_summary->setGames(games);
    const int shown = std::min<int>(LastGamesShown, int(games.size()));
    m_lastGames->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const zorkan::HistoryEntry &game = games[games.size() - 1 - size_t(row)];
        const auto cell = [this, row](int column, const QString &text, Qt::Alignment align) {
            auto *item = new QTableWidgetItem(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            m_lastGames->setItem(row, column, item);
        };
        cell(0, game.finished().toString(QStringLiteral("dd.MM.yy HH:mm")), Qt::AlignLeft);
        cell(1, zorkan::decimalText(game.seconds(), 'f', 1), Qt::AlignRight);
        cell(2, QString::number(game.misses), Qt::AlignRight);
    }
    m_chart->setGames(shared);
    m_fieldMap->setGames(games, shownSize());
}

void StatisticsDialog::countDays(const std::vector<zorkan::HistoryEntry> &games)
{
    const QDateTime now = m_clock();
    m_calendar->setDays(zorkan::trainingDays(games, now.date()));
    // Counted again just after midnight; a day is never longer than a QTimer can wait.
    m_dayTimer->start(int(zorkan::millisecondsToNextDay(now)) + 1);
}

void StatisticsDialog::dayRolledOver()
{
    // Only the days are needed: the games' moments, not their split times.
    std::vector<zorkan::HistoryEntry> moments;
    for (const auto &[size, games] : m_sizes) {
        for (const zorkan::HistoryEntry &game : *games) {
            zorkan::HistoryEntry moment;
            moment.finishedUtc = game.finishedUtc;
            moment.utcOffsetSeconds = game.utcOffsetSeconds;
            moments.push_back(moment);
        }
    }
    countDays(moments);
}

void StatisticsDialog::clearClicked()
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Очистить историю"),
                         QStringLiteral("Удалить все сохранённые игры всех размеров поля? "
                                        "Вернуть их будет нельзя."),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(QStringLiteral("Удалить"));
    question.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;
    zorkan::clearHistory(m_historyFile);
    load(shownSize(), shownExercise());
}

#include "moc_statisticsdialog.cpp"
