// SPDX-License-Identifier: MIT
// The flash probe's window driven through the game's menu against a simulated screen:
// a whole probe answered by the keyboard writes one line with its figures; a screen the
// check refuses offers the untimed run, marked so; an abandoned probe writes nothing.
#include "filesupport.h"
#include "flash/flashfigures.h"
#include "flash/flashfile.h"
#include "flash/flashformat.h"
#include "flashsupport.h"
#include "probe/probeformat.h"
#include "probesupport.h"
#include "testregistry.h"
#include "ui/flash/flashfield.h"
#include "ui/flash/flashprobespanel.h"
#include "ui/flash/flashreportview.h"
#include "ui/flash/flashwindow.h"
#include "ui/probe/probestab.h"
#include "waitlimits.h"
#include "widgetsupport.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSettings>
#include <QSpinBox>

using zorkan::testing::fileContents;
using zorkan::testing::ProbeFilesFixture;
using zorkan::testing::whenModalOpens;

namespace {

// A screen presenting simulated frames from the event loop: up to a few dozen frames
// asked for one after the other in one turn of it, so that a probe's thousands of frames
// take a moment while the window still sees its events between them.
class SimulatedScreen final : public zorkan::FrameSource
{
public:
    explicit SimulatedScreen(zorkan::SimulatedFrames frames) : m_frames(std::move(frames)) {}
    void requestFrame() override
    {
        m_pending = true;
        if (!m_scheduled) {
            m_scheduled = true;
            QTimer::singleShot(0, &m_context, [this] { deliver(); });
        }
    }
    bool paced() const override { return true; }

private:
    void deliver()
    {
        for (int i = 0; i < 40 && m_pending; ++i) {
            m_pending = false;
            presented(m_frames.next());
        }
        m_scheduled = false;
        if (m_pending)
            requestFrame();
    }

    zorkan::SimulatedFrames m_frames;
    bool m_pending = false;
    bool m_scheduled = false;
    QObject m_context;
};

struct FlashFixture : ProbeFilesFixture
{
    // Opens the probe from the menu on a screen of frameMs frames (jitterMs either way)
    // that says it runs at refreshRate, and runs drive inside it.
    void run(double frameMs, double jitterMs, double refreshRate,
             std::function<void(FlashWindow *)> drive)
    {
        whenModalOpens<FlashWindow>([=](FlashWindow *probe) {
            probe->setFrameSource(
                std::make_unique<SimulatedScreen>(zorkan::SimulatedFrames(frameMs, jitterMs, 0, 5)),
                refreshRate);
            drive(probe);
        });
        window->findChild<QAction *>("flashProbe")->trigger();
    }
};

// Answers each trial as one who sees what is shown for at least seeFrames frames, by
// the keyboard, until the probe ends; false if a question never came.
bool playThrough(FlashWindow *probe, int seeFrames, int trialsBeforeEscape = -1)
{
    int trials = 0;
    while (probe->run() && !probe->run()->done()) {
        if (probe->subtestStart()->isVisible())
            QTest::keyClick(probe, Qt::Key_Space);
        if (!QTest::qWaitFor(
                [&] { return probe->field()->asking() != FlashField::Asking::Nothing; }, 5000))
            return false;
        if (trials++ == trialsBeforeEscape)
            return true;
        const zorkan::FlashTrialPlan plan = probe->run()->plan();
        const bool sees = plan.frames >= seeFrames;
        const int item = sees ? plan.centreItem : 1 - plan.centreItem;
        QTest::keyClick(probe->field(), item == 0 ? Qt::Key_Left : Qt::Key_Right);
        if (plan.direction >= 0) {
            // 6 right, 9 up-right, 8 up, 7, 4, 1, 2, 3 around.
            static const Qt::Key keys[] = {Qt::Key_6, Qt::Key_9, Qt::Key_8, Qt::Key_7,
                                           Qt::Key_4, Qt::Key_1, Qt::Key_2, Qt::Key_3};
            const int direction = sees ? plan.direction : (plan.direction + 4) % 8;
            QTest::keyClick(probe->field(), keys[direction], Qt::KeypadModifier);
        }
    }
    return true;
}

} // namespace

class FlashWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The direction by arrows held together (counted once the last is let go), by the
    // keypad's digits as a compass, or by a click on a spoke's end; two arrows that make
    // no direction answer nothing.
    void directionAnsweredByKeysAndClicks_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("direction");
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 0;
        QTest::newRow("up and right") << QList<int>{Qt::Key_Up, Qt::Key_Right} << 1;
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << 2;
        QTest::newRow("left and up") << QList<int>{Qt::Key_Left, Qt::Key_Up} << 3;
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << 4;
        QTest::newRow("down and left") << QList<int>{Qt::Key_Down, Qt::Key_Left} << 5;
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << 6;
        QTest::newRow("right and down") << QList<int>{Qt::Key_Right, Qt::Key_Down} << 7;
        QTest::newRow("left and right") << QList<int>{Qt::Key_Left, Qt::Key_Right} << -1;
        QTest::newRow("digit 6") << QList<int>{Qt::Key_6} << 0;
        QTest::newRow("digit 9") << QList<int>{Qt::Key_9} << 1;
        QTest::newRow("digit 7") << QList<int>{Qt::Key_7} << 3;
        QTest::newRow("digit 1") << QList<int>{Qt::Key_1} << 5;
        QTest::newRow("digit 3") << QList<int>{Qt::Key_3} << 7;
        QTest::newRow("digit 5") << QList<int>{Qt::Key_5} << -1;
    }
    void directionAnsweredByKeysAndClicks()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, direction);
        FlashField field;
        field.resize(600, 600);
        QList<int> answered;
        field.onDirection = [&answered](int d) {
            answered.append(d);
        };
        field.ask(FlashField::Asking::Direction);
        for (const int key : keys)
            QTest::keyPress(&field, Qt::Key(key), Qt::KeypadModifier);
        for (const int key : keys)
            QTest::keyRelease(&field, Qt::Key(key), Qt::KeypadModifier);
        QCOMPARE(answered, direction < 0 ? QList<int>{} : QList<int>{direction});
        if (direction < 0)
            return;
        answered.clear();
        field.ask(FlashField::Asking::Direction);
        QTest::mouseClick(&field, Qt::LeftButton, {}, field.spokeEnd(direction).toPoint());
        QCOMPARE(answered, QList<int>{direction});
    }

    // A steady 60 Hz screen passes; three staircases, each near 2.5 frames for one who
    // sees 3; one line of them.
    void wholeProbeWritesOneLine()
    {
        FlashFixture fixture;
        QVERIFY(fixture.show());
        bool played = false;
        bool resultShown = false;
        bool fullScreen = false;
        fixture.run(1000 / 60.0, 0.3, 60, [&](FlashWindow *probe) {
            fullScreen = probe->geometry() == probe->screen()->geometry();
            FlashFixture::enterName(probe, QStringLiteral("Анна"));
            if (!QTest::qWaitFor([&] { return probe->subtestStart()->isVisible(); }, 5000))
                return probe->done(QDialog::Rejected);
            played = probe->timingCheck().passes && playThrough(probe, 3);
            resultShown = probe->resultView()->isVisible() &&
                          probe->resultView()->report().subtests.size() == 3;
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
            // A probe that went wrong on the way is closed all the same.
            if (probe->isVisible())
                probe->done(QDialog::Rejected);
        });
        QVERIFY(fullScreen);
        QVERIFY2(played, "a question of the trials did not come within 5 s");
        QVERIFY(resultShown);
        const QList<QByteArray> lines = fileContents(fixture.probesFile).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[1].contains(",Анна,flash,timed,"), lines[1].constData());
        const auto probes = zorkan::readFlashProbes(fixture.probesFile).probes;
        QCOMPARE(probes.size(), size_t(1));
        const zorkan::FlashProbe &probe = probes[0];
        QVERIFY(probe.timed);
        QCOMPARE(probe.distanceMm, 500);
        QCOMPARE(probe.refreshCentihertz, 6000);
        QVERIFY2(qAbs(probe.frameMicroseconds - 16667) < 100,
                 qPrintable(QString::number(probe.frameMicroseconds)));
        const zorkan::FlashFigures figures = zorkan::flashFigures(probe);
        for (int s = 0; s < zorkan::FlashSubtests; ++s) {
            const auto &threshold = figures.subtests[size_t(s)].threshold;
            QVERIFY(threshold);
            // Reversals alternate between 3 frames (seen, then shortened) and 2.
            QCOMPARE(threshold->frames, 2.5);
            QVERIFY2(qAbs(threshold->ms - 2.5 * probe.frameMs()) < 0.5,
                     qPrintable(QString::number(threshold->ms)));
            for (const zorkan::FlashTrialRecord &trial : probe.subtests[size_t(s)])
                QVERIFY(trial.repeated || qRound(trial.ms() / probe.frameMs()) == trial.frames);
        }
        QCOMPARE(QSettings(fixture.settingsFile, QSettings::IniFormat)
                     .value(QStringLiteral("flash/distanceCm"))
                     .toInt(),
                 50);
    }

    // Frames every 5.6 ms on a 60 Hz screen, as under Xvfb: refused with the figures, and
    // the untimed run marked in its line and on its page.
    void refusedScreenOffersTheUntimedRun()
    {
        FlashFixture fixture;
        QVERIFY(fixture.show());
        QString refusal;
        QString title;
        bool played = false;
        fixture.run(5.6, 0.2, 60, [&](FlashWindow *probe) {
            FlashFixture::enterName(probe, QStringLiteral("Борис"));
            if (!QTest::qWaitFor([&] { return probe->untimedButton()->isVisible(); }, 5000))
                return probe->done(QDialog::Rejected);
            refusal = probe->checkText()->text();
            QTest::mouseClick(probe->untimedButton(), Qt::LeftButton);
            played = playThrough(probe, 3);
            title = probe->resultView()->report().title;
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
            // A probe that went wrong on the way is closed all the same.
            if (probe->isVisible())
                probe->done(QDialog::Rejected);
        });
        QVERIFY2(refusal.startsWith(QStringLiteral("кадры идут каждые 5.6 мс вместо 16.7 мс: "
                                                   "короткие показы на этом экране не измерить")),
                 qPrintable(refusal));
        QVERIFY2(played, "a question of the trials did not come within 5 s");
        QCOMPARE(title, QStringLiteral("Поле зрения (вспышка) — без проверки времени"));
        const auto probes = zorkan::readFlashProbes(fixture.probesFile).probes;
        QCOMPARE(probes.size(), size_t(1));
        QVERIFY(!probes[0].timed);
        QVERIFY(fileContents(fixture.probesFile).contains(",Борис,flash,untimed,"));
    }

    // Escape during the trials asks once; "Нет" plays on, "Да" keeps nothing.
    void abandonedProbeWritesNothing()
    {
        FlashFixture fixture;
        QVERIFY(fixture.show());
        int questions = 0;
        bool stillUnderWay = false;
        fixture.run(1000 / 60.0, 0, 60, [&](FlashWindow *probe) {
            FlashFixture::enterName(probe, QStringLiteral("Анна"));
            if (!QTest::qWaitFor([&] { return probe->subtestStart()->isVisible(); }, 5000))
                return probe->done(QDialog::Rejected);
            playThrough(probe, 1, 4);
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                ++questions;
                box->button(QMessageBox::No)->click();
            });
            QTest::keyClick(probe->field(), Qt::Key_Escape);
            stillUnderWay = probe->isVisible() && probe->underWay();
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                ++questions;
                box->button(QMessageBox::Yes)->click();
            });
            probe->close();
        });
        QCOMPARE(questions, 2);
        QVERIFY(stillUnderWay);
        QVERIFY(!QFile::exists(fixture.probesFile));
    }

    // On a real X server without a compositor (Xvfb) the window's own frames are not
    // paced by any display: its check refuses them with what it measured, and the untimed
    // run shows its trials timed by the program's clock, marked so.
    void realScreenUnderX11IsRefused()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server: scripts/ci-x11.sh runs it under Xvfb");
        FlashFixture fixture;
        QVERIFY(fixture.show());
        // The check's frames and the trials' crosses, exposures and masks take real time.
        const zorkan::testing::LongerModalWindowLimit realTime(40000);
        QString refusal;
        QString page;
        bool played = false;
        std::vector<zorkan::FlashTrialRecord> trials;
        int frames = 0;
        whenModalOpens<FlashWindow>([&](FlashWindow *probe) {
            FlashFixture::enterName(probe, QStringLiteral("Анна"));
            if (!QTest::qWaitFor([&] { return probe->untimedButton()->isVisible(); }, 10000))
                return probe->done(QDialog::Rejected);
            refusal = probe->checkText()->text();
            frames = probe->timingCheck().intervals;
            QTest::mouseClick(probe->untimedButton(), Qt::LeftButton);
            page = probe->subtestText()->text();
            // The practice and a few trials: enough to see the clock time them.
            played = playThrough(probe, 1, zorkan::FlashPracticeTrials + 3);
            trials = probe->run()->trials(0);
            whenModalOpens<QMessageBox>(
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            probe->close();
        });
        fixture.window->findChild<QAction *>("flashProbe")->trigger();
        QVERIFY2(refusal.contains(QStringLiteral("короткие показы на этом экране не измерить")),
                 qPrintable(refusal));
        QVERIFY2(frames > zorkan::MinFrameIntervals, qPrintable(QString::number(frames)));
        QVERIFY2(page.contains(QStringLiteral("без проверки времени")), qPrintable(page));
        QVERIFY2(played, "a question of the trials did not come within 5 s");
        QCOMPARE(trials.size(), size_t(3));
        for (const zorkan::FlashTrialRecord &trial : trials) {
            // 500 ms by the clock, ended by the first frame past it.
            QVERIFY2(trial.ms() >= 490 && trial.ms() < 600,
                     qPrintable(QString::number(trial.ms())));
        }
        QVERIFY(!QFile::exists(fixture.probesFile));
    }

    // The Пробы tab lists a person's flash probes beside the tables' ones, newest first,
    // with their thresholds, the chart of them and the chosen one's page.
    void probesTabListsFlashProbes()
    {
        using zorkan::testing::EightReversals;
        using zorkan::testing::GivesUp;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        // 2026-12-15T09:41:07+03:00, and an hour later.
        constexpr qint64 At = 1797316867;
        zorkan::FlashProbe untimed =
            zorkan::testing::flashProbe("Анна", GivesUp, EightReversals, GivesUp, At + 3600);
        untimed.timed = false;
        QByteArray bytes = QByteArray(zorkan::ProbesHeader) + '\n';
        bytes += zorkan::encodeProbeLine(
            zorkan::testing::schulteProbe("Анна", {412, 380, 395, 441, 403}, At - 3600));
        bytes += zorkan::encodeFlashLine(
            zorkan::testing::flashProbe("Анна", EightReversals, GivesUp, GivesUp, At));
        bytes += zorkan::encodeFlashLine(untimed);
        QVERIFY(zorkan::testing::writeFile(path, bytes));

        ProbesTab tab(path);
        tab.load();
        QVERIFY(tab.flashPanel()->isHidden());
        QCOMPARE(tab.kindChoice()->count(), 3);
        tab.kindChoice()->setCurrentIndex(tab.kindChoice()->findText(zorkan::flashTitle()));
        QVERIFY(!tab.flashPanel()->isHidden());
        QVERIFY(tab.probeList()->isHidden());
        QListWidget *list = tab.flashPanel()->probeList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("15.12.2026 10:41   — / 83.3 / — мс (без проверки времени)"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("15.12.2026 09:41   83.3 / — / — мс"));
        const auto &points = tab.flashPanel()->chart()->points();
        QCOMPARE(points.size(), size_t(2));
        QVERIFY(qAbs(points[0].ms[0] - 500 / 6.0) < 1e-9);
        QCOMPARE(points[0].ms[1], -1.0);
        QVERIFY(!points[1].timed);
        QCOMPARE(tab.flashPanel()->resultView()->report().title,
                 QStringLiteral("Поле зрения (вспышка) — без проверки времени"));
        list->setCurrentRow(1);
        QCOMPARE(tab.flashPanel()->resultView()->report().title,
                 QStringLiteral("Поле зрения (вспышка)"));
        // And back to the tables.
        tab.kindChoice()->setCurrentIndex(0);
        QVERIFY(tab.flashPanel()->isHidden());
        QCOMPARE(tab.probeList()->count(), 1);
    }
};

ZORKAN_TEST_CLASS(tst_flashwindow, FlashWindowTest)
#include "tst_flashwindow.moc"
