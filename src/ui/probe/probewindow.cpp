// SPDX-License-Identifier: MIT
#include "probewindow.h"

#include "game/errors.h"
#include "game/numbertext.h"
#include "history/settingsfile.h"
#include "probe/probefigures.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probeboard.h"
#include "probereportview.h"
#include "ui/dialogparts.h"
#include "ui/errorbox.h"
#include "ui/fonts.h"
#include "ui/namevalidator.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr char LastNameKey[] = "probe/lastName";
// The window's largest size; smaller screens get a smaller one.
constexpr int MaxWindowWidth = 760;
constexpr int MaxWindowHeight = 620;
// Room the title bar and frame take, before the window is shown and they are known.
constexpr int FrameAllowance = 40;
constexpr int MaxProbeCellSize = 90;
constexpr int StripHeight = 44;

enum Page
{
    NamePage,
    TableTitlePage,
    TablePage,
    ResultPage
};

// The probes file is a bonus like the history: its failure is shown once a session.
bool probesFailureShown = false;

QString instruction(zorkan::ProbeKind kind)
{
    if (kind == zorkan::ProbeKind::Schulte)
        return QStringLiteral(
            "Пять таблиц с числами от 1 до 25, одна за другой. В каждой щёлкайте числа по "
            "порядку, от 1 до 25, как можно быстрее и без ошибок. Время каждой таблицы "
            "считается отдельно и идёт, только пока таблица на экране.");
    return QStringLiteral(
        "Таблица из 25 чёрных чисел (от 1 до 25) и 24 красных (от 1 до 24), три серии: "
        "чёрные по возрастанию; красные по убыванию, от 24 до 1; затем по очереди чёрное по "
        "возрастанию и красное по убыванию: 1 чёрное, 24 красное, 2 чёрное, 23 красное и так "
        "далее. Время каждой серии считается отдельно и идёт, только пока таблица на экране.");
}

QLabel *wrappedLabel(const QString &text, int pixelSize, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(zorkan::interfaceFont(pixelSize, bold));
    return label;
}

QPushButton *pageButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setFont(zorkan::interfaceFont(15));
    return button;
}

} // namespace

ProbeWindow::ProbeWindow(zorkan::ProbeKind kind, const QString &probesFile,
                         const QString &settingsFile, QWidget *game)
    : QDialog(game), m_kind(kind), m_probesFile(probesFile), m_settingsFile(settingsFile)
{
    setWindowTitle(zorkan::probeTitle(kind));
    // The game's window stays on top, and so must this one, or it would open behind it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    m_monotonic.start();
    m_draws = std::make_unique<zorkan::SeededDraws>(QRandomGenerator::global()->generate());
    m_probe.kind = kind;

    const QRect area = zorkan::screenOf(game)->availableGeometry();
    const QSize size(std::min(area.width() - 16, MaxWindowWidth),
                     std::min(area.height() - FrameAllowance, MaxWindowHeight));
    setFixedSize(size);
    m_pages = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_pages);

    // Who is tested, and the instruction.
    auto *namePage = new QWidget(m_pages);
    auto *nameLayout = new QVBoxLayout(namePage);
    nameLayout->addWidget(wrappedLabel(zorkan::probeTitle(kind), 20, true, namePage));
    nameLayout->addWidget(wrappedLabel(instruction(kind), 15, false, namePage));
    nameLayout->addWidget(wrappedLabel(zorkan::probeDisclaimer(), 13, false, namePage));
    nameLayout->addStretch();
    nameLayout->addWidget(wrappedLabel(QStringLiteral("Кто проходит пробу:"), 15, false, namePage));
    nameBox = new QLineEdit(namePage);
    nameBox->setFont(zorkan::interfaceFont(15));
    // Blanks at the ends are trimmed when the name is confirmed.
    auto *nameNote = wrappedLabel(QString(), 13, false, namePage);
    nameNote->setObjectName(QStringLiteral("nameNote"));
    nameNote->hide();
    nameBox->setValidator(new NameFilterValidator(
        [](const QString &input, int cursor) {
            return zorkan::probeNamePart(input, cursor, zorkan::MaxProbeNameLength);
        },
        [nameNote](const QString &note) {
            nameNote->setText(note);
            nameNote->show();
        },
        nameBox));
    if (!settingsFile.isEmpty()) {
        const QString last =
            QSettings(settingsFile, QSettings::IniFormat).value(LastNameKey).toString();
        if (zorkan::isProbeName(last))
            nameBox->setText(last);
    }
    nameLayout->addWidget(nameBox);
    nameLayout->addWidget(nameNote);
    nameDone = pageButton(QStringLiteral("Далее"), namePage);
    nameDone->setDefault(true);
    nameLayout->addWidget(nameDone, 0, Qt::AlignRight);
    const auto nameChanged = [this] {
        nameDone->setEnabled(!nameBox->text().trimmed().isEmpty());
    };
    connect(nameBox, &QLineEdit::textChanged, this, nameChanged);
    nameChanged();
    connect(nameDone, &QPushButton::clicked, this, &ProbeWindow::nameConfirmed);
    m_pages->addWidget(namePage);

    // Before each table: untimed, started with its button or Space.
    auto *titlePage = new QWidget(m_pages);
    auto *titleLayout = new QVBoxLayout(titlePage);
    titleLayout->addStretch();
    tableTitle = wrappedLabel({}, 22, true, titlePage);
    tableTitle->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(tableTitle);
    auto *hint = wrappedLabel(QStringLiteral("Нажмите «Начать» или Пробел, когда будете готовы: "
                                             "время пойдёт, когда появится таблица."),
                              15, false, titlePage);
    hint->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(hint);
    tableStart = pageButton(QStringLiteral("Начать"), titlePage);
    // Space belongs to the window on this page, so it starts the table whatever has focus.
    tableStart->setFocusPolicy(Qt::NoFocus);
    titleLayout->addWidget(tableStart, 0, Qt::AlignCenter);
    titleLayout->addStretch();
    connect(tableStart, &QPushButton::clicked, this, &ProbeWindow::startTable);
    m_pages->addWidget(titlePage);

    // The table.
    auto *tablePage = new QWidget(m_pages);
    auto *tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    auto *strip = new QHBoxLayout;
    strip->addWidget(wrappedLabel(QStringLiteral("Найдите:"), 18, false, tablePage));
    indicator = new QLabel(tablePage);
    indicator->setFont(zorkan::interfaceFont(26, true));
    indicator->setTextFormat(Qt::PlainText);
    strip->addWidget(indicator);
    strip->addStretch();
    clockText = new QLabel(tablePage);
    clockText->setFont(zorkan::interfaceFont(22));
    strip->addWidget(clockText);
    tableLayout->addLayout(strip);
    board = new ProbeBoard(tablePage);
    board->setFocusPolicy(Qt::NoFocus);
    const int side = zorkan::probeSide(kind);
    const int room = std::min(size.width() - 24, size.height() - 24 - StripHeight);
    board->setCellSize(std::clamp(room / side, 20, MaxProbeCellSize));
    board->onReleased = [this](int cell) {
        cellReleased(cell);
    };
    tableLayout->addWidget(board, 1, Qt::AlignCenter);
    m_pages->addWidget(tablePage);

    // The result.
    auto *resultPage = new QWidget(m_pages);
    auto *resultLayout = new QVBoxLayout(resultPage);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultView = new ProbeReportView(resultPage);
    resultLayout->addWidget(resultView, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    saveProtocol = pageButton(QStringLiteral("Сохранить протокол…"), resultPage);
    closeButton = pageButton(QStringLiteral("Закрыть"), resultPage);
    buttons->addWidget(saveProtocol);
    buttons->addWidget(closeButton);
    resultLayout->addLayout(buttons);
    connect(saveProtocol, &QPushButton::clicked, this, &ProbeWindow::saveProtocolClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    m_pages->addWidget(resultPage);

    m_ticker = new QTimer(this);
    m_ticker->setInterval(100);
    connect(m_ticker, &QTimer::timeout, this, &ProbeWindow::tick);

    zorkan::centreOnGame(*this, game);
    nameBox->setFocus();
}

ProbeWindow::~ProbeWindow() = default;

qint64 ProbeWindow::now() const
{
    return m_clock ? m_clock() : m_monotonic.elapsed();
}

bool ProbeWindow::underWay() const
{
    return m_pages->currentIndex() != NamePage && !m_finished;
}

void ProbeWindow::nameConfirmed()
{
    const QString name = nameBox->text().trimmed();
    if (!zorkan::isProbeName(name))
        return;
    m_probe.name = name;
    if (!m_settingsFile.isEmpty()) {
        // Only a convenience: a settings file that cannot be written costs the preset.
        zorkan::guarded(this, [&] { zorkan::storeSetting(m_settingsFile, LastNameKey, name); });
    }
    showTablePage();
}

void ProbeWindow::showTablePage()
{
    tableTitle->setText(zorkan::tableTitle(m_kind, m_table));
    m_pages->setCurrentIndex(TableTitlePage);
    setFocus();
}

void ProbeWindow::startTable()
{
    if (m_pages->currentIndex() != TableTitlePage)
        return;
    // Each table is dealt afresh, so that places learnt in one do not shorten the next.
    m_run =
        std::make_unique<zorkan::ProbeTableRun>(zorkan::dealProbeSheet(m_kind, m_table, *m_draws));
    board->setSheet(m_run->sheet());
    showNext();
    m_pages->setCurrentIndex(TablePage);
    m_tableStarted = now();
    tick();
    m_ticker->start();
}

void ProbeWindow::showNext()
{
    if (m_run->finished())
        return;
    const zorkan::Item &next = m_run->next();
    indicator->setText(next.label);
    QPalette colours = indicator->palette();
    colours.setColor(QPalette::WindowText,
                     next.colour == zorkan::ItemColour::Red ? QColor(208, 0, 0) : Qt::black);
    indicator->setPalette(colours);
}

void ProbeWindow::tick()
{
    const qint64 elapsed = std::max<qint64>(now() - m_tableStarted, 0);
    clockText->setText(zorkan::decimalText(double(elapsed / 100) / 10, 'f', 1));
}

void ProbeWindow::cellReleased(int cell)
{
    if (!m_run || m_pages->currentIndex() != TablePage)
        return;
    const qint64 elapsed =
        std::clamp<qint64>(now() - m_tableStarted, 0, zorkan::MaxProbeMilliseconds);
    if (m_run->release(cell, int(elapsed)) != zorkan::ProbeRelease::Finished) {
        showNext();
        return;
    }
    m_ticker->stop();
    m_probe.tables.push_back(m_run->table());
    ++m_table;
    if (m_table < zorkan::probeTableCount(m_kind))
        showTablePage();
    else
        finishProbe();
}

void ProbeWindow::finishProbe()
{
    m_finished = true;
    const QDateTime finished = QDateTime::currentDateTime();
    m_probe.finishedUtc = finished.toSecsSinceEpoch();
    m_probe.utcOffsetSeconds = finished.offsetFromUtc();
    std::vector<zorkan::Probe> probes;
    if (!m_probesFile.isEmpty()) {
        // The usual level needs only the person's latest probes of the kind.
        probes = zorkan::readLatestProbes(m_probesFile, m_probe.name, m_kind, zorkan::UsualProbes)
                     .probes;
        try {
            zorkan::appendProbe(m_probesFile, m_probe);
        } catch (const zorkan::Error &error) {
            if (!probesFailureShown) {
                probesFailureShown = true;
                zorkan::showError(this, error.message());
            }
        }
    }
    probes.push_back(m_probe);
    resultView->setReport(zorkan::probeReport(probes, probes.size() - 1));
    m_pages->setCurrentIndex(ResultPage);
}

void ProbeWindow::saveProtocolClicked()
{
    const QString suggested =
        QStringLiteral("Протокол %1 %2.pdf")
            .arg(QString(m_probe.name).replace(QLatin1Char('/'), QLatin1Char('-')),
                 QDateTime::fromSecsSinceEpoch(m_probe.finishedUtc)
                     .toString(QStringLiteral("yyyy-MM-dd HH-mm")));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить протокол"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    zorkan::guarded(this, [&] { zorkan::saveProtocolPdf(path, resultView->report()); });
}

void ProbeWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && m_pages->currentIndex() == TableTitlePage) {
        startTable();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProbeWindow::reject()
{
    if (underWay()) {
        // The question is no part of a table's time: its clock stands while it is asked
        // and goes on from there.
        const bool timing = m_pages->currentIndex() == TablePage;
        const qint64 asked = now();
        m_ticker->stop();
        const auto answer =
            QMessageBox::question(this, zorkan::probeTitle(m_kind),
                                  QStringLiteral("Прервать пробу? Её результат не сохранится."),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            if (timing) {
                m_tableStarted += now() - asked;
                m_ticker->start();
            }
            return;
        }
    }
    QDialog::reject();
}

#include "moc_probewindow.cpp"
