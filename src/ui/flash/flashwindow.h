// SPDX-License-Identifier: MIT
// The window the flash probe runs in.
#pragma once

#include "flash/flashgeometry.h"
#include "flash/flashprobe.h"
#include "flash/frametiming.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class QSettings;
class QSpinBox;
class QStackedWidget;
class FlashField;
class FlashReportView;

// Runs the flash probe over the whole screen the game is on: a page asking who is tested
// and how far from the screen (and the screen's width where the screen does not say it
// plausibly); the screen's timing check, which passes on to the trials or refuses with
// the figures it measured and offers the run «без проверки времени»; before each subtest
// an untimed page started with its button or Space; the trials on a mid-grey field; and
// the result page. A finished probe is appended to the probes file; Escape during a probe
// asks once, then abandons it with nothing stored.
class FlashWindow : public QDialog
{
    Q_OBJECT

public:
    // probesFile: where finished probes are kept (none when empty); settingsFile: where the
    // last name, the distance and the screen's width are kept (none when empty).
    FlashWindow(const QString &probesFile, const QString &settingsFile, QWidget *game);
    ~FlashWindow() override;

    // Frames from source, on a screen that reports refreshRate Hz, instead of the field's
    // own painting and the screen's own rate: a simulated screen for tests.
    void setFrameSource(std::unique_ptr<zorkan::FrameSource> source, double refreshRate);

    // The window's parts, for tests.
    QLineEdit *nameBox() const { return m_nameBox; }
    QSpinBox *distanceBox() const { return m_distanceBox; }
    QLabel *widthLabel() const { return m_widthLabel; }
    QDoubleSpinBox *widthBox() const { return m_widthBox; }
    QPushButton *nameDone() const { return m_nameDone; }
    QLabel *checkText() const { return m_checkText; }
    QPushButton *untimedButton() const { return m_untimedButton; }
    QPushButton *refusedClose() const { return m_refusedClose; }
    QLabel *subtestTitle() const { return m_subtestTitle; }
    QLabel *subtestText() const { return m_subtestText; }
    QPushButton *subtestStart() const { return m_subtestStart; }
    FlashField *field() const { return m_field; }
    FlashReportView *resultView() const { return m_resultView; }
    QPushButton *saveProtocol() const { return m_saveProtocol; }
    QPushButton *closeButton() const { return m_closeButton; }

    const zorkan::FlashRun *run() const { return m_run.get(); }
    const zorkan::FrameTimingCheck &timingCheck() const { return m_check; }
    // Whether a probe is under way: the check or the trials, not yet finished.
    bool underWay() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Phase
    {
        Idle,
        Check,
        Trial,
        Question,
        Paused
    };

    static constexpr char DistanceKey[] = "flash/distanceCm";
    static constexpr char ScreenWidthKey[] = "flash/screenWidthCm";

    // The pages, in the order of their indices (flashwindowpages.cpp).
    void buildNamePage(const QSettings &settings, const QScreen &screen);
    void buildRefusedPage();
    void buildSubtestPage();
    void buildFieldAndResultPages();

    void nameConfirmed();
    void startCheck();
    void finishCheck();
    void startRun(bool timed);
    void showSubtestPage();
    void startSubtest();
    void startTrial();
    void framePresented(double ms);
    void centreAnswered(int item);
    void directionAnswered(int direction);
    void completeTrial(int direction);
    void finishProbe();
    void saveProtocolClicked();

    QLineEdit *m_nameBox = nullptr;
    QSpinBox *m_distanceBox = nullptr;
    QLabel *m_widthLabel = nullptr;
    QDoubleSpinBox *m_widthBox = nullptr;
    QPushButton *m_nameDone = nullptr;
    QLabel *m_checkText = nullptr;
    QPushButton *m_untimedButton = nullptr;
    QPushButton *m_refusedClose = nullptr;
    QLabel *m_subtestTitle = nullptr;
    QLabel *m_subtestText = nullptr;
    QPushButton *m_subtestStart = nullptr;
    FlashField *m_field = nullptr;
    FlashReportView *m_resultView = nullptr;
    QPushButton *m_saveProtocol = nullptr;
    QPushButton *m_closeButton = nullptr;
    const QString m_probesFile;
    const QString m_settingsFile;
    double m_refreshRate = 0;
    double m_screenWidthCm = 0;
    QStackedWidget *m_pages;
    std::unique_ptr<zorkan::FrameSource> m_source;
    Phase m_phase = Phase::Idle;
    std::vector<double> m_moments;
    zorkan::FrameTimingCheck m_check;
    zorkan::FlashGeometry m_geometry;
    std::unique_ptr<zorkan::FlashRun> m_run;
    std::optional<zorkan::FlashTrialClock> m_clock;
    int m_centreAnswer = 0;
    zorkan::FlashProbe m_probe;
    bool m_finished = false;
};
