// SPDX-License-Identifier: MIT
#include "probewindow.h"

#include "game/errors.h"
#include "game/numbertext.h"
#include "probe/probefigures.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probeboard.h"
#include "probepageparts.h"
#include "probereportview.h"
#include "protocolsaving.h"
#include "settings/settingsfile.h"
#include "ui/common/appearance.h"
#include "ui/common/errorbox.h"
#include "ui/common/fonts.h"
#include "ui/common/screenplacement.h"
#include <QValidator>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QFormLayout>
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
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr char GroupKey[] = "probe/group";
constexpr char ExaminerKey[] = "probe/examiner";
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

// Takes what a name may hold as it is typed: no control characters, at most
// MaxProbeNameLength characters. Blanks at the ends are trimmed when it is confirmed.
class ProbeNameValidator final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return input.size() <= zorkan::MaxProbeNameLength && zorkan::printableText(input) == input
                   ? Acceptable
                   : Invalid;
    }
};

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

    buildNamePage();
    buildTitlePage();
    buildTablePage(size);
    buildResultPage();

    m_ticker = new QTimer(this);
    m_ticker->setInterval(100);
    connect(m_ticker, &QTimer::timeout, this, &ProbeWindow::tick);

    zorkan::centreOnGame(*this, game);
    m_nameBox->setFocus();
}

void ProbeWindow::buildNamePage()
{
    // Who is tested, and the instruction.
    auto *namePage = new QWidget(m_pages);
    auto *nameLayout = new QVBoxLayout(namePage);
    nameLayout->addWidget(zorkan::wrappedLabel(zorkan::probeTitle(m_kind), 20, true, namePage));
    nameLayout->addWidget(
        zorkan::wrappedLabel(zorkan::probeInstruction(m_kind), 15, false, namePage));
    nameLayout->addWidget(zorkan::wrappedLabel(zorkan::probeDisclaimer(), 13, false, namePage));
    nameLayout->addStretch();
    const zorkan::ProbeNameBox person = zorkan::probeNameBox(namePage);
    m_nameBox = person.box;
    nameLayout->addWidget(person.caption);
    // The names already kept, offered in a list as they are typed; never completed in
    // the box itself, so that only a typed or a chosen name is filed. Read by the names
    // alone, as the Пробы tab reads them, so that a long file opens quickly.
    QStringList names;
    if (!m_probesFile.isEmpty()) {
        for (const QString &name : zorkan::readProbesOverview(m_probesFile).people)
            names.append(name);
        names.sort(Qt::CaseInsensitive);
    }
    m_nameCompleter = new QCompleter(new QStringListModel(names, this), this);
    m_nameCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_nameCompleter->setCompletionMode(QCompleter::PopupCompletion);
    m_nameBox->setCompleter(m_nameCompleter);
    QString last, group, examiner;
    if (!m_settingsFile.isEmpty()) {
        const QSettings settings(m_settingsFile, QSettings::IniFormat);
        last = settings.value(zorkan::LastProbeNameKey).toString();
        group = settings.value(GroupKey).toString();
        examiner = settings.value(ExaminerKey).toString();
    }
    if (zorkan::isProbeName(last))
        m_nameBox->setText(last);
    nameLayout->addWidget(m_nameBox);
    nameLayout->addWidget(person.note);
    auto *details = new QFormLayout;
    m_groupBox = new QLineEdit(namePage);
    m_examinerBox = new QLineEdit(namePage);
    for (QLineEdit *box : {m_groupBox, m_examinerBox}) {
        box->setFont(zorkan::interfaceFont(13));
        box->setValidator(new ProbeNameValidator(box));
    }
    m_groupBox->setPlaceholderText(QStringLiteral("необязательно"));
    m_examinerBox->setPlaceholderText(QStringLiteral("необязательно"));
    // A hand edit may hold anything: only what the box itself would take.
    if (zorkan::isProbeName(group))
        m_groupBox->setText(group);
    if (zorkan::isProbeName(examiner))
        m_examinerBox->setText(examiner);
    details->addRow(zorkan::wrappedLabel(QStringLiteral("Класс или группа:"), 13, false, namePage),
                    m_groupBox);
    details->addRow(zorkan::wrappedLabel(QStringLiteral("Проводит:"), 13, false, namePage),
                    m_examinerBox);
    nameLayout->addLayout(details);
    m_nameDone = zorkan::pageButton(QStringLiteral("Далее"), namePage);
    m_nameDone->setDefault(true);
    nameLayout->addWidget(m_nameDone, 0, Qt::AlignRight);
    const auto nameChanged = [this] {
        m_nameDone->setEnabled(!m_nameBox->text().trimmed().isEmpty());
    };
    connect(m_nameBox, &QLineEdit::textChanged, this, nameChanged);
    nameChanged();
    connect(m_nameDone, &QPushButton::clicked, this, &ProbeWindow::nameConfirmed);
    m_pages->addWidget(namePage);
}

void ProbeWindow::buildTitlePage()
{
    // Before each table: untimed, started with its button or Space.
    auto *titlePage = new QWidget(m_pages);
    auto *titleLayout = new QVBoxLayout(titlePage);
    titleLayout->addStretch();
    m_tableTitle = zorkan::wrappedLabel({}, 22, true, titlePage);
    m_tableTitle->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_tableTitle);
    m_tableDetail = zorkan::wrappedLabel({}, 17, false, titlePage);
    m_tableDetail->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_tableDetail);
    auto *hint =
        zorkan::wrappedLabel(QStringLiteral("Нажмите «Начать» или Пробел, когда будете готовы: "
                                            "время пойдёт, когда появится таблица."),
                             15, false, titlePage);
    hint->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(hint);
    m_tableStart = zorkan::pageButton(QStringLiteral("Начать"), titlePage);
    // Space belongs to the window on this page, so it starts the table whatever has focus.
    m_tableStart->setFocusPolicy(Qt::NoFocus);
    m_tableStart->setToolTip(QStringLiteral("Пробел тоже начинает таблицу"));
    titleLayout->addWidget(m_tableStart, 0, Qt::AlignCenter);
    titleLayout->addStretch();
    connect(m_tableStart, &QPushButton::clicked, this, [this] {
        // A stray second click of the last find lands here when the button lies where a
        // cell was.
        if (now() - m_titleShown >= StartGuardMs)
            startTable();
    });
    m_pages->addWidget(titlePage);
}

void ProbeWindow::buildTablePage(QSize size)
{
    // The table.
    auto *tablePage = new QWidget(m_pages);
    auto *tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    // Only the clock: what to find next is the person's to keep in mind, which is what
    // the tables measure.
    auto *strip = new QHBoxLayout;
    strip->addStretch();
    m_clockText = new QLabel(tablePage);
    m_clockText->setFont(zorkan::interfaceFont(22));
    strip->addWidget(m_clockText);
    tableLayout->addLayout(strip);
    m_board = new ProbeBoard(tablePage);
    const int side = zorkan::probeSide(m_kind);
    const int room = std::min(size.width() - 24, size.height() - 24 - StripHeight);
    m_board->setCellSize(std::clamp(room / side, 20, MaxProbeCellSize));
    m_board->onReleased = [this](int cell) {
        cellReleased(cell);
    };
    tableLayout->addWidget(m_board, 1, Qt::AlignCenter);
    m_pages->addWidget(tablePage);
}

void ProbeWindow::buildResultPage()
{
    // The result.
    auto *resultPage = new QWidget(m_pages);
    auto *resultLayout = new QVBoxLayout(resultPage);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    m_resultView = new ProbeReportView(resultPage);
    resultLayout->addWidget(m_resultView, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_saveProtocol = zorkan::pageButton(QStringLiteral("Сохранить протокол…"), resultPage);
    m_nextPerson = zorkan::pageButton(QStringLiteral("Следующий"), resultPage);
    m_nextPerson->setToolTip(QStringLiteral("Та же проба для следующего человека"));
    m_closeButton = zorkan::pageButton(QStringLiteral("Закрыть"), resultPage);
    buttons->addWidget(m_saveProtocol);
    buttons->addWidget(m_nextPerson);
    buttons->addWidget(m_closeButton);
    resultLayout->addLayout(buttons);
    connect(m_saveProtocol, &QPushButton::clicked, this, &ProbeWindow::saveProtocolClicked);
    connect(m_nextPerson, &QPushButton::clicked, this, &ProbeWindow::startNextPerson);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    m_pages->addWidget(resultPage);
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
    const QString name = m_nameBox->text().trimmed();
    if (!zorkan::isProbeName(name))
        return;
    m_probe.name = name;
    m_probe.group = m_groupBox->text().trimmed();
    m_probe.examiner = m_examinerBox->text().trimmed();
    // Enter or «Далее» with the list of names open leaves it over the next page.
    m_nameCompleter->popup()->hide();
    if (!m_settingsFile.isEmpty()) {
        // Only a convenience: a settings file that cannot be written costs the preset.
        zorkan::guarded(this, [&] {
            zorkan::storeSetting(m_settingsFile, zorkan::LastProbeNameKey, name);
            zorkan::storeSetting(m_settingsFile, GroupKey, m_groupBox->text().trimmed());
            zorkan::storeSetting(m_settingsFile, ExaminerKey, m_examinerBox->text().trimmed());
        });
    }
    showTablePage();
}

void ProbeWindow::startNextPerson()
{
    if (!m_finished)
        return;
    // The name just filed is offered from now on.
    auto *names = static_cast<QStringListModel *>(m_nameCompleter->model());
    if (!names->stringList().contains(m_probe.name)) {
        QStringList list = names->stringList();
        list.append(m_probe.name);
        list.sort(Qt::CaseInsensitive);
        names->setStringList(list);
    }
    m_probe = {};
    m_probe.kind = m_kind;
    m_run.reset();
    m_table = 0;
    m_finished = false;
    // Empty: Enter must not file the next child's probe under the one before.
    m_nameBox->clear();
    m_pages->setCurrentIndex(NamePage);
    m_nameBox->setFocus();
}

void ProbeWindow::showTablePage()
{
    m_tableTitle->setText(zorkan::tableTitle(m_kind, m_table));
    m_tableDetail->setText(zorkan::tableInstruction(m_kind, m_table));
    m_pages->setCurrentIndex(TableTitlePage);
    m_titleShown = now();
    setFocus();
}

void ProbeWindow::startTable()
{
    if (m_pages->currentIndex() != TableTitlePage)
        return;
    // Each table is dealt afresh, so that places learnt in one do not shorten the next.
    m_run =
        std::make_unique<zorkan::ProbeTableRun>(zorkan::dealProbeSheet(m_kind, m_table, *m_draws));
    m_board->setSheet(m_run->sheet());
    m_board->setCovered(false);
    m_pages->setCurrentIndex(TablePage);
    // The keys play the table at once; its ring shows once they are used.
    m_board->setFocus(Qt::OtherFocusReason);
    m_tableStarted = now();
    tick();
    m_ticker->start();
}

void ProbeWindow::tick()
{
    const qint64 elapsed = std::max<qint64>(now() - m_tableStarted, 0);
    m_clockText->setText(zorkan::decimalText(double(elapsed / 100) / 10, 'f', 1));
    m_clockText->setAccessibleName(QStringLiteral("Время: ") + m_clockText->text());
}

void ProbeWindow::cellReleased(int cell)
{
    if (!m_run || m_pages->currentIndex() != TablePage)
        return;
    const qint64 elapsed =
        std::clamp<qint64>(now() - m_tableStarted, 0, zorkan::MaxProbeMilliseconds);
    if (m_run->release(cell, int(elapsed)) != zorkan::ProbeRelease::Finished)
        return;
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
    m_resultView->setReport(zorkan::probeReport(probes, probes.size() - 1));
    m_pages->setCurrentIndex(ResultPage);
}

void ProbeWindow::saveProtocolClicked()
{
    zorkan::saveProtocolAsked(this, m_settingsFile, m_probe, m_resultView->report());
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
        // Nor is the board to be studied off the clock.
        m_board->setCovered(timing);
        const auto answer =
            QMessageBox::question(this, zorkan::probeTitle(m_kind),
                                  QStringLiteral("Прервать пробу? Её результат не сохранится."),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            if (timing) {
                m_board->setCovered(false);
                m_tableStarted += now() - asked;
                m_ticker->start();
            }
            return;
        }
    }
    QDialog::reject();
}

#include "moc_probewindow.cpp"
