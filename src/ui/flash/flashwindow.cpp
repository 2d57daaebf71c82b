// SPDX-License-Identifier: MIT
#include "flashwindow.h"

#include "flash/flashfile.h"
#include "flash/flashreport.h"
#include "flashfield.h"
#include "flashreportview.h"
#include "game/errors.h"
#include "probe/probe.h"
#include "probe/probefigures.h"
#include "settings/settingsfile.h"
#include "ui/common/errorbox.h"
#include "ui/common/fonts.h"
#include "ui/common/screenplacement.h"
#include "ui/probe/probepageparts.h"
#include "widgetframesource.h"

#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Runs a flash probe from the name page to the result page, full screen. A confirmed name starts a
// check of the screen's frame timing; if it passes, a run starts and goes through its subtests,
// each a page of instructions followed by trials. The frame source calls framePresented() for each
// frame, and m_phase decides what that frame means, so the phase is set before a frame is
// requested. The loop goes on only while framePresented() asks for another frame. The run chooses
// trials and takes answers, the field shows them, and the finished probe is stored and reported.
// These values are indexes into m_pages, so the pages are built in this order.
enum Page
{
    NamePage,
    RefusedPage,
    SubtestPage,
    FieldPage,
    ResultPage
};

// Kept for the whole process, so a probes file that can't be written is reported once and not
// after each probe in each new window.
bool probesFailureShown = false;

QString subtestInstruction(zorkan::FlashSubtest subtest)
{
    switch (subtest) {
    case zorkan::FlashSubtest::Centre:
        return QStringLiteral(
            "Смотрите на крестик в центре. На мгновение в центре появится круг или квадрат, "
            "затем пёстрая маска. Ответьте, что было: ← — круг, → — квадрат (или щелчком).");
    case zorkan::FlashSubtest::CentreAndEdge:
        return QStringLiteral(
            "Смотрите на крестик. Вместе с фигурой в центре на краю появится чёрный ромб в "
            "одном из 8 направлений. Ответьте, что было в центре, затем где был ромб: "
            "щелчком по лучу, цифрами 1–9 (как на цифровой клавиатуре) или стрелками "
            "(две вместе — по диагонали).");
    case zorkan::FlashSubtest::Distractors:
        return QStringLiteral(
            "То же, но ромб будет среди контурных треугольников. Смотрите на крестик, не "
            "переводите взгляд.");
    }
    return {};
}

} // namespace

FlashWindow::FlashWindow(const QString &probesFile, const QString &settingsFile, QWidget *game)
    : QDialog(game), m_probesFile(probesFile), m_settingsFile(settingsFile)
{
    setWindowTitle(zorkan::flashTitle());
    setWindowFlag(Qt::WindowStaysOnTopHint);
    QScreen *screen = zorkan::screenOf(game);
    m_refreshRate = screen->refreshRate();
    // Placed on the game's screen first, so that full screen takes that screen and the refresh
    // rate read above belongs to it.
    setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    // Dark text on the mid-grey field in a dark style too, where light text would fade.
    grey.setColor(QPalette::WindowText, Qt::black);
    setPalette(grey);
    setAutoFillBackground(true);

    m_pages = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    QSettings settings(settingsFile.isEmpty() ? QString() : settingsFile, QSettings::IniFormat);

    buildNamePage(settings, *screen);
    buildRefusedPage();
    buildSubtestPage();
    buildFieldAndResultPages();

    // The source draws its frames from the field, which must exist by now.
    setFrameSource(std::make_unique<WidgetFrameSource>(m_field), m_refreshRate);
    m_nameBox->setFocus();
}

FlashWindow::~FlashWindow() = default;

void FlashWindow::setFrameSource(std::unique_ptr<zorkan::FrameSource> source, double refreshRate)
{
    // Replacing the source destroys the one before it. The callback holds this window, which owns
    // the source. The rate given here is what the timing check and an untimed run work with.
    m_source = std::move(source);
    m_refreshRate = refreshRate;
    m_source->setPresented([this](double ms) { framePresented(ms); });
}

// A check has no run yet, so it is tested by its phase. m_run stays after the end, and m_finished
// is what lets the result page close without a question.
bool FlashWindow::underWay() const
{
    return !m_finished && (m_phase == Phase::Check || m_run);
}

void FlashWindow::nameConfirmed()
{
    const QString name = m_nameBox->text().trimmed();
    if (!zorkan::isProbeName(name))
        return;
    m_probe.name = name;
    // The box counts when the user can see it, or when no usable width is known. Otherwise the
    // known width stays.
    if (m_widthBox->isVisible() || m_screenWidthCm <= 0)
        m_screenWidthCm = m_widthBox->value();
    // Storing is a convenience for next time: the check starts whether or not it succeeds.
    if (!m_settingsFile.isEmpty()) {
        zorkan::guarded(this, [&] {
            zorkan::storeSetting(m_settingsFile, zorkan::LastProbeNameKey, name);
            zorkan::storeSetting(m_settingsFile, DistanceKey, m_distanceBox->value());
            if (!m_widthBox->isHidden())
                zorkan::storeSetting(m_settingsFile, ScreenWidthKey, m_widthBox->value());
        });
    }
    // Centimetres to millimetres: 60 becomes 600.
    m_probe.distanceMm = m_distanceBox->value() * 10;
    startCheck();
}

void FlashWindow::startCheck()
{
    m_pages->setCurrentIndex(FieldPage);
    m_field->setNote(QStringLiteral("Проверка экрана…"));
    m_field->setFocus();
    // A check started again after a pause begins from nothing, so the pause can't count as a long
    // frame.
    m_moments.clear();
    // Matches the limit in framePresented(), so adding a moment never allocates while frames are
    // being timed.
    m_moments.reserve(4096);
    m_phase = Phase::Check;
    m_source->requestFrame();
}

void FlashWindow::finishCheck()
{
    // Set first, so a frame that still arrives is ignored rather than added to the check.
    m_phase = Phase::Idle;
    m_check = zorkan::checkFrameTiming(m_moments, m_refreshRate);
    m_field->setNote({});
    if (m_check.passes) {
        startRun(true);
        return;
    }
    m_checkText->setText(zorkan::frameTimingText(m_check) + QLatin1Char('.'));
    m_pages->setCurrentIndex(RefusedPage);
}

void FlashWindow::startRun(bool timed)
{
    // Untimed, whole frames of the screen's own rate are only a unit of the clock.
    const double frameMs =
        timed ? m_check.medianMs : (m_refreshRate > 0 ? 1000 / m_refreshRate : 1000 / 60.0);
    // Each run gets a fresh random seed, so its trials aren't the same from probe to probe.
    m_run =
        std::make_unique<zorkan::FlashRun>(frameMs, timed, QRandomGenerator::global()->generate());
    // Needs the field at its real size; the check has already shown it full screen.
    m_geometry = zorkan::flashGeometry(m_field->width(), m_field->height(), m_screenWidthCm,
                                       m_distanceBox->value());
    m_field->setGeometryModel(m_geometry);
    showSubtestPage();
}

void FlashWindow::showSubtestPage()
{
    const int index = m_run->subtestIndex();
    m_subtestTitle->setText(QStringLiteral("Часть %1 из %2: %3")
                                .arg(index + 1)
                                .arg(zorkan::FlashSubtests)
                                .arg(zorkan::flashSubtestName(m_run->subtest())));
    QString text = subtestInstruction(m_run->subtest());
    // The screen's state and a reduced target distance hold for the whole run, so only the first
    // part's page tells them.
    if (index == 0) {
        text += QStringLiteral("\n\nЭкран: ") +
                (m_run->timed() ? zorkan::frameTimingText(m_check)
                                : zorkan::untimedMark() + QStringLiteral(" (") +
                                      zorkan::frameTimingText(m_check) + QLatin1Char(')')) +
                QLatin1Char('.');
        if (m_geometry.reduced)
            text += QStringLiteral("\nЭкран мал для 10°: цель будет в %1° от центра.")
                        .arg(QString::number(m_geometry.eccentricityDeg, 'f', 1));
    }
    m_subtestText->setText(text);
    m_pages->setCurrentIndex(SubtestPage);
    // Takes the focus back from the field so that Space reaches keyPressEvent().
    setFocus();
}

void FlashWindow::startSubtest()
{
    // A start that comes when another page is up, or before there is a run, is ignored.
    if (m_pages->currentIndex() != SubtestPage || !m_run)
        return;
    m_run->startSubtest();
    m_pages->setCurrentIndex(FieldPage);
    startTrial();
}

// Shows the run's current plan from the cross. It doesn't move the run on, only answer() in
// completeTrial() does, so calling it again repeats the same trial.
void FlashWindow::startTrial()
{
    const zorkan::FlashTrialPlan &plan = m_run->plan();
    m_field->prepareTrial(plan);
    m_field->showFrame(zorkan::FlashFrame::Fixation);
    m_field->setFocus();
    // A new clock for each showing: no times carry over from a trial that was broken off.
    m_clock.emplace(plan, m_run->frameMs(), m_run->timed());
    m_phase = Phase::Trial;
    m_source->requestFrame();
}

void FlashWindow::framePresented(double ms)
{
    switch (m_phase) {
    case Phase::Check:
        m_moments.push_back(ms);
        // Ends after the set time, or at 4096 moments so that a very fast source can't run on. The
        // first moment gives a difference of 0, and front() is valid because one was just added.
        if (ms - m_moments.front() >= zorkan::FrameCheckMs || m_moments.size() >= 4096)
            finishCheck();
        else
            m_source->requestFrame();
        return;
    case Phase::Trial: {
        // The clock takes the moment of the frame just shown and answers what the next one shows;
        // the field only paints it with the frame requested below.
        const zorkan::FlashFrame frame = m_clock->presented(ms);
        m_field->showFrame(frame);
        if (frame != zorkan::FlashFrame::Question) {
            m_source->requestFrame();
            return;
        }
        // No frame is requested here, so the loop rests until the next trial.
        m_phase = Phase::Question;
        m_field->ask(FlashField::Asking::Centre);
        return;
    }
    // Frames that arrive while idle, paused or waiting for an answer are dropped, and as none is
    // requested the loop stops.
    default:
        return;
    }
}

void FlashWindow::centreAnswered(int item)
{
    // Both the phase and the open question are checked, so a late or doubled click can't answer
    // twice.
    if (m_phase != Phase::Question || m_field->asking() != FlashField::Asking::Centre)
        return;
    m_centreAnswer = item;
    if (zorkan::hasEdgeTarget(m_run->subtest()))
        m_field->ask(FlashField::Asking::Direction);
    else
        completeTrial(-1);
}

void FlashWindow::directionAnswered(int direction)
{
    if (m_phase != Phase::Question || m_field->asking() != FlashField::Asking::Direction)
        return;
    completeTrial(direction);
}

void FlashWindow::completeTrial(int direction)
{
    m_field->ask(FlashField::Asking::Nothing);
    // Left before the run moves on, because startTrial() sets the phase again for the next trial.
    m_phase = Phase::Idle;
    // The run gets the time the clock measured, not the planned one, and whether the showing was
    // off by a frame.
    m_run->answer(m_centreAnswer, direction, m_clock->measuredMs(), m_clock->offByAFrame());
    // The end is tested before the start of a subtest, so no instructions are asked for after the
    // last part.
    if (m_run->done())
        finishProbe();
    else if (m_run->atSubtestStart())
        showSubtestPage();
    else
        startTrial();
}

void FlashWindow::finishProbe()
{
    // Set before an error box can open, so closing the window from here on doesn't ask about
    // losing the probe.
    m_finished = true;
    const QDateTime finished = QDateTime::currentDateTime();
    m_probe.finishedUtc = finished.toSecsSinceEpoch();
    m_probe.utcOffsetSeconds = finished.offsetFromUtc();
    m_run->fill(m_probe);
    // Stored as whole numbers: a median of 16.683 ms becomes 16683, a regular share of 0.985
    // becomes 985, 59.94 Hz becomes 5994 and 9.5° becomes 95. The clamps keep odd readings within
    // fixed bounds.
    m_probe.medianMicroseconds = std::clamp(qRound(m_check.medianMs * 1000), 0, 10'000'000);
    m_probe.regularPermille = qRound(m_check.regularShare * 1000);
    m_probe.refreshCentihertz = std::clamp(qRound(m_refreshRate * 100), 0, 100'000);
    m_probe.eccentricityTenths = qRound(m_geometry.eccentricityDeg * 10);
    std::vector<zorkan::FlashProbe> probes;
    if (!m_probesFile.isEmpty()) {
        // Read before the new probe is appended, since it is added to the list by hand below. It
        // then appears once, and the report can be made even when writing fails.
        probes = zorkan::readFlashProbes(m_probesFile).probes;
        try {
            zorkan::appendFlashProbe(m_probesFile, m_probe);
        } catch (const zorkan::Error &error) {
            if (!probesFailureShown) {
                probesFailureShown = true;
                zorkan::showError(this, error.message());
            }
        }
    }
    probes.push_back(m_probe);
    // The report is made for the last entry, the new probe, with the earlier ones at hand.
    m_resultView->setReport(zorkan::flashReport(probes, probes.size() - 1));
    m_pages->setCurrentIndex(ResultPage);
    m_resultView->setFocus();
}

void FlashWindow::saveProtocolClicked()
{
    // A slash in the name would be read as a folder, so it becomes a hyphen. The time is written
    // without colons for the same reason of file names.
    const QString suggested =
        QStringLiteral("Протокол %1 %2.pdf")
            .arg(QString(m_probe.name).replace(QLatin1Char('/'), QLatin1Char('-')),
                 QDateTime::fromSecsSinceEpoch(m_probe.finishedUtc)
                     .toString(QStringLiteral("yyyy-MM-dd HH-mm")));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить протокол"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    zorkan::guarded(this, [&] { zorkan::saveFlashProtocolPdf(path, m_resultView->report()); });
}

void FlashWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && m_pages->currentIndex() == SubtestPage) {
        startSubtest();
        return;
    }
    // Other keys keep the dialog's behaviour; Escape ends in reject().
    QDialog::keyPressEvent(event);
}

void FlashWindow::reject()
{
    if (underWay()) {
        // A trial the question broke into is shown again from its cross.
        const Phase was = m_phase;
        // The question runs its own event loop, in which frames can still arrive. Paused makes
        // framePresented() drop them, so the trial or check doesn't go on behind the box.
        m_phase = Phase::Paused;
        const auto answer =
            QMessageBox::question(this, zorkan::flashTitle(),
                                  QStringLiteral("Прервать пробу? Её результат не сохранится."),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            // A check starts over and a trial is shown again, because their timing was broken. In
            // the other phases nothing was being timed, so the old phase is put back and an open
            // question still waits.
            if (was == Phase::Check)
                startCheck();
            else if (was == Phase::Trial)
                startTrial();
            else
                m_phase = was;
            return;
        }
    }
    QDialog::reject();
}

#include "moc_flashwindow.cpp"
